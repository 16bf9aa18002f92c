// The masked box: its text keeps the fixed and prompt characters, typing fills the places in
// order, and a text that does not fit the mask is refused.
#include <QApplication>
#include <QTest>
#include <ostream>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Essai.h"
#include "EssaiBoites.h"

namespace korvel {
namespace {

using ui::BoiteMasquee;
using BoitesMasquees = test::EssaiFenetres;

TEST(MasqueBoite, EmptyTextKeepsFixedCharactersWithPrompts) {
  EXPECT_EQ(ui::texteVide("##/##/####"), "__/__/____");
  EXPECT_EQ(ui::texteVide("##:##"), "__:__");
  EXPECT_EQ(ui::texteVide("?" "?-AA #"), "__-__ _");
  EXPECT_EQ(ui::texteVide(""), "");
}

TEST_F(BoitesMasquees, AnEmptyBoxReadsWithItsPromptsWhereTheLineEditTextWouldDropThem) {
  BoiteMasquee date(ui::kMasqueDate, nullptr);
  BoiteMasquee heure(ui::kMasqueHeure, nullptr);
  EXPECT_EQ(date.texte(), "__/__/____");
  EXPECT_EQ(heure.texte(), "__:__");
  EXPECT_EQ(date.masque(), "##/##/####");
  EXPECT_TRUE(date.estVide());
  EXPECT_NE(date.text(), date.texte());  // why windows read texte()
  EXPECT_EQ(test::texteBoite(&date), "__/__/____");
}

struct Frappes {
  const char* masque;
  const char* tape;
  const char* attendu;
};

class TaperDansBoite : public test::EssaiFenetres, public testing::WithParamInterface<Frappes> {};

TEST_P(TaperDansBoite, TypedCharactersFillThePlacesInOrder) {
  const Frappes& f = GetParam();
  QWidget fenetre;
  auto* b = new BoiteMasquee(QString::fromUtf8(f.masque), &fenetre);
  test::taper(b, QString::fromUtf8(f.tape));
  EXPECT_EQ(b->texte(), QString::fromUtf8(f.attendu)) << "typed " << f.tape;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TaperDansBoite,
    testing::Values(Frappes{"##/##/####", "07032009", "07/03/2009"},  //
                    Frappes{"##/##/####", "07/03/2009", "07/03/2009"},
                    Frappes{"##/##/####", "a", "__/__/____"},          // a letter in a digit place
                    Frappes{"##/##/####", "0a7b", "07/__/____"},       // letters refused, digits go on
                    Frappes{"##/##/####", " -+_", "__/__/____"},       // blanks, signs, prompt refused
                    Frappes{"##/##/####", "070320091", "07/03/2009"},  // nothing past the last place
                    Frappes{"##:##", "1405", "14:05"},
                    Frappes{"??##", "a1", "a___"},  // a digit where a letter must go is refused
                    Frappes{"??##", "aB12", "aB12"},
                    Frappes{"AA", "x9", "x9"},
                    Frappes{"AA", "-x", "x_"},
                    // "&": any character but the prompt and a blank (the mask a deletion leaves)
                    Frappes{"&&&&&&&_####_&&&&&", "@@@-#.aa1234", "@@@-#.a_1234______"},
                    Frappes{"&&&", "_ x", "x__"}));

TEST_F(BoitesMasquees, TypingOverAFilledBoxReplacesThePlacesFromTheCursor) {
  QWidget fenetre;
  auto* b = new BoiteMasquee(ui::kMasqueDate, &fenetre);
  ASSERT_TRUE(b->setTexte("07/03/2009"));
  test::taper(b, "15");
  EXPECT_EQ(b->texte(), "15/03/2009");
}

struct Affectation {
  const char* texte;
  bool pris;
};

class AffecterBoite : public test::EssaiFenetres, public testing::WithParamInterface<Affectation> {};

TEST_P(AffecterBoite, ATextThatDoesNotFitTheMaskIsRefusedAndTheBoxKeepsItsText) {
  const Affectation& a = GetParam();
  BoiteMasquee b(ui::kMasqueDate, nullptr);
  ASSERT_TRUE(b.setTexte("01/02/2003"));
  const QString t = QString::fromUtf8(a.texte);
  EXPECT_EQ(ui::texteConforme(ui::kMasqueDate, t), a.pris);
  EXPECT_EQ(b.setTexte(t), a.pris) << a.texte;
  EXPECT_EQ(b.texte(), a.pris ? t : QString("01/02/2003"));
}

INSTANTIATE_TEST_SUITE_P(Table, AffecterBoite,
                         testing::Values(Affectation{"05/03/2009", true},  //
                                         Affectation{"__/__/____", true},
                                         Affectation{"1_/__/____", true},
                                         Affectation{"5/3/2009", false},
                                         Affectation{"05-03-2009", false},
                                         Affectation{"ab/cd/efgh", false},
                                         Affectation{"05/03/20091", false},
                                         Affectation{"", false},
                                         Affectation{"05/03/2009 ", false}));

TEST_F(BoitesMasquees, EmptyingGivesTheEmptyTextOfTheMask) {
  BoiteMasquee b(ui::kMasqueDate, nullptr);
  ASSERT_TRUE(b.setTexte("07/03/2009"));
  EXPECT_FALSE(b.estVide());
  b.vider();
  EXPECT_EQ(b.texte(), "__/__/____");
  EXPECT_TRUE(b.estVide());

  ASSERT_TRUE(b.setTexte("07/03/2009"));
  EXPECT_FALSE(b.setTexteOuVider("2009-03-07"));
  EXPECT_EQ(b.texte(), "__/__/____");
  EXPECT_TRUE(b.setTexteOuVider("08/03/2009"));
  EXPECT_EQ(b.texte(), "08/03/2009");
}

TEST_F(BoitesMasquees, ANewMaskEmptiesTheBoxAndAnEmptyMaskTakesAnyText) {
  BoiteMasquee b(ui::kMasqueDate, nullptr);
  ASSERT_TRUE(b.setTexte("07/03/2009"));
  b.setMasque(ui::kMasqueHeure);
  EXPECT_EQ(b.texte(), "__:__");
  b.setMasque("");
  EXPECT_EQ(b.texte(), "");
  EXPECT_TRUE(b.setTexte("libre 12/"));
  EXPECT_EQ(b.texte(), "libre 12/");
}

TEST_F(BoitesMasquees, FixedCharactersThatTheLineEditTreatsAsCommandsStayFixed) {
  BoiteMasquee b("N°##>a", nullptr);
  EXPECT_EQ(b.texte(), "N°__>a");
  EXPECT_TRUE(b.setTexte("N°42>a"));
  EXPECT_EQ(b.texte(), "N°42>a");
  EXPECT_FALSE(b.setTexte("X°42>a"));
}

// --- Keystrokes from the moment a box gets the focus ------------------------------------------------
// A sequence is typed into a box of a shown, active window, as a user's keys arrive:
//   a character   types it
//   "<"           Backspace
//   "@k"          a click of the mouse on place k of the box (k one digit, or "@a".."@f" for 10-15)
//   "~"           Tab to the next box and Shift+Tab back
// and the cursor is then checked: on the next place to fill (past the fixed characters that follow
// a typed group), or where the last click or Backspace left it.
struct Sequence {
  const char* masque;
  bool reglesDate;  // the date box's own rules installed (Backspace empties the box)
  const char* entree;  // how the box got the focus: "ouverture" (a window opening on it) or "tab"
  const char* frappes;
  const char* attendu;
  int curseur;  // place of the cursor afterwards
};

void PrintTo(const Sequence& s, std::ostream* o) { *o << s.masque << " " << s.entree << " \"" << s.frappes << "\""; }

class FrappesDepuisLeFocus : public test::EssaiFenetres, public testing::WithParamInterface<Sequence> {};

// The first point of the box where a click puts the cursor on `place`.
int xDeLaPlace(BoiteMasquee* b, int place) {
  for (int x = 0; x < b->width(); ++x)
    if (b->cursorPositionAt(QPoint(x, b->height() / 2)) == place) return x + 1;
  ADD_FAILURE() << "no point of the box for place " << place;
  return 0;
}

TEST_P(FrappesDepuisLeFocus, TypingFillsTheBoxFromItsFirstFreePlace) {
  const Sequence& s = GetParam();
  QWidget fenetre;
  auto* avant = new QLineEdit(&fenetre);
  auto* b = new BoiteMasquee(QString::fromUtf8(s.masque), &fenetre);
  auto* apres = new QLineEdit(&fenetre);
  avant->setGeometry(0, 0, 200, 24);
  b->setGeometry(0, 30, 260, 24);
  apres->setGeometry(0, 60, 200, 24);
  if (s.reglesDate) ui::installerChampDate(b);
  test::activer(&fenetre);
  if (QString(s.entree) == "tab") {
    avant->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(avant, Qt::Key_Tab);
  } else {
    b->setFocus(Qt::OtherFocusReason);
  }
  test::traiterEvenements();
  ASSERT_EQ(QApplication::focusWidget(), b);

  const QString frappes = QString::fromUtf8(s.frappes);
  for (qsizetype i = 0; i < frappes.size(); ++i) {
    const QChar c = frappes[i];
    if (c == u'<') {
      QTest::keyClick(b, Qt::Key_Backspace);
    } else if (c == u'@') {
      const int place = QString(frappes[++i]).toInt(nullptr, 16);
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(xDeLaPlace(b, place), b->height() / 2));
    } else if (c == u'~') {
      QTest::keyClick(b, Qt::Key_Tab);
      QTest::keyClick(apres, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(b, c.toLatin1());
    }
    test::traiterEvenements();
  }
  EXPECT_EQ(b->texte(), QString::fromUtf8(s.attendu));
  EXPECT_EQ(b->cursorPosition(), s.curseur);
}

constexpr const char* kNumero = "??_###_###_#####";

INSTANTIATE_TEST_SUITE_P(
    Table, FrappesDepuisLeFocus,
    testing::Values(
        // The national number, typed at once when its window opens, or after Tab.
        Sequence{kNumero, false, "ouverture", "FR123", "FR_123__________", 7},
        Sequence{kNumero, false, "tab", "FR123", "FR_123__________", 7},
        // A click in the middle of the empty box: the letters still go in the first places.
        Sequence{kNumero, false, "ouverture", "@9FR1", "FR_1____________", 4},
        // Backspace moves back over the typed characters; typing goes on from there.
        Sequence{kNumero, false, "ouverture", "FR123<<4", "FR_14___________", 5},
        // Back into a half-typed box by Tab: typing goes on after the typed characters.
        Sequence{kNumero, false, "ouverture", "FR12~3", "FR_123__________", 7},
        // A click inside the typed characters places the cursor there, to correct one.
        Sequence{kNumero, false, "ouverture", "FR123@4<5", "FR_523__________", 4},
        // Dates.
        Sequence{"##/##/####", false, "ouverture", "07032009", "07/03/2009", 10},
        Sequence{"##/##/####", false, "tab", "0703", "07/03/____", 6},
        Sequence{"##/##/####", false, "ouverture", "07@803", "07/03/____", 6},
        Sequence{"##/##/####", false, "ouverture", "0703<4", "07/04/____", 6},
        // The date box's own rule: Backspace empties it, and typing starts again at its first place.
        Sequence{"##/##/####", true, "ouverture", "0703<1", "1_/__/____", 1},
        Sequence{"##/##/####", true, "tab", "<15", "15/__/____", 3}));


// The window of the box goes behind another window and comes back to the front, the cursor having
// been left anywhere in the box: the box gets the focus back with its cursor on the first free
// place, so that typing goes on from there and Backspace removes the last typed character.
struct Retour {
  const char* masque;
  const char* texte;  // the box's text when its window goes behind
  int curseur;        // where its cursor was left
  int libre;          // the first free place
  const char* frappes;
  const char* attendu;
};

void PrintTo(const Retour& r, std::ostream* o) { *o << r.masque << " \"" << r.texte << "\" @" << r.curseur; }

class RetourALaFenetre : public test::EssaiFenetres, public testing::WithParamInterface<Retour> {};

TEST_P(RetourALaFenetre, TheCursorGoesBackToTheFirstFreePlace) {
  const Retour& r = GetParam();
  QWidget fenetre;
  auto* avant = new QLineEdit(&fenetre);
  auto* b = new BoiteMasquee(QString::fromUtf8(r.masque), &fenetre);
  avant->setGeometry(0, 0, 200, 24);
  b->setGeometry(0, 30, 260, 24);
  QWidget autre;
  autre.setGeometry(300, 300, 200, 100);
  test::activer(&fenetre);
  b->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(b->setTexte(QString::fromUtf8(r.texte)));
  b->setCursorPosition(r.curseur);
  test::activer(&autre);
  ASSERT_NE(QApplication::focusWidget(), b);
  test::activer(&fenetre);
  ASSERT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(b->cursorPosition(), r.libre);
  EXPECT_FALSE(b->hasSelectedText());
  for (const QChar c : QString::fromUtf8(r.frappes)) {
    if (c == u'<')
      QTest::keyClick(b, Qt::Key_Backspace);
    else
      QTest::keyClick(b, c.toLatin1());
  }
  EXPECT_EQ(b->texte(), QString::fromUtf8(r.attendu));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RetourALaFenetre,
    testing::Values(
        // A whole date, the cursor left at its start: Backspace removes the year's last digit.
        Retour{"##/##/####", "07/03/2009", 0, 10, "<", "07/03/200_"},
        Retour{"##/##/####", "07/03/2009", 4, 10, "<<8", "07/03/208_"},
        // A half-typed date: typing goes on after the typed digits.
        Retour{"##/##/####", "07/03/____", 0, 6, "2009", "07/03/2009"},
        Retour{"##/##/####", "07/0_/____", 1, 4, "3<4", "07/04/____"},
        // An empty box: from its first place.
        Retour{"##/##/####", "__/__/____", 7, 0, "15", "15/__/____"},
        Retour{"??_###_###_#####", "FR_123__________", 0, 7, "456", "FR_123_456______"}));

}  // namespace
}  // namespace korvel
