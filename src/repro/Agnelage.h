#pragma once
// A litter recorded on the lambing sheet Repro_Entrées, apart from the window: the lambs' pedigree
// prefilled from the ewe and the ram of her latest mating (PreremplirGenealogieAgnelage, which the
// lamb pedigree sheet runs too), the numbering of the lambs with their counters, the litter's two
// texts, and the save that appends the lambing record and registers every lamb as an animal.
//
// The save is one save with the event's own writes for the ewe (the lambing sheet saves them with
// the litter), planned before its first write: every record number it needs (the ewe's lactation,
// planned weaning and breeding-ewe record, the lambing record, each lamb's animal, placement and
// growth records, the appointments) is taken then, so a full file refuses it with nothing written.
// The plan is then written in order, each record before the count that names it; a failed write
// takes back every write made, so the lambing is saved whole or not at all.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "EnrAgenda.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrRepro.h"
#include "EnrSortie.h"
#include "EnrViande.h"
#include "EnregistrementRepro.h"
#include "Resultat.h"

namespace korvel::repro {

inline constexpr const char* kCategorieAgneaux = "Agneaux < 60 jours";
inline constexpr const char* kAucuneBrebis = "Aucune brebis choisie\rEnregistrement impossible";
inline constexpr const char* kNumeroExiste =
    "NUMERO NATIONAL D'IDENTIFICATION\rCe numéro existe déjà\rEnregistrement impossible";
// Its last line says where the farm's EDE indicator is set: the lambing sheet only shows it.
inline constexpr const char* kPrefixeIncorrect =
    "NUMERO NATIONAL D'IDENTIFICATION\rIdent EDE incorrect (??_###_###)\rEnregistrement impossible\r"
    "L'indicatif EDE se saisit dans la fiche d'exploitation (MENU GENERAL > Propositions > Exploitation, "
    "case « Indicatif EDE »).";

// --- Formats of the sheet's boxes, always with "." -------------------------------------------------
// "00": at least two digits; "##0": the whole number; "###": the whole number, nothing for 0;
// "#0.00" and "00.00": two decimals (at least one, or two digits before the point). Halves are
// rounded away from zero.
std::string format00(double v);
std::string format0(double v);
std::string formatDieses(double v);
std::string formatDecimales(double v, bool deuxChiffres = false);

// --- The pedigree panel -----------------------------------------------------------------------------
// One ascendant frame: its caption ("Mère" / "Père" as designed, or followed by two blanks and a
// breed), its herd-book flag, number and name.
struct AscendantPanneau {
  std::string legende;
  int inscrit = 0;
  std::string numero, nom;
  bool operator==(const AscendantPanneau&) const = default;
};
// The fourteen frames, block b standing for frame 2b (0 the dam, 1 the sire, then the grandparents
// and great-grandparents, dam and sire alternately), the dam's litter rank and the remark.
struct PanneauGenealogie {
  std::array<AscendantPanneau, 14> ascendants;
  std::string rangPortee;
  std::string observation;
  PanneauGenealogie();
  bool operator==(const PanneauGenealogie&) const = default;
};
// The designed caption of block b.
std::string legendeDessinee(int b);

// The ewe of the lambing, as the reproduction window's Grid2 gives her row.
struct BrebisAgnelage {
  FemelleChoisie ligne;  // columns 0, 2 to 6
  std::string race;      // column 16
};
// Her record number when column 0 names a live animal of the register (1 to the last identity
// record, not deleted); 0 otherwise.
int animalDeLaBrebis(const BrebisAgnelage& b);

// The prefill: the dam's frame from the ewe's row ("Mère" + `avantRaceMere` + her breed, her number
// and order text), her own ascendants 0 to 5 from her pedigree record into the lamb's positions 2,
// 3, 6, 7, 8, 9 and her litter rank; the sire from the latest mating of the ewe in Repro.fic (the
// highest record number of kind 2, 3 or 4 not deleted) and, when that ram is in the register of
// rams, its ascendants 0 to 5 into positions 4, 5, 10, 11, 12, 13. A ewe that names no live animal
// leaves the panel as designed.
PanneauGenealogie PreremplirGenealogieAgnelage(const BrebisAgnelage& b, std::string_view avantRaceMere = "  ");

// --- The numbering ----------------------------------------------------------------------------------
struct Numerotation {
  std::string prefixe;                // TextIdent
  std::string proposition;            // ComboOrdre's text
  std::vector<std::string> agneaux;   // ComboOrdre's list
  std::string total = "0", males, femelles;  // TextNb(1) to (3)
  std::string poidsTotal, poidsUnitaire;     // TextNb(6), (7)
  long suivant = 0;                   // NumeroOrdreSuivant
};
enum class IssueNumerotation { Ajoute, Bip, Doublon, PrefixeIncorrect };
// A click on "Mâle" (`male`) or "Femelle": refused with a beep for a proposal of other than five
// characters, with the prefix message for a prefix of other than 10 characters, with the duplicate
// message for a number already in the list or in the register (animals that left included; the
// proposal then emptied); otherwise the lamb is added, counted, the unit weight shown whole, and the
// next number proposed in five digits.
IssueNumerotation numeroterAgneau(Numerotation& n, bool male);
// Backspace or Delete with a lamb picked: every entry equal to the proposal removed and counted off
// (returns how many); the proposal emptied.
int retirerAgneau(Numerotation& n);

// --- The litter texts -------------------------------------------------------------------------------
// "Total/Mâles/Femelles/Momifiés/Morts-nés/" each "00", then the litter weight "00.00".
std::string texteComposition(const std::array<std::string, 5>& comptes, const std::string& poidsTotal);
// The twelve counters of "Etat au", each "00/".
std::string texteEtat(const std::array<std::string, 12>& etat);

// --- The save ---------------------------------------------------------------------------------------
// The event saved on Repro_Saisie, as read there.
struct EvenementAgnelage {
  int type = 0;
  std::string evenement, pere, reserve1, racePere, intervenant, observation, rang;
  std::string date, dateVoir, dateTerme;
};

struct SaisieAgnelage {
  BrebisAgnelage brebis;
  EvenementAgnelage evenement;                // the lambing record's event (its date: the birth date)
  EvenementAgnelage evenementBrebis;          // the ewe's own writes' event, as "Enregistrer" read it
  std::vector<std::string> agneaux;           // ComboOrdre's list
  std::string rang;                           // TextNb(0)
  std::array<std::string, 5> comptes;         // TextNb(1) to (5)
  std::string poidsTotal, poidsUnitaire;      // TextNb(6), (7)
  std::string race, type, intervenant, categorie, lot;  // Combo1(1) to (5)
  std::string localisation1, localisation2, lotDu, observationLot;
  std::string dateNaissance, heureNaissance, observationNaissance;
  std::array<std::string, 12> etat;           // TextNbGr(0) to (11)
  PanneauGenealogie genealogie;
  long numeroOrdreSuivant = 0;
};

struct PlanAgnelage {
  // Every write, in order, each belonging to its lamb's part (index in `agneaux`) or, for the ewe
  // and the lambing record, to none. A failed write takes them all back.
  PlanEcriture ecritures{PlanEcriture::Reprise::ToutReprendre};
  int agnelage = 0;                  // R, the lambing record
  std::vector<int> animaux;          // N of each lamb
  std::vector<std::string> agneaux;  // the national number of each lamb
  std::array<std::string, 12> etat;  // the "Etat au" counters as the save leaves them
};

// Plans the whole lambing, the ewe's own writes first: her superseded agenda entries cancelled, her
// category, a new lactation and her state "in lactation", her planned weaning in the agenda (dated
// by the event's " Sevrage le"), her record in the breeding-ewe list when she has none (the event's
// save for her alone, planifierEvenementRepro, from `evenementBrebis`: her state, lactation and
// dry-off dates are the event's date); then the lambing record (from `evenement`) and each lamb.
// Refused with nothing planned: a ewe that names no live animal, a rank the event refuses, or a
// file that cannot take the records to append (the message names it).
Resultat planifierAgnelage(const SaisieAgnelage& s, PlanAgnelage& plan);
// Writes the plan. The lambing is saved whole or not at all: a failed write stops it and every
// write made (the failed one included) is taken back, the files left as they were; the message
// names the file, says that nothing is saved, names the lambs saved and not saved, and that a new
// click saves the lambing. `toutRepris` tells whether everything could be taken back (when not, the
// message names the files that keep part of the lambing).
Resultat executerPlanAgnelage(const PlanAgnelage& plan, bool* toutRepris = nullptr);

}  // namespace korvel::repro
