/*
 * Describes the buildings register to the generic occupation window. batiments() gathers headings,
 * widths, sample texts, the row builder and the row store, and the constructor hands them to the
 * base. occupationBatiments is passed uncalled, so describing the register reads no stay.
 */
#include "MvtsBatHisto.h"

#include "RegistresMouvements.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

RegistreOccupation::Occupation batiments() {
  // (The instance lives as long as the program, so that rows let go after the other statics still
  // find their storage.)
  static auto* gardee = new LectureGardee<LieuxMontres>;
  std::vector<QStringList> exemples(kColonnesBatiments);
  exemples[5] << QStringLiteral("-000");
  for (int c : {7, 8}) exemples[static_cast<std::size_t>(c)] << QStringLiteral("00/00/0000");
  // Headings and widths pair up by position, eleven of each. RegistreLieux::ecrire fixes the
  // order: a building fills columns 1 to 4, a stay 5 to 9.
  return {{QString(), QStringLiteral("Réf"), QStringLiteral("Bâtiment"), QStringLiteral("Sup."),
           QStringLiteral("Situation"), QStringLiteral("N° Lot"), QStringLiteral("Nom du Lot"), QStringLiteral("Du"),
           QStringLiteral("Au"), QStringLiteral("Observation"), QString()},
          {0, 500, 2000, 800, 2000, 500, 2000, 1000, 1000, 2800, 0},
          std::move(exemples),
          occupationBatiments,
          15150,
          kTitreImpressionBatiments,
          gardee};
}

}  // namespace

Mvts_Bat_Histo::Mvts_Bat_Histo(QWidget* parent)
    : RegistreOccupation({ui::noms::kMvtsBatHisto, "Trevane - Korvel - Occupation des Bâtiments", 1065, 2625, 13110,
                          4395, 240, 12900, 4005, QColor(200, 255, 200)},
                         batiments(), parent) {}

}  // namespace korvel::mouvements
