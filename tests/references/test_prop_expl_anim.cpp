// The summary of the animals present, opened through the farm window and the register: the
// cells of each category row and of the TOTAL row for present, exited, deleted, other-status and
// group records, a duplicate label, an unknown category, and the figures kept until it reloads.
#include "EssaiExploitation.h"
#include "Ferme.h"
#include "Grille.h"
#include "Listes.h"
#include "PropExplAnim.h"

namespace korvel {
namespace {

using references::PropExplAnim;

// The list behind the grid: each record gives a row its label and coefficient, in file order.
// Tests that do not rewrite it work on the seven categories present at the start.
const char* const kCategories = "\\Propos\\Animaux\\Catégories.fic";

class AnimauxPresents : public test::EssaiExploitation {
 protected:
  // By default the record is a present animal: an empty status and a count of one. Animals must be
  // added before the summary opens, since it counts when it loads.
  static int animal(const std::string& numero, const std::string& categorie, const std::string& statut = "",
                    const std::string& nombre = "1") {
    test::Animal a = test::animalVierge(numero);
    a.identite.Categorie = categorie;
    a.identite.Statut = statut;
    a.identite.NbAnimaux = nombre;
    return test::ajouterAnimal(a);
  }
  // Replaces the whole list and numbers the records from 1. The coefficient is passed as text, so
  // that tests can give an empty or unreadable one.
  static void categories(const std::vector<std::pair<std::string, std::string>>& lignes) {
    std::vector<EnrProposition> l;
    int n = 0;
    for (const auto& [libelle, code] : lignes) l.push_back(korvel::ligneListe(libelle, code, ++n));
    ASSERT_TRUE(ecrireListe(kCategories, l));
  }
  // The summary is loaded along with the farm window and is then looked up by name; null means
  // that it is not there.
  PropExplAnim* ouvrirRecap() {
    ouvrirExploitation();
    return qobject_cast<PropExplAnim*>(ui::fenetre(QStringLiteral("PropExplAnim")));
  }
  // The grid's rows 1 to the last, each as its four cells.
  static std::vector<QStringList> cellules(PropExplAnim* f) {
    std::vector<QStringList> t;
    ui::Grille* g = f->grille();
    for (int r = 1; r < g->lignes(); ++r) t.push_back({g->texte(r, 0), g->texte(r, 1), g->texte(r, 2), g->texte(r, 3)});
    return t;
  }
};

TEST_F(AnimauxPresents, CountsThePresentAnimalsOfEachCategoryOfTheFirstRunList) {
  animal("FR1000000001", "Brebis lait");
  animal("FR1000000002", "Brebis lait", "", "12");    // a group record counts one
  animal("FR1000000003", "Brebis lait", "S");         // exited
  animal("@@@1000000004", "Brebis lait");             // deleted
  animal("FR1000000005", "Brebis lait", "X");         // any other status
  animal("FR1000000006", "brebis lait");              // matches no row: letter case counts
  animal("FR1000000007", "Brebis laitière");          // matches no row
  animal("FR1000000008", "  Béliers  ");              // trimmed before comparing
  PropExplAnim* f = ouvrirRecap();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Animaux sur l'exploitation") << "no suffix";
  // "Brebis lait" counts the plain record and the group of 12 as one each: 2 × 0.25 = 0.50. With 1
  // × 0.30 for "Béliers" the total is 0.80. A category with no animal shows an empty count, but
  // 0.00 in the last column.
  const std::vector<QStringList> attendu = {
      {"Agneaux < 60 jours", "", "0.05", "0.00"}, {"Agneaux < 1 an", "", "0.10", "0.00"},
      {"Agnelles Repro", "", "0.10", "0.00"},     {"Moutons", "", "0.25", "0.00"},
      {"Brebis viande", "", "0.25", "0.00"},      {"Brebis lait", "2", "0.25", "0.50"},
      {"Béliers", "1", "0.30", "0.30"},           {"TOTAL", "3", "", "0.80"},
  };
  EXPECT_EQ(cellules(f), attendu);
  ui::Grille* g = f->grille();
  const char* titres[] = {"Catégorie", "Nombre", "PPE-PTE/animal", "PPE total"};
  const int largeurs[] = {3500, 1400, 1400, 1400};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(g->texte(0, c), QString::fromUtf8(titres[c]));
    EXPECT_GE(g->largeurColonne(c), largeurs[c]) << "the designed widths are minimums";
    EXPECT_EQ(g->modele().alignementTitre(c), Qt::AlignCenter);
    EXPECT_EQ(g->modele().alignement(c), c == 0 ? Qt::Alignment() : Qt::Alignment(Qt::AlignCenter));
  }
  // The row count includes the titles and the TOTAL row, so the grey of the coefficient column is
  // checked down to the bottom.
  for (int r = 1; r < g->lignes(); ++r) {
    EXPECT_EQ(g->couleurFond(r, 2), QColor(211, 211, 211)) << r;
    EXPECT_EQ(g->couleurFond(r, 1), QColor(Qt::white)) << r;
  }
}

TEST_F(AnimauxPresents, TheWorkedExampleAndATwoDecimalCoefficient) {
  // Coefficients as they may stand in the file: ".1" is read as 0.10, while an empty or
  // non-numeric one is worth 0.00 and its row is still shown.
  categories({{"Brebis", "0.25"}, {"Agnelles", ".1"}, {"Béliers", "0.333"}, {"Sans code", ""}, {"Moutons", "abc"}});
  for (int i = 0; i < 20; ++i) animal("FR2" + std::to_string(1000 + i), "Brebis");
  for (int i = 0; i < 12; ++i) animal("FR3" + std::to_string(1000 + i), "Agnelles");
  for (int i = 0; i < 3; ++i) animal("FR4" + std::to_string(1000 + i), "Béliers");
  PropExplAnim* f = ouvrirRecap();
  ASSERT_TRUE(f);
  // Rounding comes before multiplying: 3 × 0.33 = 0.99, where 3 × 0.333 would have shown 1.00. The
  // total adds the amounts as shown, 5.00 + 1.20 + 0.99 = 7.19.
  const std::vector<QStringList> attendu = {
      {"Brebis", "20", "0.25", "5.00"},
      {"Agnelles", "12", "0.10", "1.20"},
      {"Béliers", "3", "0.33", "0.99"},  // the coefficient as shown, two decimals
      {"Sans code", "", "0.00", "0.00"},
      {"Moutons", "", "0.00", "0.00"},
      {"TOTAL", "35", "", "7.19"},
  };
  EXPECT_EQ(cellules(f), attendu);
}

TEST_F(AnimauxPresents, TwoEqualLabelsBothCountAndTheListEndsAtALabelBelowZero) {
  categories({{"Brebis", "0.25"}, {" Brebis", "0.50"}, {"Béliers", "0.30"}});
  // A row beginning with a blank ends the list: " Brebis" and "Béliers" are not rows.
  animal("FR1000000001", "Brebis");
  animal("FR1000000002", "Béliers");
  PropExplAnim* f = ouvrirRecap();
  ASSERT_TRUE(f);
  EXPECT_EQ(cellules(f), (std::vector<QStringList>{{"Brebis", "1", "0.25", "0.25"}, {"TOTAL", "1", "", "0.25"}}));
  // The summary alone is unloaded, so the next call reads the new list while the farm window stays
  // open.
  ui::decharger(QStringLiteral("PropExplAnim"));
  test::traiterEvenements();

  // Trailing blanks do not end the list as a leading one does. They are trimmed, which makes the
  // two labels equal.
  categories({{"Brebis", "0.25"}, {"Brebis  ", "0.50"}});
  f = qobject_cast<PropExplAnim*>(ui::afficher(QStringLiteral("PropExplAnim")));
  // The single animal is counted in both rows, so the TOTAL shows 2 animals and 0.25 + 0.50 =
  // 0.75.
  EXPECT_EQ(cellules(f), (std::vector<QStringList>{
                             {"Brebis", "1", "0.25", "0.25"}, {"Brebis", "1", "0.50", "0.50"}, {"TOTAL", "2", "", "0.75"}}));
}

TEST_F(AnimauxPresents, AnEmptyCategoryListShowsTheTotalRowAlone) {
  categories({});
  animal("FR1000000001", "Brebis");
  PropExplAnim* f = ouvrirRecap();
  ASSERT_TRUE(f);
  // Unlike a category row, the TOTAL row writes its zero.
  EXPECT_EQ(cellules(f), (std::vector<QStringList>{{"TOTAL", "0", "", "0.00"}}));
  EXPECT_EQ(f->grille()->couleurFond(1, 2), QColor(211, 211, 211));
}

TEST_F(AnimauxPresents, ACountAheadOfAShortAnimalFileCountsNoPhantomRecord) {
  animal("FR1000000001", "Moutons");
  // Written after the animal is added, so that the counter announces 40 while the file holds one
  // record. The positions past the end must not be taken for present animals.
  test::poser("\\Identite\\CourIdentites.fic", "40\r\n");
  PropExplAnim* f = ouvrirRecap();
  ASSERT_TRUE(f);
  EXPECT_EQ(cellules(f).back(), (QStringList{"TOTAL", "1", "", "0.25"}));
}

TEST_F(AnimauxPresents, OpensFromTheRegisterAndKeepsItsFiguresUntilItLoadsAgain) {
  animal("FR1000000001", "Moutons");
  // The register is opened without the farm window, to show that the summary can be reached from
  // it alone.
  QWidget* registre = ui::afficher(QStringLiteral("Identification"));
  ASSERT_TRUE(registre);
  QAction* etat = test::action(registre, QStringLiteral("MenuEtatElevage"));
  ASSERT_TRUE(etat);
  etat->trigger();
  auto* f = qobject_cast<PropExplAnim*>(ui::fenetre(QStringLiteral("PropExplAnim")));
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(ui::estChargee(QStringLiteral("Identification"))) << "the register stays open";
  // Row 4 is "Moutons" in the starting list, row 0 being the titles.
  EXPECT_EQ(f->grille()->texte(4, 1), "1");

  // An animal entered meanwhile is not counted until the summary loads again.
  animal("FR1000000002", "Moutons");
  // Three ways of asking for the summary again, namely the register's menu, the opening of the
  // farm window and its own menu. Each finds it already loaded and keeps the same window and the
  // old count.
  etat->trigger();
  ouvrirExploitation();
  EXPECT_EQ(ui::fenetre(QStringLiteral("PropExplAnim")), f);
  EXPECT_EQ(f->grille()->texte(4, 1), "1");
  ASSERT_TRUE(test::cliquer(ui::fenetre(QStringLiteral("PropExpl")), QStringLiteral("MenuAnimaux")));
  EXPECT_EQ(f->grille()->texte(4, 1), "1");

  // Closing the farm window closes the summary the register opened.
  ui::FermerFenetre(ui::fenetre(QStringLiteral("PropExpl")));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(QStringLiteral("PropExplAnim")));
  // With the old summary gone, the same menu entry loads a new one, which counts both animals.
  etat->trigger();
  f = qobject_cast<PropExplAnim*>(ui::fenetre(QStringLiteral("PropExplAnim")));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->grille()->texte(4, 1), "2");
}

}  // namespace
}  // namespace korvel
