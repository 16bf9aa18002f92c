#pragma once
// The records of an animal built from what an entry sheet holds, as texts and choices (SaisieAnimal):
// those of a new animal, and those of an existing one corrected; and the hand-off file that names
// the animal. The entry sheets fill a SaisieAnimal from their boxes; the lambing fills one for each
// lamb. No widget here.
#include <cstdint>
#include <string>
#include <vector>

#include "EnrAgenda.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrProposition.h"
#include "EnrSortie.h"
#include "EnrViande.h"
#include "PlanEcriture.h"
#include "Resultat.h"

namespace korvel {


// The boxes of an entry sheet, each as it shows (masked boxes with their fixed and prompt
// characters, remarks with CR LF line ends). The comment names the box.
struct SaisieAnimal {
  std::string codePays;              // Text(0)
  std::string numero;                // MaskEdBoxIdent
  std::string bande;                 // TextNb(1)
  std::string ordre;                 // TextNb(2)
  std::string race;                  // Combo1(1)
  int destination = 0;               // Option1: 0 "Reproduction", 1 " Engraissement", -1 none chosen
  std::string type;                  // Combo1(2): the entry type and the birth helper
  std::string dateEntree;            // MaskEdBoxDate(0)
  std::string heureEntree;           // MaskEdBoxHeure(0)
  std::string poidsEntree;           // TextNb(0)
  int notification = 0;              // Check1(0)
  std::string dateNotification;      // MaskEdBoxDate(1)
  int passeport = 0;                 // Check1(1)
  std::string datePasseport;         // MaskEdBoxDate(2)
  std::string dateNaissance;         // MaskEdBoxDate(3)
  std::string heureNaissance;        // MaskEdBoxHeure(1)
  std::string poidsNaissance;        // TextNb(3)
  std::string observationNaissance;  // RichTextBox(0)
  std::string origine;               // Combo1(3)
  std::string sexe;                  // caption of the chosen sex option, "" when none
  int aideNaissance = 0;             // Option3 index 0 to 4, -1 none chosen
  std::string origineAchat;          // Combo1(4)
  std::string transporteur;          // Combo1(5)
  std::string vehicule;              // Text(2)
  std::string facture;               // Text(3)
  std::string nbAnimaux;             // TextNb(4)
  std::string poidsAchat;            // TextNb(5)
  std::string poidsUnitaire;         // TextNb(6)
  std::string prix;                  // TextNb(7)
  std::string prixUnitaire;          // TextNb(8)
  std::string observation;           // RichTextBox(1)
  std::string categorie;             // Combo1(6)
  int sevre = 1;                     // CheckSevré
  std::string lot;                   // Combo1(7)
  std::string localisation1;         // Text(4)
  std::string localisation2;         // Text(5)
  std::string lotDu;                 // MaskEdBoxDate(4)
  std::string observationLot;        // RichTextBox(2)

  bool operator==(const SaisieAnimal&) const = default;
};

// A box read as a number into an Integer field: its leading number, rounded half to even, kept
// within the Integer's range.
std::int16_t entierDeBoite(const std::string& texte);

// --- Checks shared by both saves ---------------------------------------------------------------
// The birth date box is empty (its leading number is 0): the save asks before going on.
bool sansDateNaissance(const SaisieAnimal& s);
// A birth date that is there but cannot be read as a day ("07/__/____"): no plan can be dated from it.
bool dateNaissanceIllisible(const SaisieAnimal& s);
// No category chosen (the category box trimmed is empty).
bool sansCategorie(const SaisieAnimal& s);

// --- A new animal ------------------------------------------------------------------------------
// The records of animal n as the entry of a new animal writes them.
EnrIdentite identiteNouvelle(const SaisieAnimal& s, int n);
EnrEtat etatNouveau(const SaisieAnimal& s, int n);
EnrGenea geneaNouvelle(const SaisieAnimal& s, int n);
EnrSortie sortieNouvelle(const SaisieAnimal& s, int n);
// Its placement in its lot, record l of AnimLots.fic.
EnrAnimLot placementNouveau(const SaisieAnimal& s, int l);
// Its weighing at birth, record v of Viande.fic.
EnrViande peseeNaissance(const SaisieAnimal& s, int v);
// One "Viande" agenda entry per row of the production plan, numbered from `premier`, dated the
// birth date plus the row's day count (a 29 February of a common year counts as 1 March).
std::vector<EnrAgenda> entreesPlanProduction(const SaisieAnimal& s, const std::vector<EnrProposition>& plan,
                                             int premier);
// The same for any plan, the entries of kind `genre` ("PSP" for the general health plan).
std::vector<EnrAgenda> entreesPlan(const SaisieAnimal& s, const std::vector<EnrProposition>& plan, int premier,
                                   const std::string& genre);

// The records of a new animal as a save writes them, numbered and built by the save (the entry,
// the group entry, the lambing each fill in what they give of their own).
struct RendezVousNouvelAnimal {
  std::vector<EnrAgenda> entrees;  // agenda records, each at its NumEnr
  int compte = 0;                  // the agenda's count written after them
};
struct NouvelAnimal {
  int n = 0;  // identity, state, pedigree and exit records
  EnrIdentite identite;
  EnrEtat etat;
  EnrGenea genea;
  EnrSortie sortie;
  int placement = 0;  // AnimLots.fic
  EnrAnimLot lot;
  int pesee = 0;  // Viande.fic
  EnrViande viande;
  std::vector<RendezVousNouvelAnimal> agenda;  // each plan's entries, then the count
};
// The records of new animal n, placed by record l and weighed at birth by record v, as the entry
// of a new animal builds them; no agenda entry.
NouvelAnimal nouvelAnimal(const SaisieAnimal& s, int n, int l, int v);
// Fills `plan` with the animal's identity, state, pedigree and exit records n, then the animals'
// count; each write belongs to `partie`. In a plan that takes everything back the counts are
// rewritten with their number, in the other raised to it (never set back).
void planifierAnimal(PlanEcriture& plan, const NouvelAnimal& a, int partie = PlanEcriture::kSansPartie);
// Then its lot placement and its count, its first weighing and its count, and each group of agenda
// entries followed by the agenda's count.
void planifierSuiteAnimal(PlanEcriture& plan, const NouvelAnimal& a, int partie = PlanEcriture::kSansPartie);

// The texts of the hand-off file can be written and read back: refused, with its message, for a
// text holding a double quote, a carriage return or a line feed.
Resultat verifierCourAnimal(const std::string& numNational, const std::string& bande, const std::string& ordre);

// Rewrites the hand-off file \Identite\CourAnimal.fic: four texts in double quotes and an empty
// fifth value, one line ended by CR LF.
Resultat ecrireCourAnimal(const std::string& numero, const std::string& numNational, const std::string& bande,
                          const std::string& ordre);
// The same with the band as a bare number, as the group entry writes it.
Resultat ecrireCourAnimalBandeNue(const std::string& numero, const std::string& numNational, long bande,
                                  const std::string& ordre);

// --- Correction of an existing animal ----------------------------------------------------------
// The correction writes, in each record, only the fields whose box the user changed since the sheet
// was loaded (`chargee`: the sheet as loaded, `saisie`: as it is now). A save without changes thus
// leaves every record as it was; fields the sheet cannot show (the entry type and the birth helper,
// the group state, the photo mark, the end of the lot stay, the reserved fields, the placement's
// kind of movement) are always written back as read.
EnrIdentite identiteCorrigee(const EnrIdentite& lue, const SaisieAnimal& chargee, const SaisieAnimal& saisie, int n);
EnrAnimLot placementCorrige(const EnrAnimLot& lu, const SaisieAnimal& chargee, const SaisieAnimal& saisie, int r);
EnrViande peseeCorrigee(const EnrViande& lue, const SaisieAnimal& chargee, const SaisieAnimal& saisie, int r);

}  // namespace korvel
