#pragma once
// The pedigree of one animal apart from its windows, for the pedigree sheets and the breeding-stock
// registers alike: the fourteen positions of the tree and the controls that serve them, the copy of
// a chosen breeding animal's own ancestors into the tree, the record that a save writes, and the
// hand-off file that names the animal.
//
// Positions k = 0 to 13: 0 the dam, 1 the sire, the dam of position p at 2p + 2 and its sire at
// 2p + 3; even positions are females. Position k is served by the controls of index i = 2k: the
// frame Frame_i (its caption the role word and the breed), Combo_i (the national number), its
// hidden partner Combo_{i+1} (the name) and CheckInscr_i.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CourAnimal.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrReproducteur.h"
#include "Resultat.h"
#include "Texte.h"

namespace korvel::ui {

inline constexpr int kPositions = 14;

// --- Positions and captions ---------------------------------------------------------------------
// A frame index divisible by 4 is a dam's, any other even index a sire's.
bool estCadreMere(int indiceCadre);
// "Mère  " or "Père  ": the role word and two blanks, as every handler writes a caption.
QString motRole(int indiceCadre);
// The caption as designed: "Mère" or "Père".
QString legendeDessin(int indiceCadre);
// The caption of a frame showing `race`: the role word followed by the trimmed breed.
QString legendeAvecRace(int indiceCadre, std::string_view race);
// The breed that a caption stores: the caption without its first five characters when it is
// longer than five, else empty ("Mère  Texel" stores " Texel", "Mère" nothing).
std::string raceDeLegende(const QString& legende);

// The sheet position that the relative `j` of the animal chosen at position `p` occupies (its dam
// j = 0 at 2p + 2, its sire j = 1 at 2p + 3, and so on up its own tree); -1 beyond the sheet.
int positionDuParent(int p, int j);

// What choosing a breeding animal at position `p` copies from its record: its ascendants, in
// ascending j, each into the position it occupies on the sheet (texts trimmed).
struct Copie {
  int position = 0;
  std::string race;
  int inscrit = 0;
  std::string numNational;
  std::string nom;
};
std::vector<Copie> copiesDuChoix(int p, const EnrReproducteur& choisi);

// --- The animal ----------------------------------------------------------------------------------
// The animal a pedigree sheet works on: AnimalGenealogie (CourAnimal.h).
// Reads the hand-off file; a missing file gives empty values and number 0.
AnimalGenealogie lireCourAnimal();
// Whether `animal` names a live animal of the register that bears its national number (both
// trimmed); refused with its message otherwise (number 0, past the register, deleted, another
// animal at that number).
Resultat verifierAnimalDuRegistre(const AnimalGenealogie& animal);

// --- The record a save writes ------------------------------------------------------------------
// What the controls of one position hold.
struct SaisiePosition {
  QString legende;  // caption of the frame
  bool inscrit = false;
  std::string numNational;  // text of the number combo
  std::string nom;          // text of the hidden name combo
};
struct SaisieGenealogie {
  std::array<SaisiePosition, kPositions> positions;
  std::string rang;         // the " Rang agnelage" box
  std::string observation;  // the remark as the editor gives it (lines separated by "\n")
};

EnrAscendant ascendantDeSaisie(const SaisiePosition& p);

// The pedigree record of `animal`, built from a blank record: the identity, the fourteen
// positions, the litter rank and the remark; the reserved fields 0 and blank. Refused with its
// message when the animal names no record or its band or the litter rank does not fit a 2-byte
// field.
Resultat construireGenea(const AnimalGenealogie& animal, const SaisieGenealogie& saisie, EnrGenea& enr);

// The message of a litter rank that cannot be stored.
QString messageRangIncorrect();

}  // namespace korvel::ui
