// The three pick lists of the appointment sheets, as each activation reads them: the objects up to
// the row that ends the list, the animals in their two forms, deleted animals left out and gone
// ones kept, the lots in order, and count files ahead of their record files.
#include <QTest>

#include "Chemins.h"
#include "EnrSortie.h"
#include "EssaiBoites.h"
#include "EssaiRendezVous.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "ReglesRendezVous.h"
#include "Suppression.h"

namespace korvel {
namespace {

using rendezvous::FeuilleRendezVous;
using test::quarante;

class ListesRendezVous : public test::EssaiRendezVous {
 protected:
  // A farm of four animals: FR300 (band 7), FR100 (no band, gone), a deleted one, and one with a
  // blank country code (band 123).
  void troupeau() {
    auto a = test::animalVierge("FR300");
    a.identite.Bande = 7;
    test::ajouterAnimal(a);
    auto sorti = test::animalVierge("FR100");
    sorti.sortie.DateSortie = "12/01/2010";
    sorti.sortie.CategorieSortie = "B  Sortie Boucherie";
    test::ajouterAnimal(sorti);
    const int supprime = test::ajouterAnimal(test::animalVierge("FR200"));
    EnrIdentite efface = EnrIdentite::disposition().vierge();
    efface.NumNational = std::string(kMarqueSupprime);
    ASSERT_TRUE(FichierEnregistrements<EnrIdentite>(chemins::Identites).ecrire(supprime, efface));
    auto sansPays = test::animalVierge("250123");
    sansPays.identite.CodePays = "";
    sansPays.identite.Bande = 123;
    test::ajouterAnimal(sansPays);
  }
};

TEST_F(ListesRendezVous, TheAnimalsInTheNumberAndBandFormSortedDeletedOnesLeftOut) {
  troupeau();
  for (const char* feuille : {"Ident_Agenda", "Sanitaire_Agenda", "Viande_Agenda", "Divers_Agenda"}) {
    FeuilleRendezVous* f = ouvrir(feuille);
    EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_1")), (QStringList{"250123 123", "FR100", "FR300 07"})) << feuille;
    EXPECT_EQ(test::texteBoite(c(f, "Combo1_1")), "") << feuille;
  }
}

TEST_F(ListesRendezVous, TheAnimalsInTheCountryCodeForm) {
  troupeau();
  for (const char* feuille : {"Mvts_Agenda", "Lait_Agenda"}) {
    FeuilleRendezVous* f = ouvrir(feuille);
    EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_1")), (QStringList{"   250123", "FR FR100", "FR FR300"})) << feuille;
  }
}

TEST_F(ListesRendezVous, ThePickedAnimalIsSavedAsItsItem) {
  troupeau();
  FeuilleRendezVous* f = ouvrir("Lait_Agenda");
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_1"), "FR FR300"));
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(entree(1), test::entreeAttendue(1, partage::DateDuJour.toStdString(), "Lait", "Contrôle", "FR FR300"));
}

TEST_F(ListesRendezVous, TheLotsInTheOrderOfTheirNumbersDeletedOnesLeftOut) {
  test::ajouterLot(1, "Béliers");
  test::ajouterLot(2, "@@@ Ancien lot");
  test::ajouterLot(3, "  Agnelles  ");
  test::ajouterLot(4, "Brebis en lactation");
  test::ajouterLot(6, "Réforme");  // slot 5 never written: no lot
  FeuilleRendezVous* f = ouvrir("Mvts_Agenda");
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_2")),
            (QStringList{"0001 Béliers", "0003 Agnelles", "0004 Brebis en lactation", "0006 Réforme"}));
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_2")), "");
}

TEST_F(ListesRendezVous, AnObjectListStopsAtALabelBelowZero) {
  struct Cas {
    std::vector<std::string> lignes;
    QStringList listes;
  };
  const Cas cas[] = {
      {{"Pesée", "Vente", " Tonte", "Divers"}, {"Pesée", "Vente"}},
      {{"Pesée", "1er contrôle", "Divers"}, {"Pesée", "1er contrôle", "Divers"}},
      {{"Pesée", "-Tri", "Divers"}, {"Pesée"}},
      {{"(Bascule)", "Divers"}, {}},
  };
  for (const Cas& k : cas) {
    test::ecrireObjets(chemins::AgendaViande, k.lignes);
    FeuilleRendezVous* f = ouvrir("Viande_Agenda");
    QStringList attendus;
    for (const QString& l : k.listes) attendus << quarante(l);
    EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_0")), attendus) << k.lignes[1];
    EXPECT_EQ(test::texteBoite(c(f, "Combo1_0")), attendus.value(0));
    ui::decharger("Viande_Agenda");
    test::traiterEvenements();
  }
}

TEST_F(ListesRendezVous, CountsAheadOfTheirFilesListNoBlankAnimalOrLot) {
  test::ajouterAnimal(test::animalVierge("FR100"));
  test::ajouterAnimal(test::animalVierge("FR200"));
  ASSERT_TRUE(ecrireCompteur(compteurs::Identites, 9));
  test::ajouterLot(1, "Béliers");
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 5));
  // A piece of a record at the end of the file is no record either.
  test::poser(chemins::Lots, test::octets(chemins::Lots) + std::string(100, ' '));
  FeuilleRendezVous* f = ouvrir("Ident_Agenda");
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_1")), (QStringList{"FR100", "FR200"}));
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_2")), (QStringList{"0001 Béliers"}));
}

// Each filling reads the files again: an animal or a lot written meanwhile is listed in its place,
// and the lists read the same again are shown as they were, nothing chosen.
TEST_F(ListesRendezVous, AnAnimalOrALotWrittenMeanwhileIsListedAtTheNextFilling) {
  test::ajouterAnimal(test::animalVierge("FR300"));
  test::ajouterLot(2, "Agnelles");
  FeuilleRendezVous* f = ouvrir("Ident_Agenda");
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_1"), "FR300"));
  f->RemplirListesAgenda();
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_1")), (QStringList{"FR300"}));
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_1")), "") << "read the same again: nothing chosen";
  test::ajouterAnimal(test::animalVierge("FR100"));
  test::ajouterLot(1, "Béliers");
  f->RemplirListesAgenda();
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_1")), (QStringList{"FR100", "FR300"}));
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_2")), (QStringList{"0001 Béliers", "0002 Agnelles"}));
}

// The sorted items are kept for the sheets that come after while the files are as they were read:
// a file rewritten by another program (at the same size) is read again, in every kind of sheet.
TEST_F(ListesRendezVous, AFileRewrittenByAnotherProgramIsReadAgainByTheNextSheet) {
  test::ajouterAnimal(test::animalVierge("FR300"));
  test::ajouterLot(1, "Béliers");
  FeuilleRendezVous* f = ouvrir("Ident_Agenda");
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_1")), (QStringList{"FR300"}));
  ui::decharger("Ident_Agenda");
  test::traiterEvenements();
  std::string identites = test::octets(chemins::Identites), lots = test::octets(chemins::Lots);
  const auto remplacer = [](std::string& octets, std::string_view avant, std::string_view apres) {
    const auto p = octets.find(avant);
    ASSERT_NE(p, std::string::npos);
    octets.replace(p, avant.size(), apres);
  };
  remplacer(identites, "FR300", "FR100");
  remplacer(lots, "B\xE9liers", "Brebis ");
  test::poser(chemins::Identites, identites);
  test::poser(chemins::Lots, lots);
  for (const char* feuille : {"Sanitaire_Agenda", "Ident_Agenda"}) {
    f = ouvrir(feuille);
    EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_1")), (QStringList{"FR100"})) << feuille;
    EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_2")), (QStringList{"0001 Brebis"})) << feuille;
    ui::decharger(feuille);
    test::traiterEvenements();
  }
}

TEST(ItemsTries, SortsTheItemsReadAndSortsAgainOnlyWhenTheyChange) {
  rendezvous::ItemsTries t;
  EXPECT_TRUE(t.mettreAJour({}));
  EXPECT_TRUE(t.tries().empty());
  EXPECT_TRUE(t.mettreAJour({"b", "é", "A"}));
  EXPECT_EQ(t.tries(), (std::vector<std::string>{"A", "b", "é"}));
  EXPECT_FALSE(t.mettreAJour({"b", "é", "A"}));
  EXPECT_EQ(t.tries(), (std::vector<std::string>{"A", "b", "é"}));
  EXPECT_TRUE(t.mettreAJour({"b", "A"}));
  EXPECT_EQ(t.tries(), (std::vector<std::string>{"A", "b"}));
}

TEST(ItemsTries, TheSameItemsReadInAnotherOrderOrWithOneChangedAreOthers) {
  rendezvous::ItemsTries t;
  EXPECT_TRUE(t.mettreAJour({"b", "é", "A", "b"}));
  EXPECT_EQ(t.version(), 1u);
  EXPECT_TRUE(t.mettreAJour({"A", "b", "é", "b"}));
  EXPECT_EQ(t.tries(), (std::vector<std::string>{"A", "b", "b", "é"}));
  EXPECT_FALSE(t.mettreAJour({"A", "b", "é", "b"}));
  EXPECT_EQ(t.version(), 2u);
  EXPECT_TRUE(t.mettreAJour({"A", "b", "e", "b"}));
  EXPECT_EQ(t.tries(), (std::vector<std::string>{"A", "b", "b", "e"}));
  EXPECT_EQ(t.version(), 3u);
}

TEST_F(ListesRendezVous, AnObjectAddedInTheEditorIsListedOnceTheEditorHasClosed) {
  test::ajouterAnimal(test::animalVierge("FR100"));
  FeuilleRendezVous* f = ouvrir("Sanitaire_Agenda");
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_1"), "FR100"));
  partage::FormAppelante = "Ident_Entrées";
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_0"));
  QWidget* editeur = ui::fenetre("PropAgendaSanitaire");
  ASSERT_TRUE(editeur);
  EXPECT_EQ(partage::FormAppelante, "Ident_Entrées") << "the \"+\" hands nothing over";
  c<QLineEdit>(editeur, "Text1")->setText("Rappel");
  ASSERT_TRUE(test::cliquer(editeur, "Command1"));
  // Back on the sheet while the editor is open: the file is not written yet.
  test::activer(f);
  EXPECT_EQ(c<QComboBox>(f, "Combo1_0")->count(), 4);
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_1")), "");
  // The editor, in front again, is closed: the sheet becomes the active window.
  test::activer(editeur);
  ui::decharger("PropAgendaSanitaire");
  test::traiterEvenements();
  test::activer(f);
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_0")),
            (QStringList{quarante("Prophylaxie"), quarante("Intervention"), quarante("Divers"),
                         quarante("Désinfection bâtiment"), quarante("Rappel")}));
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_0")), quarante("Prophylaxie"));
}

// A filling while the sheet is shown: the drop-down lists follow their widest item, and the boxes
// keep the place and width of the sheet's design.
TEST_F(ListesRendezVous, AListFilledAgainOpensAsWideAsItsItemsAndKeepsItsPlace) {
  test::ajouterAnimal(test::animalVierge("FR300"));
  test::ajouterLot(1, "Agnelles");
  FeuilleRendezVous* f = ouvrir("Ident_Agenda");
  std::vector<QRect> places;
  std::vector<int> largeurs;
  for (const char* nom : {"Combo1_0", "Combo1_1", "Combo1_2"}) {
    places.push_back(c<QComboBox>(f, nom)->geometry());
    largeurs.push_back(test::largeurListeOuverte(c<QComboBox>(f, nom)));
  }
  test::ajouterAnimal(test::animalVierge("FR123456789012345"));
  test::ajouterLot(2, "Brebis de réforme du lot de printemps");
  f->RemplirListesAgenda();
  QTest::qWait(50);  // what the lists do once their items changed
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_1")), (QStringList{"FR123456789012345", "FR300"}));
  EXPECT_EQ(test::items(c<QComboBox>(f, "Combo1_2")),
            (QStringList{"0001 Agnelles", "0002 Brebis de réforme du lot de printemps"}));
  EXPECT_EQ(c<QComboBox>(f, "Combo1_2")->findText("0002 Brebis de réforme du lot de printemps"), 1);
  EXPECT_EQ(c<QComboBox>(f, "Combo1_2")->itemData(1), QVariant());
  const QFontMetrics fm = c<QComboBox>(f, "Combo1_1")->fontMetrics();
  EXPECT_GT(test::largeurListeOuverte(c<QComboBox>(f, "Combo1_1")),
            largeurs[1] + fm.horizontalAdvance("456789012345") / 2);
  EXPECT_GT(test::largeurListeOuverte(c<QComboBox>(f, "Combo1_2")),
            largeurs[2] + fm.horizontalAdvance(" de réforme du lot de printemps") / 2);
  EXPECT_EQ(test::largeurListeOuverte(c<QComboBox>(f, "Combo1_0")), largeurs[0]);
  int k = 0;
  for (const char* nom : {"Combo1_0", "Combo1_1", "Combo1_2"})
    EXPECT_EQ(c<QComboBox>(f, nom)->geometry(), places[k++]) << nom;
}

}  // namespace
}  // namespace korvel
