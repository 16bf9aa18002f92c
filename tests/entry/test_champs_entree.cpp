// The boxes of both entry sheets, as a table of keystrokes and the texts they leave: capitals and
// letters only in the country code, Backspace and Delete emptying the text boxes, the number boxes'
// filter, the unit weight and price, the time and date checks, the identification number under its
// three formats. Then the format choice, the calendar and the lot list.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "EssaiBoites.h"
#include "EssaiEntree.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReglesEntree.h"

namespace korvel {
namespace {

using ui::BoiteMasquee;

// Keys: any character is typed; "\b" is Backspace, "\x7f" Delete.
void frapper(QWidget* boite, const QString& touches) {
  for (const QChar ch : touches) {
    if (ch == u'\b')
      test::touche(boite, Qt::Key_Backspace, QStringLiteral("\b"));
    else if (ch == u'\x7f')
      test::touche(boite, Qt::Key_Delete);
    else
      QTest::keyClick(boite, ch.toLatin1());
  }
}

void poserTexte(QWidget* boite, const QString& texte) {
  if (auto* m = qobject_cast<BoiteMasquee*>(boite)) {
    if (texte.isEmpty()) {
      m->vider();
      m->setCursorPosition(0);
    } else {
      ASSERT_TRUE(m->setTexte(texte)) << texte.toStdString();
    }
  } else if (auto* l = qobject_cast<QLineEdit*>(boite)) {
    l->setText(texte);
  }
}

struct Cas {
  const char* boite;
  int format;           // identification number format clicked first (-1: none)
  const char* depart;   // text before the keys
  const char* touches;
  bool quitter;         // the box is left after the keys
  const char* reste;    // its text afterwards
  int bips;
  const char* message;  // message shown, "" for none
  const char* autre = nullptr;        // another box,
  const char* autreDepart = nullptr;  // its text before
  const char* autreReste = nullptr;   // and after
};

const Cas kCas[] = {
    // Country code: capitals, letters only; a length other than 2 is reported when it is left.
    {"Text_0", -1, "", "fr", true, "FR", 0, ""},
    {"Text_0", -1, "", "1-f", true, "F", 0, "Code pays incorrect"},
    {"Text_0", -1, "", "", true, "", 0, "Code pays incorrect"},
    {"Text_0", -1, "FR", "\b", false, "", 0, ""},
    {"Text_0", -1, "FR", "\x7f", false, "", 0, ""},
    // The second code box takes capitals; the other text boxes take every character.
    {"Text_1", -1, "", "ab1", true, "AB1", 0, ""},
    {"Text_2", -1, "", "ab-1 ,", true, "ab-1 ,", 0, ""},
    {"Text_3", -1, "F2009", "\b", false, "", 0, ""},
    {"Text_3", -1, "F2009", "\x7f", false, "", 0, ""},
    // Number boxes: digits and ".", "," becomes "."; any other key empties the box.
    {"TextNb_0", -1, "", "3,5", true, "3.5", 0, ""},
    {"TextNb_0", -1, "12", "a", false, "", 0, ""},
    {"TextNb_0", -1, "12", "\b", false, "", 0, ""},
    {"TextNb_3", -1, "4", "-", false, "", 0, ""},
    // Unit weight and price.
    {"TextNb_5", -1, "", "150", true, "150.00", 0, "", "TextNb_6", "", "150.00"},
    {"TextNb_5", -1, "", "150", true, "150.00", 0, "", "TextNb_4", "", "1"},
    {"TextNb_5", -1, "", "3,5", true, "3.50", 0, "", "TextNb_4", "0", "1"},
    {"TextNb_7", -1, "", "100", true, "100.00", 0, "", "TextNb_4", "4", "4"},
    {"TextNb_7", -1, "", "0", true, "0", 0, "", "TextNb_8", "9.99", "9.99"},
    {"TextNb_7", -1, "", "", true, "", 0, "", "TextNb_8", "9.99", "9.99"},
    {"TextNb_3", -1, "", "150", true, "150", 0, "", "TextNb_6", "", ""},
    // Times.
    {"MaskEdBoxHeure_0", -1, "", "2359", true, "23:59", 0, ""},
    {"MaskEdBoxHeure_0", -1, "", "2400", true, "__:__", 1, ""},
    {"MaskEdBoxHeure_0", -1, "", "1260", true, "__:__", 1, ""},
    {"MaskEdBoxHeure_0", -1, "", "", true, "__:__", 0, ""},
    {"MaskEdBoxHeure_0", -1, "", "1", true, "1_:__", 0, ""},
    {"MaskEdBoxHeure_1", -1, "12:30", "\b", false, "__:__", 1, ""},
    // Dates.
    {"MaskEdBoxDate_3", -1, "07/03/2009", "\b", false, "__/__/____", 1, ""},
    {"MaskEdBoxDate_2", -1, "", "31042009", true, "__/__/____", 2, ""},
    {"MaskEdBoxDate_4", -1, "", "29022009", true, "29/02/2009", 0, ""},
    {"MaskEdBoxDate_0", -1, "", "32012009", true, "__/__/____", 3, ""},
    // Identification number: capitals, the mask's places, Backspace empties the whole number.
    {"MaskEdBoxIdent", 0, "", "fr123", false, "FR_123__________", 0, ""},
    {"MaskEdBoxIdent", 0, "", "12fr", false, "FR______________", 0, ""},
    {"MaskEdBoxIdent", 0, "", "fr123\b", false, "________________", 0, ""},
    {"MaskEdBoxIdent", 1, "", "fr12\b", false, "___________________", 0, ""},
    {"MaskEdBoxIdent", 1, "", "fr12345678a1234", false, "FR_12_345_678_A1234", 0, ""},
    {"MaskEdBoxIdent", 2, "", "ab-12", true, "AB-12", 0, ""},
    {"MaskEdBoxIdent", 2, "", "ab-12\b", false, "", 0, ""},
    {"MaskEdBoxIdent", 2, "", "a\"b", false, "AB", 0, ""},
    {"MaskEdBoxIdent", 2, "", "@@@1", false, "@@1", 0, ""},
};

class ChampsEntree : public test::EssaiEntree, public testing::WithParamInterface<const char*> {};

TEST_P(ChampsEntree, KeystrokesLeaveTheseTexts) {
  const QString fiche = QString::fromUtf8(GetParam());
  for (const Cas& k : kCas) {
    const std::string cas = std::string(k.boite) + " \"" + k.touches + "\"";
    QWidget* f = ui::afficher(fiche);
    ASSERT_TRUE(f);
    if (k.format >= 0) test::controle<QRadioButton>(f, QString("OptionNumero_%1").arg(k.format))->click();
    QWidget* boite = test::controle(f, k.boite);
    ASSERT_TRUE(boite) << cas;
    // The frames that keep the code, band, order and birth boxes out of view are shown, so that
    // these boxes are left as a user would leave them.
    for (QWidget* p = boite->parentWidget(); p && p != f; p = p->parentWidget()) p->show();
    QWidget* autre = k.autre ? test::controle(f, k.autre) : nullptr;
    if (autre) {
      poserTexte(autre, k.autreDepart);
    }
    poserTexte(boite, k.depart);
    messages().bips = 0;
    messages().journal.clear();
    frapper(boite, k.touches);
    if (k.quitter) test::quitter(boite);
    test::traiterEvenements();
    EXPECT_EQ(test::texteBoite(boite), QString::fromUtf8(k.reste)) << fiche.toStdString() << ": " << cas;
    EXPECT_EQ(messages().bips, k.bips) << cas;
    EXPECT_EQ(textesAffiches().join(""), QString::fromUtf8(k.message)) << cas;
    if (autre) {
      EXPECT_EQ(test::texteBoite(autre), QString::fromUtf8(k.autreReste)) << cas << " " << k.autre;
    }
    ui::decharger(fiche);
    test::traiterEvenements();
  }
}

INSTANTIATE_TEST_SUITE_P(LesDeuxFiches, ChampsEntree, testing::Values("Ident_Entrées", "Ident_Entrées_Cons"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           return std::string(i.index == 0 ? "Nouvel" : "Consultation");
                         });

class ComportementsEntree : public test::EssaiEntree {};

TEST_F(ComportementsEntree, ColoursWhileEditedAndEnterMovesOn) {
  QWidget* f = ui::afficher("Ident_Entrées");
  test::activer(f);
  for (const char* nom : {"MaskEdBoxIdent", "MaskEdBoxDate_0", "MaskEdBoxHeure_0", "Text_2", "TextNb_5"}) {
    auto* b = test::controle(f, nom);
    b->setFocus();
    test::traiterEvenements();
    EXPECT_EQ(ui::couleurFond(b), ui::kBleu) << nom;
    EXPECT_EQ(ui::couleurTexte(b), ui::kBlanc) << nom;
    QTest::keyClick(b, Qt::Key_Return);
    test::traiterEvenements();
    EXPECT_NE(QApplication::focusWidget(), b) << nom;
    EXPECT_EQ(ui::couleurFond(b), ui::kBlanc) << nom;
  }
}

TEST_F(ComportementsEntree, TheNumberIsTypedAtOnceWhenTheSheetOpens) {
  QWidget* f = ui::afficher("Ident_Entrées");
  test::activer(f);
  auto* numero = test::controle<BoiteMasquee>(f, "MaskEdBoxIdent");
  ASSERT_EQ(QApplication::focusWidget(), numero);
  // The keys go where the keyboard sends them: to the box that has the focus.
  for (const char c : std::string("fr123")) QTest::keyClick(QApplication::focusWidget(), c);
  EXPECT_EQ(numero->texte(), "FR_123__________");
  // Backspace empties the number and typing starts again from its first place.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QTest::keyClick(QApplication::focusWidget(), 'b');
  QTest::keyClick(QApplication::focusWidget(), 'e');
  EXPECT_EQ(numero->texte(), "BE______________");
}

TEST_F(ComportementsEntree, ChoosingAFormatEmptiesTheNumber) {
  QWidget* f = ui::afficher("Ident_Entrées");
  auto* numero = test::controle<BoiteMasquee>(f, "MaskEdBoxIdent");
  numero->setCursorPosition(0);
  frapper(numero, "fr123");
  EXPECT_EQ(numero->texte(), "FR_123__________");
  test::controle<QRadioButton>(f, "OptionNumero_1")->click();
  EXPECT_EQ(numero->masque(), "??_##_###_###_A####");
  EXPECT_EQ(numero->texte(), "___________________");
  test::controle<QRadioButton>(f, "OptionNumero_2")->click();
  EXPECT_EQ(numero->masque(), "");
  EXPECT_EQ(numero->texte(), "");
  // The country code box is not touched.
  EXPECT_EQ(test::texteBoite(test::controle(f, "Text_0")), "FR");
}

TEST_F(ComportementsEntree, TheCalendarFillsTheBoxOfItsButton) {
  QWidget* f = ui::afficher("Ident_Entrées");
  auto* cadre = test::controle<ui::FrameCalendrier>(f, "FrameCalendrier");
  ASSERT_TRUE(cadre);
  EXPECT_FALSE(cadre->isVisibleTo(f));
  ASSERT_TRUE(test::cliquer(f, "CommandDate_3"));
  EXPECT_EQ(partage::IndexDateCalendrier, 3);
  EXPECT_TRUE(cadre->isVisibleTo(f));
  emit cadre->calendrier()->clicked(QDate(2009, 3, 5));
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_3")), "05/03/2009");
  EXPECT_FALSE(cadre->isVisibleTo(f));
  ASSERT_TRUE(test::cliquer(f, "CommandDate_4"));
  ASSERT_TRUE(test::cliquer(f, "MonthViewCommand"));
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_4")), kAujourdhui);
  ASSERT_TRUE(test::cliquer(f, "CommandDate_0"));
  ASSERT_TRUE(test::cliquer(f, "CommandCalend"));
  EXPECT_FALSE(cadre->isVisibleTo(f));
}

TEST_F(ComportementsEntree, OnlyTheLotListShowsDetails) {
  test::ajouterLot(4, "Agnelles", "Parc 4", "Bergerie", "2009-01-01", "note");
  test::ajouterFournisseur(false, "Transports Martin");
  QWidget* f = ui::afficher("Ident_Entrées_Cons");
  ASSERT_TRUE(test::choisir(test::controle<QComboBox>(f, "Combo1_5"), "Transports Martin"));
  EXPECT_EQ(test::texteBoite(test::controle(f, "Text_4")), "");
  ASSERT_TRUE(test::choisir(test::controle<QComboBox>(f, "Combo1_7"), "0004 Agnelles"));
  EXPECT_EQ(test::texteBoite(test::controle(f, "Text_4")), "Parc 4");
  EXPECT_EQ(test::texteBoite(test::controle(f, "Text_5")), "Bergerie");
  // A stored start that does not fit a date box leaves it empty.
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_4")), "__/__/____");
  EXPECT_EQ(test::texteBoite(test::controle(f, "RichTextBox_2")), "note");
}

// --- The rules as plain functions ----------------------------------------------------------------

TEST(ReglesEntree, FiltersOfTheTextBoxes) {
  EXPECT_EQ(entree::FiltrerMajuscules(0, 'a'), 'A');
  EXPECT_EQ(entree::FiltrerMajuscules(0, '1'), 0);
  EXPECT_EQ(entree::FiltrerMajuscules(0, ' '), 0);
  EXPECT_EQ(entree::FiltrerMajuscules(0, 8), 0);
  EXPECT_EQ(entree::FiltrerMajuscules(0, 13), 13);
  EXPECT_EQ(entree::FiltrerMajuscules(1, 'z'), 'Z');
  EXPECT_EQ(entree::FiltrerMajuscules(1, '5'), '5');
  EXPECT_EQ(entree::FiltrerMajuscules(3, 'a'), 'a');
  EXPECT_EQ(entree::FiltrerNumeroIdentification('q'), 'Q');
  EXPECT_EQ(entree::FiltrerNumeroIdentification('"'), 0);
  EXPECT_EQ(entree::FiltrerNumeroIdentification('7'), '7');
}

TEST(ReglesEntree, TimesUnitValuesAndNumbers) {
  EXPECT_EQ(entree::echecsControleHeure("23:59"), 0);
  EXPECT_EQ(entree::echecsControleHeure("24:00"), 1);
  EXPECT_EQ(entree::echecsControleHeure("99:99"), 1);
  EXPECT_EQ(entree::echecsControleHeure("12:60"), 1);
  EXPECT_EQ(entree::echecsControleHeure("__:__"), 0);
  EXPECT_EQ(entree::echecsControleHeure("1_:__"), 0);
  const auto u = entree::calculerUnitaire("100", "4");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->total, "100.00");
  EXPECT_EQ(u->nombre, "4");
  EXPECT_EQ(u->unitaire, "25.00");
  EXPECT_EQ(entree::calculerUnitaire("10", "3")->unitaire, "3.33");
  EXPECT_EQ(entree::calculerUnitaire("12,50", "")->total, "12.00");
  EXPECT_FALSE(entree::calculerUnitaire("0", "1"));
  EXPECT_FALSE(entree::calculerUnitaire("-5", "1"));
  for (const char* refuse : {"FR12", "  FR12  ", "", "________________", "___________________", "@@@12345",
                             "FR\"12345"})
    EXPECT_TRUE(entree::numeroCorrectionRefuse(refuse)) << refuse;
  for (const char* accepte : {"FR123", "FR_123_________", "FR_123_456_78901"})
    EXPECT_FALSE(entree::numeroCorrectionRefuse(accepte)) << accepte;
}

}  // namespace
}  // namespace korvel
