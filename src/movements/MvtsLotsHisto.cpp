#include "MvtsLotsHisto.h"

#include "Dates.h"
#include "Grille.h"
#include "GrillesMouvements.h"
#include "Impression.h"
#include "LignesEnregistrements.h"
#include "Mouvements.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"
#include "RegistresMouvements.h"

namespace korvel::mouvements {
namespace {

constexpr int kLargeurGrilleLots = 10860;  // the grid's width as designed, which the print shares out

const std::vector<int>& largeursRegistreLots() {
  static const std::vector<int> l = {0, 500, 2000, 2000, 2000, 1000, 1000, 2000};
  return l;
}

}  // namespace

Mvts_Lots_Histo::Mvts_Lots_Histo(QWidget* parent)
    : FenetreRegistresImprimes({ui::noms::kMvtsLotsHisto, "Trevane - Korvel - Mouvements de Lots (historique)", 165, 855, 11175, 4455, 240,
                       10860, 4005, QColor(200, 255, 200)},
                      parent) {}

void Mvts_Lots_Histo::construire() {
  const PeriodeLots periode = periodeDesLots();
  std::vector<QString> titres;
  std::vector<QStringList> exemples(kColonnes);
  for (const char* t : titresHistorique()) titres.push_back(QString::fromUtf8(t));
  exemples[1] << QStringLiteral("-00000");
  exemples[5] << QStringLiteral("00/00/0000") << QStringLiteral("__/__/____");
  exemples[6] = exemples[5];
  poserColonnes(titres, largeursRegistreLots(), exemples);

  // The lots of the lots grid, from its last row to its first; the walk leaves its current cell on
  // column 1 of the last row, the lots window's rows shown as they were.
  std::vector<int> cles;
  if (auto* lots = qobject_cast<Mouvements*>(ui::fenetre(ui::noms::kMouvements))) {
    ui::Grille& gl = *lots->grille();
    cles = lots->lotsDuDernierAuPremier();
    if (gl.lignes() > 1) gl.placerSansDefiler(gl.lignes() - 1, 1);
  }

  ui::Grille& g = *grille();
  // The rows of the last opening serve again for the same lots and period (LectureGardee).
  const std::string cleDebut = cleDate(periode.debut.toStdString()), cleFin = cleDate(periode.fin.toStdString());
  std::string pour = cleDebut + '\n' + cleFin + '\n';
  pour.append(reinterpret_cast<const char*>(cles.data()), cles.size() * sizeof(int));
  static auto* gardees = new LectureGardee<ui::LignesEnregistrements>;
  const std::shared_ptr<ui::LignesEnregistrements> lignes = gardees->obtenir(pour, [&] {
    std::shared_ptr<ui::LignesEnregistrements> l = lignesRecyclees();
    remplirRegistreLots(cles, cleDebut, cleFin, *l);
    return l;
  });
  // A lot number or name equal to the row above's (the first row's, to the title) is hidden in
  // white.
  const std::vector<std::pair<int, int>> blanches = cellulesRepetees(*lignes, titres[1].toStdString(), titres[2].toStdString());
  {
    const ui::SansRedessin bloc(g);
    const bool vide = lignes->lignes() == 0;
    g.remplir(lignes);
    if (vide) g.setLignes(2);
    const QColor blanc(Qt::white);
    for (const auto& [r, c] : blanches) g.setCouleurTexte(r, c, blanc);
    g.ombrerAlternance(1);
  }
}

void Mvts_Lots_Histo::Imprimer() {
  const PeriodeLots periode = periodeDesLots();
  const ui::OptionsImpression o = optionsRegistrePeriode(15000, kLargeurGrilleLots, largeursRegistreLots());
  ui::ImprimerHistorique(*grille(), ui::titrePeriode(kTitreImpressionLots, periode.debut, periode.fin), o, this);
}

}  // namespace korvel::mouvements
