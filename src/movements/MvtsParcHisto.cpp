#include "MvtsParcHisto.h"

#include "Dates.h"
#include "Grille.h"
#include "RegistresMouvements.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

constexpr int kLargeurGrilleParcelles = 14940;  // the grid's width as designed, which the print shares out

const std::vector<int>& largeursParcelles() {
  static const std::vector<int> l = {0, 500, 2000, 800, 2000, 1000, 1000, 500, 2000, 1000, 1000, 2800, 0};
  return l;
}

}  // namespace

Mvts_Parc_Histo::Mvts_Parc_Histo(QWidget* parent)
    : FenetreRegistresImprimes({ui::noms::kMvtsParcHisto, "Trevane - Korvel - Occupation des Parcelles", 105, 735, 15180, 4395, 240, 14940,
                       4005, QColor(200, 255, 200)},
                      parent) {}

void Mvts_Parc_Histo::construire() {
  const PeriodeLots periode = periodeDesLots();
  const std::vector<QString> titres = {QString(),
                                       QStringLiteral("Ilôt"),
                                       QStringLiteral("Parcelle"),
                                       QStringLiteral("Sup."),
                                       QStringLiteral("Culture"),
                                       QStringLiteral("Du"),
                                       QStringLiteral("Au"),
                                       QStringLiteral("N° Lot"),
                                       QStringLiteral("Nom du Lot"),
                                       QStringLiteral("Du"),
                                       QStringLiteral("Au"),
                                       QStringLiteral("Observation"),
                                       QString()};
  std::vector<QStringList> exemples(kColonnesParcelles);
  for (int c : {1, 7}) exemples[static_cast<std::size_t>(c)] << QStringLiteral("-000");
  exemples[3] << QStringLiteral("9999.99");
  for (int c : {5, 6, 9, 10}) exemples[static_cast<std::size_t>(c)] << QStringLiteral("00/00/0000");
  poserColonnes(titres, largeursParcelles(), exemples);
  remplirLieux(occupationParcelles(cleDate(periode.debut.toStdString()), cleDate(periode.fin.toStdString())));
}

void Mvts_Parc_Histo::Imprimer() {
  const PeriodeLots periode = periodeDesLots();
  // Columns 0 to 11 are placed; the last, hidden, takes no room.
  std::vector<int> largeurs = largeursParcelles();
  largeurs.pop_back();
  ui::OptionsImpression o = optionsRegistrePeriode(15450, kLargeurGrilleParcelles, std::move(largeurs));
  o.colonneCadreeADroite = 3;
  ui::ImprimerHistorique(*grille(), ui::titrePeriode(kTitreImpressionParcelles, periode.debut, periode.fin), o, this);
}

}  // namespace korvel::mouvements
