#pragma once
// The rules of the prescription sheets apart from their windows: the lists they offer, the append of
// a provisional line, the reading and the rewrite in place of a saved line, and the end of a
// treatment worked out from its start and its days.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "EnrOrdo.h"
#include "Resultat.h"

namespace korvel::sanitaire {

// One row of a pick list: its label as the list shows it and the number of its reference row.
struct ChoixOrdonnance {
  std::string libelle;
  int numero = 0;
};

// The seven lists of a prescription sheet, read at each activation: the administration modes
// (ending at a label below "0"), the packagings, the dose units, what a dose is given per and the
// indications (ending only at a label of code 0), the live health contacts (none when their count
// is 0), and the live medicines of the catalogue sorted by name.
struct ListesOrdonnance {
  std::array<std::vector<ChoixOrdonnance>, 6> choix;
  std::vector<MedicamentCatalogue> medicaments;
};
ListesOrdonnance lireListesOrdonnance();

// Appends `ligne` to the provisional lines (ProvOrdo.fic) at the count of CourProvOrdo.fic + 1, read
// now, with NumEnr 0, a blank prescription number and blank reserves; then rewrites the count. A
// count that leaves no number for the line refuses the save before any write. On success `numero`
// is the line's number.
Resultat ajouterLigneProvisoire(EnrOrdo ligne, int& numero);

// Whether `numero` names a saved line of OrdoMedic.fic: 1 to the count of CourOrdo.fic, within the
// file.
bool ligneEnregistreeExiste(int numero);
// Saved line `numero`; nothing when it names no saved line.
std::optional<EnrOrdo> lireLigneEnregistree(int numero);
// Rewrites saved line `numero` in place from `ligne` (the boxes of a consultation sheet): the
// stored prescription number is kept (a deleted line stays deleted), NumEnr becomes `numero`, the
// reserves blank. `ecrite` receives the record as written. Refused when `numero` names no saved line.
Resultat reecrireLigneEnregistree(int numero, EnrOrdo ligne, EnrOrdo& ecrite);

// The end of a treatment that starts on `debut` and lasts `jours` (a typed number; its whole part
// counts, a fraction adds no day): the start plus that many days, "dd/mm/yyyy". A start day beyond
// its month rolls over (29/02 of a common year is 01/03). Nothing when the start is no date, or when
// the end falls outside the years 1900 to 9999.
std::optional<std::string> finTraitement(std::string_view debut, std::string_view jours);

}  // namespace korvel::sanitaire
