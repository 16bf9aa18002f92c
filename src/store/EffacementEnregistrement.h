#pragma once
// The slot of a deleted record, as the lists that delete a record by its number write it: zero
// bytes everywhere (the Integers 0), and in the record's identifying field the deletion mark "@@@"
// padded with blanks to the field's width. The record's number is lost with the rest: the slot
// stays in the file, never used again.
#include <stdexcept>
#include <string>
#include <string_view>

#include "Codec.h"
#include "Suppression.h"

namespace korvel {

template <class T>
std::string slotEnregistrementEfface(std::string_view champIdentifiant) {
  const auto& d = T::disposition();
  std::string slot(static_cast<std::size_t>(d.longueur()), '\0');
  for (const auto& c : d.champs())
    if (c.nom == champIdentifiant) {
      versCp1252Fixe(kMarqueSupprime, static_cast<std::size_t>(c.largeur), slot.data() + c.position);
      return slot;
    }
  throw std::logic_error("champ inconnu");
}

}  // namespace korvel
