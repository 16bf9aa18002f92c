#pragma once
// A recorded lambing as its consultation sheet Repro_Entrées_Cons shows it, apart from the window:
// the lambing record's fields as stored, the lambs' short numbers it lists and the litter's
// weights found from the first lamb's birth weight.
#include <optional>
#include <string>
#include <vector>

namespace korvel::repro {

struct ConsultationAgnelage {
  int numero = 0;  // the lambing record shown
  // The record's text fields as stored, padding kept.
  std::string brebis, lot, categorie, date, intervenant, observation, belier, raceBelier;
  std::string rang;       // RangAgnelage as decimal text
  std::string nbAgneaux;  // NbAgneaux as decimal text
  // Every slot of the lamb list whose number is above 0, at most six.
  std::vector<std::string> agneaux;
  // The trimmed birth weight of the first lamb (the first slot's animal), empty when that slot
  // names no lamb or no live animal of the register ends with its number.
  std::string poidsIndividuel;
  // That weight times the lambs listed, shortest decimal text with "." (empty unless the unit
  // weight is above 0).
  std::string poidsTotal;
};

// The lambing record `numero` of \Sanitaire\Repro.fic: nothing when the number names no live
// lambing (0, past the count or the file, deleted, another kind of event).
std::optional<ConsultationAgnelage> lireConsultationAgnelage(int numero);

// The trimmed birth weight of the first live animal of the register, in record order, whose
// trimmed national number ends with `numeroCourt`; empty when none does.
std::string poidsNaissanceDuNumeroCourt(const std::string& numeroCourt);

}  // namespace korvel::repro
