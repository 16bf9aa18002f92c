#include "PropAnimPlan.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "Chemins.h"
#include "EditeursListes.h"
#include "PropExplStyle.h"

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

ui::DessinEditeurListe dessinPlan() {
  ui::DessinEditeurListe d = dessinDeuxChiffres();
  d.titre = QStringLiteral("Plan de Production");
  d.liste = chemins::Plan;
  d.gaucheTwips = 6045;
  d.hautTwips = 4335;
  d.largeurTwips = 4095;
  d.hauteurTwips = 4680;
  d.regles.triee = true;
  d.regles.longueurLibelle = 35;
  d.legendeCode = QStringLiteral(" Age (jours)");
  d.largeurLegendeCode = 1455;
  d.gaucheCode = 1680;
  d.largeurCode = 480;
  // No window names the plan in FormAppelante, so it never closes itself; its closing brings
  // back no other editor.
  return d;
}

ui::DessinEditeurListe dessinRaces() {
  ui::DessinEditeurListe d = dessinDeuxChiffres();
  d.titre = QStringLiteral("Races ovines");
  d.liste = chemins::Races;
  d.gaucheTwips = 345;
  d.hautTwips = 3330;
  d.largeurTwips = 2910;
  d.regles.nomPropre = QStringLiteral("PropAnimRaces");
  // The breeds editor is in the list it brings back; it passes itself over.
  d.editeursReaffiches = ui::kEditeursPropAnim;
  return d;
}

}  // namespace

PropAnimPlan::PropAnimPlan(QWidget* parent) : ui::EditeurListe(dessinPlan(), parent) {
  setObjectName(QStringLiteral("PropAnimPlan"));
  QWidget* cadre = liste()->parentWidget();
  // The plan's own layout: a wider list and label box, the days and weeks boxes on two lines, the
  // button beside them.
  liste()->resize(std::max(liste()->width(), ui::twipsEnPixels(3800)), liste()->height());
  ui::placerControle(texte(), 120, 3360, 3800, 285);
  code()->setMaxLength(4);  // a day count of three digits or more is typed, then refused
  auto* jours = cadre->findChild<QLabel*>(QStringLiteral("Label2"));
  const int y2 = ui::twipsEnPixels(3720);
  jours->move(jours->x(), y2);
  code()->move(code()->x(), y2);
  QLabel* legendeSemaines = ajouterLegende(QStringLiteral(" Age (semaines)"), QStringLiteral("Label3"), 120, 4200, 1455);
  semaines_ = new QLineEdit(cadre);
  semaines_->setObjectName(QStringLiteral("Text3"));
  semaines_->setMaxLength(3);
  const int gauche = std::max({code()->x(), jours->geometry().right() + 1, legendeSemaines->geometry().right() + 1});
  code()->move(gauche, y2);
  semaines_->setGeometry(gauche, ui::twipsEnPixels(4200), code()->width(), ui::twipsEnPixels(285));
  enregistrer()->move(std::max(ui::twipsEnPixels(2880), code()->geometry().right() + 8), ui::twipsEnPixels(3960));
  const int largeur = std::max({width(), enregistrer()->geometry().right() + ui::twipsEnPixels(120),
                                liste()->geometry().right() + ui::twipsEnPixels(120)});
  setFixedSize(largeur, ui::twipsEnPixels(4680));
  cadre->setGeometry(0, 0, largeur, height());
  setTabOrder(code(), semaines_);
  setTabOrder(semaines_, enregistrer());
  editeur()->setEnregistrement([this] { return editeur()->EnregistrerPlan(); });
  editeur()->ConvertirJoursSemaines(semaines_);
}

PropAnimRaces::PropAnimRaces(QWidget* parent) : ui::EditeurListe(dessinRaces(), parent) {
  setObjectName(QStringLiteral("PropAnimRaces"));
  editeur()->setEnregistrement([this] { return editeur()->EnregistrerPlan(); });
}

}  // namespace korvel::references
