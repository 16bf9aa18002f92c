#pragma once
// The pick list of the growth window apart from its window: the animals of the flock, each with
// the figures of its newest weighing, in the twenty columns of the growth grids (ReglesCroissance.h)
// as the full load, the search and the sort write them; the search criteria and the sort keys.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <memory>

#include "LignesEnregistrements.h"
#include "EnrIdentite.h"
#include "Fichiers.h"
#include "ReglesCroissance.h"
#include "NumerosTextes.h"
#include "Troupeau.h"

namespace korvel::croissance {

// Which weighing is an animal's: the newest one (highest record number) that is not deleted and
// whose trimmed national number is the animal's trimmed number; for the full load its band must
// be the animal's band too, while the search and the sort compare the number alone.
enum class Appariement { NumeroEtBande, NumeroSeul };

// What tells whether rows read from the files still are the rows the files give: the day they were
// made for (the ages) and the files the list read (the rule of rows kept, LecturesGardees).
struct MarquesTroupeau {
  std::string date;
  LecturesGardees lectures;
};

struct Recueils;

// The rows a list shows, held with how they were made: the pairing of their weighings and the
// marks of the files taken before these were read.
struct StockageTroupeau;
struct TroupeauTenu {
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  std::shared_ptr<const Recueils> recueils;  // the long texts the rows share
  Appariement appariement = Appariement::NumeroEtBande;
  MarquesTroupeau marques;
  // Rows of a load of every animal not deleted (herd option 0 or less, "Sortis" ticked), the first
  // read first, whatever their order now.
  bool troupeauEntier = false;
  // The herd choice of the full load that made the rows (none: a search's or a sort's rows).
  std::optional<ChoixTroupeau> choix;
  // The working storage of the reading that made the rows, for the window's next load to write into.
  std::shared_ptr<StockageTroupeau> stockage;
};

// The rows of a pick list, built animal after animal: column 0 the record number, 1 the trimmed
// national number, 2 the band, 3 the order, 4 the category, 7 the lot and 8 the birth weight
// trimmed, 9 the age today (ageAnimal); each animal with the figures of its newest weighing of the
// same key, read from the weighing file from its last record down: 5 the date, 6 the number of
// animals weighed, 10 the weight, 11 its deviation, 12 the daily gain, 13 its deviation, 14 the
// aptitude, 15 the level, 16 the observation, 17 the estimated date, 18 the target weight, 19 the
// weighing's record number (all empty for an animal without weighing). A row keeps the bytes of
// the fields it shows (the long texts many rows share, category, lot, aptitude and observation,
// kept once per distinct value, the row holding its index); its texts are made when the grid
// paints or reads it.
//
// How the join runs: the list's making reads the weighing file from its last record down, keeping
// per key the first weighing met (the newest) in a table by the key's rank; then the animals are
// added, their parts waiting in a table of their own in the order they came. completer() looks
// each animal's key up and lays the rows
// whole, animal after animal, measured as they are laid (with the character widths given, those
// of the grid that shows them) while their bytes are at hand, unless an earlier list gives the
// widths of the rows laid as they were there.
class LignesTroupeau {
 public:
  // `recyclage`: rows of an earlier list whose storage serves again when no one else holds them;
  // `avance`: the widths of the characters of the grid that shows the rows (Grille::avanceCaracteres),
  // none to measure the rows only when the grid asks.
  // `avant`: rows of an earlier list of the window, kept meanwhile: when they show the same long
  // texts on the same day, the rows laid as they were there keep the widths measured there
  // (LignesEnregistrements::reprendreLargeurs) instead of being measured as they are laid; and the
  // reading writes into the working storage they keep (TroupeauTenu::stockage).
  LignesTroupeau(Appariement appariement, std::string dateDuJour,
                 std::shared_ptr<ui::LignesEnregistrements> recyclage = {},
                 std::function<qreal(char16_t)> avance = {}, const TroupeauTenu* avant = nullptr);
  LignesTroupeau(LignesTroupeau&&) noexcept = default;
  LignesTroupeau& operator=(LignesTroupeau&&) = delete;
  // Its working storage given back to the storage it was taken from (that of `avant`, else its own),
  // which the rows held keep (TroupeauTenu::stockage).
  ~LignesTroupeau();

  // Room for that many animals.
  void reserver(std::size_t animaux);
  // Adds the animal n: its record as read with its number and band at least, and the record's
  // bytes. Its row is laid by completer().
  void ajouter(int n, const EnrIdentite& i, const char* slot);
  // The animals added so far (their rows' adding places: 0 for the first).
  int animaux() const { return static_cast<int>(numeros_.size()); }
  // Finds each animal's newest weighing and lays the rows, in the order the animals were added.
  void completer();
  // Rows in reverse order (the newest animal first).
  void inverser();

  int lignes() const { return lignes_->lignes(); }
  // The record numbers of the rows, in row order.
  std::vector<int> numeros() const { return lignes_->numerosAffiches(); }
  // The rows, for the grid.
  const std::shared_ptr<ui::LignesEnregistrements>& source() const { return lignes_; }
  // The rows held with how they were made (the files read, once completer() is done).
  TroupeauTenu tenu() const { return {lignes_, recueils_, appariement_, marques_, troupeauEntier_, choix_, stockage_}; }
  // Notes the rows as those of every animal not deleted (TroupeauTenu::troupeauEntier).
  void marquerTroupeauEntier(bool entier) { troupeauEntier_ = entier; }
  // Notes the rows as those of a full load of that herd choice (TroupeauTenu::choix).
  void marquerChoix(const ChoixTroupeau& choix) { choix_ = choix; }

  struct Pesees;

 private:
  Appariement appariement_;
  MarquesTroupeau marques_;
  // The files read, recorded from the list's making until completer().
  std::unique_ptr<LecturesGardees> lectures_;
  std::unique_ptr<NoterLectures> noter_;
  bool troupeauEntier_ = false;
  std::optional<ChoixTroupeau> choix_;
  std::function<qreal(char16_t)> avance_;
  const TroupeauTenu* avant_;  // until completer()
  std::shared_ptr<Recueils> recueils_;  // the long texts the rows share, each kept once
  std::shared_ptr<ui::LignesEnregistrements> lignes_;
  // Per animal added: its record number, the identity part of its row, its weighing key (its bytes
  // in clesAnimaux_ from debutsCles_[k] to debutsCles_[k + 1], its fingerprint), the rank of its key
  // among the weighings' (-1: none).
  std::vector<int> numeros_;
  std::vector<char> identites_;
  std::string clesAnimaux_, cle_;
  std::vector<std::uint32_t> debutsCles_;
  std::vector<std::size_t> empreintes_;
  std::vector<int> rangs_;
  // Where the vectors above and the weighings' come from and go back to.
  std::shared_ptr<StockageTroupeau> stockage_;
  void echangerStockage();
  // The weighings, read at the list's making.
  std::unique_ptr<Pesees> pesees_;
};

// The full load: the animals of the herd choice (Troupeau.h), the newest animal first, each with
// its newest weighing of the same number and band.
LignesTroupeau chargerTroupeau(const ChoixTroupeau& choix, const std::string& dateDuJour,
                               std::shared_ptr<ui::LignesEnregistrements> recyclage = {},
                               std::function<qreal(char16_t)> avance = {}, const TroupeauTenu* avant = nullptr);

// The same full load made on rows held, when reading the files again would give these very rows:
// rows a full load of the same herd choice made (whatever searches and sorts on them showed
// since: they hold every animal it listed), on this day, the files as they were read (the rule of
// rows kept, LecturesGardees). Their order then is put back to the load's, the newest animal first,
// the widths measured kept, and true is returned; otherwise nothing changes and false is returned:
// the files are to be read again (chargerTroupeau).
bool rechargerTroupeauTenu(TroupeauTenu& tenu, const ChoixTroupeau& choix, const std::string& dateDuJour);

// --- Search ---------------------------------------------------------------------------------------

// What a search compares, taken from the panels when "Chercher" is clicked.
struct CritereTroupeau {
  int colonne = 0;                      // the column double-clicked last
  std::string texte;                    // the number box, the order box, or the lot chosen
  std::vector<std::string> categories;  // the categories ticked, trimmed (column 4)
};

// The value of an animal that a search on `colonne` compares, trimmed: the last five characters
// of the trimmed national number (1), the trimmed order (3), category (4) or lot (7); empty for the
// other columns, on which every animal matches.
std::string valeurRecherche(const EnrIdentite& i, int colonne);
// The animal matches: its value equals the trimmed criterion (a ticked category for column 4; with
// none ticked, the empty criterion), character for character.
bool correspond(const EnrIdentite& i, const CritereTroupeau& c);
// The criterion as the fruitless search shows it before " Rien en fichier" (for the categories,
// the label of the last one ticked).
std::string texteCritere(const CritereTroupeau& c);

// The search: every animal of the file that is not deleted, exited ones and both destinations
// included, whose value matches; the newest animal first, each with its newest weighing of the
// same number.
LignesTroupeau chercherTroupeau(const CritereTroupeau& c, const std::string& dateDuJour,
                                std::function<qreal(char16_t)> avance = {});

// The same search made on rows held: when they are a load's of every animal not deleted, still the
// files' rows and each showing the newest weighing of its number whatever its band (as
// trierTroupeauTenu checks), the rows that match are shown in place, the newest animal first, and
// their count is returned (0: nothing changed); -1 when the files are to be read (chercherTroupeau).
int chercherTroupeauTenu(TroupeauTenu& tenu, const CritereTroupeau& c, const std::string& dateDuJour);

// --- Sort -----------------------------------------------------------------------------------------

// The sort key of an animal: the trimmed national number (1), the band in two digits (2), the
// trimmed order (3), category (4) or lot (7); nothing for the other columns, on which the rows keep
// their order.
std::optional<std::string> cleTriTroupeau(const EnrIdentite& i, int colonne);

// The rows of `numeros` (the rows of the grid, in their order; a number listed twice twice) read
// again, the identity records as they are now each with its newest weighing of the same number,
// and sorted on their keys (cleTriTroupeau on `colonne`) as the grids sort ("Tri croissant": first
// to last of the sorted list); the numbers not found left out. The order is made while the rows
// are laid.
TroupeauTenu trierTroupeau(const std::vector<int>& numeros, int colonne, bool croissant, const std::string& dateDuJour,
                           std::shared_ptr<ui::LignesEnregistrements> recyclage = {},
                           std::function<qreal(char16_t)> avance = {});

// The same sort made on rows held, when reading the files again would give these very rows: the
// files unchanged since the rows were read (same day, no write of the program, the same marks),
// each animal of `numeros` held in one row, and each held row's weighing the newest of its number
// whatever its band (checked with one pass over the weighings' numbers when the rows were made for
// number and band). The rows then are put in the sorted order in place, the widths measured kept,
// and true is returned (the held rows then count as paired on the number alone); otherwise nothing
// changes and false is returned: the files are to be read again (trierTroupeau).
bool trierTroupeauTenu(TroupeauTenu& tenu, const std::vector<int>& numeros, int colonne, bool croissant,
                       const std::string& dateDuJour);

}  // namespace korvel::croissance
