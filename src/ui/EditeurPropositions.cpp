#include "EditeurPropositions.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "Champs.h"
#include "Conversions.h"
#include "FenetresTypes.h"
#include "Messages.h"
#include "Partage.h"
#include "Texte.h"

namespace korvel::ui {

EditeurPropositions::EditeurPropositions(QListWidget* liste, QLineEdit* saisie, QString nomPropre, EtatEditeur* etat)
    : QObject(liste), liste_(liste), saisie_(saisie), nomPropre_(std::move(nomPropre)), etat_(etat ? etat : &propre_) {
  setObjectName(QStringLiteral("EditeurPropositions"));
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setSortingEnabled(false);
  liste_->installEventFilter(this);
  liste_->viewport()->installEventFilter(this);
  connect(liste_, &QListWidget::itemDoubleClicked, this, &EditeurPropositions::ModifierProposition);
  saisie_->setMaxLength(kLongueurSaisieLibelle);
  installerChampTexte(saisie_);
}

void EditeurPropositions::ChargerListePropositions(std::string_view cheminDonnees) {
  liste_->clear();
  for (const LigneProposition& l : lireListePropositions(cheminDonnees)) {
    auto* item = new QListWidgetItem(q(l.texte));
    item->setData(Qt::UserRole, static_cast<int>(l.numero));
    liste_->addItem(item);
  }
}

std::vector<LigneProposition> EditeurPropositions::lignes() const {
  std::vector<LigneProposition> l;
  l.reserve(static_cast<std::size_t>(liste_->count()));
  for (int i = 0; i < liste_->count(); ++i) {
    const QListWidgetItem* item = liste_->item(i);
    l.push_back({item->text().toStdString(), static_cast<std::int16_t>(item->data(Qt::UserRole).toInt())});
  }
  return l;
}

Resultat EditeurPropositions::EcrireListePropositions(std::string_view cheminDonnees,
                                                      NumerotationListe numerotation) const {
  return ecrireListePropositions(cheminDonnees, lignes(), numerotation);
}

int EditeurPropositions::ligneSelectionnee() const {
  const QList<QListWidgetItem*> choisies = liste_->selectedItems();
  return choisies.isEmpty() ? -1 : liste_->row(choisies.first());
}

void EditeurPropositions::viderSaisie() { afficherTexteEntier(saisie_, QString(), kLongueurSaisieLibelle); }

// The focus back in the box, in the editor made active (after a refusal, the message box gone).
void EditeurPropositions::finirSurSaisie() { donnerFocus(saisie_); }

void EditeurPropositions::EnregistrerProposition() {
  QWidget* fenetre = liste_->window();
  const std::string saisi = saisie_->text().toStdString();
  std::vector<std::string> textes;
  textes.reserve(static_cast<std::size_t>(liste_->count()));
  for (int i = 0; i < liste_->count(); ++i) textes.push_back(liste_->item(i)->text().toStdString());

  switch (examinerLibelle(saisi, textes, etat_->ModeModification)) {
    case RefusLibelle::Vide:
      bip();
      erreur(fenetre, kMessageIntituleVide, kTitreEnregistrement);
      finirSurSaisie();
      return;
    case RefusLibelle::Signe:
      bip();
      erreur(fenetre, kMessageLibelleSigne, kTitreEnregistrement);
      finirSurSaisie();
      return;
    case RefusLibelle::Doublon:
      bip();
      erreur(fenetre, kMessageLibelleExistant, kTitreEnregistrement);
      viderSaisie();
      finirSurSaisie();
      return;
    case RefusLibelle::Aucun:
      break;
  }

  const QString libelle = q(libelleAStocker(saisi));
  const int choisie = ligneSelectionnee();
  if (etat_->ModeModification) {
    bip();
    if (confirmer(fenetre, kMessageModification, kTitreModification) && choisie >= 0)
      liste_->item(choisie)->setText(libelle);
    viderSaisie();
    etat_->ModeModification = false;
    liste_->clearSelection();
    finirSurSaisie();
    return;
  }

  auto* item = new QListWidgetItem(libelle);
  item->setData(Qt::UserRole, 0);
  // A click that picked no row (in the empty part of the list) adds at the end.
  if (etat_->LigneChoisie && choisie >= 0)
    liste_->insertItem(choisie, item);
  else
    liste_->addItem(item);
  etat_->LigneChoisie = false;
  liste_->clearSelection();
  viderSaisie();
  finirSurSaisie();
  if (!nomPropre_.isEmpty() && partage::FormAppelante == nomPropre_) FermerFenetre(fenetre);
}

void EditeurPropositions::SelectionnerProposition() {
  viderSaisie();
  etat_->ModeModification = false;
  etat_->LigneChoisie = true;
}

void EditeurPropositions::ModifierProposition(QListWidgetItem* ligne) {
  if (!ligne) return;
  liste_->setCurrentItem(ligne);
  afficherTexteEntier(saisie_, q(rogner(ligne->text().toStdString())), kLongueurSaisieLibelle);
  etat_->LigneChoisie = false;
  etat_->ModeModification = true;
  finirSurSaisie();
}

bool EditeurPropositions::SupprimerProposition(int cle) {
  if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
  // Armed by a click on a row only; a click that picked no row leaves nothing to delete.
  const int choisie = ligneSelectionnee();
  if (!etat_->LigneChoisie || choisie < 0) return true;
  bip();
  if (confirmer(liste_->window(), kMessageSuppression, kTitreSuppressionElement)) {
    delete liste_->takeItem(choisie);
    etat_->ModeModification = false;
  }
  etat_->LigneChoisie = false;
  liste_->clearSelection();
  finirSurSaisie();
  return true;
}

bool EditeurPropositions::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_->viewport() && e->type() == QEvent::MouseButtonPress) {
    SelectionnerProposition();
  } else if (objet == liste_ && e->type() == QEvent::KeyPress) {
    return SupprimerProposition(static_cast<QKeyEvent*>(e)->key());
  }
  return false;
}

}  // namespace korvel::ui
