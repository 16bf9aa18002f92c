#include "Molette.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace korvel::ui {
namespace {

// The boxes whose value the wheel steps: drop-down lists, spin boxes and date-time boxes.
bool changeSurLaMolette(const QObject* o) {
  return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

bool aLeFocus(const QWidget* boite) {
  const QWidget* focus = QApplication::focusWidget();
  return boite->hasFocus() || (focus && boite->isAncestorOf(focus));
}

class FiltreMolette : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Polish && changeSurLaMolette(o)) {
      // Qt's boxes take the focus from the wheel (before any filter sees it): they take it from a
      // click or a key only, so that the focus below tells what the breeder chose.
      auto* w = static_cast<QWidget*>(o);
      if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
    } else if (e->type() == QEvent::Wheel && changeSurLaMolette(o) && !aLeFocus(static_cast<QWidget*>(o))) {
      // Refused by the box: the wheel goes on to the widgets that hold it.
      e->ignore();
      return true;
    }
    return false;
  }
};

}  // namespace

void installerMolette(QApplication& application) { application.installEventFilter(new FiltreMolette(&application)); }

}  // namespace korvel::ui
