#pragma once
// The rows of the register as its grid shows them, from one reading of the animal files: for each
// animal listed, its record number and the bytes of the fields its row shows (a copy of them,
// taken when the files were read: each text without its padding blanks). A row's texts are made,
// by the rules of ReglesRegistre.h, only when the grid shows or reads that row: the register fills
// its 32,767 rows about as fast as the files can be read.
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
// fresh pages): each row's fields other than texts with its texts' lengths, and the texts.
struct StockageLignes {
  std::unique_ptr<char[]> octets;
  std::size_t capacite = 0;
  std::unique_ptr<char[]> textes;
  std::size_t capaciteTextes = 0;
};

class LignesRegistre : public ui::SourceLignes {
 public:
  // The cells of the reload, or the cells of the sort (columns 2 and 3 differ).
  enum class Cellules { Recharge, Tri };
  // `recyclage`: the storage of an earlier set of rows, used again.
  LignesRegistre(Cellules cellules, std::string dateDuJour, StockageLignes recyclage = {});

  // Room for that many rows.
  void reserver(int lignes);
  // The widths in pixels of the rows' texts measured as the rows are added, while their bytes are
  // at hand, for a grid whose characters `avance` measures (Grille::avanceCaracteres): the widest
  // texts in pixels are then found without reading the rows again, as long as the grid measures
  // with the same character widths. Before the first row is added.
  void mesurerEnAjoutant(std::function<qreal(char16_t)> avance);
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
  // widest in pixels (the first added of the widest): each field of every row measured over its
  // kept text (while the rows were added, with the same widths of the characters met), a
  // character's width taken from `avance`, no row made into texts but those.
  QStringList textesLesPlusLargesEnPixels(int colonne, const std::function<qreal(char16_t)>& avance) const override;
  int numeroEnregistrement(int i) const override { return numerosAffiches_[static_cast<std::size_t>(i)]; }

 private:
  // The text fields followed for the widest texts: place and width in a whole row, and the longest
  // (by its characters) met so far with its row.
  struct Suivi {
    int position = 0, largeur = 0;
    int plusLong = 0;
    int rangee = -1;
  };
  // Each followed field's widest text in pixels (64ths, the unit the font's advances come in: sums
  // of whole numbers) with its row, the fields to measure again over the rows shown (their widest
  // row no longer shown, or never measured), and the widths of the bytes met so far (kInconnue for
  // the others, asked of `avance` when first met), summed as the grids sum a stored text
  // (ui::mesure::somme64). A byte wider than kPlusLarge64 (a font of another scale) is measured
  // a byte at a time.
  struct MesurePixels {
    std::function<qreal(char16_t)> avance;
    std::array<std::int32_t, 256> avances64;
    bool parTable = true;
    std::vector<std::int64_t> largeurs;
    std::vector<int> rangees;
    std::vector<char> aMesurer;
  };
  // A text's sum is negative when it holds a byte of width unknown: sixteen bytes of at most
  // kPlusLarge64, summed at a time, stay below it.
  static constexpr std::int32_t kInconnue = -(std::int32_t{1} << 23);
  static constexpr std::int32_t kPlusLarge64 = std::int32_t{1} << 14;
  // A new measure, every field to measure.
  std::unique_ptr<MesurePixels> nouvelleMesure(std::function<qreal(char16_t)> avance) const;
  // Whether `avance` gives the widths of the bytes met that `m` holds.
  static bool memesAvances(const MesurePixels& m, const std::function<qreal(char16_t)>& avance);
  // The width in 64ths of a pixel of text `p[0..n)` (n < 256), the widths of bytes not met yet
  // asked of `avance`.
  static std::int64_t largeur64(MesurePixels& m, const unsigned char* p, std::size_t n,
                                const std::function<qreal(char16_t)>& avance);
  // The fields whose widest row is no longer shown, to measure again.
  void marquerCachees(const std::vector<char>& montrees) const;

  void decoder(int rangee, Ligne& l) const;
  // Row `rangee` made whole again into `octets` (largeurRangee_ bytes, and up to 16 more written).
  void refaire(int rangee, char* octets) const;
  // Adds to each column's texts the cell of row `rangee` (adding place) there, unless empty.
  void ajouterCellules(int rangee, std::array<QStringList, kColonnes>& cellules) const;
  // Where row r's fixed part lies (its bytes other than the followed texts, then each followed
  // text's length), and its texts, one after the other.
  char* fixe(int r) const { return debutStockage() + static_cast<std::size_t>(r) * pasFixe_; }
  const unsigned char* longueurs(int r) const {
    return reinterpret_cast<const unsigned char*>(fixe(r)) + tailleSegments_;
  }
  const char* textes(int r) const { return stockage_.textes.get() + debutsTextes_[static_cast<std::size_t>(r)]; }

  Cellules cellules_;
  std::string dateDuJour_;
  Extrait<EnrIdentite> identite_;
  Extrait<EnrGenea> genea_;
  Extrait<EnrSortie> sortie_;
  char* debutStockage() const { return stockage_.octets.get(); }

  int largeurRangee_ = 0;      // bytes of a whole row
  std::string rangeeEnCours_;  // where a row is made whole before it is stored
  std::vector<Suivi> suivis_;
  std::vector<std::pair<int, int>> segments_;  // [start, end) of the bytes of a row other than texts
  std::size_t tailleSegments_ = 0;             // their bytes in all
  std::size_t pasFixe_ = 0;                    // from one row's fixed part to the next
  // The pieces of a whole row in the order of their places: the bytes at `depuis` in the fixed
  // part (champ -1), or followed text `champ` and its blanks.
  struct Piece {
    int position, largeur, champ, depuis;
  };
  std::vector<Piece> pieces_;
  std::size_t largeurTextes_ = 0;              // the followed texts' widths in all
  std::size_t textesUtilises_ = 0;             // bytes of the texts kept
  std::vector<std::uint32_t> debutsTextes_;    // where each row's texts start
  mutable std::string plein_;                  // a whole row made again to be decoded or compared
  StockageLignes stockage_;
  std::vector<int> numerosRangees_;  // record number of each row kept
  std::vector<int> ordre_;           // rows in the order shown
  std::vector<int> numerosAffiches_;
  int bandeMax_ = 0;
  std::vector<std::uint16_t> bandes_;  // each row's band, without its sign
  mutable std::unique_ptr<MesurePixels> mesure_;
  mutable bool mesureEnAjoutant_ = false;  // mesure_ follows the rows as they are added
  mutable std::string comparaison_;        // a row made from records to be compared
  int positionBande_ = -1;
  mutable Animal animal_;
  mutable Ligne ligne_;
  mutable std::unique_ptr<std::array<QStringList, kColonnes>> plusLarges_;
  // The cells of the rows widest in pixels.
  mutable std::unique_ptr<std::array<QStringList, kColonnes>> plusLargesPixels_;
};

}  // namespace korvel::registre
