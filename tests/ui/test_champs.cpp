// The entry boxes' rules: colours, Enter as Tab, the date check and Backspace in date boxes, the
// number and country-code filters and the country-code check.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Essai.h"
#include "EssaiBoites.h"

namespace korvel {
namespace {

using ui::BoiteMasquee;

// A small window: a date box, a number box, a national-number box (box 1 of the register), a
// country box, a name box and a last plain box, in this tab order.
class FenetreChamps : public QWidget {
 public:
  FenetreChamps() {
    auto* l = new QVBoxLayout(this);
    date = new BoiteMasquee(ui::kMasqueDate, this);
    date->setObjectName("MaskEdBoxDate_0");
    nombre = new QLineEdit(this);
    nombre->setObjectName("TextNb_2");
    numero = new QLineEdit(this);
    numero->setObjectName("TextNb_1");
    pays = new QLineEdit(this);
    pays->setObjectName("Text_1");
    nom = new QLineEdit(this);
    nom->setObjectName("Text_3");
    dernier = new QLineEdit(this);
    dernier->setObjectName("Dernier");
    for (QWidget* w : std::initializer_list<QWidget*>{date, nombre, numero, pays, nom, dernier}) l->addWidget(w);
    ui::installerChampDate(date);
    ui::installerChampNombre(nombre);
    ui::installerChampNombre(numero, true);
    ui::installerChampCodePays(pays);
    ui::installerChampTexte(nom);
  }
  BoiteMasquee* date;
  QLineEdit *nombre, *numero, *pays, *nom, *dernier;
};

using Champs = test::EssaiFenetres;

// --- Dates ---------------------------------------------------------------------------------------

struct CasDate {
  const char* tape;     // typed into the empty box
  const char* reste;    // the box's text once left
  int bips;
};

const CasDate kDates[] = {
    {"", "__/__/____", 0},             // an empty date is accepted
    {"07032009", "07/03/2009", 0},
    {"29022009", "29/02/2009", 0},     // 29 February in every year
    {"29022100", "29/02/2100", 0},
    {"31122009", "31/12/2009", 0},
    {"30062009", "30/06/2009", 0},
    {"01011900", "01/01/1900", 0},
    {"31042009", "__/__/____", 2},     // beyond the month's length
    {"31062009", "__/__/____", 2},
    {"30022009", "__/__/____", 2},
    {"12132009", "__/__/____", 2},     // wrong month
    {"01002009", "__/__/____", 2},
    {"00012009", "__/__/____", 3},     // wrong day
    {"32012009", "__/__/____", 3},
    {"01011899", "__/__/____", 1},     // before 1900
    {"150320", "__/__/____", 1},       // year half typed: 20
    {"0103", "__/__/____", 1},         // no year
    {"1", "__/__/____", 3},            // day half typed
    {"013", "__/__/____", 2},          // month half typed
};

class ControleDate : public test::EssaiFenetres, public testing::WithParamInterface<CasDate> {};

TEST_P(ControleDate, ALeftDateIsKeptOrEmptiedWithItsBeeps) {
  const CasDate& c = GetParam();
  FenetreChamps f;
  test::activer(&f);
  test::saisir(f.date, QString::fromUtf8(c.tape));
  EXPECT_EQ(test::texteBoite(f.date), QString::fromUtf8(c.reste)) << "typed " << c.tape;
  EXPECT_EQ(messages().bips, c.bips) << "typed " << c.tape;
  EXPECT_TRUE(messages().journal.empty()) << "a wrong date shows no message";
  if (c.bips == 0) {
    // Left: black on white.
    EXPECT_NE(QApplication::focusWidget(), f.date);
    EXPECT_EQ(ui::couleurTexte(f.date), ui::kNoir);
    EXPECT_EQ(ui::couleurFond(f.date), ui::kBlanc);
  } else {
    // The focus is back in the box, which is being edited again: white on blue.
    EXPECT_EQ(QApplication::focusWidget(), f.date) << "typed " << c.tape;
    EXPECT_EQ(ui::couleurTexte(f.date), ui::kBlanc);
    EXPECT_EQ(ui::couleurFond(f.date), ui::kBleu);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ControleDate, testing::ValuesIn(kDates));

TEST(ReglesDates, TheFiveTestsCountTheirFailuresOnTheTextAsItThenStands) {
  for (const CasDate& c : kDates) {
    // The typed digits fill the places in order; build the text the box would hold.
    QString t = ui::texteVide(ui::kMasqueDate);
    int place = 0;
    for (const char ch : std::string(c.tape)) {
      while (t[place] == u'/') ++place;
      t[place++] = QChar(ch);
    }
    EXPECT_EQ(ui::echecsControleDate(t), c.bips) << qPrintable(t);
  }
  EXPECT_EQ(ui::echecsControleDate("__/__/____"), 0);
  EXPECT_EQ(ui::echecsControleDate("1_/03/2009"), 3);
  EXPECT_EQ(ui::echecsControleDate("01/3_/2009"), 2);
  EXPECT_EQ(ui::echecsControleDate("01/03/19_9"), 1);
}

TEST_F(Champs, ARefusedDateTakesTheFocusBackAndAKeptOneLetsItGo) {
  FenetreChamps f;
  test::activer(&f);
  test::taper(f.date, "31042009");
  QTest::keyClick(f.date, Qt::Key_Tab);
  test::traiterEvenements();
  EXPECT_EQ(f.date->texte(), "__/__/____");
  EXPECT_EQ(messages().bips, 2);
  EXPECT_EQ(QApplication::focusWidget(), f.date);
  EXPECT_EQ(ui::couleurFond(f.date), ui::kBleu) << "back in the box, it is being edited";

  test::taper(f.date, "30042009");
  QTest::keyClick(f.date, Qt::Key_Tab);
  test::traiterEvenements();
  EXPECT_EQ(f.date->texte(), "30/04/2009");
  EXPECT_EQ(messages().bips, 2);
  EXPECT_EQ(QApplication::focusWidget(), f.nombre);
  EXPECT_EQ(ui::couleurFond(f.date), ui::kBlanc);
}

TEST_F(Champs, ConsultingAPeriodBeepsWithoutEndAndEmptiesTheBeginningOfARefusedOne) {
  QWidget f;
  BoiteMasquee debut(ui::kMasqueDate, &f), fin(ui::kMasqueDate, &f);
  struct Cas {
    const char* debut;
    const char* fin;
    bool viderDebut;
    bool liste;
    int bips;
    int messages;
    const char* debutApres;
  };
  const Cas cas[] = {
      {"01/03/2010", "__/__/____", true, false, 1, 0, "01/03/2010"},
      {"01/03/2010", "01/03/2010", true, true, 0, 0, "01/03/2010"},
      {"02/03/2010", "01/03/2010", true, false, 0, 1, "__/__/____"},
      {"__/__/____", "01/03/2010", true, false, 0, 1, "__/__/____"},
      {"02/03/2010", "01/03/2010", false, false, 0, 1, "02/03/2010"},
  };
  for (const Cas& c : cas) {
    debut.setTexteOuVider(c.debut);
    fin.setTexteOuVider(c.fin);
    const int bips = messages().bips;
    messages().journal.clear();
    EXPECT_EQ(ui::ValiderPeriode(&f, &debut, &fin, "Essai - Dates Début et Fin", c.viderDebut), c.liste) << c.debut << c.fin;
    EXPECT_EQ(messages().bips - bips, c.bips) << c.debut << c.fin;
    ASSERT_EQ(static_cast<int>(messages().journal.size()), c.messages) << c.debut << c.fin;
    if (c.messages) {
      EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
      EXPECT_EQ(messages().journal[0].titre, "Essai - Dates Début et Fin");
    }
    EXPECT_EQ(debut.texte(), c.debutApres) << c.debut << c.fin;
    EXPECT_EQ(fin.texte(), c.fin);
  }
}

TEST_F(Champs, BackspaceInADateBoxBeepsAndEmptiesItKeepingTheFocus) {
  FenetreChamps f;
  test::activer(&f);
  test::taper(f.date, "07032009");
  test::touche(f.date, Qt::Key_Backspace);
  test::traiterEvenements();
  EXPECT_EQ(f.date->texte(), "__/__/____");
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(QApplication::focusWidget(), f.date);
  // Other keys are left to the box.
  test::touche(f.date, Qt::Key_Delete);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_FALSE(ui::EffacerDate(f.date, 'a'));
}

TEST_F(Champs, LeavingTwiceWithoutComingBackChecksOnce) {
  FenetreChamps f;
  test::taper(f.date, "3");
  test::quitter(f.date);
  test::quitter(f.date);
  test::traiterEvenements();
  EXPECT_EQ(messages().bips, 3);
}

TEST_F(Champs, InstallingTheRulesAgainRunsThemOnce) {
  FenetreChamps f;
  ui::installerChampDate(f.date);
  ui::installerChampNombre(f.nombre);
  test::saisir(f.date, "1");
  EXPECT_EQ(messages().bips, 3);
  test::taper(f.nombre, "1,");
  EXPECT_EQ(f.nombre->text(), "1.");
}

TEST_F(Champs, AWindowAddsItsOwnRoutinesAfterTheSharedOnes) {
  QStringList vu;
  FenetreChamps f;
  ui::ReglesChamp* r = ui::equiper(f.date);
  EXPECT_EQ(r, ui::equiper(f.date)) << "one set of routines per box";
  r->surSortie([&] { vu << "sortie " + f.date->texte(); });
  QObject::connect(r, &ui::ReglesChamp::quitte, [&] { vu << "quitte"; });
  test::saisir(f.date, "07032009");
  EXPECT_EQ(vu, (QStringList{"sortie 07/03/2009", "quitte"}));
  vu.clear();
  test::saisir(f.date, "31042009");
  EXPECT_EQ(vu, (QStringList{"sortie __/__/____", "quitte"})) << "the date check runs first";
}

TEST_F(Champs, DestroyingAWindowWithTheFocusInABoxRunsNoCheck) {
  for (const bool montree : {false, true}) {
    int sorties = 0;
    {
      FenetreChamps f;
      if (montree) test::activer(&f);
      test::taper(f.date, "3");
      f.date->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), f.date);
      ui::equiper(f.date)->surSortie([&] { ++sorties; });
    }
    test::traiterEvenements();
    EXPECT_EQ(messages().bips, 0) << montree;
    EXPECT_EQ(sorties, 0) << montree;
  }
}

TEST_F(Champs, HidingTheWindowIsNotLeavingTheBox) {
  FenetreChamps f;
  test::activer(&f);
  test::taper(f.date, "3");
  f.hide();
  test::traiterEvenements();
  EXPECT_EQ(messages().bips, 0);
  EXPECT_EQ(f.date->texte(), "3_/__/____");
}

// --- Colours and Enter ----------------------------------------------------------------------------

TEST_F(Champs, ABoxBeingEditedIsWhiteOnBlueAndBlackOnWhiteOnceLeft) {
  FenetreChamps f;
  test::activer(&f);
  for (QLineEdit* b : {static_cast<QLineEdit*>(f.date), f.nombre, f.numero, f.nom}) {
    b->setFocus(Qt::TabFocusReason);
    test::traiterEvenements();
    EXPECT_EQ(ui::couleurTexte(b), ui::kBlanc) << qPrintable(b->objectName());
    EXPECT_EQ(ui::couleurFond(b), QColor(0, 0, 128)) << qPrintable(b->objectName());
    f.dernier->setFocus(Qt::TabFocusReason);
    test::traiterEvenements();
    EXPECT_EQ(ui::couleurTexte(b), ui::kNoir) << qPrintable(b->objectName());
    EXPECT_EQ(ui::couleurFond(b), ui::kBlanc) << qPrintable(b->objectName());
  }
}

TEST_F(Champs, EnterMovesTheFocusToTheNextControlAsTab) {
  FenetreChamps f;
  test::activer(&f);
  test::taper(f.nombre, "12");
  test::touche(f.nombre, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.numero);
  EXPECT_EQ(f.nombre->text(), "12");
  test::touche(f.numero, Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), f.pays);
  EXPECT_FALSE(ui::EntreeCommeTab(f.pays, Qt::Key_A));
  EXPECT_EQ(QApplication::focusWidget(), f.pays);
}

TEST_F(Champs, EnterInADateBoxRunsItsCheckLikeAnyWayOfLeaving) {
  FenetreChamps f;
  test::activer(&f);
  test::taper(f.date, "12132009");
  test::touche(f.date, Qt::Key_Return);
  test::traiterEvenements();
  EXPECT_EQ(f.date->texte(), "__/__/____");
  EXPECT_EQ(messages().bips, 2);
  EXPECT_EQ(QApplication::focusWidget(), f.date);
}

// --- Number boxes ------------------------------------------------------------------------------

struct CasFrappes {
  const char* tape;
  const char* texte;
};

class SaisieNumerique : public test::EssaiFenetres, public testing::WithParamInterface<CasFrappes> {};

TEST_P(SaisieNumerique, ANumberBoxTakesDigitsAndAPointAndAnyOtherKeyEmptiesIt) {
  FenetreChamps f;
  test::taper(f.nombre, QString::fromUtf8(GetParam().tape));
  EXPECT_EQ(f.nombre->text(), QString::fromUtf8(GetParam().texte)) << "typed " << GetParam().tape;
}

INSTANTIATE_TEST_SUITE_P(Table, SaisieNumerique,
                         testing::Values(CasFrappes{"12", "12"},  //
                                         CasFrappes{"12,5", "12.5"},
                                         CasFrappes{"12.5", "12.5"},
                                         CasFrappes{"12a", ""},
                                         CasFrappes{"12-", ""},
                                         CasFrappes{"12 ", ""},
                                         CasFrappes{"12A", ""},
                                         CasFrappes{"12_", ""},
                                         CasFrappes{"12a3", "3"}));

class SaisieNumeroNational : public test::EssaiFenetres, public testing::WithParamInterface<CasFrappes> {};

TEST_P(SaisieNumeroNational, TheNationalNumberBoxAlsoTakesLettersAsCapitalsAndTheUnderscore) {
  FenetreChamps f;
  test::taper(f.numero, QString::fromUtf8(GetParam().tape));
  EXPECT_EQ(f.numero->text(), QString::fromUtf8(GetParam().texte)) << "typed " << GetParam().tape;
}

INSTANTIATE_TEST_SUITE_P(Table, SaisieNumeroNational,
                         testing::Values(CasFrappes{"ab_1", "AB_1"},  //
                                         CasFrappes{"ab_1A", ""},       // a capital typed with Shift
                                         CasFrappes{"12,5", "12.5"},
                                         CasFrappes{"ab-", ""}));

TEST_F(Champs, BackspaceEmptiesANumberBoxButEditingShortcutsDoNot) {
  FenetreChamps f;
  test::taper(f.nombre, "125");
  QTest::keyClick(f.nombre, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(f.nombre->text(), "125");
  test::touche(f.nombre, Qt::Key_Backspace);
  EXPECT_EQ(f.nombre->text(), "");
  test::taper(f.nombre, "7");
  test::touche(f.nombre, Qt::Key_Delete);  // types nothing: left to the box
  EXPECT_EQ(f.nombre->text(), "7");
}

TEST(ReglesFrappes, TheNumberFilterOnCharacterCodes) {
  using ui::Frappe;
  struct Cas {
    int code;
    bool boite1;
    Frappe attendu;
  };
  const Cas cas[] = {
      {'5', false, {'5', false}}, {'.', false, {'.', false}}, {',', false, {'.', false}},
      {13, false, {13, false}},   {8, false, {0, true}},      {'-', false, {0, true}},
      {' ', false, {0, true}},    {'a', false, {0, true}},    {'_', false, {0, true}},
      {'_', true, {'_', false}},  {'a', true, {'A', false}},  {'z', true, {'Z', false}},
      {'A', true, {0, true}},     {'0', true, {'0', false}},  {0xE9, true, {0, true}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ui::FiltrerSaisieNumerique(c.code, c.boite1), c.attendu) << c.code << " box1 " << c.boite1;
}

TEST(ReglesFrappes, TheCountryFilterOnCharacterCodes) {
  const std::pair<int, int> cas[] = {{'f', 'F'}, {'R', 'R'}, {'z', 'Z'}, {13, 13}, {8, 0},
                                     {'1', 0},   {' ', 0},   {'-', 0},   {'@', 0}, {0xE9, 0}};
  for (const auto& [code, attendu] : cas) EXPECT_EQ(ui::FiltrerCodePays(code), attendu) << code;
}

TEST(ReglesFrappes, TheAddressFilterOnCharacterCodes) {
  const std::pair<int, int> cas[] = {{'0', '0'}, {'9', '9'}, {' ', ' '}, {13, 13}, {8, 8},  {'a', 0},
                                     {'A', 0},   {'-', 0},   {'.', 0},   {'+', 0}, {'"', 0}, {0xE9, 0}};
  for (const auto& [code, attendu] : cas) EXPECT_EQ(ui::FiltrerSaisieAdresse(code), attendu) << code;
}

TEST_F(Champs, AStoredTextLongerThanTheBoxLimitEntersWhole) {
  QLineEdit boite;
  boite.setMaxLength(5);
  ui::afficherTexteEntier(&boite, "123456789", 5);
  EXPECT_EQ(boite.text(), "123456789");
  ui::afficherTexteEntier(&boite, "12", 5);
  EXPECT_EQ(boite.maxLength(), 5);
}

// --- Country codes -----------------------------------------------------------------------------

TEST_F(Champs, TheCountryBoxTakesLettersAsCapitalsOnly) {
  FenetreChamps f;
  test::taper(f.pays, "f1 -r");
  EXPECT_EQ(f.pays->text(), "FR");
  test::touche(f.pays, Qt::Key_Backspace);
  EXPECT_EQ(f.pays->text(), "FR") << "Backspace does not erase a letter";
  f.pays->setCursorPosition(0);
  test::touche(f.pays, Qt::Key_Delete);
  EXPECT_EQ(f.pays->text(), "R") << "the Delete key still works";
}

TEST_F(Champs, LeavingTheCountryBoxWithoutTwoLettersShowsTheMessageOnceAndKeepsItBlue) {
  for (const char* code : {"F", "FRA", ""}) {
    messages().journal.clear();
    FenetreChamps f;
    test::activer(&f);
    test::saisir(f.pays, code);
    ASSERT_EQ(textesAffiches(), QStringList{"NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect"}) << code;
    EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
    EXPECT_TRUE(messages().journal[0].titre.isEmpty());
    EXPECT_EQ(f.pays->text(), QString(code).left(2).toUpper() + QString(code).mid(2)) << "the text stays as typed";
    EXPECT_EQ(ui::couleurFond(f.pays), ui::kBleu) << code;
    EXPECT_EQ(ui::couleurTexte(f.pays), ui::kBlanc) << code;
  }
  messages().journal.clear();
  FenetreChamps f;
  test::activer(&f);
  test::saisir(f.pays, "be");
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(f.pays->text(), "BE");
  EXPECT_EQ(ui::couleurFond(f.pays), ui::kBlanc);
  EXPECT_EQ(ui::couleurTexte(f.pays), ui::kNoir);
}

TEST_F(Champs, EnterLeavesTheCountryBoxWithItsCheckAndTheFocusGoesOn) {
  FenetreChamps f;
  test::activer(&f);
  test::taper(f.pays, "f");
  test::touche(f.pays, Qt::Key_Return);
  test::traiterEvenements();
  EXPECT_EQ(textesAffiches(), QStringList{"NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect"});
  EXPECT_EQ(QApplication::focusWidget(), f.nom);
}

TEST_F(Champs, TheEntrySheetsCountryCheckHasItsShorterMessage) {
  QWidget w;
  auto* pays = new QLineEdit(&w);
  ui::installerChampCodePays(pays, ui::kMessageCodePaysFiche);
  test::saisir(pays, "f");
  EXPECT_EQ(textesAffiches(), QStringList{"Code pays incorrect"});
  EXPECT_FALSE(ui::ControlerCodePays(pays, ui::kMessageCodePaysFiche));
  pays->setText("FR");
  EXPECT_TRUE(ui::ControlerCodePays(pays, ui::kMessageCodePaysFiche));
  EXPECT_EQ(messages().journal.size(), 2u);
}

TEST_F(Champs, TheNameBoxTakesEveryKeyAndNeverComplains) {
  FenetreChamps f;
  test::saisir(f.nom, "de la Cote-1 _x,.");
  EXPECT_EQ(f.nom->text(), "de la Cote-1 _x,.");
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(messages().bips, 0);
  EXPECT_EQ(ui::couleurFond(f.nom), ui::kBlanc);
}

// --- Numbers -----------------------------------------------------------------------------------

TEST(LectureNombres, TheLeadingNumberOfABox) {
  const std::pair<const char*, double> cas[] = {{"12.5", 12.5}, {"  7 kg", 7},   {"abc", 0},
                                                {"", 0},        {"3,5", 3},      {"0.75", 0.75},
                                                {"12/03/2009", 12}, {".5", 0.5}};
  for (const auto& [texte, attendu] : cas) EXPECT_DOUBLE_EQ(ui::lireNombre(texte), attendu) << texte;
}

}  // namespace
}  // namespace korvel
