#pragma once
// The small tools of the main window, in one place for its menus:
//   "Calculatrice"        -> ui::afficher("Calcul")
//   "Résolution d'écran"  -> ui::afficher("Ecran")
//   "Sauvegardes"         -> OuvrirSauvegarde(parent)        (Sauvegarde.h)
//   "Courrier"            -> ui::afficher("Courrier")
//   "Aide"                -> OuvrirAide(parent)              (Aide.h)
//   a day's note          -> OuvrirNoteDuJour("dd/mm/yyyy")  (NoteDuJour.h)
#include "Aide.h"
#include "Bureau.h"
#include "Calcul.h"
#include "Courrier.h"
#include "Ecran.h"
#include "NoteDuJour.h"
#include "PressePapiers.h"
#include "Sauvegarde.h"

namespace korvel::app {

// Makes the tool windows "Calcul", "Ecran" and "Courrier" known to the window registry.
void enregistrerOutils();

}  // namespace korvel::app
