// The exit of one animal (Ident_Sorties) and the exit consultation (Ident_Sorties_Cons): their
// loading, the exit record, the identity's status and the journal event written, the date the save
// requires, and the sheets opened on no animal.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "Coupures.h"
#include "BoiteMasquee.h"
#include "Compteur.h"
#include "EnrIdentite.h"
#include "EssaiBoites.h"
#include "EssaiSorties.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "IdentSortiesCons.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel {
namespace {

const char* const kIdentitesFic = "\\Identite\\Identites.fic";
const char* const kSortiesFic = "\\Identite\\Sorties.fic";
const char* const kPorteesFic = "\\Identite\\Portées.fic";

class IdentSorties : public test::EssaiSorties {
 protected:
  QWidget* ouvrir(int animal, const char* nom = "Ident_Sorties") {
    // The sheet finds its animal through this shared number, so it has to be set before the window
    // is shown.
    partage::NumAnimalCourant = static_cast<std::int16_t>(animal);
    return ui::afficher(QString::fromUtf8(nom));
  }
  static QString texte(QWidget* f, const char* nom) { return test::texteBoite(test::controle(f, QString::fromUtf8(nom))); }
  static void mettre(QWidget* f, const char* nom, const QString& t) {
    QWidget* w = test::controle(f, QString::fromUtf8(nom));
    // The kinds are tried in turn and the first match takes the text. A control of none of these
    // kinds is left untouched without any failure, so a new kind needs its own branch.
    if (auto* b = qobject_cast<ui::BoiteMasquee*>(w))
      b->setTexteOuVider(t);
    else if (auto* l = qobject_cast<QLineEdit*>(w))
      l->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w))
      c->setEditText(t);
    else if (auto* r = qobject_cast<QTextEdit*>(w))
      r->setPlainText(t);
  }
  // Fills the exit frame as a breeder would.
  void remplir(QWidget* f) {
    // Needs the buyer and carrier cards that `SetUp` adds. A failed ASSERT leaves this helper but
    // not the calling test, which goes on with a partly filled sheet.
    ASSERT_TRUE(test::choisir(test::controle<QComboBox>(f, "Combo1_1"), "Coop Ovine"));
    ASSERT_TRUE(test::choisir(test::controle<QComboBox>(f, "Combo1_2"), "Transports Roux"));
    mettre(f, "MaskEdBoxHeure_0", "08:30");
    // The values differ from one control to the next, so two fields swapped by the save would show
    // in the comparison.
    mettre(f, "TextNb_9", "42");
    mettre(f, "Text_0", "AB-123");
    mettre(f, "Text_1", "F-17");
    mettre(f, "TextNb_1", "250");
    mettre(f, "TextNb_5", "1200.5");
    mettre(f, "TextNb_3", "3");
    mettre(f, "Text_3", "N2");
    mettre(f, "Text_2", "U3");
    mettre(f, "TextNb_7", "5.75");  // not saved by this sheet
    mettre(f, "RichTextBox", "Vendu\nen lot");
  }
  // The exit record `remplir` gives for `animal`.
  static EnrSortie sortieAttendue(int animal, const std::string& numero, int bande, const std::string& categorie) {
    EnrSortie s = EnrSortie::disposition().vierge();
    s.NumAnimal = static_cast<std::int16_t>(animal);
    s.NumNational = numero;
    s.Bande = static_cast<std::int16_t>(bande);
    s.Ordre = "Ordre " + numero.substr(numero.size() - 2);
    s.Race = "Lacaune Lait";
    s.CategorieSortie = categorie;
    s.Destination = "Coop Ovine";
    s.DateSortie = kAujourdhui;
    s.HeureSortie = "08:30";
    s.Transport = "Transports Roux";
    s.Vehicule = "AB-123";
    // `remplir` types no number of animals, so the value is the one the sheet has on loading.
    s.NbAnimaux = "00";
    s.Poids = "250";
    s.Muscle = "3";
    s.PrixTotal = "1200.5";
    s.Facture = "F-17";
    s.Classement = "U3";
    s.Note = "N2";
    // Dates left empty are stored as their blank mask, not as spaces.
    s.DateNotification = s.DatePasseport = "__/__/____";
    // The line feed typed in the text box is stored as a carriage return and a line feed.
    s.Observation = "Vendu\r\nen lot";
    s.Bon = "42";
    return s;
  }

  void SetUp() override {
    test::ajouterCarte(compteurs::TiersCliAnim, "Coop Ovine");
    test::ajouterCarte(compteurs::TiersFournDiv, "Transports Roux");
    // The lot's location, "Parc A", differs from the "Parc du bas" of the animals, so a test can
    // tell which of the two a journal event took.
    test::ajouterLot(1, "Brebis", "Parc A", "Bergerie 1");
  }
};

TEST_F(IdentSorties, LoadsTheAnimalAndSavesItsExitWithTheJournalContinued) {
  const int a = animal("FR1234500001", "F", 2);
  // Rank 2 matches the animal's batch, which makes this the event to continue; its counters,
  // category and reserve are distinct so that their copy can be recognised.
  evenement("FR1234500001", 2, 1, 2, 3, "Réforme", 7, "R1");
  // Kept whole from before the save, to show below that a single byte of the identity changes.
  const std::string identiteAvant = test::octetsEnregistrement(kIdentitesFic, a, 1288);
  QWidget* f = ouvrir(a);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(texte(f, "TextGris_0"), "FR1234500001");
  EXPECT_EQ(texte(f, "TextGris_1"), "02");
  EXPECT_EQ(texte(f, "TextGris_4"), "02/03/2009");
  EXPECT_EQ(texte(f, "MaskEdBoxDate_0"), kAujourdhui);
  // Unlike the date, the time is not proposed: the mask stays blank.
  EXPECT_EQ(texte(f, "MaskEdBoxHeure_0"), "__:__");
  // The latest journal event's category, 25 characters, replaces the identity's.
  EXPECT_EQ(texte(f, "Combo1_0"), QString::fromStdString(completerA("Réforme", 25)));
  EXPECT_EQ(texte(f, "Combo1_3"), "0001 Brebis");
  EXPECT_EQ(texte(f, "TextNb_0"), "00");
  // `isVisibleTo` asks whether the control itself is hidden, whatever the state of the window on
  // the screen.
  EXPECT_FALSE(test::controle(f, "TextNb_10")->isVisibleTo(f));
  remplir(f);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  // Lets pending events run before the sheet is expected to be gone.
  test::traiterEvenements();

  EXPECT_TRUE(textesAffiches().isEmpty());
  EXPECT_FALSE(ui::estChargee("Ident_Sorties"));
  // The exit record sits at the animal's own number, so no counter is involved.
  EXPECT_EQ(test::octetsEnregistrement(kSortiesFic, a, 657),
            test::octetsSortie(sortieAttendue(a, "FR1234500001", 2, completerA("Réforme", 25))));
  std::string identite = identiteAvant;
  // Offset 150, counted from zero, is the status: the blank becomes "S" and the rest of the 1288
  // bytes must stay the same.
  identite[150] = 'S';
  EXPECT_EQ(test::octetsEnregistrement(kIdentitesFic, a, 1288), identite);

  EnrPortee p = EnrPortee::disposition().vierge();
  // Event 1 is the one added above, so the exit becomes event 2. Rank, counters, category and
  // reserve continue event 1; the date, lot, location and observation belong to this exit.
  p.NumEnr = 2;
  p.NumNational = "FR1234500001";
  p.Rang = 2;
  p.Compteur1 = 7;
  p.Compteur10 = 1;
  p.Compteur11 = 2;
  p.Compteur12 = 3;
  p.Evenement = "Sortie";
  p.DateEvenement = kAujourdhui;
  p.Lot = "0001 Brebis";
  p.Localisation = "Parc du bas";
  p.Categorie = "Réforme";
  p.Reserve1 = "R1";
  p.Observation = "Vendu\r\nen lot";
  EXPECT_EQ(test::octetsEnregistrement(kPorteesFic, 2, 529), test::octetsPortee(p));
  EXPECT_EQ(lireCompteur(compteurs::Portees), 2);
}

// Which journal event the loading shows and the save continues: the latest of the animal's key.
struct CasJournal {
  const char* nom;
  // Written in this order into an empty journal, so the first entry becomes event 1.
  std::vector<std::tuple<std::string, int, std::string>> evenements;  // number, rank, category
  int attendu;  // the event continued (0: none, nothing appended)
};

// Adds the parameter to the fixture, so the cases run with the same farm and helpers as the plain
// tests.
class JournalDeLaSortie : public IdentSorties, public testing::WithParamInterface<CasJournal> {};

TEST_P(JournalDeLaSortie, ContinuesTheLatestEventOfTheKeyOnly) {
  const CasJournal& c = GetParam();
  const int a = animal("FR1234500001", "F", 2);
  // The counters 1, 4 and 5 are not zero, so the 4 read back at the end proves a copy and not a
  // fresh event.
  for (const auto& [numero, rang, categorie] : c.evenements) evenement(numero, rang, 1, 4, 5, categorie);
  const int compte = lireCompteur(compteurs::Portees);
  QWidget* f = ouvrir(a);
  // `attendu` counts from 1, hence the subtraction. With 0 there is no event to follow and the
  // sheet keeps the category that `animal` gives by default.
  const std::string categorie = c.attendu ? std::get<2>(c.evenements[c.attendu - 1]) : "Brebis lait";
  // Trimmed because a category taken from the journal arrives padded to 25 characters.
  EXPECT_EQ(texte(f, "Combo1_0").trimmed(), QString::fromStdString(categorie));
  remplir(f);
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  if (!c.attendu) {
    // Without an event of the animal's key the exit appends none, so the counter must not move.
    EXPECT_EQ(lireCompteur(compteurs::Portees), compte);
    return;
  }
  ASSERT_EQ(lireCompteur(compteurs::Portees), compte + 1);
  const EnrPortee nouveau = FichierEnregistrements<EnrPortee>(kPorteesFic).lire(compte + 1);
  EXPECT_EQ(nouveau.NumEnr, compte + 1);
  EXPECT_EQ(nouveau.Rang, 2);
  EXPECT_EQ(nouveau.Categorie, categorie);
  EXPECT_EQ(nouveau.Compteur11, 4);
}

// "Plusieurs" has three events, the last of another animal, so event 2 is continued. In
// "DeuxRangs" the later event has rank 0 while the animal's batch is 2, so event 1 wins.
// "NumeroAvecBlancs" shows that blanks around the stored number do not prevent the match. The
// names end up in the test names, which allow no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cas, JournalDeLaSortie,
    testing::Values(CasJournal{"AucunEvenement", {{"FR9999900009", 2, "Autre"}}, 0},
                    CasJournal{"Plusieurs", {{"FR1234500001", 2, "Premier"}, {"FR1234500001", 2, "Second"}, {"FR9999900009", 2, "Autre"}}, 2},
                    CasJournal{"DeuxRangs", {{"FR1234500001", 2, "Rang deux"}, {"FR1234500001", 0, "Rang zero"}}, 1},
                    CasJournal{"NumeroAvecBlancs", {{"  FR1234500001 ", 2, "Blancs"}}, 1}),
    [](const testing::TestParamInfo<CasJournal>& i) { return std::string(i.param.nom); });

TEST_F(IdentSorties, RefusesAnExitWithoutDateAndWritesNothing) {
  const int a = animal("FR1234500001");
  evenement("FR1234500001", 0, 0, 1, 1);
  // Taken before the sheet opens, so the final comparison covers the loading as well as the
  // refused save.
  const auto avant = instantane();
  QWidget* f = ouvrir(a);
  remplir(f);
  // Loading has already proposed today's date, so it must be emptied to reach the refusal.
  mettre(f, "MaskEdBoxDate_0", "");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_EQ(textesAffiches(), QStringList{sorties::kMessageDateSortie});
  EXPECT_TRUE(ui::estChargee("Ident_Sorties"));
  EXPECT_EQ(instantane(), avant);
}

TEST_F(IdentSorties, ASheetOnNoAnimalShowsNothingAndWritesNothing) {
  animal("FR1234500001");
  const auto avant = instantane();
  // The farm holds one animal, number 1: 0 is no animal, 2 lies just past the last one and -1 is
  // below the range.
  for (int numero : {0, 2, -1}) {
    for (const char* nom : {"Ident_Sorties", "Ident_Sorties_Cons"}) {
      QWidget* f = ouvrir(numero, nom);
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(texte(f, "TextGris_0").isEmpty());
      EXPECT_FALSE(test::controle(f, "Command1")->isEnabled());
      test::cliquer(f, "Command1");
      // Unloaded by hand so that the next turn opens a new sheet and does not find this one.
      ui::decharger(QString::fromUtf8(nom));
    }
  }
  test::traiterEvenements();
  EXPECT_EQ(instantane(), avant);
}

// A power cut before any write of an exit: at the next start the folder is as before it or after it.
TEST_F(IdentSorties, APowerCutBeforeAnyWriteOfTheExitLeavesTheFolderAsBeforeItOrAfterIt) {
  const int a = animal("FR1234500001");
  // Declared outside the callbacks because the first opens the sheet and the second clicks in it.
  QWidget* f = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        f = ouvrir(a);
        remplir(f);
      },
      [&] { test::cliquer(f, "Command1"); },
      [] {
        // Ends the events under way and closes the windows, so no sheet from one run is left for
        // another.
        test::traiterEvenements();
        ui::dechargerTout();
      });
  // An exit writes at least its record and the identity; a lower count would mean that the cuts
  // missed part of the save.
  EXPECT_GE(bilan.ecritures, 2);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(IdentSorties, AFailedWriteSaysWhatStays) {
  const int a = animal("FR1234500001");
  QWidget* f = ouvrir(a);
  remplir(f);
  essai::echouerALEcriture(2);  // the identity, after the exit record
  test::cliquer(f, "Command1");
  // Zero disarms the failure, so what follows writes normally.
  essai::echouerALEcriture(0);
  test::traiterEvenements();
  ASSERT_EQ(textesAffiches().size(), 1);
  EXPECT_TRUE(textesAffiches()[0].contains("Identites.fic"));
  EXPECT_TRUE(textesAffiches()[0].contains("reste enregistrée"));
  // The sheet stays open with its contents after a failed save.
  EXPECT_TRUE(ui::estChargee("Ident_Sorties"));
  // The failed write was the one marking the identity, so the animal still counts as present
  // although its exit record is stored.
  EXPECT_NE(FichierEnregistrements<EnrIdentite>(kIdentitesFic).lire(a).Statut, "S");
}

TEST_F(IdentSorties, ChoosingALotShowsItsLocationsAndThePlusButtonsOpenTheirEditors) {
  test::ajouterLot(2, "Agnelles", "Parc B", "Bergerie 2");
  const int a = animal("FR1234500001");
  // Gives the save an event to continue; without it nothing would be appended and there would be
  // no event 2 to read at the end.
  evenement("FR1234500001", 0, 0, 0, 0);
  QWidget* f = ouvrir(a);
  auto* lots = test::controle<QComboBox>(f, "Combo1_3");
  ASSERT_EQ(lots->count(), 2);
  // The entry carries the lot's number as its data, so the lot is known without parsing the text.
  EXPECT_EQ(lots->itemData(1).toInt(), 2);
  lots->setCurrentIndex(1);
  // Qt sends `activated` for a choice made by the user, not for `setCurrentIndex`, so the signal
  // is sent by hand.
  emit lots->activated(1);
  EXPECT_EQ(texte(f, "TextGris_5"), "Parc B");
  EXPECT_EQ(texte(f, "TextGris_6"), "Bergerie 2");

  QStringList ouverts;
  for (const char* nom : {"PropTiersCliAnim", "PropTiersFournDiv", "PropAnimLots", "PropAnimSorties"})
    ui::enregistrerFenetre(QString::fromUtf8(nom), [&ouverts, nom] {
      ouverts << QString::fromUtf8(nom);
      return new QWidget;
    });
  test::cliquer(f, "CommandPlus_0");  // beside the categories: nothing
  EXPECT_TRUE(ouverts.isEmpty());
  test::cliquer(f, "CommandPlus_3");
  test::cliquer(f, "CommandPlus_1");
  EXPECT_EQ(ouverts, (QStringList{"PropAnimLots", "PropTiersCliAnim"}));
  // Holds the name of the editor last opened, until the sheet becomes active again and clears it.
  EXPECT_EQ(partage::FormAppelante, "PropTiersCliAnim");
  // Back from the buyers' editor with a new card: the list offers it, the text typed stays.
  test::ajouterCarte(compteurs::TiersCliAnim, "Négoce Bessière");
  mettre(f, "Combo1_1", "Marché");
  test::activer(f);
  test::traiterEvenements();
  EXPECT_TRUE(partage::FormAppelante.isEmpty());
  // "Coop Ovine" from `SetUp` and the new card: activation filled the list again without
  // duplicates.
  EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_1")->count(), 2);
  EXPECT_EQ(texte(f, "Combo1_1"), "Marché");

  mettre(f, "MaskEdBoxDate_0", kAujourdhui);
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  const EnrPortee p = FichierEnregistrements<EnrPortee>(kPorteesFic).lire(2);
  // The lot is stored as its number on four digits and its name, so lot 2 gives "0002 Agnelles".
  EXPECT_EQ(p.Lot, "0002 Agnelles");
  // Once a lot has been chosen, the event takes that lot's location and no longer the animal's own
  // "Parc du bas".
  EXPECT_EQ(p.Localisation, "Parc B");
  for (const char* nom : {"PropTiersCliAnim", "PropTiersFournDiv", "PropAnimLots", "PropAnimSorties"})
    ui::retirerFenetre(QString::fromUtf8(nom));
}

// --- The exit consultation ----------------------------------------------------------------------

TEST_F(IdentSorties, ConsultationSavedWithoutChangeRewritesTheSameBytes) {
  const int a = animal("FR1234500001", "F", 3);
  {
    QWidget* f = ouvrir(a);
    remplir(f);
    mettre(f, "TextNb_9", "7");  // a delivery note shorter than its field
    test::cliquer(f, "Command1");
    test::traiterEvenements();
  }
  // The reference is the folder after the exit, since the consultation must give back exactly
  // those bytes.
  const auto avant = instantane();
  QWidget* c = ouvrir(a, "Ident_Sorties_Cons");
  EXPECT_EQ(texte(c, "TextGris_0"), "FR1234500001");
  EXPECT_EQ(texte(c, "Combo1_0"), "Brebis lait");
  EXPECT_EQ(texte(c, "Combo1_1"), "Coop Ovine");
  // The note comes back with the blanks of its 10-character field, "7" and nine spaces; saving it
  // again must not change them.
  EXPECT_EQ(texte(c, "TextNb_9"), "7         ");
  // The stored carriage return is dropped for display and has to be put back on saving, or the
  // bytes would differ.
  EXPECT_EQ(texte(c, "RichTextBox"), "Vendu\nen lot");
  // The exit record has no field for the lot, so there is nothing to show.
  EXPECT_TRUE(texte(c, "Combo1_3").isEmpty());
  EXPECT_EQ(test::controle<QComboBox>(c, "Combo1_0")->itemText(0), "B  Sortie Boucherie");
  test::cliquer(c, "Command1");
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Sorties_Cons"));
  EXPECT_EQ(instantane(), avant);
}

TEST_F(IdentSorties, ConsultationStoresAnExitCauseWholeAndRefusesAnEmptyDate) {
  const int a = animal("FR1234500001");
  QWidget* c = ouvrir(a, "Ident_Sorties_Cons");
  // This animal has never exited, so its record holds no date and, unlike the exit sheet, the
  // consultation does not propose today's.
  EXPECT_EQ(texte(c, "MaskEdBoxDate_0"), "__/__/____");
  const auto avant = instantane();
  test::cliquer(c, "Command1");
  EXPECT_EQ(textesAffiches(), QStringList{sorties::kMessageDateSortie});
  EXPECT_EQ(instantane(), avant);

  ASSERT_TRUE(test::choisir(test::controle<QComboBox>(c, "Combo1_0"), "B  Sortie Boucherie"));
  mettre(c, "MaskEdBoxDate_0", "10/06/2009");
  test::cliquer(c, "Command1");
  test::traiterEvenements();
  const EnrSortie s = FichierEnregistrements<EnrSortie>(kSortiesFic).lire(a);
  // The whole entry is kept, with its letter, both blanks and the label, not the letter alone.
  EXPECT_EQ(s.CategorieSortie, "B  Sortie Boucherie");
  EXPECT_EQ(s.DateSortie, "10/06/2009");
  // A time never typed is stored as its blank mask and does not block the save.
  EXPECT_EQ(s.HeureSortie, "__:__");
  EXPECT_EQ(FichierEnregistrements<EnrIdentite>(kIdentitesFic).lire(a).Statut, "S");
}

TEST_F(IdentSorties, AnnulerSortieKeepsOnlyTheIdentityAndMakesTheAnimalPresent) {
  const int a = animal("FR1234500001", "F", 3);
  QWidget* f = ouvrir(a);
  remplir(f);
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  // Taken once the animal is marked exited, so that the cancelling can be shown to change the
  // status byte alone.
  const std::string identiteSortie = test::octetsEnregistrement(kIdentitesFic, a, 1288);

  // The cast gives access to `AnnulerSortie`, which the test calls directly, without going through
  // a button.
  auto* c = dynamic_cast<sorties::Ident_Sorties_Cons*>(ouvrir(a, "Ident_Sorties_Cons"));
  ASSERT_NE(c, nullptr);
  c->AnnulerSortie();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Sorties_Cons"));
  // What stays is what identifies the animal: number, national number, batch, order and race. The
  // category, buyer, date and other details of the exit return to blank.
  EnrSortie attendu = EnrSortie::disposition().vierge();
  attendu.NumAnimal = static_cast<std::int16_t>(a);
  attendu.NumNational = "FR1234500001";
  attendu.Bande = 3;
  attendu.Ordre = "Ordre 01";
  attendu.Race = "Lacaune Lait";
  EXPECT_EQ(test::octetsEnregistrement(kSortiesFic, a, 657), test::octetsSortie(attendu));
  std::string identite = identiteSortie;
  // The status goes back from "S" to the blank of a present animal.
  identite[150] = ' ';
  EXPECT_EQ(test::octetsEnregistrement(kIdentitesFic, a, 1288), identite);
}

TEST_F(IdentSorties, ConsultationShowsTheEntrySheetOfTheSameAnimal) {
  const int a = animal("FR1234500001");
  const int b = animal("FR1234500002");
  // No animal has the number -1, so a sheet that never opens cannot pass for the right one.
  int numeroVu = -1;
  ui::enregistrerFenetre(QStringLiteral("Ident_Entrées_Cons"), [&numeroVu] {
    // Read while the window is being created, as a real sheet would find the shared number on
    // opening.
    numeroVu = partage::NumAnimalCourant;
    return new QWidget;
  });
  auto* c = dynamic_cast<sorties::Ident_Sorties_Cons*>(ouvrir(a, "Ident_Sorties_Cons"));
  ASSERT_NE(c, nullptr);
  // Moves the shared number to another animal while the consultation is open. The sheet must
  // restore its own animal before opening the entry sheet, or that sheet would show `b`.
  partage::NumAnimalCourant = static_cast<std::int16_t>(b);
  c->OuvrirFicheEntree();
  EXPECT_EQ(numeroVu, a);
  EXPECT_TRUE(ui::estChargee("Ident_Sorties_Cons"));
  // The registered function refers to the local `numeroVu`, so it must not outlive this test.
  ui::retirerFenetre(QStringLiteral("Ident_Entrées_Cons"));
}

}  // namespace
}  // namespace korvel
