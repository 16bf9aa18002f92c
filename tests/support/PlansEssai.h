#pragma once
// The small records the tests of the store's saves write: an agenda entry and its stored slot, a
// lactation, and the files they go to (the agenda, its count, the lactations, the hand-off file).
#include <cstdint>
#include <string>

#include "EnrAgenda.h"
#include "EnrLacta.h"

namespace korvel::test {

inline constexpr const char* kAgenda = "\\Agendas\\Agenda.fic";
inline constexpr const char* kCourAgenda = "\\Agendas\\CourAgenda.fic";
inline constexpr const char* kLacta = "\\Production\\Lacta.fic";
inline constexpr const char* kRemise = "\\Identite\\CourAnimal.fic";

// Agenda entry n, a "Divers" appointment of 01/03/2010 whose object is `objet`.
inline EnrAgenda entree(int n, const std::string& objet) {
  EnrAgenda e = EnrAgenda::disposition().vierge();
  e.NumEnr = static_cast<std::int16_t>(n);
  e.DateRdv = "01/03/2010";
  e.Genre = "Divers";
  e.Objet = objet;
  return e;
}
// Its bytes as stored.
inline std::string slot(int n, const std::string& objet) {
  return EnrAgenda::disposition().encoderNeuf(entree(n, objet));
}

// A blank lactation of the ewe `numero`.
inline EnrLacta lactation(const std::string& numero) {
  EnrLacta l = EnrLacta::disposition().vierge();
  l.NumNational = numero;
  return l;
}

}  // namespace korvel::test
