// The production plan and breed list editors, driven as a breeder edits them: additions (sorted in
// the plan, or before a pressed row), modifications, deletions and the bytes of the file at the
// close; the days and weeks boxes; the refusals of EnregistrerPlan; the label a double-click puts
// in the box (a row's own code is not repeated); a new animal planned after the edited plan; the
// breed rows of the first run beside the added ones; and the "+" buttons of the sheets and the
// registers.
#include <QComboBox>
#include <QLineEdit>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EditeurPropositions.h"
#include "EnrAgenda.h"
#include "EssaiBoites.h"
#include "EssaiListesAnimaux.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Listes.h"
#include "Partage.h"
#include "PropAnimPlan.h"
#include "PropAnimRepro.h"

namespace korvel {
namespace {

using namespace test;

// Drives the list editor windows through scripted gestures and checks what they leave in their
// files, in the shared state and in other windows. A test opens an editor by window name, plays
// gestures on its boxes and list, closes it, then compares the file's bytes or the rows read back.
// Confirmations are answered from a queue filled beforehand, and the messages shown collect in a
// journal. Both outlive a gesture, so tests empty them where a count matters. The edited rows stay
// in the window until it closes, so a file result is checked after the closing, or after an
// addition that closes the editor by itself.
const QString kPlan = QStringLiteral("PropAnimPlan");
const QString kRaces = QStringLiteral("PropAnimRaces");

// Rows "day count, blank, label" with their day count in Code, numbered from 1.
std::string rangeesPlan(const std::vector<std::string>& textes) {
  // The code is cut from the first two characters of the text, so a text has to start with a
  // two-digit day count: "45 Sevrage" in third place becomes a row with code "45" and number 3.
  std::string s;
  int n = 0;
  for (const auto& t : textes) s += rangee(t, t.substr(0, 2), ++n);
  return s;
}

// Already in sorted order, so a refused or cancelled change can be compared with it directly.
// Tests that open the plan without writing the file first expect these same rows, so the starting
// data must agree with them.
const std::vector<std::string> kPlanInitial = {"15 Aliment 1", "30 Aliment 2", "60 Aliment 3"};

class EditeurPlan : public EssaiListesAnimaux {
 protected:
  static QLineEdit* semaines(QWidget* e) { return controle<QLineEdit>(e, "Text3"); }
};

// --- The production plan --------------------------------------------------------------------------

TEST_F(EditeurPlan, AdditionsModificationsAndDeletionsReachPlanFicWhenTheEditorCloses) {
  // attendu holds row texts; their codes and numbers are derived by rangeesPlan. questions is the
  // number of confirmations the gestures must raise, which catches a question asked for nothing as
  // well as one left out.
  struct Cas {
    const char* quoi;
    std::vector<Geste> gestes;
    std::vector<std::string> attendu;
    int questions;
  };
  // An answer is queued before the gesture that asks for it. Row -1 means a click below the last
  // row. In the pressed-row case "50 Vaccin" lands before row 0 despite its day count; the next
  // addition, "20 Pesée", no longer follows that press and lands between 15 and 30.
  const Cas cas[] = {
      {"an addition goes to its sorted place", {libelle(" Sevrage "), code("45"), enregistrer()},
       {"15 Aliment 1", "30 Aliment 2", "45 Sevrage", "60 Aliment 3"}, 0},
      {"07 goes first and is planned at 7 days", {libelle("Vaccin"), code("07"), enregistrer()},
       {"07 Vaccin", "15 Aliment 1", "30 Aliment 2", "60 Aliment 3"}, 0},
      {"with a row pressed, an addition goes before it",
       {presser(0), libelle("Vaccin"), code("50"), enregistrer(), libelle("Pesée"), code("20"), enregistrer()},
       {"50 Vaccin", "15 Aliment 1", "20 Pesée", "30 Aliment 2", "60 Aliment 3"}, 0},
      {"a modification answered Yes", {doubleCliquer(1), libelle("Aliment 2 bis"), code("35"), repondre(true), enregistrer()},
       {"15 Aliment 1", "35 Aliment 2 bis", "60 Aliment 3"}, 1},
      {"a modification confirmed unchanged keeps the row as it was",
       {doubleCliquer(0), repondre(true), enregistrer()}, kPlanInitial, 1},
      {"a modification answered No", {doubleCliquer(2), libelle("X"), repondre(false), enregistrer()}, kPlanInitial, 1},
      {"a deletion after a press, answered Yes", {presser(2), repondre(true), toucheListe(Qt::Key_Delete)},
       {"15 Aliment 1", "30 Aliment 2"}, 1},
      {"a deletion answered No", {presser(1), repondre(false), toucheListe(Qt::Key_Backspace)}, kPlanInitial, 1},
      {"a press below the rows: the deletion asks nothing, an addition is sorted",
       {presser(-1), repondre(true), toucheListe(Qt::Key_Delete), presser(-1), libelle("Vaccin"), code("20"), enregistrer()},
       {"15 Aliment 1", "20 Vaccin", "30 Aliment 2", "60 Aliment 3"}, 0},
      {"a double-click below the rows starts no modification",
       {doubleCliquer(-1), libelle("Vaccin"), code("20"), enregistrer()},
       {"15 Aliment 1", "20 Vaccin", "30 Aliment 2", "60 Aliment 3"}, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // The file has to be in place before the opening, which reads it, and it undoes what the
    // previous case wrote at its closing.
    poser(chemins::Plan, rangeesPlan(kPlanInitial));
    messages().journal.clear();
    // A case can leave an answer unused: the deletion below the rows queues a Yes that no question
    // takes. Left there, it would answer a question of a later case.
    messages().reponses.clear();
    ui::EditeurListe* e = ouvrir(kPlan);
    ASSERT_TRUE(e);
    jouer(e, k.gestes);
    EXPECT_EQ(questions(), k.questions);
    EXPECT_EQ(octets(chemins::Plan), rangeesPlan(kPlanInitial)) << "nothing is written before the closing";
    EXPECT_TRUE(ui::estChargee(kPlan)) << "the plan never closes itself";
    fermer(kPlan);
    // The numbers follow the final positions, so a row that was not edited can change too: after
    // "45 Sevrage" goes in third, "60 Aliment 3" is written with number 4 instead of 3.
    EXPECT_EQ(octets(chemins::Plan), rangeesPlan(k.attendu));
  }
}

TEST_F(EditeurPlan, TheLoadingSortsTheRowsAndDropsThoseAfterABlankLabel) {
  // The fifth label begins with a blank, and that is enough to end the list although text follows
  // it. Neither it nor the valid-looking sixth row is shown, which makes the two lines the later
  // question counts.
  poser(chemins::Plan, rangeesPlan({"60 Aliment 3", "15 aliment b", "15 Aliment a", "30 Aliment 2"}) +
                           rangee(" Perdu", "90", 5) + rangee("90 Après", "90", 6));
  ui::EditeurListe* e = ouvrir(kPlan);
  ASSERT_TRUE(e);
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"15 Aliment a", "15 aliment b", "30 Aliment 2", "60 Aliment 3"}));
  jouer(e, doubleCliquer(1));
  EXPECT_EQ(boiteCode(e)->text(), "15") << "the codes follow their rows";
  const std::string avant = octets(chemins::Plan);
  fermer(kPlan);
  EXPECT_EQ(octets(chemins::Plan), avant) << "closed without a change: the file as it was, rows after the blank included";
  // A change asks before the two rows after the blank label are erased; an addition before a
  // pressed row stays there in the file until the next loading sorts it.
  e = ouvrir(kPlan);
  // The Yes is queued after the save because the addition itself asks nothing: the question comes
  // at the closing, when five rows are about to replace a file of six.
  jouer(e, {presser(0), libelle("Vaccin"), code("45"), enregistrer(), repondre(true)});
  fermer(kPlan);
  ASSERT_EQ(questions(), 1);
  EXPECT_TRUE(messages().journal.back().texte.contains("L'enregistrer effacerait 2 lignes du fichier."))
      << messages().journal.back().texte.toStdString();
  // Row 0 was pressed, so the 45 days stand ahead of the 15 in the file. Reopening sorts the rows
  // as 15, 15, 30, 45, 60, which puts it at index 3.
  EXPECT_EQ(lireListe(chemins::Plan).front().Libelle, "45 Vaccin");
  e = ouvrir(kPlan);
  EXPECT_EQ(lignes(e)[3], "45 Vaccin");
}

TEST_F(EditeurPlan, ADoubleClickPutsTheLabelWithoutItsDayCountInTheBox) {
  ui::EditeurListe* e = ouvrir(kPlan);
  ASSERT_TRUE(e);
  jouer(e, doubleCliquer(0));
  EXPECT_EQ(boiteLibelle(e)->text(), "Aliment 1");
  EXPECT_EQ(boiteCode(e)->text(), "15");
  // Whole weeks, the remainder dropped: 15 / 7 gives 2.
  EXPECT_EQ(semaines(e)->text(), "2");
  jouer(e, {repondre(true), enregistrer()});
  EXPECT_EQ(lignes(e).front(), "15 Aliment 1") << "not \"15 15 Aliment 1\"";
  EXPECT_EQ(semaines(e)->text(), "0") << "the days box emptied, the weeks show 0";
}

TEST_F(EditeurPlan, RefusalsShowTheirMessageAndLeaveTheListAsItWas) {
  struct Cas {
    QString libelle, code, message;
  };
  // The day count must be two digits and not zero, so "7" is refused where "07" is accepted. "105"
  // is refused as well, although the weeks box can produce it from 15 weeks.
  const Cas cas[] = {
      {"", "20", ui::kMessageIntituleVide},         {"   ", "20", ui::kMessageIntituleVide},
      {"Vaccin", "00", ui::kMessageCodeChiffres},   {"Vaccin", "7", ui::kMessageCodeChiffres},
      {"Vaccin", "105", ui::kMessageCodeChiffres},  {"Vaccin", "", ui::kMessageCodeChiffres},
      {"Aliment 1", "15", ui::kMessageLibelleExistant},
  };
  ui::EditeurListe* e = ouvrir(kPlan);
  ASSERT_TRUE(e);
  for (const Cas& k : cas) {
    SCOPED_TRACE((k.libelle + "/" + k.code).toStdString());
    messages().journal.clear();
    // The beep counter is not reset between cases, so the check is on its increase.
    const int bips = messages().bips;
    jouer(e, {libelle(k.libelle), code(k.code), enregistrer()});
    EXPECT_EQ(textesAffiches(), QStringList{k.message});
    EXPECT_EQ(messages().journal.front().titre, ui::kTitreEnregistrement);
    EXPECT_EQ(messages().bips, bips + 1);
    EXPECT_EQ(lignes(e), kPlanInitial);
  }
  // The duplicate test tells capitals from small letters and compares the day count too.
  messages().journal.clear();
  // Neither is a duplicate of "15 Aliment 1": the first differs by its small letter, the second by
  // its day count. Both must go in without a message.
  jouer(e, {libelle("aliment 1"), code("15"), enregistrer(), libelle("Aliment 1"), code("30"), enregistrer()});
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"15 Aliment 1", "15 aliment 1", "30 Aliment 1", "30 Aliment 2",
                                                 "60 Aliment 3"}));
  // In modify mode a row text already listed is accepted again.
  jouer(e, {doubleCliquer(4), libelle("Aliment 2"), code("30"), repondre(true), enregistrer()});
  // The modified row keeps its place at index 4, now with the same text as index 3: the duplicate
  // refusal concerns additions, and a modification does not sort the list again.
  EXPECT_EQ(lignes(e)[4], "30 Aliment 2");
}

TEST_F(EditeurPlan, TheDaysAndWeeksBoxesFollowEachOther) {
  struct Cas {
    const char* quoi;
    bool dansSemaines;  // typed in the weeks box, else in the days box
    QString frappe;
    int touche;         // a key after the typing, 0 none
    QString jours, semaines;
  };
  // Days are weeks times 7, and weeks are days divided by 7 without the remainder. The way back
  // loses days: 20 days show 2 weeks, which would turn the 20 into 14 if the weeks box answered
  // while the days are being typed.
  const Cas cas[] = {
      {"3 weeks", true, "3", 0, "21", "3"},
      {"20 days", false, "20", 0, "20", "2"},
      {"15 weeks", true, "15", 0, "105", "15"},
      {"6 days", false, "6", 0, "6", "0"},
      {"Backspace in the days", false, "20", Qt::Key_Backspace, "", "0"},
      // The emptied days give 0 weeks, which the weeks box being typed in gives back as 0 days.
      {"a letter in the weeks", true, "2a", 0, "0", "0"},
      {"a letter in the days", false, "2a", 0, "", "0"},
  };
  ui::EditeurListe* e = ouvrir(kPlan);
  ASSERT_TRUE(e);
  activer(e);
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // QLineEdit signals a change of text when the text really changes, so clearing a box that is
    // already empty would do nothing. Writing "1" first makes sure the clearing brings the weeks
    // back to 0.
    boiteCode(e)->setText("1");
    boiteCode(e)->clear();
    EXPECT_EQ(semaines(e)->text(), "0");
    QLineEdit* b = k.dansSemaines ? semaines(e) : boiteCode(e);
    // The box shows "0" at this point, and the typed digits would be added to it.
    if (k.dansSemaines) semaines(e)->clear();
    b->setFocus(Qt::OtherFocusReason);
    traiterEvenements();
    taper(b, k.frappe);
    if (k.touche) touche(b, k.touche);
    traiterEvenements();
    EXPECT_EQ(boiteCode(e)->text(), k.jours);
    EXPECT_EQ(semaines(e)->text(), k.semaines);
    // Takes the focus out of the weeks box, so that clearing it at the start of the next case does
    // not rewrite the days.
    boiteLibelle(e)->setFocus(Qt::OtherFocusReason);
    traiterEvenements();
  }
  // The weeks box written by code while it has no focus rewrites nothing.
  boiteCode(e)->setText("14");
  // With the focus, 5 weeks would have put 35 in the days box.
  semaines(e)->setText("5");
  EXPECT_EQ(boiteCode(e)->text(), "14");
  // Enter in the weeks box saves.
  boiteLibelle(e)->setText("Pesée");
  semaines(e)->setFocus(Qt::OtherFocusReason);
  traiterEvenements();
  semaines(e)->clear();
  taper(semaines(e), "4");
  touche(semaines(e), Qt::Key_Return);
  traiterEvenements();
  // 4 weeks make 28 days, which sort between 15 and 30, hence index 1.
  EXPECT_EQ(lignes(e)[1], "28 Pesée");
}

TEST_F(EditeurPlan, ANewAnimalEnteredAfterwardsIsPlannedByTheEditedPlan) {
  ui::EditeurListe* e = ouvrir(kPlan);
  ASSERT_TRUE(e);
  // The row indexes count the addition just made: with "07 Vaccin" at the head, row 2 is "30
  // Aliment 2" and row 3 is "60 Aliment 3". The modification types a label alone and keeps the 30
  // days.
  jouer(e, {libelle("Vaccin"), code("07"), enregistrer(), doubleCliquer(2), libelle("Aliment 2 bis"), repondre(true),
            enregistrer(), presser(3), repondre(true), toucheListe(Qt::Key_Delete)});
  // Closing writes the plan file; it has to come before the animal is saved for the edits to be in
  // the file by then.
  fermer(kPlan);
  partage::DateDuJour = "15/06/2009";
  QWidget* f = ui::afficher("Ident_Entrées");
  ASSERT_TRUE(f);
  saisir(controle(f, "MaskEdBoxIdent"), "fr12345678901");
  controle<QRadioButton>(f, "Option2_0")->click();
  saisir(controle(f, "MaskEdBoxDate_3"), "01/05/2009");
  ASSERT_TRUE(choisir(controle<QComboBox>(f, "Combo1_6"), "Brebis lait"));
  // The modification and the deletion left their questions in the journal, which is expected empty
  // after the animal's save.
  messages().journal.clear();
  ASSERT_TRUE(cliquer(f, "Enregistrement"));
  traiterEvenements();
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
  FichierEnregistrements<EnrAgenda> agenda(std::string(compteurs::Agenda.fichier));
  // The days count from the entry date, 01/05/2009, and not from the current day set above: 7 days
  // give 08/05, 15 give 16/05 and 30 give 31/05.
  const std::pair<const char*, const char*> attendu[] = {
      {"07 Vaccin", "08/05/2009"}, {"15 Aliment 1", "16/05/2009"}, {"30 Aliment 2 bis", "31/05/2009"}};
  ASSERT_EQ(lireCompteur(compteurs::Agenda), 3);
  for (int i = 0; i < 3; ++i) {
    const EnrAgenda a = agenda.lire(i + 1);
    EXPECT_EQ(a.Genre, "Viande");
    EXPECT_EQ(a.Objet, attendu[i].first);
    EXPECT_EQ(a.DateRdv, attendu[i].second);
  }
}

// --- The breeds -------------------------------------------------------------------------------------

TEST_F(EditeurPlan, BreedsAddedAndModifiedAreCodeBlankLabelAndTheCloseNumbersByPosition) {
  // These labels carry no code, and the numbers 31, 20 and 40 are not positions, so the closing
  // has something to renumber.
  const std::string premier = rangee("Lacaune Lait", "31", 31) + rangee("Texel", "20", 20) +
                              rangee("Suffolk", "40", 40);
  poser(chemins::Races, premier);
  ui::EditeurListe* e = ouvrir(kRaces);
  ASSERT_TRUE(e);
  // A first-run row: its name alone in the box, its code beside it.
  jouer(e, doubleCliquer(0));
  EXPECT_EQ(boiteLibelle(e)->text(), "Lacaune Lait");
  EXPECT_EQ(boiteCode(e)->text(), "31");
  jouer(e, {repondre(true), enregistrer()});
  // Confirming without a change still rewrites the row in the code, blank, label form. The rows
  // left alone, such as "Texel", keep their bare label.
  EXPECT_EQ(lignes(e)[0], "31 Lacaune Lait");
  // Additions at the end and before a pressed row; the same label under its own code is refused,
  // under another accepted; beside the first-run "Texel" the code and label are a new row.
  jouer(e, {libelle("Romanov"), code("07"), enregistrer(), presser(2), libelle("Texel"), code("20"), enregistrer()});
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"31 Lacaune Lait", "Texel", "20 Texel", "Suffolk", "07 Romanov"}));
  messages().journal.clear();
  // Refused because the modification above turned row 0 into this exact text. The comparison is on
  // the whole row text, which is why "20 Texel" could join a bare "Texel".
  jouer(e, {libelle("Lacaune Lait"), code("31"), enregistrer()});
  EXPECT_EQ(textesAffiches(), QStringList{ui::kMessageLibelleExistant});
  jouer(e, {libelle("Lacaune Lait"), code("32"), enregistrer()});
  // An added row modified: its label without its code (not "07 07 Romanov").
  jouer(e, doubleCliquer(4));
  EXPECT_EQ(boiteLibelle(e)->text(), "Romanov");
  jouer(e, {code("08"), repondre(true), enregistrer()});
  EXPECT_EQ(lignes(e)[4], "08 Romanov");
  // A deletion.
  jouer(e, {presser(3), repondre(true), toucheListe(Qt::Key_Delete)});
  EXPECT_TRUE(ui::estChargee(kRaces)) << "opened otherwise than by a \"+\", it stays open";
  fermer(kRaces);
  // "Texel" keeps its bare label and its code, but its number goes from 20 to 2, its position.
  EXPECT_EQ(octets(chemins::Races), rangee("31 Lacaune Lait", "31", 1) + rangee("Texel", "20", 2) +
                                        rangee("20 Texel", "20", 3) + rangee("08 Romanov", "08", 4) +
                                        rangee("32 Lacaune Lait", "32", 5));
}

TEST_F(EditeurPlan, TheFirstRunBreedsKeepTheirBytesUntilAChangeThenAreRenumberedByPosition) {
  const auto avant = lireListe(chemins::Races);
  const std::string octetsAvant = octets(chemins::Races);
  ASSERT_EQ(avant.size(), 48u);
  ui::EditeurListe* e = ouvrir(kRaces);
  ASSERT_TRUE(e);
  fermer(kRaces);
  EXPECT_EQ(octets(chemins::Races), octetsAvant) << "closed without a change";
  e = ouvrir(kRaces);
  ASSERT_TRUE(e);
  jouer(e, {libelle("Texel"), code("07"), enregistrer()});
  fermer(kRaces);
  const auto apres = lireListe(chemins::Races);
  ASSERT_EQ(apres.size(), avant.size() + 1);
  EXPECT_EQ(apres.back().Libelle, "07 Texel");
  for (std::size_t i = 0; i < avant.size(); ++i) {
    EXPECT_EQ(apres[i].Libelle, avant[i].Libelle);
    EXPECT_EQ(apres[i].Code, avant[i].Code);
    EXPECT_EQ(apres[i].Numero, static_cast<int>(i + 1));
  }
}

TEST_F(EditeurPlan, AListThatCannotBeWrittenAtTheCloseIsReportedAndKeptWhole) {
  for (const QString& nom : {kPlan, kRaces}) {
    SCOPED_TRACE(nom.toStdString());
    const std::string fichier = nom == kPlan ? chemins::Plan : chemins::Races;
    const std::string avant = octets(fichier);
    ui::EditeurListe* e = ouvrir(nom);
    ASSERT_TRUE(e);
    // The addition gives the closing something to write; closed without a change, the file would
    // be left alone and the fault would not show.
    jouer(e, {libelle("Vaccin"), code("45"), enregistrer()});
    messages().journal.clear();
    // Armed just before the closing and disarmed right after, so that the failure falls on the
    // list's own write and not on a later one.
    essai::echouerALEcriture(1);
    fermer(nom);
    essai::echouerALEcriture(0);
    ASSERT_EQ(textesAffiches().size(), 1);
    // Keeps the file name after the last backslash, since the message is checked for that name and
    // not for the path. With no backslash, rfind gives npos and adding 1 wraps to 0, which keeps
    // the whole string.
    const std::string court = fichier.substr(fichier.rfind('\\') + 1);
    EXPECT_TRUE(textesAffiches().front().contains(QString::fromStdString(court))) << textesAffiches().front().toStdString();
    EXPECT_EQ(octets(fichier), avant);
  }
}

TEST_F(EditeurPlan, TheBreedPlusOfAnEntrySheetListsTheNewBreedOnceTheSheetIsActiveAgain) {
  QWidget* fiche = ui::afficher("Ident_Entrées");
  ASSERT_TRUE(fiche);
  activer(fiche);
  ASSERT_TRUE(cliquer(fiche, "CommandPlus_1"));
  auto* e = dynamic_cast<ui::EditeurListe*>(ui::fenetre(kRaces));
  ASSERT_TRUE(e);
  EXPECT_EQ(partage::FormAppelante, kRaces);
  // A modification keeps it open; the addition closes it and writes the file.
  jouer(e, {doubleCliquer(0), repondre(true), enregistrer()});
  EXPECT_TRUE(ui::estChargee(kRaces));
  jouer(e, {libelle("Romanov"), code("07"), enregistrer()});
  EXPECT_FALSE(ui::estChargee(kRaces));
  EXPECT_EQ(lireListe(chemins::Races).back().Libelle, "07 Romanov");
  // Another window takes the activation first, so that the sheet really becomes active again; the
  // new breed is looked for after that return.
  QWidget autre;
  activer(&autre);
  activer(fiche);
  EXPECT_EQ(partage::FormAppelante, "");
  auto* races = controle<QComboBox>(fiche, "Combo1_1");
  EXPECT_GE(races->findText("07 Romanov", Qt::MatchStartsWith), 0);
}

TEST_F(EditeurPlan, TheBreedPlusOfARegisterListsTheNewBreedAfterTheRegistersNextSave) {
  auto* f = dynamic_cast<references::PropAnimRepro*>(ui::afficher("PropAnimReproFem"));
  ASSERT_TRUE(f);
  traiterEvenements();
  auto* races = controle<QComboBox>(f, "Combo1");
  ASSERT_TRUE(cliquer(f, "Command2"));
  EXPECT_EQ(partage::FormAppelante, kRaces);
  auto* e = dynamic_cast<ui::EditeurListe*>(ui::fenetre(kRaces));
  ASSERT_TRUE(e);
  jouer(e, {libelle("Romanov"), code("07"), enregistrer()});
  EXPECT_FALSE(ui::estChargee(kRaces));
  EXPECT_LT(races->findText("07 Romanov", Qt::MatchStartsWith), 0) << "the register reloads only after its saves";
  // The save needs an acceptable identification number; a refused one would not reach the reload
  // of the breeds.
  saisir(f->identification(), "fr12345678901");
  ASSERT_TRUE(cliquer(f, "Command1"));
  traiterEvenements();
  EXPECT_GE(races->findText("07 Romanov", Qt::MatchStartsWith), 0);
}

TEST_F(EditeurPlan, TheSettingsWindowsBreedButtonOpensTheEditorWithoutNamingIt) {
  // Starts without a caller's name. In the "+" tests FormAppelante holds the breed editor's name
  // and the addition closes the window; here the same addition must leave it open.
  partage::FormAppelante = "";
  QWidget* p = ui::afficher("Paramètres");
  ASSERT_TRUE(p);
  auto* bouton = controle<QPushButton>(p, "Command2");
  ASSERT_TRUE(bouton);
  // Checked first because click() does nothing on a disabled button, and the failure would then
  // appear as a missing editor.
  EXPECT_TRUE(bouton->isEnabled());
  bouton->click();
  traiterEvenements();
  auto* e = dynamic_cast<ui::EditeurListe*>(ui::fenetre(kRaces));
  ASSERT_TRUE(e);
  jouer(e, {libelle("Romanov"), code("07"), enregistrer()});
  EXPECT_TRUE(ui::estChargee(kRaces)) << "opened by the settings window it stays open";
}

}  // namespace
}  // namespace korvel
