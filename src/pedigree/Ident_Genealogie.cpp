/*
 * Runs the pedigree sheet of one animal. Loading takes the animal from the hand-off into animal_
 * and fills the sheet; saving builds a pedigree record from the entries, writes it under that
 * animal's number, then closes the entry sheet and updates the register grid. Loading must come
 * first, since saving relies on animal_.
 */
#include "Ident_Genealogie.h"

#include <QPushButton>

#include "EnrIdentite.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "LigneRegistre.h"
#include "Messages.h"
#include "Partage.h"
#include "ReglesGenealogie.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::genealogie {

Ident_Genealogie::Ident_Genealogie(QWidget* parent)
    : FeuilleGenealogie(kNomGenealogie, QStringLiteral("Trevane - Korvel -  Généalogie"), 12360, 6630, parent) {
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          &Ident_Genealogie::EnregistrerGenealogieEntree);
}

void Ident_Genealogie::chargement() {
  preparerChargement();
  // The animal is the one the entry sheet handed over, kept from now on: another animal created
  // while this sheet is open does not change it.
  animal_ = ui::lireCourAnimal();
  afficherIdentite(animal_);
  chargerListeRaces();
  chargerReproducteurs();
}

void Ident_Genealogie::EnregistrerGenealogieEntree() {
  EnrGenea genea;
  Resultat r = ui::construireGenea(animal_, saisie(), genea);
  const FichierEnregistrements<EnrGenea> fichierGenea("\\Identite\\Généa.fic");
  // Skipped when the record could not be built, so the test below reports either failure before
  // any window closes.
  if (r) r = fichierGenea.ecrire(animal_.numero, genea);
  if (!r) {
    ui::erreur(this, QString::fromStdString(r.message));
    return;
  }
  ui::decharger(ui::noms::kIdentEntrees);
  // The row comes from both records read back after the write.
  if (ui::Grille* grille = ui::grilleRegistre())
    ajouterAuRegistre(*grille, FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(animal_.numero),
                      fichierGenea.lire(animal_.numero), partage::DateDuJour);
  partage::NumAnimalCourant = 0;
  ui::decharger(kNomGenealogie);
}

}  // namespace korvel::genealogie
