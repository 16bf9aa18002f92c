#pragma once
// The main window: the yearly agenda and the menus to every module.
#include <QMainWindow>

namespace korvel::app {

class Agenda : public QMainWindow {
  Q_OBJECT
 public:
  explicit Agenda(QWidget* parent = nullptr);
};

}  // namespace korvel::app
