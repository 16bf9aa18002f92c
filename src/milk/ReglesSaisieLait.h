#pragma once
// The control entry and the milk aptitudes apart from their sheets: the ewes of "Animaux
// concernés" as the sheets read them, the proposals of a new control, the quantity per ewe, each
// ewe's age and mastitis date, and the saves: what a save will write is planned in full before its
// first write (every number checked, every record number taken), then written record by record; a
// save stopped by a failed write is completed by writing the rest of the same plan.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "EnrLacta.h"
#include "EnrLait.h"
#include "EnrPerf.h"
#include "Resultat.h"

namespace korvel::lait {

// --- The ewes -------------------------------------------------------------------------------------

// A ewe of the grid "Animaux concernés" (Lait.Grid2), as the herd list copied her row.
struct BrebisLait {
  int ligne = 0;            // her row in the grid
  int animal = 0;           // her record number in the animal files, as the grid keeps it (column 0)
  std::string numNational;  // column 1, as it stands
  std::string travail;      // column 2
  std::string nom;          // column 3
  std::string lot;          // column 5
  std::string agnelage;     // column 6
  std::string lactation;    // column 7
};

// --- The control entry: messages -------------------------------------------------------------------

inline constexpr const char* kTitreDatesSaisie = "Production laitière - Dates Début et Fin";
inline constexpr const char* kTitreDatesControle = "Production laitière - Dates Début et Fin de contrôle";
inline constexpr const char* kCompleterDates = "Veuillez compléter les dates de contrôle";
inline constexpr const char* kTitreEnregistrementLait = "Production laitière - Enregistrement";

// The message of a number that an Integer field cannot hold, naming the box or the ewe's column.
std::string messageNombreIncorrect(std::string_view nom, std::string_view texte);

// --- The control entry: proposals and the quantity per ewe --------------------------------------------

// What a new control proposes from the first ewe's current lactation (her record of highest number
// in Lacta.fic): the control number after its last one, and the start of the period: the date of
// its last control, or its lambing date while it has none. Nothing when she has no lactation.
struct PropositionControle {
  std::string numControle;
  std::string du;
};
std::optional<PropositionControle> propositionControle(std::string_view numNational);

// The quantity a ewe gets (" Moyenne par animal"): in a group control the quantity typed divided
// by " Contrôlées" when both are above 0, else nothing; in the other modes the quantity as typed.
std::string quantiteParBrebis(bool groupe, std::string_view quantite, std::string_view controlees);

// --- The control entry: age and mastitis -----------------------------------------------------------

// An animal record bearing the ewe's national number: its birth date and its current health state.
struct AnimalDeBrebis {
  std::string naissance;       // EnrIdentite.DateNaissance
  std::string sanitaire;       // EnrEtat.Sanitaire, as stored
  std::string debutSanitaire;  // EnrEtat.DebutSanitaire
};
// Her age on the control date `au` and the start of a mastitis under way, from the animal records
// of her number, highest record number first: they are looked at in that order until one whose
// state begins exactly with "Mammite", which gives the mastitis date; each one with a birth date
// gives the age on `au` (below 180 days "n jours", else whole months of 30.5 days "n mois"), so
// the last one looked at with a birth date gives it. Empty texts where nothing gives them.
struct AgeEtMammite {
  std::string age;
  std::string mammite;
};
AgeEtMammite ageEtMammite(const std::vector<AnimalDeBrebis>& animaux, std::string_view au);

// The same for many ewes, keyed by their trimmed national numbers: the state file read once (its
// records from 1 to the count of CourIdentites.fic) and the birth dates of the animals that match.
// A blank number names no animal.
std::unordered_map<std::string, AgeEtMammite> agesEtMammites(const std::vector<std::string>& numNationaux,
                                                             std::string_view au);

// --- The control entry: the save -----------------------------------------------------------------

// What the sheet holds at the save.
struct SaisieControle {
  std::string du, au;                    // the two date boxes, "dd/mm/yyyy"
  std::string numControle;               // " N° contrôle"
  std::string reference;                 // " Référence"
  std::string controleur;                // the text of the controller box
  std::array<std::string, 5> troupeau;   // " Contrôlées", " En lactation", " Taries", " Exclues", " Jours exclus"
  std::array<std::string, 8> parBrebis;  // " Moyenne par animal": the quantity, then TB ... Inhib.
  std::string observation;               // as stored (line ends CR LF)
  int nbAnimaux = 0;                     // the ewes of "Animaux concernés"
};

// The names of the herd-count boxes, as their messages name them.
const std::array<const char*, 5>& nomsTroupeau();

// What a refusal of the save points at, so that the sheet gives that box the focus.
enum class ChampRefuse { Aucun, Du, Au, NumControle, Troupeau0, Troupeau1, Troupeau2, Troupeau3, Troupeau4 };

// One ewe's writes.
struct ControleBrebis {
  BrebisLait brebis;
  int lactation = 0;  // her lactation record rewritten, 0 when she has none
  EnrLacta lacta;     // as it will be written
  int controle = 0;   // her record in Lait.fic
  EnrLait lait;
};
struct PlanControle {
  std::vector<ControleBrebis> brebis;
  int dernier = 0;  // the last record of Lait.fic written, which CourLait.fic will name
};

// Plans the control of `brebis` (in that order). Refused, with nothing planned, when a date box is
// empty or holds no date ("Veuillez compléter les dates de contrôle"), when a number bound for an
// Integer field (control number, herd counts, a ewe's working and lactation numbers, the period's
// days) lies outside -32768..32767, when there is no ewe, or when Lait.fic cannot take that many
// records. `champ` names the box refused, `titre` the message's title.
// Each ewe: her current lactation carried forward to this control (control number, the control
// date in both date fields, the quantity added to the lactation's), her record with her age and
// mastitis date; a ewe met twice carries her lactation forward twice, as two saves would.
Resultat planifierControle(const SaisieControle& s, const std::vector<BrebisLait>& brebis, PlanControle& plan,
                           ChampRefuse& champ, std::string& titre);

// Writes the plan: the ewes' lactations, then their controls, each file opened once, so that each
// ewe's lactation is written before her control; then CourLait.fic. `faites` counts the records
// (and the count file) written: a call starts after them, so a save stopped by a failed write is completed by
// calling again with the same plan and count. A failed write stops it; the message names the file,
// the ewes already recorded and says that a new click completes the same control.
Resultat executerControle(const PlanControle& plan, int& faites);

// --- The milk aptitudes --------------------------------------------------------------------------

// What the aptitude sheet holds at "Valider".
struct SaisieAptitude {
  std::string date;         // the date box as shown ("__/__/____" when emptied)
  std::string aptitude;     // the criterion chosen, empty when none
  std::string niveau;       // the level box
  std::string observation;  // as stored (line ends CR LF)
};
inline constexpr const char* kNomNiveau = "Niveau";

// One record per ewe, in the order of the grid, at the numbers after CourPerf.fic's: Genre 1, the
// ewe's national number, the same date, criterion, level (rounded, an empty box 0) and remark.
// Refused, with nothing planned, when the level does not fit an Integer, when there is no ewe, or
// when Performances.fic cannot take that many records.
struct PlanAptitudes {
  std::vector<std::pair<int, EnrPerf>> aptitudes;
  std::vector<std::string> brebis;  // their national numbers, for the messages
};
Resultat planifierAptitudes(const SaisieAptitude& s, const std::vector<BrebisLait>& brebis, PlanAptitudes& plan);
// Writes the records, then CourPerf.fic; `faites` as in executerControle.
Resultat executerAptitudes(const PlanAptitudes& plan, int& faites);

}  // namespace korvel::lait
