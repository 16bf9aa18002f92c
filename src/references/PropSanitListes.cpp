/*
 * Describes three list windows as rows of a static table and turns a row into the drawing and
 * rules that ui::EditeurListe needs. PropSanitListe itself adds nothing but its object name; the
 * behaviour comes from the base class.
 */
#include "PropSanitListes.h"

#include "Chemins.h"
#include "PropExplStyle.h"
#include "NomsFenetres.h"

namespace korvel::references {

const std::vector<MembreSanitaire>& membresSanitaires() {
  static const std::vector<MembreSanitaire> membres = {
      {ui::noms::kPropSanitProphylaxie, "Prophylaxies, Vaccinations", chemins::Prophylaxie, 45, 1035,
       NumerotationListe::Position},
      {ui::noms::kPropSanitAffections, "Affections, Interventions", chemins::Affections, 540, 1725, NumerotationListe::Ligne},
      {ui::noms::kPropSanitBatiments, "Interventions Bâtiments", chemins::InterventionsBatiments, 1050, 2430,
       NumerotationListe::Position},
  };
  return membres;
}

namespace {

// Colours, size and a written code of Nul are common to the three; title, file, position and
// numbering come from the row.
ui::DessinEditeurListe dessinSanitaire(const MembreSanitaire& m) {
  ui::DessinEditeurListe d;
  d.titre = QString::fromUtf8(m.titre);
  d.liste = m.liste;
  d.forme = FormeListe{CodeEcrit::Nul, m.numerotation};
  d.cadre = kOrangeCadre;
  d.etiquette = kOrangeEtiquette;
  d.gaucheTwips = m.gaucheTwips;
  d.hautTwips = m.hautTwips;
  d.largeurTwips = 2880;
  d.hauteurTwips = 4290;
  d.regles.nomPropre = QString::fromUtf8(m.nom);
  return d;
}

}  // namespace

PropSanitListe::PropSanitListe(const MembreSanitaire& membre, QWidget* parent)
    : ui::EditeurListe(dessinSanitaire(membre), parent) {
  setObjectName(QString::fromUtf8(membre.nom));
}

}  // namespace korvel::references
