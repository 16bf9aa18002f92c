#pragma once
// Ident_Entrées_Engr: the group entry of a batch of animals that arrive together, opened by the
// register's "Entrée groupée". What the batch shares is typed once (origin, carrier, dates,
// weights, prices, category, breed, lot); each animal is then numbered as a male or a female under
// the EDE prefix; "Enregistrement" creates every animal for fattening and closes the sheet.
#include <array>

#include "EntreeGroupee.h"
#include "FenetresTypes.h"
#include "ListesEntree.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QTextEdit;
class QGroupBox;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::entree {

class Ident_Entrees_Engr : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Ident_Entrees_Engr(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;
  // The activation: reloads the one list whose editor a "+" button opened.
  void RechargerListesSaisie();

  // The handlers, as the controls run them.
  void ChoisirModePoids(int k);
  void CalculerPoids(int k);  // a number box left
  void Numeroter(int s);      // "Mâle" (0) or "Femelle" (1)
  void RecompterOrdre();
  void AjoutRapide();
  void Enregistrer();

  // The sheet as the save reads it.
  SaisieGroupe lireGroupe() const;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void remplirEDE();
  void choisirFournisseur();
  void completerOrdre();
  void compter(QLineEdit* b, int delta);

  ui::BoiteMasquee* ident_ = nullptr;
  std::array<ui::BoiteMasquee*, 5> date_{};
  std::array<ui::BoiteMasquee*, 2> heure_{};
  std::array<QComboBox*, 8> combo_{};
  std::array<QPushButton*, 8> plus_{};
  std::array<QLineEdit*, 6> texte_{};
  std::array<QLineEdit*, 15> nb_{};
  std::array<QLineEdit*, 12> nbGr_{};
  std::array<QTextEdit*, 3> riche_{};
  std::array<QRadioButton*, 2> optionPoids_{};
  std::array<QPushButton*, 2> commandOrdre_{};
  std::array<QPushButton*, 2> command1_{};
  QListWidget* listeEDE_ = nullptr;
  QComboBox* ordre_ = nullptr;
  QCheckBox* sevre_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
  // The animal a save that stopped half-way was writing: the next save completes it.
  AnimalEnCours enCours_;
};

}  // namespace korvel::entree
