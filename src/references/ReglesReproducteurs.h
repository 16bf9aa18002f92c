#pragma once
// The rules of the registers of breeding ewes and rams apart from their windows: the record a save
// writes from what the sheet shows, the identification a save accepts, the format an identification
// is shown under, and the two registers' differences.
#include <QString>
#include <string>
#include <string_view>

#include "Compteur.h"
#include "EnrReproducteur.h"
#include "ReglesArbreGenealogie.h"
#include "Resultat.h"

namespace korvel::references {

// What differs between the two registers.
struct RegistreReproducteurs {
  const char* nom;        // registry name
  const char* legende;    // design caption
  int gauche, haut;       // design place of the window, twips
  Compteur registre;      // own record and count files
  const char* dialogue;   // the identification-number dialog of its pedigree panel
  int xIdentite;          // left of the identity panel Frame1, twips
  int xLibre;             // left of the option "Libre", twips
};
const RegistreReproducteurs& registreBrebis();
const RegistreReproducteurs& registreBeliers();

// The mask a deletion leaves in the identification box: seven characters of any kind, "_", four
// digits, "_", five characters of any kind.
inline const QString kMasqueSuppression = QStringLiteral("&&&&&&&_####_&&&&&");

// An identification a save may store as the animal's own: at least 5 characters once trimmed (a
// masked box always has them, its prompts counting), and not beginning with the deletion mark.
bool identificationEnregistrable(std::string_view numero);

// What the sheet shows.
struct SaisieReproducteur {
  std::string numNational;  // the identification box as shown, mask separators and prompts included
  std::string codePays;     // Text1_1
  std::string complement;   // Text1_2
  std::string race;         // Combo1
  bool inscrit = false;     // Check1
  std::string origine;      // Combo2
  ui::SaisieGenealogie genealogie;  // the fourteen positions, " Rang Portée", the remark
};

// The record of a save (its Numero left 0: the writer sets it), built from a blank record: the
// identity, the reserves 0 and blank, the fourteen blocks (breed from the caption, number cut to 20
// characters, name whole up to 40), the rank rounded half to even, the remark. Refused with its
// message when the identification cannot be stored (ui::kMessageNumeroIncorrect) or the rank does
// not fit a 2-byte field.
Resultat construireReproducteur(const SaisieReproducteur& saisie, EnrReproducteur& enr);

// The format an identification is shown under when the box's mask `masque` does not take it: the
// first of "Nouveau" (0) and "Ancien" (1) whose mask takes it, else "Libre" (2); -1 when the
// current mask takes it.
int formatPourAfficher(const QString& masque, const QString& numero);

}  // namespace korvel::references
