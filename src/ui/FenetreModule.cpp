#include "FenetreModule.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "AjustementFenetre.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "Dates.h"
#include "Grille.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "RetourFenetre.h"
#include "NomsFenetres.h"

namespace korvel::ui {
namespace {
// The property of an item that holds the window it opens.
const char* const kCible = "korvelCible";
}  // namespace

FenetreModule::FenetreModule(QWidget* parent) : QMainWindow(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  maximiser(this);
}

QMenu* FenetreModule::ajouterMenuGeneral(const std::vector<ElementMenuGeneral>& elements) {
  menuGeneral_ = construireMenuGeneral(menuBar(), this, elements);
  return menuGeneral_;
}

void FenetreModule::dechargement() { FermerFenetresFilles(filles_); }

void FenetreModule::closeEvent(QCloseEvent* e) {
  e->accept();
  FermerFenetre(this);
}

// --- Menus --------------------------------------------------------------------------------------------

QAction* FenetreModule::ajouterEntree(QWidget* menu, const EntreeMenu& e) {
  if (e.separateur || e.nom.isEmpty()) {
    QAction* s = nullptr;
    if (auto* m = qobject_cast<QMenu*>(menu)) {
      s = m->addSeparator();
    } else {
      s = new QAction(menu);
      s->setSeparator(true);
      menu->addAction(s);
    }
    if (!e.nom.isEmpty()) s->setObjectName(e.nom);
    return s;
  }
  auto* a = new QAction(e.legende, menu);
  a->setObjectName(e.nom);
  menu->addAction(a);
  if (!e.cible.isEmpty()) a->setProperty(kCible, e.cible);
  if (e.action) connect(a, &QAction::triggered, this, e.action);
  else if (!e.cible.isEmpty()) connect(a, &QAction::triggered, this, [cible = e.cible] { OuvrirFenetre(cible); });
  return a;
}

void FenetreModule::ajouterEntrees(const std::vector<EntreeMenu>& entrees) {
  for (const EntreeMenu& e : entrees) ajouterEntree(menuBar(), e);
}

QMenu* FenetreModule::ajouterMenuFlottant(const QString& titre, const QString& nom, const std::vector<EntreeMenu>& entrees) {
  auto* menu = new QMenu(titre, this);
  menu->setObjectName(nom);
  for (const EntreeMenu& e : entrees) ajouterEntree(menu, e);
  menusFlottants_.push_back(menu);
  return menu;
}

EntreeMenu entreeCalculatrice(const QString& nom) { return {nom, QStringLiteral("Calculatrice"), noms::kCalcul}; }

EntreeMenu entreeTri(const QString& nom, bool croissant, const std::function<void(bool)>& trier) {
  return {nom, croissant ? QStringLiteral("Tri croissant") : QStringLiteral("Tri décroissant"), {},
          [trier, croissant] { trier(croissant); }};
}

EntreeMenu FenetreModule::entreeAide(const QString& nom) {
  return {nom, QStringLiteral("Aide"), {}, [this] {
            if (ouvrirAide) ouvrirAide(this);
          }};
}

QAction* FenetreModule::ajouterAide() {
  QAction* a = ajouterEntree(menuBar(), entreeAide());
  a->setEnabled(bool(ouvrirAide));
  return a;
}

EntreeMenu FenetreModule::entreeFermer(const QString& nom) {
  return {nom, QStringLiteral("Fermer"), {}, [this] { FermerFenetre(this); }};
}

void FenetreModule::actualiserMenus() {
  const auto actualiser = [](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      const QString cible = a->property(kCible).toString();
      if (!cible.isEmpty()) a->setEnabled(estDisponible(cible));
    }
  };
  actualiser(menuBar()->actions());
  for (QMenu* m : menusFlottants_) actualiser(m->actions());
  for (QAction* a : menuBar()->actions())
    if (a->objectName() == QLatin1String("MenuAide")) a->setEnabled(bool(ouvrirAide));
}

// --- Coming back to the front -------------------------------------------------------------------------

void FenetreModule::suivreRetour(bool premiereIncluse) {
  premiereIncluse_ = premiereIncluse;
  if (!retour_) retour_ = new RetourFenetre(this);
}

bool FenetreModule::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && retour_) activee(retour_->activation(premiereIncluse_));
  return QMainWindow::event(e);
}

void FenetreModule::activee(bool) {}

// --- The period -----------------------------------------------------------------------------------------

std::pair<BoiteMasquee*, QPushButton*> FenetreModule::boiteDate(QWidget* parent, FrameCalendrier* calendrier, int index,
                                                                const QString& nomBoite, const QString& nomBouton) {
  auto* b = new BoiteMasquee(QString::fromLatin1(kMasqueDate), parent);
  b->setObjectName(nomBoite);
  installerChampDate(b);
  calendrier->lier(index, b);
  auto* bouton = new QPushButton(QStringLiteral("..."), parent);
  bouton->setObjectName(nomBouton);
  bouton->setFixedWidth(std::max(28, bouton->sizeHint().height()));
  calendrier->brancher(bouton, index);
  return {b, bouton};
}

void FenetreModule::setPeriode(BoiteMasquee* debut, BoiteMasquee* fin, FrameCalendrier* calendrier) {
  debut_ = debut;
  fin_ = fin;
  calendrier_ = calendrier;
}

void FenetreModule::periodeParDefaut() {
  const QString aujourdhui = partage::DateDuJour;
  if (calendrier_)
    if (const auto d = lireDate(aujourdhui.toStdString()))
      calendrier_->montrerDate(QDate(d->annee, d->mois, d->jour));
  if (!debut_ || !fin_) return;
  fin_->setTexteOuVider(aujourdhui);
  debut_->setTexteOuVider(q(ajouterJours(fin_->texte().toStdString(), -364)));
}

// --- Searches -------------------------------------------------------------------------------------------

void FenetreModule::ouvrirRecherche(Grille& grille, int colonne, int index, QWidget* focus, const QString& titre,
                                    bool lotsDernierEnPremier) {
  const QString titreColonne = preparerRecherche(grille, colonne, index);
  if (!panneaux_) return;
  const QString legende = titre.isEmpty() ? titreColonne : titre;
  if (focus) {
    panneaux_->afficher(index, legende);
    focus->setFocus();
  } else {
    panneaux_->OuvrirPanneau(index, legende, lotsDernierEnPremier);
  }
}

QString FenetreModule::preparerRecherche(Grille& grille, int colonne, int index) {
  grille.setLigne(0);
  grille.setColonne(colonne);
  if (index >= 0 && index < static_cast<int>(colonnesPanneaux_.size()))
    colonnesPanneaux_[static_cast<std::size_t>(index)] = colonne;
  return grille.texte(0, colonne);
}

int FenetreModule::colonneDuPanneau(int index) const {
  return index >= 0 && index < static_cast<int>(colonnesPanneaux_.size()) ? colonnesPanneaux_[static_cast<std::size_t>(index)]
                                                                          : 0;
}

// --- Printing -------------------------------------------------------------------------------------------

bool FenetreModule::imprimerColonnes(const Grille& grille, const std::vector<ColonneImprimee>& colonnes,
                                     const QString& titre, const OptionsImpression& options) {
  return ImprimerColonnes(grille, colonnes, titre, options, this);
}

}  // namespace korvel::ui
