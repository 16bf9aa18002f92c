#pragma once
// What the move sheet and the correction sheet of a stay have in common: the frame that takes a
// stay (parcel and building lists with their "+", start and end boxes with their calendar buttons,
// the remark, "Enregistrer"), the pop-up calendar, the colours, and the reload of a list after
// its editor on activation. Each sheet keeps the record number it loaded and saves that record.
#include <QString>
#include <array>
#include <string>

#include "FenetresTypes.h"
#include "Lots.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::mouvements {

class FeuilleSejour : public ui::Feuille {
  Q_OBJECT
 public:
  // "+" of list `index` (0 parcels, 1 buildings): opens its editor.
  void OuvrirEditeurListe(int index);
  // The stay of the frame as typed and picked.
  Sejour sejourSaisi() const;

 protected:
  explicit FeuilleSejour(QWidget* parent);
  bool event(QEvent* e) override;

  // A label white on teal.
  QLabel* etiquette(const QString& texte, QWidget* parent);
  // A date box of index k with its calendar button, at `ligne` of `grille`.
  ui::BoiteMasquee* dateAvecBouton(int k, QGridLayout* grille, int ligne, QWidget* parent);
  // The frame that takes a stay ("Frame1"), with its controls, its caption as given.
  QGroupBox* construireCadreSejour(const QString& titre);
  // Both lists filled from their files, their first entries selected.
  void remplirListes();
  // The list shows the stored place selected: its entry when it has one, else the stored text as
  // an entry of its own (a place since deleted or renamed, or a blank one), so that a save without
  // another pick writes it back unchanged.
  void choisirLieu(int index, const std::string& stocke);
  // Each "+" is enabled while its editor is built.
  void actualiserPlus();
  // Saving a stay failed: the message, and after a failure half-way the save cannot be repeated.
  void signalerEchec(const Resultat& r, bool dejaEcrit);

  std::array<QComboBox*, 2> combo_{};
  std::array<QPushButton*, 2> plus_{};
  std::array<ui::BoiteMasquee*, 4> date_{};
  std::array<QPushButton*, 4> boutonDate_{};
  std::array<QTextEdit*, 2> riche_{};
  QPushButton* enregistrer_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
};

}  // namespace korvel::mouvements
