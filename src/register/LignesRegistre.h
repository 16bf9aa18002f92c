#pragma once
// The rows of the register as its grid shows them, from one reading of the animal files: for each
// animal listed, its record number and the bytes of the fields its row shows (a copy of them,
// taken when the files were read). A row's texts are made, by the rules of ReglesRegistre.h, only
// when the grid shows or reads that row: the register fills its 32,767 rows about as fast as the
// files can be read.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Extrait.h"
#include "Grille.h"
#include "ReglesRegistre.h"

namespace korvel::registre {

// Storage of the rows' bytes, passed from one set of rows to the next (its memory then needs no
// fresh pages).
struct StockageLignes {
  std::unique_ptr<char[]> octets;
  std::size_t capacite = 0;
};

class LignesRegistre : public ui::SourceLignes {
 public:
  // The cells of the reload, or the cells of the sort (columns 2 and 3 differ).
  enum class Cellules { Recharge, Tri };
  // `recyclage`: the storage of an earlier set of rows, used again.
  LignesRegistre(Cellules cellules, std::string dateDuJour, StockageLignes recyclage = {});

  // Room for that many rows.
  void reserver(int lignes);
  // Keeps animal n's row from its three records' bytes (files order).
  void ajouter(int n, const char* identite, const char* genea, const char* sortie);
  // How many rows were added.
  int lignesGardees() const { return static_cast<int>(numerosRangees_.size()); }
  // The rows kept, shown in this order: positions in the order they were added.
  void ordonner(std::vector<int> ordre);
  // Shown newest first: the reverse of the order they were added.
  void inverser();

  // The day the rows' texts are written as of.
  const std::string& dateDuJour() const { return dateDuJour_; }
  // The record number of a row by its adding place.
  int numeroDeRangee(int rangee) const { return numerosRangees_[static_cast<std::size_t>(rangee)]; }
  // Whether the bytes row `rangee` keeps are those these three records' bytes give.
  bool memesOctets(int rangee, const char* identite, const char* genea, const char* sortie) const;
  // The rows kept shown in this order (adding places, some of them) with the cells of `cellules`:
  // the widest texts are those of the rows shown, the widths measured on a row that stays shown
  // kept, the other fields measured again over the rows shown.
  void montrer(Cellules cellules, std::vector<int> ordre);

  // The adding places of the rows shown, in their order, and the reload's cells shown again in
  // that order (montrer) when the rows show others.
  const std::vector<int>& ordreMontre() const { return ordre_; }
  void remettreOrdre(const std::vector<int>& ordre) {
    if (cellules_ != Cellules::Recharge || ordre != ordre_) montrer(Cellules::Recharge, ordre);
  }

  // The record numbers of the rows shown, in the grid's order.
  const std::vector<int>& numeros() const { return numerosAffiches_; }
  // The storage, for the next set of rows.
  StockageLignes rendreStockage() { return std::move(stockage_); }

  int lignes() const override { return static_cast<int>(ordre_.size()); }
  void ecrireLigne(int i, QString* cellules, int colonnes) const override;
  QString cellule(int i, int colonne) const override;
  QStringList textesLesPlusLarges(int colonne) const override;
  // The texts of textesLesPlusLarges and the cells of the rows whose text of some field is the
  // widest in pixels: each field of every row measured over its kept bytes, a character's width
  // taken from `avance`, no row made into texts but those.
  QStringList textesLesPlusLargesEnPixels(int colonne, const std::function<qreal(char16_t)>& avance) const override;
  int numeroEnregistrement(int i) const override { return numerosAffiches_[static_cast<std::size_t>(i)]; }

 private:
  // The fields followed for the widest texts: place in a row's bytes, width, and the longest
  // (by its characters) met so far with its row.
  struct Suivi {
    int position = 0, largeur = 0;
    int plusLong = 0;
    int rangee = -1;
  };
  void decoder(int rangee, Ligne& l) const;
  // Adds to each column's texts the cell of row `rangee` (adding place) there, unless empty.
  void ajouterCellules(int rangee, std::array<QStringList, kColonnes>& cellules) const;
  // The bytes past each followed field's longest text, where a longer text would show.
  void calculerAudela();
  // The rest of a row's adding: the widest band.
  void finAjout(const char* rangee);
  // The text of followed field k in stored row r, without its padding blanks.
  std::string_view texteSuivi(std::size_t k, int r) const;
  // Where each followed field lies: among the remarks kept apart (their index) or at its place in
  // the stored part of a row (-1 for the other).
  void placerSuivis();
  std::vector<int> placesSuivis_, apartSuivis_;

  Cellules cellules_;
  std::string dateDuJour_;
  Extrait<EnrIdentite> identite_;
  Extrait<EnrGenea> genea_;
  Extrait<EnrSortie> sortie_;
  char* debutStockage() const;

  int largeurRangee_ = 0;      // bytes kept per row
  std::size_t pasRangee_ = 0;  // from one stored row to the next: whole cache lines
  std::string rangeeEnCours_;  // where a row is made before it is stored
  // The remarks, kept apart from the rows: their place and width in a row, each row's texts
  // (without their padding blanks) in one piece of memory, and the parts of a row stored.
  struct RefTexte {
    std::uint32_t debut, taille;
  };
  std::vector<std::pair<int, int>> longs_;     // position, width
  std::vector<std::pair<int, int>> segments_;  // [start, end) of the parts stored
  std::vector<RefTexte> longs_refs_;           // rows x longs_
  const RefTexte& refLong(int r, std::size_t k) const {
    return longs_refs_[static_cast<std::size_t>(r) * longs_.size() + k];
  }
  std::string arene_;
  std::string compacteEnCours_;                // where the stored parts are put together
  mutable std::string plein_;                  // a whole row made again to be decoded
  std::vector<std::uint64_t> nonBlancs_;  // that row's bytes that are not blanks, a bit each
  std::vector<std::uint64_t> audela_;     // the bytes past the longest texts, a bit each
  StockageLignes stockage_;     // the rows' kept bytes, one row after the other
  std::vector<int> numerosRangees_;  // record number of each row kept
  std::vector<int> ordre_;      // rows in the order shown
  std::vector<int> numerosAffiches_;
  std::vector<Suivi> suivis_;
  int bandeMax_ = 0;
  std::vector<std::uint16_t> bandes_;  // each row's band, without its sign
  // Each followed field's widest text in pixels (64ths) with its row, as last measured, and the
  // fields to measure again over the rows shown (their widest row no longer shown).
  struct MesurePixels {
    std::array<qreal, 256> avances{};
    std::vector<std::int32_t> largeurs;
    std::vector<int> rangees;
    std::vector<char> aMesurer;
  };
  mutable std::unique_ptr<MesurePixels> mesure_;
  mutable std::string comparaison_;  // a row made from records to be compared
  int positionBande_ = -1;
  mutable Animal animal_;
  mutable Ligne ligne_;
  mutable std::unique_ptr<std::array<QStringList, kColonnes>> plusLarges_;
  // The cells of the rows widest in pixels, and the widths of the bytes 0 to 255 they were found for.
  mutable std::unique_ptr<std::array<QStringList, kColonnes>> plusLargesPixels_;
  mutable std::array<qreal, 256> avancesPixels_{};
};

}  // namespace korvel::registre
