// The masked box: its text keeps the fixed and prompt characters, typing fills the places in
// order, and a text that does not fit the mask is refused.
#include <QTest>

#include "BoiteMasquee.h"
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

}  // namespace
}  // namespace korvel
