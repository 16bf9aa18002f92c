#pragma once
// The directory of windows (the window registry): one instance per window, found by its name ("Identification",
// "Ident_Entrées"), created and loaded on first use. Unloading runs the window's closing work and
// destroys it. Showing a loaded window only brings it to the front: its loading does not run again.
// Each window it loads is adjusted whenever it is shown (AjustementFenetre.h): captions never cut,
// lists as wide as their items, the window inside the screen.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace korvel::ui {

// A window that has loading and closing work of its own.
class AvecCycleDeVie {
 public:
  virtual ~AvecCycleDeVie() = default;
  // Runs once, right after the window is created by the registry.
  virtual void chargement() {}
  // Runs when the window is unloaded, before it is destroyed.
  virtual void dechargement() {}
};

using Fabrique = std::function<QWidget*()>;

// Makes a window known by its name. A module calls it once for each of its windows.
void enregistrerFenetre(const QString& nom, Fabrique fabrique);
// Forgets a window's name (a stand-in registered by a test); its loaded window stays loaded.
void retirerFenetre(const QString& nom);
// True when a window of that name can be made (its module is built).
bool estDisponible(const QString& nom);

// The loaded window of that name, or nullptr.
QWidget* fenetre(const QString& nom);
bool estChargee(const QString& nom);
// The window of that name, created and loaded when it is not loaded yet; nullptr when unknown, or
// when the window unloaded itself during its loading.
QWidget* charger(const QString& nom);
template <class T>
T* charger(const QString& nom) {
  return dynamic_cast<T*>(charger(nom));
}

// Loads the window when needed, shows it and brings it to the front (the current window stays).
QWidget* afficher(const QString& nom);
// The same, the window shown in front without being made active: the keyboard stays in the
// window and the box where the breeder is typing (a list that a box's change brings up).
QWidget* afficherSansActiver(const QString& nom);
// Unloads the window: its closing work runs, then it is destroyed. Nothing when not loaded.
void decharger(const QString& nom);
// Unloads each window of the list in turn; a window that is not loaded is passed over.
void dechargerListe(const QStringList& noms);
// Unloads every loaded window (the tests' clean-up).
void dechargerTout();
// Names of every window made known, in name order.
QStringList fenetresEnregistrees();
// Names of the loaded windows.
QStringList fenetresChargees();

}  // namespace korvel::ui
