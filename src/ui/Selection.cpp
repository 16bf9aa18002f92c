#include "Selection.h"

#include <QEvent>
#include <QKeyEvent>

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

// The grids these functions are given list animals, each row's animal shown in column 0 and kept
// by the grid as the row's number: a grid of chosen animals, the pick list or register rows are
// copied from or double-clicked. The module windows fill their lists from kept rows whose numbers
// the grid knows and make their grids of chosen animals so when they build them; a grid given here
// is made so if it is not yet (its rows given no numbers then name the animals their first cells
// show).
Grille& grilleDAnimaux(Grille& grille) {
  if (grille.colonneNumero() != 0) grille.setColonneNumero(0);
  return grille;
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
  grilleDAnimaux(liste);
  grilleDAnimaux(selection);
  int copiees = 0;
  {
    SansRedessin bloc(selection);
    for (int i = premiere; i <= derniere; ++i) {
      if (!lignesVidesCopiees && liste.numero(i) == 0) continue;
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
  const int n = grilleDAnimaux(liste).numero(ligne);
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
  if (grilleDAnimaux(selection).numero(1) == 0) return false;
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
