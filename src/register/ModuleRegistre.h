#pragma once
// The windows of the animal register, made known to the window registry:
//   "Identification"      the register (Identification.h)
//   "Ident_Paramètres"    its column chooser (IdentParametres.h)
//   "Ident_Notification"  the notification sheet of an animal (IdentNotification.h)
#include <functional>

class QWidget;

namespace korvel::registre {

void enregistrerFenetres();

// "Aide" of the register's menu bar: the program sets it to its help (the manual). While it is not
// set the item is disabled.
inline std::function<void(QWidget* parent)> ouvrirAide;

}  // namespace korvel::registre
