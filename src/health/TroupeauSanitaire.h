#pragma once
// The pick list of the health window apart from its window: the animals of the flock in the 14
// columns of its grid (those of the health window's selection, which takes its rows column by
// column), each with its last intervention; what its searches compare and what its sorts order by.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "LignesEnregistrements.h"
#include "EnrIdentite.h"
#include "EnrMedic.h"
#include "Troupeau.h"

namespace korvel::sanitaire {

inline constexpr int kColonnesListe = 14;

enum ColonneListe : int {
  ListeAnimal = 0, ListeActe = 1, ListeIdentification = 2, ListeBande = 3, ListeOrdre = 4, ListeLot = 5,
  ListeCategorie = 6, ListeEtat = 7, ListeDernInter = 8, ListeObjet = 9, ListeOrd = 10, ListeObs = 11,
  ListeFinTrait = 12, ListeRappel = 13
};

// Titles of row 0.
const std::array<const char*, kColonnesListe>& titresListe();
// Widths in twips of the full load and of the sort ("N° animal", "N° acte", "Bande", "Ordre" and
// "Etat (F)" hidden), and of a search, which shows "Ordre".
const std::array<int, kColonnesListe>& largeursListe();
const std::array<int, kColonnesListe>& largeursRechercheListe();

// The rows of the list, built animal after animal: column 0 the animal's record number, 2 its
// trimmed national number, 3 its band ("00"), 4 its order, 5 its lot and 6 its category trimmed, 7
// its weaning state; completer() then joins each animal's last intervention (parcourirDernieres-
// Interventions): 1 its record number, 8 its date, 9 its object trimmed, 10 its prescription number
// as stored (20 characters), 11 its observation, 12 its end of treatment and 13 its reminder
// trimmed; an animal without intervention keeps them empty. The rows keep the bytes of those fields
// (ui::LignesEnregistrements, record numbers {animal, intervention}) and are made into texts when
// the grid shows them.
class LignesListe {
 public:
  LignesListe();

  void reserver(std::size_t animaux);
  // Adds the row of animal n from its record's bytes (`slot`, the whole record).
  void ajouter(int n, const char* slot);
  void completer();
  // Rows shown in reverse order (the animal recorded last first).
  void inverser();

  int lignes() const { return lignes_->lignes(); }
  // The animals' record numbers, in the order they were added.
  const std::vector<int>& numeros() const { return numeros_; }
  // The rows (shown in their adding order until inverser() or ordonner()).
  const std::shared_ptr<ui::LignesEnregistrements>& source() const { return lignes_; }
  // The adding place of animal n's row, -1 when it has none.
  int ligneDe(int n) const;
  // Empty rows filled with the rows lireAnimauxListe makes of these animals, taken from rows it or
  // chargerListe made of the same files, unchanged since: a row is made of the files alone (the day
  // and the herd choice only decide which animals are listed), so each animal's row of `gardees` is
  // copied, each animal once, in record order as the read adds them. False, nothing added, when an
  // animal named has no row there.
  bool reprendre(const ui::LignesEnregistrements& gardees, const std::vector<int>& numeros);

 private:
  std::shared_ptr<ui::LignesEnregistrements> lignes_;
  std::vector<int> numeros_;
  std::vector<int> ligneDe_;  // per record number, its adding place + 1 (0: none)
};

// The keys rows sort by on `colonne`: cleTriListe of the text each one's cell shows, made in texts
// kept from one row to the next.
class ClesTriLignes {
 public:
  std::string cle(const ui::LignesEnregistrements& lignes, int ligne, int colonne);

 private:
  std::string texte_;
  std::array<std::string, kColonnesListe> textes_;
};

// The full load: the animals of the herd choice (Troupeau.h) in record order, each with its last
// intervention (rows still in record order: the window shows them the other way round).
LignesListe chargerListe(const ChoixTroupeau& choix);

// The rows of the animals listed (any order; each once), read in one pass of each file; animals
// that are deleted or that the file does not hold have none.
LignesListe lireAnimauxListe(const std::vector<int>& numeros);

// --- Search ---------------------------------------------------------------------------------------

// What a search compares, read from the panels when "Chercher" is clicked.
struct CritereListe {
  int colonne = 0;                      // the column double-clicked last
  std::string texte;                    // the number box (2), the text box (4, 9, 10) or the lot chosen (5)
  std::vector<std::string> categories;  // the categories selected (6), in list order
  std::string debut, fin;               // the keys (cleDateLibre) of the period's two boxes (8, 12, 13)
};

// The columns compared with the animal's identity (2, 4, 5, 6) and with its interventions (8, 9,
// 10, 12, 13); any other column finds nothing.
bool colonneIdentite(int colonne);
bool colonneIntervention(int colonne);
// The animal matches on an identity column: the last five characters of its trimmed national number
// (2), its trimmed order (4), lot (5) equal the trimmed criterion; its trimmed category is one of the
// categories selected (6; none selected, none matches).
bool correspondIdentite(const EnrIdentite& i, const CritereListe& c);
// One intervention matches on an intervention column: the key of its date, end of treatment or
// reminder (cleDateLibre: "Oui" and "Non" sort after every date) lies between the two keys, both
// included (8, 12, 13); its trimmed object (9) or prescription number (10) equals the trimmed
// criterion.
bool correspondIntervention(const EnrMedic& e, const CritereListe& c);
// The first line of the message of a search that finds nothing: the trimmed criterion of the boxes
// compared (2, 4, 5, 9, 10), the last category selected (6); empty for the dates and the columns
// without criterion.
std::string texteCritere(const CritereListe& c);
// The animals of `ensemble` that the search keeps, as flags by record number (0 to 32767): on an
// identity column an animal whose record matches, on an intervention column an animal one of whose
// live interventions matches, whichever (Medic.fic read once). Whether the animal is still in the
// file is the rows' affair (lireAnimauxListe).
std::vector<char> animauxTrouves(const std::vector<int>& ensemble, const CritereListe& c);

// --- Sort -----------------------------------------------------------------------------------------

// The sort key of a row on `colonne`, taken from the text of its cell: the date key of
// "Dern.Inter" and "Fin Trait." (yyyymmdd; an empty cell gives the empty key, before every date),
// the text as shown for the other columns.
std::string cleTriListe(const std::string& cellule, int colonne);

}  // namespace korvel::sanitaire
