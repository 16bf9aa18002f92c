#pragma once
// The four prescription sheets, one form: a medicine picked in the catalogue list fills the boxes
// (posology, frequency, withdrawal periods, use, indication, supplier, purchase data), the breeder
// adjusts them and "Enregistrer" stores the line, hands it to the intervention sheet that shows the
// lines (HoteOrdonnance) and closes the sheet. One line per opening; the close box writes nothing.
//  - Sanitaire_Prescriptions and Repro_Prescriptions append a provisional line (ProvOrdo.fic) for the
//    intervention being entered; the health sheet also starts the treatment on the intervention's
//    date and works out its end from the days.
//  - Sanitaire_Prescriptions_Cons and Repro_Prescriptions_Cons show a saved line (OrdoMedic.fic)
//    and rewrite it in place. Each keeps the number of the line it shows: at each activation it
//    takes NumOrdoCourant when that names a saved line, else it shows again the line it kept.
// Every activation from another window of the program reads the lists again; the pick lists keep
// what they showed.
#include <array>

#include "EnrOrdo.h"
#include "FenetresTypes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
class ModeleLibelles;
class RetourFenetre;
}  // namespace korvel::ui

namespace korvel::sanitaire {

inline const QString kMessageFicheFermee = QStringLiteral("La fiche d'intervention n'est plus ouverte");

// What sets one prescription sheet apart from the others.
struct VarianteOrdonnance {
  QString nom;                // registry name and objectName
  QString titre;              // caption as designed
  bool suffixe = false;       // SuffixeTitre appended at loading
  QString hote;               // the intervention sheet the lines go to
  bool consultation = false;  // a saved line rewritten in place (else a provisional line appended)
  bool dateIntervention = false;  // start from the intervention's date, end worked out from the days
  std::array<bool, 6> saisieLibre{};  // pick lists that also take typed text
  int gaucheCalendrier = 2160, hautCalendrier = 2400;  // place of the calendar frame (twips)
};

const VarianteOrdonnance& varianteSanitaire();
const VarianteOrdonnance& varianteRepro();
const VarianteOrdonnance& varianteSanitaireCons();
const VarianteOrdonnance& varianteReproCons();

class FeuilleOrdonnance : public ui::Feuille {
  Q_OBJECT
 public:
  explicit FeuilleOrdonnance(const VarianteOrdonnance& variante, QWidget* parent = nullptr);

  void chargement() override;

  const VarianteOrdonnance& variante() const { return variante_; }
  // Reads the seven lists again; each pick list then shows again what it showed (its row when
  // still listed, else its typed text where it takes text, else its first row; the supplier empty).
  void ChargerListesOrdonnance();
  // The medicine of the current row of List0 fills the boxes (the health entry sheet also sets the
  // treatment's start and end).
  void AfficherMedicament();
  // The consultation sheets: shows saved line `numero` (false when it names none).
  bool AfficherLigneOrdonnance(int numero);
  // "Enregistrer": true when the line was stored (the sheet is then closed).
  bool EnregistrerOrdonnance();
  // The health entry sheet: the end of the treatment from its start and its days, when both are set.
  void CalculerFinTraitement();
  // The line shown by a consultation sheet, 0 when none.
  int ligneAffichee() const { return ligne_; }
  // The line as the boxes hold it (texts untrimmed and uncut, remarks as shown).
  EnrOrdo ligneDesBoites() const;
  // "+": the medicines catalogue, in front; the sheet is active again once the catalogue closes.
  void OuvrirCatalogue();

 protected:
  bool event(QEvent* e) override;

 private:
  void activation();
  void RetourDuCatalogue();
  void afficherAvecHote(std::int16_t numero, const EnrOrdo& ligne);

  VarianteOrdonnance variante_;
  QListView* liste_ = nullptr;
  ui::ModeleLibelles* medicaments_ = nullptr;
  std::array<ui::ModeleLibelles*, 6> modelesChoix_{};
  std::array<QLineEdit*, 3> textes_{};
  std::array<QLineEdit*, 8> nombres_{};
  std::array<QComboBox*, 6> choix_{};
  std::array<QRadioButton*, 2> options_{};
  std::array<QCheckBox*, 2> usages_{};
  std::array<ui::BoiteMasquee*, 5> dates_{};
  QPlainTextEdit* observations_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
  ui::RetourFenetre* retour_ = nullptr;
  int ligne_ = 0;
};

// The four windows, by their names.
class Sanitaire_Prescriptions : public FeuilleOrdonnance {
 public:
  Sanitaire_Prescriptions() : FeuilleOrdonnance(varianteSanitaire()) {}
};
class Repro_Prescriptions : public FeuilleOrdonnance {
 public:
  Repro_Prescriptions() : FeuilleOrdonnance(varianteRepro()) {}
};
class Sanitaire_Prescriptions_Cons : public FeuilleOrdonnance {
 public:
  Sanitaire_Prescriptions_Cons() : FeuilleOrdonnance(varianteSanitaireCons()) {}
};
class Repro_Prescriptions_Cons : public FeuilleOrdonnance {
 public:
  Repro_Prescriptions_Cons() : FeuilleOrdonnance(varianteReproCons()) {}
};

}  // namespace korvel::sanitaire
