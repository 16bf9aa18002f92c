// The registers of breeding ewes "PropAnimReproFem" and rams "PropAnimReproMâles", driven
// offscreen: a new animal and a rewritten one (the record's bytes and the count file), the
// deletion record, the picks of the pedigree panel, the identification-number dialogs, the
// display of numbers saved in each format, the refusals, and the windows that open the registers.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QScrollBar>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Compteur.h"
#include "EnrReproducteur.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grilles.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "Parametres.h"
#include "Partage.h"
#include "PropAnimRepro.h"
#include "PropAnimReproFormat.h"
#include "AnnuaireFenetres.h"
#include "Listes.h"
#include "Texte.h"
#include "FeuilleGenealogie.h"

namespace korvel {
namespace {

using references::PropAnimRepro;
using references::PropAnimReproFormat;
using test::controle;
using test::octets;

const QString kBrebis = QStringLiteral("PropAnimReproFem");
const QString kBeliers = QStringLiteral("PropAnimReproMâles");

// One ancestor block as the register writes it.
struct Bloc {
  std::string race;  // as stored, with its leading blank ("" for a bare caption: one blank)
  int inscrit = 0;
  std::string numero;
  std::string nom;
};

// The 1959 bytes of fields of a record, field by field.
std::string octetsReproducteur(int n, const std::string& num, const std::string& pays, const std::string& complement,
                               const std::string& race, int inscrit, const std::string& origine,
                               const std::array<Bloc, 14>& blocs, int rang, const std::string& observation) {
  test::Octets o;
  o.e(n).t(num, 40).t(pays, 2).t(complement, 15).t(race, 40).e(inscrit).t(origine, 40).e(0).e(0).t("", 40).t("", 40);
  const auto bloc = [&o](const Bloc& b) { o.t(b.race.empty() ? " " : b.race, 40).e(b.inscrit).t(b.numero, 20).t(b.nom, 40); };
  bloc(blocs[0]);
  o.e(rang);
  for (std::size_t k = 1; k < 14; ++k) bloc(blocs[k]);
  o.t(observation, 200).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40);
  return o.str();
}

EnrReproducteur reproducteur(const std::string& num, const std::string& race, const std::string& prefixe) {
  EnrReproducteur r = EnrReproducteur::disposition().vierge();
  r.NumNational = num;
  r.CodePays = "FR";
  r.Race = race;
  r.Inscrit = 1;
  r.RangPortee = 4;
  for (int j = 0; j < 14; ++j) {
    EnrAscendant& a = r.Ascendant[static_cast<std::size_t>(j)];
    a.Race = " Race" + prefixe + std::to_string(j);
    a.Inscrit = j % 2 == 0 ? 1 : 0;
    a.NumNational = prefixe + std::to_string(j);
    a.Nom = "Nom" + prefixe + std::to_string(j);
  }
  return r;
}

class RegistresReproducteurs : public test::EssaiFenetres {
 protected:
  RegistresReproducteurs() { app::enregistrerModules(); }
  ~RegistresReproducteurs() override { essai::echouerALEcriture(0); }

  static int ajouter(const Compteur& c, const EnrReproducteur& r) {
    int n = 0;
    EXPECT_TRUE(ajouterReproducteur(c, r, n));
    return n;
  }
  static PropAnimRepro* ouvrir(const QString& nom) {
    auto* f = dynamic_cast<PropAnimRepro*>(ui::afficher(nom));
    EXPECT_NE(f, nullptr);
    test::traiterEvenements();
    return f;
  }
  static std::string champs(const Compteur& c, int n) { return test::enregistrement(std::string(c.fichier), n, 2067).substr(0, 1959); }
  static QComboBox* combo(QWidget* f, int i) { return controle<QComboBox>(f, QString("Combo_%1").arg(i)); }
  static QString legende(QWidget* f, int i) { return controle<QGroupBox>(f, QString("Frame_%1").arg(i))->title(); }
  static bool inscr(QWidget* f, int i) { return controle<QCheckBox>(f, QString("CheckInscr_%1").arg(i))->isChecked(); }
  static QString texteCombo(QWidget* f, int i) { return combo(f, i)->currentText(); }
  static void choisirLigne(PropAnimRepro* f, int ligne) {
    test::cliquerLigne(f->liste(), ligne);
    test::traiterEvenements();
  }
  static int ligneDe(PropAnimRepro* f, const QString& num) {
    const auto t = f->liste()->findItems(num, Qt::MatchExactly);
    return t.isEmpty() ? -1 : f->liste()->row(t.first());
  }
};

// --- A new animal and a rewritten one ------------------------------------------------------------

TEST_F(RegistresReproducteurs, ANewAnimalThenItsRewriteWriteEveryFieldAtItsOffset) {
  for (const auto* r : {&references::registreBrebis(), &references::registreBeliers()}) {
    SCOPED_TRACE(r->nom);
    const int fournisseur = test::ajouterCarte(compteurs::TiersFournAnim, "Bergerie du Causse");
    (void)fournisseur;
    PropAnimRepro* f = ouvrir(QString::fromUtf8(r->nom));
    ASSERT_TRUE(f);
    const QString race = controle<QComboBox>(f, "Combo1")->currentText();
    test::saisir(f->identification(), "fr12345678901");
    EXPECT_EQ(test::texteBoite(f->identification()), "FR_123_456_78901");
    controle<QCheckBox>(f, "Check1")->setChecked(true);
    EXPECT_EQ(controle<QComboBox>(f, "Combo2")->currentText().trimmed(), "Bergerie du Causse");
    controle<QLineEdit>(f, "Text")->setText("2.5");
    controle<QTextEdit>(f, "RichTextBox")->setPlainText("Bonne mère");
    // The dam's number typed through the dialog, a breed given to the sire's frame.
    combo(f, 0)->setEditText("FR_999_888_77766");
    f->OuvrirListeRaces(2);
    auto* l1 = controle<QListWidget>(f, "List1");
    l1->setCurrentRow(3);
    f->ChoisirRaceAscendant();
    controle<QGroupBox>(f, "Frame_26")->setTitle("Père  Texel");
    controle<QCheckBox>(f, "CheckInscr_26")->setChecked(true);
    combo(f, 26)->setEditText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    combo(f, 27)->setEditText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_TRUE(textesAffiches().isEmpty());

    std::array<Bloc, 14> blocs{};
    blocs[0] = {"", 0, "FR_999_888_77766", ""};
    blocs[1] = {" " + l1->item(3)->text().toStdString(), 0, "", ""};
    blocs[13] = {" Texel", 1, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    const std::string attendu = octetsReproducteur(1, "FR_123_456_78901", "FR", "", race.toStdString(), 1,
                                                   "Bergerie du Causse", blocs, 2, "Bonne mère");
    EXPECT_EQ(champs(r->registre, 1), attendu);
    EXPECT_EQ(octets(r->registre.chemin), "1\r\n");
    // The loader ran: creation state, the animal listed, the box and the registration kept.
    EXPECT_FALSE(f->modeModification());
    EXPECT_EQ(f->liste()->count(), 1);
    EXPECT_EQ(test::texteBoite(f->identification()), "FR_123_456_78901");
    EXPECT_EQ(legende(f, 2), "Père  ");
    EXPECT_EQ(texteCombo(f, 0), "");

    // Shown, then saved without a change: the same bytes; changed: rewritten in place.
    choisirLigne(f, 0);
    ASSERT_TRUE(f->modeModification());
    EXPECT_EQ(f->numeroAffiche(), 1);
    EXPECT_EQ(texteCombo(f, 27), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(controle<QLineEdit>(f, "Text")->text(), "2");
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_EQ(champs(r->registre, 1), attendu);
    choisirLigne(f, 0);
    controle<QTextEdit>(f, "RichTextBox")->setPlainText("Réformée en 2010");
    controle<QCheckBox>(f, "Check1")->setChecked(false);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_EQ(champs(r->registre, 1), octetsReproducteur(1, "FR_123_456_78901", "FR", "", race.toStdString(), 0,
                                                         "Bergerie du Causse", blocs, 2, "Réformée en 2010"));
    EXPECT_EQ(octets(r->registre.chemin), "1\r\n");
    // A save right after a save appends the same animal again.
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_EQ(octets(r->registre.chemin), "2\r\n");
    EXPECT_EQ(champs(r->registre, 2).substr(2, 223), champs(r->registre, 1).substr(2, 223));
    EXPECT_EQ(lireReproducteur(r->registre, 2).Ascendant[13].Nom, "") << "the loading emptied the panel";
    ui::decharger(QString::fromUtf8(r->nom));
    test::traiterEvenements();
  }
}

// What the lists of a register show: its own list (texts and record numbers) and the rows of the
// list of every number combo of the pedigree panel.
std::vector<std::string> listesAffichees(PropAnimRepro* f) {
  std::vector<std::string> t;
  for (int i = 0; i < f->liste()->count(); ++i)
    t.push_back(f->liste()->item(i)->text().toStdString() + "#" + std::to_string(f->liste()->item(i)->data(Qt::UserRole).toInt()));
  for (int i = 0; i < 28; i += 2) {
    const QAbstractItemModel* m = controle<QComboBox>(f, QString("Combo_%1").arg(i))->model();
    std::string rangees = std::to_string(i) + ":";
    for (int r = 0; r < m->rowCount(); ++r)
      rangees += m->index(r, 0).data().toString().toStdString() + "/" + m->index(r, 1).data().toString().toStdString() + "#" +
                 std::to_string(m->index(r, 0).data(Qt::UserRole).toInt()) + " ";
    t.push_back(rangees);
  }
  return t;
}

TEST_F(RegistresReproducteurs, ASaveUpdatesTheSavedAnimalsRowsAsAFullReloadWouldShowThem) {
  for (const auto* r : {&references::registreBrebis(), &references::registreBeliers()}) {
    SCOPED_TRACE(r->nom);
    const Compteur& autre = &r->registre == &compteurs::ReproFem ? compteurs::ReproMales : compteurs::ReproFem;
    // The rams' loop finds the ram the ewes' loop added: the numbers are taken as the saves give them.
    const int premier = ajouter(r->registre, reproducteur("FR_123_456_78905", "Texel", "A"));
    ajouter(r->registre, reproducteur("FR_123_456_78903", "Lacaune", "B"));
    ajouter(r->registre, reproducteur("", "Blanche", "C"));
    ajouter(autre, reproducteur("FR_999_999_99999", "Manech", "D"));
    PropAnimRepro* f = ouvrir(QString::fromUtf8(r->nom));
    ASSERT_TRUE(f);
    const int avant = f->liste()->count();
    ASSERT_GE(avant, 2);

    // The first animal renumbered: its row moves to the head of the list, its entry in its sex's list
    // keeps its place in record order with its new number.
    choisirLigne(f, ligneDe(f, "FR_123_456_78905"));
    ASSERT_TRUE(f->modeModification());
    test::saisir(f->identification(), "fr12345678901");
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_TRUE(textesAffiches().isEmpty());
    EXPECT_EQ(lireReproducteur(r->registre, premier).NumNational.substr(0, 16), "FR_123_456_78901");
    ASSERT_EQ(f->liste()->count(), avant);
    EXPECT_EQ(f->liste()->item(0)->text(), "FR_123_456_78901");
    EXPECT_EQ(f->liste()->item(0)->data(Qt::UserRole).toInt(), premier);
    EXPECT_EQ(f->liste()->currentRow(), -1);
    EXPECT_FALSE(f->modeModification());
    std::vector<std::string> apresSauvegarde = listesAffichees(f);
    f->ChargerReproducteurs();
    EXPECT_EQ(apresSauvegarde, listesAffichees(f));

    // A new animal takes its place in the list's order, and the last place in its sex's list.
    test::saisir(f->identification(), "fr12345678902");
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    ASSERT_EQ(f->liste()->count(), avant + 1);
    EXPECT_EQ(f->liste()->item(1)->text(), "FR_123_456_78902");
    EXPECT_EQ(f->liste()->item(1)->data(Qt::UserRole).toInt(), lireCompteur(r->registre));
    apresSauvegarde = listesAffichees(f);
    f->ChargerReproducteurs();
    EXPECT_EQ(apresSauvegarde, listesAffichees(f));
    ui::decharger(QString::fromUtf8(r->nom));
    test::traiterEvenements();
  }
}

// The texts of the list of number combo i of the pedigree panel.
std::vector<std::string> numerosCombo(PropAnimRepro* f, int i) {
  std::vector<std::string> t;
  const QAbstractItemModel* m = controle<QComboBox>(f, QString("Combo_%1").arg(i))->model();
  for (int r = 0; r < m->rowCount(); ++r) t.push_back(m->index(r, 0).data().toString().toStdString());
  return t;
}

// Each save lists both registers again from their files: an animal that another window rewrote in
// place between two saves (the counts unchanged) shows as the files now hold it, in the register's
// own list and in the lists of the pedigree panel.
TEST_F(RegistresReproducteurs, ASaveListsAgainWhatAnotherWindowRewroteSinceTheListsWereRead) {
  const int brebis = ajouter(compteurs::ReproFem, reproducteur("FR_100_000_00001", "Texel", "A"));
  ajouter(compteurs::ReproMales, reproducteur("FR_900_000_00001", "Manech", "B"));
  PropAnimRepro* f = ouvrir(kBrebis);
  ASSERT_TRUE(f);
  test::saisir(f->identification(), "fr10000000002");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  ASSERT_EQ(f->liste()->count(), 2);

  // The rams' register renumbers its ram; a writer of the ewes' register rewrites the first ewe.
  PropAnimRepro* beliers = ouvrir(kBeliers);
  ASSERT_TRUE(beliers);
  choisirLigne(beliers, ligneDe(beliers, "FR_900_000_00001"));
  ASSERT_TRUE(beliers->modeModification());
  test::saisir(beliers->identification(), "fr90000000009");
  ASSERT_TRUE(test::cliquer(beliers, "Command1"));
  ASSERT_EQ(rogner(lireReproducteur(compteurs::ReproMales, 1).NumNational), "FR_900_000_00009");
  EnrReproducteur e = lireReproducteur(compteurs::ReproFem, brebis);
  e.NumNational = "FR_100_000_00007";
  ASSERT_TRUE(reecrireReproducteur(compteurs::ReproFem, brebis, e));

  // The second save, of a new ewe.
  test::saisir(f->identification(), "fr10000000003");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_TRUE(textesAffiches().isEmpty());
  ASSERT_EQ(f->liste()->count(), 3);
  EXPECT_EQ(f->liste()->item(0)->text(), "FR_100_000_00002");
  EXPECT_EQ(f->liste()->item(1)->text(), "FR_100_000_00003");
  EXPECT_EQ(f->liste()->item(2)->text(), "FR_100_000_00007");
  EXPECT_EQ(f->liste()->item(2)->data(Qt::UserRole).toInt(), brebis);
  for (int i = 0; i < 28; i += 4) {
    SCOPED_TRACE(i);
    EXPECT_EQ(numerosCombo(f, i), (std::vector<std::string>{"FR_100_000_00007", "FR_100_000_00002", "FR_100_000_00003"}));
    EXPECT_EQ(numerosCombo(f, i + 2), std::vector<std::string>{"FR_900_000_00009"});
  }
  const std::vector<std::string> apresSauvegarde = listesAffichees(f);
  f->ChargerReproducteurs();
  EXPECT_EQ(apresSauvegarde, listesAffichees(f));
}

// The register's own list in the list's order: case ignored (case-folded characters compared, an
// accented letter after every ASCII one), a number before the longer ones it begins, equal numbers
// in record order; each row with its record number.
TEST_F(RegistresReproducteurs, TheListIsSortedCaseIgnoredEqualNumbersInRecordOrder) {
  const std::vector<std::string> numeros = {"fr_10", "B",    "FR_1", "bélier du causse 10", "b",
                                            "Bélier du Causse 2", "fr_1", "Éva", "brebis", "FR_1"};
  for (const std::string& n : numeros) ajouter(compteurs::ReproFem, reproducteur(n, "Texel", "A"));
  PropAnimRepro* f = ouvrir(QString::fromUtf8(references::registreBrebis().nom));
  ASSERT_TRUE(f);
  std::vector<std::string> lignes;
  for (int i = 0; i < f->liste()->count(); ++i)
    lignes.push_back(f->liste()->item(i)->text().toStdString() + "#" + std::to_string(f->liste()->item(i)->data(Qt::UserRole).toInt()));
  EXPECT_EQ(lignes, (std::vector<std::string>{"B#2", "b#5", "brebis#9", "bélier du causse 10#4", "Bélier du Causse 2#6",
                                              "FR_1#3", "fr_1#7", "FR_1#10", "fr_10#1", "Éva#8"}));
  ui::decharger(QString::fromUtf8(references::registreBrebis().nom));
  test::traiterEvenements();
}

// A save that keeps every number (a remark changed) shows the same sorted list; numbers changed
// since by another window in place (a number rewritten, an animal marked deleted, the count
// unchanged) are sorted again into it, and so is the register opened again.
TEST_F(RegistresReproducteurs, ASaveThatKeepsTheNumbersShowsTheSameSortedListAndAnyNumberChangedIsSortedAgain) {
  for (const std::string& n : {"fr_10", "B", "FR_1", "b", "brebis", "fr_1"})
    ajouter(compteurs::ReproFem, reproducteur(n, "Texel", "A"));
  PropAnimRepro* f = ouvrir(QString::fromUtf8(references::registreBrebis().nom));
  ASSERT_TRUE(f);
  const auto lignes = [&f] {
    std::vector<std::string> l;
    for (int i = 0; i < f->liste()->count(); ++i)
      l.push_back(f->liste()->item(i)->text().toStdString() + "#" + std::to_string(f->liste()->item(i)->data(Qt::UserRole).toInt()));
    return l;
  };
  const std::vector<std::string> triees = {"B#2", "b#4", "brebis#5", "FR_1#3", "fr_1#6", "fr_10#1"};
  ASSERT_EQ(lignes(), triees);
  choisirLigne(f, ligneDe(f, "brebis"));
  ASSERT_TRUE(f->modeModification());
  f->findChild<QTextEdit*>(QStringLiteral("RichTextBox"))->setPlainText(QStringLiteral("Agnelle de tête"));
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_TRUE(textesAffiches().isEmpty());
  EXPECT_EQ(lireReproducteur(compteurs::ReproFem, 5).Observation.rfind("Agnelle de tête", 0), 0u);
  EXPECT_EQ(lignes(), triees);

  // Another window rewrites animal 1's number in place and marks animal 4 deleted: the next save
  // lists them as the file holds them.
  EnrReproducteur premier = lireReproducteur(compteurs::ReproFem, 1);
  premier.NumNational = "A";
  ASSERT_TRUE(reecrireReproducteur(compteurs::ReproFem, 1, premier));
  EnrReproducteur quatrieme = lireReproducteur(compteurs::ReproFem, 4);
  quatrieme.NumNational = "@@@b";
  ASSERT_TRUE(reecrireReproducteur(compteurs::ReproFem, 4, quatrieme));
  choisirLigne(f, ligneDe(f, "brebis"));
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  const std::vector<std::string> apres = {"A#1", "B#2", "brebis#5", "FR_1#3", "fr_1#6"};
  EXPECT_EQ(lignes(), apres);
  // The register opened again: the same list.
  ui::decharger(QString::fromUtf8(references::registreBrebis().nom));
  test::traiterEvenements();
  f = ouvrir(QString::fromUtf8(references::registreBrebis().nom));
  ASSERT_TRUE(f);
  EXPECT_EQ(lignes(), apres);
  ui::decharger(QString::fromUtf8(references::registreBrebis().nom));
  test::traiterEvenements();
}

// After a save the list box shows the same rows, scrolled where it was, none chosen, whether its
// rows were made again or not: a remark saved for an animal far down the list, then a deletion and
// a save.
TEST_F(RegistresReproducteurs, AfterASaveTheListStaysWhereItWasWithNoneChosen) {
  for (int n = 1; n <= 120; ++n) ajouter(compteurs::ReproFem, reproducteur("FR_" + std::to_string(1000 + n), "Texel", "A"));
  PropAnimRepro* f = ouvrir(QString::fromUtf8(references::registreBrebis().nom));
  ASSERT_TRUE(f);
  ASSERT_EQ(f->liste()->count(), 120);
  const auto etat = [f] {
    return std::to_string(f->liste()->count()) + " " + f->liste()->item(0)->text().toStdString() + " courante " +
           std::to_string(f->liste()->currentRow()) + " choisies " + std::to_string(f->liste()->selectedItems().size()) +
           " défilée " + std::to_string(f->liste()->verticalScrollBar()->value());
  };
  f->liste()->scrollToBottom();
  choisirLigne(f, 110);
  ASSERT_TRUE(f->modeModification());
  const int defilee = f->liste()->verticalScrollBar()->value();
  ASSERT_GT(defilee, 0);
  f->findChild<QTextEdit*>(QStringLiteral("RichTextBox"))->setPlainText(QStringLiteral("Boiterie"));
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_EQ(etat(), "120 FR_1001 courante -1 choisies 0 défilée " + std::to_string(defilee));
  EXPECT_FALSE(f->modeModification());
  // A deletion (its row taken out), then a save: the rows made again from the file.
  choisirLigne(f, 0);
  messages().reponses.push_back(true);
  QTest::keyClick(f->liste(), Qt::Key_Delete);
  ASSERT_EQ(f->liste()->count(), 119);
  f->liste()->scrollToBottom();
  choisirLigne(f, 100);
  const int ensuite = f->liste()->verticalScrollBar()->value();
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_EQ(etat(), "119 FR_1002 courante -1 choisies 0 défilée " + std::to_string(ensuite));
  ui::decharger(QString::fromUtf8(references::registreBrebis().nom));
  test::traiterEvenements();
}

// Numbers of letters beyond ASCII sort as their case-folded texts compare, whichever way their keys
// are made: letters of the first 256 characters (capital and small accented letters, the micro sign
// that folds outside them, the sharp s), characters beyond them (Œ, Ÿ, €).
TEST_F(RegistresReproducteurs, NumbersBeyondAsciiSortAsTheirCaseFoldedTexts) {
  const std::vector<std::string> numeros = {"ÄRA 1", "äRA 1", "µ 5", "M 5", "ß 2", "SS 2", "Œuf 3", "œUF 3", "ÿ 4", "Ÿ 4",
                                            "€ 6",   "À 7",   "à 7", "×÷ 8", "Ø 9", "ø 9",  "Zz",    "é",     "É",   "e"};
  for (const std::string& n : numeros) ajouter(compteurs::ReproFem, reproducteur(n, "Texel", "A"));
  PropAnimRepro* f = ouvrir(QString::fromUtf8(references::registreBrebis().nom));
  ASSERT_TRUE(f);
  // What a sort of the texts themselves gives: case-folded texts compared, equal ones in record order.
  std::vector<std::pair<QString, int>> attendu;
  for (int i = 0; i < f->liste()->count(); ++i)
    attendu.emplace_back(f->liste()->item(i)->text(), f->liste()->item(i)->data(Qt::UserRole).toInt());
  ASSERT_EQ(attendu.size(), numeros.size());
  std::vector<std::pair<QString, int>> trie = attendu;
  std::sort(trie.begin(), trie.end(), [](const auto& a, const auto& b) {
    const QString ca = a.first.toCaseFolded(), cb = b.first.toCaseFolded();
    return ca != cb ? ca < cb : a.second < b.second;
  });
  EXPECT_EQ(attendu, trie);
  ui::decharger(QString::fromUtf8(references::registreBrebis().nom));
  test::traiterEvenements();
}

TEST_F(RegistresReproducteurs, TheDeletionRecordKeepsOnlyTheMarkAndTheIdentityBoxes) {
  ajouter(compteurs::ReproFem, reproducteur("FR_111_111_11111", "Texel", "A"));
  ajouter(compteurs::ReproFem, reproducteur("FR_222_222_22222", "Texel", "B"));
  const std::string espace = test::enregistrement(std::string(compteurs::ReproFem.fichier), 2, 2067).substr(1959);
  PropAnimRepro* f = ouvrir(kBrebis);
  ASSERT_EQ(f->liste()->count(), 2);
  choisirLigne(f, 1);
  controle<QLineEdit>(f, "Text1_2")->setText("C12");
  const QString race = controle<QComboBox>(f, "Combo1")->currentText();
  const QString origine = controle<QComboBox>(f, "Combo2")->currentText();

  // No: nothing written. Yes: the record marked.
  const std::string avant = octets(compteurs::ReproFem.fichier);
  QTest::keyClick(f->liste(), Qt::Key_Delete);
  EXPECT_EQ(octets(compteurs::ReproFem.fichier), avant);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(f->liste()->count(), 2);
  messages().reponses.push_back(true);
  QTest::keyClick(f->liste(), Qt::Key_Backspace);
  test::Octets o;
  o.e(2).t("@@@", 40).t("FR", 2).t("C12", 15).t(race.toStdString(), 40).zeros(2).t(origine.toStdString(), 40).e(0).e(0).t("", 40)
      .t("", 40).zeros(1959 - 225);
  EXPECT_EQ(champs(compteurs::ReproFem, 2), o.str());
  EXPECT_EQ(test::enregistrement(std::string(compteurs::ReproFem.fichier), 2, 2067).substr(1959), espace) << "spare bytes kept";
  EXPECT_EQ(octets(compteurs::ReproFem.chemin), "2\r\n");
  ASSERT_EQ(f->liste()->count(), 1);
  EXPECT_EQ(f->liste()->currentRow(), -1);
  for (const char* t : {"Text1_0", "Text1_1", "Text1_2"}) EXPECT_EQ(controle<QLineEdit>(f, t)->text(), "") << t;
  EXPECT_EQ(test::texteBoite(f->identification()), "__________________");
  EXPECT_FALSE(f->modeModification());
  EXPECT_EQ(legende(f, 0), "Mère  RaceB0") << "the other boxes keep showing the deleted animal";
  EXPECT_EQ(combo(f, 0)->count(), 2) << "the panel lists it until the next loading";

  // Fault: a deletion key with no row selected asks nothing and writes nothing.
  const std::string apres = octets(compteurs::ReproFem.fichier);
  messages().reponses.push_back(true);
  QTest::keyClick(f->liste(), Qt::Key_Delete);
  EXPECT_EQ(messages().bips, 2);
  EXPECT_EQ(octets(compteurs::ReproFem.fichier), apres);
  EXPECT_EQ(f->liste()->count(), 1);

  // A save now appends with the empty country code and the deletion mask's text.
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(octets(compteurs::ReproFem.chemin), "3\r\n");
  const EnrReproducteur nouveau = lireReproducteur(compteurs::ReproFem, 3);
  EXPECT_EQ(nouveau.NumNational, "__________________");
  EXPECT_EQ(nouveau.CodePays, "");
}

TEST_F(RegistresReproducteurs, ARowNamingRecordZeroIsNeitherDeletedNorRewritten) {
  EnrReproducteur zero = reproducteur("FR_000_000_00000", "Texel", "Z");
  ASSERT_TRUE(FichierEnregistrements<EnrReproducteur>(std::string(compteurs::ReproMales.fichier)).ecrire(1, zero));
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproMales, 1));
  PropAnimRepro* f = ouvrir(kBeliers);
  ASSERT_EQ(f->liste()->count(), 1);
  choisirLigne(f, 0);
  EXPECT_FALSE(f->modeModification());
  EXPECT_EQ(legende(f, 0), "Mère  ") << "the reset sheet";
  const std::string avant = octets(compteurs::ReproMales.fichier);
  messages().reponses.push_back(true);
  QTest::keyClick(f->liste(), Qt::Key_Delete);
  EXPECT_EQ(messages().bips, 0);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(octets(compteurs::ReproMales.fichier), avant);
  test::saisir(f->identification(), "FR123456789012");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(octets(compteurs::ReproMales.chemin), "2\r\n") << "the save appends";
  EXPECT_EQ(octets(compteurs::ReproMales.fichier).substr(0, 2067), avant.substr(0, 2067));
}

// --- Refusals and faults ---------------------------------------------------------------------------

TEST_F(RegistresReproducteurs, AnAppendTakesTheCountAtTheMomentOfTheSave) {
  PropAnimRepro* f = ouvrir(kBrebis);
  // A weaning appends a ewe while the register is open.
  ajouter(compteurs::ReproFem, reproducteur("FR_555_555_55555", "Texel", "S"));
  const std::string sevree = champs(compteurs::ReproFem, 1);
  test::saisir(f->identification(), "FR12345678901");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(champs(compteurs::ReproFem, 1), sevree);
  EXPECT_EQ(lireReproducteur(compteurs::ReproFem, 2).NumNational, "FR_123_456_78901");
  EXPECT_EQ(lireReproducteur(compteurs::ReproFem, 2).Numero, 2);
  EXPECT_EQ(octets(compteurs::ReproFem.chemin), "2\r\n");
  EXPECT_EQ(f->liste()->count(), 2);
}

TEST_F(RegistresReproducteurs, RefusedSavesWriteNothing) {
  struct Cas {
    const char* numero;
    const char* rang;
    QString message;
  };
  const std::vector<Cas> cas = {
      {"ABCD", "", ui::kMessageNumeroIncorrect},
      {"  AB  ", "", ui::kMessageNumeroIncorrect},
      {"@@@12345", "", ui::kMessageNumeroIncorrect},
      {"FR-12345", "32768", ui::messageRangIncorrect()},
      {"FR-12345", "-32769", ui::messageRangIncorrect()},
  };
  PropAnimRepro* f = ouvrir(kBeliers);
  ASSERT_TRUE(test::cliquer(f, "OptionNumero_2"));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.numero);
    messages().journal.clear();
    f->identification()->setText(c.numero);
    controle<QLineEdit>(f, "Text")->setText(c.rang);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_EQ(textesAffiches(), QStringList{c.message});
    EXPECT_EQ(octets(compteurs::ReproMales.chemin), "0\r\n");
    EXPECT_EQ(octets(compteurs::ReproMales.fichier), "");
  }
  // Five characters pass; a rank of 32767 too.
  messages().journal.clear();
  f->identification()->setText("AB123");
  controle<QLineEdit>(f, "Text")->setText("32767");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(lireReproducteur(compteurs::ReproMales, 1).RangPortee, 32767);
  // The rank is checked where it is typed, as in the pedigree sheets.
  messages().journal.clear();
  test::saisir(controle<QLineEdit>(f, "Text"), "40000");
  EXPECT_EQ(textesAffiches(), QStringList{ui::messageRangIncorrect()});
}

TEST_F(RegistresReproducteurs, AFullRegisterAndAFailedWriteAreReportedAndWriteNothing) {
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, kNumeroMax));
  PropAnimRepro* f = ouvrir(kBrebis);
  test::saisir(f->identification(), "FR12345678901");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  ASSERT_EQ(textesAffiches().size(), 1);
  EXPECT_TRUE(textesAffiches()[0].contains("plein"));
  EXPECT_EQ(octets(compteurs::ReproFem.chemin), "32767\r\n");

  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 0));
  messages().journal.clear();
  essai::echouerALEcriture(1);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  essai::echouerALEcriture(0);
  ASSERT_EQ(textesAffiches().size(), 1);
  EXPECT_TRUE(textesAffiches()[0].contains("PropReproFem.fic")) << textesAffiches()[0].toStdString();
  EXPECT_EQ(octets(compteurs::ReproFem.chemin), "0\r\n");
}

// --- Showing an animal -----------------------------------------------------------------------------

TEST_F(RegistresReproducteurs, ANumberIsShownUnderTheFormatItFits) {
  struct Cas {
    const char* numero;
    int format;
  };
  const std::vector<Cas> cas = {{"FR_123_456_78901", 0}, {"FR_12_345_678_A1234", 1}, {"Bélier du Causse 7", 2}};
  for (const Cas& c : cas) ajouter(compteurs::ReproMales, reproducteur(c.numero, "Texel", "F"));
  PropAnimRepro* f = ouvrir(kBeliers);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.numero);
    const int ligne = ligneDe(f, c.numero);
    ASSERT_GE(ligne, 0);
    choisirLigne(f, ligne);
    EXPECT_EQ(test::texteBoite(f->identification()), c.numero);
    EXPECT_TRUE(controle<QRadioButton>(f, QString("OptionNumero_%1").arg(c.format))->isChecked());
    const int n = f->numeroAffiche();
    const std::string avant = champs(compteurs::ReproMales, n);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_EQ(champs(compteurs::ReproMales, n), avant) << "a save without changes writes the same bytes";
  }
  // A number that fits the mask in use keeps it: the free format shows every number.
  choisirLigne(f, ligneDe(f, "FR_123_456_78901"));
  EXPECT_TRUE(controle<QRadioButton>(f, "OptionNumero_2")->isChecked());
}

TEST_F(RegistresReproducteurs, ShowingAnAnimalReplacesTheSheetAndSelectsTheLastMatchingRows) {
  EnrReproducteur r = reproducteur("FR_123_456_78901", "Inconnue", "K");
  r.CodePays = "  ";
  r.Origine = "Durand";
  ajouter(compteurs::ReproFem, r);
  test::ajouterCarte(compteurs::TiersFournAnim, "Martin");
  test::ajouterCarte(compteurs::TiersFournAnim, "Durand");
  PropAnimRepro* f = ouvrir(kBrebis);
  auto* race = controle<QComboBox>(f, "Combo1");
  ASSERT_GE(race->currentIndex(), 0) << "the default breed before";
  choisirLigne(f, 0);
  EXPECT_EQ(race->currentIndex(), -1) << "no breed matches: no row of the list, not the previous breed";
  EXPECT_EQ(race->currentText(), "Inconnue") << "the stored breed shown";
  EXPECT_EQ(controle<QComboBox>(f, "Combo2")->currentIndex(), 1);
  EXPECT_EQ(controle<QLineEdit>(f, "Text1_1")->text(), "");
  for (int k = 0; k < 14; ++k) {
    const int i = 2 * k;
    EXPECT_EQ(legende(f, i), (k % 2 == 0 ? "Mère  RaceK" : "Père  RaceK") + QString::number(k));
    EXPECT_EQ(inscr(f, i), k % 2 == 0);
    EXPECT_EQ(texteCombo(f, i), "K" + QString::number(k));
    EXPECT_EQ(texteCombo(f, i + 1), "NomK" + QString::number(k));
    EXPECT_EQ(combo(f, i)->currentIndex(), -1);
  }
  EXPECT_EQ(controle<QLineEdit>(f, "Text")->text(), "4");
}

// A stored breed that the breed list does not hold (removed from the list since, written blank,
// with leading blanks) is shown as stored, never as the breed shown before it (the default one),
// and a save without a breed picked writes the record's bytes unchanged, the breed list left as
// it was; a breed picked in the list is saved.
TEST_F(RegistresReproducteurs, AStoredBreedNotInTheListIsShownAndSavedAsStored) {
  struct Cas {
    const char* quoi;
    std::string race;  // as stored, without its padding blanks
    QString montree;   // what Combo1 shows
  };
  const Cas cas[] = {
      {"a breed removed from the list", "Rouge de l'Ouest ancienne", "Rouge de l'Ouest ancienne"},
      {"an accented breed", "Mérinos à tête noire", "Mérinos à tête noire"},
      {"a blank breed", "", ""},
      {"leading blanks", "  Solognote x", "  Solognote x"},
  };
  for (const auto* registre : {&references::registreBrebis(), &references::registreBeliers()}) {
    SCOPED_TRACE(registre->nom);
    for (const Cas& c : cas)
      ajouter(registre->registre, reproducteur("FR_123_456_7890" + std::to_string(&c - cas), c.race, "B"));
    const std::string races = octets(chemins::Races);
    PropAnimRepro* f = ouvrir(QString::fromUtf8(registre->nom));
    ASSERT_TRUE(f);
    auto* race = controle<QComboBox>(f, "Combo1");
    ASSERT_EQ(race->currentText().trimmed(), "Berrichon du Cher") << "the default breed before any animal is shown";
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.quoi);
      const int n = static_cast<int>(&c - cas) + 1;
      const int ligne = ligneDe(f, QString::fromStdString("FR_123_456_7890" + std::to_string(n - 1)));
      ASSERT_GE(ligne, 0);
      // Shown after an animal of a listed breed, so that the box showed another breed just before.
      race->setCurrentIndex(race->findText("Texel", Qt::MatchStartsWith));
      choisirLigne(f, ligne);
      EXPECT_EQ(race->currentText(), c.montree);
      const std::string avant = champs(registre->registre, n);
      ASSERT_TRUE(test::cliquer(f, "Command1"));
      EXPECT_TRUE(messages().journal.empty());
      EXPECT_EQ(champs(registre->registre, n), avant) << "saved unchanged";
      EXPECT_EQ(octets(chemins::Races), races) << "the breed list is not touched";
    }
    // A breed picked in the list is saved.
    choisirLigne(f, ligneDe(f, "FR_123_456_78900"));
    ASSERT_TRUE(test::choisir(race, race->itemText(race->findText("Texel", Qt::MatchStartsWith))));
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    EXPECT_EQ(lireReproducteur(registre->registre, 1).Race, "Texel");
    EXPECT_EQ(octets(chemins::Races), races);
    ui::decharger(QString::fromUtf8(registre->nom));
  }
}

// --- The pedigree panel ----------------------------------------------------------------------------

class PanneauGenealogie : public RegistresReproducteurs {
 protected:
  PanneauGenealogie() {
    ajouter(compteurs::ReproFem, reproducteur("FR_100_000_00001", "Lacaune Lait", "D"));
    EnrReproducteur vide = EnrReproducteur::disposition().vierge();
    vide.NumNational = "  ";
    ajouter(compteurs::ReproFem, vide);
    ajouter(compteurs::ReproMales, reproducteur("FR_200_000_00001", "Suffolk", "S"));
    ajouter(compteurs::ReproMales, vide);
  }
};

TEST_F(PanneauGenealogie, ListsEwesInDamPositionsAndRamsInSirePositionsOfBothRegisters) {
  for (const QString& nom : {kBrebis, kBeliers}) {
    PropAnimRepro* f = ouvrir(nom);
    for (int i = 0; i < 28; i += 2) {
      const bool mere = i % 4 == 0;
      EXPECT_EQ(combo(f, i)->count(), mere ? 1 : 2) << "a blank ram is listed in the sire positions";
      EXPECT_EQ(combo(f, i + 1)->count(), 0);
      EXPECT_EQ(combo(f, i)->itemText(0), mere ? "FR_100_000_00001" : "FR_200_000_00001");
    }
    EXPECT_EQ(combo(f, 0)->model(), combo(f, 24)->model()) << "one list for the seven dam combos";
    EXPECT_EQ(f->liste()->count(), 1) << "a blank number is left out of the register's own list";
  }
}

TEST_F(PanneauGenealogie, APickFillsThePositionsBehindIt) {
  struct Cas {
    int combo;
    std::vector<int> remplies;  // positions filled from the picked animal's blocks 0, 1, 2...
  };
  const std::vector<Cas> cas = {{0, {2, 3, 6, 7, 8, 9}}, {2, {4, 5, 10, 11, 12, 13}}, {4, {6, 7}}, {12, {}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.combo);
    PropAnimRepro* f = ouvrir(kBeliers);
    const bool mere = c.combo % 4 == 0;
    const QString prefixe = mere ? "D" : "S";
    combo(f, c.combo)->setCurrentIndex(0);
    EXPECT_EQ(legende(f, c.combo), mere ? "Mère  Lacaune Lait" : "Père  Suffolk");
    EXPECT_TRUE(inscr(f, c.combo));
    EXPECT_EQ(texteCombo(f, c.combo + 1), mere ? "FR_100_000_00001" : "FR_200_000_00001");
    EXPECT_EQ(controle<QLineEdit>(f, "Text")->text(), c.combo == 0 ? "4" : "");
    std::vector<bool> remplie(14, false);
    for (std::size_t b = 0; b < c.remplies.size(); ++b) {
      const int q = c.remplies[b];
      remplie[static_cast<std::size_t>(q)] = true;
      const int i = 2 * q;
      EXPECT_EQ(legende(f, i), (q % 2 == 0 ? "Mère  Race" : "Père  Race") + prefixe + QString::number(b));
      EXPECT_EQ(inscr(f, i), b % 2 == 0);
      EXPECT_EQ(texteCombo(f, i), prefixe + QString::number(b));
      EXPECT_EQ(texteCombo(f, i + 1), "Nom" + prefixe + QString::number(b));
    }
    for (int q = 0; q < 14; ++q)
      if (!remplie[static_cast<std::size_t>(q)] && 2 * q != c.combo) {
        EXPECT_EQ(legende(f, 2 * q), q % 2 == 0 ? "Mère  " : "Père  ") << q;
        EXPECT_EQ(texteCombo(f, 2 * q), "") << q;
      }
    // Backspace leaves the bare sex word; the check box and the partner keep what they show.
    combo(f, c.combo)->setFocus();
    QTest::keyClick(combo(f, c.combo)->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(legende(f, c.combo), mere ? "Mère  " : "Père  ");
    EXPECT_EQ(texteCombo(f, c.combo), "");
    EXPECT_TRUE(inscr(f, c.combo));
    EXPECT_EQ(texteCombo(f, c.combo + 1), mere ? "FR_100_000_00001" : "FR_200_000_00001");
    ui::decharger(kBeliers);
    test::traiterEvenements();
  }
}

TEST_F(PanneauGenealogie, APickOfAnAnimalDeletedSinceCopiesTheMarkAndEmptyBlocks) {
  PropAnimRepro* f = ouvrir(kBrebis);
  ASSERT_TRUE(supprimerReproducteur(compteurs::ReproFem, 1, {}));
  combo(f, 0)->setCurrentIndex(0);
  EXPECT_EQ(texteCombo(f, 1), "@@@");
  for (int q : {2, 3, 6, 7, 8, 9}) {
    EXPECT_EQ(legende(f, 2 * q), q % 2 == 0 ? "Mère  " : "Père  ");
    EXPECT_FALSE(inscr(f, 2 * q));
    EXPECT_EQ(texteCombo(f, 2 * q), "");
  }
}

// --- The format dialogs ----------------------------------------------------------------------------

TEST_F(RegistresReproducteurs, TheFormatDialogFillsTheComboNamedLast) {
  for (const QString& nom : {kBrebis, kBeliers}) {
    PropAnimRepro* f = ouvrir(nom);
    const QString nomDialogue = QString::fromUtf8(f->registre().dialogue);
    combo(f, 2)->setFocus();
    QTest::keyClick(combo(f, 2)->lineEdit(), Qt::Key_A);
    EXPECT_EQ(partage::IndexComboFormat, 2);
    auto* d = dynamic_cast<PropAnimReproFormat*>(ui::fenetre(nomDialogue));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Numéro d'identification");
    EXPECT_FALSE(d->boite()->isEnabled()) << "no format chosen yet";
    EXPECT_EQ(texteCombo(f, 2), "");

    // Each format: its mask and empty text; capitals; Backspace empties the whole box.
    struct Cas {
      int format;
      QString vide;
      QString tape;
      QString lu;
    };
    const std::vector<Cas> cas = {{0, "________________", "fr12345678901", "FR_123_456_78901"},
                                  {1, "___________________", "fr12345678a1234", "FR_12_345_678_A1234"},
                                  {2, "", "abc", "ABC"}};
    for (const Cas& c : cas) {
      ASSERT_TRUE(test::cliquer(d, QString("OptionFormat_%1").arg(c.format)));
      EXPECT_TRUE(d->boite()->isEnabled());
      EXPECT_EQ(test::texteBoite(d->boite()), c.vide);
      test::taper(d->boite(), c.tape);
      EXPECT_EQ(test::texteBoite(d->boite()), c.lu);
      QTest::keyClick(d->boite(), Qt::Key_Backspace);
      EXPECT_EQ(test::texteBoite(d->boite()), c.vide);
    }
    // The free format: at most 20 characters; under 5 refused, the dialog open.
    test::taper(d->boite(), "abcd");
    ASSERT_TRUE(test::cliquer(d, "CommandFormatOK"));
    EXPECT_EQ(textesAffiches(), QStringList{ui::kMessageNumeroIncorrect});
    EXPECT_TRUE(ui::estChargee(nomDialogue));
    d->boite()->clear();
    test::taper(d->boite(), "abcde12345678901234567890");
    EXPECT_EQ(test::texteBoite(d->boite()), "ABCDE123456789012345");

    // A key in another combo: that combo is named; OK fills it only.
    combo(f, 4)->setEditText("X");
    QTest::keyClick(combo(f, 4)->lineEdit(), Qt::Key_Shift);
    EXPECT_EQ(partage::IndexComboFormat, 4);
    EXPECT_EQ(texteCombo(f, 4), "");
    ASSERT_EQ(ui::fenetre(nomDialogue), d) << "the dialog keeps its format and text";
    EXPECT_EQ(test::texteBoite(d->boite()), "ABCDE123456789012345");
    ASSERT_TRUE(test::cliquer(d, "CommandFormatOK"));
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(nomDialogue));
    EXPECT_EQ(texteCombo(f, 4), "ABCDE123456789012345");
    EXPECT_EQ(texteCombo(f, 2), "");
    EXPECT_EQ(combo(f, 4)->currentIndex(), -1);
    EXPECT_EQ(legende(f, 4), "Mère  ") << "only the number combo is filled";

    // Closing the register unloads an open dialog and sets the index back to 0.
    QTest::keyClick(combo(f, 6)->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(ui::estChargee(nomDialogue));
    messages().journal.clear();
    ui::decharger(nom);
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(nomDialogue));
    EXPECT_EQ(partage::IndexComboFormat, 0);
  }
}

// --- The windows that open the registers -----------------------------------------------------------

TEST_F(RegistresReproducteurs, ThePedigreeSheetsPlusOpensTheRegisterAndListsWhatItSaves) {
  test::Animal a = test::animalVierge("FR1234567890");
  const int n = test::ajouterAnimal(a);
  ASSERT_TRUE(ecrireParametres("\\Identite\\CourAnimal.fic",
                               {ValeurParametre::texte(std::to_string(n)), ValeurParametre::texte("FR1234567890"),
                                ValeurParametre::texte("5"), ValeurParametre::texte("A12"), ValeurParametre::vide()}));
  for (const auto* r : {&references::registreBrebis(), &references::registreBeliers()}) {
    auto* feuille = dynamic_cast<ui::FeuilleGenealogie*>(ui::afficher(QStringLiteral("Ident_Généalogie")));
    ASSERT_TRUE(feuille);
    test::traiterEvenements();
    const int i = r == &references::registreBrebis() ? 0 : 2;
    ASSERT_TRUE(test::cliquer(feuille, QString("CommandPlus_%1").arg(i)));
    auto* f = dynamic_cast<PropAnimRepro*>(ui::fenetre(QString::fromUtf8(r->nom)));
    ASSERT_TRUE(f) << r->nom;
    EXPECT_EQ(partage::FormAppelante, QString::fromUtf8(r->nom));
    EXPECT_EQ(feuille->indexComboPlus(), i);
    test::saisir(f->identification(), i == 0 ? "FR11111111111" : "FR22222222222");
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(feuille, &activation);
    ASSERT_EQ(combo(feuille, i)->count(), 1);
    EXPECT_EQ(combo(feuille, i)->itemText(0), i == 0 ? "FR_111_111_11111" : "FR_222_222_22222");
    ui::decharger(QString::fromUtf8(r->nom));
    test::traiterEvenements();
  }
}

TEST_F(RegistresReproducteurs, AnEntrySheetsRamsRuleFillsTheRamsRegistersThreeBoxes) {
  auto lignes = lireListe("\\Propos\\Animaux\\Catégories.fic");
  lignes.push_back(ligneListe("Verrats", "0.30", static_cast<int>(lignes.size()) + 1));
  ASSERT_TRUE(ecrireListe("\\Propos\\Animaux\\Catégories.fic", lignes));
  test::ajouterCarte(compteurs::TiersFournAnim, "Bergerie du Causse");
  QWidget* f = ui::afficher(QStringLiteral("Ident_Entrées"));
  ASSERT_TRUE(f);
  test::saisir(controle(f, "MaskEdBoxIdent"), "fr12345678901");
  test::saisir(controle(f, "MaskEdBoxDate_3"), "01/05/2009");
  ASSERT_TRUE(test::choisir(controle<QComboBox>(f, "Combo1_1"), "Lacaune Lait"));
  auto* categorie = controle<QComboBox>(f, "Combo1_6");
  categorie->setCurrentIndex(categorie->findText(QString("Verrats").leftJustified(40)));
  ASSERT_EQ(categorie->currentText().trimmed(), "Verrats");
  const QString origine = controle<QComboBox>(f, "Combo1_3")->currentText();
  const QString numero = test::texteBoite(controle(f, "MaskEdBoxIdent"));
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  auto* beliers = dynamic_cast<PropAnimRepro*>(ui::fenetre(kBeliers));
  ASSERT_TRUE(beliers);
  EXPECT_FALSE(numero.isEmpty());
  EXPECT_EQ(test::texteBoite(controle(beliers, "Text1_0")), numero);
  EXPECT_EQ(controle<QComboBox>(beliers, "Combo1")->currentText().trimmed(), "Lacaune Lait");
  EXPECT_EQ(controle<QComboBox>(beliers, "Combo2")->currentText(), origine);
  // Nothing is saved in the register until the breeder saves there; the breed and origin go with it.
  EXPECT_EQ(octets(compteurs::ReproMales.chemin), "0\r\n");
  test::saisir(beliers->identification(), "FR12345678901");
  ASSERT_TRUE(test::cliquer(beliers, "Command1"));
  EXPECT_EQ(rogner(lireReproducteur(compteurs::ReproMales, 1).Race), "Lacaune Lait");
}

TEST_F(RegistresReproducteurs, ClosingInsideTheHubShowsItsFiveEditorsElseEmptiesTheCaller) {
  ouvrir(kBrebis);
  partage::FormAppelante = "PropTiersFournAnim";
  ui::decharger(kBrebis);
  test::traiterEvenements();
  EXPECT_EQ(partage::FormAppelante, "");
  ouvrir(kBeliers);
  partage::FormAppelante = "PropAnim";
  ui::decharger(kBeliers);
  test::traiterEvenements();
  for (const char* nom : {"PropAnimCateg", "PropAnimEspèces", "PropAnimLots", "PropAnimViande"})
    EXPECT_TRUE(ui::estChargee(QString::fromUtf8(nom))) << nom;
  EXPECT_FALSE(ui::estChargee(kBrebis));
  EXPECT_EQ(partage::FormAppelante, "PropAnim");
}

TEST_F(RegistresReproducteurs, TheRegistersPlusButtonsOpenTheirEditors) {
  PropAnimRepro* f = ouvrir(kBrebis);
  ASSERT_TRUE(test::cliquer(f, "Command3"));
  EXPECT_TRUE(ui::estChargee("PropTiersFournAnim"));
  EXPECT_EQ(partage::FormAppelante, "PropTiersFournAnim");
}

}  // namespace
}  // namespace korvel
