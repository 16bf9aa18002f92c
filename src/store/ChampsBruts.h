#pragma once
// Reading fields straight from the bytes of a slot, for the grids that list a whole file of records
// and turn into text only what they show (a text met again is not decoded again): a field's place
// from the record type's layout table, a text field's stored bytes, an Integer.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Codec.h"
#include "Enregistrement.h"
#include "Octets.h"

namespace korvel {

// The field of that name in T's layout table.
template <class T>
const Champ<T>& champ(std::string_view nom) {
  for (const auto& c : T::disposition().champs())
    if (c.nom == nom) return c;
  throw std::logic_error("champ inconnu");
}

// The stored bytes of a text field without the blanks that pad it on the right, `haut` telling
// whether one of them is 0x80 or above: without such a byte they are the very text the record's
// decoding gives (Disposition::decoderTexte), so a reader may test them in its place.
template <class T>
std::string_view octetsTexte(const char* slot, const Champ<T>& c, bool& haut) {
  return std::string_view(slot + c.position,
                          analyserTexte(slot + c.position, static_cast<std::size_t>(c.largeur), haut));
}

// The text of a text field as the record's decoding gives it: its stored bytes in place
// (octetsTexte), or, when one of them is 0x80 or above, their text made into `tampon`.
template <class T>
std::string_view texteDuSlot(const char* slot, const Champ<T>& c, std::string& tampon) {
  bool haut = false;
  const std::string_view t = octetsTexte(slot, c, haut);
  if (!haut) return t;
  depuisCp1252Dans(t, tampon);
  return tampon;
}

// The stored bytes of a text field (Windows-1252): without the blanks that pad it on the right,
// and, with `rognerGauche`, without those on its left.
template <class T>
std::string_view texteBrut(const char* slot, const Champ<T>& c, bool rognerGauche = false) {
  bool haut = false;
  std::string_view t = octetsTexte(slot, c, haut);
  if (rognerGauche && !t.empty() && t.front() == ' ') {
    const auto debut = t.find_first_not_of(' ');
    t = debut == std::string_view::npos ? std::string_view() : t.substr(debut);
  }
  return t;
}

// The whole stored bytes of a text field, its padding kept.
template <class T>
std::string_view texteStocke(const char* slot, const Champ<T>& c) {
  return std::string_view(slot + c.position, static_cast<std::size_t>(c.largeur));
}

// An Integer field (2 bytes, little-endian).
template <class T>
std::int16_t entierBrut(const char* slot, const Champ<T>& c) {
  return entier16(slot + c.position);
}

}  // namespace korvel
