#pragma once
// Whether a window that becomes active again comes back from another window of the program (a
// sheet, an editor, a module window, the main window) or only from a message box, a dialog, a
// pop-up menu or list, or another program. The windows that read their files again when they are
// active again do it only in the first case: closing a message box or a drop-down list must not
// undo what the user picked.
#include <QObject>

class QWidget;

namespace korvel::ui {

class RetourFenetre : public QObject {
  Q_OBJECT
 public:
  // Follows the focus of the application for `fenetre` (and is owned by it).
  explicit RetourFenetre(QWidget* fenetre);

  // Called at the window's activation: true when the window active before it was another window of
  // the program. The first activation after loading counts as such when `premiereIncluse`.
  bool activation(bool premiereIncluse = true);

 private:
  QWidget* fenetre_;
  bool premiere_ = true;
  bool depuisFenetre_ = false;
};

}  // namespace korvel::ui
