#pragma once
// What the two entry sheets of an animal have in common: the same controls under the same names
// (the new animal's Ident_Entrées and the existing animal's Ident_Entrées_Cons), the behaviour of
// every box (colours, Enter, keystroke filters, masks, the pop-up calendar, the lot details, the
// "+" buttons, the unit weight and price), the reading of the sheet into a SaisieAnimal, and the
// lists the two loadings fill.
#include <QString>
#include <array>
#include <vector>

#include "Champs.h"
#include "FenetresTypes.h"
#include "ListesEntree.h"
#include "EnregistrementEntree.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
class Grille;
}  // namespace korvel::ui

namespace korvel::entree {

// Messages of the saves.
inline const QString kMessageNumero = ui::kMessageNumeroIncorrect;
inline const QString kMessageDateNaissance = QStringLiteral("Date de naissance incorrecte\rEnregistrement impossible");

// The reference editor each "+" button opens (empty: none).
QString editeurDuBouton(int index);

// What the entry sheets' boxes share. A list emptied and filled, its text empty; the text a list
// shows (an item's, or typed when it is editable); the breeds with the default one shown.
void remplirListe(QComboBox* liste, const std::vector<Element>& elements);
void mettreTexteListe(QComboBox* liste, const QString& texte);
// The lots into a lot list made by ui::nouvelleListeLongue, in one step: nothing chosen, its text
// empty.
void remplirListeLots(QComboBox* liste);
void remplirRaces(QComboBox* liste, bool telQueStocke);
// The details of a lot's current stay into the lot boxes: its two places, its start and remark.
void afficherDetailsLot(const EnrLot& lot, QLineEdit* localisation1, QLineEdit* localisation2, ui::BoiteMasquee* du,
                        QTextEdit* observation);

class FicheEntree : public ui::Feuille {
  Q_OBJECT
 public:
  // The sheet as the user filled it.
  SaisieAnimal lireSaisie() const;

  // Behaviours of the boxes, as the events of the controls run them.
  // A click on Combo1(index): for the lot list, the place, start and remark of the chosen lot.
  void AfficherLot(int index);
  // A click on CommandPlus(index): shows the reference editor of the list beside it, then names it
  // in FormAppelante. An editor that is not built does nothing.
  void OuvrirEditeurListe(int index);
  // A click on OptionNumero(index): the format's mask, the number emptied, the focus on it.
  void ChoisirFormatNumero(int index);
  // TextNb(index) left: the unit weight (index 5) or the unit price (index 7).
  void CalculerPrixUnitaire(int index);

  // The activation: reloads the one list whose editor a "+" button opened (FormAppelante).
  virtual void RechargerListesSaisie() = 0;

 protected:
  // The checks both saves make before writing, in order: the question on an empty birth date, the
  // category, a readable birth date, texts that can be stored (the national number too when
  // `avecNumero`). Each refusal shows its message and gives the focus back; false when refused.
  bool controlerSaisie(const SaisieAnimal& s, bool avecNumero);

  enum class Modele { Nouvel, Consultation };
  explicit FicheEntree(Modele modele, QWidget* parent = nullptr);

  bool event(QEvent* e) override;
  // Closing a sheet empties FormAppelante.
  void dechargement() override;
  // Command1(index): 0 "Suite (Généalogie)", 1 "Enregistrement".
  virtual void enregistrer(int index) = 0;

  // Lists: a combo emptied and filled (its text empty), and the text a combo shows.
  void remplirCombo(int index, const std::vector<Element>& elements);
  void mettreTexteCombo(int index, const QString& texte);
  void remplirLots();
  // The details of a lot's current stay into the lot boxes.
  void afficherDetailsLot(const EnrLot& lot);
  // The lists a "+" button's editor changed that both sheets reload alike (breeds, carriers,
  // categories, lots): false for another caller.
  bool rechargerListe(const QString& appelante);
  // The list of rams shown with the number, breed and origin preset.
  void afficherListeBeliers(const QString& numero);
 public:
  // The register's row of new animal n, from its identity and pedigree records, when the register
  // is open (ui::ajouterLigneRegistre).
  static void ajouterLigneRegistre(int n);
  // Rewrites the register's row of animal n, the row that names it, from its identity and pedigree
  // records (`groupe`: as the group sheet writes it); false when no row names it.
  static bool reecrireLigneRegistre(ui::Grille& g, int n, bool groupe = false);

 protected:
  // No button of the group chosen.
  static void choisirAucun(QButtonGroup* groupe);
  void setTexteRiche(int index, const std::string& texte);
  // Both save buttons.
  void activerEnregistrement(bool actif);

  Modele modele_;
  QGroupBox* identFrame_ = nullptr;
  QGroupBox* naissanceFrame_ = nullptr;
  QGroupBox* frame6_ = nullptr;
  ui::BoiteMasquee* ident_ = nullptr;
  std::array<QRadioButton*, 3> optionNumero_{};
  std::array<QRadioButton*, 8> option2_{};
  std::array<QRadioButton*, 2> option1_{};
  std::array<QRadioButton*, 5> option3_{};
  std::array<QRadioButton*, 2> option0_{};
  QButtonGroup* groupeSexe_ = nullptr;
  QButtonGroup* groupeAide_ = nullptr;
  QCheckBox* sevre_ = nullptr;
  std::array<QCheckBox*, 2> check1_{};
  std::array<ui::BoiteMasquee*, 5> date_{};
  std::array<QPushButton*, 5> boutonDate_{};
  std::array<ui::BoiteMasquee*, 2> heure_{};
  std::array<QComboBox*, 8> combo_{};
  std::array<QPushButton*, 8> plus_{};
  std::array<QLineEdit*, 6> texte_{};
  std::array<QLineEdit*, 9> nb_{};
  std::array<QTextEdit*, 3> riche_{};
  std::array<QPushButton*, 2> command1_{};
  QPushButton* command2_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;

 private:
  void construire();
  void installerComportements();
  // Backspace in the identification number: the empty number of the chosen format.
  void viderNumero();
};

}  // namespace korvel::entree
