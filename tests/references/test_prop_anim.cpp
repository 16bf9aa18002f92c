// The animal reference window: the nine editors it opens in their order with FormAppelante
// "PropAnim", its editor items (which editors stay visible, a closed one loaded and left hidden,
// "Repro Mâles" leaving the plan in view), "[Tout afficher]", the editors an editor brings back
// when it closes inside it (none reopening itself, the plan and the ear-tag counter in no list),
// its own closing that brings back none, and its "Animaux" item that closes it.
#include <QAction>
#include <QEvent>
#include <QLineEdit>

#include "EssaiListesAnimaux.h"
#include "Partage.h"
#include "PropAnim.h"

namespace korvel {
namespace {

using namespace test;
using references::kMasquagePropAnim;

// The registered windows shown, in order, while it is installed.
class Montrees : public QObject {
 public:
  Montrees() { qApp->installEventFilter(this); }
  ~Montrees() override { qApp->removeEventFilter(this); }
  QStringList noms;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w->isWindow()) {
        const QString nom = ui::nomFenetre(w);
        if (!nom.isEmpty() && !noms.contains(nom)) noms << nom;
      }
    }
    return false;
  }
};

class FenetrePropAnim : public EssaiListesAnimaux {
 protected:
  QWidget* ouvrirHub() {
    partage::SuffixeTitre = " - Ferme";
    QWidget* h = ui::afficher("PropAnim");
    traiterEvenements();
    return h;
  }
  // The editors of the nine that are loaded and visible, in the hiding order.
  static QStringList visibles() {
    QStringList v;
    for (const QString& n : kMasquagePropAnim)
      if (QWidget* w = ui::fenetre(n); w && w->isVisible()) v << n;
    return v;
  }
  static void toutMasquer() {
    for (const QString& n : ui::fenetresChargees())
      if (n != "PropAnim") ui::fenetre(n)->hide();
  }
};

TEST_F(FenetrePropAnim, OpeningShowsTheNineEditorsInOrderAndNamesTheHub) {
  Montrees montrees;
  QWidget* h = ouvrirHub();
  ASSERT_TRUE(h);
  montrees.noms.removeAll("PropAnim");
  EXPECT_EQ(montrees.noms, references::kOuverturePropAnim);
  EXPECT_EQ(partage::FormAppelante, "PropAnim");
  EXPECT_EQ(h->windowTitle(), references::kTitrePropAnim + " - Ferme");
  EXPECT_EQ(visibles().size(), 9);
  EXPECT_EQ(action(h, "MenuLait"), nullptr) << "no milk item";
  for (const char* item : {"MenuProposExploitation", "MenuProposAdresses", "MenuProposAnimaux", "MenuProposSanitaire",
                           "MenuIdentification", "MenuMouvements", "MenuReproGeneral", "MenuSanitaire", "MenuViande",
                           "MenuFermer", "MenuToutAffich", "MenuEspèces", "MenuRaces", "MenuCateg", "MenuReproMâles",
                           "MenuReproFem", "MenuLots", "MenuPropViande", "MenuPlan", "MenuBoucles", "MenuAide"})
    EXPECT_TRUE(action(h, QString::fromUtf8(item))) << item;
}

TEST_F(FenetrePropAnim, AnEditorItemHidesTheOthersAndBringsItsEditorForward) {
  QWidget* h = ouvrirHub();
  ASSERT_TRUE(h);
  const std::pair<const char*, const char*> items[] = {
      {"MenuEspèces", "PropAnimEspèces"}, {"MenuRaces", "PropAnimRaces"},     {"MenuCateg", "PropAnimCateg"},
      {"MenuReproFem", "PropAnimReproFem"}, {"MenuLots", "PropAnimLots"},     {"MenuPropViande", "PropAnimViande"},
      {"MenuBoucles", "PropAnimBoucles"}, {"MenuPlan", "PropAnimPlan"},       {"MenuReproMâles", "PropAnimReproMâles"}};
  for (const auto& [item, editeur] : items) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(cliquer(h, QString::fromUtf8(item)));
    traiterEvenements();
    if (QString::fromUtf8(item) == "MenuReproMâles")
      EXPECT_EQ(visibles(), (QStringList{"PropAnimReproMâles", "PropAnimPlan"})) << "the plan stays in view";
    else
      EXPECT_EQ(visibles(), QStringList{QString::fromUtf8(editeur)});
  }
  // "Repro Mâles" after another item: the plan hidden before stays hidden.
  ASSERT_TRUE(cliquer(h, "MenuLots"));
  ASSERT_TRUE(cliquer(h, "MenuReproMâles"));
  EXPECT_EQ(visibles(), QStringList{"PropAnimReproMâles"});
  // "[Tout afficher]" shows the nine again in its own order.
  Montrees montrees;
  ASSERT_TRUE(cliquer(h, "MenuToutAffich"));
  EXPECT_EQ(visibles().size(), 9);
  QStringList attendu = references::kToutAfficherPropAnim;
  attendu.removeAll("PropAnimReproMâles");
  EXPECT_EQ(montrees.noms, attendu);
}

TEST_F(FenetrePropAnim, AnEditorClosedByTheUserIsLoadedAgainHiddenByAnItem) {
  QWidget* h = ouvrirHub();
  ASSERT_TRUE(h);
  // The breeds editor closed: it brings back others; "Lots" then loads it again, hidden.
  ui::decharger("PropAnimRaces");
  traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropAnimRaces"));
  ASSERT_TRUE(cliquer(h, "MenuLots"));
  traiterEvenements();
  ASSERT_TRUE(ui::estChargee("PropAnimRaces"));
  EXPECT_FALSE(ui::fenetre("PropAnimRaces")->isVisible());
  EXPECT_EQ(visibles(), QStringList{"PropAnimLots"});
  ASSERT_TRUE(cliquer(h, "MenuToutAffich"));
  EXPECT_EQ(visibles().size(), 9);
}

TEST_F(FenetrePropAnim, EachEditorClosedInsideTheHubBringsBackItsOwnSet) {
  const QStringList sept = {"PropAnimCateg", "PropAnimEspèces", "PropAnimLots", "PropAnimRaces",
                            "PropAnimReproMâles", "PropAnimReproFem", "PropAnimViande"};
  const auto sauf = [&](const QString& n) {
    QStringList l = sept;
    l.removeAll(n);
    return l;
  };
  struct Cas {
    QString editeur;
    QStringList ramenes;
  };
  const Cas cas[] = {
      {"PropAnimEspèces", sauf("PropAnimEspèces")},
      {"PropAnimRaces", sauf("PropAnimRaces")},
      {"PropAnimCateg", sauf("PropAnimCateg")},
      {"PropAnimViande", sauf("PropAnimViande")},
      {"PropAnimLots", {"PropAnimCateg", "PropAnimEntrées", "PropAnimEspèces", "PropAnimRaces", "PropAnimReproMâles",
                        "PropAnimReproFem", "PropAnimSorties", "PropAnimViande"}},
      {"PropAnimReproMâles", {"PropAnimCateg", "PropAnimEspèces", "PropAnimLots", "PropAnimRaces", "PropAnimViande"}},
      {"PropAnimReproFem", {"PropAnimCateg", "PropAnimEspèces", "PropAnimLots", "PropAnimRaces", "PropAnimViande"}},
      {"PropAnimPlan", {}},
      {"PropAnimBoucles", {}},  // closed otherwise than by "Enregistrer"
  };
  QWidget* h = ouvrirHub();
  ASSERT_TRUE(h);
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.editeur.toStdString());
    ASSERT_TRUE(cliquer(h, "MenuToutAffich"));
    toutMasquer();
    Montrees montrees;
    ui::decharger(k.editeur);
    traiterEvenements();
    EXPECT_EQ(montrees.noms, k.ramenes);
    EXPECT_FALSE(ui::estChargee(k.editeur)) << "none reopens itself";
    for (const char* n : {"PropAnimEntrées", "PropAnimSorties"}) ui::decharger(QString::fromUtf8(n));
  }
  // The ear-tag counter closed by "Enregistrer".
  ASSERT_TRUE(cliquer(h, "MenuToutAffich"));
  toutMasquer();
  Montrees montrees;
  QWidget* b = ui::fenetre("PropAnimBoucles");
  ASSERT_TRUE(b);
  controle<QLineEdit>(b, "Text1")->setText("00010");
  ASSERT_TRUE(cliquer(b, "Command1"));
  traiterEvenements();
  EXPECT_EQ(montrees.noms, sept);
  EXPECT_FALSE(ui::estChargee("PropAnimBoucles"));
}

TEST_F(FenetrePropAnim, ClosingEmptiesTheCallerFirstAndBringsBackNoEditor) {
  QWidget* h = ouvrirHub();
  ASSERT_TRUE(h);
  ASSERT_TRUE(cliquer(h, "MenuPlan"));
  Montrees montrees;
  ui::decharger("PropAnim");
  traiterEvenements();
  EXPECT_TRUE(montrees.noms.isEmpty()) << montrees.noms.join(",").toStdString();
  EXPECT_EQ(partage::FormAppelante, "");
  EXPECT_TRUE(ui::fenetresChargees().isEmpty()) << ui::fenetresChargees().join(",").toStdString();
}

TEST_F(FenetrePropAnim, TheMainWindowsAnimauxItemOpensItAndStaysOpen) {
  QWidget* agenda = ui::afficher("Agenda");
  ASSERT_TRUE(agenda);
  traiterEvenements();
  QAction* a = action(agenda, "MenuProposAnimaux");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->isEnabled());
  a->trigger();
  traiterEvenements();
  EXPECT_TRUE(ui::estChargee("PropAnim"));
  EXPECT_TRUE(ui::estChargee("Agenda"));
  EXPECT_EQ(partage::FormAppelante, "PropAnim");
  EXPECT_EQ(visibles().size(), 9);
}

TEST_F(FenetrePropAnim, ItsAnimauxItemClosesItWithItsEditors) {
  QWidget* h = ouvrirHub();
  ASSERT_TRUE(h);
  ASSERT_TRUE(cliquer(h, "MenuProposAnimaux"));
  traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropAnim"));
  for (const QString& n : kMasquagePropAnim) EXPECT_FALSE(ui::estChargee(n)) << n.toStdString();
}

}  // namespace
}  // namespace korvel
