#pragma once
// A view brought up to date and painted once, as a user sees it after a change: the events under
// way run (the view's layout, and the paint its change asked for); a view that asked for no paint
// is painted then.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace korvel::bench {

inline void afficherVue(QWidget* vue) {
  struct Peintures : QObject {
    int nombre = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++nombre;
      return false;
    }
  } peintures;
  vue->installEventFilter(&peintures);
  QApplication::processEvents();
  if (peintures.nombre == 0) vue->repaint();
  vue->removeEventFilter(&peintures);
}

}  // namespace korvel::bench
