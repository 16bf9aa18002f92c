#pragma once
// The health interventions on the farm's buildings: one EnrBatiment per intervention in
// \Sanitaire\Batiments.fic, counted by \Sanitaire\TotBat.fic (compteurs::Batiments). The list window
// shows them and deletes them, the entry sheet appends them; both go through the functions below,
// as do the sheet's two pick lists (the farm's buildings and the labels of building interventions).
#include <functional>
#include <string>
#include <vector>

#include "EnrBatiment.h"
#include "Resultat.h"

namespace korvel {

// The cells of a listed intervention, as the list shows them: the record number in decimal, then
// DateInter, Batiment, Intervention, Cout and Observation, each without its leading and trailing
// blanks (UTF-8; a zero byte ends a text).
inline constexpr int kColonnesInterventionsBatiments = 6;

// Visits, in file order, the interventions listed: records 1 to the count (never past the file's
// last whole record; a missing TotBat.fic counts the file's whole records) that are not deleted.
// Each listed record's bytes are handed over (its whole slot, valid during the call), for a list
// that keeps the bytes of its rows and makes their cells when it shows them. The file is read once.
void parcourirInterventionsBatimentsOctets(const std::function<void(int n, const char* slot)>& visiter);
// The bytes of a record its cells are made from: its first kOctetsCellulesBatiment bytes (Batiment
// to Observation).
inline constexpr int kOctetsCellulesBatiment = 300;
// The cells of intervention n made from those bytes of its record into
// cellules[0 .. kColonnesInterventionsBatiments - 1] (UTF-8).
void ecrireCellulesInterventionBatiment(int n, const char* octets, std::string* cellules);
// One of those cells (column 0 to kColonnesInterventionsBatiments - 1).
void ecrireCelluleInterventionBatiment(int n, const char* octets, int colonne, std::string& cellule);

// What the breeder typed or picked on the entry sheet, as the sheet shows it.
struct SaisieInterventionBatiment {
  std::string batiment;      // the site directly followed by the building
  std::string intervention;  // the label as listed, trailing blanks included
  std::string date;          // "dd/mm/yyyy", or "__/__/____" for an empty box
  std::string cout;          // digits and "."
  std::string observation;   // plain text, lines ended by CR LF
};

// The record a save writes: each text cut to its field's width (blank-padded when written), the
// reserves blank and 0.
EnrBatiment interventionBatiment(const SaisieInterventionBatiment& saisie);

// Appends the intervention at the number after the count read now (refused, nothing written, when
// the file is full), then rewrites TotBat.fic (created when missing). When the record cannot be
// written nothing else is; when the count cannot be rewritten the record is taken back. The
// message names the file. On success `numero` is the record's number, otherwise 0.
Resultat enregistrerInterventionBatiment(const SaisieInterventionBatiment& saisie, int& numero);

// The bytes of a deleted intervention's slot: "@@@" and 37 blanks in Batiment, zero bytes everywhere
// else (ReserveEntier1 0).
std::string slotInterventionBatimentEffacee();

// Deletes intervention n: its slot gets the deleted intervention's bytes; TotBat.fic is left as it
// is (the next save takes the next number). A number that names no record of the file (below 1,
// past the count or the file's end) is refused, nothing written.
Resultat effacerInterventionBatiment(int n);

// An entry of the sheet's list of buildings: the card's site directly followed by its building or
// place (both trimmed, no blank between) and the card's Numero.
struct BatimentSanitaire {
  std::string texte;
  int numero = 0;
  bool operator==(const BatimentSanitaire&) const = default;
};
// The live cards 1 to the count of \Propos\Admin\PropBat.fic, in alphabetical order (letter case
// ignored, equal texts in card order).
std::vector<BatimentSanitaire> lireBatimentsSanitaire();

// An entry of the sheet's list of building interventions: the label as stored (40 characters, its
// trailing blanks included) and its Numero. The list is read from record 1 to the end of the file
// or the first label beginning with a character below "0"; a missing file gives no entry.
struct LibelleInterventionBatiment {
  std::string libelle;
  int numero = 0;
  bool operator==(const LibelleInterventionBatiment&) const = default;
};
std::vector<LibelleInterventionBatiment> lireLibellesInterventionsBatiments();

}  // namespace korvel
