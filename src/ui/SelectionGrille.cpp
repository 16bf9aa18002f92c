#include "SelectionGrille.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "BoiteMasquee.h"
#include "Conversions.h"
#include "EnsembleRecherche.h"
#include "Grille.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// Runs RetirerDeSelection on the keys of the grid it watches.
class FiltreRetrait : public QObject {
 public:
  FiltreRetrait(Grille* g) : QObject(g), grille_(g) {}

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == grille_ && e->type() == QEvent::KeyPress) {
      if (RetirerDeSelection(*grille_, static_cast<QKeyEvent*>(e)->key())) return true;
    }
    return QObject::eventFilter(objet, e);
  }

 private:
  Grille* grille_;
};

}  // namespace

void MarquerCellule(Grille& grille, int ligne, int colonne) {
  grille.setCouleurFond(ligne, colonne, kFondMarque);
  grille.setCouleurTexte(ligne, colonne, QColor(255, 255, 255));
}

void RepeindreSelection(Grille& selection, const std::vector<int>& colonnesRouges) {
  SansRedessin bloc(selection);
  ModeleGrille& m = selection.modele();
  for (int r = 1; r < selection.lignes(); ++r)
    for (int c = 0; c < selection.colonnes(); ++c) {
      m.setFond(r, c, 0);
      m.setEncre(r, c, 0);
    }
  for (int c : colonnesRouges)
    for (int r = 1; r < selection.lignes(); ++r) m.setEncre(r, c, qRgb(255, 0, 0));
  selection.ombrerAlternance(1);
}

int AjouterASelection(Grille& liste, Grille& selection, const std::vector<int>& colonnesRouges) {
  const int premiere = liste.ligne();
  const int derniere = liste.ligneSel();
  liste.setLigne(derniere);
  liste.setColonne(0);
  if (derniere <= 0 || liste.texte(derniere, 0).trimmed().isEmpty()) return -1;
  int copiees = 0;
  {
    SansRedessin bloc(selection);
    for (int i = premiere; i <= derniere; ++i) {
      int cible;
      if (selection.lignes() == 2 && valeurNumerique(selection.texte(1, 0).toStdString()) == 0) {
        cible = 1;
      } else {
        cible = selection.lignes();
        selection.setLignes(cible + 1);
      }
      for (int c = 0; c < liste.colonnes(); ++c) selection.setTexte(cible, c, liste.texte(i, c));
      ++copiees;
    }
  }
  RepeindreSelection(selection, colonnesRouges);
  return copiees;
}

bool estToucheRetrait(int cleQt) {
  return cleQt == Qt::Key_Backspace || cleQt == Qt::Key_Delete || cleQt == Qt::Key_Cancel;
}

bool RetirerDeSelection(Grille& selection, int cleQt) {
  if (!estToucheRetrait(cleQt)) return false;
  const int s = selection.ligneSel();
  if (s <= 0) return true;
  if (s != 1) {
    selection.supprimerLigne(s);
    return true;
  }
  const int courante = selection.ligne();
  for (int c = 0; c < selection.colonnes(); ++c) selection.setTexte(courante, c, QString());
  return true;
}

void installerRetraitSelection(Grille* selection) {
  if (selection) selection->installEventFilter(new FiltreRetrait(selection));
}

std::vector<int> numerosDeGrille(const Grille& grille, int colonne) {
  std::vector<int> n;
  for (int r = 1; r < grille.lignes(); ++r) {
    const long v = entierEnTete(grille.texte(r, colonne).toStdString());
    if (v >= 1 && v <= 32767) n.push_back(static_cast<int>(v));
  }
  return n;
}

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
