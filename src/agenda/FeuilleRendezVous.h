#pragma once
// An appointment sheet: Ident_Agenda, Mvts_Agenda, Sanitaire_Agenda, Lait_Agenda, Viande_Agenda or
// Divers_Agenda, one class for the six kinds. The breeder picks a date, an object of the kind, an
// animal and a lot, types a note, and "Enregistrer" appends the appointment to the agenda and
// closes the sheet. The "+" beside the object opens the kind's object editor; each activation of
// the sheet reads the three lists again from the files.
#include <array>
#include <optional>

#include "FenetresTypes.h"
#include "ListeEnBloc.h"
#include "ReglesRendezVous.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
class RetourFenetre;
}  // namespace korvel::ui

namespace korvel::rendezvous {

class FeuilleRendezVous : public ui::Feuille {
  Q_OBJECT
 public:
  explicit FeuilleRendezVous(const Genre& genre, QWidget* parent = nullptr);

  const Genre& genre() const { return genre_; }

  // Loading: the sheet at its place, today's date in the date box and the calendar, the focus on
  // the first control of the tab order.
  void chargement() override;
  // Each activation coming from another window of the program (the first one included): the objects of the kind (the first one chosen), the animals and the lots
  // (none chosen), read from the files. The date and the note keep what was typed.
  void RemplirListesAgenda();
  // "Enregistrer": the appointment appended to the agenda, then the sheet closes. A failure is
  // shown and the sheet stays open with what was typed.
  void Enregistrer();

  // What the sheet holds, as its save reads it.
  Saisie lireSaisie() const;

 protected:
  bool event(QEvent* e) override;

 private:
  void construire();
  // Fills list `index` with these items (none: it keeps those it holds), none chosen, its text
  // empty.
  void remplir(int index, std::optional<ui::TextesEnBloc> items);

  const Genre& genre_;
  QFrame* cadre_ = nullptr;
  std::array<QLabel*, 5> etiquettes_{};
  ui::BoiteMasquee* date_ = nullptr;
  QPushButton* boutonDate_ = nullptr;
  std::array<QComboBox*, 3> combos_{};
  // The versions of the sorted animals and lots (ItemsTries::version) the lists show.
  std::array<std::uint64_t, 2> versions_{};
  QPushButton* plus_ = nullptr;
  QTextEdit* note_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
  ui::RetourFenetre* retour_ = nullptr;
  // The date box has just refused a date as the focus left it: the click that took the focus
  // away saves nothing.
  bool dateRefusee_ = false;
};

}  // namespace korvel::rendezvous
