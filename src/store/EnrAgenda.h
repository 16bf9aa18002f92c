#pragma once
// One planned event of the yearly agenda, \Agendas\Agenda.fic (274 bytes, count CourAgenda.fic).
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrAgenda {
  std::int16_t NumEnr = 0;   // 0: the record's own number
  std::string DateRdv;       // 2, 10: "dd/mm/yyyy"
  std::string Genre;         // 12, 20: kind of entry; "@@@" at its start marks a deleted entry
  std::int16_t NumActe = 0;  // 32: record that caused the entry, 0 when none
  std::string Objet;         // 34, 40
  std::string Animal;        // 74, 40
  std::string Lot;           // 114, 40
  std::string Observation;   // 154, 120

  static const Disposition<EnrAgenda>& disposition();
};

// The kinds of entry that the appointment sheets write in Genre, one per sheet.
namespace genresAgenda {
inline constexpr const char* Identification = "Identification";
inline constexpr const char* Mouvements = "Mouvements";
inline constexpr const char* Sanitaire = "Sanitaire";
inline constexpr const char* Lait = "Lait";
inline constexpr const char* Viande = "Viande";
inline constexpr const char* Divers = "Divers";
// The general health plan's entries planned at the entry of animals.
inline constexpr const char* PlanSanitaire = "PSP";
}  // namespace genresAgenda

}  // namespace korvel
