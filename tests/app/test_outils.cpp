// The small tools of the main window: calculator, screen resolution, backup, mail, help, clipboard.
// The desktop is scripted: no test opens a real program or a real dialog.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QUrlQuery>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "DossierTemporaire.h"
#include "Essai.h"
#include "Fichiers.h"
#include "Outils.h"
#include "AnnuaireFenetres.h"

namespace fs = std::filesystem;

namespace korvel {
namespace {

using app::BureauScripte;

// The test fixture with a scripted desktop.
class Outils : public test::EssaiFenetres {
 protected:
  // The raw pointer is taken before the move, since b is empty afterwards. installerBureau
  // receives the ownership, and the tests go on scripting the desktop through bureau().
  // Registering the tools lets ui::afficher find their windows by name.
  Outils() {
    auto b = std::make_unique<BureauScripte>();
    bureau_ = b.get();
    app::installerBureau(std::move(b));
    app::enregistrerOutils();
  }
  // Runs before the destructor of the base fixture. bureau_ must not be used after this call.
  ~Outils() override { app::installerBureau(nullptr); }

  BureauScripte& bureau() { return *bureau_; }

 private:
  // Not owned; it is only good while the scripted desktop stays installed.
  BureauScripte* bureau_ = nullptr;
};

// A folder of its own outside the data folder, removed at the end.
class DossierExterne {
 public:
  // Two random draws in the name keep test processes running side by side from sharing a folder.
  DossierExterne() {
    std::random_device rd;
    racine_ = fs::temp_directory_path() / ("korvel-ext-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(racine_);
  }
  // The error_code form does not throw on a file system error, which would end the program if it
  // left a destructor. A folder that cannot be removed is left behind without failing the test.
  ~DossierExterne() {
    std::error_code ec;
    fs::remove_all(racine_, ec);
  }
  const fs::path& racine() const { return racine_; }

 private:
  fs::path racine_;
};

// Binary mode keeps the bytes as they are, so that CRLF line ends can be compared. A file that
// cannot be opened gives an empty string.
std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Creates the parent folders as needed and replaces a file that is already there.
void ecrire(const fs::path& p, std::string_view contenu) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << contenu;
}

// Every regular file under `racine`, by relative path, with its bytes.
std::map<std::string, std::string> contenu(const fs::path& racine) {
  std::map<std::string, std::string> m;
  // The directory iterator throws on a missing folder; an absent one counts as empty instead.
  if (!fs::exists(racine)) return m;
  // Folders themselves leave no entry, so an empty one has to be checked separately.
  // generic_string puts "/" between the parts on every platform, as in the keys built by
  // donneesASauver.
  for (const auto& e : fs::recursive_directory_iterator(racine))
    if (e.is_regular_file()) m[fs::relative(e.path(), racine).generic_string()] = lire(e.path());
  return m;
}

// What a backup must hold: the five data folders and the two top files of the data folder.
std::map<std::string, std::string> donneesASauver(const fs::path& racine) {
  // Built from the source folder with the keys contenu gives for the finished copy, such as
  // "Agendas/20240312.rtf", so the two maps can be compared directly. A missing top file is left
  // out rather than expected as empty.
  std::map<std::string, std::string> m;
  for (const char* d : {"Agendas", "Identite", "Production", "Sanitaire", "Propos"})
    for (const auto& [p, o] : contenu(racine / d)) m[std::string(d) + "/" + p] = o;
  for (const char* f : {"Init.fic", "ExplAdmin.fic"})
    if (fs::exists(racine / f)) m[f] = lire(racine / f);
  return m;
}

// ---- Calculator ----

TEST(MoteurCalcul, KeySequencesGiveTheDisplay) {
  // Each pair is a key sequence and the display it must leave. In "2+3*4=" the "*" first completes
  // 2+3, so 5*4 gives 20. In "5+3==" the second "=" has nothing left to do. "1/3*3=" must give 1
  // and not 0.999999999999, so the calculation goes on from the full value and not from the twelve
  // digits shown. After "=", a digit starts a new number while an operation goes on from the
  // result: "7=3" shows 3, "7=+2=" gives 9.
  const std::pair<const char*, const char*> cas[] = {
      {"", "0"},
      {"7", "7"},
      {"007", "7"},
      {"12+7=", "19"},
      {"12+7", "7"},
      {"12+", "12"},
      {"9-4=", "5"},
      {"6*7=", "42"},
      {"6x7=", "42"},
      {"10/4=", "2.5"},
      {"3.5*2=", "7"},
      {"3,5*2=", "7"},
      {"1..2+1=", "2.2"},
      {".5+.5=", "1"},
      {"2+3*4=", "20"},           // chained from left to right
      {"2+3*", "5"},              // the running result shows at the next operation
      {"9--4=", "5"},             // two operations in a row: the last one counts
      {"9-*4=", "36"},
      {"5+=", "10"},              // the shown value serves as second operand
      {"5+3==", "8"},
      {"=", "0"},
      {"0.1+0.2=", "0.3"},
      {"1/3=", "0.333333333333"},
      {"1/3*3=", "1"},
      {"2-5=", "-3"},
      {"0-0=", "0"},
      {"1/0=", ""},               // division by zero: an empty display, never a crash
      {"1/0", "0"},
      {"8/0+", ""},
      {"1/0=+", ""},
      {"1/0=5+1=", "6"},          // a digit starts afresh
      {"1/0=C", "0"},
      {"12+7C", "0"},
      {"12+7C3=", "3"},
      {"999999999999999999999", "999999999999999"},  // at most 15 digits
      {"99999999*99999999=", "9.9999998e+15"},
      {"7=3", "3"},
      {"7=+2=", "9"},
      {"1a2?", "12"},             // other keys are ignored
  };
  for (const auto& [suite, affichage] : cas) {
    // A new engine for each sequence, so that no pending operation or error passes from one case
    // to the next.
    app::MoteurCalcul m;
    m.touches(suite);
    EXPECT_EQ(m.affichage().toStdString(), affichage) << suite;
  }
}

// Checks that the window passes both its buttons and the keyboard on to the calculation. The
// arithmetic itself is covered by the table above.
TEST_F(Outils, CalculatorWindowIsDrivenByItsButtonsAndKeys) {
  QWidget* w = ui::afficher("Calcul");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "Calcul");
  auto* affichage = test::controle<QLineEdit>(w, "TextAffichage");
  ASSERT_NE(affichage, nullptr);
  EXPECT_EQ(affichage->text(), "0");
  // Enters 12,5 * 4 =, which gives 50. The decimal key is a comma, while results are shown with a
  // point.
  for (const char* b : {"CommandChiffre_1", "CommandChiffre_2", "CommandVirgule", "CommandChiffre_5",
                        "CommandMultiplication", "CommandChiffre_4", "CommandEgal"})
    ASSERT_TRUE(test::cliquer(w, b)) << b;
  EXPECT_EQ(affichage->text(), "50");
  ASSERT_TRUE(test::cliquer(w, "CommandDivision"));
  ASSERT_TRUE(test::cliquer(w, "CommandChiffre_0"));
  ASSERT_TRUE(test::cliquer(w, "CommandEgal"));
  EXPECT_EQ(affichage->text(), "");
  ASSERT_TRUE(test::cliquer(w, "C"));
  EXPECT_EQ(affichage->text(), "0");
  // The keys go to the window itself and not to the display field, so the window has to handle
  // them: Return acts as "=", and Escape brings the display back to 0.
  QTest::keyClicks(w, "7,5-2");
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(affichage->text(), "5.5");
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_EQ(affichage->text(), "0");
}

// ---- Screen resolution ----

TEST(ModesEcran, TheSixModes) {
  // The order counts as much as the values: the radio buttons are numbered by position, so
  // Option1_2 is 1024 x 768 and Option1_5 is 1600 x 1200.
  QStringList libelles;
  for (const auto& m : app::modesEcran()) libelles << app::libelleMode(m);
  EXPECT_EQ(libelles, QStringList({"640 x 480", "800 x 600", "1024 x 768", "1152 x 864", "1280 x 1024",
                                   "1600 x 1200"}));
}

// Here the desktop is left as the fixture sets it up and does not change modes. The choice is
// still recorded, the user is told it cannot be applied, and the window closes.
TEST_F(Outils, ScreenResolutionIsRecordedAndTheWindowSaysItCannotBeApplied) {
  EXPECT_FALSE(app::modeEcranEnregistre());
  auto* w = qobject_cast<app::Ecran*>(ui::afficher("Ecran"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Trevane - Korvel - Résolution d'écran");
  // With no recorded mode, no option may be ticked, not even the first.
  for (int k = 0; k < 6; ++k) {
    auto* o = test::controle<QRadioButton>(w, QStringLiteral("Option1_%1").arg(k));
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->isChecked());
  }
  // OK with nothing ticked: a beep, nothing written.
  EXPECT_FALSE(w->valider());
  EXPECT_EQ(messages().bips, 1);
  EXPECT_FALSE(existe(app::kFichierEcran));

  test::controle<QRadioButton>(w, "Option1_2")->click();
  ASSERT_TRUE(test::cliquer(w, "CommandOK"));
  // Width and height separated by a comma, on one line ended by CRLF; modeEcranEnregistre reads
  // the same file back.
  EXPECT_EQ(test::octets(app::kFichierEcran), "1024,768\r\n");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Information);
  EXPECT_TRUE(messages().journal[0].texte.contains("ne permet pas")) << messages().journal[0].texte.toStdString();
  EXPECT_TRUE(messages().journal[0].texte.contains("1024 x 768"));
  // The desktop was not even asked to change the mode.
  EXPECT_TRUE(bureau().modesDemandes.empty());
  EXPECT_FALSE(w->isVisible());

  // Opened again, the window shows the recorded choice.
  ui::decharger("Ecran");
  test::traiterEvenements();
  w = qobject_cast<app::Ecran*>(ui::afficher("Ecran"));
  EXPECT_TRUE(test::controle<QRadioButton>(w, "Option1_2")->isChecked());
  // Stops the test if no mode is chosen, before the optional is dereferenced on the next line.
  ASSERT_TRUE(w->modeChoisi());
  EXPECT_EQ(w->modeChoisi()->largeur, 1024);
}

TEST_F(Outils, ScreenResolutionIsAppliedWhereTheDesktopAllowsIt) {
  // Has to be set before valider, which decides whether to ask the desktop for the change.
  bureau().modeChangeable = true;
  auto* w = qobject_cast<app::Ecran*>(ui::afficher("Ecran"));
  test::controle<QRadioButton>(w, "Option1_5")->click();
  EXPECT_TRUE(w->valider());
  ASSERT_EQ(bureau().modesDemandes.size(), 1u);
  EXPECT_EQ(bureau().modesDemandes[0], std::make_pair(1600, 1200));
  // When the mode is applied there is nothing to tell the user, so no message appears.
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(test::octets(app::kFichierEcran), "1600,1200\r\n");
}

TEST_F(Outils, ScreenResolutionThatCannotBeRecordedIsSaidAndNotApplied) {
  bureau().modeChangeable = true;
  // A file where the settings folder should be: nothing can be written under it.
  fs::remove_all(chemin("\\Propos\\Paramètres"));
  test::poser("\\Propos\\Paramètres", "");
  auto* w = qobject_cast<app::Ecran*>(ui::afficher("Ecran"));
  test::controle<QRadioButton>(w, "Option1_1")->click();
  // The desktop would accept the change here, yet it is not asked: a mode that could not be
  // recorded is not applied. The window stays open for another try.
  EXPECT_FALSE(w->valider());
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_TRUE(bureau().modesDemandes.empty());
  EXPECT_TRUE(w->isVisible());
}

// The first file is well formed but its mode is not on the list, the second cannot be read as a
// mode. Both count as no recorded choice.
TEST_F(Outils, ARecordedModeOutsideTheSixIsIgnored) {
  test::poser(app::kFichierEcran, "1920,1080\r\n");
  EXPECT_FALSE(app::modeEcranEnregistre());
  test::poser(app::kFichierEcran, "junk");
  EXPECT_FALSE(app::modeEcranEnregistre());
}

// ---- Backup ----

TEST_F(Outils, BackupCopiesTheDataFoldersAndTheTopFiles) {
  // Two files that must be copied, one of them deep in a subfolder with a zero byte in its
  // content, and two that must not: a folder outside the five, and a top file other than the two
  // expected.
  test::poser("\\Agendas\\20240312.rtf", "{\\rtf1 note}");
  test::poser("\\Propos\\Animaux\\Sous\\profond.fic", std::string("\x00\x01\xff", 3));
  test::poser("\\Autre\\pas-sauve.txt", "x");
  test::poser("\\pas-sauve.fic", "x");
  // The fixture makes the data folder the current one.
  const fs::path racine = fs::current_path();
  const auto attendu = donneesASauver(racine);
  // A lower limit, so that the comparison below cannot pass on two nearly empty maps.
  ASSERT_GT(attendu.size(), 20u);
  ASSERT_TRUE(attendu.count("Init.fic") && attendu.count("ExplAdmin.fic"));

  DossierExterne cle;
  const app::BilanSauvegarde b = app::sauvegarder(cle.racine());
  ASSERT_TRUE(b.resultat.ok) << b.resultat.message;
  // The temporary folder may be reached through a link, and the backup reports the resolved path,
  // so the expected path is resolved as well.
  EXPECT_EQ(b.dossier, fs::weakly_canonical(cle.racine()) / "KORVELSAV");
  EXPECT_EQ(contenu(cle.racine() / "KORVELSAV"), attendu);
  EXPECT_EQ(b.fichiers, static_cast<int>(attendu.size()));
  EXPECT_TRUE(fs::is_directory(cle.racine() / "KORVELSAV" / "Production"));  // empty folders too
  // Nothing else beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(cle.racine()), fs::directory_iterator()), 1);

  // A second backup replaces the first: a removed file goes, a changed one is new.
  fs::remove(racine / "Agendas" / "20240312.rtf");
  ecrire(racine / "Agendas" / "20240313.rtf", "{\\rtf1 autre}");
  ecrire(racine / "ExplAdmin.fic", "\"Ferme\"\r\n");
  const app::BilanSauvegarde b2 = app::sauvegarder(cle.racine());
  ASSERT_TRUE(b2.resultat.ok) << b2.resultat.message;
  // The expected content is worked out again, because the data folder has changed since the first
  // copy.
  EXPECT_EQ(contenu(cle.racine() / "KORVELSAV"), donneesASauver(racine));
  EXPECT_FALSE(fs::exists(cle.racine() / "KORVELSAV" / "Agendas" / "20240312.rtf"));
  EXPECT_EQ(std::distance(fs::directory_iterator(cle.racine()), fs::directory_iterator()), 1);
}

TEST_F(Outils, AFailedBackupSaysSoAndKeepsThePreviousOne) {
  DossierExterne cle;
  ASSERT_TRUE(app::sauvegarder(cle.racine()).resultat.ok);
  // Taken before the failure, to prove that the earlier backup is kept byte for byte.
  const auto precedente = contenu(cle.racine() / "KORVELSAV");
  ASSERT_FALSE(precedente.empty());

  // A note that cannot be read (a link to nothing) stops the copy half-way.
  test::poser("\\Agendas\\20240101.rtf", "{\\rtf1 a}");
  // A link to nothing cannot be opened even by the superuser, whereas a file protected by its
  // permissions could be, and the test would then not fail as intended.
  fs::create_symlink(fs::current_path() / "absent.rtf", chemin("\\Agendas\\20240102.rtf"));
  const app::BilanSauvegarde b = app::sauvegarder(cle.racine());
  EXPECT_FALSE(b.resultat.ok);
  // The message has to name the file that stopped the copy, so the user knows which one to look
  // at.
  EXPECT_NE(b.resultat.message.find("20240102.rtf"), std::string::npos) << b.resultat.message;
  EXPECT_NE(b.resultat.message.find("n'a pas été faite"), std::string::npos);
  // The count is zero even if some files were copied before the failure, since none of them is in
  // a backup that can be used.
  EXPECT_EQ(b.fichiers, 0);
  EXPECT_EQ(contenu(cle.racine() / "KORVELSAV"), precedente);
  EXPECT_EQ(std::distance(fs::directory_iterator(cle.racine()), fs::directory_iterator()), 1);

  // Through the menu item: the failure is shown, never a success.
  bureau().dossierChoisi = QString::fromStdString(cle.racine().string());
  app::OuvrirSauvegarde(nullptr);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_FALSE(messages().journal[0].texte.contains("terminée"));
}

TEST_F(Outils, BackupRefusesADestinationItCannotUse) {
  DossierExterne ext;
  ecrire(ext.racine() / "fichier", "x");
  const fs::path racine = fs::current_path();
  // Two rules with their own messages: the destination must be an existing folder, and must not
  // lie inside a data folder, where the backup would become part of the data it copies. The last
  // row ends in "." so that the path has to be normalised before it is compared.
  const std::pair<fs::path, const char*> cas[] = {
      {ext.racine() / "absent", "n'existe pas"},
      {ext.racine() / "fichier", "n'existe pas"},  // a file, not a folder
      {"", "n'existe pas"},
      {racine / "Propos", "dans le dossier de données"},
      {racine / "Propos" / "Animaux", "dans le dossier de données"},
      {racine / "Agendas" / ".", "dans le dossier de données"},
  };
  for (const auto& [dest, message] : cas) {
    const app::BilanSauvegarde b = app::sauvegarder(dest);
    EXPECT_FALSE(b.resultat.ok) << dest;
    EXPECT_NE(b.resultat.message.find(message), std::string::npos) << b.resultat.message;
  }
  // The refusal comes before anything is created.
  EXPECT_FALSE(fs::exists(racine / "Propos" / "KORVELSAV"));
  // A folder nobody can write into, not even the superuser.
  if (fs::is_directory("/proc")) {
    const app::BilanSauvegarde b = app::sauvegarder("/proc");
    EXPECT_FALSE(b.resultat.ok);
    EXPECT_NE(b.resultat.message.find("Écriture impossible dans le dossier /proc"), std::string::npos)
        << b.resultat.message;
  }
  // The data folder itself may hold the backup: KORVELSAV beside the data folders.
  EXPECT_TRUE(app::sauvegarder(racine).resultat.ok);
  EXPECT_TRUE(fs::exists(racine / "KORVELSAV" / "Init.fic"));
}

TEST_F(Outils, BackupMenuItemAsksForTheFolderAndReports) {
  // An empty choice stands for a cancelled dialog: the user was asked once, and no message
  // follows, neither of success nor of failure.
  bureau().dossierChoisi.clear();  // cancelled
  app::OuvrirSauvegarde(nullptr);
  EXPECT_EQ(bureau().titresChoix.size(), 1);
  EXPECT_TRUE(messages().journal.empty());

  DossierExterne cle;
  bureau().dossierChoisi = QString::fromStdString(cle.racine().string());
  app::OuvrirSauvegarde(nullptr);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Information);
  EXPECT_TRUE(messages().journal[0].texte.startsWith("Sauvegarde terminée"));
  EXPECT_TRUE(fs::exists(cle.racine() / "KORVELSAV" / "ExplAdmin.fic"));
}

// ---- Mail ----

TEST(Courrier, AddressRules) {
  // controlerAdresse returns an empty string for a good address and the reason for a bad one. A
  // "+" and accented Latin letters are accepted in the part before the "@".
  for (const char* bonne : {"a@b.fr", "jean.dupont@ferme-martin.fr", "eleveur+agnelage@exemple.com", "élevage@exemple.fr"})
    EXPECT_TRUE(app::controlerAdresse(QString::fromUtf8(bonne)).isEmpty()) << bonne;
  // Besides malformed addresses, these hold line breaks, which could start a new mail header; "?",
  // "&", "%" and "#", which have a meaning in a mailto URL; and "," or ";", which would add
  // recipients. The last one has a letter outside the Latin script.
  for (const char* mauvaise :
       {"", "ab.fr", "a@b", "@b.fr", "a@", "a@b.", "a@@b.fr", "a@b@c.fr", "a b@c.fr", "a@b.fr\r\nBcc: x@y.fr",
        "a@b.fr\n", "a@b.fr?bcc=x@y.fr", "a@b.fr&body=x", "<a@b.fr>", "a@b.fr%0D%0ABcc:x@y.fr", "\"a\"@b.fr",
        "a@b.fr,c@d.fr", "a@b.fr;c@d.fr", "a@b.fr#x", "a\t@b.fr", "李@b.fr"})
    EXPECT_FALSE(app::controlerAdresse(QString::fromUtf8(mauvaise)).isEmpty()) << mauvaise;
  // urlCourrier checks the address itself and returns nothing for a bad one, so a caller that
  // skips the check still gets no URL.
  EXPECT_FALSE(app::urlCourrier("a@b.fr\r\nBcc: x@y.fr", "s", "m"));
}

TEST(Courrier, MessageIsPercentEncodedIntoTheUrl) {
  const auto url = app::urlCourrier("eleveur@exemple.fr", "Vaccins & soins", "Bonjour,\nprix = 5 %\n#1 +2");
  ASSERT_TRUE(url);
  // A line break in the message becomes %0D%0A, as mailto requires, and "+" becomes %2B, since
  // some readers take a bare "+" for a space.
  EXPECT_EQ(url->toString(QUrl::FullyEncoded).toStdString(),
            "mailto:eleveur@exemple.fr?subject=Vaccins%20%26%20soins&body=Bonjour%2C%0D%0Aprix%20%3D%205%20%25%0D%0A"
            "%231%20%2B2");

  // objetLu and messageLu are what must come back once the URL is decoded. They differ from the
  // input only in line breaks: those of the subject become one space, those of the message CRLF.
  struct Cas {
    QString objet, message, objetLu, messageLu;
  };
  // The subject with "Bcc" stays on one line, so it cannot become a header. "50%25" must come back
  // as typed, which means a "%" already in the text is encoded again. The last row tries to add
  // fields of its own and must stay plain text.
  const Cas cas[] = {
      {"Agnelage", "", "Agnelage", ""},
      {"", "seul", "", "seul"},
      {"x\r\nBcc: espion@x.fr", "a", "x Bcc: espion@x.fr", "a"},
      {"a\nb", "l1\r\nl2\rl3\nl4", "a b", "l1\r\nl2\r\nl3\r\nl4"},
      {"50%25 &amp; %0D%0A", "=?&#%%%", "50%25 &amp; %0D%0A", "=?&#%%%"},
      {QString::fromUtf8("Né le 12/03 — € ✓"), QString::fromUtf8("brebis n° 12 😀"),
       QString::fromUtf8("Né le 12/03 — € ✓"), QString::fromUtf8("brebis n° 12 😀")},
      {"&subject=pirate", "&body=pirate&to=x@y.fr", "&subject=pirate", "&body=pirate&to=x@y.fr"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.objet.toStdString() + " / " + c.message.toStdString());
    const auto u = app::urlCourrier("a@b.fr", c.objet, c.message);
    ASSERT_TRUE(u);
    const QByteArray encode = u->toEncoded();
    // None of these may appear unencoded: a "#" would cut the message off as a fragment, and the
    // others are not allowed in a URL.
    for (const char interdit : {'\r', '\n', ' ', '#'}) EXPECT_FALSE(encode.contains(interdit));
    // The "?" is there once if either field is filled, and the "&" only between two fields. An
    // empty field is left out altogether, so "seul" without a subject gives one query item.
    EXPECT_EQ(encode.count('?'), 1 - (c.objet.isEmpty() && c.message.isEmpty()));
    EXPECT_EQ(encode.count('&'), (!c.objet.isEmpty() && !c.message.isEmpty()) ? 1 : 0);
    EXPECT_EQ(u->scheme(), "mailto");
    EXPECT_EQ(u->path(), "a@b.fr");
    const QUrlQuery q(*u);
    EXPECT_EQ(q.queryItems().size(), (c.objet.isEmpty() ? 0 : 1) + (c.message.isEmpty() ? 0 : 1));
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), c.objetLu);
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), c.messageLu);
  }
}

TEST_F(Outils, MailWindowOpensTheMailProgramOnTheMessageAndKeepsTheRecipient) {
  EXPECT_EQ(app::adresseCourrier(), "");
  QWidget* w = ui::afficher("Courrier");
  ASSERT_NE(w, nullptr);
  auto* destinataire = test::controle<QLineEdit>(w, "TextDestinataire");
  auto* objet = test::controle<QLineEdit>(w, "TextObjet");
  auto* message = test::controle<QPlainTextEdit>(w, "TextMessage");
  ASSERT_TRUE(destinataire && objet && message);

  // An address that could add a header is refused: nothing opened, nothing recorded.
  destinataire->setText("veto@exemple.fr\nBcc: x@y.fr");
  objet->setText("Visite");
  ASSERT_TRUE(test::cliquer(w, "CommandEnvoyer"));
  EXPECT_TRUE(bureau().urls.empty());
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_FALSE(existe(app::kFichierCourrier));

  test::taper(destinataire, "veto@exemple.fr");
  message->setPlainText("Pouvez-vous passer mardi ?\nMerci");
  // Sends through the control named Envoyer, where the refused attempt used CommandEnvoyer: both
  // must lead to the same action.
  ASSERT_TRUE(test::cliquer(w, "Envoyer"));
  ASSERT_EQ(bureau().urls.size(), 1u);
  EXPECT_EQ(bureau().urls[0].toString(QUrl::FullyEncoded).toStdString(),
            "mailto:veto@exemple.fr?subject=Visite&body=Pouvez-vous%20passer%20mardi%20%3F%0D%0AMerci");
  EXPECT_EQ(test::octets(app::kFichierCourrier), "\"veto@exemple.fr\"\r\n");
  EXPECT_EQ(app::adresseCourrier(), "veto@exemple.fr");
  EXPECT_FALSE(w->isVisible());
  // Still the one message from the refused address: a successful hand-over to the mail program
  // closes the window without a word.
  EXPECT_EQ(messages().journal.size(), 1u);

  // Opened again, the recipient is the recorded one.
  ui::decharger("Courrier");
  test::traiterEvenements();
  w = ui::afficher("Courrier");
  EXPECT_EQ(test::controle<QLineEdit>(w, "TextDestinataire")->text(), "veto@exemple.fr");

  // No mail program: said, not reported as sent.
  bureau().ouvertureReussie = false;
  EXPECT_FALSE(qobject_cast<app::Courrier*>(w)->envoyer());
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(messages().journal[1].texte.contains("courrier"));
  EXPECT_TRUE(w->isVisible());
}

// ---- Help ----

TEST_F(Outils, HelpOpensTheManualOfTheProgramFolderWithTheViewer) {
  // Stands for the program folder, so the test decides whether the manual is there and does not
  // depend on where the program was built.
  DossierExterne programme;
  const QString dossier = QString::fromStdString(programme.racine().string());

  // No manual: said, nothing opened.
  EXPECT_FALSE(app::OuvrirAide(nullptr, dossier));
  EXPECT_TRUE(bureau().urls.empty());
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("Aide_générale.pdf"));
  EXPECT_TRUE(messages().journal[0].texte.contains("introuvable"));

  // The file name has accents. u8path reads it as UTF-8, whatever encoding the platform uses for
  // narrow paths.
  ecrire(programme.racine() / fs::u8path("Aide_générale.pdf"), "%PDF-1.4");
  EXPECT_TRUE(app::OuvrirAide(nullptr, dossier));
  ASSERT_EQ(bureau().urls.size(), 1u);
  EXPECT_TRUE(bureau().urls[0].isLocalFile());
  EXPECT_EQ(bureau().urls[0].toLocalFile(), dossier + "/Aide_générale.pdf");
  EXPECT_EQ(messages().journal.size(), 1u);

  // No viewer: said.
  bureau().ouvertureReussie = false;
  // The manual is there but no viewer opens it, so this message differs from the one for a missing
  // file.
  EXPECT_FALSE(app::OuvrirAide(nullptr, dossier));
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(messages().journal[1].texte.contains("lecteur de PDF"));

  // The menu form looks in the program's own folder.
  app::OuvrirAide(nullptr);
  // This form returns nothing to check, so its effect is read from the messages and the requested
  // addresses together. Both records carry over from the steps above, and a step added there
  // changes this total.
  EXPECT_EQ(messages().journal.size() + bureau().urls.size(), 5u);
}

// ---- Clipboard ----

TEST_F(Outils, TextGoesToTheClipboard) {
  // Read back through Qt's own clipboard, the one other widgets paste from.
  app::copierDansPressePapiers("12/03/2024");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12/03/2024");
}

}  // namespace
}  // namespace korvel
