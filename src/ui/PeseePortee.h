#pragma once
// How the lambing consultation sheet hands a litter to the litter weighing sheet without knowing
// it: the litter travels as a plain copy of what the consultation sheet shows at the moment its
// weighing is asked for, and the weighing sheet is opened by its name. The weighing sheet keeps
// its copy: it never reads the consultation sheet again, which may close or show another lambing.
#include <QString>
#include <array>
#include <optional>
#include <string>
#include "NomsFenetres.h"

namespace korvel::ui {

// The litter weighing sheet.
inline const QString kPeseePortee = ui::noms::kIdentPesee;

// A litter, as the texts of the consultation sheet's boxes.
struct PorteePesee {
  std::string brebis;                  // " Brebis": the ewe's national number
  std::string rang;                    // " Rang agnelage"
  std::array<std::string, 5> comptes;  // " Total", " Mâles", " Femelles" and the two further counts
  std::string poidsTotal;              // " Poids tot", kg
  std::string poidsIndividuel;         // " Poids indiv", kg per lamb
  std::string vivants;                 // "Vivants" of the block "Etat au"
  std::string categorie;               // " Catégorie"
  std::string lot;                     // " Lot d'appartenance"
  std::string dateAgnelage;            // the lambing date "dd/mm/yyyy"
};

// The window that weighs a litter: it takes the litter handed to it while it is loaded.
class ReceveurPortee {
 public:
  virtual ~ReceveurPortee() = default;
  virtual void peserPortee(const PorteePesee& portee) = 0;
};

// Opens the litter weighing sheet on `portee`: a sheet already loaded takes it (and decides whether
// it is a new litter) and comes to the front; otherwise the sheet is loaded with it. Nothing when
// no such sheet is registered.
void ouvrirPeseePortee(const PorteePesee& portee);

// For the weighing sheet's loading: the litter ouvrirPeseePortee is loading it with, taken once;
// nothing when the sheet is loaded another way.
std::optional<PorteePesee> prendrePorteeAPeser();

}  // namespace korvel::ui
