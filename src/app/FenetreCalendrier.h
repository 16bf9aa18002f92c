#pragma once
// The calendar window of the main window: a month calendar whose chosen date is copied to the
// clipboard as "dd/mm/yyyy", to be pasted into any box.
#include "FenetresTypes.h"

class QCalendarWidget;

namespace korvel::app {

class FenetreCalendrier : public ui::Feuille {
  Q_OBJECT
 public:
  explicit FenetreCalendrier(QWidget* parent = nullptr);
  void chargement() override;
  // Copies the chosen date to the clipboard and returns it.
  QString copier();

 private:
  QCalendarWidget* calendrier_ = nullptr;
};

}  // namespace korvel::app
