#include <map>
#include <optional>

#include "Essai.h"
#include "Grille.h"
#include "TriGrille.h"

namespace korvel {
namespace {

using ui::Grille;

// A tiny table standing for a register's files: record n has a name and an entry date.
struct Bete {
  QString nom;
  QString date;  // "dd/mm/yyyy" or empty
};

const std::map<int, Bete> kTable = {
    {1, {"Rosette", "01/01/2009"}}, {2, {"albane", ""}},         {3, {"Biscotte", "31/12/2008"}},
    {4, {"Églantine", "15/06/2008"}}, {5, {"Capucine", ""}},     {6, {"ROSETTE", "02/01/2009"}},
    {7, {"", "10/10/2010"}},
};

const QStringList kTitres = {"", "Nom", "Date"};

std::optional<std::string> cle(int n, int colonne) {
  const auto i = kTable.find(n);
  if (i == kTable.end()) return std::nullopt;
  const Bete& b = i->second;
  switch (colonne) {
    case 1: return b.nom.toStdString();
    case 2:
      if (b.date.isEmpty()) return std::nullopt;
      return (b.date.mid(6, 4) + b.date.mid(3, 2) + b.date.left(2)).toStdString();
    default: return std::nullopt;
  }
}

void remplirLigne(int n, QString* cellules) {
  const Bete& b = kTable.at(n);
  cellules[0] = QString::number(n);
  cellules[1] = b.nom;
  cellules[2] = b.date;
}

// A grid showing these records, as a window's reload leaves it (other titles, rows 2, 4, ...
// shaded, column 0 hidden).
std::unique_ptr<Grille> grilleDe(const std::vector<int>& montres) {
  auto g = std::make_unique<Grille>();
  g->setColonnes(3);
  g->setTexte(0, 1, "Nom de l'animal");
  g->setTexte(0, 2, "Entrée");
  std::vector<QStringList> lignes;
  for (int n : montres) lignes.push_back({QString::number(n), kTable.at(n).nom, kTable.at(n).date});
  g->remplir(lignes);
  if (montres.empty()) g->setLignes(2);
  g->setLargeurColonne(0, 0);
  g->setLargeurColonne(1, 1500);
  g->setLargeurColonne(2, 1100);
  g->ombrerAlternance(2);
  return g;
}

std::vector<int> numeros(const Grille& g) {
  std::vector<int> r;
  for (int l = 1; l < g.lignes(); ++l) r.push_back(g.texte(l, 0).toInt());
  return r;
}

TEST(TriGrille, OrdersTheShownRowsByTheKeyOfTheChosenColumn) {
  struct Cas {
    const char* nom;
    std::vector<int> montres;
    int colonne;
    bool croissant;
    std::vector<int> attendu;
  };
  const std::vector<int> tous = {7, 6, 5, 4, 3, 2, 1};
  const Cas cas[] = {
      // Empty names first; case ignored, equal keys keep their order; É with E.
      {"noms croissants", tous, 1, true, {7, 2, 3, 5, 4, 6, 1}},
      {"noms décroissants", tous, 1, false, {1, 6, 4, 5, 3, 2, 7}},
      // Year, then month, then day; animals without a date left out.
      {"dates croissantes", tous, 2, true, {4, 3, 1, 6, 7}},
      {"dates décroissantes", tous, 2, false, {7, 6, 1, 3, 4}},
      // Only the shown rows: nothing of the table is added.
      {"après un filtre", {5, 1, 3}, 1, true, {3, 5, 1}},
  };
  for (const Cas& c : cas) {
    auto g = grilleDe(c.montres);
    const int listes = ui::TrierGrille(*g, c.colonne, c.croissant, cle, remplirLigne, kTitres);
    EXPECT_EQ(listes, static_cast<int>(c.attendu.size())) << c.nom;
    EXPECT_EQ(numeros(*g), c.attendu) << c.nom;
    EXPECT_EQ(g->lignes(), static_cast<int>(c.attendu.size()) + 1) << c.nom;
    EXPECT_EQ(g->ligne(), g->lignes() - 1) << c.nom;
    // Each row rebuilt whole from its record.
    for (int l = 1; l < g->lignes(); ++l) {
      const Bete& b = kTable.at(g->texte(l, 0).toInt());
      EXPECT_EQ(g->texte(l, 1), b.nom) << c.nom;
      EXPECT_EQ(g->texte(l, 2), b.date) << c.nom;
    }
  }
}

TEST(TriGrille, TitlesWidthsAndShadingAfterTheSort) {
  auto g = grilleDe({1, 2, 3, 4, 5});
  ui::TrierGrille(*g, 1, true, cle, remplirLigne, kTitres);
  EXPECT_EQ(g->texte(0, 0), "");
  EXPECT_EQ(g->texte(0, 1), "Nom");
  EXPECT_EQ(g->texte(0, 2), "Date");
  EXPECT_EQ(g->largeurColonne(0), 0);
  EXPECT_TRUE(g->isColumnHidden(0));
  EXPECT_EQ(g->largeurColonne(1), 1500);
  // The design's width, or wider when a date needs more at the grid's font.
  EXPECT_EQ(g->largeurColonne(2), 1100);
  EXPECT_EQ(g->columnWidth(2), std::max(1100 / 15, g->largeurNecessaire(2)));
  EXPECT_GT(g->columnWidth(2), g->fontMetrics().horizontalAdvance(g->texte(1, 2)));
  for (int l = 1; l <= 5; ++l)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(g->couleurFond(l, c), l % 2 ? QColor(255, 255, 225) : QColor(Qt::white)) << l << "," << c;
  EXPECT_EQ(g->modele().rowCount(), 5);
}

TEST(TriGrille, NoKeyLeavesTitlesAndOneEmptyUnshadedRow) {
  for (const int colonne : {2, 0, 9}) {
    auto g = grilleDe({2, 5});
    EXPECT_EQ(ui::TrierGrille(*g, colonne, true, cle, remplirLigne, kTitres), 0);
    EXPECT_EQ(g->lignes(), 2) << colonne;
    EXPECT_EQ(g->texte(0, 1), "Nom");
    EXPECT_EQ(g->ligne(), 0);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(g->texte(1, c), "");
      EXPECT_EQ(g->couleurFond(1, c), QColor(Qt::white));
    }
  }
}

TEST(TriGrille, RowsWithoutARecordNumberAreNotRecords) {
  // The single empty row of an empty register, and a row holding 0.
  auto vide = grilleDe({});
  EXPECT_EQ(ui::TrierGrille(*vide, 1, true, cle, remplirLigne, kTitres), 0);
  EXPECT_EQ(vide->lignes(), 2);

  auto g = grilleDe({3, 1});
  g->setLignes(4);
  g->setTexte(3, 0, "0");
  int demandes = 0;
  const auto compte = [&](int n, int colonne) {
    ++demandes;
    EXPECT_GT(n, 0);
    return cle(n, colonne);
  };
  EXPECT_EQ(ui::TrierGrille(*g, 1, false, compte, remplirLigne, kTitres), 2);
  EXPECT_EQ(demandes, 2);
  EXPECT_EQ(numeros(*g), (std::vector<int>{1, 3}));
}

TEST(TriGrille, ManyRowsGrowTheGrid) {
  // More records than rows before the sort cannot happen from a window, but the grid grows as
  // needed: here every row of a 300-row grid names one of two records.
  auto g = grilleDe({});
  std::vector<QStringList> lignes;
  for (int i = 0; i < 300; ++i) lignes.push_back({i % 2 ? "1" : "3"});
  g->remplir(lignes);
  EXPECT_EQ(ui::TrierGrille(*g, 1, true, cle, remplirLigne, kTitres), 300);
  EXPECT_EQ(g->lignes(), 301);
  EXPECT_EQ(g->texte(1, 1), "Biscotte");
  EXPECT_EQ(g->texte(300, 1), "Rosette");
  EXPECT_EQ(g->modele().rowCount(), 300);
}

}  // namespace
}  // namespace korvel
