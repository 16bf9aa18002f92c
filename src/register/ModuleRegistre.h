#pragma once
// The windows of the animal register, made known to the window registry:
//   "Identification"      the register (Identification.h)
//   "Ident_Paramètres"    its column chooser (IdentParametres.h)
//   "Ident_Notification"  the notification sheet of an animal (IdentNotification.h)
namespace korvel::registre {

void enregistrerFenetres();

}  // namespace korvel::registre
