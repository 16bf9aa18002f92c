#pragma once
// "Sanitaire_Carnet", the health booklet ("Carnet sanitaire"): for the period of its two date boxes
// (the last 365 days when it opens), every intervention dated within it, the last recorded first,
// on a shaded row, with the medicines of its prescription under it: each with its end of treatment,
// its posology and the first days on which the milk ("Vte Lait") and the meat ("Vte Viande") of the
// treated animal may be sold again. "Consulter" lists another period; "Impression" prints the
// booklet as shown. The window writes nothing, and lists again only at "Consulter": what was saved
// meanwhile shows then.
#include <QString>

#include "FenetresTypes.h"
#include "CarnetSanitaire.h"
#include "LignesEnregistrements.h"

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
class Grille;
}  // namespace korvel::ui

namespace korvel::sanitaire {

inline const QString kTitreCarnet = QStringLiteral("Trevane - Korvel - Carnet sanitaire");
inline const QString kTitrePeriodeCarnet = QStringLiteral("Carnet sanitaire - Dates Début et Fin");

class Sanitaire_Carnet : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Sanitaire_Carnet(QWidget* parent = nullptr);

  // On top, maximized, the caption followed by SuffixeTitre, the period from today less 364 days to
  // today (DateDuJour), then the booklet of that period.
  void chargement() override;

  // The booklet of the period whose keys were last taken (the loading, "Consulter").
  void Recharge();
  // "Consulter" (ValiderPeriode): an end box without a date beeps; a beginning after the end is
  // refused, the beginning box emptied; otherwise the period's keys are taken and the booklet listed.
  void Consulter();
  // "Impression": the booklet printed as shown, under the period of the two boxes.
  bool Imprimer();

  ui::Grille* grille() const { return grille_; }
  ui::BoiteMasquee* debut() const { return debut_; }
  ui::BoiteMasquee* fin() const { return fin_; }
  ui::FrameCalendrier* calendrier() const { return calendrier_; }

 private:
  // The period's keys yyyymmdd taken from the two boxes.
  void prendreCles();

  ui::Grille* grille_ = nullptr;
  ui::BoiteMasquee* debut_ = nullptr;  // MaskEdBoxDate_0
  ui::BoiteMasquee* fin_ = nullptr;    // MaskEdBoxDate_1
  ui::FrameCalendrier* calendrier_ = nullptr;
  std::string cleDebut_, cleFin_;
  // The rows listed last, and the storage of the listings.
  std::shared_ptr<ui::LignesEnregistrements> lignes_;
  LectureCarnet lecture_;  // the booklet's reading, its storage kept from one listing to the next
};

}  // namespace korvel::sanitaire
