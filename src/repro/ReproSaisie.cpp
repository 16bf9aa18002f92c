#include "ReproSaisie.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Conversions.h"
#include "EvenementsRepro.h"
#include "Grille.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

std::vector<std::string> elementsDe(const QListWidget* l) {
  std::vector<std::string> v;
  for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
  return v;
}

}  // namespace

Repro_Saisie::Repro_Saisie(QWidget* parent) : FeuilleEvenementRepro(kNomSaisie, kTitreSaisie, parent) {
  frameAgneaux_ = new QGroupBox(QStringLiteral("Agneaux à sevrer"), this);
  frameAgneaux_->setObjectName(QStringLiteral("FrameAgneaux"));
  listAgneaux_ = new QListWidget(frameAgneaux_);
  listAgneaux_->setObjectName(QStringLiteral("ListAgneaux"));
  listAgneaux_->setMinimumWidth(listAgneaux_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 40);
  listAgneaux_->installEventFilter(this);
  auto* l = new QVBoxLayout(frameAgneaux_);
  l->addWidget(listAgneaux_);
  QSizePolicy place = frameAgneaux_->sizePolicy();
  place.setRetainSizeWhenHidden(true);
  frameAgneaux_->setSizePolicy(place);
  haut_->addWidget(frameAgneaux_);
  listAgneauxBis_ = new QListWidget(frame1_);
  listAgneauxBis_->setObjectName(QStringLiteral("ListAgneauxBis"));
  listAgneauxBis_->hide();

  // Before a type is chosen, only what every type shows.
  frameAgneaux_->hide();
  texte0(0)->hide();
  montrerVoir(false);
  montrerTerme(false);
  montrerRang(false);
  montrerBelier(false);
}

void Repro_Saisie::chargement() {
  chargerFeuille();
  // A lambing is taken over by the lambing sheet, the second save by the intervention sheet.
  option(Agnelage)->setEnabled(typeDisponible(Agnelage));
  bouton(1)->setEnabled(ui::estDisponible(kNomInterventions));
  // The rank of the female's last event, from the selected row of the females chosen.
  if (Repro* r = fenetreRepro()) {
    ui::Grille* g = r->grille2();
    rangCharge_ = g->texte(g->ligneSel(), 8).trimmed();
  }
  rang()->setText(rangCharge_);
}

void Repro_Saisie::dechargement() { ui::FermerFenetresFilles({kNomListeBeliers}); }

void Repro_Saisie::ChoisirTypeEvenement(int k) {
  for (int i = 0; i <= 3; ++i) {
    texte0(i)->clear();
    texte0(i)->hide();
  }
  montrerRang(false);

  if (k == Agnelage) {
    // A lambing is recorded for one ewe at a time.
    Repro* repro = fenetreRepro();
    if (repro && repro->grille2()->lignes() > 2) {
      const QString question =
          QStringLiteral("Attention ! Vous ne pouvez enregistrer un agnelage que sur une seule brebis à la fois\r"
                         "Confirmer l'enregistrement pour la brebis ") +
          femelle() + QStringLiteral(" ?");
      if (!ui::confirmer(this, question, QStringLiteral("Agnelage"), ui::Icone::Exclamation)) {
        ui::decharger(kNomSaisie);
        repro->grille2()->setFocus();
        return;
      }
    }
    // The sire: the ram of her latest event that names one.
    if (const auto pere = dernierPere(femelle().toStdString())) {
      texte0(1)->setText(q(pere->numNational));
      texte0(3)->setText(q(pere->race));
      texte0(1)->show();
      texte0(3)->show();
    }
  }

  delais_ = lirePropViande();
  date(1)->vider();
  date(2)->vider();
  texte0(0)->setText(q(nomEvenementRepro(k)));
  montrerVoir(k <= Retour);
  montrerTerme(estSaillie(k) || k == Gestation);
  if (k <= Retour) proposerDate(1, delais_.RetourChaleurs);
  if (estSaillie(k)) {
    proposerDate(2, delais_.DureeGestation);
    afficherListeBeliers();
  }
  if (k == Avortement || k == Agnelage) {
    // The rank of her last event plus one, whatever was chosen before.
    montrerRang(true);
    rang()->setText(QString::number(entierEnTete(rangCharge_.toStdString()) + 1));
    rang()->setFocus();
  }
  if (k == Sevrage)
    listerAgneaux();
  else
    frameAgneaux_->hide();
  sevrageCalcule_.clear();
  if (k == Agnelage) {
    montrerVoir(true, QStringLiteral(" Sevrage le"));
    proposerDate(1, delais_.AgeSevrage);
    // Computed, it follows the event date until the breeder types another.
    if (!date(1)->estVide()) sevrageCalcule_ = date(1)->texte();
  }
}

void Repro_Saisie::listerAgneaux() {
  frameAgneaux_->show();
  listAgneaux_->clear();
  listAgneauxBis_->clear();
  // The lambs of the lambing the sheet was opened for, when it is a lambing of this female.
  agnelage_ = 0;
  if (const auto e = agnelageDeLaFemelle(partage::NumReproCourant, femelle().toStdString())) {
    agnelage_ = partage::NumReproCourant;
    for (const std::string& a : agneauxNonSevres(e->IdentitesAgneaux)) {
      listAgneaux_->addItem(q(a));
      listAgneauxBis_->addItem(q(a));
    }
  }
}

bool Repro_Saisie::RetirerAgneau(int cle) {
  if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
  const QList<QListWidgetItem*> choisis = listAgneaux_->selectedItems();
  if (choisis.isEmpty()) return false;
  delete listAgneaux_->takeItem(listAgneaux_->row(choisis.front()));
  return true;
}

bool Repro_Saisie::eventFilter(QObject* objet, QEvent* e) {
  if (objet == listAgneaux_ && e->type() == QEvent::KeyPress && RetirerAgneau(static_cast<QKeyEvent*>(e)->key()))
    return true;
  return FeuilleEvenementRepro::eventFilter(objet, e);
}

void Repro_Saisie::Enregistrer(int b) {
  if (!datesAcceptees()) return;
  partage::AvecInterventionSanitaire = 0;
  if (!enCours_) {
    const int type = typeChoisi();
    if (type == 0) {
      ui::erreur(this, QString::fromUtf8(kChoisirEvenement));
      return;
    }
    SaisieRepro s = lireSaisie();
    if (Repro* r = fenetreRepro()) {
      const ui::Grille& g = *r->grille2();
      for (int l = 1; l < g.lignes(); ++l) {
        // A lambing is the sheet's female's alone.
        if (type == Agnelage && g.texte(l, 2).trimmed() != femelle()) continue;
        s.femelles.push_back(femelleDeLigne(g, l));
        if (type == Agnelage) break;
      }
    }
    if (type == Sevrage) {
      s.agnelage = agnelage_;
      s.agneaux = elementsDe(listAgneaux_);
      s.agneauxListes = elementsDe(listAgneauxBis_);
    }
    if (!planAccepte(planifierEvenementRepro(s, plan_))) return;
    if (type == Agnelage) {
      // A lambing is one save: the lambing sheet writes the ewe's records with the litter, so that
      // a lambing sheet closed without saving leaves every file as it was. This sheet stays open
      // for it (and a new click shows it again).
      plan_ = {};
      agnelageEnregistre_ = s;
      if (b == 1) partage::AvecInterventionSanitaire = -1;
      ui::OuvrirFenetre(kNomAgnelage);
      return;
    }
    for (std::size_t i = 0; i < plan_.refusees.size(); ++i) ui::erreur(this, QString::fromUtf8(kSevrageImpossible));
    faites_ = 0;
    enCours_ = true;
  }
  if (!executerPlan(b)) return;

  if (b == 1 && ui::estDisponible(kNomInterventions)) {
    ui::OuvrirFenetre(kNomInterventions);
    return;
  }
  ui::decharger(kNomSaisie);
  if (Repro* r = fenetreRepro()) r->Recharge();
}

}  // namespace korvel::repro
