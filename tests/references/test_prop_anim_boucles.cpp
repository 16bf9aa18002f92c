// The ear-tag counter: the number shown when it opens, the refusal of a number that is not five
// characters, the record written by "Enregistrer", the close box that writes nothing, and the
// keys of its box.
#include <QLineEdit>

#include "Chemins.h"
#include "Champs.h"
#include "EssaiBoites.h"
#include "EssaiListesAnimaux.h"
#include "Partage.h"
#include "PropAnimBoucles.h"

namespace korvel {
namespace {

using namespace test;

const QString kBoucles = QStringLiteral("PropAnimBoucles");

// Record 1 as the counter writes it: Code four zero bytes, Numero 1.
std::string recordBoucle(const std::string& numero) {
  // One record is 88 bytes: 40 for the number as padded text, 4 zero bytes, a two-byte 1, 40 blank
  // characters and a two-byte 0.
  return Octets().t(numero, 40).zeros(4).e(1).t("", 40).e(0).str();
}

// Fixture for the counter's window. Each test compares the bytes of chemins::Boucles before and
// after, since the window's only lasting effect is that record.
class CompteurBoucles : public EssaiListesAnimaux {
 protected:
  // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value; callers
  // therefore check the pointer themselves.
  static QWidget* ouvrirBoucles() {
    QWidget* f = ui::afficher(kBoucles);
    EXPECT_TRUE(f);
    traiterEvenements();
    return f;
  }
  static QLineEdit* boite(QWidget* f) { return controle<QLineEdit>(f, "Text1"); }
};

TEST_F(CompteurBoucles, TheBoxOpensOnTheStoredNumberWithFiveDigits) {
  struct Cas {
    const char* quoi;
    std::string fichier;
    QString montre;
  };
  // The number shown is the last one read before the record that ends the reading, padded to five
  // digits: 123, 456, then a blank record gives "00456". A first record of value 0 ends it at once
  // and leaves the box empty.
  const Cas cas[] = {
      {"the first run's blank record", "", ""},
      {"written by the counter", recordBoucle("00124"), "00124"},
      {"written by the lambing sheet, no leading zeros", rangee("125", "", 1), "00125"},
      {"a record of value 0 stops the reading", rangee("00000", "", 1), ""},
      {"the last number read before a blank record", rangee("123", "", 1) + rangee("456", "", 2) + rangee("", "", 3), "00456"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // An empty `fichier` means that the fixture's own file is kept; its size confirms that it is
    // exactly one record.
    if (k.fichier.empty()) {
      ASSERT_EQ(octets(chemins::Boucles).size(), 88u);
    } else {
      poser(chemins::Boucles, k.fichier);
    }
    QWidget* f = ouvrirBoucles();
    ASSERT_TRUE(f);
    EXPECT_EQ(boite(f)->text(), k.montre);
    // The box is filled on opening, so each case needs a newly loaded window.
    ui::decharger(kBoucles);
    traiterEvenements();
  }
}

TEST_F(CompteurBoucles, ANumberThatIsNotFiveCharactersIsRefusedAndWritesNothing) {
  const std::string avant = octets(chemins::Boucles);
  QWidget* f = ouvrirBoucles();
  ASSERT_TRUE(f);
  // Lengths 3, 0 and 4: a short number is refused, not padded, although the reading pads what it
  // shows.
  for (const char* saisi : {"124", "", "1234"}) {
    SCOPED_TRACE(saisi);
    messages().journal.clear();
    boite(f)->setText(saisi);
    ASSERT_TRUE(cliquer(f, "Command1"));
    traiterEvenements();
    EXPECT_EQ(textesAffiches(), QStringList{references::kMessageNumeroOrdre});
    EXPECT_EQ(messages().journal.front().titre, "Enregistrement");
    EXPECT_TRUE(ui::estChargee(kBoucles));
  }
  // Unloading with "1234" still in the box must not write it either.
  ui::decharger(kBoucles);
  EXPECT_EQ(octets(chemins::Boucles), avant);
}

TEST_F(CompteurBoucles, EnregistrerWritesRecordOneAndClosesTheCloseBoxWritesNothing) {
  QWidget* f = ouvrirBoucles();
  ASSERT_TRUE(f);
  boite(f)->setText("00124");
  ASSERT_TRUE(cliquer(f, "Command1"));
  traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kBoucles));
  EXPECT_EQ(octets(chemins::Boucles), recordBoucle("00124"));
  // Opened again: the number shown is the one stored; typed over and closed by its close box.
  f = ouvrirBoucles();
  // The save unloaded the first window, so `f` has to be the newly opened one from here on.
  EXPECT_EQ(boite(f)->text(), "00124");
  boite(f)->setText("99999");
  f->close();
  traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kBoucles));
  EXPECT_EQ(octets(chemins::Boucles), recordBoucle("00124"));
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(CompteurBoucles, TheBoxTakesDigitsBackspaceEmptiesItAndItsColoursStay) {
  QWidget* f = ouvrirBoucles();
  ASSERT_TRUE(f);
  // Qt gives the keyboard focus only inside the active window, and the keys below depend on it.
  activer(f);
  QLineEdit* b = boite(f);
  b->clear();
  b->setFocus(Qt::OtherFocusReason);
  traiterEvenements();
  taper(b, "0012");
  EXPECT_EQ(b->text(), "0012");
  // Backspace clears the whole box, not one character: "0012" becomes "", not "001".
  touche(b, Qt::Key_Backspace);
  EXPECT_EQ(b->text(), "");
  taper(b, "12a");
  EXPECT_EQ(b->text(), "") << "a letter empties the box";
  // The sixth digit is dropped and the first five stay.
  taper(b, "123456");
  EXPECT_EQ(b->text(), "12345");
  quitter(b);
  EXPECT_EQ(ui::couleurFond(b), ui::kBleu) << "no leaving rule: the colours stay";
  EXPECT_EQ(ui::couleurTexte(b), ui::kBlanc);
}

// Both halves run with the hub as caller, so the save alone makes the difference: the close box
// brings back nothing, "Enregistrer" brings back seven editors.
TEST_F(CompteurBoucles, ClosingBySaveInsideTheHubBringsBackItsEditorsClosingOtherwiseNothing) {
  QWidget* f = ouvrirBoucles();
  ASSERT_TRUE(f);
  partage::FormAppelante = "PropAnim";
  f->close();
  traiterEvenements();
  EXPECT_EQ(ui::fenetresChargees(), QStringList{});
  // FormAppelante is still "PropAnim" from above; closing the counter doesn't empty it.
  f = ouvrirBoucles();
  boite(f)->setText("00200");
  ASSERT_TRUE(cliquer(f, "Command1"));
  traiterEvenements();
  for (const char* nom : {"PropAnimCateg", "PropAnimEspèces", "PropAnimLots", "PropAnimRaces", "PropAnimReproMâles",
                          "PropAnimReproFem", "PropAnimViande"})
    EXPECT_TRUE(ui::estChargee(QString::fromUtf8(nom))) << nom;
  EXPECT_FALSE(ui::estChargee(kBoucles)) << "not loaded again by its own list";
  EXPECT_FALSE(ui::estChargee("PropAnimPlan"));
}

}  // namespace
}  // namespace korvel
