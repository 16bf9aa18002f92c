#pragma once
// The medicines catalogue, \Propos\Sanitaire\PropMedic.fic (EnrPropMedic) and its count
// PropSanitMedic.fic, as its editor and the prescription sheets read and write it. A new medicine
// takes the count read at the moment of the save, plus one (never a count read when a window
// opened: the lists may have been re-initialised since); the catalogue holds at most 32,767
// medicines, and the next save is refused. A modification rewrites the medicine whose number the
// window loaded; a deletion rewrites it under "@@@" and keeps the count.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "EnrPropMedic.h"
#include "Resultat.h"

namespace korvel {

// One medicine of the list: its name as stored, trimmed of the blanks that pad it, and its number.
struct MedicamentCatalogue {
  std::string nom;
  int numero = 0;
};

// The live medicines of records 1 to the count, sorted by name (two medicines of one name in
// number order).
std::vector<MedicamentCatalogue> lireCatalogue();

// The same list with the names kept end to end in one text rather than a string each (a full
// catalogue's list made in one pass): medicine i of the list has the name nom(i) and the number
// numero(i). The list read is kept, and served again while its files are as they were read
// (LecturesGardees, Fichiers.h).
class CatalogueEnBloc {
 public:
  std::size_t taille() const { return lignes_.size(); }
  std::string_view nom(std::size_t i) const {
    return std::string_view(noms_).substr(lignes_[i].debut, lignes_[i].longueur);
  }
  int numero(std::size_t i) const { return lignes_[i].numero; }
  // The length of all the names together.
  std::size_t octets() const { return noms_.size(); }

 private:
  friend CatalogueEnBloc lireCatalogueEnBloc();
  // The list read from the files.
  static CatalogueEnBloc lire();
  struct Ligne {
    std::uint32_t debut;
    std::uint32_t longueur;
    int numero;
  };
  static void trierParNom(std::vector<Ligne>& lignes, std::string_view noms);
  std::string noms_;
  std::vector<Ligne> lignes_;
};
CatalogueEnBloc lireCatalogueEnBloc();

// Reads medicine `numero`; false when it is outside 1 to the count or deleted.
bool lireMedicament(int numero, EnrPropMedic& medicament);

// Appends `medicament` as a new medicine; on success `numero` is its number (Numero written with it).
Resultat ajouterMedicament(EnrPropMedic medicament, int& numero);
// Rewrites medicine `numero` (a number the window loaded, 1 to the count) with `medicament`.
Resultat reecrireMedicament(int numero, EnrPropMedic medicament);
// Deletes medicine `numero`: `affiche` (the fields as shown) is written with "@@@" before its name.
Resultat supprimerMedicament(int numero, EnrPropMedic affiche);

// The two codings of a medicine's boxes, shared by the catalogue editor and the prescription sheets.
// Usage from the "Préventif" and "Curatif" boxes: 2 both, 0 "Préventif" alone, 1 otherwise (neither
// ticked reads back as "Curatif"). Read back: "Préventif" for 0 and 2, "Curatif" for 1 and 2, and
// neither for any other value.
std::int16_t codeUsage(bool preventif, bool curatif);
bool usagePreventif(std::int16_t usage);
bool usageCuratif(std::int16_t usage);
// ModeFrequence: 0 "pendant" (the treatment lasts Jours days), 1 "tous les" (repeated every Jours
// days); any value but 0 reads back as "tous les".
std::int16_t codeModeFrequence(bool tousLes);
bool frequenceTousLes(std::int16_t mode);

}  // namespace korvel
