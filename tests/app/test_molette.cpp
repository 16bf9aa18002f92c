// The mouse wheel over the boxes of a sheet: a drop-down list, a spin box or a date box changes on
// the wheel only while it has the keyboard focus; otherwise the wheel scrolls the sheet. Run
// offscreen and on the real X display with its window manager (scripts/korvel.sh test).
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "AnnuaireFenetres.h"
#include "BoiteMasquee.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "FenetresTypes.h"
#include "Modules.h"
#include "NomsFenetres.h"

namespace korvel {
namespace {

const QString kFeuilleHaute = QStringLiteral("EssaiMoletteFeuilleHaute");

// A sheet too tall for the screen, so that it is shown in its scroll area, with two drop-down lists
// (one taking typed text), a spin box and a date box at its top.
QWidget* feuilleHaute() {
  auto* f = new ui::Feuille;
  auto* liste = new QComboBox(f);
  liste->setObjectName("Liste");
  liste->addItems({"Agneaux < 60 jours", "Agnelles", "Brebis lait", "Brebis viande"});
  liste->setGeometry(20, 20, 200, 22);
  auto* saisie = new QComboBox(f);
  saisie->setObjectName("ListeSaisie");
  saisie->setEditable(true);
  saisie->addItems({"Dr Martin", "Dr Petit", "Dr Roux"});
  saisie->setGeometry(240, 20, 140, 22);
  auto* nombre = new QSpinBox(f);
  nombre->setObjectName("Nombre");
  nombre->setRange(0, 99);
  nombre->setGeometry(20, 60, 80, 22);
  auto* date = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), f);
  date->setObjectName("Date");
  date->setGeometry(20, 100, 100, 22);
  f->setFixedSize(400, 1400);
  f->MettreAuPremierPlan(0, 0, 6000, 21000);
  return f;
}

// The value a box shows, whatever its kind.
QString valeur(QWidget* boite) {
  if (auto* n = qobject_cast<QSpinBox*>(boite)) return QString::number(n->value());
  return test::texteBoite(boite);
}

class Molette : public test::EssaiFenetres {
 protected:
  Molette() {
    app::enregistrerModules();
    ui::enregistrerFenetre(kFeuilleHaute, feuilleHaute);
  }
  ~Molette() override {
    ui::decharger(kFeuilleHaute);
    ui::retirerFenetre(kFeuilleHaute);
  }

  // The tall sheet shown, active, framed, its scroll area at its top, its boxes holding a value,
  // the focus in its date box.
  QWidget* ouvrir() {
    QWidget* f = ui::afficher(kFeuilleHaute);
    if (!f) return nullptr;
    test::activer(f);
    test::attendreCadre(f);
    test::controle<QComboBox>(f, "Liste")->setCurrentIndex(1);
    test::controle<QComboBox>(f, "ListeSaisie")->setCurrentIndex(1);
    test::controle<QSpinBox>(f, "Nombre")->setValue(5);
    test::controle<ui::BoiteMasquee>(f, "Date")->setTexte("12/03/2024");
    test::controle(f, "Date")->setFocus();
    test::traiterEvenements();
    if (QScrollBar* b = barre(f)) b->setValue(b->minimum());
    return f;
  }
  static QScrollBar* barre(QWidget* f) {
    auto* zone = f->findChild<QScrollArea*>();
    return zone ? zone->verticalScrollBar() : nullptr;
  }
};

TEST_F(Molette, TheWheelOverABoxWithoutTheFocusScrollsTheSheetAndLeavesItsValue) {
  for (const char* nom : {"Liste", "ListeSaisie", "Nombre"}) {
    SCOPED_TRACE(nom);
    QWidget* f = ouvrir();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(barre(f), nullptr) << "the sheet is shown in its scroll area";
    ASSERT_GT(barre(f)->maximum(), 0);
    QWidget* boite = test::controle(f, nom);
    const QString avant = valeur(boite);
    test::tournerMolette(boite, 1);
    EXPECT_EQ(valeur(boite), avant);
    EXPECT_GT(barre(f)->value(), 0) << "the sheet scrolls";
    EXPECT_EQ(QApplication::focusWidget(), test::controle(f, "Date")) << "the wheel takes no focus";
    ui::decharger(kFeuilleHaute);
    test::traiterEvenements();
  }
}

// Chosen by the breeder (the focus in it), a list or a spin box follows the wheel and the sheet
// stays where it is; a date box never changes on the wheel: the sheet scrolls.
TEST_F(Molette, TheWheelOverTheBoxThatHasTheFocusChangesItsValue) {
  struct Cas {
    const char* nom;
    QString apres;
    bool defile;
  };
  for (const Cas& c : {Cas{"Liste", "Brebis lait", false}, Cas{"ListeSaisie", "Dr Roux", false},
                       Cas{"Nombre", "4", false}, Cas{"Date", "12/03/2024", true}}) {
    SCOPED_TRACE(c.nom);
    QWidget* f = ouvrir();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(barre(f), nullptr);
    QWidget* boite = test::controle(f, c.nom);
    boite->setFocus();
    test::traiterEvenements();
    ASSERT_TRUE(boite->hasFocus());
    test::tournerMolette(boite, 1);
    EXPECT_EQ(valeur(boite), c.apres);
    EXPECT_EQ(barre(f)->value() > 0, c.defile);
    ui::decharger(kFeuilleHaute);
    test::traiterEvenements();
  }
}

// The breeder's case: the wheel over the lambs' category of the lambing sheet, the focus elsewhere.
TEST_F(Molette, TheWheelOverTheLambingSheetsCategoryLeavesTheCategory) {
  QWidget* f = ui::afficher(ui::noms::kReproEntrees);
  ASSERT_NE(f, nullptr);
  test::activer(f);
  test::attendreCadre(f);
  auto* categorie = test::controle<QComboBox>(f, "Combo1_4");
  ASSERT_NE(categorie, nullptr);
  ASSERT_GE(categorie->count(), 2);
  categorie->setCurrentIndex(0);
  QWidget* du = test::controle(f, "MaskEdBoxDate_1");
  ASSERT_NE(du, nullptr);
  du->setFocus();
  test::traiterEvenements();
  test::tournerMolette(categorie, 1);
  EXPECT_EQ(categorie->currentIndex(), 0) << test::texteBoite(categorie).toStdString();
  EXPECT_FALSE(categorie->hasFocus());
}

}  // namespace
}  // namespace korvel
