// The six appointment sheets driven as a breeder uses them: the entry each one appends byte for
// byte, the typed values cut to their fields, the count file, the focus and Enter, the date box
// and its calendar, the refusals and failures that leave every file as it was, and the ways the
// main window and the register open them.
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Conversions.h"
#include "EssaiRendezVous.h"
#include "Ferme.h"
#include "Grille.h"
#include "Partage.h"
#include "ReglesAgenda.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using rendezvous::FeuilleRendezVous;
using test::entreeAttendue;

// One row per sheet: the window's name, the kind its entries carry in their 20-byte field, and the
// object its list proposes first. The texts are UTF-8 and the object is unpadded, so a comparison
// with a list item goes through quarante() first.
struct CasFeuille {
  const char* feuille;
  const char* genre;
  const char* premierObjet;
};
// The order counts: TheMainWindowsSixButtonsOpenTheSixSheets takes row i as the sheet behind the
// button Command1_i, so Lait_Agenda, the fourth row, must match Command1_3. A row added or moved
// here has to follow the main window's buttons.
const CasFeuille kFeuilles[] = {{"Ident_Agenda", "Identification", "Entrée"},
                                {"Mvts_Agenda", "Mouvements", "Bâtiment"},
                                {"Sanitaire_Agenda", "Sanitaire", "Prophylaxie"},
                                {"Lait_Agenda", "Lait", "Contrôle"},
                                {"Viande_Agenda", "Viande", "Pesée"},
                                {"Divers_Agenda", "Divers", "Rendez-vous"}};

// googletest finds this by the argument's type, so it must stay in the same namespace as
// CasFeuille. Without it a failing case would print the struct's raw bytes instead of the sheet's
// name.
void PrintTo(const CasFeuille& c, std::ostream* os) { *os << c.feuille; }

// The trailing underscore keeps the fixture apart from the sheet class, whose name the using
// declaration above already brings into this namespace.
class FeuilleRendezVous_ : public test::EssaiRendezVous {
 protected:
  // Read at each call from the date the program shares, so the expected entries follow the
  // program's own idea of today rather than a second reading of the clock.
  std::string aujourdhui() const { return partage::DateDuJour.toStdString(); }
};

// Tests written with TEST_P on this class run once per row of kFeuilles; those written with TEST_F
// on the base run once and name their sheet themselves.
class ChaqueFeuille : public FeuilleRendezVous_, public testing::WithParamInterface<CasFeuille> {};

// The kind becomes the end of each case's name. googletest wants these names unique and made of
// plain letters, digits or underscores, which the six kinds are and an object such as "Entrée" is
// not.
INSTANTIATE_TEST_SUITE_P(SixGenres, ChaqueFeuille, testing::ValuesIn(kFeuilles),
                         [](const testing::TestParamInfo<CasFeuille>& i) { return std::string(i.param.genre); });

// --- The entry appended ------------------------------------------------------------------------

TEST_P(ChaqueFeuille, ASaveWithoutTouchingAnythingAppendsTodayAndTheFirstObject) {
  const CasFeuille& cas = GetParam();
  FeuilleRendezVous* f = ouvrir(cas.feuille);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle().toStdString(), f->genre().titre);  // no farm suffix
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(cas.feuille)) << "the save closes the sheet";
  EXPECT_TRUE(messages().journal.empty());
  // The animal, lot and note arguments are left out, so their fields are expected blank. Number 1
  // follows from a count file that starts at 0.
  EXPECT_EQ(entree(1), entreeAttendue(1, aujourdhui(), cas.genre, cas.premierObjet));
  // Exactly one entry: 2 bytes for the number, 10 for the date, 20 for the kind, 2 for a zero,
  // three fields of 40 and a note of 120 make 274.
  EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic").size(), 274u);
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "1\r\n");
}

// The expected objects are read back from the sheet's own list file, so every item is checked in
// file order. Only the first is also held against the table, which ties premierObjet to what the
// box shows on opening.
TEST_P(ChaqueFeuille, OpensWithTheFirstRunObjectsAndEmptyAnimalAndLotBoxes) {
  const CasFeuille& cas = GetParam();
  FeuilleRendezVous* f = ouvrir(cas.feuille);
  ASSERT_TRUE(f);
  std::vector<std::string> attendus;
  for (const auto& l : lireListe(f->genre().liste)) attendus.push_back(l.Libelle);
  auto* objet = c<QComboBox>(f, "Combo1_0");
  ASSERT_EQ(objet->count(), static_cast<int>(attendus.size()));
  for (int i = 0; i < objet->count(); ++i) EXPECT_EQ(objet->itemText(i), test::quarante(QString::fromStdString(attendus[i])));
  EXPECT_EQ(test::texteBoite(objet), test::quarante(QString::fromUtf8(cas.premierObjet)));
  // No animal or lot has been added in this test, so both boxes have nothing to offer and show an
  // empty text.
  EXPECT_EQ(c<QComboBox>(f, "Combo1_1")->count(), 0);
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_1")), "");
  EXPECT_EQ(c<QComboBox>(f, "Combo1_2")->count(), 0);
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_0")).toStdString(), aujourdhui());
}

TEST_F(FeuilleRendezVous_, TypedValuesAreStoredCutToTheirFieldsWithCrLfLineEnds) {
  // Added before the sheet opens, because activation is what fills the lists; the choice of "0001
  // Agnelles" further down depends on it.
  test::ajouterLot(1, "Agnelles");
  FeuilleRendezVous* f = ouvrir("Viande_Agenda");
  // Only the digits are typed. The mask supplies the slashes, and the entry is expected to hold
  // "07/03/2010", exactly the 10 bytes of the date field.
  test::saisir(c(f, "MaskEdBoxDate_0"), "07032010");
  const QString objet = "Pesée de contrôle des agneaux de boucherie nés en mars";  // 54 characters
  // Neither this object nor the animal below is in its list: the save takes the text of the box,
  // not a chosen row. The object is cut after 40 characters, at "Pesée de contrôle des agneaux de
  // boucher".
  c<QComboBox>(f, "Combo1_0")->setEditText(objet);
  c<QComboBox>(f, "Combo1_1")->setEditText("FR_123_456_78901 07");
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_2"), "0001 Agnelles"));
  // Too long on purpose: 13 characters, a line end of 2 bytes in the file, 45 characters and 80 x
  // make 140 bytes for a field of 120, so 60 of the x are kept.
  const QString note = "Peser à jeun.\nPrévoir la bascule du voisin et deux aides : " + QString(80, 'x');
  c<QTextEdit>(f, "RichTextBox1")->setPlainText(note);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  const std::string noteFichier = lignesFichier(note);
  EXPECT_EQ(entree(1), entreeAttendue(1, "07/03/2010", "Viande", objet.left(40).toStdString(), "FR_123_456_78901 07",
                                      "0001 Agnelles", noteFichier));
  // The note starts at byte 154, after 2 + 10 + 20 + 2 + 40 + 40 + 40. "Peser à jeun." takes 13
  // bytes, with one byte for the accented letter, so the line end is expected at bytes 167 and
  // 168.
  EXPECT_EQ(entree(1).substr(154 + 13, 2), "\r\n");
}

TEST_F(FeuilleRendezVous_, TwoSheetsOfTwoKindsSaveConsecutiveEntries) {
  // An entry of a kind none of the six sheets writes comes first. The sheets must number on from
  // the count file whatever the kinds, which gives 2 and 3 here.
  test::ajouterEntreeAgenda("01/01/2010", "Repro", "Chaleurs");
  ASSERT_TRUE(test::cliquer(ouvrir("Sanitaire_Agenda"), "Command1"));
  test::traiterEvenements();
  ASSERT_TRUE(test::cliquer(ouvrir("Lait_Agenda"), "Command1"));
  test::traiterEvenements();
  EXPECT_EQ(entree(2), entreeAttendue(2, aujourdhui(), "Sanitaire", "Prophylaxie"));
  EXPECT_EQ(entree(3), entreeAttendue(3, aujourdhui(), "Lait", "Contrôle"));
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "3\r\n");
}

TEST_F(FeuilleRendezVous_, AnEmptyObjectListSavesABlankObject) {
  // Emptied before the sheet opens, since the activation reads the list. With no row to propose
  // the object box stays blank, and the save still goes through with 40 blanks in that field.
  test::poser(chemins::AgendaLait, "");
  FeuilleRendezVous* f = ouvrir("Lait_Agenda");
  EXPECT_EQ(c<QComboBox>(f, "Combo1_0")->count(), 0);
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_0")), "");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(entree(1), entreeAttendue(1, aujourdhui(), "Lait", ""));
}

// --- Focus and Enter ---------------------------------------------------------------------------

TEST_F(FeuilleRendezVous_, FiveSheetsStartOnEnregistrerSoEnterSavesAtOnce) {
  // Counts the saves, and so gives the number of the entry just written: the five sheets share one
  // agenda file.
  int n = 0;
  for (const CasFeuille& cas : kFeuilles) {
    // This sheet starts in its date box, where Enter only moves the focus; the next test covers
    // it.
    if (std::string(cas.feuille) == "Ident_Agenda") continue;
    FeuilleRendezVous* f = ouvrir(cas.feuille);
    ASSERT_TRUE(f);
    ASSERT_EQ(QApplication::focusWidget(), c(f, "Command1")) << cas.feuille;
    // The key goes to whichever widget has the focus, as from a keyboard. Sent to the button by
    // name, it would pass even if the sheet opened elsewhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(cas.feuille));
    ++n;
    EXPECT_EQ(entree(n), entreeAttendue(n, aujourdhui(), cas.genre, cas.premierObjet)) << cas.feuille;
  }
  EXPECT_EQ(n, 5);
}

TEST_F(FeuilleRendezVous_, IdentStartsInTheDateBoxAndEnterMovesToTheCalendarButton) {
  FeuilleRendezVous* f = ouvrir("Ident_Agenda");
  auto* date = c<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
  ASSERT_EQ(QApplication::focusWidget(), date);
  // White on blue marks the box that has the focus. Once Enter has moved on, the background must
  // be white again, as checked below.
  EXPECT_EQ(ui::couleurTexte(date), ui::kBlanc);
  EXPECT_EQ(ui::couleurFond(date), ui::kBleu);
  QTest::keyClick(date, Qt::Key_Return);
  test::traiterEvenements();
  EXPECT_EQ(QApplication::focusWidget(), c(f, "CommandDate_0"));
  // Enter only reaches the calendar button without pressing it: the calendar stays hidden and the
  // count stays at 0, so nothing was saved either.
  EXPECT_FALSE(c(f, "FrameCalendrier")->isVisible());
  EXPECT_EQ(ui::couleurFond(date), ui::kBlanc);
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "0\r\n");
}

TEST_F(FeuilleRendezVous_, OnTheOtherSheetsEnterInTheDateBoxGoesToTheNote) {
  FeuilleRendezVous* f = ouvrir("Divers_Agenda");
  auto* date = c<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
  // The focus is set by hand because this sheet opens on Command1.
  date->setFocus();
  test::traiterEvenements();
  QTest::keyClick(date, Qt::Key_Return);
  test::traiterEvenements();
  EXPECT_EQ(QApplication::focusWidget(), c(f, "RichTextBox1"));
}

// --- The date box ------------------------------------------------------------------------------

// An impossible date (the box beeps and empties it when left) or no date at all: every sheet saves
// the appointment with the empty box's text "__/__/____", asking nothing, and closes.
TEST_P(ChaqueFeuille, ASaveWithoutADateStoresTheEmptyBox) {
  const CasFeuille& cas = GetParam();
  // Runs across the three passes, which append to the same agenda: the entries are 1, 2 and 3.
  int n = 0;
  for (const char* tape : {"31022025", "00000000", ""}) {
    SCOPED_TRACE(tape);
    FeuilleRendezVous* f = ouvrir(cas.feuille);
    ASSERT_TRUE(f);
    test::activer(f);
    auto* date = c<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
    // The sheet opens with today's date in the box, so even the empty input has to clear it; the
    // check below holds for all three inputs.
    test::saisir(date, tape);
    EXPECT_EQ(test::texteBoite(date), "__/__/____");
    // Emptied here so that the check after the save sees only the messages of the save itself.
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    // The click right after the box refused its date only lets the breeder see that refusal.
    if (ui::estChargee(cas.feuille)) {
      ASSERT_TRUE(test::cliquer(f, "Command1"));
      test::traiterEvenements();
    }
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    EXPECT_FALSE(ui::estChargee(cas.feuille));
    ++n;
    EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), std::to_string(n) + "\r\n");
    EXPECT_EQ(entree(n), entreeAttendue(n, "__/__/____", cas.genre, cas.premierObjet));
  }
}

TEST_F(FeuilleRendezVous_, ADateEmptiedWithBackspaceIsStoredAsItsPrompts) {
  FeuilleRendezVous* f = ouvrir("Ident_Agenda");
  auto* date = c<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
  // One Backspace clears the whole date, not just a digit, and beeps once. Leaving the box
  // afterwards raises no objection: an empty box is accepted, and its ten prompt characters fill
  // the date field.
  test::touche(date, Qt::Key_Backspace, "\b");
  EXPECT_EQ(test::texteBoite(date), "__/__/____");
  EXPECT_EQ(messages().bips, 1);
  test::quitter(date);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(entree(1), entreeAttendue(1, "__/__/____", "Identification", "Entrée"));
}

TEST_F(FeuilleRendezVous_, AWrongDateBeepsIsEmptiedAndKeepsTheFocus) {
  FeuilleRendezVous* f = ouvrir("Mvts_Agenda");
  auto* date = c<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
  // Eight digits in the right places, but April has 30 days. The refusal takes the form of two
  // beeps, an emptied box and the focus kept there, with no message box.
  test::saisir(date, "31042010");
  test::traiterEvenements();
  EXPECT_EQ(test::texteBoite(date), "__/__/____");
  EXPECT_EQ(messages().bips, 2);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(QApplication::focusWidget(), date);
}

TEST_F(FeuilleRendezVous_, ClickingEnregistrerWithAWrongDateSavesNothing) {
  int n = 0;
  for (const bool souris : {true, false}) {
    FeuilleRendezVous* f = ouvrir("Sanitaire_Agenda");
    auto* date = c<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
    // Clears today's date so that the digits land in an empty mask. The date is typed without
    // leaving the box, so its check is still to come when the button is clicked.
    date->vider();
    test::taper(date, "30022010");
    // Taken after the typing, so the two beeps counted below belong to the refusal alone.
    const int bips = messages().bips;
    // Copies rather than fixed values: the second pass starts with the entry the first one saved.
    const std::string compte = test::octets("\\Agendas\\CourAgenda.fic");
    const std::string agenda = test::octets("\\Agendas\\Agenda.fic");
    if (souris)  // the click takes the focus from the box: its check runs first
      QTest::mouseClick(c(f, "Command1"), Qt::LeftButton);
    else  // a click that leaves the focus where it is
      c<QPushButton>(f, "Command1")->click();
    test::traiterEvenements();
    EXPECT_TRUE(ui::estChargee("Sanitaire_Agenda")) << souris;
    EXPECT_EQ(messages().bips - bips, 2) << souris;
    EXPECT_EQ(test::texteBoite(date), "__/__/____") << souris;
    // Holds in both passes, even though the mouse click tried to move the focus to the button.
    EXPECT_EQ(QApplication::focusWidget(), date) << souris;
    EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), compte) << souris;
    EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic"), agenda) << souris;
    // The box, now empty, saves.
    EXPECT_TRUE(messages().journal.empty()) << souris;
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    EXPECT_TRUE(messages().journal.empty()) << souris;
    EXPECT_FALSE(ui::estChargee("Sanitaire_Agenda")) << souris;
    ++n;
    EXPECT_EQ(entree(n), entreeAttendue(n, "__/__/____", "Sanitaire", "Prophylaxie")) << souris;
  }
}

TEST_F(FeuilleRendezVous_, TheCalendarFillsTheSheetsOwnDateBoxWhateverAnotherWindowDid) {
  FeuilleRendezVous* f = ouvrir("Ident_Agenda");
  auto* cadre = c<ui::FrameCalendrier>(f, "FrameCalendrier");
  auto* date = c<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
  // A value that is not this sheet's box. It is changed again while the calendar is open, and the
  // chosen day must still land in MaskEdBoxDate_0.
  partage::IndexDateCalendrier = 4;
  ASSERT_TRUE(test::cliquer(f, "CommandDate_0"));
  EXPECT_TRUE(cadre->isVisible());
  EXPECT_EQ(partage::IndexDateCalendrier, 4) << "the shared index is not the sheet's";
  partage::IndexDateCalendrier = 3;  // another window's calendar button, meanwhile
  // Stands for a click on 5 March 2009: emitting the signal spares the test from finding that
  // day's place on screen.
  emit cadre->calendrier()->clicked(QDate(2009, 3, 5));
  EXPECT_EQ(test::texteBoite(date), "05/03/2009");
  EXPECT_FALSE(cadre->isVisible());
  ASSERT_TRUE(test::cliquer(f, "CommandDate_0"));
  // This button fills in today's date and closes the calendar; CommandCalend, further down, is
  // only expected to close it.
  ASSERT_TRUE(test::cliquer(f, "MonthViewCommand"));
  EXPECT_EQ(test::texteBoite(date), partage::DateDuJour);
  EXPECT_FALSE(cadre->isVisible());
  ASSERT_TRUE(test::cliquer(f, "CommandDate_0"));
  ASSERT_TRUE(test::cliquer(f, "CommandCalend"));
  EXPECT_FALSE(cadre->isVisible());
}

// --- Activation --------------------------------------------------------------------------------

TEST_F(FeuilleRendezVous_, EachReturnFromAnotherWindowResetsTheListsButKeepsTheDateAndTheNote) {
  test::ajouterAnimal(test::animalVierge("FR100"));
  test::ajouterLot(1, "Béliers");
  FeuilleRendezVous* f = ouvrir("Divers_Agenda");
  // Each choice differs from what a fresh list shows, so a reset is visible: the object goes back
  // to "Rendez-vous", the animal and the lot to nothing.
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_0"), "Livraison"));
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_1"), "FR100"));
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_2"), "0001 Béliers"));
  test::saisir(c(f, "MaskEdBoxDate_0"), "02022010");
  c<QTextEdit>(f, "RichTextBox1")->setPlainText("Livraison d'aliment");

  // A message box or dialog closing over the sheet leaves the picks as they are.
  {
    // A QDialog takes the activation and gives it back, yet must not count as another window: the
    // choices would be lost each time a message closed.
    QDialog boite;
    test::activer(&boite);
    boite.hide();
    test::activer(f);
    EXPECT_EQ(test::texteBoite(c(f, "Combo1_1")), "FR100");
    EXPECT_EQ(test::texteBoite(c(f, "Combo1_0")), test::quarante("Livraison"));
  }
  // Coming back from another window of the program reads the lists again.
  QWidget autre;
  // A plain QWidget is enough to play the other window, since it is not a dialog.
  test::activer(&autre);
  test::activer(f);
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_0")), test::quarante("Rendez-vous"));
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_1")), "");
  EXPECT_EQ(test::texteBoite(c(f, "Combo1_2")), "");
  // The animal is still offered; only the choice of it is gone.
  EXPECT_EQ(c<QComboBox>(f, "Combo1_1")->count(), 1);
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_0")), "02/02/2010");
  EXPECT_EQ(test::texteBoite(c(f, "RichTextBox1")), "Livraison d'aliment");
}

// --- Refusals and failures ---------------------------------------------------------------------

TEST_F(FeuilleRendezVous_, AFullAgendaIsRefusedAndNothingIsWritten) {
  // Only the count is raised, the agenda file itself holds no such number of entries: the refusal
  // rests on the count file alone.
  test::poser("\\Agendas\\CourAgenda.fic", "32767\r\n");
  const std::string avant = test::octets("\\Agendas\\Agenda.fic");
  FeuilleRendezVous* f = ouvrir("Viande_Agenda");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("plein")) << messages().journal[0].texte.toStdString();
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  // The sheet stays open after the refusal, and both files must keep their exact bytes.
  EXPECT_TRUE(ui::estChargee("Viande_Agenda"));
  EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic"), avant);
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "32767\r\n");
}

TEST_F(FeuilleRendezVous_, ARecordThatCannotBeWrittenIsReportedAndTheSheetKeepsWhatWasTyped) {
  fs::remove(fs::path("Agendas") / "Agenda.fic");
  // A folder under the file's name makes the write of the entry fail, whatever rights the tests
  // run with.
  fs::create_directory(fs::path("Agendas") / "Agenda.fic");
  FeuilleRendezVous* f = ouvrir("Divers_Agenda");
  c<QTextEdit>(f, "RichTextBox1")->setPlainText("Tonte");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("\\Agendas\\Agenda.fic"));
  ASSERT_TRUE(ui::estChargee("Divers_Agenda"));
  EXPECT_EQ(test::texteBoite(c(f, "RichTextBox1")), "Tonte");
  // The entry is written before the count, so a failure on the entry must leave the count at 0.
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "0\r\n");
}

TEST_F(FeuilleRendezVous_, AnEntryWhoseCountCannotBeRewrittenIsTakenBack) {
  test::ajouterEntreeAgenda("01/01/2010", "Divers", "Livraison");
  const std::string avant = test::octets("\\Agendas\\Agenda.fic");
  // The count file cannot be replaced: a folder holding a file stands in its place.
  fs::remove(fs::path("Agendas") / "CourAgenda.fic");
  // The folder inside matters: an empty folder could simply be removed or replaced, one with
  // something in it cannot.
  fs::create_directories(fs::path("Agendas") / "CourAgenda.fic" / "occupé");
  FeuilleRendezVous* f = ouvrir("Ident_Agenda");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("\\Agendas\\CourAgenda.fic"));
  EXPECT_TRUE(ui::estChargee("Ident_Agenda"));
  // The whole file is compared, so both a leftover of the new entry and any change to the first
  // one would show.
  EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic"), avant) << "the entry is taken back";
}

TEST_F(FeuilleRendezVous_, AFullDiskAtEachWriteOfTheSaveLeavesEveryFileAsItWas) {
  test::ajouterEntreeAgenda("01/01/2010", "Divers", "Livraison");
  const std::string agenda = test::octets("\\Agendas\\Agenda.fic");
  const std::string compte = test::octets("\\Agendas\\CourAgenda.fic");
  // Write 1: the entry; write 2: the count, after which the entry is taken back.
  for (const int k : {1, 2}) {
    messages().journal.clear();
    FeuilleRendezVous* f = ouvrir("Lait_Agenda");
    c<QTextEdit>(f, "RichTextBox1")->setPlainText("Contrôle laitier");
    // Set after the sheet is open and filled, so that the writes are counted from the save on. It
    // goes back to 0 right after the click, before the pending events run and before the second
    // save.
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    essai::echouerALEcriture(0);
    test::traiterEvenements();
    ASSERT_EQ(messages().journal.size(), 1u) << k;
    // The message must name the file that failed: the agenda for write 1, the count for write 2.
    EXPECT_TRUE(messages().journal[0].texte.contains(k == 1 ? "\\Agendas\\Agenda.fic" : "\\Agendas\\CourAgenda.fic")) << k;
    ASSERT_TRUE(ui::estChargee("Lait_Agenda")) << k;
    EXPECT_EQ(test::texteBoite(c(f, "RichTextBox1")), "Contrôle laitier") << k;
    EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic"), agenda) << k;
    EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), compte) << k;
    // Once there is room again the same sheet saves entry 2.
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    // The kind begins at byte 12, after the 2 bytes of the number and the 10 of the date.
    EXPECT_EQ(entree(2).substr(12, 4), "Lait") << k;
    EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "2\r\n") << k;
    // Back to one entry for the next case.
    test::poser("\\Agendas\\Agenda.fic", agenda);
    // Both files go back together. With the count left at 2 the next pass would write entry 3, and
    // its checks on entry 2 would look at the wrong one.
    test::poser("\\Agendas\\CourAgenda.fic", compte);
  }
}

// --- How the sheets are reached ----------------------------------------------------------------

TEST_F(FeuilleRendezVous_, TheMainWindowsSixButtonsOpenTheSixSheets) {
  auto* a = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(a);
  for (int i = 0; i < 6; ++i) {
    auto* b = c<QPushButton>(a, QString("Command1_%1").arg(i));
    ASSERT_TRUE(b->isEnabled()) << i;
    b->click();
    EXPECT_TRUE(ui::estChargee(kFeuilles[i].feuille)) << i;
  }
  // An open sheet only comes forward: its date stays.
  auto* date = c<ui::BoiteMasquee>(ui::fenetre("Lait_Agenda"), "MaskEdBoxDate_0");
  // A date other than today's, which a sheet loaded afresh would show instead.
  date->setTexte("01/02/2010");
  c<QPushButton>(a, "Command1_3")->click();
  EXPECT_EQ(test::texteBoite(date), "01/02/2010");
}

TEST_F(FeuilleRendezVous_, TheRegistersAgendaItemOpensTheIdentificationSheet) {
  QWidget* registre = ui::afficher("Identification");
  ASSERT_TRUE(registre);
  ASSERT_TRUE(test::action(registre, "MenuAgenda")->isEnabled());
  ASSERT_TRUE(test::cliquer(registre, "MenuAgenda"));
  EXPECT_TRUE(ui::estChargee("Ident_Agenda"));
}

TEST_F(FeuilleRendezVous_, TheMainWindowPaintsTheSavedAppointmentWhenActiveAgain) {
  auto* a = ui::charger<app::Agenda>("Agenda");
  // The main window is active before the save and again after it. The second activation is what
  // must bring the new appointment onto the grids.
  test::activer(a);
  c<QPushButton>(a, "Command1_0")->click();
  QWidget* f = ui::fenetre("Ident_Agenda");
  ASSERT_TRUE(f);
  test::activer(f);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  test::activer(a);
  bool peint = false;
  // All the grids are searched, because the one holding today depends on the day the test runs.
  // Rows start at 1, below the titles, and one match is enough: peint stays true once set.
  for (int i = 0; i < a->nombreDeGrilles(); ++i) {
    ui::Grille* g = a->grilleDuMois(i);
    for (int r = 1; r < g->lignes(); ++r)
      if (g->texte(r, app::ColDate) == partage::DateDuJour)
        peint = peint || g->couleurFond(r, app::ColIdentification) == QColor(0, 255, 255);
  }
  EXPECT_TRUE(peint);
}

TEST_F(FeuilleRendezVous_, TheMainMenusCloseTheSheetsAndTheEditorsWhichWriteTheirList) {
  auto* a = ui::charger<app::Agenda>("Agenda");
  FeuilleRendezVous* f = ouvrir("Mvts_Agenda");
  // Opens the object editor of this sheet; the label is then added there with the editor's own
  // Command1, not the sheet's.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_0"));
  QWidget* editeur = ui::fenetre("PropAgendaMvts");
  ASSERT_TRUE(editeur);
  c<QLineEdit>(editeur, "Text1")->setText("Pâture");
  ASSERT_TRUE(test::cliquer(editeur, "Command1"));
  ASSERT_TRUE(test::cliquer(a, "MenuParamètres"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Mvts_Agenda"));
  EXPECT_FALSE(ui::estChargee("PropAgendaMvts"));
  // The list is read once both windows are closed. It must hold the two objects it started with,
  // then the new one, at positions 1, 2 and 3.
  EXPECT_EQ(test::octets(chemins::AgendaMvts), test::listeAttendue({"Bâtiment", "Divers", "Pâture"}));
}

}  // namespace
}  // namespace korvel
