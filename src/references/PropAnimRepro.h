#pragma once
// "PropAnimReproFem" ("Liste des Brebis") and "PropAnimReproMâles" ("Liste des Béliers"): the
// registers of the farm's breeding ewes and rams, one class for both (RegistreReproducteurs says
// what differs).
//
// On the left of the identity panel Frame1 the register's animals (List0, sorted, item data the
// record number); beside it the identification number (MaskEdBoxIdent) with its format
// (OptionNumero_0 "Nouveau", _1 "Ancien", _2 "Libre"), the breed (Combo1, "+" Command2), the
// origin among the animal suppliers (Combo2, "+" Command3), "Inscription" (Check1) and
// "Enregistrer" (Command1). The hidden Frame3 holds Text1_0 (an entered ram's number, put there by
// the entry sheets), Text1_1 (country code) and Text1_2 (complement). Below, the pedigree panel
// GénéalogieFrame1: the fourteen positions of ArbreGenealogie, " Rang Portée" (Text) and the
// remark (RichTextBox); Frame2 "Races ovines" gives an ancestor its breed.
//
// A click in List0 shows that animal and the save rewrites it at the record number the click
// read; otherwise (at the loading, after a save or a deletion) a save appends a new animal. A key
// in a number combo opens the identification-number dialog (PropAnimReproFormat), Backspace,
// Delete and Cancel empty the combo. The lists are filled from the files at the loading and again
// after each save.
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArbreGenealogie.h"
#include "FenetresTypes.h"
#include "ReglesReproducteurs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class TextesEnBloc;
}

namespace korvel::references {

class PropAnimRepro : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropAnimRepro(const RegistreReproducteurs& registre, QWidget* parent = nullptr);

  const RegistreReproducteurs& registre() const { return registre_; }

  void chargement() override;
  // Closing: the format dialog unloaded, IndexComboFormat 0; inside the hub its five editors shown
  // again, else FormAppelante emptied.
  void dechargement() override;

  // The loading of the lists (at the loading): creation state, the pedigree panel emptied, the
  // breeds with the default one, the suppliers, the register's animals and the fourteen lists of
  // the panel. Each save ends with it.
  void ChargerReproducteurs();
  // "Enregistrer".
  void EnregistrerReproducteur();
  // A click on row `ligne` of List0: that animal shown, ready to be rewritten.
  void AfficherReproducteur(int ligne);
  // A key on List0: Backspace, Delete or Cancel mark the selected animal deleted after confirmation.
  void SupprimerReproducteur(int cle);
  // A format option, or Backspace in the identification box with a format chosen.
  void ChoisirFormatNumero(int index);
  // A key pressed in number combo i (0, 2, ..., 26); true when the key goes no further.
  bool ToucheCombo(int i, int cle);
  // The dialog's number, written into number combo i as a text (no pick).
  void ecrireNumeroAscendant(int i, const QString& numero);
  // A click on the frame of index i: the breed chooser opens for it.
  void OuvrirListeRaces(int i);
  // A double-click in the breed list: the remembered frame shows the chosen breed.
  void ChoisirRaceAscendant();

  // The state the save acts on: true while the sheet shows an animal clicked in List0, with its
  // record number.
  bool modeModification() const { return modification_; }
  int numeroAffiche() const { return numeroAffiche_; }

  ui::ArbreGenealogie& arbre() { return arbre_; }
  ui::BoiteMasquee* identification() const { return ident_; }
  QListWidget* liste() const { return liste0_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construire();
  // The creation state: the sheet and the pedigree panel emptied, the breeds (the default one
  // chosen) and the suppliers listed again.
  void reinitialiserFiche();
  // The lists of the pedigree panel: the dam positions on `brebis`, the sire positions on `beliers`.
  void lierListes(std::shared_ptr<const std::vector<ReproducteurListe>> brebis,
                  std::shared_ptr<const std::vector<ReproducteurListe>> beliers);
  void construireArbre(QWidget* fond);
  // Shows an identification under the current mask, or under the format it fits (decision of the
  // program: a box that refused the text would keep the previous animal's number).
  void afficherIdentification(const QString& numero);
  int formatChoisi() const;
  SaisieReproducteur saisie() const;
  // The breed a save or a deletion writes: the shown animal's stored breed as it was read while
  // Combo1 still shows what the display put there (a row of the list, or the stored text when the
  // list holds no such breed), else Combo1's text.
  std::string raceSaisie() const;

  const RegistreReproducteurs& registre_;
  ui::ArbreGenealogie arbre_;
  ui::ModeleReproducteurs* brebis_ = nullptr;
  ui::ModeleReproducteurs* beliers_ = nullptr;

  QListWidget* liste0_ = nullptr;
  // The sorted numbers List0 was last filled with, while its rows are still those (none once one
  // was taken out).
  std::shared_ptr<const ui::TextesEnBloc> blocMontre_;
  ui::BoiteMasquee* ident_ = nullptr;
  std::array<QRadioButton*, 3> options_{};
  QButtonGroup* groupeOptions_ = nullptr;
  QComboBox* race_ = nullptr;
  QComboBox* origine_ = nullptr;
  QCheckBox* inscription_ = nullptr;
  std::array<QLineEdit*, 3> text1_{};
  QTextEdit* observation_ = nullptr;
  QGroupBox* cadreRaces_ = nullptr;
  QListWidget* liste1_ = nullptr;

  bool modification_ = false;
  int numeroAffiche_ = 0;
  // The shown animal's breed as read from its record, and Combo1's text once it was shown.
  std::optional<std::string> raceLue_;
  QString raceAffichee_;
  int indexFrameRace_ = 0;
  bool changementParSouris_ = false;
};

}  // namespace korvel::references
