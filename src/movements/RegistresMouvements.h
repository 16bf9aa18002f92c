#pragma once
// What the registers of the lots window show, apart from the windows: the present animals counted
// by lot and category, and the occupation of the parcels and buildings over a period. Each is
// built from one pass over each file it reads, the records shared out by lot key, parcel or
// building as they come; and the stays of the lots, lot after lot, for the lot movements register.
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NumerosTextes.h"

namespace korvel::ui {
struct MesureTextes;
class LignesEnregistrements;
}

namespace korvel::mouvements {

// --- Storage kept from one opening to the next ----------------------------------------------------

// The rows a register keeps take a few megabytes on a full farm, and a register is opened, closed
// and opened again: the storage of the last ones closed is kept, cleared with its room, and the
// next register built writes into it (writing memory the program already holds costs far less
// than having new memory given to it, page after page). At most `kGardes` are kept.
template <class T>
class Recyclage {
 public:
  static constexpr std::size_t kGardes = 2;
  // `vider` empties an object let go (it then holds nothing of its register, its room kept);
  // `creer` makes a new one.
  Recyclage(std::function<void(T&)> vider, std::function<T*()> creer) : vider_(std::move(vider)), creer_(std::move(creer)) {}
  // An object to fill: one kept, or a new one. When its last holder lets it go, it comes back
  // here emptied.
  std::shared_ptr<T> prendre() {
    std::unique_ptr<T> t;
    if (!libres_.empty()) {
      t = std::move(libres_.back());
      libres_.pop_back();
    }
    if (!t) t.reset(creer_());
    return std::shared_ptr<T>(t.release(), [this](T* p) { rendre(p); });
  }

 private:
  void rendre(T* p) {
    std::unique_ptr<T> t(p);
    vider_(*t);
    if (libres_.size() < kGardes) libres_.push_back(std::move(t));
  }
  std::function<void(T&)> vider_;
  std::function<T*()> creer_;
  std::vector<std::unique_ptr<T>> libres_;
};

// --- Head counts by lot and category --------------------------------------------------------------

inline constexpr int kCategoriesEffectifs = 9;  // categories with a column, the first in alphabetical order

struct LotEffectifs {
  int numLot = 0;
  int nom = 0;          // NomLot, trimmed: its text in Effectifs::textes
  int observation = 0;  // Observation, trimmed: its text in Effectifs::textes
  // The animals counted in each category column, then in "TOTAL".
  std::array<int, kCategoriesEffectifs + 1> nombres{};
};

struct Effectifs {
  // The titles of the category columns: the labels of the category list, trimmed, in alphabetical
  // order (letter case ignored), the first nine; empty titles when there are fewer.
  std::array<std::string, kCategoriesEffectifs> categories;
  // The lots that are not deleted, in the descending alphabetical order of their trimmed names;
  // lots of the same name the later record first.
  std::vector<LotEffectifs> lots;
  // The lots' names and remarks (UTF-8), each text once however many lots bear it.
  std::vector<std::string> textes;
  // Each column's sum over the lots.
  std::array<long, kCategoriesEffectifs + 1> totaux{};
};

// The head counts as the records stand. An animal counts when it is present (status one blank),
// not deleted, and its trimmed Lot is exactly the lot's text "0012 name" (texteLot), letter case
// included; it counts in every category column whose title equals its trimmed category exactly,
// and in "TOTAL" once for each such column. An animal of a category without a column counts
// nowhere. The category list ends at its first label below "0".
std::shared_ptr<const Effectifs> compterEffectifs();

// --- Occupation of the parcels and buildings ------------------------------------------------------

// The rows of an occupation register, kept as the fields they show (a place's texts trimmed, a
// stay's name and dates by their numbers): a row names a place (a crop of a parcel, a building) or
// a stay of a lot, and is made into texts only when the grid shows or reads it. A stay listed
// under several places is kept once.
struct RegistreLieux {
  int colonnes = 0;
  bool parcelles = false;   // crops of parcels (else buildings)
  std::vector<char> lieux;  // the places' kept bytes, one after the other
  std::vector<std::uint32_t> debuts;  // per place: where its kept bytes begin in `lieux`
  // The stays' remarks, trimmed, as stored, one after the other (a crop keeps its own with its
  // other texts).
  std::string remarques;
  // A stay kept: its lot number, its trimmed name (stored bytes) by its number among `textes`, its
  // two dates as stored, side by side as in the record ("Du" then "Au"), by their number among
  // `dates`, where its remark lies. A farm's stays bear few names and pairs of dates: each is kept,
  // and measured, once.
  struct Sejour {
    std::int16_t lot = 0;
    std::uint16_t longueurRemarque = 0;
    std::uint32_t nom = 0, dates = 0, debutRemarque = 0;
    std::pair<std::uint32_t, std::uint32_t> remarque() const { return {debutRemarque, longueurRemarque}; }
  };
  std::vector<Sejour> sejours;  // per stay kept, in recording order
  NumerosTextes textes{256}, dates{1024};
  // Keeps a trimmed remark (not blank); where it lies. A remark of the same bytes as the one kept
  // last lies where that one does.
  std::pair<std::uint32_t, std::uint32_t> garderRemarque(std::string_view octets);
  std::pair<std::uint32_t, std::uint32_t> derniereRemarque{};
  std::string_view remarque(std::pair<std::uint32_t, std::uint32_t> place) const {
    return std::string_view(remarques.data() + place.first, place.second);
  }
  // Per row, what it shows: the place `code` (0 and up) or the stay -1 - `code`.
  std::vector<int> codes;
  int lignes() const { return static_cast<int>(codes.size()); }
  // Whether row `ligne` names a place, which the grid shades.
  bool lieu(int ligne) const { return codes[static_cast<std::size_t>(ligne)] >= 0; }
  // The UTF-8 texts of the row of `code` into cellules[0 .. colonnes - 1], every cell written.
  void ecrire(int code, std::string* cellules) const;
  // For each column, the row (from 0) whose text is the widest in pixels for the character widths
  // `m`, the first of those equally wide; -1 when the column shows no text. The widths are those of
  // the texts `ecrire` makes, measured from the kept bytes without making them, as
  // ui::largeurTexteStocke measures a stored text; every row is measured once, in the order of the
  // rows, a cell only when it may be wider than the widest so far.
  std::vector<int> lignesLesPlusLarges(const ui::MesureTextes& m) const;
  // Back to no row, the room kept.
  void vider();

  // The width of a remark, `sejour` or a place's, as ui::largeurTexteStocke gives it (0 when it
  // cannot be wider than `auMoins`): a remark of the same bytes as the last one of its kind
  // measured, for the same character widths, is not measured again (a farm types the same remark
  // on many rows).
  qreal largeurRemarque(bool sejour, std::string_view octets, const ui::MesureTextes& m, qreal auMoins) const;
  struct RemarqueMesuree {
    std::string_view octets;
    qreal largeur = 0;
    std::uint64_t serie = 0;
  };
  mutable std::array<RemarqueMesuree, 2> remarquesMesurees{};  // a place's, a stay's

  // The width of a crop's area "####.00" from its stored bytes: for the same character widths, an
  // area of the same bytes as one measured before is not read and measured again (a farm's crops
  // bear few areas).
  qreal largeurSuperficieGardee(std::string_view octets, const ui::MesureTextes& m) const;
  struct SuperficiesMesurees {
    NumerosTextes octets;
    std::vector<qreal> largeurs;  // per area of `octets`
    std::uint64_t serie = 0;
  };
  mutable SuperficiesMesurees superficiesMesurees;
};

inline constexpr int kColonnesParcelles = 13;
inline constexpr int kColonnesBatiments = 11;

// For each parcel that is not deleted, in the order of the parcels file: its crops that overlap
// the period of the date keys `cleDebut` and `cleFin` (dansLaPeriode), in recording order, each
// followed, after the parcel's last crop, by the stays of lots that are not deleted, overlap the
// period and whose trimmed parcel is the trimmed parcel name of that last crop (letter case
// counting), in recording order. A parcel without a crop in the period lists nothing; a stay in
// no parcel is listed under none.
// Crop row: "Ilôt" "000", "Parcelle", "Sup." "####.00", "Culture", "Du", "Au", "Observation".
// Stay row: "N° Lot" "000", "Nom du Lot", "Du", "Au", "Observation".
std::shared_ptr<const RegistreLieux> occupationParcelles(const std::string& cleDebut, const std::string& cleFin);

// Every building that is not deleted, in the order of the buildings file, each followed by the
// stays of lots that are not deleted, overlap the period and whose trimmed building is the
// building's trimmed label (letter case counting), in recording order. No stay recorded at all
// gives no row, not even the buildings'.
// Building row: "Réf", "Bâtiment", "Sup." (as typed), "Situation".
// Stay row: "N° Lot" "000", "Nom du Lot", "Du", "Au", "Observation".
std::shared_ptr<const RegistreLieux> occupationBatiments(const std::string& cleDebut, const std::string& cleFin);

// --- Lot movements ---------------------------------------------------------------------------------

// The flock history's rows: every stay that is not deleted, newest first, eight cells each as the
// lot history shows them, kept as numbers as the lot movements register keeps its rows, into
// `lignes` (its former rows dropped, their room kept).
void remplirHistoriqueTroupeau(ui::LignesEnregistrements& lignes);

// The lots grid's rows, kept as those rows: every lot that is not deleted, in the order of
// ordreLots, eight cells each (the lot's record number, "N°Lot" with four digits, the trimmed name,
// parcel and building, the dates as stored with an empty one empty, the trimmed remark), into
// `lignes` (its former rows dropped, their room kept).
void remplirLots(ui::LignesEnregistrements& lignes);
// The lot number of the row shown at `ligne` (from 0) of rows made by remplirLots.
int lotDeLaLigne(const ui::LignesEnregistrements& lignes, int ligne);

// The lot movements register's rows, eight cells each as in the histories (the stay's record
// number, "N° Lot" with four digits, the trimmed name, parcel and building, the dates as stored
// with an empty one empty, the trimmed remark), into `lignes` (its former rows dropped, their room
// kept): for each key of `cles` in turn (the "N°Lot" cells of the lots grid, taken from its last
// row to its first) the stays of that lot that are not deleted and overlap the period of the date
// keys `cleDebut` and `cleFin` (dansLaPeriode), in recording order. A key met twice lists its
// stays twice. A row keeps numbers only: the stay's, its lot's and those of its texts, each text
// decoded once however many stays bear it.
void remplirRegistreLots(const std::vector<std::string>& cles, const std::string& cleDebut, const std::string& cleFin,
                         ui::LignesEnregistrements& lignes);
// The same for the lots `lots` (lot numbers), each in turn.
void remplirRegistreLots(const std::vector<int>& lots, const std::string& cleDebut, const std::string& cleFin,
                         ui::LignesEnregistrements& lignes);

// The cells of those rows whose lot number or name (columns 1 and 2) is the text of the row above
// (the first row's: the titles `titreLot` and `titreNom`), as (grid row, column): the register
// hides them.
std::vector<std::pair<int, int>> cellulesRepetees(const ui::LignesEnregistrements& lignes, const std::string& titreLot,
                                                  const std::string& titreNom);

// A whole number with at least three digits ("007", "-007", "1234").
std::string troisChiffres(int n);
// A number with two decimals, "." as their point and no zero before it (".50", "12.50", "-.25").
std::string deuxDecimalesSansZero(double v);
// The same text into `t`, without an allocation; returns its length.
inline constexpr std::size_t kTexteDeuxDecimales = 32;
std::size_t deuxDecimalesSansZeroDans(double v, char (&t)[kTexteDeuxDecimales]);
// The width of a lot's "N°Lot" text (texteLot without its name: a sign, at least four digits),
// its characters added in the order of the text, as ui::largeurTexte adds them, without making it.
qreal largeurNumeroLot(int lot, const ui::MesureTextes& m);
// A date as the occupation registers show it: trimmed when its day is above 0, else empty.
std::string dateRemplie(std::string_view date);

}  // namespace korvel::mouvements
