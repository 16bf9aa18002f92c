#include "GrilleFemelles.h"

#include <QLineEdit>

#include "BoiteMasquee.h"
#include "Conversions.h"
#include "EnsembleRecherche.h"
#include "Grille.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Selection.h"

namespace korvel::ui {

ValeursRechercheFemelles valeursFemelles(const PanneauxRecherche& p) {
  ValeursRechercheFemelles v;
  if (p.numero()) v.numero = p.numero()->text().toStdString();
  if (p.nombre()) v.bande = p.nombre()->text().toStdString();
  if (p.texte()) v.ordre = p.texte()->text().toStdString();
  if (p.grilleLots()) v.lot = p.lotChoisi().toStdString();
  for (const QString& c : p.lignesChoisies()) v.categories.push_back(c.toStdString());
  if (p.debut()) v.du = p.debut()->texte().toStdString();
  if (p.fin()) v.au = p.fin()->texte().toStdString();
  return v;
}

void disposerGrilleFemelles(Grille& grille, bool ordreTitre) {
  SansRedessin bloc(grille);
  if (grille.colonnes() != kColonnesFemelles) grille.setColonnes(kColonnesFemelles);
  const auto& t = titresFemelles();
  const auto& l = largeursFemelles();
  for (int c = 0; c < kColonnesFemelles; ++c) {
    grille.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    grille.setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    grille.setLargeurColonne(c, l[static_cast<std::size_t>(c)]);
    grille.setTexte(0, c, c == 4 && !ordreTitre ? QString() : QString::fromUtf8(t[static_cast<std::size_t>(c)]));
  }
}

void afficherFemelles(Grille& grille, const std::vector<LigneFemelle>& lignes) {
  std::vector<QString> cellules;
  cellules.reserve(lignes.size() * kColonnesFemelles);
  for (const LigneFemelle& l : lignes)
    for (const std::string& c : l) cellules.push_back(q(c));
  SansRedessin bloc(grille);
  grille.remplir(std::move(cellules));
  if (lignes.empty()) grille.setLignes(2);
  grille.ombrerAlternance(1);
  grille.setLigne(1);
  grille.setColonne(1);
}

int RemplirEtatFemelles(Grille& grille, EnsembleRecherche& ensemble, const CriteresFemelles& criteres, int colonne,
                        const ValeursRechercheFemelles& valeurs, const QString& dateDuJour, QWidget* parent) {
  // The females listed, or the set of the last search when the grid lists none.
  std::vector<int> candidats = numerosDeGrille(grille);
  if (candidats.empty()) candidats = ensemble.numeros();
  else ensemble.remplacer(candidats);

  const auto it = criteres.find(colonne);
  const CritereFemelle critere = it == criteres.end() ? CritereFemelle::Aucun : it->second;
  const std::vector<int> trouvees = chercherFemelles(candidats, critere, valeurs);

  disposerGrilleFemelles(grille, false);
  if (trouvees.empty()) {
    {
      SansRedessin bloc(grille);
      grille.remplir(std::vector<QString>{});
      grille.setLignes(2);
    }
    erreur(parent, q(texteCritereFemelle(critere, valeurs)) + QStringLiteral("\r") + kRienEnFichierPeriode);
    return 0;
  }
  ensemble.remplacer(trouvees);
  afficherFemelles(grille, lignesFemelles(trouvees, dateDuJour.toStdString()));
  return static_cast<int>(trouvees.size());
}

}  // namespace korvel::ui
