#include <QLabel>

#include "Essai.h"
#include "FenetresTypes.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

class FenetreEssai : public QLabel, public ui::AvecCycleDeVie {
 public:
  static inline int chargements = 0, dechargements = 0;
  void chargement() override { ++chargements; }
  void dechargement() override { ++dechargements; }
};

using Registre = test::EssaiFenetres;

TEST_F(Registre, OneInstanceLoadedOnFirstUseAndUnloadedWithItsClosingWork) {
  ui::enregistrerFenetre("Essai", [] { return new FenetreEssai; });
  FenetreEssai::chargements = FenetreEssai::dechargements = 0;
  EXPECT_FALSE(ui::estChargee("Essai"));
  QWidget* a = ui::afficher("Essai");
  QWidget* b = ui::afficher("Essai");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->objectName(), "Essai");
  EXPECT_EQ(FenetreEssai::chargements, 1);
  ui::decharger("Essai");
  EXPECT_EQ(FenetreEssai::dechargements, 1);
  EXPECT_FALSE(ui::estChargee("Essai"));
  ui::decharger("Essai");  // not loaded: nothing
  EXPECT_EQ(FenetreEssai::dechargements, 1);
  EXPECT_EQ(ui::charger("Inconnue"), nullptr);
  EXPECT_FALSE(ui::estDisponible("Inconnue"));
}

// A window with nothing to show unloads itself while it loads: it is never shown.
class FenetreSansObjet : public QLabel, public ui::AvecCycleDeVie {
 public:
  void chargement() override { ui::decharger("EssaiSansObjet"); }
};

TEST_F(Registre, AWindowThatUnloadsItselfWhileLoadingIsNeitherShownNorKept) {
  ui::enregistrerFenetre("EssaiSansObjet", [] { return new FenetreSansObjet; });
  EXPECT_EQ(ui::afficher("EssaiSansObjet"), nullptr);
  EXPECT_FALSE(ui::estChargee("EssaiSansObjet"));
  EXPECT_EQ(ui::OuvrirFenetre("EssaiSansObjet"), nullptr);
  test::traiterEvenements();
  EXPECT_TRUE(ui::fenetresChargees().isEmpty());
}

}  // namespace
}  // namespace korvel
