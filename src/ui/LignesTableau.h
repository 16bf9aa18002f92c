#pragma once
// A register's rows made from its table of columns alone, for a register whose every cell shows
// one field of its record (or the record number): the bytes a row keeps (the fields its cells
// show), the cells written from those bytes, their widths measured from them, and the sort key of
// a column. A column's field and its sort (ColonneRegistre::champ, ::triable) say it all: adding a
// column to such a register is one entry of its table.
//
// A cell is the field's stored text trimmed of its blanks on both sides (Windows-1252 decoded), an
// Integer field in decimal, or the record number for a column sorted as Tri::Numero; a column may
// show its field otherwise (FormeCellule): a date field empty when it holds no date, a field
// through a rule of its own. A cell's width is measured by the same rule that writes it.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ColonneRegistre.h"
#include "Extrait.h"
#include "LignesEnregistrements.h"

namespace korvel::ui {

// Where a column's cell comes from in a kept row.
struct PlaceCellule {
  int position = -1;  // in the kept bytes; -1: no field (the record number, or an empty cell)
  int largeur = 0;
  bool entier = false;  // an Integer field
  Tri tri;
  bool date = false;  // a date field: empty when it holds no date
  // A field shown by this rule, from its bytes.
  std::string (*texte)(const char* champ, int largeur) = nullptr;
  // The only texts `texte` gives, when it gives one of a few (empty: any).
  std::vector<std::string> textes = {};
};

// A column whose field shows otherwise than as stored.
struct FormeCellule {
  int colonne = 0;
  bool date = false;                                               // a date (dateAffichee): empty when it holds none
  std::string (*texte)(const char* champ, int largeur) = nullptr;  // the text of its field (an age)
};

// The cell of one column of a kept row whose record number is n.
void ecrireCellule(const PlaceCellule& p, const char* octets, int n, std::string& cellule);
// Its width as a grid measures it (see DescriptionLignes::mesurer).
qreal mesurerCellule(const PlaceCellule& p, const char* octets, int n, const MesureTextes& m, qreal auMoins);
// The description of rows whose cells are these places, `octets` bytes kept per row, the long
// stored fields kept compact (DescriptionLignes::textesLongs).
std::shared_ptr<const DescriptionLignes> descriptionDesPlaces(std::vector<PlaceCellule> places, int octets);

template <class T>
class LignesTableau {
 public:
  explicit LignesTableau(const ColonnesRegistre& colonnes, std::initializer_list<FormeCellule> formes = {})
      : colonnes_(colonnes), extrait_(champs(colonnes)) {
    const Disposition<T>& d = extrait_.disposition();
    for (const ColonneRegistre& c : colonnes_) {
      PlaceCellule p;
      p.tri = c.triable;
      if (const Champ<T>* x = c.champ.empty() ? nullptr : d.champ(c.champ)) {
        p.position = x->position;
        p.largeur = x->largeur;
        p.entier = x->nature == Nature::Entier;
      }
      places_.push_back(p);
    }
    for (const FormeCellule& f : formes)
      if (f.colonne >= 0 && static_cast<std::size_t>(f.colonne) < places_.size()) {
        places_[static_cast<std::size_t>(f.colonne)].date = f.date;
        places_[static_cast<std::size_t>(f.colonne)].texte = f.texte;
      }
    description_ = descriptionDesPlaces(places_, extrait_.longueur());
  }

  // The kept bytes of a record (extrait().copier) and their layout.
  const Extrait<T>& extrait() const { return extrait_; }
  const std::shared_ptr<const DescriptionLignes>& description() const { return description_; }
  // The cells of record n, decoded or not: its kept bytes copied from the record's slot.
  void ecrire(const char* octets, int n, std::string* cellules) const {
    for (std::size_t c = 0; c < places_.size(); ++c) ecrireCellule(places_[c], octets, n, cellules[c]);
  }
  // The cells of a decoded record.
  void ecrire(const T& r, int n, std::string* cellules) const {
    std::string slot = T::disposition().imageVierge();
    T::disposition().encoder(r, slot.data());
    std::string copie(static_cast<std::size_t>(std::max(1, extrait_.longueur())), ' ');
    extrait_.copier(slot.data(), copie.data());
    ecrire(copie.data(), n, cellules);
  }
  // The sort key of a cell of column c, from its text (nothing for a column that does not sort).
  std::optional<std::string> cle(int c, std::string_view cellule) const {
    const ColonneRegistre* col = colonneDe(colonnes_, c);
    if (!col || !col->triable) return std::nullopt;
    return cleDeTri(col->triable, cellule);
  }
  // The sort key of column c of a kept row, from that column's bytes alone; nothing for a row whose
  // record number lies above `dernier`.
  std::function<std::optional<std::string>(const char*, const int*)> cleLignes(int c, int dernier) const {
    const ColonneRegistre* col = colonneDe(colonnes_, c);
    if (!col || !col->triable) return [](const char*, const int*) { return std::optional<std::string>(); };
    return [p = places_[static_cast<std::size_t>(c)], dernier, cellule = std::string()](
               const char* octets, const int* numeros) mutable -> std::optional<std::string> {
      if (numeros[0] > dernier) return std::nullopt;
      ecrireCellule(p, octets, numeros[0], cellule);
      return cleDeTri(p.tri, cellule);
    };
  }

 private:
  static std::vector<std::string_view> champs(const ColonnesRegistre& colonnes) {
    std::vector<std::string_view> r;
    for (const ColonneRegistre& c : colonnes)
      if (!c.champ.empty()) r.push_back(c.champ);
    return r;
  }

  const ColonnesRegistre& colonnes_;
  Extrait<T> extrait_;
  std::vector<PlaceCellule> places_;
  std::shared_ptr<const DescriptionLignes> description_;
};

}  // namespace korvel::ui
