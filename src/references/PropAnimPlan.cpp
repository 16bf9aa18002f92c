#include "PropAnimPlan.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "Chemins.h"
#include "EditeursListes.h"
#include "FenetresTypes.h"
#include "PropExplStyle.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

// What both editors share: the orange look and two-digit rows "code label".
ui::DessinEditeurListe dessinDeuxChiffres() {
  ui::DessinEditeurListe d;
  d.forme = kListeCodifiee;
  d.cadre = kOrangeCadre;
  d.etiquette = kOrangeEtiquette;
  d.regles.lignes = ui::LignesEditeur::Codifiees;
  d.regles.genreCode = GenreCode::DeuxChiffres;
  d.regles.separateur = QStringLiteral(" ");
  return d;
}

ui::DessinEditeurListe dessinPlan(const DescriptionPlan& plan) {
  ui::DessinEditeurListe d = dessinDeuxChiffres();
  d.titre = plan.titre;
  d.liste = plan.fichier;
  d.gaucheTwips = plan.gauche;
  d.hautTwips = plan.haut;
  d.largeurTwips = plan.largeur;
  d.hauteurTwips = plan.hauteur;
  d.regles.triee = true;
  d.regles.longueurLibelle = 35;
  d.legendeCode = plan.legendeCode;
  d.largeurLegendeCode = 1455;
  d.gaucheCode = 1680;
  d.largeurCode = 480;
  // No window names a plan in FormAppelante, so none closes itself; its closing brings back no
  // other editor.
  return d;
}

ui::DessinEditeurListe dessinRaces() {
  ui::DessinEditeurListe d = dessinDeuxChiffres();
  d.titre = QStringLiteral("Races ovines");
  d.liste = chemins::Races;
  d.gaucheTwips = 345;
  d.hautTwips = 3330;
  d.largeurTwips = 2910;
  d.regles.nomPropre = ui::noms::kPropAnimRaces;
  // The breeds editor is in the list it brings back; it passes itself over.
  d.editeursReaffiches = ui::kEditeursPropAnim;
  return d;
}

}  // namespace

const DescriptionPlan& planProduction() {
  static const DescriptionPlan plan{ui::noms::kPropAnimPlan, QStringLiteral("Plan de Production"), chemins::Plan,
                                    6045, 4335, 4095, 4680, QString(), QStringLiteral(" Age (jours)"),
                                    SemainesPlan::Visibles, 3960};
  return plan;
}

const std::vector<DescriptionPlan>& plansSanitaires() {
  static const std::vector<DescriptionPlan> plans = {
      {ui::noms::kPropSanitPlanSanitaire, QStringLiteral("Plan sanitaire général"), chemins::PlanSanitaire, 540, 4335, 4095,
       4680, QStringLiteral(" Intervention"), QStringLiteral(" Age (jours)"), SemainesPlan::Visibles, 3960, true},
      {ui::noms::kPropSanitPlanRepro, QStringLiteral("Plan de reproduction"), chemins::PlanRepro, 645, 5430, 4095, 4155,
       QStringLiteral(" Intervention"), QStringLiteral(" Jours +"), SemainesPlan::Cachees, 3720, true},
      // The gestation plan: a number of weeks typed as the code itself, on a line under its caption.
      {ui::noms::kPropSanitPlanGestation, QStringLiteral("Plan sanitaire Gestation"), chemins::PlanGestation, 345, 3330,
       4095, 4440, QStringLiteral(" Intervention"), QStringLiteral(" Durée Gestation (semaines)"),
       SemainesPlan::Aucunes, 3960},
  };
  return plans;
}

PropAnimPlan::PropAnimPlan(const DescriptionPlan& plan, QWidget* parent)
    : ui::EditeurListe(dessinPlan(plan), parent) {
  setObjectName(QString::fromUtf8(plan.nom));
  QWidget* cadre = liste()->parentWidget();
  // The plan's own layout: a wider list and label box, the days and weeks boxes on two lines, the
  // button beside them.
  liste()->resize(std::max(liste()->width(), ui::twipsEnPixels(3800)), liste()->height());
  ui::placerControle(texte(), 120, 3360, 3800, 285);
  if (!plan.legendeLibelle.isEmpty()) {
    auto* intitule = cadre->findChild<QLabel*>(QStringLiteral("Label1"));
    intitule->setText(plan.legendeLibelle);
    intitule->resize(std::max(intitule->width(), ui::largeurLegende(intitule, plan.legendeLibelle)), intitule->height());
  }
  auto* jours = cadre->findChild<QLabel*>(QStringLiteral("Label2"));
  const int y2 = ui::twipsEnPixels(3720);
  jours->move(jours->x(), y2);
  int gauche = std::max(code()->x(), jours->geometry().right() + 1);
  if (plan.semaines == SemainesPlan::Aucunes) {
    // Two digits typed under the caption.
    code()->move(ui::twipsEnPixels(120), ui::twipsEnPixels(3960));
  } else {
    code()->setMaxLength(4);  // a day count of three digits or more is typed, then refused
    QLabel* legendeSemaines =
        ajouterLegende(QStringLiteral(" Age (semaines)"), QStringLiteral("Label3"), 120, 4200, 1455);
    semaines_ = new QLineEdit(cadre);
    semaines_->setObjectName(QStringLiteral("Text3"));
    semaines_->setMaxLength(3);
    gauche = std::max(gauche, legendeSemaines->geometry().right() + 1);
    code()->move(gauche, y2);
    semaines_->setGeometry(gauche, ui::twipsEnPixels(4200), code()->width(), ui::twipsEnPixels(285));
    if (plan.semaines == SemainesPlan::Cachees) {
      legendeSemaines->hide();
      semaines_->hide();
    }
  }
  enregistrer()->move(std::max(ui::twipsEnPixels(2880), code()->geometry().right() + 8),
                      ui::twipsEnPixels(plan.hautBouton));
  const int largeur = std::max({width(), enregistrer()->geometry().right() + ui::twipsEnPixels(120),
                                liste()->geometry().right() + ui::twipsEnPixels(120),
                                jours->geometry().right() + ui::twipsEnPixels(120)});
  setFixedSize(largeur, ui::twipsEnPixels(plan.hauteur));
  cadre->setGeometry(0, 0, largeur, height());
  if (semaines_ && plan.semainesEnDernier) {
    setTabOrder(liste(), semaines_);
  } else if (semaines_) {
    setTabOrder(code(), semaines_);
    setTabOrder(semaines_, enregistrer());
  }
  editeur()->setEnregistrement([this] { return editeur()->EnregistrerPlan(); });
  if (semaines_) editeur()->ConvertirJoursSemaines(semaines_);
}

PropAnimRaces::PropAnimRaces(QWidget* parent) : ui::EditeurListe(dessinRaces(), parent) {
  setObjectName(ui::noms::kPropAnimRaces);
  editeur()->setEnregistrement([this] { return editeur()->EnregistrerPlan(); });
}

}  // namespace korvel::references
