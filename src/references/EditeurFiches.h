#pragma once
// The editor of a list of cards: a window that lists the live cards of an EnrTiers list (a record
// file and its count file) in a grid sorted by label, and edits one card in the boxes below it.
// The seven lists of the address book are seven editors of this class; the farm's parcels and
// buildings, kept in the same record, use it too. Nothing in the class names a list: everything
// that differs between lists comes from its DescriptionEditeurFiches, and the few behaviours that
// differ are virtual.
//
// How it works, in the words of its routines (each public, so a window and its tests can run it):
//   chargement()        the loading: placed on top at its design place, caption followed by the
//                       caption suffix, the grid's titles and widths; when the count file holds
//                       0 the grid keeps its title row and one empty white row, else RemplirGrille.
//   RemplirGrille()     the grid rebuilt from the files: one row per live card, in label order
//                       (the project's sort: case ignored; equal labels keep slot order); column 0
//                       (hidden) the card's number, the other columns their fields trimmed; rows 1,
//                       3, 5... light yellow, at least one row, current cell row 1, column 1.
//                       The rows keep the shown fields without their blanks; while the files the
//                       list's last fill read are as it read them, its rows are shown again
//                       without reading; cards all as it found them are shown by its rows too.
//   SelectionnerFiche() a click on the grid: new mode; the current row becomes the chosen row,
//                       painted white on dark blue, the others banded again; the boxes emptied.
//   AfficherFiche()     a double-click (the click ran just before): the card of the current row
//                       read and shown trimmed in the boxes, modification mode. A row that holds
//                       no card does nothing.
//   EnregistrerFiche()  "Enregistrer": controlerFiche(); in new mode a card is created at the count
//                       + 1 (creerFicheTiers), in modification mode the opened card is read again
//                       and its shown fields replaced (reecrireFicheTiers: the fields without a box,
//                       the reserves, stay as stored); a failed write is shown, naming the file,
//                       and the boxes are kept; then RemplirGrille and ficheEnregistree().
//   SupprimerFiche(cle) a key on the grid: Backspace, Delete or Cancel, in modification mode only:
//                       after "CONFIRMATION DE LA SUPPRESSION ?" answered Yes, the opened card is
//                       marked deleted (ficheSupprimee()); when no live card is left the editor
//                       closes, else the grid is rebuilt and the editor returns to new mode.
//   ViderFiche()        every box and the note emptied (a masked box shows its empty mask).
// Boxes: white on blue while edited, Enter moves to the next control; the filters of the
// description (ui::FiltrerSaisieAdresse, FiltrerSaisieEDE); a read-only box shows its field and a
// save keeps that field as stored; the note takes at most `longueurNote` characters, each line
// break counting for the two characters (CR LF) it is stored as. Each line of boxes runs left to
// right at its design places; a caption or a box (`modele`) that the font in use widens pushes the
// rest of its line.
//
// A window of another kind (a farm register) builds its description, derives from the class when
// it needs a behaviour of its own, and overrides:
//   controlerFiche()      the check of a save (the default: the label and the required boxes),
//   ficheEnregistree()    what follows a save (the default: ViderFiche, and the editor closes
//                         when FormAppelante holds its name),
//   ficheSupprimee()      what a deleted slot holds (the default: ficheTiersSupprimee),
// and reaches its controls through boite(champ), note(), grille() and the objectNames; a box's
// keystroke rules of its own go on with ui::equiper(boite(champ))->surCaractere(...); a register
// that reloads on each activation overrides event() and calls ViderFiche() and RemplirGrille().
#include <QString>
#include <string>
#include <vector>

#include "Champs.h"
#include "Compteur.h"
#include "EnrTiers.h"
#include "FenetresTypes.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class Grille;
}

namespace korvel::references {

// A text field of the card.
using ChampFiche = std::string EnrTiers::*;

// The keystroke filters of the boxes.
enum class FiltreBoite {
  Aucun,     // every character as typed
  Adresse,   // ui::FiltrerSaisieAdresse: digits, blank, Enter and Backspace only
  EDE,       // FiltrerSaisieEDE: capitals; Backspace empties the whole box
  Surface,   // ui::FiltrerSaisieSurface: an area or a block number (digits, a point, a comma as one)
};

// In the EDE identifier's box: a lower-case letter becomes its capital; Backspace (8) empties the
// whole box (with a beep); other characters are left to the box's mask.
ui::Frappe FiltrerSaisieEDE(int caractere);

// A box of the card with its label at its left. Places and sizes in twips inside the frame.
struct BoiteFiche {
  QString nom;                // objectName of the box: "Text_3", "MaskEdBoxIdent"
  ChampFiche champ = nullptr; // the field it shows and saves
  int gauche = 0, haut = 0, largeur = 0, hauteur = 285;
  int longueurMax = 0;        // characters it takes
  QString masque;             // a masked box with that mask ("??_###_###"); empty: a text box
  FiltreBoite filtre = FiltreBoite::Aucun;
  bool aDroite = false;       // text aligned right
  bool lectureSeule = false;  // greyed, shows its field; a save keeps the field as stored
  bool cachee = false;        // never shown: it carries its field from a loaded card to its save
  QString modele;             // a text the box shows whole at the font in use (widens it past its design)
  QString nomEtiquette;       // objectName of its label: "PropTiersLabel1_3"
  QString etiquette;          // caption of its label: " Adresse"
  int gaucheEtiquette = 0;    // the label runs from there to the box
};

// A grid column after column 0 (column 0, hidden, holds the card's number).
struct ColonneFiches {
  QString titre;
  int largeur = 0;            // twips; 0 hides the column
  ChampFiche champ = nullptr;
};

struct DescriptionEditeurFiches {
  QString nom;                // registry name; FormAppelante holding it makes a save close the editor
  QString titre;              // caption as designed (the caption suffix is appended at loading)
  QString titreCadre;         // caption of the frame around the controls
  Compteur liste;             // the record file and its count file
  int gauche = 0, haut = 0, largeur = 13350, hauteur = 5310;  // the window's design place
  int largeurGrille = 13095, hauteurGrille = 2895;             // the grid, at 120, 240
  std::vector<ColonneFiches> colonnes;
  // The boxes in tab order. The box of Libelle takes the focus after a refused save.
  std::vector<BoiteFiche> boites;
  // The note (objectName "RichText") with its label, and the button "Enregistrer" (Command1_0).
  ChampFiche champNote = &EnrTiers::Obs;
  int gaucheNote = 720, hautNote = 4680, largeurNote = 12495, hauteurNote = 495;
  int longueurNote = 200;     // 0: no limit
  QString nomEtiquetteNote = QStringLiteral("PropTiersLabel1_10");
  QString etiquetteNote = QStringLiteral(" Obs");
  int gaucheEtiquetteNote = 120;
  int gaucheBouton = 12120, hautBouton = 4200, largeurBouton = 975, hauteurBouton = 375;
  // The check of a save: the label and every field listed here must hold something typed (for a
  // masked box: a character besides its mask); a refusal shows `messageRefus` under `titreRefus`.
  std::vector<ChampFiche> obligatoires;
  QString messageRefus;
  QString titreRefus = QStringLiteral("Enregistrement");
};

class EditeurFiches : public ui::Feuille {
  Q_OBJECT
 public:
  explicit EditeurFiches(DescriptionEditeurFiches description, QWidget* parent = nullptr);

  const DescriptionEditeurFiches& description() const { return d_; }

  void chargement() override;
  void RemplirGrille();
  void SelectionnerFiche();
  void AfficherFiche();
  void EnregistrerFiche();
  // `cle`: the Qt key pressed on the grid.
  void SupprimerFiche(int cle);
  void ViderFiche();

  bool enModification() const { return enModification_; }
  // The number of the card last chosen, opened or saved (0: none).
  int numeroFiche() const { return numeroFiche_; }

  ui::Grille* grille() const { return grille_; }
  // The box of a field (nullptr when the card has none), the note, the button.
  QLineEdit* boite(ChampFiche champ) const;
  QTextEdit* note() const { return note_; }
  QPushButton* boutonEnregistrer() const { return enregistrer_; }
  // The frame that holds every control (a register adds its own controls there).
  QGroupBox* cadre() const { return cadre_; }

 protected:
  // True when the boxes may be saved; a refusal shows its message and gives the focus back.
  virtual bool controlerFiche();
  // After a card was written (nouvelle: created, else rewritten) and the grid rebuilt.
  virtual void ficheEnregistree(bool nouvelle, int numero);
  // What the slot of a deleted card holds.
  virtual EnrTiers ficheSupprimee(int numero) const;

  // The text a box holds as typed (a masked box with its mask characters).
  std::string texteBoite(const BoiteFiche& b) const;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construire();
  void installerComportements();
  // The card's number on a grid row; 0 when the row holds none.
  int numeroLigne(int ligne) const;
  // Paints the chosen row white on dark blue after putting the banding back on the others.
  void peindreLigneChoisie(int ligne);
  // Keeps the note within its length.
  void limiterNote();

  DescriptionEditeurFiches d_;
  QGroupBox* cadre_ = nullptr;
  ui::Grille* grille_ = nullptr;
  std::vector<QLineEdit*> boites_;
  QTextEdit* note_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  QString notePrecedente_;
  bool enModification_ = false;
  int numeroFiche_ = 0;
  int lignePeinte_ = 0;
};

}  // namespace korvel::references
