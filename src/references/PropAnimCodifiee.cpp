/*
 * Describes the four coded-list windows as rows of one table and turns a row into the design its
 * window is built from. A caller passes a row of the table to the constructor, which converts it
 * for the base editor. What differs between the windows comes from the row, directly or through
 * its code kind.
 */
#include "PropAnimCodifiee.h"

#include "Chemins.h"
#include "EditeursListes.h"
#include "PropExplStyle.h"
#include "NomsFenetres.h"

namespace korvel::references {

const std::vector<MembreCodifie>& membresCodifies() {
  // Built once, at the first call, so references to its rows stay valid afterwards. The values
  // follow the field order of MembreCodifie; two swapped integers or booleans would still compile.
  static const std::vector<MembreCodifie> membres = {
      {ui::noms::kPropAnimEntrees, "Entrées d'animaux", chemins::CausesEntree, GenreCode::Lettre, 1545, 4425, 2895, true, true,
       ui::kEditeursPropAnim},
      {ui::noms::kPropAnimSorties, "Sorties d'animaux", chemins::CausesSortie, GenreCode::Lettre, 1845, 5130, 2880, true, true,
       ui::kEditeursPropAnim},
      {ui::noms::kPropAnimEspeces, "Espèces élevées", chemins::Especes, GenreCode::Lettre, 45, 1035, 2880, true, false,
       {ui::noms::kPropAnimCateg, ui::noms::kPropAnimLots, ui::noms::kPropAnimRaces,
        ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem, ui::noms::kPropAnimViande}},
      {ui::noms::kPropAnimTypes, "Types d'animaux", nullptr, GenreCode::DeuxChiffres, 150, 2625, 2910, false, false,
       {ui::noms::kPropAnimCateg, ui::noms::kPropAnimEspeces, ui::noms::kPropAnimLots,
        ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem, ui::noms::kPropAnimViande}},
  };
  return membres;
}

namespace {

ui::DessinEditeurListe dessinCodifie(const MembreCodifie& m) {
  ui::DessinEditeurListe d;
  d.titre = QString::fromUtf8(m.titre);
  // The animal types carry a null pointer here, so d.liste keeps its default.
  if (m.liste) d.liste = m.liste;
  d.forme = kListeCodifiee;
  d.cadre = kOrangeCadre;
  d.etiquette = kOrangeEtiquette;
  d.gaucheTwips = m.gaucheTwips;
  d.hautTwips = m.hautTwips;
  d.largeurTwips = m.largeurTwips;
  d.regles.lignes = ui::LignesEditeur::Codifiees;
  d.regles.genreCode = m.code;
  // This one test sets the separator and both deletion rules: any kind other than Lettre gets the
  // single blank and the warned deletion.
  const bool lettre = m.code == GenreCode::Lettre;
  d.regles.separateur = lettre ? QStringLiteral("  ") : QStringLiteral(" ");
  // Stays unset for the animal types, whose flag is false.
  if (m.fermeApresAjout) d.regles.nomPropre = QString::fromUtf8(m.nom);
  // The animal types: the deletion keys act at any time, after the warning question.
  d.regles.suppressionSansClic = !lettre;
  d.regles.questionAttention = !lettre;
  d.regles.codeAuPlusUn = m.codeAuPlusUn;
  d.editeursReaffiches = m.editeursReaffiches;
  return d;
}

}  // namespace

PropAnimCodifiee::PropAnimCodifiee(const MembreCodifie& membre, QWidget* parent)
    : ui::EditeurListe(dessinCodifie(membre), parent) {
  setObjectName(QString::fromUtf8(membre.nom));
}

}  // namespace korvel::references
