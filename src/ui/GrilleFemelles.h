#pragma once
// The grids of the females chosen for a reproduction event and of the pick lists of females: their
// 17 columns laid out and filled from the state of the females (EtatFemelles.h), and their search,
// RemplirEtatFemelles, which narrows the females listed on one column, search after search.
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EtatFemelles.h"
#include "Fichiers.h"
#include "LignesEnregistrements.h"

class QWidget;

namespace korvel {
class EnsembleRecherche;
}

namespace korvel::ui {

class Grille;
class PanneauxRecherche;

inline const QString kRienEnFichierPeriode = QStringLiteral(" Rien en fichier pour cette période");

// Empties a grid (texts, titles, colours) down to its title row, as Grille::vider does, for a
// grid about to be filled again at once: the cells of the rows it held are not made empty one by one.
void viderAvantRemplissage(Grille& grille);

// Lays the 17 columns out: titles centred at the top, cells left-aligned, the widths of
// largeursFemelles(), the titles of titresFemelles() (`ordreTitre` false: column 4 untitled).
void disposerGrilleFemelles(Grille& grille, bool ordreTitre);

// Fills the grid with these rows, in order (at least one data row), in one go, shading rows
// premiereOmbree, + 2, ... (1, 3, 5 ... by default); row 1, column 1 current.
void afficherFemelles(Grille& grille, const std::vector<LigneFemelle>& lignes, int premiereOmbree = 1);
// The same with rows kept as the files give them (lignesFemellesGardees, the pick lists).
void afficherFemelles(Grille& grille, std::shared_ptr<const LignesEnregistrements> lignes, int premiereOmbree = 1);

// --- Rows kept as bytes -----------------------------------------------------------------------------
// A row of females keeps two record numbers, hers and that of the event she shows (0: none), and
// the bytes of her identity's fields (partIdentiteFemelle) followed by those of the event's
// (partEvenementFemelle); its cells are ecrireLigneFemelle's, made when the grid reads the row.
const PartLigne<EnrIdentite>& partIdentiteFemelle();
const PartLigne<EnrRepro>& partEvenementFemelle();
// The same bytes of the event on their own, as a reading keeps them before they go into a row.
const PartLigne<EnrRepro>& partEvenementFemelleSeule();
// `datesListe`: a row whose female shows an event also holds its record number in column 1, its
// follow-up date (DateVoir) in column 14 and its expected lambing (DateTerme) in column 15, trimmed,
// as the pick lists show it; otherwise those columns stay empty.
std::shared_ptr<const DescriptionLignes> descriptionFemelles(const std::string& dateDuJour, bool datesListe);
// The rows of these females, in this order, as lignesFemelles makes them (the identity read from
// Identites.fic, the last event found in one pass over Repro.fic; a number naming no animal of the
// file or a deleted one gives no row), columns 1, 14 and 15 empty.
std::shared_ptr<LignesEnregistrements> lignesFemellesGardees(const std::vector<int>& numeros, const std::string& dateDuJour);
// Rows of females held with the day they were made for and the files read to make them (the rule
// of rows kept, LecturesGardees). Each row: a female's identity and her newest event not deleted
// (or none), as lignesFemellesGardees makes it.
struct FemellesTenues {
  std::shared_ptr<const LignesEnregistrements> lignes;
  std::string date;
  LecturesGardees lectures;
};
// The rows lignesFemellesGardees would make of these females, in this order, taken from the rows
// held when those are still the files' (same day, the files read unchanged) and hold each female
// named, named once; nullptr otherwise (the files are to be read).
std::shared_ptr<LignesEnregistrements> lignesFemellesTenues(const FemellesTenues& tenues, const std::vector<int>& numeros,
                                                            const std::string& dateDuJour);
// For rows of females just made (every row added), `avant` the rows a grid shows (any source): when
// those are rows of females made on the same day, the rows unchanged since keep the widths measured
// there (LignesEnregistrements::reprendreLargeurs; the columns 1, 14 and 15 measured again when one
// set fills them and the other not).
void reprendreLargeursFemelles(LignesEnregistrements& lignes, const SourceLignes* avant);

// "Tri croissant" / "Tri décroissant" of a grid of females on `colonne`: one key per row holding a
// record number in column 0 (cleTriFemelle of the cell as shown), then the rows of those females
// read again from the files (their identity and last event, columns 1, 14 and 15 empty) in the
// order of the keys, laid out with column 4 titled; the grid stays as it is when no row holds a
// female.
void TrierFemelles(Grille& grille, int colonne, bool croissant, const QString& dateDuJour);

// The values of a window's search panels, as the females search reads them.
ValeursRechercheFemelles valeursFemelles(const PanneauxRecherche& panneaux);

// Which criterion each searchable column of a grid of females uses.
using CriteresFemelles = std::map<int, CritereFemelle>;

// Which females a search examines.
enum class CandidatsFemelles {
  // The females the grid lists (column 0) when it lists any, else the set the last search kept or
  // examined (a selection grid, filled row by row, whose set nothing else fills).
  GrilleSinonEnsemble,
  // The set alone: the pick lists set it when they are built (the females they retained, in the
  // order of the file) and each search that finds some narrows it.
  Ensemble,
};

// RemplirEtatFemelles: searches the grid on `colonne` with the values of the panels, among the
// candidates `source` names. Found: the grid shows them in candidate order, one row
// each (laid out with column 4 untitled), and they become the set. None: the message with the
// criterion, a carriage return and " Rien en fichier pour cette période", the grid left with its
// titles and one empty row, the set unchanged. Returns the number of females found. With `tenues`,
// the candidates' rows are taken from the rows held when they still are the files'
// (lignesFemellesTenues), and the rows a search finds become the rows held.
int RemplirEtatFemelles(Grille& grille, EnsembleRecherche& ensemble, const CriteresFemelles& criteres, int colonne,
                        const ValeursRechercheFemelles& valeurs, const QString& dateDuJour, QWidget* parent,
                        CandidatsFemelles source = CandidatsFemelles::GrilleSinonEnsemble,
                        FemellesTenues* tenues = nullptr);

}  // namespace korvel::ui
