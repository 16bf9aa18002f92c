#pragma once
// The pedigree sheet shared by Ident_Généalogie (a new animal), Ident_Généalogie_Cons (an animal
// of the register) and Repro_Généalogie (a lamb of a lambing): the three-generation tree of
// fourteen positions with its controls and every handler besides the loading and the save, which
// each sheet has its own.
//
// Position k is served by the controls of index i = 2k (designer names with "_i"): the frame
// Frame_i (caption "Mère  " or "Père  " and the breed), the number combo Combo_i listing the
// breeding ewes (dam positions) or rams (sire positions) with their record numbers as item data,
// the hidden name combo Combo_{i+1}, the "Inscr" box CheckInscr_i and the hidden list ListRace_i
// of the listed animals' breeds. Below the tree: the litter rank "Text", the remark "RichTextBox",
// "Enregistrer" (Command1); the breed chooser Frame2 with its list List1.
#include <QString>
#include <vector>

#include "EnrGenea.h"
#include "ArbreGenealogie.h"
#include "EnrReproducteur.h"
#include "FenetresTypes.h"
#include "ReglesArbreGenealogie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListView;
class QListWidget;
class QTextEdit;

namespace korvel::ui {

class FeuilleGenealogie : public ui::Feuille {
  Q_OBJECT
 public:
  // `legende` the design caption, the inner size in twips.
  FeuilleGenealogie(const QString& nom, const QString& legende, int largeurTwips, int hauteurTwips,
                    QWidget* parent = nullptr);

  // The controls (index i = 0 to 27; frames, "Inscr" boxes and breed lists serve even indexes).
  QGroupBox* cadre(int i) const { return arbre_.cadres[static_cast<std::size_t>(i)]; }
  QComboBox* combo(int i) const { return arbre_.combos[static_cast<std::size_t>(i)]; }
  QCheckBox* inscr(int i) const { return arbre_.inscrits[static_cast<std::size_t>(i)]; }
  QListView* listeRace(int i) const { return arbre_.listeRace(i); }
  QLineEdit* rang() const { return arbre_.rang; }
  QTextEdit* observation() const { return observation_; }
  QGroupBox* cadreRaces() const { return cadreRaces_; }
  QListWidget* listeRaces() const { return liste1_; }

  int indexComboPlus() const { return indexComboPlus_; }
  int indexFrameRace() const { return indexFrameRace_; }

  // The choice in Combo_i changed: the pair follows, the frame shows the chosen animal's breed, and
  // its registration and its own recorded ancestors fill the positions above it (for the dam, her
  // litter rank too). Without a chosen item the frame keeps the bare role word and nothing else
  // changes.
  void ChoisirReproducteur(int i);
  // Backspace, Delete or Cancel in Combo_i: the pair loses its choice and its texts; what was
  // copied earlier stays.
  void EffacerChoixCombo(int i);
  // "+" of the dam (0) or the sire (2): opens the ewe or ram editor and remembers the pair.
  void OuvrirEditeurListe(int i);
  // The window becomes active: the pair whose editor was opened is rebuilt from its register.
  void RechargerReproducteurs();
  // A click on the surface of Frame_i: the breed chooser opens for that frame.
  void OuvrirListeRaces(int i);
  // A double-click in the breed list: the remembered frame shows the chosen breed.
  void ChoisirRaceAscendant();

  // What the controls hold, as the save reads them.
  SaisieGenealogie saisie() const;

 protected:
  // Steps shared by both loadings: the design place, SuffixeTitre after the caption, no "+" editor
  // remembered, the 28 combos emptied and first in the tab order.
  void preparerChargement();
  // The animal's national number, band and order after the caption, each after two blanks.
  void afficherIdentite(const AnimalGenealogie& animal);
  // The breed list from \Propos\Animaux\Races.fic, each label with its padding as stored.
  void chargerListeRaces();
  // Every dam pair with the live ewes, every sire pair with the live rams, in record order.
  void chargerReproducteurs();
  // Every sire pair with the live rams, in record order; the dam pairs keep no list.
  void chargerBeliers();
  // A stored pedigree: captions, "Inscr" boxes, numbers and names as text only (no choice), the
  // litter rank and the remark.
  void afficherGenea(const EnrGenea& g);

  ArbreGenealogie& arbre() { return arbre_; }
  // After a reload of the ewes the dam's pair stays remembered, so that every later activation
  // reloads it again (the lamb pedigree sheet); by default any reload forgets the pair.
  bool garderPaireBrebis_ = false;

  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construire(const QString& nom);
  // A list of the animals of one register, owned by the sheet; the lists no pair uses any more are
  // released.
  ModeleReproducteurs* nouveauModele(const Compteur& registre);
  void libererModeles();

  QString legende_;
  int largeurTwips_, hauteurTwips_;
  ArbreGenealogie arbre_;
  std::vector<ModeleReproducteurs*> modeles_;
  QTextEdit* observation_ = nullptr;
  QGroupBox* cadreRaces_ = nullptr;
  QListWidget* liste1_ = nullptr;
  int indexComboPlus_ = -1;
  int indexFrameRace_ = 0;
};

}  // namespace korvel::ui
