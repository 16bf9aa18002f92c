#pragma once
// What the lots grid and the two history grids do alike: their rows made from the lot or stay
// records (a text met again, a place or a date, is one string shared by its cells), the grid
// filled from them, and the row of one record rewritten after a save.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChampsBruts.h"
#include "EnrLot.h"
#include "ReglesMouvements.h"
#include "TextesPartages.h"

namespace korvel::ui {
class Grille;
class SourceLignes;
}

namespace korvel::mouvements {

// The fields of a stay that the lots' grids and registers show, in the lot record's layout.
struct ChampsSejour {
  const Champ<EnrLot>& numLot = champ<EnrLot>("NumLot");
  const Champ<EnrLot>& nom = champ<EnrLot>("NomLot");
  const Champ<EnrLot>& parcelle = champ<EnrLot>("Localisation1");
  const Champ<EnrLot>& batiment = champ<EnrLot>("Localisation2");
  const Champ<EnrLot>& du = champ<EnrLot>("Du");
  const Champ<EnrLot>& au = champ<EnrLot>("Au");
  const Champ<EnrLot>& observation = champ<EnrLot>("Observation");
};
const ChampsSejour& champsSejour();

// The lot history's rows for the key `cle` (the stays of that lot, newest first) and the caption
// of its frame: the lot as its oldest listed stay names it; empty when none is listed.
std::vector<QString> lignesHistoriqueLot(const std::string& cle, std::string& legende,
                                         std::vector<int>* numeros = nullptr);

// The width (twips) a column of the movement grids and registers gets: the designed width,
// widened so that its title and the sample texts (a number, a date) are never cut; a hidden
// column (0) stays hidden.
int largeurAuMoins(const ui::Grille& g, const QString& titre, int largeurDessin, const QStringList& exemples = {});

// Writes the grid's titles, widths (the columns' design widths, widened by largeurAuMoins) and rows
// (eight cells each); with no row it keeps one empty row. Rows 1, 3, 5 ... are shaded; row 1,
// column 1 becomes the current cell. `numeros`: the record numbers of the rows, which the grid then
// gives for them (Grille::numero).
void remplirGrille(ui::Grille& g, const ui::ColonnesRegistre& colonnes, std::vector<QString> cellules,
                   std::vector<int> numeros = {});
// The same with rows made when shown (their record numbers given by `source`).
void remplirGrille(ui::Grille& g, const ui::ColonnesRegistre& colonnes, std::shared_ptr<const ui::SourceLignes> source);

// The data row (1 and beyond) whose hidden column 0 holds the record number `numero`, wherever a
// sort or a search put it; 0 when no row holds it (the title row is never one).
int ligneDuNumero(const ui::Grille& g, int numero);

// The row whose hidden column 0 holds `numero` gets `cellules`; false (nothing written) when no row
// holds that number.
bool reecrireLigne(ui::Grille& g, int numero, const Cellules& cellules);

}  // namespace korvel::mouvements
