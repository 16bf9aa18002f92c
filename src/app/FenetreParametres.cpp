/*
 * Edits the plans applied to animals and the default values for new animals. chargement fills the
 * controls from two stored records, Plans and Affichages, and enregistrer writes both back before
 * unloading the window. The breed list comes from a file that another window can change, so it is
 * read again each time this window becomes active. Nothing is saved until "Enregistrer" is
 * pressed.
 */
#include "FenetreParametres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Listes.h"
#include "Parametres.h"
#include "Messages.h"
#include "ReglagesAffichage.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::app {

FenetreParametres::FenetreParametres(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(ui::noms::kParametres);
  setWindowTitle("Trevane - Korvel - Paramètres d'affichage et d'utilisation du logiciel");
  auto* racine = new QVBoxLayout(this);

  auto* plans = new QGroupBox(" Plans appliqués aux entrées d'animaux et aux événements", this);
  auto* lp = new QVBoxLayout(plans);
  // The position of a title is its index in Plans: chargement and enregistrer match box i with
  // p[i], so reordering the titles alone would attach the ticks to the wrong plans.
  const char* titres[4] = {"Sanitaire Gestation", "Sanitaire Général", "Production", "Sanitaire Repro"};
  for (int i = 0; i < 4; ++i) {
    checkPlan_[i] = new QCheckBox(titres[i], plans);
    checkPlan_[i]->setObjectName(QString("CheckPlan_%1").arg(i));
    lp->addWidget(checkPlan_[i]);
  }
  racine->addWidget(plans);

  auto* animaux = new QGroupBox(" Nouveaux animaux", this);
  auto* la = new QFormLayout(animaux);
  auto* ligneRace = new QHBoxLayout;
  races_ = new QComboBox(animaux);
  races_->setObjectName("Combo1");
  auto* plus = new QPushButton("+", animaux);
  plus->setObjectName("Command2");
  plus->setFixedWidth(28);
  // The button stays disabled when the breed window is not available to open.
  plus->setEnabled(ui::estDisponible(ui::noms::kPropAnimRaces));
  connect(plus, &QPushButton::clicked, this, [] { ui::afficher(ui::noms::kPropAnimRaces); });
  ligneRace->addWidget(races_, 1);
  ligneRace->addWidget(plus);
  la->addRow("Race par défaut", ligneRace);
  reproduction_ = new QRadioButton("Reproduction", animaux);
  reproduction_->setObjectName("Option1_0");
  engraissement_ = new QRadioButton("Engraissement", animaux);
  engraissement_->setObjectName("Option1_1");
  auto* ligneDest = new QHBoxLayout;
  ligneDest->addWidget(reproduction_);
  ligneDest->addWidget(engraissement_);
  la->addRow("Destination par défaut", ligneDest);
  longueur_ = new QSpinBox(animaux);
  longueur_->setObjectName("TextNb_0");
  longueur_->setRange(1, 20);
  la->addRow("Longueur du numéro national (sans le code pays)", longueur_);
  racine->addWidget(animaux);

  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton("Enregistrer", this);
  ok->setObjectName("Command1");
  auto* fermer = new QPushButton("Fermer", this);
  fermer->setObjectName("CommandFermer");
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(fermer);
  racine->addLayout(boutons);
  connect(ok, &QPushButton::clicked, this, &FenetreParametres::enregistrer);
  connect(fermer, &QPushButton::clicked, this, [] { ui::decharger(ui::noms::kParametres); });
  resize(520, 360);
}

void FenetreParametres::chargement() {
  const Plans p = lirePlans();
  for (int i = 0; i < 4; ++i) checkPlan_[i]->setChecked(p[static_cast<std::size_t>(i)]);
  const Affichages a = lireAffichages();
  // A stored length of zero or less is replaced by 10, since the box accepts only 1 to 20.
  longueur_->setValue(a.longueurNumero() > 0 ? a.longueurNumero() : 10);
  (a.destinationParDefaut() == 0 ? reproduction_ : engraissement_)->setChecked(true);
  chargerRaces(a.raceParDefaut());
}

// The breed selected at that moment is passed back to chargerRaces, so a choice not yet saved
// survives the reload. When the box has no current item, the recorded default is used instead. The
// test on races_ covers an event that arrives before the constructor has created the box.
bool FenetreParametres::event(QEvent* e) {
  // Back from the breed editor: its list may have changed.
  if (e->type() == QEvent::WindowActivate && races_)
    chargerRaces(races_->currentData().isValid() ? races_->currentData().toInt() : lireAffichages().raceParDefaut());
  return QWidget::event(e);
}

// Each item carries its breed code as data, and the selection is found by code, so it holds when
// the order or the labels change. QComboBox selects the first item added to an empty box by
// itself, so a code absent from the list leaves the first breed shown.
void FenetreParametres::chargerRaces(int codeChoisi) {
  races_->clear();
  for (const auto& r : lireListe("\\Propos\\Animaux\\Races.fic")) {
    const int code = static_cast<int>(nombreEnTete(r.Code));
    races_->addItem(QString::fromStdString(r.Libelle), code);
    if (code == codeChoisi) races_->setCurrentIndex(races_->count() - 1);
  }
}

void FenetreParametres::enregistrer() {
  Plans p{};
  for (int i = 0; i < 4; ++i) p[static_cast<std::size_t>(i)] = checkPlan_[i]->isChecked();
  // The stored record is read again and only three values are replaced, so whatever else it holds
  // is written back as it was.
  Affichages a = lireAffichages();
  a.setLongueurNumero(longueur_->value());
  // With an empty breed list there is no current item, and the recorded default breed is kept.
  if (races_->currentIndex() >= 0) a.setRaceParDefaut(races_->currentData().toInt());
  a.setDestinationParDefaut(reproduction_->isChecked() ? 0 : 1);
  Resultat r = ecrirePlans(p);
  // The display settings are written only if the plans were. After a failure of either write the
  // message is shown and the window stays open with its values, ready for another try.
  if (r) r = ecrireAffichages(a);
  if (!r) {
    ui::erreur(this, QString::fromStdString(r.message));
    return;
  }
  ui::decharger(ui::noms::kParametres);
}

}  // namespace korvel::app
