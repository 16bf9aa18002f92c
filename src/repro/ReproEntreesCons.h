#pragma once
// "Repro_Entrées_Cons", the consultation of a recorded lambing: the lambing sheet's panels, every
// one disabled, showing the lambing record that NumReproCourant names (the ewe, her rank, the ram
// and its breed, the lambs' short numbers, the litter's weights, the birth, the category and the
// lot), with the details of the lot LotCourant names. The sheet writes nothing.
//
// It also carries, hidden, the twelve litter counters "Etat au" (TextNbGr_0 to TextNbGr_11) that
// the batch exit sheets keep while it is loaded; the sheet never fills them itself, and showing
// another lambing keeps them.
#include <QString>
#include <QStringList>

#include "FenetresTypes.h"
#include "PeseePortee.h"
#include "NomsFenetres.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
}

namespace korvel::repro {

inline const QString kNomAgnelageCons = ui::noms::kReproEntreesCons;
inline const QString kTitreAgnelageCons = QStringLiteral("Trevane - Korvel - Agnelage - Consultation");

class Repro_Entrees_Cons : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Repro_Entrees_Cons(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;

  // Shows the lambing record `numero` in the record boxes (all emptied first; nothing more when
  // the number names no live lambing) and the lot LotCourant names; the lists and the "Etat au"
  // counters stay as they are. "Fiche d'agnelage" of the reproduction window calls it with
  // NumReproCourant when the sheet is already loaded.
  void afficherAgnelage(int numero);
  // The sheet active again: the list whose editor FormAppelante names is reloaded.
  void RechargerListes();

  // The lambing shown (0 none) and its lambs' short numbers, as listed.
  int agnelage() const { return agnelage_; }
  QStringList agneaux() const;

  // "Pesées de la portée" (enabled while a lambing is shown): the litter weighing sheet opens on
  // the litter as the sheet shows it now.
  void PeserPortee();
  // The litter as the sheet shows it: the ewe, the rank, the counts and weights, "Vivants" of the
  // block "Etat au", the category, the lot and the lambing date.
  ui::PorteePesee portee() const;

 protected:
  bool event(QEvent* e) override;

 private:
  void afficherLotCourant();

  QLineEdit* texte_[5] = {};
  QLineEdit* nb_[8] = {};
  QLineEdit* poidsNaissance_[2] = {};  // TextNb_16, TextNb_17
  QLineEdit* etat_[12] = {};           // TextNbGr_0 to TextNbGr_11
  QComboBox* combo1_[7] = {};
  QListWidget* agneaux_ = nullptr;
  ui::BoiteMasquee* date_[2] = {};
  ui::BoiteMasquee* heure_ = nullptr;
  QTextEdit* riche_[2] = {};
  QPushButton* command1_ = nullptr;
  QPushButton* commandPesee_ = nullptr;
  QHBoxLayout* boutons_ = nullptr;
  int agnelage_ = 0;
};

}  // namespace korvel::repro
