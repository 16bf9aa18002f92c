#pragma once
// The windows of reproduction, made known to the window registry:
//   "Repro"             the reproduction register (Repro.h)
//   "Repro_Paramètres"  its column chooser (ReproParametres.h)
#include <functional>

class QWidget;

namespace korvel::repro {

void enregistrerFenetres();

// "Aide" of the reproduction register's menu bar: the program sets it to its help (the manual).
// While it is not set the item is disabled.
inline std::function<void(QWidget* parent)> ouvrirAide;

}  // namespace korvel::repro
