#include "EditeurListe.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "Champs.h"
#include "Conversions.h"
#include "Fichiers.h"
#include "Listes.h"
#include "Messages.h"
#include "Partage.h"
#include "Registre.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// Place and size in twips inside the parent.
void placerEditeur(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
  w->setGeometry(twipsEnPixels(gauche), twipsEnPixels(haut), twipsEnPixels(largeur), twipsEnPixels(hauteur));
}

void fond(QWidget* w, const QColor& couleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, couleur);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

EditeurListe::EditeurListe(DessinEditeurListe dessin, QWidget* parent) : Feuille(parent), dessin_(std::move(dessin)) {
  setWindowTitle(dessin_.titre);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setFixedSize(twipsEnPixels(2880), twipsEnPixels(4290));
  QFont police = font();
  police.setPointSize(8);
  setFont(police);

  auto* cadre = new QFrame(this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  placerEditeur(cadre, 0, 0, 2895, 4335);
  fond(cadre, dessin_.cadre);

  liste_ = new QListWidget(cadre);
  liste_->setObjectName(QStringLiteral("List1"));
  placerEditeur(liste_, 120, 360, 2640, 2595);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setSortingEnabled(false);
  liste_->setUniformItemSizes(true);

  etiquette_ = new QLabel(QStringLiteral(" Intitulé"), cadre);
  etiquette_->setObjectName(QStringLiteral("Label1"));
  placerEditeur(etiquette_, 120, 3120, 735, 255);
  QFont gras = police;
  gras.setBold(true);
  etiquette_->setFont(gras);
  fond(etiquette_, dessin_.etiquette);
  {
    QPalette p = etiquette_->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    etiquette_->setPalette(p);
  }
  etiquette_->setMinimumWidth(etiquette_->sizeHint().width());

  texte_ = new QLineEdit(cadre);
  texte_->setObjectName(QStringLiteral("Text1"));
  placerEditeur(texte_, 120, 3360, 2640, 285);
  texte_->setMaxLength(30);

  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), cadre);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  placerEditeur(enregistrer_, 1680, 3840, 1095, 375);
  enregistrer_->setAutoDefault(true);

  setTabOrder(texte_, enregistrer_);
  setTabOrder(enregistrer_, liste_);

  installerChampTexte(texte_);
  connect(enregistrer_, &QPushButton::clicked, this, &EditeurListe::EnregistrerProposition);
  liste_->installEventFilter(this);
  liste_->viewport()->installEventFilter(this);
}

bool EditeurListe::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_->viewport()) {
    if (e->type() == QEvent::MouseButtonPress) {
      const auto* m = static_cast<QMouseEvent*>(e);
      const QModelIndex index = liste_->indexAt(m->position().toPoint());
      SelectionnerProposition(index.isValid() ? index.row() : -1);
      // A press beside the rows selects none; a press on a row goes on and selects it.
      return !index.isValid();
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
      const auto* m = static_cast<QMouseEvent*>(e);
      const QModelIndex index = liste_->indexAt(m->position().toPoint());
      if (index.isValid()) liste_->setCurrentRow(index.row());
      ModifierProposition();
      return true;
    }
  }
  if (objet == liste_ && e->type() == QEvent::KeyPress) {
    if (SupprimerProposition(static_cast<QKeyEvent*>(e)->key())) return true;
  }
  return Feuille::eventFilter(objet, e);
}

void EditeurListe::ChargerListePropositions() {
  MettreAuPremierPlan(dessin_.gaucheTwips, dessin_.hautTwips, 2880, 4290);
  if (Resultat r = creerSiAbsent(dessin_.liste); !r) erreur(this, q(r.message));
  liste_->clear();
  QStringList lignes;
  for (const std::string& l : lireLibelles(dessin_.liste)) lignes << q(l);
  liste_->addItems(lignes);
  suppressionPossible_ = modeModification_ = false;
  aucuneLigne();
  texte_->clear();
  texte_->setFocus(Qt::OtherFocusReason);
}

int EditeurListe::ligneChoisie() const {
  const int ligne = liste_->currentRow();
  if (ligne < 0) return -1;
  return liste_->item(ligne)->isSelected() ? ligne : -1;
}

void EditeurListe::aucuneLigne() {
  liste_->clearSelection();
  liste_->setCurrentRow(-1);
}

void EditeurListe::reprendreSaisie() { texte_->setFocus(Qt::OtherFocusReason); }

std::vector<std::string> EditeurListe::lignes() const {
  std::vector<std::string> l;
  l.reserve(static_cast<std::size_t>(liste_->count()));
  for (int i = 0; i < liste_->count(); ++i) l.push_back(liste_->item(i)->text().toStdString());
  return l;
}

void EditeurListe::EnregistrerProposition() {
  const std::string tape = texte_->text().toStdString();
  const std::string libelle = libelleAEnregistrer(tape);
  // A blank label, or one whose first character would end the list for every reader.
  if (rogner(tape).empty() || !libelleAcceptable(libelle)) {
    bip();
    erreur(this, kMessageIntitule, kTitreEnregistrement);
    reprendreSaisie();
    return;
  }
  if (!modeModification_) {
    if (libelleDejaListe(lignes(), tape)) {
      bip();
      erreur(this, kMessageLibelleExiste, kTitreEnregistrement);
      texte_->clear();
      reprendreSaisie();
      return;
    }
    const int ligne = ligneChoisie();
    if (suppressionPossible_ && ligne >= 0)
      liste_->insertItem(ligne, q(libelle));
    else
      liste_->addItem(q(libelle));
    suppressionPossible_ = false;
    aucuneLigne();
    texte_->clear();
    reprendreSaisie();
    return;
  }
  bip();
  const int ligne = ligneChoisie();
  if (confirmer(this, kQuestionModification, kTitreModification, Icone::Exclamation) && ligne >= 0)
    liste_->item(ligne)->setText(q(libelle));
  texte_->clear();
  modeModification_ = false;
  aucuneLigne();
  reprendreSaisie();
}

void EditeurListe::SelectionnerProposition(int ligne) {
  texte_->clear();
  modeModification_ = false;
  suppressionPossible_ = true;
  if (ligne < 0) aucuneLigne();
}

void EditeurListe::ModifierProposition() {
  const int ligne = ligneChoisie();
  texte_->setText(ligne >= 0 ? q(rogner(liste_->item(ligne)->text().toStdString())) : QString());
  suppressionPossible_ = false;
  modeModification_ = true;
  reprendreSaisie();
}

bool EditeurListe::SupprimerProposition(int cle) {
  if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
  if (!suppressionPossible_) return false;
  bip();
  const int ligne = ligneChoisie();
  if (confirmer(this, kQuestionSuppression, kTitreSuppressionElement, Icone::Exclamation)) {
    if (ligne >= 0) delete liste_->takeItem(ligne);
    suppressionPossible_ = false;
    modeModification_ = false;
  } else {
    suppressionPossible_ = false;
  }
  aucuneLigne();
  reprendreSaisie();
  return true;
}

bool EditeurListe::EcrireListePropositions() {
  const Resultat r = ecrireLibelles(dessin_.liste, lignes());
  if (!r) erreur(this, q(r.message));
  apresEcriture();
  return r.ok;
}

void ReafficherEditeursPropAnim(const QStringList& editeurs) {
  if (partage::FormAppelante != QStringLiteral("PropAnim")) return;
  for (const QString& nom : editeurs) afficher(nom);
}

}  // namespace korvel::ui
