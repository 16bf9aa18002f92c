#pragma once
// "Repro_ListeTaureaux", the list of rams ("Liste des Béliers"): the breeding rams of the rams
// register (PropReproMâles.fic) with their breed, origin and remark, in the order of their numbers
// (letter case ignored). The right button sends the ram of the selected row to the event sheet that
// showed the list (its number into Text0_1, its breed into Text0_3); the list stays open. "+" opens
// the rams register editor; the list is built when it loads and again each time it comes back from
// another window of the program, so that a ram just added can be picked at once. It is not kept on
// top of the other windows.
#include <QString>

#include "FenetresTypes.h"
#include "NomsFenetres.h"

namespace korvel::ui {
class Grille;
class RetourFenetre;
}  // namespace korvel::ui

namespace korvel::repro {

inline const QString kTitreListeBeliers = QStringLiteral("Trevane - Korvel - Liste des Béliers");
inline const QString kEditeurBeliers = ui::noms::kPropAnimReproMales;

class ListeDesBeliers : public ui::Feuille {
  Q_OBJECT
 public:
  explicit ListeDesBeliers(QWidget* parent = nullptr);

  // At its design place, the list built.
  void chargement() override;

  // Builds the list: one row per ram of the register's records 1 to its count that is not deleted,
  // in the order of the trimmed numbers as the sorts order texts; the grid as many rows as rams
  // (one empty row when there is none), rows 1, 3, 5 ... shaded, row 1 column 1 current.
  void RemplirListeBeliers();
  // The right button: the ram of the row where the selection ends goes to the sheet that showed the
  // list, when that sheet is still open; a title row or an empty row sends nothing. True when sent.
  bool ChoisirBelier();

  // The event sheet (its registry name) that the rams picked go to.
  void setDestinataire(const QString& nom) { destinataire_ = nom; }
  const QString& destinataire() const { return destinataire_; }

  ui::Grille* grille() const { return grid1_; }

 protected:
  bool event(QEvent* e) override;

 private:
  ui::Grille* grid1_ = nullptr;
  ui::RetourFenetre* retour_ = nullptr;
  QString destinataire_;
};

}  // namespace korvel::repro
