#include "Selection.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "FenetresTypes.h"
#include "Grille.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// Runs RetirerDeSelection on the keys of the grid it watches.
class FiltreRetrait : public QObject {
 public:
  explicit FiltreRetrait(Grille* g) : QObject(g), grille_(g) {}

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == grille_ && e->type() == QEvent::KeyPress && RetirerDeSelection(*grille_, static_cast<QKeyEvent*>(e)->key()))
      return true;
    return QObject::eventFilter(objet, e);
  }

 private:
  Grille* grille_;
};

// A grid of chosen animals shows each row's animal in column 0, kept by the grid as the row's
// number: the module windows make their grids so when they build them, and a grid given here is
// made so if it is not yet (its rows given no numbers then name the animals their first cells show).
Grille& grilleDeSelection(Grille& selection) {
  if (selection.colonneNumero() != 0) selection.setColonneNumero(0);
  return selection;
}

}  // namespace

void marquerCellule(Grille& grille, int ligne, int colonne) {
  grille.setCouleurFond(ligne, colonne, kFondCelluleChoisie);
  grille.setCouleurTexte(ligne, colonne, QColor(255, 255, 255));
}

void marquerCelluleChoisie(Grille& grille, int ligne, int colonne) {
  RepeindreSelection(grille);
  marquerCellule(grille, ligne, colonne);
}

void RepeindreSelection(Grille& selection, const std::vector<int>& colonnesRouges) {
  SansRedessin bloc(selection);
  ModeleGrille& m = selection.modele();
  for (int r = 1; r < selection.lignes(); ++r)
    for (int c = 0; c < selection.colonnes(); ++c) m.setEncre(r, c, 0);
  for (int c : colonnesRouges)
    for (int r = 1; r < selection.lignes(); ++r) m.setEncre(r, c, qRgb(255, 0, 0));
  selection.ombrerAlternance(1);
}

int AjouterASelection(Grille& liste, Grille& selection, const std::vector<int>& colonnesRouges, bool lignesVidesCopiees) {
  const int premiere = liste.ligne();
  const int derniere = liste.ligneSel();
  liste.setLigne(derniere);
  liste.setColonne(0);
  if (derniere <= 0 || liste.texte(derniere, 0).trimmed().isEmpty()) return -1;
  grilleDeSelection(selection);
  int copiees = 0;
  {
    SansRedessin bloc(selection);
    for (int i = premiere; i <= derniere; ++i) {
      if (!lignesVidesCopiees && valeurNumerique(liste.texte(i, 0).toStdString()) == 0) continue;
      int cible;
      if (selection.lignes() == 2 && selection.numero(1) == 0) {
        cible = 1;
      } else {
        cible = selection.lignes();
        selection.setLignes(cible + 1);
      }
      // Column 0 gives the row its animal (the selection's number column).
      for (int c = 0; c < liste.colonnes(); ++c) selection.setTexte(cible, c, liste.texte(i, c));
      ++copiees;
    }
  }
  RepeindreSelection(selection, colonnesRouges);
  selection.setLigne(selection.lignes() - 1);
  return copiees;
}

bool RetirerDeSelection(Grille& grille, int cle) {
  if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
  const int fin = grille.ligneSel();
  if (fin < 1) return false;
  if (fin == 1) {
    const int ligne = grille.ligne() >= 1 ? grille.ligne() : 1;
    SansRedessin bloc(grille);
    for (int c = 0; c < grille.colonnes(); ++c) grille.setTexte(ligne, c, QString());
    return true;
  }
  grille.supprimerLigne(fin);
  return true;
}

void installerRetraitSelection(Grille* selection) {
  if (selection) selection->installEventFilter(new FiltreRetrait(selection));
}

int SelectionnerAnimalGrille(Grille& liste, int ligne, int colonne, QMenu* menu) {
  liste.setLigne(ligne);
  liste.setColonne(0);
  const double v = std::clamp(valeurNumerique(liste.texte(ligne, 0).toStdString()), -32768.0, 32767.0);
  const int n = static_cast<int>(std::nearbyint(v));
  if (ligne < 1 || n == 0) return 0;
  marquerCelluleChoisie(liste, ligne, colonne);
  liste.setLigne(ligne);
  liste.setColonne(colonne);
  if (menu) liste.ouvrirMenu(menu);
  return n;
}

bool SaisirPourSelection(Grille& selection, const QString& listeTroupeau, const QString& feuille) {
  if (!estDisponible(feuille)) return false;
  selection.setLigne(1);
  selection.setColonne(0);
  if (grilleDeSelection(selection).numero(1) == 0) return false;
  decharger(listeTroupeau);
  return OuvrirFenetre(feuille) != nullptr;
}

std::vector<int> numerosDeGrille(const Grille& grille, int colonne) {
  std::vector<int> n;
  for (int r = 1; r < grille.lignes(); ++r) {
    const long v = entierEnTete(grille.texte(r, colonne).toStdString());
    if (v >= 1 && v <= 32767) n.push_back(static_cast<int>(v));
  }
  return n;
}

}  // namespace korvel::ui
