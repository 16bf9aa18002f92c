// The farm at full size that korvel_ferme writes: the program opens it as a breeder's folder, and
// the generator never writes over a folder that holds something.
#ifdef KORVEL_FERME
#include <QProcess>
#include <filesystem>

#include "Agenda.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Essai.h"
#include "Fichiers.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Identification.h"
#include "Initialisation.h"
#include "Modules.h"
#include "Partage.h"
#include "Registre.h"

namespace fs = std::filesystem;

namespace korvel {
namespace {

int ecrireFerme(const fs::path& dossier, QString* erreurs = nullptr) {
  QProcess p;
  p.start(QStringLiteral(KORVEL_FERME), {QString::fromStdString(dossier.string())});
  if (!p.waitForFinished(120000)) return -1;
  if (erreurs) *erreurs = QString::fromUtf8(p.readAllStandardError());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

class FermePleine : public test::EssaiFenetres {
 protected:
  FermePleine() {
    app::enregistrerModules();
    app::Agenda::terminer = [] {};
  }
  ~FermePleine() override { app::Agenda::terminer = nullptr; }
};

TEST_F(FermePleine, TheGeneratorWritesAFolderThatTheProgramOpens) {
  const fs::path dossier = dossier_.racine() / "elevage";
  ASSERT_EQ(ecrireFerme(dossier), 0);
  fs::current_path(dossier);
  const auto taille = tailleFichier(chemins::Identites);
  EXPECT_EQ(taille, 32767u * static_cast<unsigned>(EnrIdentite::disposition().longueur()));

  // The program's start finds a data folder: it adds and resets nothing.
  ASSERT_TRUE(preparerDonnees());
  EXPECT_EQ(tailleFichier(chemins::Identites), taille);
  EXPECT_EQ(lireCompteur(compteurs::Identites), 32767);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 32767);
  for (const Compteur& c : {compteurs::ExplParcelles, compteurs::ExplBat, compteurs::RotCultures})
    EXPECT_EQ(lireCompteur(c), 32767) << c.fichier;

  // The register lists every animal, the agenda paints the year.
  partage::FiltreTroupeau = {0, 1};
  auto* registre = ui::charger<registre::Identification>("Identification");
  ASSERT_TRUE(registre);
  EXPECT_EQ(registre->grille()->lignes(), 32768);
  EXPECT_EQ(registre->grille()->texte(1, 0), "32767") << "newest first";
  EXPECT_FALSE(registre->grille()->texte(1, 1).isEmpty());
  auto* agenda = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(agenda);
  int peintes = 0;
  for (int g = 0; g < agenda->nombreDeGrilles(); ++g)
    for (int l = 1; l < agenda->grilleDuMois(g)->lignes(); ++l)
      for (int c = 0; c < agenda->grilleDuMois(g)->colonnes(); ++c)
        if (agenda->grilleDuMois(g)->couleurFond(l, c) != QColor(Qt::white)) ++peintes;
  EXPECT_GT(peintes, 100);
  ui::dechargerTout();
  test::traiterEvenements();
}

TEST_F(FermePleine, TheGeneratorNeverWritesIntoAFolderThatHoldsSomething) {
  // The data folder of the fixture: a breeder's folder after a first start.
  const auto avant = test::octets(chemins::Init);
  QString erreurs;
  EXPECT_EQ(ecrireFerme(dossier_.racine(), &erreurs), 1);
  EXPECT_TRUE(erreurs.contains("n'est pas vide")) << erreurs.toStdString();
  EXPECT_EQ(tailleFichier(chemins::Identites), 0u);
  EXPECT_EQ(test::octets(chemins::Init), avant);
}

}  // namespace
}  // namespace korvel
#endif
