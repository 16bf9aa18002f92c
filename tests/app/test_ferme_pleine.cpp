// The farm at full size that korvel_ferme writes: the program opens it as a breeder's folder, and
// the generator never writes over a folder that holds something.
#ifdef KORVEL_FERME
#include <filesystem>

#include "Agenda.h"
#include "Chemins.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "EnrAnimLot.h"
#include "EnrLacta.h"
#include "EnrLait.h"
#include "EnrLot.h"
#include "EnrMedic.h"
#include "EnrRepro.h"
#include "EnrSortie.h"
#include "EnrViande.h"
#include "Compteur.h"
#include "EcritureFerme.h"
#include "Essai.h"
#include "Fichiers.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Identification.h"
#include "Initialisation.h"
#include "LaitListeTroupeau.h"
#include "Modules.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReglesListeLait.h"

namespace fs = std::filesystem;

namespace korvel {
namespace {

using test::ecrireFerme;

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

// How many records of a file (that of the count file `c`, or `fichier`), 1 to its count, hold a date within [du, au] in the field read by
// `date`, and how many a date before `du`.
struct Repartition {
  int dans = 0, avant = 0;
};
template <class T, class Date>
Repartition repartir(const Compteur& c, const std::string& du, const std::string& au, Date date,
                      const char* fichier = nullptr) {
  Repartition r;
  const std::string cleDu = cleDate(du), cleAu = cleDate(au);
  FichierEnregistrements<T>(std::string(fichier ? std::string_view(fichier) : c.fichier)).parcourir(lireCompteur(c), [&](int, const T& e) {
    const std::string cle = cleDate(date(e));
    if (cle.empty()) return;
    if (cle < cleDu) ++r.avant;
    else if (cle <= cleAu) ++r.dans;
  });
  return r;
}

TEST_F(FermePleine, EveryDatedFileHasRecordsWithinTheLastYearOfTheDayItIsWrittenAndBefore) {
  // The generator runs on the system's date: the windows open on the last 365 days of it.
  const fs::path dossier = dossier_.racine() / "elevage";
  ASSERT_EQ(ecrireFerme(dossier), 0);
  fs::current_path(dossier);
  const std::string au = dateDuJourSysteme(), du = ajouterJours(au, -364);

  struct Cas {
    const char* fichier;
    Repartition r;
    bool avant;  // the file also holds records of the years before
  };
  const Cas cas[] = {
      {"Repro.fic", repartir<EnrRepro>(compteurs::Repro, du, au, [](const EnrRepro& e) { return e.DateEvenement; }), true},
      {"Lacta.fic", repartir<EnrLacta>(compteurs::Lacta, du, au, [](const EnrLacta& e) { return e.DateAgnelage; }), true},
      {"Lait.fic", repartir<EnrLait>(compteurs::Lait, du, au, [](const EnrLait& e) { return e.DateControle; }), false},
      {"Viande.fic", repartir<EnrViande>(compteurs::Viande, du, au, [](const EnrViande& e) { return e.DatePesee; }), true},
      {"Medic.fic", repartir<EnrMedic>(compteurs::Medic, du, au, [](const EnrMedic& e) { return e.DateInter; }), true},
      {"MvtLots.fic", repartir<EnrLot>(compteurs::MvtLots, du, au, [](const EnrLot& e) { return e.Du; }), true},
      {"AnimLots.fic", repartir<EnrAnimLot>(compteurs::AnimLots, du, au, [](const EnrAnimLot& e) { return e.Date; }), true},
      {"Identites.fic", repartir<EnrIdentite>(compteurs::Identites, du, au, [](const EnrIdentite& e) { return e.DateEntree; }), true},
      {"Sorties.fic", repartir<EnrSortie>(compteurs::Identites, du, au, [](const EnrSortie& e) { return e.DateSortie; }, chemins::Sorties), true},
      {"Agenda.fic", repartir<EnrAgenda>(compteurs::Agenda, du, au, [](const EnrAgenda& e) { return e.DateRdv; }), false},
  };
  for (const Cas& c : cas) {
    EXPECT_GT(c.r.dans, 1000) << c.fichier << " : dans la période " << du << " - " << au;
    if (c.avant) {
      EXPECT_GT(c.r.avant, 1000) << c.fichier << " : avant la période";
    }
  }
  // No milk control is dated after today.
  EXPECT_EQ(repartir<EnrLait>(compteurs::Lait, du, "31/12/9999", [](const EnrLait& e) { return e.DateControle; }).dans,
            cas[2].r.dans);

  // The milk herd list finds ewes in lactation on the program's day, and opens on them.
  fixerAujourdhui(lireDate(au));
  partage::DateDuJour = QString::fromStdString(au);
  const lait::ListeLactation liste = lait::construireListeLactation(au, lait::dureeLactation());
  EXPECT_GT(liste.enLactation, 1000);
  EXPECT_GT(liste.taries, 100);
  auto* lait = ui::charger<lait::Lait_ListeTroupeau>("Lait_ListeTroupeau");
  ASSERT_TRUE(lait);
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
  EXPECT_EQ(lait->grille()->lignes(), liste.enLactation + 1);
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
