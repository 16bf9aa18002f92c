// The health reference lists: the three label-only editors (their file at closing, additions,
// an insertion, a modification answered Yes and No, a deletion, the closing after a "+"), the
// building interventions' list from nothing, the administration lists written at each accepted
// change, and the hub that opens the editors at their places and closes them.
#include <QAction>
#include <QMenu>
#include <filesystem>

#include "EssaiListesAnimaux.h"
#include "Grilles.h"
#include "Partage.h"
#include "PropSanit.h"
#include "PropSanitAdministration.h"

namespace korvel {
namespace {

using references::PropSanitAdministration;

// One 88-byte row as the health editors write it: Code four zero bytes, Valeur 0.
std::string rangeeSanit(const std::string& libelle, int numero) {
  // The field widths add up to the row: 40 + 4 + 2 + 40 + 2 = 88, so each call to e() stands for
  // two bytes. The four zero bytes of Code are appended by hand because they are raw bytes, not a
  // padded text field.
  return test::Octets().t(libelle, 40).str() + std::string(4, '\0') +
         test::Octets().e(numero).t("", 40).e(0).str();
}
// Rows follow one another with no header, separator or end mark, so a whole file can be compared
// with this string. The loop is bounded by textes, so numeros must hold at least as many entries.
// Numbers are passed in rather than counted because some lists are renumbered and others keep
// zeros.
std::string rangeesSanit(const std::vector<std::string>& textes, const std::vector<int>& numeros) {
  std::string s;
  for (std::size_t i = 0; i < textes.size(); ++i) s += rangeeSanit(textes[i], numeros[i]);
  return s;
}

class ListesSanitaires : public test::EssaiListesAnimaux {};

// Runs one editing session from opening to closing. The file's bytes are taken before the editor
// opens, compared again after the edits, and compared with the expected rows once the editor is
// closed. In each scripted sequence the answer is queued before the step that raises the question.
TEST_F(ListesSanitaires, ProphylaxesAreRenumberedAndWrittenOnlyAtClosing) {
  const std::string premier = test::octets(chemins::Prophylaxie);
  ui::EditeurListe* e = ouvrir("PropSanitProphylaxie");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->windowTitle(), "Prophylaxies, Vaccinations");
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"Prise de sang", "Vaccination"}));
  // An addition, an insertion before the pressed row, a modification answered No then Yes.
  jouer(e, {test::libelle("Vermifuge"), test::enregistrer(), test::presser(1), test::libelle("  Coproscopie"),
            test::enregistrer(), test::doubleCliquer(0), test::libelle("Prise de sang X"), test::repondre(false),
            test::enregistrer(), test::doubleCliquer(3), test::libelle("Vermifugation"), test::repondre(true),
            test::enregistrer()});
  // Trace: "Vermifuge" is appended as row 2, then "Coproscopie", trimmed, goes in before the
  // pressed "Vaccination" and pushes "Vermifuge" to row 3. The change of row 0 is answered No and
  // leaves it alone; the change of row 3 is answered Yes.
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"Prise de sang", "Coproscopie", "Vaccination", "Vermifugation"}));
  // A deletion after a press, answered Yes.
  jouer(e, {test::presser(2), test::repondre(true), test::toucheListe(Qt::Key_Delete)});
  EXPECT_EQ(test::octets(chemins::Prophylaxie), premier) << "nothing written while the editor is open";
  fermer("PropSanitProphylaxie");
  // Row 2, "Vaccination", was deleted, so three rows remain. They are numbered by position, 1 to
  // 3, with no gap left by the deletion and no trace of the order in which the rows were entered.
  EXPECT_EQ(test::octets(chemins::Prophylaxie),
            rangeesSanit({"Prise de sang", "Coproscopie", "Vermifugation"}, {1, 2, 3}));
}

// Contrasts with the prophylaxis list: here the added row is stored with number 0 instead of its
// position. The existing rows are read from the editor, so the test does not depend on how many
// affections the starting list holds.
TEST_F(ListesSanitaires, AffectionsKeepTheirNumbersAndANewRowTakesZero) {
  ui::EditeurListe* e = ouvrir("PropSanitAffections");
  ASSERT_TRUE(e);
  const std::vector<std::string> avant = lignes(e);
  ASSERT_FALSE(avant.empty());
  jouer(e, {test::libelle("Boiterie X"), test::enregistrer()});
  fermer("PropSanitAffections");
  const std::string octets = test::octets(chemins::Affections);
  // The size is asserted first because substr throws when its start lies beyond the end. With 10
  // rows before the addition, the file must hold 11 * 88 = 968 bytes and the new row starts at
  // 880.
  ASSERT_EQ(octets.size(), (avant.size() + 1) * 88);
  EXPECT_EQ(octets.substr(0, 88), rangeeSanit(avant[0], 1));
  EXPECT_EQ(octets.substr(avant.size() * 88), rangeeSanit("Boiterie X", 0));
}

TEST_F(ListesSanitaires, BuildingInterventionsStartFromNoFile) {
  ASSERT_FALSE(std::filesystem::exists("Propos/Sanitaire/Batiments.fic"));
  ui::EditeurListe* e = ouvrir("PropSanitBatiments");
  ASSERT_TRUE(e);
  // Together the two checks pin down the state after opening: the file exists and holds zero
  // bytes. The rows typed afterwards are then numbered from 1.
  EXPECT_TRUE(std::filesystem::exists("Propos/Sanitaire/Batiments.fic"));
  EXPECT_EQ(test::octets(chemins::InterventionsBatiments), "");
  // Nobody names this editor in FormAppelante: it stays open after its additions.
  jouer(e, {test::libelle("Curage"), test::enregistrer(), test::libelle("Désinfection"), test::enregistrer()});
  EXPECT_TRUE(ui::estChargee("PropSanitBatiments"));
  fermer("PropSanitBatiments");
  EXPECT_EQ(test::octets(chemins::InterventionsBatiments), rangeesSanit({"Curage", "Désinfection"}, {1, 2}));
}

// The label is trimmed before it is judged: " -Rappel" is refused for its '-', while a label with
// leading spaces and an ordinary first letter is accepted elsewhere in this suite. Both '-' (45)
// and '*' (42) come before '0' (48) in character order.
TEST_F(ListesSanitaires, ALabelThatWouldEndTheListIsRefused) {
  ui::EditeurListe* e = ouvrir("PropSanitProphylaxie");
  ASSERT_TRUE(e);
  for (const char* refuse : {"   ", " -Rappel", "*Rappel"}) {
    // Clearing the journal on each pass makes the count of one message belong to this label alone.
    // The count is asserted, not just expected, because the next lines index the first entry.
    messages().journal.clear();
    jouer(e, {test::libelle(QString::fromUtf8(refuse)), test::enregistrer()});
    ASSERT_EQ(messages().journal.size(), 1u) << refuse;
    EXPECT_EQ(messages().journal[0].texte, "Veuillez renseigner l'Intitulé");
    EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
  }
  // The spaces around the label must not hide the duplicate: once trimmed it equals the existing
  // "Vaccination". The last journal entry is read because the refusal from the loop's final pass
  // is still there.
  jouer(e, {test::libelle(" Vaccination "), test::enregistrer()});
  EXPECT_EQ(messages().journal.back().texte, "Ce Libellé existe déjà, enregistrement impossible");
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"Prise de sang", "Vaccination"}));
}

TEST_F(ListesSanitaires, OpenedByAPlusButtonAnEditorClosesAfterAnAddition) {
  ui::EditeurListe* e = ouvrir("PropSanitAffections");
  ASSERT_TRUE(e);
  // The caller's name is set once the editor is already open, so the test relies on the editor
  // consulting it when a row is saved, not when the window is shown.
  partage::FormAppelante = "PropSanitAffections";
  jouer(e, {test::doubleCliquer(0), test::repondre(true), test::enregistrer()});
  EXPECT_TRUE(ui::estChargee("PropSanitAffections")) << "a modification keeps it open";
  jouer(e, {test::libelle("Piétin sévère"), test::enregistrer()});
  // No call to fermer here: the addition itself must close the editor, and that closing must write
  // the file, which the last 88 bytes then confirm.
  EXPECT_FALSE(ui::estChargee("PropSanitAffections"));
  const std::string octets = test::octets(chemins::Affections);
  EXPECT_EQ(octets.substr(octets.size() - 88), rangeeSanit("Piétin sévère", 0));
}

// --- The administration lists -------------------------------------------------------------------

class ListesAdministration : public test::EssaiListesAnimaux {
 protected:
  // A function that returns a value cannot use the ASSERT macros, so a failed opening is recorded
  // with EXPECT and a null pointer is returned, which callers must assert on. The window is
  // activated and pending events are run first, so that focus checks see a settled window.
  PropSanitAdministration* ouvrirAdministration() {
    auto* f = qobject_cast<PropSanitAdministration*>(ui::afficher(QStringLiteral("PropSanitAdministration")));
    EXPECT_TRUE(f);
    if (f) {
      QApplication::setActiveWindow(f);
      test::traiterEvenements();
    }
    return f;
  }
  // One index ties together a list, its text box and its "OK" button: 0 is the administration
  // modes, 1 the packagings, 2 the units and 3 the "per" units. List_2, Text_2 and Command_2 thus
  // all act on the units file.
  static QListWidget* liste(QWidget* f, int n) { return test::controle<QListWidget>(f, QStringLiteral("List_%1").arg(n)); }
  static QLineEdit* boite(QWidget* f, int n) { return test::controle<QLineEdit>(f, QStringLiteral("Text_%1").arg(n)); }
  static std::vector<std::string> rangees(QWidget* f, int n) {
    std::vector<std::string> t;
    for (int i = 0; i < liste(f, n)->count(); ++i) t.push_back(rogner(liste(f, n)->item(i)->text().toStdString()));
    return t;
  }
  // A press marks the row that a following insertion goes before or a following deletion removes.
  // A double click instead loads the row's label into the box for modification.
  static void presserLigne(QWidget* f, int n, int ligne) {
    test::cliquerLigne(liste(f, n), ligne);
    test::traiterEvenements();
  }
  static void doubleCliquerLigne(QWidget* f, int n, int ligne) {
    test::doubleCliquerLigne(liste(f, n), ligne);
    test::traiterEvenements();
  }
};

TEST_F(ListesAdministration, EachListIsWrittenAtEachAcceptedChange) {
  PropSanitAdministration* f = ouvrirAdministration();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Modes d'administration");
  EXPECT_EQ(rangees(f, 1), (std::vector<std::string>{"Sachets", "Ampoules", "Comprimés", "Flacon", "Tube"}));
  // This list is left unedited for the whole test. Its bytes serve as the witness that a change to
  // one list does not rewrite another, and that closing does not write either.
  const std::string modes = test::octets(chemins::ModeAdministration);

  // Enter adds the row and writes the list at once; the focus moves on to the frame's "OK".
  test::taper(boite(f, 2), "mg");
  test::touche(boite(f, 2), Qt::Key_Return);
  test::traiterEvenements();
  EXPECT_EQ(f->focusWidget(), test::controle(f, "Command_2"));
  // "mg" becomes the eighth unit, and it is already in the file while the window is still open,
  // unlike the label-only editors, which wait for their closing.
  EXPECT_EQ(test::octets(chemins::Unites),
            rangeesSanit({"cc", "ml", "sachet", "ampoule", "comprimé", "flacon", "goutte", "mg"},
                         {1, 2, 3, 4, 5, 6, 7, 8}));
  // "OK" with an empty box is refused and writes nothing.
  ASSERT_TRUE(test::cliquer(f, "Command_2"));
  EXPECT_EQ(messages().journal.back().texte, "Veuillez renseigner l'Intitulé");

  // An insertion before the pressed row by "OK".
  presserLigne(f, 1, 1);
  boite(f, 1)->setText("Seringue");
  // Row 1, "Ampoules", was pressed, so "Seringue" takes its place and the rows from there on move
  // down. The numbers in the file follow the new positions.
  ASSERT_TRUE(test::cliquer(f, "Command_1"));
  EXPECT_EQ(test::octets(chemins::Conditionnement),
            rangeesSanit({"Sachets", "Seringue", "Ampoules", "Comprimés", "Flacon", "Tube"}, {1, 2, 3, 4, 5, 6}));
  // A modification answered Yes, by Enter.
  doubleCliquerLigne(f, 3, 3);
  EXPECT_EQ(boite(f, 3)->text(), "Agneau");
  boite(f, 3)->setText("Agneau de lait");
  messages().reponses = {true};
  test::touche(boite(f, 3), Qt::Key_Return);
  test::traiterEvenements();
  EXPECT_EQ(test::octets(chemins::UnitesPar),
            rangeesSanit({"kg", "100 kg", "Ovin adulte", "Agneau de lait"}, {1, 2, 3, 4}));
  // A deletion after a press, answered Yes.
  presserLigne(f, 3, 0);
  messages().reponses = {true};
  test::touche(liste(f, 3), Qt::Key_Delete);
  test::traiterEvenements();
  EXPECT_EQ(test::octets(chemins::UnitesPar), rangeesSanit({"100 kg", "Ovin adulte", "Agneau de lait"}, {1, 2, 3}));
  // A duplicate, trimmed, is refused and the box emptied.
  boite(f, 1)->setText(" Tube ");
  ASSERT_TRUE(test::cliquer(f, "Command_1"));
  EXPECT_EQ(messages().journal.back().texte, "Ce Libellé existe déjà, enregistrement impossible");
  EXPECT_EQ(boite(f, 1)->text(), "");

  EXPECT_EQ(test::octets(chemins::ModeAdministration), modes) << "the other lists are not written";
  ui::decharger(QStringLiteral("PropSanitAdministration"));
  test::traiterEvenements();
  EXPECT_EQ(test::octets(chemins::ModeAdministration), modes) << "closing writes nothing";
}

// The same kind of first character is treated differently by list: '-' (45) is refused for a mode,
// yet '%' (37), also below '0' (48), is accepted for a unit.
TEST_F(ListesAdministration, AModeBeginningBelowZeroIsRefusedAUnitIsNot) {
  PropSanitAdministration* f = ouvrirAdministration();
  ASSERT_TRUE(f);
  const std::string modes = test::octets(chemins::ModeAdministration);
  boite(f, 0)->setText(" -Cutanée");
  ASSERT_TRUE(test::cliquer(f, "Command_0"));
  EXPECT_EQ(messages().journal.back().texte, "Veuillez renseigner l'Intitulé");
  EXPECT_EQ(test::octets(chemins::ModeAdministration), modes);
  boite(f, 0)->setText("  CUT  Cutanée");
  ASSERT_TRUE(test::cliquer(f, "Command_0"));
  // Five modes exist at the start, so the sixth row begins at 5 * 88 = 440. Leading spaces are
  // dropped, while the two spaces inside "CUT  Cutanée" are kept.
  EXPECT_EQ(test::octets(chemins::ModeAdministration).substr(5 * 88), rangeeSanit("CUT  Cutanée", 6));
  boite(f, 2)->setText("% PV");
  ASSERT_TRUE(test::cliquer(f, "Command_2"));
  EXPECT_EQ(test::octets(chemins::Unites).substr(7 * 88), rangeeSanit("% PV", 8));
}

TEST_F(ListesAdministration, OpenedForOneListItTakesTheFocusThereAndClosesAfterAnOk) {
  // The final digit names the list to start on, here 1. It must be set before the window opens,
  // since the focus is checked right after the opening.
  partage::FormAppelante = "PropSanitAdministration1";
  PropSanitAdministration* f = ouvrirAdministration();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->focusWidget(), boite(f, 1));
  // Enter never closes the window; the "OK" of any list does.
  boite(f, 1)->setText("Pot");
  test::touche(boite(f, 1), Qt::Key_Return);
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("PropSanitAdministration"));
  boite(f, 2)->setText("dose");
  ASSERT_TRUE(test::cliquer(f, "Command_2"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropSanitAdministration"));
  // Both additions reached their files: "Pot" through Enter makes five packagings six, and "dose"
  // through "OK" makes seven units eight.
  EXPECT_EQ(test::octets(chemins::Conditionnement).size(), 6u * 88);
  EXPECT_EQ(test::octets(chemins::Unites).size(), 8u * 88);
}

TEST_F(ListesAdministration, AModificationAnsweredNoWritesNothingAndStillCloses) {
  partage::FormAppelante = "PropSanitAdministration0";
  const std::string avant = test::octets(chemins::ModeAdministration);
  PropSanitAdministration* f = ouvrirAdministration();
  ASSERT_TRUE(f);
  doubleCliquerLigne(f, 0, 1);
  EXPECT_EQ(boite(f, 0)->text(), "IPE  Intra-péritonéale");
  boite(f, 0)->setText("IPE  Autre");
  messages().reponses = {false};
  // "OK" still ends the visit for the caller although the question was answered No. Closing
  // therefore does not prove that anything was saved, which is why the file's bytes are compared
  // as well.
  ASSERT_TRUE(test::cliquer(f, "Command_0"));
  test::traiterEvenements();
  EXPECT_EQ(messages().journal.back().texte, "Confirmation de la modification");
  EXPECT_FALSE(ui::estChargee("PropSanitAdministration"));
  // The list did not change: its file keeps its bytes.
  EXPECT_EQ(test::octets(chemins::ModeAdministration), avant);
}

// --- The hub --------------------------------------------------------------------------------------

class HubSanitaire : public test::EssaiListesAnimaux {};

TEST_F(HubSanitaire, OpensItsEditorsAtTheirPlacesAndClosesThemWithIt) {
  QWidget* hub = ui::afficher(QStringLiteral("PropSanit"));
  ASSERT_TRUE(hub);
  test::traiterEvenements();
  EXPECT_TRUE(hub->windowTitle().startsWith("Trevane - Korvel - Sanitaire"));
  struct Place {
    const char* nom;
    int gauche, haut;
  };
  // Places are given in units of 15 to the pixel. For example, (45, 1035) becomes pixel (3, 69)
  // and (4245, 1035) becomes (283, 69); the divisions are exact, so no rounding blurs the
  // comparison.
  for (const Place& p : {Place{"PropSanitProphylaxie", 45, 1035}, Place{"PropSanitAffections", 540, 1725},
                         Place{"PropSanitBatiments", 1050, 2430}, Place{"PropSanitAdministration", 4245, 1035}}) {
    QWidget* e = ui::fenetre(QString::fromUtf8(p.nom));
    ASSERT_TRUE(e) << p.nom;
    EXPECT_TRUE(e->isVisible()) << p.nom;
    EXPECT_EQ(e->pos(), QPoint(p.gauche / 15, p.haut / 15)) << p.nom;
  }
  // Comparing the two states covers both cases: an editor that is available must have been loaded
  // by the hub, and one that is not must not count as loaded.
  for (const QString& nom : references::editeursSanitaires())
    EXPECT_EQ(ui::estChargee(nom), ui::estDisponible(nom)) << nom.toStdString();
  EXPECT_FALSE(ui::estChargee(QStringLiteral("PropTiersSanit")));

  // The menu bar: an editor closed is loaded again, the health contacts open.
  ui::decharger(QStringLiteral("PropSanitBatiments"));
  // The editor was unloaded just before because the hub had already opened it; otherwise the next
  // check would pass even if the menu item did nothing.
  ASSERT_TRUE(test::cliquer(hub, "MenuBatiments"));
  EXPECT_TRUE(ui::estChargee("PropSanitBatiments"));
  ASSERT_TRUE(test::cliquer(hub, "MenuTiers"));
  EXPECT_TRUE(ui::estChargee("PropTiersSanit"));
  EXPECT_FALSE(test::action(hub, "MenuLait")) << "no milk item in this menu";
  EXPECT_TRUE(test::action(hub, "MenuProposSanitaire"));

  // An editor's rows are saved when the hub closes it.
  jouer(ui::fenetre(QStringLiteral("PropSanitProphylaxie")), {test::libelle("Vermifuge"), test::enregistrer()});
  // "Vermifuge" exists only in the open editor at this point. Closing the hub must go through the
  // editor's normal closing, or the row would be lost.
  ASSERT_TRUE(test::cliquer(hub, "MenuFermer"));
  test::traiterEvenements();
  for (const QString& nom : references::fenetresSanitaires())
    EXPECT_FALSE(ui::estChargee(nom)) << nom.toStdString();
  EXPECT_EQ(test::octets(chemins::Prophylaxie),
            rangeesSanit({"Prise de sang", "Vaccination", "Vermifuge"}, {1, 2, 3}));
}

// Choosing the item that stands for the hub's own window closes the hub, and its editors go with
// it; the affections editor is checked as a sample.
TEST_F(HubSanitaire, ItsOwnPropositionsItemClosesIt) {
  QWidget* hub = ui::afficher(QStringLiteral("PropSanit"));
  ASSERT_TRUE(hub);
  test::traiterEvenements();
  ASSERT_TRUE(test::cliquer(hub, "MenuProposSanitaire"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropSanit"));
  EXPECT_FALSE(ui::estChargee("PropSanitAffections"));
}

}  // namespace
}  // namespace korvel
