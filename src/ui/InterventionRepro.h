#pragma once
// How the health intervention sheet of a reproduction event ("Repro_Interventions") takes the event
// without knowing the reproduction windows: the event travels as a plain copy of what the event
// sheet and the reproduction window's grid of females show when the intervention sheet loads, and
// the event sheet is reached by its name. The reproduction module says, when it registers its
// windows, how the event is read and how its window is reloaded.
#include <QString>
#include <functional>
#include <string>
#include <vector>
#include "NomsFenetres.h"

namespace korvel::ui {

// The entry sheet of a reproduction event.
inline const QString kSaisieRepro = ui::noms::kReproSaisie;

// A row of the reproduction window's grid of females: her record number and the texts of columns 2
// to 5.
struct FemelleEvenement {
  int animal = 0;           // her record number in the animal files, as the grid keeps it (0: none)
  std::string numNational;  // column 2
  std::string bande;        // column 3
  std::string ordre;        // column 4
  std::string lot;          // column 5
};

// The event being saved with its intervention.
struct EvenementReproSaisi {
  int type = 0;      // the type chosen on the event sheet; 0 when none is, or the sheet is not loaded
  QString femelle;   // the female the event sheet is for (the caption of its frame, trimmed)
  std::vector<FemelleEvenement> femelles;  // the rows of the grid of females after its title row;
                                           // none when the reproduction window is not loaded
};

// The event as the reproduction windows show it now; an empty event when no reproduction module
// is registered.
EvenementReproSaisi evenementReproSaisi();
// Reloads the reproduction window when it is loaded; nothing when no reproduction module is
// registered.
void rechargerRepro();
// For the reproduction module: how the event is read and how its window is reloaded.
void definirEvenementRepro(std::function<EvenementReproSaisi()> lire, std::function<void()> recharger);

}  // namespace korvel::ui
