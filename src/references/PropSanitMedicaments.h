#pragma once
// "PropSanitMédicaments", the medicines catalogue: the sorted list of the medicines above, the
// fields of one medicine below. A double-click loads a medicine for modification and the window
// keeps the number it loaded; "Enregistrer" rewrites that medicine, or appends a new one when
// none is loaded (a press on the list starts a new one from the fields shown). A deletion key in
// the list deletes the selected medicine after confirmation. After a save or a deletion the
// boxes are emptied and the window is back to a new medicine. Six pick lists come from the health
// reference lists and the health contacts; a "+" beside each opens its editor, and the list is
// read again when the window becomes active after it.
#include <array>
#include <vector>

#include "EnrPropMedic.h"
#include "FenetresTypes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korvel::ui {
class BoiteMasquee;
}

namespace korvel::references {

inline const QString kTitreMedicaments = QStringLiteral("Trevane - Korvel - Médicaments");
inline const QString kMessageDonneesIncompletes = QStringLiteral("Veuillez compléter les données");

class PropSanitMedicaments : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropSanitMedicaments(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;

  // "Enregistrer": true when something was written.
  bool enregistrer();
  // Loads the medicine of the selected row for modification.
  void AfficherMedicament();
  // The number of the medicine being modified, 0 for a new one.
  int numeroCharge() const { return numeroCharge_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void remplirListe(int n);
  void remplirMedicaments();
  EnrPropMedic depuisBoites() const;
  void viderBoites(bool premieresLignes);
  void supprimer();

  QListWidget* liste_ = nullptr;
  // The record number of each row of liste_, in its order: the rows' own item data would cost an
  // allocation per medicine at each fill.
  std::vector<int> numerosListe_;
  std::array<QLineEdit*, 3> textes_{};
  std::array<QLineEdit*, 8> quantites_{};
  std::array<QComboBox*, 6> choix_{};
  std::array<QRadioButton*, 2> options_{};
  std::array<QCheckBox*, 2> usages_{};
  std::array<ui::BoiteMasquee*, 2> dates_{};
  QPlainTextEdit* observations_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  int numeroCharge_ = 0;
};

}  // namespace korvel::references
