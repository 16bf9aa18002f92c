#pragma once
// The health register apart from its window: the columns of the register grid with their titles and
// the widths of each way of laying it out, the column settings, the cells of an intervention's row,
// the search rule of each column, the sort keys, the printed columns and the deletion of an
// intervention with what it undoes.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ColonneRegistre.h"
#include "EnrEtat.h"
#include "EnrMedic.h"
#include "Impression.h"
#include "LignesEnregistrements.h"
#include "Resultat.h"

namespace korvel::sanitaire {

// Columns 0 (the intervention's record number, hidden) and 1 (the animal's, hidden) to 17.
inline constexpr int kColonnes = 18;
// Values of SanitaireParamètres.fic: value k shows (not 0) or hides (0) column k + 1.
inline constexpr int kDrapeaux = 16;

enum Colonne : int {
  ColNumero = 0, ColAnimal = 1, ColIdentification = 2, ColBande = 3, ColNom = 4, ColLot = 5, ColDate = 6, ColObjet = 7,
  ColAnalyses = 8, ColOrdonnance = 9, ColObservation = 10, ColDebut = 11, ColFin = 12, ColRappel = 13, ColLait = 14,
  ColTraites = 15, ColViande = 16, ColIntervenant = 17
};

// The columns of the register grid, each described once: title, width of the reload ("Bande" and
// "Nom" hidden), the field its text is made of, whether it sorts, the search panel it opens and the
// thirteen printed columns. The functions below read it.
const ui::ColonnesRegistre& colonnesRegistre();

// The ways the register's columns are laid out, each with its widths in twips:
//  Recharge    the register's reload ("Bande" and "Nom" hidden)
//  Ensemble    "Ensemble du Troupeau" and the searches: column 17 keeps the width it had
//  Details     every column ("Détails" from the chosen columns)
//  Parametres  the column chooser's "OK"
enum class Vue { Recharge, Ensemble, Details, Parametres };
inline constexpr int kLargeurGardee = -1;
// The table of the columns with the widths of a layout (kLargeurGardee: the width kept).
const ui::ColonnesRegistre& colonnes(Vue v);
const std::array<int, kColonnes>& largeurs(Vue v);

// The 16 values of SanitaireParamètres.fic, value k at [k] (1 to 16); a value that is missing or
// empty (a short or missing file) counts as 1. [0] is unused.
using Drapeaux = std::array<int, kDrapeaux + 1>;
Drapeaux lireDrapeaux();
// Rewrites the file with the 16 values.
Resultat ecrireDrapeaux(const Drapeaux& d);
// True when a value is 0: a column is hidden by the settings.
bool colonneMasquee(const Drapeaux& d);

// --- Rows ---------------------------------------------------------------------------------------------

using Ligne = std::array<std::string, kColonnes>;
// The cells of intervention n: the two record numbers, the trimmed texts, "Oui"/"Non" for the
// analyses (a text not blank) and the prescription (a number above 0), the withdrawals in the order
// milk, milkings, meat. The band in plain digits, or, with `bandeVideSiZero` (the reload), nothing
// for a band 0. Written by the register's row rule (descriptionRegistre) from the record's bytes.
void ecrireLigne(const EnrMedic& e, int n, bool bandeVideSiZero, Ligne& l);

// The register's rows kept as the interventions' bytes: the fields its cells show but the analyses
// and the band, then one byte telling whether the analyses hold a text, then the band's two bytes as
// stored. Each cell (those of ecrireLigne) is written, and its width measured, from its place there
// (ui::descriptionDesPlaces); the band empty when 0 with `bandeVideSiZero` (the reload).
const ui::PartLigne<EnrMedic>& partRegistre();
std::shared_ptr<const ui::DescriptionLignes> descriptionRegistre(bool bandeVideSiZero);
// Adds intervention n's row from its record's bytes.
void ajouterLigneRegistre(ui::LignesEnregistrements& lignes, int n, const char* slot);

// --- Searches -----------------------------------------------------------------------------------------

// The search panel of a column (from the table of the columns): 1 "N° Identification", 3 "Nom", 10 "Lot", 8 the dates ("Date
// Inter", "Début", "Fin"), 5 "Objet"; 0 for the others.
int panneauRecherche(int colonne);

// What a search compares with, read from the panels when "Chercher" is clicked.
struct Critere {
  int colonne = 0;                  // the column double-clicked last
  std::string texte;                // the criterion (trimmed); shown with " Rien en fichier"
  std::vector<std::string> objets;  // the objects chosen in the list (column 7), trimmed
  std::string debut, fin;           // the keys yyyymmdd of the search period's boxes
};
// The value of an intervention a search compares on a column: the national number followed by the
// band's digits, the name, the lot and the object trimmed, the dates as keys yyyymmdd (empty for a
// blank date); nothing for the columns without criterion.
std::string valeurComparee(const EnrMedic& e, int colonne);
// The fields valeurComparee reads on a column (the others are not decoded for a search).
const Disposition<EnrMedic>& dispositionCritere(int colonne);
// An intervention is kept when its date key lies in the period, both ends included (date columns),
// equals one of the objects chosen (column 7), or equals the criterion text; a column without
// criterion keeps every intervention, a blank value matches an empty criterion.
bool retenue(const EnrMedic& e, const Critere& c);
// The message of a search that keeps nothing: the criterion, a carriage return, " Rien en fichier".
std::string messageRienEnFichier(const Critere& c);

// --- Sorts --------------------------------------------------------------------------------------------

// The sort key of an intervention on a column: the texts trimmed, the band in plain digits, the dates
// as yyyymmdd; nothing for a date not filled in (its value 0) and for the columns without key.
std::optional<std::string> cleTri(const EnrMedic& e, int colonne);

// The fields cleTri reads on a column.
const Disposition<EnrMedic>& dispositionCleTri(int colonne);

// --- Printed register ---------------------------------------------------------------------------------

inline constexpr const char* kTitreImpression = "Registre Sanitaire     - ";
inline constexpr int kLargeurImpression = 15405;  // the width of Grid1, of which the columns take their shares
inline constexpr int kFinRegles = 16000;
// The thirteen print columns of the table of the columns: headings, source columns of Grid1 and
// widths.
const std::vector<ui::ColonneImprimee>& colonnesImprimees();

// --- Deletion -----------------------------------------------------------------------------------------

// The animal's health state still describes the intervention: its affection, trimmed, is the
// intervention's object and its start date (as stored) the intervention's treatment start or its
// date. Its end date plays no part: the sheets store there the last day of milk withdrawal.
bool etatDecrit(const EnrEtat& etat, const EnrMedic& e);

// What the deletion of an intervention writes, found before the first write.
struct PlanEffacement {
  int intervention = 0;       // the record marked deleted
  std::vector<int> agenda;    // its agenda entries of kind "Sanitaire" to cancel
  int animal = 0;             // the state record to clear; 0 none
  EnrEtat etat;               // that record as it is to be written
};
// Nothing when n names no live intervention. An intervention without animal (0) has no state to
// clear; nor has one whose state describes something else.
std::optional<PlanEffacement> planifierEffacement(int n);
// The writes of the plan: the agenda entries, the state, then the record. A failed write stops the
// deletion with the message naming the file and what was already written; the intervention is still
// listed, and deleting it again completes the deletion.
Resultat executerEffacement(const PlanEffacement& p);

}  // namespace korvel::sanitaire
