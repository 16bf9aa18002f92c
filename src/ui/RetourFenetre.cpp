/*
 * Remembers what kind of window last took the focus from fenetre_, until activation reads the
 * answer and resets it; call it once per activation.
 */
#include "RetourFenetre.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace korvel::ui {

RetourFenetre::RetourFenetre(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
    // No window (focus outside the program) or fenetre_ itself leaves the answer standing for
    // activation to read.
    if (!w || w == fenetre_->windowHandle()) return;
    QWidget* autre = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->windowHandle() == w) autre = t;
    depuisFenetre_ = autre && !qobject_cast<QDialog*>(autre) && !qobject_cast<QMenu*>(autre) &&
                     autre->windowType() != Qt::Popup;
  });
}

bool RetourFenetre::activation(bool premiereIncluse) {
  const bool retour = depuisFenetre_ || (premiere_ && premiereIncluse);
  premiere_ = false;
  depuisFenetre_ = false;
  return retour;
}

}  // namespace korvel::ui
