#include "GrilleFemelles.h"

#include <QLineEdit>

#include <algorithm>

#include "BoiteMasquee.h"
#include "CellulesGrille.h"
#include "Conversions.h"
#include "EnsembleRecherche.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "ListeTriee.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Selection.h"
#include "Texte.h"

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

void afficherFemelles(Grille& grille, const std::vector<LigneFemelle>& lignes, int premiereOmbree) {
  // Repeated values (band, lot, category, age, dates, event names, "Oui"/"Non", breed) share
  // their text.
  std::vector<bool> partagees(kColonnesFemelles, true);
  partagees[0] = partagees[1] = partagees[2] = partagees[11] = false;
  CellulesGrille cellules(kColonnesFemelles, std::move(partagees));
  cellules.reserver(lignes.size());
  for (const LigneFemelle& l : lignes) cellules.ajouter(l);
  SansRedessin bloc(grille);
  grille.remplir(cellules.prendre());
  if (lignes.empty()) grille.setLignes(2);
  grille.ombrerAlternance(premiereOmbree);
  grille.setLigne(1);
  grille.setColonne(1);
}

void TrierFemelles(Grille& grille, int colonne, bool croissant, const QString& dateDuJour) {
  ListeTriee liste;
  for (int r = 1; r < grille.lignes(); ++r) {
    const long n = entierEnTete(grille.texte(r, 0).toStdString());
    if (n < 1 || n > kNumeroMax) continue;
    liste.ajouter(cleTriFemelle(colonne, grille.texte(r, colonne).toStdString()), static_cast<int>(n));
  }
  if (liste.estVide()) return;
  std::vector<int> numeros;
  numeros.reserve(liste.taille());
  for (const auto& e : liste.elements()) numeros.push_back(e.valeur);
  if (!croissant) std::reverse(numeros.begin(), numeros.end());
  const auto lignes = lignesFemelles(numeros, dateDuJour.toStdString());
  SansRedessin bloc(grille);
  grille.vider();
  disposerGrilleFemelles(grille, true);
  afficherFemelles(grille, lignes);
}

int RemplirEtatFemelles(Grille& grille, EnsembleRecherche& ensemble, const CriteresFemelles& criteres, int colonne,
                        const ValeursRechercheFemelles& valeurs, const QString& dateDuJour, QWidget* parent,
                        CandidatsFemelles source) {
  // The females listed, or the set of the last search when the grid lists none.
  std::vector<int> candidats;
  if (source == CandidatsFemelles::GrilleSinonEnsemble) candidats = numerosDeGrille(grille);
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
