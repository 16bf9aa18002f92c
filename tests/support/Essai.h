#pragma once
// What every window test needs: a fresh data folder made current and prepared as at a first start,
// the scripted message service, and ways to find and drive windows and controls by their names.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

#include "Dates.h"
#include "DossierTemporaire.h"
#include "Messages.h"

// A failed comparison of texts prints them as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace korvel::test {

// A fresh data folder with the first-run tree, shared variables at their start values (today's
// date in DateDuJour), and scripted messages. Every loaded window is unloaded at the end. The
// program's clock (fixerAujourdhui, Dates.h) is set to the system's date at the start of each test
// and stays on it; it answers the system's date again after the test: a test may set the day it
// runs on (fixerJour).
class EssaiFenetres : public testing::Test {
 protected:
  EssaiFenetres();
  ~EssaiFenetres() override;

  ui::ReponsesScriptees& messages() { return *messages_; }
  // Runs the test on `jour`: the program's clock answers it (fixerAujourdhui) and DateDuJour holds
  // it, as after the main window's loading. A test whose data or expected texts follow today's date
  // calls it, so that it runs the same on any day; the system's date comes back after the test.
  static void fixerJour(DateCivile jour);
  // Texts of the messages shown so far.
  QStringList textesAffiches() const;

  DossierTemporaire dossier_;

 private:
  ui::ReponsesScriptees* messages_ = nullptr;
};

// Forgets, when it is destroyed, the windows made known since it was made: a test that registers
// other modules' windows (every module, the health or the exit windows) keeps them to itself, so
// that the tests after it, in any order, still see those windows as not built.
class OubliFenetres {
 public:
  OubliFenetres();
  ~OubliFenetres();
  OubliFenetres(const OubliFenetres&) = delete;
  OubliFenetres& operator=(const OubliFenetres&) = delete;

 private:
  QStringList connues_;
};

// The child of `racine` whose objectName is `nom` (element k of an array is named "Nom_k").
QWidget* controle(QWidget* racine, const QString& nom);
template <class T>
T* controle(QWidget* racine, const QString& nom) {
  return qobject_cast<T*>(controle(racine, nom));
}

// The action (menu item) of `racine` whose objectName or caption (without "&") is `nom`.
QAction* action(QWidget* racine, const QString& nom);

// Clicks the button, or triggers the menu item, named or captioned `nom`; false when none.
bool cliquer(QWidget* racine, const QString& nom);

// Gives the box the focus, empties it and types `texte` key by key, as a user would.
void taper(QWidget* boite, const QString& texte);
// Types one key (a character, or a Qt::Key such as Qt::Key_Backspace) into the focused box.
void touche(QWidget* boite, int cle, const QString& texte = {});
// Moves the focus away from `boite` (its lost-focus checks run).
void quitter(QWidget* boite);

// Selects the item of the combo box whose text (trimmed) is `texte`; false when none.
bool choisir(QComboBox* combo, const QString& texte);

// Lets queued events (deferred deletions, timers at 0) run.
void traiterEvenements();

// On a real display, waits until the desktop has framed `fenetre` and the window has stopped
// moving (at most two seconds); without a display, lets queued events run.
void attendreCadre(QWidget* fenetre);

}  // namespace korvel::test
