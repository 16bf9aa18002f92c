#pragma once
// The list editor, once for every window that edits a reference list over a list box `List1`, a
// label box `Text1`, in the coded lists a code box `Text2`, and a save button. The rows and their
// rules are the store's ListeEnEdition (ListePropositions.h); the editor binds them to the
// controls, shows the messages and keeps the list box in step with the rows.
//
// The routines, named as the windows call them:
//  - ChargerListeCodifiee: the rows of a list file (a missing file is created empty), the three
//    flags false, no row selected. Every list is loaded by it, label-only lists included.
//  - EcrireListeCodifiee: the list file rewritten whole from the rows (FormeListe says what goes
//    into Code, Numero and Valeur), only when a row was added, removed or changed: a list left
//    unchanged leaves its file byte for byte as it is. When the reading stopped before the end of
//    the file (a label below "0" ends a list) and records after it hold rows, the rewriting would
//    erase them: the editor asks first, telling how many (No writes nothing).
//  - EnregistrerProposition (label-only lists) and EnregistrerPropositionCodifiee (coded lists):
//    the save button; Enregistrer() runs the window's save (these, or a save of its own).
//  - SelectionnerProposition (a press in the list, any button), ModifierProposition (a
//    double-click), SupprimerProposition (Backspace, Delete or Cancel in the list).
//  - SignalerToucheEdition, FiltrerCodeLettre, FiltrerCodeNumerique: the keys of a code box, as
//    plain functions; the editor installs them on the code box of a coded list.
//
// Rules every list follows (a window cannot switch them off):
//  - a label is stored without its leading blanks; a label-only row whose label is blank, or
//    begins with a character below "0" once its leading blanks are removed, is refused with
//    "Veuillez renseigner l'Intitulé": stored, it would end the list for every reader;
//  - with no row selected (a press or a double-click below the last row, a deletion key after a
//    save) a deletion asks nothing and does nothing, an addition is appended, a double-click
//    starts no modification;
//  - a code that reached its box past the key filter (pasted) is checked again at the save.
#include <QObject>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "ListePropositions.h"
#include "Resultat.h"

class QLineEdit;
class QListWidget;
class QWidget;

namespace korvel::ui {

// The messages of the editors.
inline const QString kTitreEnregistrement = QStringLiteral("Enregistrement");
inline const QString kMessageIntituleVide = QStringLiteral("Veuillez renseigner l'Intitulé");
inline const QString kMessageLibelleExistant = QStringLiteral("Ce Libellé existe déjà, enregistrement impossible");
inline const QString kMessageCodeVide = QStringLiteral("Veuillez renseigner le Code");
inline const QString kMessageCodeChiffres = QStringLiteral("Veuillez renseigner le Code (2 chiffres)");
inline const QString kMessageModification = QStringLiteral("Confirmation de la modification");
inline const QString kTitreModification = QStringLiteral("Enregistrement - Modification");
inline const QString kMessageSuppression = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");
inline const QString kMessageAttentionSuppression =
    QStringLiteral("ATTENTION !!! La modification d'un élément peut perturber les automatismes");
inline const QString kTitreSuppressionElement = QStringLiteral("Suppression d'un élément de la liste");

// The question before a list whose file was not read to its end is rewritten: the record that
// ended the reading (1 for the first) and the records from there on that hold a row.
QString questionLignesPerdues(std::string_view cheminDonnees, const ArretListe& arret);

// Writes a list being edited as its editors do (EcrireListeCodifiee above): nothing when no row
// changed, the question first when rows of the file were left unread (No: nothing written, the
// list kept as it is), then the whole list. After a write the list counts as unchanged and read
// whole. `parent`: the window of the question.
Resultat ecrireListeEditee(QWidget* parent, std::string_view cheminDonnees, ListeEnEdition& liste, FormeListe forme);

// At most this many characters are typed into a label box.
inline constexpr int kLongueurSaisieLibelle = 30;

// --- The keys of a code box -----------------------------------------------------------------------
// What a filter makes of a typed character (8 Backspace, 13 Enter, else the character).
struct FrappeCode {
  int caractere = 0;         // the character the box receives, 0: dropped
  bool enregistrer = false;  // Enter: the save button is pressed
  bool viderBoite = false;   // the whole box is emptied
  bool operator==(const FrappeCode&) const = default;
};
// A key down in a box: Backspace, Delete and Cancel set `toucheEdition` (true returned).
bool SignalerToucheEdition(int cle, bool& toucheEdition);
// The letter codes: after an editing key the next character passes unchanged (the flag then
// goes back to false); otherwise Enter saves, a to z become A to Z, any other character is dropped.
FrappeCode FiltrerCodeLettre(int caractere, bool& toucheEdition);
// The digit codes: Enter saves, the digits pass, any other character (Backspace included) is
// dropped and empties the box.
FrappeCode FiltrerCodeNumerique(int caractere);

// --- The editor -----------------------------------------------------------------------------------
// What a row of the list box shows and what the boxes edit.
enum class LignesEditeur {
  Libelles,         // the label alone; no code box
  Codifiees,        // "code, separator, label"; the code box edits the code with its filter
  LibellesEtCodes,  // the label alone, the row's Code edited in a box of the window's own
                    // (the categories' coefficient)
};

struct ReglesEditeur {
  LignesEditeur lignes = LignesEditeur::Libelles;
  GenreCode genreCode = GenreCode::Lettre;  // Codifiees: the code's kind and filter
  QString separateur = QStringLiteral("  ");  // Codifiees: between the code and the label
  // After an addition the window closes itself while FormAppelante holds this name (a "+" button
  // opened it for that list); empty: it never does.
  QString nomPropre;
  // The deletion keys act without an earlier press in the list.
  bool suppressionSansClic = false;
  // The deletion asks the two-line question, "ATTENTION !!! ..." then the usual one, with the
  // critical icon.
  bool questionAttention = false;
  // A double-click and a deletion leave the focus where it is (else it goes to the label box).
  bool focusReste = false;
  // The label box has no routine of its own: no colours while edited, Enter does not move on (the
  // categories).
  bool libelleNu = false;
  // Codifiees: leaving the code box refuses a code whose leading number is above 1 (beep, box
  // emptied, focus back).
  bool codeAuPlusUn = false;
  // A sorted list (the production plan): the rows sorted when loaded, a new row put in its sorted
  // place unless a press chose the row it goes before.
  bool triee = false;
  // The most characters typed into the label box.
  int longueurLibelle = kLongueurSaisieLibelle;
};

class EditeurPropositions : public QObject {
  Q_OBJECT
 public:
  // `code`: the code box (Codifiees, LibellesEtCodes), nullptr for a label-only list.
  EditeurPropositions(QListWidget* liste, QLineEdit* libelle, QLineEdit* code = nullptr, ReglesEditeur regles = {});

  QListWidget* liste() const { return liste_; }
  QLineEdit* saisie() const { return saisie_; }
  QLineEdit* code() const { return code_; }
  const ReglesEditeur& regles() const { return regles_; }
  // The rows and the three flags.
  ListeEnEdition& modele() { return modele_; }
  const ListeEnEdition& modele() const { return modele_; }
  const std::vector<LigneProposition>& lignes() const { return modele_.lignes(); }

  void ChargerListeCodifiee(std::string_view cheminDonnees, FinDeListe fin = FinDeListe::SousZero);
  // The list box filled with `lignes` (a list that reads no file starts from none), flags false.
  void remplir(std::vector<LigneProposition> lignes);
  // The same with where the reading of the file stopped.
  void remplirLecture(LectureListe lecture);
  Resultat EcrireListeCodifiee(std::string_view cheminDonnees, FormeListe forme);

  // The window's save, run by its button and by Enter in the code box: by default
  // EnregistrerProposition or EnregistrerPropositionCodifiee after the kind of rows. True when
  // the save was not refused.
  bool Enregistrer();
  void setEnregistrement(std::function<bool()> enregistrement) { enregistrement_ = std::move(enregistrement); }
  bool EnregistrerProposition();
  bool EnregistrerPropositionCodifiee();
  // EnregistrerPlan, the save of a list whose rows are a two-digit number and a label (the
  // production plan, the breeds, the health plans): the coded save with a two-digit code, the row
  // made of the number, one blank and the label.
  bool EnregistrerPlan() { return EnregistrerPropositionCodifiee(); }

  // ConvertirJoursSemaines: the code box holds a number of days and `semaines` the same age in
  // whole weeks. A change of the days rewrites the weeks; typing in the weeks box (while it has
  // the focus) rewrites the days with seven times the weeks. A box is only given a text it does
  // not already hold, so the two never echo. The weeks box takes digits only: Enter saves, any
  // other character is dropped and empties the days box; it is coloured while edited.
  void ConvertirJoursSemaines(QLineEdit* semaines);

  void SelectionnerProposition();
  // A double-click that selected `ligne` (-1: none).
  void ModifierProposition(int ligne);
  // A key pressed in the list; true when it was a deletion key that acted (the list does nothing
  // more with it).
  bool SupprimerProposition(int cle);

  // --- Pieces for a window with a save of its own -------------------------------------------------
  // The selected row, -1 when none.
  int ligneSelectionnee() const;
  // A refusal: beep, the critical message titled "Enregistrement", the focus to `boite`.
  void refuser(const QString& message, QWidget* boite);
  // The question before a modification (beep first); true for Yes.
  bool confirmerModification();
  // The end of a modification: with Yes, the selected row gets `remplacement`'s text and code; the
  // boxes emptied, no row selected.
  void finirModification(bool oui, const LigneProposition& remplacement);
  // Both boxes emptied.
  void viderBoites();
  // No row selected.
  void aucuneLigne();
  // A new row added where the flags say (before the picked row, else at the end), shown in the
  // list box; no row selected, the boxes emptied, the focus in the label box.
  void ajouterLigne(LigneProposition nouvelle);
  // Closes the window when FormAppelante holds `nom` (not empty); true when it did.
  bool fermerSiAppele(const QString& nom);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void installerCode();
  void reprendreSaisie();
  // A label already listed: beep, its message, the boxes emptied; false.
  bool refuserDoublon();
  // The row a save keeps: the selected row rewritten after the question, or a new row added (the
  // window closed when it was opened for that); true.
  bool enregistrerLigne(LigneProposition nouvelle);
  // Takes the filters off the list (`liste`, as its destruction names it) and its viewport, once.
  void retirerFiltres(QObject* liste);

  QListWidget* liste_;
  QWidget* viewport_ = nullptr;  // the list's viewport, while the filter watches it
  QLineEdit* saisie_;
  QLineEdit* code_;
  ReglesEditeur regles_;
  ListeEnEdition modele_;
  std::function<bool()> enregistrement_;
};

}  // namespace korvel::ui
