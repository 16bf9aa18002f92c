#include "Activation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace korvel::ui {

SuiviActivation::SuiviActivation(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
  fenetre->installEventFilter(this);
  // The window active before this one: another window of the program makes a coming back; a
  // message box, a dialog or a pop-up menu does not.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
    if (!w || w == fenetre_->windowHandle()) return;
    QWidget* autre = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->windowHandle() == w) autre = t;
    depuisFenetre_ = autre && !qobject_cast<QDialog*>(autre) && !qobject_cast<QMenu*>(autre) &&
                     !(autre->windowType() == Qt::Popup);
  });
}

bool SuiviActivation::eventFilter(QObject* objet, QEvent* e) {
  if (objet == fenetre_ && e->type() == QEvent::WindowActivate) {
    const bool retour = depuisFenetre_ && !premiere_;
    premiere_ = false;
    depuisFenetre_ = false;
    emit activee(retour);
  }
  return false;
}

}  // namespace korvel::ui
