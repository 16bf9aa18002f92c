/*
 * Describes two registers, parcels and buildings, as data for the shared card editor
 * EditeurFiches, then adds what the parcels need beyond it. A parcel save passes through
 * controlerFiche and then ficheEnregistree, which sends a new parcel on to the crop rotation
 * window. That window gets its data from the register's boxes, and its destruction triggers
 * Recharge, which rebuilds the grid. The buildings need little more than their description and a
 * preset site.
 */
#include "PropExplParc.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Assolement.h"
#include "CarnetAdresses.h"
#include "Conversions.h"
#include "Grille.h"
#include "FichesTiers.h"
#include "Messages.h"
#include "Partage.h"
#include "PropExplParcCultures.h"
#include "AnnuaireFenetres.h"
#include "RetourFenetre.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

// The note and "Enregistrer" of both registers.
void placerNoteEtBouton(DescriptionEditeurFiches& d) {
  d.gaucheNote = 1320;
  d.hautNote = 4200;
  d.largeurNote = 10335;
  d.hauteurNote = 735;
  d.gaucheBouton = 12000;
  d.hautBouton = 4560;
}

// "Plan" and its red square, which the registers show without an action.
void ajouterPlan(EditeurFiches* e) {
  QGroupBox* cadre = e->cadre();
  auto* plan = new QPushButton(QStringLiteral("Plan"), cadre);
  plan->setObjectName(QStringLiteral("Command2"));
  // The font is borrowed from the save button below it, and is set before the caption is measured
  // because the width depends on it.
  plan->setFont(e->boutonEnregistrer()->font());
  // largeurLegende gives pixels while placerControle takes twips, hence the multiplication.
  const int largeur = std::max(735, ui::largeurLegende(plan, plan->text()) * ui::kTwipsParPixel);
  ui::placerControle(plan, 12000, 4200, largeur, 255);
  auto* carre = new QLabel(cadre);
  carre->setObjectName(QStringLiteral("LabelPlan"));
  carre->setFrameShape(QFrame::Box);
  ui::colorerFond(carre, QColor(255, 0, 0));
  // The square follows the button when a long caption widens it: at the minimum width of 735 it
  // starts at 12000 + 735 + 15 = 12750.
  ui::placerControle(carre, std::max(12720, 12000 + largeur + 15), 4200, 150, 255);
}

}  // namespace

// The cards reuse the address record, so field names and contents differ: Reference holds the
// block number, Nom the situation, Adresse the crop, CodePostal the area and Ville the note.
// Columns and boxes must name the same field for the same content.
DescriptionEditeurFiches descriptionParcelles() {
  DescriptionEditeurFiches d;
  d.nom = ui::noms::kPropExplParc;
  d.titre = QStringLiteral("Trevane - Korvel - Assolement fourrager");
  d.liste = compteurs::ExplParcelles;
  d.gauche = 645;
  d.haut = 4830;
  d.hauteur = 5070;
  d.colonnes = {{QStringLiteral("Parcelle"), 3000, &EnrTiers::Libelle},  {QStringLiteral("Ilôt"), 800, &EnrTiers::Reference},
                {QStringLiteral("Situation"), 3000, &EnrTiers::Nom},     {QStringLiteral("Culture"), 3000, &EnrTiers::Adresse},
                {QStringLiteral("Superficie"), 800, &EnrTiers::CodePostal}, {QStringLiteral("Note"), 3000, &EnrTiers::Ville},
                {QStringLiteral("Observation"), 3000, &EnrTiers::Obs}};
  d.boites.push_back(boiteFiche(0, " Parcelle", 120, 3240, 0, 1320, 3800, &EnrTiers::Libelle, 40));
  d.boites.push_back(boiteFiche(1, " N°  Ilôt", 5880, 3240, 1, 7080, 645, &EnrTiers::Reference, 3, FiltreBoite::Surface));
  // boites.back() is the box pushed just before, so such settings must stay directly after their
  // own push_back.
  d.boites.back().modele = QStringLiteral("000");
  d.boites.push_back(boiteFiche(2, " Situation", 8160, 3240, 2, 9360, 3800, &EnrTiers::Nom, 40));
  d.boites.push_back(boiteFiche(3, " Culture", 120, 3720, 5, 1320, 3975, &EnrTiers::Adresse, 40));
  // The crop is changed through the rotation window, which "+" opens, and cannot be typed here.
  d.boites.back().lectureSeule = true;
  d.boites.push_back(boiteFiche(4, " Hectares", 5880, 3720, 3, 7080, 615, &EnrTiers::CodePostal, 5, FiltreBoite::Surface));
  d.boites.back().aDroite = true;
  d.boites.back().modele = QStringLiteral("00000");
  d.boites.push_back(boiteFiche(5, " Note", 8160, 3720, 4, 9360, 3800, &EnrTiers::Ville, 40));
  placerNoteEtBouton(d);
  d.messageRefus = kMessageParcelle;
  d.titreRefus = kTitreParcelle;
  return d;
}

DescriptionEditeurFiches descriptionBatiments() {
  DescriptionEditeurFiches d;
  d.nom = ui::noms::kPropExplBat;
  d.titre = QStringLiteral("Trevane - Korvel - Sites &  Bâtiments d'élevage");
  d.liste = compteurs::ExplBat;
  d.gauche = 1245;
  // Designed at 6330 twips from the top, the window is raised so that it ends on a screen of 720 lines.
  d.haut = 5280;
  // The bottom edge falls at 5280 + 5070 = 10350 twips; the designed top would have put it at 6330
  // + 5070 = 11400.
  d.hauteur = 5070;
  // "Ordre" has width 0, matching the hidden box on the same Reference field further down: the
  // value belongs to the card without being shown.
  d.colonnes = {{QStringLiteral("Site"), 800, &EnrTiers::Libelle},         {QStringLiteral("Ordre"), 0, &EnrTiers::Reference},
                {QStringLiteral("Bâtiment/Place"), 3000, &EnrTiers::Nom}, {QStringLiteral("Note 1"), 3000, &EnrTiers::Adresse},
                {QStringLiteral("Surface"), 800, &EnrTiers::CodePostal},  {QStringLiteral("Note 2"), 3000, &EnrTiers::Ville},
                {QStringLiteral("Observation"), 12000, &EnrTiers::Obs}};
  d.boites.push_back(boiteFiche(0, " Site           ", 120, 3240, 0, 1440, 1005, &EnrTiers::Libelle, 10));
  d.boites.push_back(boiteFiche(2, "Bâtiment / Place", 2760, 3240, 2, 4320, 3800, &EnrTiers::Nom, 30));
  d.boites.push_back(boiteFiche(1, " Ind. Site", 8520, 3240, 1, 9720, 1005, &EnrTiers::Reference, 10));
  d.boites.back().cachee = true;
  d.boites.push_back(boiteFiche(3, " Note 1", 120, 3720, 3, 1440, 3800, &EnrTiers::Adresse, 40));
  d.boites.push_back(boiteFiche(4, " Surface", 5880, 3720, 4, 7080, 975, &EnrTiers::CodePostal, 5, FiltreBoite::Surface));
  d.boites.back().aDroite = true;
  d.boites.back().modele = QStringLiteral("00000");
  d.boites.push_back(boiteFiche(5, " Note 2", 8280, 3720, 5, 9360, 3800, &EnrTiers::Ville, 40));
  placerNoteEtBouton(d);
  d.messageRefus = kMessageParcelle;
  d.titreRefus = QStringLiteral("Enregistrement");
  return d;
}

// --- The parcels ------------------------------------------------------------------------------------

PropExplParc::PropExplParc(QWidget* parent) : EditeurFiches(descriptionParcelles(), parent) {
  setObjectName(ui::noms::kPropExplParc);
  QLineEdit* culture = boite(&EnrTiers::Adresse);
  auto* plus = new QPushButton(QStringLiteral("+"), cadre());
  plus->setObjectName(QStringLiteral("CommandPlus_0"));
  QFont f = plus->font();
  f.setPointSize(12);
  f.setBold(true);
  plus->setFont(f);
  // right() is the last pixel inside the box, so adding 2 leaves one free pixel: a box ending at
  // pixel 352 puts the button at 354. The button never starts left of 5400 twips.
  const int gauche = std::max(5400, (culture->geometry().right() + 2) * ui::kTwipsParPixel);
  ui::placerControle(plus, gauche, 3720, std::max(255, ui::largeurLegende(plus, plus->text()) * ui::kTwipsParPixel), 285);
  connect(plus, &QPushButton::clicked, this, &PropExplParc::OuvrirRotation);
  ajouterPlan(this);
  retour_ = new ui::RetourFenetre(this);
  // Leaving the block number box shows it with three digits.
  QLineEdit* ilot = boite(&EnrTiers::Reference);
  ui::equiper(ilot)->surSortie([ilot] { ilot->setText(q(ilotFormate(ilot->text().toStdString()))); });
}

bool PropExplParc::event(QEvent* e) {
  // The test on retour_ covers events that arrive before the constructor has created it. The event
  // goes on to the base class in every case, reload or not.
  if (e->type() == QEvent::WindowActivate && retour_ && retour_->activation()) Recharge();
  return EditeurFiches::event(e);
}

// Runs on a return to the window and also when the rotation window is destroyed, so text typed in
// the boxes and not saved is lost at both moments.
void PropExplParc::Recharge() {
  ViderFiche();
  RemplirGrille();
}

// The block number and the area are judged by value, so "000" is refused just like an empty box.
// The crop is not checked, because a new parcel gets its first one only after this save. Whichever
// of the three tests fails, the refusal is attached to the name box.
bool PropExplParc::controlerFiche() {
  QLineEdit* nom = boite(&EnrTiers::Libelle);
  const bool complete = libelleFicheAcceptable(nom->text().toStdString()) &&
                        valeurNumerique(boite(&EnrTiers::Reference)->text().toStdString()) != 0 &&
                        valeurNumerique(boite(&EnrTiers::CodePostal)->text().toStdString()) != 0;
  if (complete) return true;
  ui::bip();
  ui::refuser(nom, kMessageParcelle, kTitreParcelle);
  return false;
}

// A new parcel must return before ViderFiche: afficherRotation reads the boxes, and emptying them
// first would hand over a parcel without name, block or area.
void PropExplParc::ficheEnregistree(bool nouvelle, int numero) {
  if (nouvelle) {
    // The new parcel stays current with its boxes, and gets its first crop.
    afficherRotation(numero);
    return;
  }
  ViderFiche();
  if (partage::FormAppelante == description().nom) ui::FermerFenetre(this);
}

EnrTiers PropExplParc::ficheSupprimee(int numero) const {
  // A deleted parcel keeps its crop, as its card holds it.
  EnrTiers f = ficheTiersSupprimee(numero);
  // The crop is read back from the stored card, so this must run before the deleted card is
  // written over it.
  f.Adresse = lireFicheTiers(description().liste, numero).Adresse;
  return f;
}

// Recharge empties the boxes but keeps the current parcel, so the number alone does not prove that
// a card is on display. The blank tests refuse "+" in that state, until the boxes are filled
// again.
void PropExplParc::OuvrirRotation() {
  auto vide = [this](ChampFiche champ) { return boite(champ)->text().trimmed().isEmpty(); };
  if (numeroFiche() < 1 || vide(&EnrTiers::Libelle) || vide(&EnrTiers::Reference) || vide(&EnrTiers::CodePostal)) {
    ui::erreur(this, kMessageAssolement, kTitreAssolement);
    return;
  }
  afficherRotation(numeroFiche());
}

// The texts come from the boxes and not from the file, so the boxes must still show parcel
// `numero` when this is called. If the window cannot be obtained, nothing happens. The unique
// connection keeps a rotation window that is handed a second parcel from reloading the register
// twice when it closes.
void PropExplParc::afficherRotation(int numero) {
  // The window's loading runs before it is handed the parcel.
  auto* rotation = qobject_cast<PropExplParc_Cultures*>(ui::afficher(ui::noms::kPropExplParcCultures));
  if (!rotation) return;
  rotation->recevoirParcelle({numero, boite(&EnrTiers::Reference)->text(), boite(&EnrTiers::Libelle)->text(),
                              boite(&EnrTiers::CodePostal)->text(), boite(&EnrTiers::Adresse)->text()});
  // When it closes, the register shows the parcel's new crop.
  connect(rotation, &QObject::destroyed, this, &PropExplParc::Recharge, Qt::UniqueConnection);
}

// --- The buildings ----------------------------------------------------------------------------------

PropExplBat::PropExplBat(QWidget* parent) : EditeurFiches(descriptionBatiments(), parent) {
  setObjectName(ui::noms::kPropExplBat);
  ajouterPlan(this);
}

void PropExplBat::chargement() {
  // The base loading comes first, so that nothing it does to the boxes can remove the preset text.
  EditeurFiches::chargement();
  boite(&EnrTiers::Libelle)->setText(QStringLiteral("FR"));
}

}  // namespace korvel::references
