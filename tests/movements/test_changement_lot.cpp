// The change of an animal's lot between the two lot animal lists: the frame the right button opens,
// the exact bytes "Enregistrer" writes into the animal's identity record and the lot journal, the
// rows of both panes, and every refusal and failed write, which leave the files and the grids as
// they were.
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextEdit>
#include <functional>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Compteur.h"
#include "Dispositions.h"
#include "EnrAnimLot.h"
#include "EnrIdentite.h"
#include "EnrLot.h"
#include "EssaiBoites.h"
#include "EssaiListes.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Grilles.h"
#include "Mouvements.h"
#include "ListeDuLot.h"
#include "MouvementsLotsHisto.h"
#include "MouvementsTroupeau.h"
#include "OctetsAttendus.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReglesRegistre.h"

namespace korvel {
namespace {

using mouvements::Mouvements;
using mouvements::ListeDuLot;

const std::string kIdentitesLot = "\\Identite\\Identites.fic";
const std::string kJournal = "\\Identite\\AnimLots.fic";
const std::string kCompteJournal = "\\Identite\\CourAnimLots.fic";

class ChangementLotAnimal : public test::EssaiListes {
 protected:
  ChangementLotAnimal() { fermeDesListes(); }

  // The second pane on lot `bas`, the first one on lot `haut` (chosen last in the lots window).
  void ouvrirLesDeux(int bas, int haut) {
    lots_ = ouvrir();
    second_ = ouvrirVolet(lots_, bas);
    premier_ = ouvrirVolet(lots_, haut);
    ASSERT_TRUE(second_ && premier_);
  }

  // A click on the row, then the right button.
  static void ouvrirCadre(ListeDuLot* volet, int ligne) {
    test::cliquerCellule(volet->grille(), ligne, 1);
    boutonDroit(volet, ligne);
  }

  static QString boite(ListeDuLot* volet, const char* nom) { return test::texteBoite(test::controle(volet, nom)); }

  // The identity slot of an animal with its lot, parcel, building and first day replaced.
  static std::string avecLot(std::string slot, const std::string& lot, const std::string& parcelle,
                             const std::string& batiment, const std::string& du) {
    const auto poser = [&](const char* champ, const std::string& texte, int largeur) {
      const std::string o = test::Octets().t(texte, largeur).str();
      slot.replace(static_cast<std::size_t>(test::position<EnrIdentite>(champ)), o.size(), o);
    };
    poser("Lot", lot, 40);
    poser("Localisation1", parcelle, 40);
    poser("Localisation2", batiment, 40);
    poser("LotDu", du, 10);
    return slot;
  }

  static std::string placement(int n, const std::string& numero, const std::string& lot, const std::string& date,
                               const std::string& parcelle, const std::string& batiment) {
    return test::Octets()
        .e(n).t(numero, 30).t(lot, 40).t("E", 1).t(date, 10).t(parcelle, 40).t(batiment, 40)
        .e(0).t("", 10).t("", 40)
        .str();
  }

  static std::string slot(int n) { return test::enregistrement(kIdentitesLot, n, 1288); }

  // The files the change writes.
  static std::vector<std::string> fichiers() {
    return {test::octets(kIdentitesLot), test::octets(kJournal), test::octets(kCompteJournal)};
  }


 public:
  Mouvements* lots_ = nullptr;
  ListeDuLot* second_ = nullptr;
  ListeDuLot* premier_ = nullptr;
};

TEST_F(ChangementLotAnimal, TheFrameShowsTheAnimalAndTheLotSelectedInTheLotsWindow) {
  ouvrirLesDeux(1, 2);
  ouvrirCadre(second_, 3);
  ASSERT_TRUE(second_->cadreChangement()->isVisible());
  EXPECT_EQ(second_->cadreChangement()->title(), "Changement de lot d'un animal");
  EXPECT_EQ(second_->animalDuCadre(), 1);
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  EXPECT_EQ(boite(second_, "TextF1_0"), "FR_01_000_00001");
  EXPECT_EQ(boite(second_, "TextF1_1"), "0001");
  EXPECT_EQ(boite(second_, "TextF1_2"), "Brebis 1");
  EXPECT_EQ(boite(second_, "TextF1_3"), "0002 Agnelles");
  EXPECT_EQ(boite(second_, "MaskEdBoxDate_2"), "15/03/2025");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(test::controle(second_, QStringLiteral("TextF1_%1").arg(i))->isEnabled());
  // The destination box follows the lots window's selection.
  choisirLot(lots_, 3);
  EXPECT_EQ(boite(second_, "TextF1_3"), "0003 Béliers");
  // " Annuler" hides the frame and writes nothing.
  const auto avant = fichiers();
  ASSERT_TRUE(test::cliquer(second_, "Command2"));
  EXPECT_FALSE(second_->cadreChangement()->isVisible());
  EXPECT_EQ(fichiers(), avant);
  EXPECT_EQ(partage::NumAnimalCourant, 1);
}

TEST_F(ChangementLotAnimal, SavingRewritesFourFieldsAppendsAPlacementAndMovesTheRow) {
  ouvrirLesDeux(1, 2);
  ouvrirCadre(second_, 3);
  test::saisir(test::controle(second_, "MaskEdBoxDate_2"), "10032025");
  const std::string avant = slot(1);
  const QStringList ligne = ligneListe(second_, 3);
  const std::string autres = slot(5) + slot(8);
  ASSERT_TRUE(test::cliquer(second_, "Command1"));

  EXPECT_TRUE(messages().journal.empty());
  // Only the lot, the parcel, the building and the first day change; LotAu and ObservationLot stay.
  EXPECT_EQ(slot(1), avecLot(avant, "0002 Agnelles", "La Combe", "Tunnel", "10/03/2025"));
  EXPECT_EQ(slot(5) + slot(8), autres);
  EXPECT_EQ(test::enregistrement(kJournal, 1, 215),
            placement(1, "FR FR_01_000_00001", "0002 Agnelles", "10/03/2025", "La Combe", "Tunnel"));
  EXPECT_EQ(lireCompteur(compteurs::AnimLots), 1);

  // The row, its lot columns rewritten, is appended to the first pane; it leaves the second.
  QStringList attendue = ligne;
  attendue[16] = "0002 Agnelles";
  attendue[17] = "La Combe";
  attendue[18] = "Tunnel";
  EXPECT_EQ(numeros(premier_), (std::vector<int>{4, 1}));
  EXPECT_EQ(ligneListe(premier_, 2), attendue);
  EXPECT_EQ(attendue[19], "A  Entrée Achat");
  EXPECT_EQ(premier_->grille()->ligne(), 2);
  EXPECT_EQ(premier_->grille()->couleurFond(1, 3), QColor(255, 255, 225));
  EXPECT_EQ(premier_->grille()->couleurFond(2, 3), QColor(Qt::white));
  EXPECT_EQ(numeros(second_), (std::vector<int>{8, 5}));
  EXPECT_FALSE(second_->cadreChangement()->isVisible());
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  // The date box keeps its date for the next change.
  EXPECT_EQ(boite(second_, "MaskEdBoxDate_2"), "10/03/2025");
}

TEST_F(ChangementLotAnimal, BothWaysIntoAnEmptyPaneWhoseRowIsUsedAndOutOfAPaneWhoseLastRowIsEmptied) {
  ouvrirLesDeux(3, 2);  // the second pane lists no animal; the first one, animal 4 alone
  choisirLot(lots_, 3);
  ouvrirCadre(premier_, 1);
  ASSERT_TRUE(premier_->cadreChangement()->isVisible());
  const std::string avant = slot(4);
  ASSERT_TRUE(test::cliquer(premier_, "Command1"));
  EXPECT_EQ(slot(4), avecLot(avant, "0003 Béliers", "Les Vergnes", "", "15/03/2025"));
  EXPECT_EQ(test::enregistrement(kJournal, 1, 215),
            placement(1, "FR FR_01_000_00004", "0003 Béliers", "15/03/2025", "Les Vergnes", ""));
  EXPECT_EQ(second_->grille()->lignes(), 2);
  EXPECT_EQ(numeros(second_), (std::vector<int>{4}));
  EXPECT_EQ(premier_->grille()->lignes(), 2);
  EXPECT_EQ(ligneListe(premier_, 1), QStringList(35, QString()));

  // And back: the emptied row of the first pane takes it.
  choisirLot(lots_, 2);
  ouvrirCadre(second_, 1);
  ASSERT_TRUE(test::cliquer(second_, "Command1"));
  EXPECT_EQ(slot(4), avecLot(avant, "0002 Agnelles", "La Combe", "Tunnel", "15/03/2025"));
  EXPECT_EQ(test::enregistrement(kJournal, 2, 215),
            placement(2, "FR FR_01_000_00004", "0002 Agnelles", "15/03/2025", "La Combe", "Tunnel"));
  EXPECT_EQ(lireCompteur(compteurs::AnimLots), 2);
  EXPECT_EQ(numeros(premier_), (std::vector<int>{4}));
  EXPECT_EQ(premier_->grille()->lignes(), 2);
  EXPECT_EQ(ligneListe(second_, 1), QStringList(35, QString()));
  // An emptied row opens no frame.
  ouvrirCadre(second_, 1);
  EXPECT_FALSE(second_->cadreChangement()->isVisible());
}

TEST_F(ChangementLotAnimal, TheSameLotAndAnEmptyDateAreSavedAsGiven) {
  ouvrirLesDeux(1, 2);
  choisirLot(lots_, 1);
  ouvrirCadre(second_, 1);
  test::saisir(test::controle(second_, "MaskEdBoxDate_2"), "");
  const std::string avant = slot(8);
  ASSERT_TRUE(test::cliquer(second_, "Command1"));
  EXPECT_EQ(slot(8), avecLot(avant, "0001 Brebis", "Le Pré Haut", "Bergerie 1", "__/__/____"));
  EXPECT_EQ(test::enregistrement(kJournal, 1, 215),
            placement(1, "FR FR_01_000_00008", "0001 Brebis", "__/__/____", "Le Pré Haut", "Bergerie 1"));
  EXPECT_EQ(numeros(premier_), (std::vector<int>{4, 8}));
  EXPECT_EQ(numeros(second_), (std::vector<int>{5, 1}));
}

TEST_F(ChangementLotAnimal, TheRightButtonOpensNothingWithoutTheOtherPaneOrARow) {
  Mouvements* f = ouvrir();
  ListeDuLot* seul = ouvrirVolet(f, 1);
  ASSERT_TRUE(seul);
  ouvrirCadre(seul, 2);
  EXPECT_FALSE(seul->cadreChangement()->isVisible());
  EXPECT_EQ(seul->animalDuCadre(), 0);
  ListeDuLot* autre = ouvrirVolet(f, 3);  // a lot without animals
  ASSERT_TRUE(autre);
  ouvrirCadre(autre, 1);
  EXPECT_FALSE(autre->cadreChangement()->isVisible());
  // The title row: the selection there (as after "Recherche").
  seul->grille()->setLigne(0);
  boutonDroit(seul, 1);
  EXPECT_FALSE(seul->cadreChangement()->isVisible());
  // The row last chosen with the left button, not the row under the pointer.
  test::cliquerCellule(seul->grille(), 2, 1);
  boutonDroit(seul, 3);
  ASSERT_TRUE(seul->cadreChangement()->isVisible());
  EXPECT_EQ(seul->animalDuCadre(), 5);
}

TEST_F(ChangementLotAnimal, TheCalendarOfTheFrameFillsItsDateBox) {
  ouvrirLesDeux(1, 2);
  ouvrirCadre(second_, 3);
  ASSERT_TRUE(test::cliquer(second_, "CommandDate_0"));
  auto* cadre = test::controle<ui::FrameCalendrier>(second_, "FrameCalendrier");
  ASSERT_TRUE(cadre && cadre->isVisible());
  emit cadre->calendrier()->clicked(QDate(2025, 3, 5));
  EXPECT_EQ(boite(second_, "MaskEdBoxDate_2"), "05/03/2025");
  EXPECT_FALSE(cadre->isVisible());
  ASSERT_TRUE(test::cliquer(second_, "CommandDate_0"));
  ASSERT_TRUE(test::cliquer(second_, "MonthViewCommand"));
  EXPECT_EQ(boite(second_, "MaskEdBoxDate_2"), "15/03/2025");
  // A wrong date is refused where it is typed.
  test::saisir(test::controle(second_, "MaskEdBoxDate_2"), "31042025");
  EXPECT_EQ(boite(second_, "MaskEdBoxDate_2"), "__/__/____");
}

// The frame keeps the animal it was opened for; the save refuses, with nothing written and both
// grids as they were, when that animal's row, the other pane, the destination lot or the animal
// itself is gone.
TEST_F(ChangementLotAnimal, TheSaveRefusesWhatItCanNoLongerDo) {
  struct Cas {
    const char* nom;
    std::function<void(ChangementLotAnimal&)> preparer;
    QString message;
  };
  const Cas cas[] = {
      {"la ligne a quitté la grille",
       [](ChangementLotAnimal& t) {
         // A search on the sex "F" leaves the ram out of the grid.
         commandeListe(t.second_, 2, 4, "MenuTitresRecherche");
         ASSERT_TRUE(test::cliquer(t.second_, "Option4_1"));
         ASSERT_TRUE(test::cliquer(t.second_, "CommandChercher_4"));
       },
       mouvements::kMessageAnimalHorsListe},
      {"l'autre liste est fermée", [](ChangementLotAnimal&) { ui::decharger("Mouvements_Lot"); },
       mouvements::kMessageAutreListeFermee},
      {"aucun lot choisi", [](ChangementLotAnimal& t) { t.lots_->grille()->setLigne(0); },
       mouvements::kMessageAucunLot},
      {"l'animal a été supprimé", [](ChangementLotAnimal&) { ASSERT_TRUE(registre::supprimerAnimal(8)); },
       "L'animal n° 8 n'existe pas dans le fichier \\Identite\\Identites.fic.\rRien n'a été enregistré."},
      // The count of the animal files no longer reaches the animal: its record is not read.
      {"l'animal est au-delà du compte",
       [](ChangementLotAnimal& t) {
         ASSERT_TRUE(ecrireCompteur(compteurs::Identites, t.second_->animalDuCadre() - 1));
       },
       "L'animal n° 5 n'existe pas dans le fichier \\Identite\\Identites.fic.\rRien n'a été enregistré."},
      // Last: the lots window no longer lists lot 2 once reloaded.
      {"le lot a été supprimé",
       [](ChangementLotAnimal&) {
         FichierEnregistrements<EnrLot> f("\\Identite\\Lots.fic");
         EnrLot r = f.lire(2);
         r.NomLot = "@@@";
         ASSERT_TRUE(f.ecrire(2, r));
       },
       mouvements::kMessageAucunLot},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ui::dechargerTout();
    messages().journal.clear();
    ouvrirLesDeux(1, 2);
    ouvrirCadre(second_, 1);
    ASSERT_TRUE(second_->cadreChangement()->isVisible());
    c.preparer(*this);
    const auto avant = fichiers();
    const std::vector<int> lignes = numeros(second_);
    const std::vector<int> autres = ui::estChargee("Mouvements_Lot") ? numeros(premier_) : std::vector<int>{};
    ASSERT_TRUE(test::cliquer(second_, "Command1"));
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(messages().journal[0].texte, c.message);
    EXPECT_EQ(messages().journal[0].titre, "Changement de lot d'un animal");
    EXPECT_EQ(fichiers(), avant);
    EXPECT_EQ(numeros(second_), lignes);
    if (ui::estChargee("Mouvements_Lot")) {
      EXPECT_EQ(numeros(premier_), autres);
    }
    EXPECT_TRUE(second_->cadreChangement()->isVisible());
  }
}

// A write that fails, whichever it is, leaves every file and both grids as they were; the next
// click makes the whole change once.
TEST_F(ChangementLotAnimal, AFailedWriteLeavesTheFilesAndTheGridsAsTheyWere) {
  ouvrirLesDeux(1, 2);
  ouvrirCadre(second_, 3);
  const auto avant = fichiers();
  const std::string slotAvant = slot(1);
  const char* fichiersEnEchec[] = {"Identites.fic", "AnimLots.fic", "CourAnimLots.fic"};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    messages().journal.clear();
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(second_, "Command1"));
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_TRUE(messages().journal[0].texte.contains(QString::fromUtf8(fichiersEnEchec[k - 1])))
        << messages().journal[0].texte.toStdString();
    EXPECT_EQ(fichiers(), avant);
    EXPECT_EQ(numeros(second_), (std::vector<int>{8, 5, 1}));
    EXPECT_EQ(numeros(premier_), (std::vector<int>{4}));
    EXPECT_TRUE(second_->cadreChangement()->isVisible());
  }
  messages().journal.clear();
  ASSERT_TRUE(test::cliquer(second_, "Command1"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(lireCompteur(compteurs::AnimLots), 1);
  EXPECT_EQ(test::octets(kJournal),
            placement(1, "FR FR_01_000_00001", "0002 Agnelles", "15/03/2025", "La Combe", "Tunnel"));
  EXPECT_EQ(slot(1), avecLot(slotAvant, "0002 Agnelles", "La Combe", "Tunnel", "15/03/2025"));
  EXPECT_EQ(numeros(premier_), (std::vector<int>{4, 1}));
}

// The register's deletion of an animal marks its placements in both forms a placement names it by:
// its bare national number and, after a change of lot, its country code and number.
TEST_F(ChangementLotAnimal, DeletingTheAnimalMarksItsPlacementsOfBothForms) {
  ouvrirLesDeux(1, 2);
  ouvrirCadre(second_, 3);
  ASSERT_TRUE(test::cliquer(second_, "Command1"));
  EnrAnimLot entree = EnrAnimLot::disposition().vierge();
  entree.NumEnr = 2;
  entree.NumNational = "FR_01_000_00001";
  entree.Lot = "0001 Brebis";
  entree.TypeMouvement = "E";
  const FichierEnregistrements<EnrAnimLot> journal(kJournal);
  ASSERT_TRUE(journal.ecrire(2, entree));
  ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 2));
  EnrAnimLot autre = entree;
  autre.NumNational = "FR FR_01_000_00005";
  ASSERT_TRUE(journal.ecrire(3, autre));
  ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 3));

  ASSERT_TRUE(registre::supprimerAnimal(1));
  EXPECT_EQ(journal.lire(1).NumNational, "@@@");
  EXPECT_EQ(journal.lire(2).NumNational, "@@@");
  EXPECT_EQ(journal.lire(3).NumNational, "FR FR_01_000_00005");
}

// Each window of the lots that writes rows after a save without reading its files again (the lot
// panes after a change of lot, the lots window after a lot's move or a stay's correction, the stays
// history after a correction, the lot animal lists and the flock list after an animal's sheet was
// saved): every row of each grid it touched names the record its column 0 shows.
TEST_F(ChangementLotAnimal, EveryRowWrittenAfterASaveNamesItsRecord) {
  ouvrirLesDeux(1, 2);
  // A new stay typed into a lot's move or stay sheet.
  const auto sejour = [](QWidget* fiche, const char* fin) {
    if (fin) test::saisir(test::controle(fiche, "MaskEdBoxDate_1"), fin);
    EXPECT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_0"), "La Combe"));
    EXPECT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_1"), "Tunnel"));
    test::saisir(test::controle(fiche, "MaskEdBoxDate_2"), "01032025");
    test::controle<QTextEdit>(fiche, "RichTextBox_1")->setPlainText("Rentrées");
    EXPECT_TRUE(test::cliquer(fiche, "Enregistrer"));
    test::traiterEvenements();
  };
  // An animal's sheet saved: its identity record changed, then its list comes back to it.
  const auto ficheEnregistree = [](int n) {
    FichierEnregistrements<EnrIdentite> identites(kIdentitesLot);
    EnrIdentite e = identites.lire(n);
    e.Observation = "Corrigée";
    EXPECT_TRUE(identites.ecrire(n, e));
  };
  struct Cas {
    const char* nom;
    std::function<std::vector<ui::Grille*>()> enregistrer;  // the grids the save wrote into
  };
  const std::vector<Cas> cas = {
      {"Mouvements_Lot0 and Mouvements_Lot: an animal's change of lot",
       [&] {
         ouvrirCadre(second_, 3);
         test::saisir(test::controle(second_, "MaskEdBoxDate_2"), "10032025");
         EXPECT_TRUE(test::cliquer(second_, "Command1"));
         EXPECT_EQ(numeros(premier_), (std::vector<int>{4, 1}));
         return std::vector<ui::Grille*>{premier_->grille(), second_->grille()};
       }},
      {"Mouvements_Lot: the chosen animal's row after its sheet's save",
       [&] {
         ficheEnregistree(1);
         EXPECT_TRUE(premier_->ActualiserLigne(1));
         EXPECT_EQ(premier_->grille()->texte(2, 22), "Corrigée");
         return std::vector<ui::Grille*>{premier_->grille()};
       }},
      {"Mouvements_Troupeau: the chosen animal's row after its sheet's save",
       [&] {
         commande(lots_, 1, "MenuFlotTroupeau");
         auto* l = qobject_cast<mouvements::Mouvements_Troupeau*>(ui::fenetre("Mouvements_Troupeau"));
         if (!l) return std::vector<ui::Grille*>{};
         ficheEnregistree(5);
         EXPECT_TRUE(l->ActualiserLigne(5));
         return std::vector<ui::Grille*>{l->grille()};
       }},
      {"Mouvements_Lots: a lot moved",
       [&] {
         commande(lots_, ligneDuLot(lots_->grille(), 1), "MenuFlotDeplacer");
         QWidget* fiche = ui::fenetre("Mouvements_Lots");
         if (!fiche) return std::vector<ui::Grille*>{};
         sejour(fiche, "28022025");
         EXPECT_EQ(lots_->grille()->texte(ligneDuLot(lots_->grille(), 1), 3), "La Combe");
         return std::vector<ui::Grille*>{lots_->grille()};
       }},
      {"Mouvements_Lots_Cons: the current stay corrected",
       [&] {
         commande(lots_, ligneDuLot(lots_->grille(), 1), "MenuFlotSuiviLot");
         auto* histo = qobject_cast<mouvements::Mouvements_Lots_Histo*>(ui::fenetre("Mouvements_Lots_Histo"));
         if (!histo) return std::vector<ui::Grille*>{};
         ui::Grille* sejours = histo->grille();
         test::cliquerCellule(sejours, 1, 3);
         test::traiterEvenements();
         QWidget* fiche = ui::fenetre("Mouvements_Lots_Cons");
         if (!fiche) return std::vector<ui::Grille*>{};
         sejour(fiche, nullptr);
         return std::vector<ui::Grille*>{lots_->grille(), sejours};
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::vector<ui::Grille*> grilles = c.enregistrer();
    ASSERT_FALSE(grilles.empty());
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    for (const ui::Grille* g : grilles) {
      ASSERT_TRUE(g);
      std::vector<int> montres, nommes;
      for (int r = 1; r < g->lignes(); ++r) {
        montres.push_back(g->texte(r, 0).toInt());
        nommes.push_back(g->numero(r));
      }
      EXPECT_EQ(nommes, montres) << g->objectName().toStdString();
      EXPECT_NE(std::count(nommes.begin(), nommes.end(), 0), static_cast<long>(nommes.size()));
    }
  }
}

}  // namespace
}  // namespace korvel
