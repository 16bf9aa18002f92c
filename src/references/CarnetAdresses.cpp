/*
 * Describes the address book's editors as data, so that one EditeurFiches class serves every list.
 * membresCarnet() holds what differs from list to list, and descriptionCarnet() turns an entry
 * into a full description, with the shared columns and boxes and the EDE box where the entry asks
 * for it. enregistrerCarnetAdresses() registers one factory per entry; the description is built
 * each time a factory runs.
 */
#include "CarnetAdresses.h"

#include "PropTiers.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::references {

const std::array<MembreCarnet, 7>& membresCarnet() {
  static const std::array<MembreCarnet, 7> membres{{
      {ui::noms::kPropTiersFournAnim, "Trevane - Korvel - Fournisseurs d'animaux", "Fournisseurs animaux",
       compteurs::TiersFournAnim, 45, 1035, true, "MenuFournAnim", "Fournisseurs d'animaux"},
      {ui::noms::kPropTiersCliAnim, "Trevane - Korvel - Clients d'animaux", "Clients d'animaux", compteurs::TiersCliAnim, 345,
       1725, false, "MenuCliAnim", "Client d'animaux"},
      {ui::noms::kPropTiersSanit, "Trevane - Korvel - Tiers Sanitaire", "Sanitaire", compteurs::TiersSanit, 645, 2430, false,
       "MenuSanit", "Sanitaire"},
      {ui::noms::kPropTiersFournAlim, "Trevane - Korvel - Fournisseurs d'aliments", "Fournisseurs d'aliments",
       compteurs::TiersFournAlim, 945, 3135, false, "MenuFournAlim", "Fournisseurs d'aliments"},
      {ui::noms::kPropTiersFournDiv, "Trevane - Korvel - Fournisseurs divers", "Fournisseurs divers", compteurs::TiersFournDiv,
       1245, 3825, false, "MenuFournDiv", "Fournisseurs divers"},
      {ui::noms::kPropTiersAdmin, "Trevane - Korvel - Administrations", "Administration", compteurs::TiersAdmin, 1545, 4530,
       false, "MenuAdmin", "Administrations"},
      {ui::noms::kPropTiersDiv, "Trevane - Korvel - Divers", "Divers", compteurs::TiersDiv, 1845, 5235, false, "MenuDivTiers",
       "Divers Tiers"},
  }};
  return membres;
}

BoiteFiche boiteFiche(int etiquette, const char* legende, int gaucheEtiquette, int haut, int texte, int gauche,
                      int largeur, ChampFiche champ, int longueur, FiltreBoite filtre) {
  // The mask, height, sample text and right alignment keep BoiteFiche's defaults here;
  // descriptionCarnet() sets them afterwards on the boxes that need them.
  BoiteFiche b;
  b.nom = QStringLiteral("Text_%1").arg(texte);
  b.champ = champ;
  b.gauche = gauche;
  b.haut = haut;
  b.largeur = largeur;
  b.longueurMax = longueur;
  b.filtre = filtre;
  b.nomEtiquette = QStringLiteral("PropTiersLabel1_%1").arg(etiquette);
  b.etiquette = QString::fromUtf8(legende);
  b.gaucheEtiquette = gaucheEtiquette;
  return b;
}

QStringList editeursCarnet() {
  QStringList noms;
  for (const MembreCarnet& m : membresCarnet()) noms << QString::fromUtf8(m.formulaire);
  return noms;
}

DescriptionEditeurFiches descriptionCarnet(const MembreCarnet& m) {
  DescriptionEditeurFiches d;
  // Also compared with FormAppelante after a save: when they match, the editor closes itself.
  d.nom = QString::fromUtf8(m.formulaire);
  d.titre = QString::fromUtf8(m.titre);
  d.titreCadre = QString::fromUtf8(m.titreCadre);
  d.liste = m.liste;
  d.gauche = m.gauche;
  d.haut = m.haut;
  // These become grid columns 1 to 4, after a hidden column 0 that holds the card's number.
  d.colonnes = {{QStringLiteral("Libellé"), 4000, &EnrTiers::Libelle},
                {QStringLiteral("Nom"), 4000, &EnrTiers::Nom},
                {QStringLiteral("C P"), 800, &EnrTiers::CodePostal},
                {QStringLiteral("Ville"), 4000, &EnrTiers::Ville}};

  // One line of the card: label, box, field, what the box takes.
  auto boite = [&d](auto... ligne) { d.boites.push_back(boiteFiche(ligne...)); };
  // Label 0 starts at 120 and box 0 at 1320, so the label gets 1320 - 120 - 60 = 1140 twips, or
  // more if its caption needs it. Boxes with the same top, here 3240, form one line and are laid
  // out in the order added, so keep them left to right.
  boite(0, " *** Libellé", 120, 3240, 0, 1320, 3800, &EnrTiers::Libelle, 40);
  boite(1, " Référence", 5520, 3240, 1, 6720, 1005, &EnrTiers::Reference, 10);
  if (m.ede) {
    // The supplier's EDE identifier: two letters, three digits, three digits.
    BoiteFiche& ede = d.boites.back();
    // Reworks the box just added, which still edits Reference. The reference into d.boites must
    // not be used after the next boite() call, as push_back may move the elements.
    ede.nom = QStringLiteral("MaskEdBoxIdent");
    ede.largeur = 1215;
    ede.hauteur = 300;
    ede.masque = QStringLiteral("??_###_###");
    ede.filtre = FiltreBoite::EDE;
    // Never displayed: the editor measures this sample and widens the box when the font in use
    // needs more than its design width.
    ede.modele = QStringLiteral("WW_888_888");
  }
  boite(2, " Nom", 8160, 3240, 2, 9120, 3800, &EnrTiers::Nom, 40);
  boite(3, " Adresse", 120, 3720, 3, 1320, 3800, &EnrTiers::Adresse, 40);
  boite(4, " Code postal", 5520, 3720, 4, 6720, 615, &EnrTiers::CodePostal, 5, FiltreBoite::Adresse);
  // back() is the box added just above, so these settings must stay directly after its call.
  d.boites.back().aDroite = true;
  d.boites.back().modele = QStringLiteral("00000");
  boite(5, " Ville", 8160, 3720, 5, 9120, 3800, &EnrTiers::Ville, 40);
  boite(6, " Tél 1", 120, 4200, 6, 720, 1215, &EnrTiers::Tel1, 15, FiltreBoite::Adresse);
  d.boites.back().modele = QStringLiteral("00 00 00 00 00");
  boite(7, " Tél 2", 2040, 4200, 7, 2640, 1215, &EnrTiers::Tel2, 15, FiltreBoite::Adresse);
  d.boites.back().modele = QStringLiteral("00 00 00 00 00");
  // Label and box numbers do not run together: Text_8 goes with PropTiersLabel1_11, and Text_9
  // below with PropTiersLabel1_8.
  boite(11, " Mobile", 3960, 4200, 8, 4680, 1215, &EnrTiers::Mobile, 15, FiltreBoite::Adresse);
  d.boites.back().modele = QStringLiteral("00 00 00 00 00");
  boite(8, " Fax", 6120, 4200, 9, 6720, 1215, &EnrTiers::Fax, 15, FiltreBoite::Adresse);
  d.boites.back().modele = QStringLiteral("00 00 00 00 00");
  boite(9, " Courriel", 8160, 4200, 10, 9120, 2805, &EnrTiers::Courriel, 30);

  if (m.ede) {
    // The label text is checked for every list by controlerFiche(), so only the extra required
    // field is listed; an empty masked box refuses the save.
    d.obligatoires = {&EnrTiers::Reference};
    d.messageRefus = QStringLiteral("Veuillez renseigner l'Intitulé et l'identificateur EDE");
  } else {
    d.messageRefus = QStringLiteral("Veuillez renseigner l'Intitulé");
  }
  return d;
}

void enregistrerCarnetAdresses() {
  ui::enregistrerFenetre(ui::noms::kPropTiers, [] { return new PropTiers; });
  // Each factory keeps a reference to its entry, which stays valid because the table in
  // membresCarnet() is static.
  for (const MembreCarnet& m : membresCarnet())
    ui::enregistrerFenetre(QString::fromUtf8(m.formulaire), [&m] { return new EditeurFiches(descriptionCarnet(m)); });
}

}  // namespace korvel::references
