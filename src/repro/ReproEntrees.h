#pragma once
// "Repro_Entrées", the lambing sheet. The event sheet's save of a lambing shows it for the ewe of
// the selected row of the reproduction window's Grid2; the breeder numbers the lambs one by one
// ("Mâle" / "Femelle" on the proposed order number), types the litter's weight, chooses breed,
// category and lot, and "Enregistrement" saves the whole lambing (Agnelage.h): the event's own
// writes for the ewe (her lactation, planned weaning and breeding-ewe record), the lambing record
// and every lamb as an animal; then it closes this sheet and the event sheet and reloads the
// reproduction window. Closed without that save, the sheet leaves every file as it was.
//
// The sheet keeps, from its loading on, the ewe's row and a copy of the event (the event sheet's
// boxes are read again at the save while it is open, for the lambing record); the ewe's own records
// take the event as the event sheet's "Enregistrer" read it, so a birth date written back since
// does not move her dates. The lambs' pedigree and the litter state "Etat au" are data the sheet
// carries without showing them.
#include <QString>
#include <array>

#include "Agnelage.h"
#include "FenetresTypes.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::repro {

inline const QString kTitreAgnelage = QStringLiteral("Trevane - Korvel - Agnelage");
inline const QString kTitrePoidsNaissance = QStringLiteral("Poids de Naissance");
inline const QString kQuestionPoidsNaissance = QStringLiteral(
    "Attention ! Sans Poids de naissance certaines opérations seront impossibles\r"
    "Confirmer l'enregistrement sans Poids de naissance ?");

// The ewe of the selected row of the reproduction window's Grid2 (made its current row), as the
// lambing sheet and the lamb pedigree sheet take her at their loading; nothing without a window
// or a selected row.
BrebisAgnelage brebisChoisieDansRepro();

class Repro_Entrees : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Repro_Entrees(QWidget* parent = nullptr);
  // Deletes the boxes the sheet keeps without laying them out (they have no parent).
  ~Repro_Entrees() override;

  void chargement() override;
  void dechargement() override;

  // Handlers, as the controls' events run them.
  void Numeroter(int i);            // CommandOrdre(i): 0 "Mâle", 1 "Femelle"
  void RetirerAgneau(bool bip);     // Backspace / Delete in ComboOrdre (or on a button, no beep)
  void ChoisirModePoids(int i);     // OptionPoids(i)
  void QuitterNombre(int i);        // TextNb(i) left
  void AfficherLot();               // Combo1(5) chosen
  void OuvrirEditeurListe(int i);   // CommandPlus(i)
  void RechargerListesSaisie();     // the sheet active again
  void Enregistrer();               // Command1

  // The data the sheet carries unseen.
  const PanneauGenealogie& genealogie() const { return genealogie_; }
  const std::array<QString, 12>& etat() const { return etat_; }
  QString legendeEtat() const { return legendeEtat_; }
  long numeroOrdreSuivant() const { return numeration_.suivant; }
  const BrebisAgnelage& brebis() const { return brebis_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void montrerNumerotation();
  SaisieAgnelage lireSaisie();

  QLineEdit* texte_[4] = {};
  QLineEdit* nb_[8] = {};
  QComboBox* combo1_[6] = {};
  QPushButton* plus_[6] = {};
  QRadioButton* optionPoids_[2] = {};
  QLineEdit* ident_ = nullptr;
  QLineEdit* ordre_ = nullptr;
  QListWidget* listeOrdre_ = nullptr;
  QPushButton* commandOrdre_[2] = {};
  ui::BoiteMasquee* date_[2] = {};
  QPushButton* commandDate_[2] = {};
  ui::BoiteMasquee* heure_ = nullptr;
  QTextEdit* riche_[2] = {};
  QPushButton* command1_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;

  Numerotation numeration_;
  PanneauGenealogie genealogie_;
  std::array<QString, 12> etat_;
  QString legendeEtat_ = QStringLiteral("Etat au");
  BrebisAgnelage brebis_;
  EvenementAgnelage evenement_;  // the event as loaded, the birth date written back into it
  EvenementAgnelage evenementBrebis_;  // the event as the event sheet saved it: the ewe's dates
  bool sevrageSuivi_ = false;    // its planned weaning computed from its date, and so following it
  bool enregistre_ = false;      // a save that kept part of the lambing: no second one
};

}  // namespace korvel::repro
