#include "AnnuaireFenetres.h"

#include <QApplication>
#include <QPointer>

#include "AjustementFenetre.h"
#include <map>
#include <vector>

namespace korvel::ui {
namespace {

struct Annuaire {
  std::map<QString, Fabrique> fabriques;
  std::map<QString, QPointer<QWidget>> chargees;
  // The windows whose loading runs, the innermost last.
  std::vector<QPointer<QWidget>> enChargement;
};

Annuaire& annuaire() {
  static Annuaire r;
  return r;
}

}  // namespace

void enregistrerFenetre(const QString& nom, Fabrique fabrique) { annuaire().fabriques[nom] = std::move(fabrique); }

void retirerFenetre(const QString& nom) { annuaire().fabriques.erase(nom); }

bool estDisponible(const QString& nom) { return annuaire().fabriques.count(nom) > 0; }

QWidget* fenetre(const QString& nom) {
  auto& c = annuaire().chargees;
  const auto it = c.find(nom);
  if (it == c.end()) return nullptr;
  if (!it->second) {
    c.erase(it);
    return nullptr;
  }
  return it->second;
}

bool estChargee(const QString& nom) { return fenetre(nom) != nullptr; }

QWidget* charger(const QString& nom) {
  if (QWidget* w = fenetre(nom)) return w;
  const auto it = annuaire().fabriques.find(nom);
  if (it == annuaire().fabriques.end()) return nullptr;
  QWidget* w = it->second();
  if (!w) return nullptr;
  if (w->objectName().isEmpty()) w->setObjectName(nom);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  installerAjustement(w);
  annuaire().chargees[nom] = w;
  if (auto* c = dynamic_cast<AvecCycleDeVie*>(w)) {
    // The windows its loading shows are opened by it.
    annuaire().enChargement.emplace_back(w);
    c->chargement();
    annuaire().enChargement.pop_back();
  }
  // A window that unloaded itself during its loading (a sheet with nothing to show) is not shown.
  if (fenetre(nom) != w) return nullptr;
  return w;
}

QWidget* afficher(const QString& nom) {
  QWidget* w = charger(nom);
  if (!w) return nullptr;
  // Opened by the window being loaded, else by the active one (whose control asked for it).
  QWidget* ouvrante = nullptr;
  for (auto i = annuaire().enChargement.rbegin(); i != annuaire().enChargement.rend() && !ouvrante; ++i) ouvrante = *i;
  if (!ouvrante) ouvrante = QApplication::activeWindow();
  noterFenetreOuvrante(w, ouvrante);
  if (w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

QWidget* afficherSansActiver(const QString& nom) {
  QWidget* w = charger(nom);
  if (!w) return nullptr;
  // The desktop is told at the showing not to give it the keyboard; once shown, the window is made
  // active as any other when the breeder clicks it.
  const bool avant = w->testAttribute(Qt::WA_ShowWithoutActivating);
  w->setAttribute(Qt::WA_ShowWithoutActivating, true);
  if (w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->setAttribute(Qt::WA_ShowWithoutActivating, avant);
  return w;
}

void decharger(const QString& nom) {
  QWidget* w = fenetre(nom);
  if (!w) return;
  annuaire().chargees.erase(nom);
  if (auto* c = dynamic_cast<AvecCycleDeVie*>(w)) c->dechargement();
  w->hide();
  w->deleteLater();
}

void dechargerListe(const QStringList& noms) {
  for (const QString& n : noms) decharger(n);
}

void dechargerTout() {
  for (const QString& n : fenetresChargees()) decharger(n);
}

QStringList fenetresEnregistrees() {
  QStringList noms;
  for (const auto& [nom, f] : annuaire().fabriques) noms << nom;
  return noms;
}

QStringList fenetresChargees() {
  QStringList noms;
  for (const auto& [nom, w] : annuaire().chargees)
    if (w) noms << nom;
  return noms;
}

}  // namespace korvel::ui
