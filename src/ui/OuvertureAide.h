#pragma once
// The program's help opener, called by the "Aide" items of the module windows and of the main
// window. The program sets it at start-up (app::enregistrerModules: the manual of the program's
// folder); while it is not set, the "Aide" items of the module windows are disabled. Tests set it
// to count the calls.
#include <functional>

class QWidget;

namespace korvel::ui {

inline std::function<void(QWidget* parent)> ouvrirAide;

// True when the program has set its help opener.
inline bool aideDisponible() { return static_cast<bool>(ouvrirAide); }

// "Aide": opens the manual over `parent`; nothing when no opener is set.
inline void appelerAide(QWidget* parent) {
  if (ouvrirAide) ouvrirAide(parent);
}

}  // namespace korvel::ui
