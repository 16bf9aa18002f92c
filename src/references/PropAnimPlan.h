#pragma once
// The production plan editor "PropAnimPlan" and the breed list editor "PropAnimRaces": the two
// list editors whose rows are a two-digit number, a blank and a label ("15 Aliment 1", "07 Texel"),
// saved by EnregistrerPlan.
//
// The plans: the production plan and the three health plans (general, reproduction, gestation)
// are one editor, each described by a DescriptionPlan (caption, file, place, the code box and
// whether the weeks box shows). Their rows are sorted when it loads (by day count, then label); a new row goes to its
// sorted place, or before the row pressed, where it stays until the next loading. The days box
// Text2 (two digits at the save) and the weeks box Text3 are kept in step (ConvertirJoursSemaines).
// Closing rewrites Plan.fic and brings back no other editor.
//
// The breeds: rows in file order; the first-run breeds hold their name alone, rows added or
// modified here the code, a blank and the label. Opened by a "+" ("PropAnimRaces" in
// FormAppelante) it closes after one addition. Closing rewrites Races.fic, every row numbered by
// its position with its code kept, and inside the animal reference hub brings back its editors.
#include <string>
#include <vector>

#include "EditeurListe.h"

class QLineEdit;

namespace korvel::references {

// The weeks box of a plan editor: shown beside the days, there but hidden (the days still write
// their weeks into it), or absent.
enum class SemainesPlan { Visibles, Cachees, Aucunes };

struct DescriptionPlan {
  const char* nom;              // registry name and objectName
  QString titre;                // caption
  std::string fichier;          // the plan file
  int gauche, haut, largeur, hauteur;  // design place and size, twips
  QString legendeLibelle;       // Label1's caption; empty: the list editors' own
  QString legendeCode;          // Label2's caption
  SemainesPlan semaines;
  int hautBouton;               // "Enregistrer"'s top, twips
  bool semainesEnDernier = false;  // the weeks box last in the tab order, else right after the days
};

// The production plan, then the general, reproduction and gestation health plans.
const DescriptionPlan& planProduction();
const std::vector<DescriptionPlan>& plansSanitaires();

class PropAnimPlan : public ui::EditeurListe {
  Q_OBJECT
 public:
  explicit PropAnimPlan(const DescriptionPlan& plan = planProduction(), QWidget* parent = nullptr);

  // Null in the gestation plan, which has no weeks box.

  QLineEdit* semaines() const { return semaines_; }

 private:
  QLineEdit* semaines_ = nullptr;
};

class PropAnimRaces : public ui::EditeurListe {
  Q_OBJECT
 public:
  explicit PropAnimRaces(QWidget* parent = nullptr);
};

}  // namespace korvel::references
