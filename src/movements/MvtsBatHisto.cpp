#include "MvtsBatHisto.h"

#include "Dates.h"
#include "Grille.h"
#include "RegistresMouvements.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

constexpr int kLargeurGrilleBatiments = 12900;  // the grid's width as designed, which the print shares out

const std::vector<int>& largeursBatiments() {
  static const std::vector<int> l = {0, 500, 2000, 800, 2000, 500, 2000, 1000, 1000, 2800, 0};
  return l;
}

}  // namespace

Mvts_Bat_Histo::Mvts_Bat_Histo(QWidget* parent)
    : FenetreRegistresImprimes({ui::noms::kMvtsBatHisto, "Trevane - Korvel - Occupation des Bâtiments", 1065, 2625, 13110, 4395, 240, 12900,
                       4005, QColor(200, 255, 200)},
                      parent) {}

void Mvts_Bat_Histo::construire() {
  const PeriodeLots periode = periodeDesLots();
  const std::vector<QString> titres = {QString(),
                                       QStringLiteral("Réf"),
                                       QStringLiteral("Bâtiment"),
                                       QStringLiteral("Sup."),
                                       QStringLiteral("Situation"),
                                       QStringLiteral("N° Lot"),
                                       QStringLiteral("Nom du Lot"),
                                       QStringLiteral("Du"),
                                       QStringLiteral("Au"),
                                       QStringLiteral("Observation"),
                                       QString()};
  std::vector<QStringList> exemples(kColonnesBatiments);
  exemples[5] << QStringLiteral("-000");
  for (int c : {7, 8}) exemples[static_cast<std::size_t>(c)] << QStringLiteral("00/00/0000");
  poserColonnes(titres, largeursBatiments(), exemples);
  remplirLieux(occupationBatiments(cleDate(periode.debut.toStdString()), cleDate(periode.fin.toStdString())));
}

void Mvts_Bat_Histo::Imprimer() {
  const PeriodeLots periode = periodeDesLots();
  // Columns 0 to 9 are placed; the last, hidden, takes no room.
  std::vector<int> largeurs = largeursBatiments();
  largeurs.pop_back();
  ui::OptionsImpression o = optionsRegistrePeriode(15150, kLargeurGrilleBatiments, std::move(largeurs));
  o.colonneCadreeADroite = 3;
  ui::ImprimerHistorique(*grille(), ui::titrePeriode(kTitreImpressionBatiments, periode.debut, periode.fin), o, this);
}

}  // namespace korvel::mouvements
