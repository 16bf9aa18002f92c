#pragma once
// The "+" buttons beside the lists of a sheet: a "+" opens the reference editor of its list and
// names it in FormAppelante; when the sheet is active again it reloads only the list that editor
// changed, and empties FormAppelante.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "FichesTiers.h"
#include "NomsFenetres.h"

class QComboBox;

namespace korvel::ui {

// Shows the editor (its loading still sees the former caller name), then stores its name in
// FormAppelante. An editor that is not built does nothing: false.
bool OuvrirEditeurListe(const QString& editeur);

// The name the health contacts' editor goes by in FormAppelante.
inline const QString kEditeurTiersSanit = ui::noms::kPropTiersSanit;

// Fills a list with the live cards of an address-book list (tiers: compteurs::TiersSanit, ...), in
// slot order, each trimmed label with its card number as item data; nothing is chosen and the
// text of an editable list is empty.
void remplirListeTiers(QComboBox* liste, const Compteur& tiers);

// RechargerVeterinaires, the activation of a sheet with a list of veterinarians: after the health
// contacts' editor ("PropTiersSanit" in FormAppelante), FormAppelante is emptied and the list read
// again (remplirListeTiers of compteurs::TiersSanit); after any other window, nothing. True when the
// list was read again.
bool RechargerVeterinaires(QComboBox* liste);

// The seven editors of the animal reference hub that most closing editors bring back, in order.
inline const QStringList kEditeursPropAnim = {
    ui::noms::kPropAnimCateg,      ui::noms::kPropAnimEspeces,  ui::noms::kPropAnimLots,
    ui::noms::kPropAnimRaces,      ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem,
    ui::noms::kPropAnimViande};

// The last step of an editor's closing while the animal reference hub is open (FormAppelante
// holds "PropAnim"): the hub's editors that this editor brings back are shown again, in order,
// those not loaded loaded first; an editor not built is passed over, and so is `soiMeme`, the
// closing editor itself (the registry has already forgotten it: showing it would load it again).
// Any other FormAppelante: nothing.
void ReafficherEditeursPropAnim(const QStringList& editeurs, const QString& soiMeme = {});

// The names the parcels and the buildings editors go by in FormAppelante.
inline const QString kEditeurParcelles = ui::noms::kPropExplParc;
inline const QString kEditeurBatiments = ui::noms::kPropExplBat;

// Fills a drop-down list of places (parcels or buildings) in order, item data the card number, and
// selects its first entry (none when the list is empty). A long list's (nouvelleListeLongue) rows
// are replaced in one block.
void remplirLieux(QComboBox* liste, const std::vector<Lieu>& lieux);

// A place list read from its file (parcels: compteurs::ExplParcelles, buildings:
// compteurs::ExplBat) and its first entry selected; a count file holding 0 leaves the list as it
// was (false). A long list's places are kept for the next long list filled from the same file:
// while its files are as they were read (the rule of rows kept), that list is filled without
// reading them.
bool RemplirListeLieux(QComboBox* liste, const Compteur& lieux);

// Shows a stored place selected in its list: its entry when it has one, else the text as an entry
// of its own (a place deleted or renamed since, or a blank one), so that a save without another
// pick writes it back.
void choisirLieu(QComboBox* liste, const std::string& stocke);

// A place is picked from its list, never typed: every character typed in the list but Enter is
// dropped.
void choisirSansFrappe(QComboBox* liste);

// The activation of a sheet that places a lot: after the parcels editor ("PropExplParc" in
// FormAppelante) the parcel list is read again and its first entry selected, after the buildings
// editor ("PropExplBat") the building list; FormAppelante is then emptied. A count file holding 0
// leaves the list and FormAppelante as they are. Any other caller name: nothing. Returns whether a
// list was read again.
bool RechargerParcellesBatiments(QComboBox* parcelles, QComboBox* batiments);

}  // namespace korvel::ui
