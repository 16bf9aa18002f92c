#pragma once
// "PropExplParc_Cultures", the crop rotation of one parcel: the new crop the parcel carries from a
// given day, with the day its previous crop ends. Only the parcels register opens it, and hands it
// the parcel (recevoirParcelle), which the window keeps: its save acts on that parcel whatever is
// chosen in the register since. The frame "Culture précédente" shows the parcel's current crop and
// the start and remark of its latest crop in the history (read-only); the save is
// enregistrerCulture (Assolement.h). The window stays open when the register or the farm window
// closes; its save closes it.
#include <QString>
#include <array>

#include "FenetresTypes.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::references {

inline const QString kTitreRotation = QStringLiteral("Trevane - Korvel - Rotation des cultures");

// The parcel as the register hands it: its card number and its boxes' texts.
struct ParcelleTransmise {
  int numero = 0;
  QString ilot, parcelle, superficie, culture;
};

class PropExplParc_Cultures : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropExplParc_Cultures(QWidget* parent = nullptr);

  // The loading: the crop list, today as the new crop's first day, yesterday as the previous
  // crop's end.
  void chargement() override;
  // The hand-off: the parcel's boxes, and the start and remark of its latest crop.
  void recevoirParcelle(const ParcelleTransmise& parcelle);
  int parcelle() const { return parcelle_.numero; }
  // "Enregistrer": the new crop saved; the window closes, or shows what failed.
  void Enregistrer();

 private:
  std::array<QLineEdit*, 4> texte_{};
  QLineEdit* numero_ = nullptr;  // "Text1", hidden: the parcel's number
  std::array<ui::BoiteMasquee*, 4> date_{};
  std::array<QPushButton*, 4> boutonDate_{};
  std::array<QTextEdit*, 2> riche_{};
  QComboBox* culture_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
  ParcelleTransmise parcelle_;
};

}  // namespace korvel::references
