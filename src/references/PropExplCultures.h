#pragma once
// "PropExplCultures", the list of forage crops "Prairies et Cultures fourragères"
// (\Propos\Admin\Cultures.fic), a label-only list editor. The list lives in the window while it is
// open and is rewritten whole when the window closes; the labels fill the crop box of a parcel's
// crop rotation.
#include <QString>

#include "FenetresTypes.h"

class QLineEdit;
class QListWidget;

namespace korvel::ui {
class EditeurPropositions;
}

namespace korvel::references {

inline const QString kTitreExplCultures = QStringLiteral("Prairies et Cultures fourragères");

// The nine editors of the animal reference lists, shown again when the crop list closes while
// their hub is open (FormAppelante "PropAnim").
const QStringList& editeursPropAnim();

class PropExplCultures : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropExplCultures(QWidget* parent = nullptr);
  void chargement() override;
  // Closing: the list file rewritten from the rows (a failed write says so, naming the file),
  // then the animal reference editors shown again when their hub opened this window.
  void dechargement() override;

  ui::EditeurPropositions* editeur() const { return editeur_; }

 private:
  QListWidget* liste_ = nullptr;
  QLineEdit* text1_ = nullptr;
  ui::EditeurPropositions* editeur_ = nullptr;
};

}  // namespace korvel::references
