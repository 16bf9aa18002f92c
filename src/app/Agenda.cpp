#include "Agenda.h"

#include <QLabel>

namespace korvel::app {

Agenda::Agenda(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Agenda");
  setWindowTitle("Trevane - Korvel - Agenda  -  Version 1.06");
  auto* centre = new QLabel(this);
  centre->setAlignment(Qt::AlignCenter);
  setCentralWidget(centre);
}

}  // namespace korvel::app
