#pragma once
// The label-only reference lists as their editors keep them (the workers of the farm, the forage
// crops, the health lists of building interventions, prophylaxes and affections): rows of a label
// and a number, loaded as every reader reads a list, rewritten whole, and the rules a new or
// changed label must pass.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Resultat.h"

namespace korvel {

struct LigneProposition {
  std::string texte;        // the label without the blanks that pad it in the file, or as typed
  std::int16_t numero = 0;  // the record's Numero when loaded, 0 for a row added in the editor
};

// What the rewriting puts into each record's Numero.
enum class NumerotationListe {
  Position,  // the row's position, 1 for the first row
  Ligne,     // the row's own number (as loaded, 0 for an added row)
};

// The rows of a list file: records 1, 2, ... up to the end of the file or the first label whose
// first character is below "0". A missing file gives no row.
std::vector<LigneProposition> lireListePropositions(std::string_view cheminDonnees);

// Rewrites the list file whole from `lignes`, row i as record i + 1: Libelle the row's text padded
// to 40, Code four zero bytes, Numero as `numerotation` says, Reserve1 blank, Valeur 0. No row
// leaves an empty file.
Resultat ecrireListePropositions(std::string_view cheminDonnees, const std::vector<LigneProposition>& lignes,
                                 NumerotationListe numerotation);

// Why a label typed into an editor cannot be saved.
enum class RefusLibelle {
  Aucun,
  Vide,     // blank once trimmed
  Signe,    // its first character, once the leading blanks are removed, is below "0": stored, it
            // would end the list for every reader
  Doublon,  // equal, both trimmed, to a row of the list (only for an addition)
};

// The label that is stored for a typed text: the text without its leading blanks (a leading blank
// would end the list at the next loading).
std::string libelleAStocker(std::string_view saisi);

// The checks of a save, in order: empty, first character, then (for an addition) the duplicate
// test, exact on the trimmed texts (letter case and accents count).
RefusLibelle examinerLibelle(std::string_view saisi, const std::vector<std::string>& textesDesLignes,
                             bool modification);

}  // namespace korvel
