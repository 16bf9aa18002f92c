/*
 * Describes the parcels register to the same generic occupation window. parcelles() builds the
 * description, and the constructor passes it on with the frame's settings. Crop rows and stay rows
 * share one grid, so the columns serve both kinds.
 */
#include "MvtsParcHisto.h"

#include "RegistresMouvements.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

RegistreOccupation::Occupation parcelles() {
  // (The instance lives as long as the program, so that rows let go after the other statics still
  // find their storage.)
  static auto* gardee = new LectureGardee<LieuxMontres>;
  std::vector<QStringList> exemples(kColonnesParcelles);
  // Block and lot numbers go through troisChiffres, which pads to three digits after any sign: -7
  // gives "-007", the sample's length.
  for (int c : {1, 7}) exemples[static_cast<std::size_t>(c)] << QStringLiteral("-000");
  exemples[3] << QStringLiteral("9999.99");
  for (int c : {5, 6, 9, 10}) exemples[static_cast<std::size_t>(c)] << QStringLiteral("00/00/0000");
  // A crop fills columns 1 to 6 and a stay 7 to 10; both write their remark in 11. Moving a column
  // means changing RegistreLieux::ecrire and lignesLesPlusLarges too.
  return {
      {QString(), QStringLiteral("Ilôt"), QStringLiteral("Parcelle"), QStringLiteral("Sup."), QStringLiteral("Culture"),
       QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("N° Lot"), QStringLiteral("Nom du Lot"),
       QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Observation"), QString()},
      {0, 500, 2000, 800, 2000, 1000, 1000, 500, 2000, 1000, 1000, 2800, 0},
      std::move(exemples),
      occupationParcelles,
      15450,
      kTitreImpressionParcelles,
      gardee};
}

}  // namespace

Mvts_Parc_Histo::Mvts_Parc_Histo(QWidget* parent)
    : RegistreOccupation({ui::noms::kMvtsParcHisto, "Trevane - Korvel - Occupation des Parcelles", 105, 735, 15180,
                          4395, 240, 14940, 4005, QColor(200, 255, 200)},
                         parcelles(), parent) {}

}  // namespace korvel::mouvements
