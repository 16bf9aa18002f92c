#pragma once
// When a window "becomes active" for the windows that reload on it (the registers): the window
// comes to the front again after another window of the program (a sheet, a list, the main window),
// so what that window saved shows. The closing of its own message box, printer dialog or pop-up
// menu is no coming back, nor is the first activation that follows the window's loading (the
// loading has just filled it).
#include <QObject>

class QWidget;

namespace korvel::ui {

class SuiviActivation : public QObject {
  Q_OBJECT
 public:
  // Follows the activations of `fenetre` (its child; made in the window's constructor).
  explicit SuiviActivation(QWidget* fenetre);

 signals:
  // Every activation of the window; `retour`: it comes back from another window of the program.
  void activee(bool retour);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* fenetre_;
  bool premiere_ = true;
  bool depuisFenetre_ = false;  // the window active before was another window of the program
};

}  // namespace korvel::ui
