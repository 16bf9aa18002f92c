#pragma once
// "PropAnimLots", the lots register editor "Trevane - Korvel - Lots d'animaux": the lots of the
// farm in record order on the left (List0, one lot text "0012 Brebis" per line), and on the right
// the name (Text1), the number (Text2, never typed), the parcel and the building lists
// (Combo1_0, Combo1_1) with their "+" (CommandPlus_0, CommandPlus_1), the start of the stay
// (MaskEdBoxDate_0 with its calendar), the remark (RichTextBox) and "Enregistrer" (Command1).
//
// Two modes. In creation mode (at the loading and after every save) "Enregistrer" creates the
// next lot with its first stay (creerLot). A click on a lot of the list loads it and enters the
// modification mode: "Enregistrer" then rewrites that lot and its current stay (reecrireLot), with
// the lot and stay numbers remembered at the click. After a save the name box is emptied and the
// creation mode comes back; the places, the date and the remark stay for the next lot.
//
// The editor is opened by the animal reference hub, by the "+" beside the lot list of a sheet
// (which reloads its lots when it is active again and finds "PropAnimLots" in FormAppelante) and
// by "Nouveau Lot" of the lots window. It never closes itself. When it becomes active it reloads
// the place list whose editor its "+" opened (RechargerParcellesBatiments). Closed while the hub
// is open (FormAppelante "PropAnim"), it brings back the hub's other editors (kEditeursApresLots).
#include <QString>
#include <QStringList>
#include <array>

#include "FenetresTypes.h"
#include "Lots.h"
#include "NomsFenetres.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::references {

inline const QString kTitreLots = QStringLiteral("Trevane - Korvel - Lots d'animaux");

// The hub's editors that the lot editor's closing brings back, in their order.
inline const QStringList kEditeursApresLots = {
    ui::noms::kPropAnimCateg,      ui::noms::kPropAnimEntrees,  ui::noms::kPropAnimEspeces,
    ui::noms::kPropAnimRaces,      ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem,
    ui::noms::kPropAnimSorties,    ui::noms::kPropAnimViande};

class ModeleLots;

class PropAnimLots : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropAnimLots(QWidget* parent = nullptr);

  // Loading: the window on top at its place, today's date in the date box and the calendar, the
  // parcel and building lists, the lots and the number the next lot takes.
  void chargement() override;
  // Closing: the hub's other editors shown again while the hub is open; nothing written.
  void dechargement() override;

  // The lots listed again from the lot file, and the number box showing the next lot's number
  // (that of a creation begun and not completed, while there is one; empty when the file is
  // full).
  void ListerLots();
  // A click on row `ligne` of the list (0 the first; a row that holds no lot changes nothing).
  void SelectionnerLot(int ligne);
  // "Enregistrer".
  void EnregistrerLot();
  // "+" of place list `index` (0 parcels, 1 buildings): its editor, by its name.
  void OuvrirEditeurLieu(int index);

  bool modeModification() const { return modeModification_; }
  // The rows of the list, as shown.
  QStringList lots() const;
  QListView* liste() const { return liste_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void construire();
  void installerComportements();
  // Places the controls at their design places, line by line; a caption, a number, a date or a
  // place that the font in use needs wider pushes the rest of its line, and the frame and the
  // window grow with it.
  void disposer();
  // The lines of the entry frame, placed; returns where the widest ends (twips).
  int placerLignes();
  // The entry frame around lines ending at `fin`, the list, the frame and the window.
  void placerCadres(int fin);
  Sejour sejourSaisi() const;
  void afficherNumero(int numero);

  ModeleLots* modele_ = nullptr;
  QListView* liste_ = nullptr;
  QGroupBox* cadre_ = nullptr;
  QGroupBox* cadreSaisie_ = nullptr;
  std::array<QLabel*, 6> etiquettes_{};
  QLineEdit* nom_ = nullptr;
  QLineEdit* numero_ = nullptr;
  std::array<QComboBox*, 2> lieux_{};
  std::array<QPushButton*, 2> plus_{};
  ui::BoiteMasquee* date_ = nullptr;
  QPushButton* boutonDate_ = nullptr;
  QTextEdit* remarque_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;

  bool modeModification_ = false;
  int lotChoisi_ = 0;     // the lot clicked: its record number in Lots.fic
  int sejourChoisi_ = 0;  // and its current stay, as the lot named it at the click
  CreationLot creation_;  // a creation that stopped half-way, completed by the next one
  bool dateRefusee_ = false;
  int finLignes_ = -1;  // where the lines ended when the frames were last placed (twips)
};

}  // namespace korvel::references
