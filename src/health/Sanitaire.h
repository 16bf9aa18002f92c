#pragma once
// "Sanitaire", the module window of the health register: every health intervention of the flock in
// Grid1, the record entered last first, with the columns SanitaireParamètres.fic shows (or all of
// them, "Détails"); a double-click on an intervention opens its pop-up menu (its consultation sheet,
// its deletion, the sorts, the searches that narrow the register step by step, the whole register
// again); "Impression" prints the "Registre Sanitaire". Below, Grid2 gathers the animals of a new
// intervention from the pick list ("Elevage"), and its right button opens the intervention sheet.
// The herd filter is kept for the pick list; the period boxes restrict nothing.
//
// The register is read again each time the window comes back to the front from another window of
// the program (a sheet saved), not when one of its own message boxes, menus or dialogs closes.
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "FenetreRegistre.h"
#include "NomsFenetres.h"
#include "ReglesSanitaire.h"

class QLayout;
class QPushButton;

namespace korvel::sanitaire {

// The windows of the module that the health window opens and unloads with itself, and on the
// double-click of an intervention, in this order.
inline const QString kBatiments = ui::noms::kSanitaireBatiments;
inline const QString kInterventions = ui::noms::kSanitaireInterventions;
inline const QString kPrescriptions = ui::noms::kSanitairePrescriptions;
inline const QString kListeTroupeau = ui::noms::kSanitaireListeTroupeau;
inline const QString kParametres = ui::noms::kSanitaireParametres;
inline const QString kInterventionsCons = ui::noms::kSanitaireInterventionsCons;
inline const QString kPrescriptionsCons = ui::noms::kSanitairePrescriptionsCons;
inline const QString kCarnet = ui::noms::kSanitaireCarnet;
const QStringList& fenetresFillesSanitaire();

// The selection of a new intervention (Grid2): 14 columns, as the pick list lays out its rows.
inline constexpr int kColonnesSelection = 14;
// Grid2 emptied down to its titles and one empty row, its columns laid out.
void preparerSelection(ui::Grille& g);
const std::array<const char*, kColonnesSelection>& titresSelection();
const std::array<int, kColonnesSelection>& largeursSelection();

class Sanitaire : public ui::FenetreRegistre {
  Q_OBJECT
 public:
  explicit Sanitaire(QWidget* parent = nullptr);

  void chargement() override;

  // The register's reload (RemplirRegistreSanitaire): every intervention, newest record first, in
  // the reload's layout with the columns the settings hide.
  void Recharge();
  // "Ensemble du Troupeau": the same with its own widths and the bands in digits.
  void EnsembleDuTroupeau();
  // "Détails": the switch between the chosen columns and all columns.
  void Details();
  // What the column chooser's "OK" does to the register: its layout, Label0 green, then width 0
  // and Label0 red for each value 0.
  void appliquerColonnes(const Drapeaux& d);

  // "Elevage": Grid2 emptied and the pick list shown.
  void Elevage();
  // The right button on Grid2: the intervention sheet for the animals of Grid2.
  void SaisirPourSelection();

  // "Recherche": the panel of the column double-clicked last.
  void OuvrirRecherche();
  // "Chercher" of panel `index` (ChercherInterventions).
  void ChercherInterventions(int index);
  // "Tri croissant" / "Tri décroissant" on the column double-clicked last.
  void TrierGrille(bool croissant);
  // "Effacer l'enregistrement": the intervention double-clicked last.
  void EffacerIntervention();

 protected:
  // The herd option and "Sortis" of the last module window, the menus, and the register reloaded.
  void relireRegistre() override;

 private:
  QLayout* construireHaut();
  void construireMenus();
  void actualiserMenus() override;
  // Alignments and widths of a layout (a kept width left as it is).
  void disposer(Vue v);
  // Width 0 for the columns whose value is 0; Label0 red when one is.
  void masquerColonnes(const Drapeaux& d);
  // Grid1 laid out, titled and filled with these rows, shaded, the columns the settings hide hidden
  // with `reglages`.
  void afficherLignes(std::shared_ptr<ui::LignesEnregistrements> lignes, Vue v, bool reglages);
  void remplirRegistre(Vue v, bool bandeVideSiZero);
  void doubleClic(int ligne, int colonne);

  ui::BoiteMasquee* du_ = nullptr;  // MaskEdBoxDate_2
  ui::BoiteMasquee* au_ = nullptr;  // MaskEdBoxDate_3
  QPushButton* elevage_ = nullptr;
  int interventionChoisie_ = 0;  // the record of the row double-clicked last
};

}  // namespace korvel::sanitaire
