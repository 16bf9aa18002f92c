#pragma once
// The address book: its seven lists of third parties, each edited by one EditeurFiches window
// named after its list, and the module window "PropTiers" that opens the seven together.
//
//   "PropTiers"            the address book window (PropTiers.h)
//   "PropTiersFournAnim"   animal suppliers (with the supplier's EDE identifier)
//   "PropTiersCliAnim"     animal buyers
//   "PropTiersSanit"       health contacts
//   "PropTiersFournAlim"   feed suppliers
//   "PropTiersFournDiv"    miscellaneous suppliers (and carriers)
//   "PropTiersAdmin"       administrations
//   "PropTiersDiv"         others
#include <QStringList>
#include <array>

#include "Compteur.h"
#include "EditeurFiches.h"

namespace korvel::references {

// One list of the address book.
struct MembreCarnet {
  const char* formulaire;   // the editor's name in the registry and in FormAppelante
  const char* titre;        // the editor's caption as designed
  const char* titreCadre;   // the caption of its frame
  Compteur liste;           // its record file and count file
  int gauche, haut;         // its design place, twips
  bool ede;                 // the supplier's EDE identifier in a masked box instead of "Référence"
  const char* nomMenu;      // its item in the address book window's menu bar
  const char* legendeMenu;
};

// The seven lists in the order the address book window opens them.
const std::array<MembreCarnet, 7>& membresCarnet();
// Their editors' names, in that order.
QStringList editeursCarnet();

// One box of a card register with its label at its left (places in twips): the box "Text_<texte>"
// and its label "PropTiersLabel1_<etiquette>", as the address book and the farm registers lay them.
BoiteFiche boiteFiche(int etiquette, const char* legende, int gaucheEtiquette, int haut, int texte, int gauche,
                      int largeur, ChampFiche champ, int longueur, FiltreBoite filtre = FiltreBoite::Aucun);

// The description of a list's editor: its boxes, grid, files, messages and place.
DescriptionEditeurFiches descriptionCarnet(const MembreCarnet& membre);

// Registers "PropTiers" and the seven editors.
void enregistrerCarnetAdresses();

}  // namespace korvel::references
