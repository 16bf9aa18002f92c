// The three health plan editors, the production plan's editor with a description each: the bytes
// of each plan file after an addition and a closing, the codes each accepts and refuses (typed in
// days, in weeks, or as the gestation's two digits), a row shown and saved unchanged, and the hub
// that shows them at their places, brings them back and saves them when it closes.
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "EditeurPropositions.h"
#include "EssaiBoites.h"
#include "EssaiListesAnimaux.h"
#include "PropAnimPlan.h"

namespace korvel {
namespace {

using namespace test;

// Plan rows "code, blank, intervention" with the code alone in Code, numbered from 1.
std::string rangeesPlanSanit(const std::vector<std::string>& textes) {
  std::string s;
  int n = 0;
  for (const auto& t : textes) s += rangee(t, t.substr(0, 2), ++n);
  return s;
}

struct PlanSanit {
  const char* nom;
  std::string fichier;
  QString titre;
  int gauche, haut;
  std::vector<std::string> initiales;
};

const std::vector<PlanSanit>& plansEssayes() {
  static const std::vector<PlanSanit> plans = {
      {"PropSanitPlanSanitaire", chemins::PlanSanitaire, QStringLiteral("Plan sanitaire général"), 540, 4335,
       {"10 Amputation queue", "20 Castration"}},
      {"PropSanitPlanRepro", chemins::PlanRepro, QStringLiteral("Plan de reproduction"), 645, 5430,
       {"12 Retrait éponge", "13 Chaleurs synchro"}},
      {"PropSanitPlanGestation", chemins::PlanGestation, QStringLiteral("Plan sanitaire Gestation"), 345, 3330,
       {"12 Vermifuge - Vitamines A, D et E"}},
  };
  return plans;
}

class PlansSanitaires : public EssaiListesAnimaux {
 protected:
  static QLineEdit* semainesPlan(QWidget* e) { return e->findChild<QLineEdit*>(QStringLiteral("Text3")); }
};

TEST_F(PlansSanitaires, EachPlanFileHoldsTheAdditionAfterTheClosing) {
  for (const PlanSanit& p : plansEssayes()) {
    SCOPED_TRACE(p.nom);
    const QString nom = QString::fromUtf8(p.nom);
    const std::string premier = octets(p.fichier);
    ui::EditeurListe* e = ouvrir(nom);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), p.titre);
    EXPECT_EQ(e->pos(), QPoint(p.gauche / 15, p.haut / 15));
    EXPECT_EQ(lignes(e), p.initiales);
    messages().journal.clear();
    // A new row goes to its sorted place; one before a pressed row stays there.
    jouer(e, {libelle(" Vaccin "), code("07"), enregistrer(), presser(2), libelle("Pesée"), code("40"), enregistrer()});
    EXPECT_TRUE(messages().journal.empty());
    EXPECT_EQ(octets(p.fichier), premier) << "nothing written before the closing";
    EXPECT_TRUE(ui::estChargee(nom)) << "a plan never closes itself";
    std::vector<std::string> attendu = {"07 Vaccin"};
    attendu.insert(attendu.end(), p.initiales.begin(), p.initiales.end());
    attendu.insert(attendu.begin() + std::min<std::size_t>(2, attendu.size()), "40 Pesée");
    fermer(nom);
    EXPECT_EQ(octets(p.fichier), rangeesPlanSanit(attendu));
    // The next opening sorts the inserted row back in its place.
    e = ouvrir(nom);
    ASSERT_TRUE(e);
    EXPECT_EQ(lignes(e).back(), "40 Pesée");
    fermer(nom);
  }
}

TEST_F(PlansSanitaires, CodesAcceptedAndRefused) {
  struct Cas {
    const char* plan;
    const char* quoi;
    QString jours;     // typed in Text2 (empty: nothing)
    QString semaines;  // typed in Text3 (empty: nothing)
    QString message;   // empty: accepted
    std::string ligne;  // the row added when accepted
  };
  const Cas cas[] = {
      {"PropSanitPlanSanitaire", "07 days", "07", "", "", "07 Soin"},
      {"PropSanitPlanSanitaire", "7 days: one character", "7", "", ui::kMessageCodeChiffres, ""},
      {"PropSanitPlanSanitaire", "00 days", "00", "", ui::kMessageCodeChiffres, ""},
      {"PropSanitPlanSanitaire", "2 weeks give 14 days", "", "2", "", "14 Soin"},
      {"PropSanitPlanSanitaire", "15 weeks give 105 days", "", "15", ui::kMessageCodeChiffres, ""},
      {"PropSanitPlanSanitaire", "1 week gives 7 days", "", "1", ui::kMessageCodeChiffres, ""},
      {"PropSanitPlanRepro", "99 days", "99", "", "", "99 Soin"},
      {"PropSanitPlanRepro", "105 days", "105", "", ui::kMessageCodeChiffres, ""},
      {"PropSanitPlanGestation", "01 week", "01", "", "", "01 Soin"},
      {"PropSanitPlanGestation", "1 week", "1", "", ui::kMessageCodeChiffres, ""},
      {"PropSanitPlanGestation", "00", "00", "", ui::kMessageCodeChiffres, ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    const QString nom = QString::fromUtf8(k.plan);
    ui::EditeurListe* e = ouvrir(nom);
    ASSERT_TRUE(e);
    const std::vector<std::string> avant = lignes(e);
    messages().journal.clear();
    activer(e);
    jouer(e, libelle("Soin"));
    if (!k.semaines.isEmpty()) {
      QLineEdit* s = semainesPlan(e);
      ASSERT_TRUE(s);
      s->clear();
      s->setFocus(Qt::OtherFocusReason);
      traiterEvenements();
      taper(s, k.semaines);
      traiterEvenements();
    } else {
      jouer(e, code(k.jours));
    }
    jouer(e, enregistrer());
    if (k.message.isEmpty()) {
      EXPECT_TRUE(messages().journal.empty());
      std::vector<std::string> apres = avant;
      apres.push_back(k.ligne);
      std::sort(apres.begin(), apres.end());
      EXPECT_EQ(lignes(e), apres);
    } else {
      EXPECT_EQ(textesAffiches(), QStringList{k.message});
      EXPECT_EQ(lignes(e), avant);
    }
    fermer(nom);
  }
}

TEST_F(PlansSanitaires, EachEditorHasItsOwnBoxes) {
  ui::EditeurListe* general = ouvrir(QStringLiteral("PropSanitPlanSanitaire"));
  ui::EditeurListe* repro = ouvrir(QStringLiteral("PropSanitPlanRepro"));
  ui::EditeurListe* gestation = ouvrir(QStringLiteral("PropSanitPlanGestation"));
  ASSERT_TRUE(general && repro && gestation);
  EXPECT_EQ(controle<QLabel>(general, "Label1")->text(), " Intervention");
  EXPECT_EQ(controle<QLabel>(general, "Label2")->text(), " Age (jours)");
  EXPECT_TRUE(semainesPlan(general)->isVisible());
  EXPECT_EQ(controle<QLabel>(repro, "Label2")->text(), " Jours +");
  EXPECT_FALSE(semainesPlan(repro)->isVisible()) << "the reproduction plan's weeks box is hidden";
  EXPECT_EQ(controle<QLabel>(gestation, "Label2")->text(), " Durée Gestation (semaines)");
  EXPECT_FALSE(semainesPlan(gestation)) << "the gestation plan has no weeks box";
  EXPECT_EQ(boiteCode(gestation)->maxLength(), 2);
  // Tab order: the intervention, the code, "Enregistrer", the list, the weeks box last.
  const auto suivant = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  EXPECT_EQ(suivant(boiteCode(general)), controle<QWidget>(general, "Command1"));
  EXPECT_EQ(suivant(controle<QWidget>(general, "List1")), semainesPlan(general));
  // The days of the reproduction plan still write their weeks in the hidden box.
  jouer(repro, code("14"));
  EXPECT_EQ(semainesPlan(repro)->text(), "2");
}

TEST_F(PlansSanitaires, ARowShownAndSavedUnchangedKeepsItsBytes) {
  const QString nom = QStringLiteral("PropSanitPlanSanitaire");
  ui::EditeurListe* e = ouvrir(nom);
  ASSERT_TRUE(e);
  jouer(e, doubleCliquer(0));
  EXPECT_EQ(boiteLibelle(e)->text(), "Amputation queue");
  EXPECT_EQ(boiteCode(e)->text(), "10");
  EXPECT_EQ(semainesPlan(e)->text(), "1");
  jouer(e, {repondre(true), enregistrer()});
  // A modification may give a row already listed, and stays in its place until the next opening.
  jouer(e, {doubleCliquer(1), libelle("Amputation queue"), code("10"), repondre(true), enregistrer(),
            doubleCliquer(0), code("30"), repondre(true), enregistrer()});
  fermer(nom);
  EXPECT_EQ(octets(chemins::PlanSanitaire), rangeesPlanSanit({"30 Amputation queue", "10 Amputation queue"}));
}

TEST_F(PlansSanitaires, TheHubShowsThePlansBringsThemBackAndSavesThemWhenItCloses) {
  QWidget* hub = ui::afficher(QStringLiteral("PropSanit"));
  ASSERT_TRUE(hub);
  traiterEvenements();
  for (const PlanSanit& p : plansEssayes()) {
    QWidget* e = ui::fenetre(QString::fromUtf8(p.nom));
    ASSERT_TRUE(e) << p.nom;
    EXPECT_TRUE(e->isVisible()) << p.nom;
    EXPECT_EQ(e->pos(), QPoint(p.gauche / 15, p.haut / 15)) << p.nom;
  }
  ui::decharger(QStringLiteral("PropSanitPlanRepro"));
  EXPECT_FALSE(ui::estChargee("PropSanitPlanRepro"));
  ASSERT_TRUE(cliquer(hub, "MenuPlanRepro"));
  EXPECT_TRUE(ui::estChargee("PropSanitPlanRepro"));
  jouer(ui::fenetre(QStringLiteral("PropSanitPlanGestation")), {libelle("Vaccin"), code("20"), enregistrer()});
  ASSERT_TRUE(cliquer(hub, "MenuFermer"));
  traiterEvenements();
  for (const PlanSanit& p : plansEssayes()) EXPECT_FALSE(ui::estChargee(QString::fromUtf8(p.nom))) << p.nom;
  EXPECT_EQ(octets(chemins::PlanGestation), rangeesPlanSanit({"12 Vermifuge - Vitamines A, D et E", "20 Vaccin"}));
}

}  // namespace
}  // namespace korvel
