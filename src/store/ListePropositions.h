#pragma once
// The reference lists as their editors keep them, once for every editor of the program: the
// label-only lists (the farm's workers and crops, the performance criteria, the health lists, the
// appointment objects), the coded lists (entry and exit causes, species, animal types: "A  Entrée
// Achat", a code, its separator and a label), the categories (a label and its coefficient in Code)
// and the growth references. Here are the rows an editor holds, how a list file is read into them
// and rewritten whole from them, the checks a typed label or code must pass, and the editing of
// the rows (a press, a double-click, an addition, a modification, a deletion) with the three flags
// every editor keeps. The window side (list box, boxes, messages) is ui::EditeurPropositions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Listes.h"
#include "Resultat.h"

namespace korvel {

// One row of a list.
struct LigneProposition {
  std::string texte = {};   // Libelle without the blanks that pad it in the file, or as typed
  std::string code = {};    // Code as read (four zero bytes where the list never sets it), or as typed
  std::int16_t numero = 0;  // Numero as read, 0 for a row added in the editor
  std::int16_t valeur = 0;  // Valeur as read (the growth references' typical daily gain)
};

// --- Reading and rewriting a list file -----------------------------------------------------------

// What the rewriting puts into each record's Code.
enum class CodeEcrit {
  Nul,    // four zero bytes: the label-only lists never set it
  Blanc,  // four blanks: the performance criteria
  Ligne,  // the row's own code: the coded lists, the categories' coefficients, the growth weights
};
// What the rewriting puts into each record's Numero.
enum class NumerotationListe {
  Position,  // the row's position, 1 for the first row
  Ligne,     // the row's own number (as loaded, 0 for an added row): the affections
};
struct FormeListe {
  CodeEcrit code = CodeEcrit::Nul;
  NumerotationListe numerotation = NumerotationListe::Position;
  bool valeurs = false;  // Valeur: the row's own (growth references) or 0
};
inline constexpr FormeListe kListeLibelles{};
inline constexpr FormeListe kListeCodifiee{CodeEcrit::Ligne};
inline constexpr FormeListe kListeCriteres{CodeEcrit::Blanc};
inline constexpr FormeListe kListeCroissance{CodeEcrit::Ligne, NumerotationListe::Position, true};

// The rows of a list file: records 1, 2, ... up to the end of the file or the first label whose
// first byte is below "0" (that record and the ones after it are no rows). A missing file gives
// no row. `fin` CaractereNul: only a first byte of code 0 ends the list (the packagings and units).
std::vector<LigneProposition> lireListePropositions(std::string_view cheminDonnees,
                                                    FinDeListe fin = FinDeListe::SousZero);

// The rows of a list file as an editor loads them, with where the reading stopped: an editor
// never rewrites silently a file whose rows it did not all read.
struct LectureListe {
  std::vector<LigneProposition> lignes;
  ArretListe arret;
};
LectureListe lireListeEnEdition(std::string_view cheminDonnees, FinDeListe fin = FinDeListe::SousZero);

// Rewrites the list file whole, row i as record i + 1: Libelle the row's text cut or padded to
// 40, Code and Numero as `forme` says, Reserve1 blank, Valeur 0 or the row's. The file is written
// beside itself and renamed over the former one: a failure leaves the former list whole. No row
// leaves an empty file.
Resultat ecrireListePropositions(std::string_view cheminDonnees, const std::vector<LigneProposition>& lignes,
                                 FormeListe forme = kListeLibelles);

// --- Typed labels and codes ----------------------------------------------------------------------

// Why a typed label cannot be saved.
enum class RefusLibelle {
  Aucun,
  Vide,     // blank once trimmed
  Signe,    // once its leading blanks are removed, its first byte is below "0": stored, it would
            // end the list for every reader and the next rewriting would drop the rows after it
  Doublon,  // (an addition) a row of the list already holds that text, both trimmed
};

// The label stored for a typed text: the text without its leading blanks.
std::string libelleAStocker(std::string_view saisi);
// The checks of the label alone: empty, then the first character.
RefusLibelle controlerLibelle(std::string_view saisi);
// True when a row's text equals `texte`, both without leading and trailing blanks, letter case
// and accents counting.
bool ligneDejaListee(const std::vector<LigneProposition>& lignes, std::string_view texte);
// The checks of a label-only save, in order: the label, then for an addition the duplicate test.
RefusLibelle examinerLibelle(std::string_view saisi, const std::vector<LigneProposition>& lignes, bool modification);

// The codes of the coded lists.
enum class GenreCode {
  Lettre,        // one letter A to Z (entry and exit causes, species)
  DeuxChiffres,  // two digits, not "00" (animal types)
};
// True when a code may be stored: a code pasted past the box's key filter is checked here again.
bool codeAcceptable(GenreCode genre, std::string_view code);
// A coded row's text: the code as typed, the separator, the label trimmed.
std::string texteLigneCodifiee(std::string_view code, std::string_view separateur, std::string_view libelleSaisi);
// The label of a coded row: its text from the fourth character on, trimmed.
std::string libelleLigneCodifiee(std::string_view texte);
// The label a modification starts from in a list of two-digit codes (the production plan, the
// breeds, the health plans): a row that begins with its own code (trimmed) and a blank gives the
// rest, trimmed; any other row (a first-run breed holds its name alone) is taken whole, trimmed.
std::string libelleApresCode(std::string_view texte, std::string_view code);
// The code of a coded row: its Code trimmed; a row of an older file whose Code is blank (or zero
// bytes) takes the first character of its text.
std::string codeLigneCodifiee(const LigneProposition& ligne);

// The order of a sorted list: texts compared with letter case not counted (ASCII letters), then
// as they are.
bool rangerAvant(std::string_view a, std::string_view b);

// --- The production plan's days and weeks --------------------------------------------------------
// The weeks box after the days box changed: the whole weeks in the leading number of the days,
// without leading zeros ("0" for an empty box).
std::string semainesDesJours(std::string_view jours);
// The days box after the weeks box was typed in: the leading number of the weeks times 7.
std::string joursDesSemaines(std::string_view semaines);

// --- Editing the rows ------------------------------------------------------------------------------

// The rows of a list being edited, with the three flags of its editor. A row number `ligne` is
// the row selected in the list box, -1 when none is: every operation on a row does nothing
// without one.
class ListeEnEdition {
 public:
  ListeEnEdition() = default;
  explicit ListeEnEdition(std::vector<LigneProposition> lignes) : lignes_(std::move(lignes)) {}

  const std::vector<LigneProposition>& lignes() const { return lignes_; }
  int taille() const { return static_cast<int>(lignes_.size()); }
  bool estLigne(int ligne) const { return ligne >= 0 && ligne < taille(); }

  // A modification is under way: the next save replaces the row taken by the double-click.
  bool EnModification = false;
  // The mouse was pressed in the list: the deletion keys are armed and the next new row goes
  // before the selected row.
  bool LigneChoisie = false;
  // Backspace, Delete or Cancel was pressed in a box: the next character typed there passes its
  // filter unchanged.
  bool ToucheEdition = false;

  // New rows, every flag false, the list unchanged (read whole when no stop is given).
  void recharger(std::vector<LigneProposition> lignes);
  void rechargerLecture(LectureListe lecture);

  // Whether a row was added, removed or changed since the rows were loaded or last written. (The
  // sort of a sorted list at its loading is no change.)
  bool modifiee() const { return modifiee_; }
  // Where the reading of the file stopped, and how many of the records left unread hold
  // something: a rewriting from the rows would erase them.
  const ArretListe& arret() const { return arret_; }
  // The rows were written whole: nothing changed since, nothing of the file left unread.
  void marquerEcrite();

  // A press in the list: the modification given up, the deletion armed.
  void selectionner();
  // A double-click that selected `ligne`: a modification of that row starts (false: no row, no
  // modification).
  bool commencerModification(int ligne);

  // Where a new row goes: before the selected row when a press armed it, else at the end.
  int placeAjout(int ligne) const;
  // Adds a row at placeAjout(ligne) and returns its place; the press is used up.
  int ajouter(LigneProposition nouvelle, int ligne);
  // Adds a row to a sorted list: before the selected row when a press armed it (it stays there
  // until the list is sorted again), else at its sorted place (rangerAvant); the press is used up.
  int ajouterTrie(LigneProposition nouvelle, int ligne);
  // Sorts the rows by their text (the order of a sorted list box: letter case not counted).
  void trier();
  // Inserts a row at `place` (clamped to the list), whatever the flags. The list is changed.
  int inserer(LigneProposition nouvelle, int place);
  // The end of a modification, whatever the answer: with `remplacement`, the row `ligne` takes its
  // text and code (keeping its number and value). True when a row was replaced (the list counts
  // as changed only when its text or code differs).
  bool finirModification(int ligne, const LigneProposition* remplacement);

  // True when the deletion keys act on `ligne`: a row is selected and a press armed them (or the
  // list needs no press, `sansClic`).
  bool suppressionArmee(int ligne, bool sansClic) const;
  // The end of a deletion: with `confirmee` the row `ligne` is removed and the modification ends;
  // either way the press is used up. True when a row was removed (the list is changed).
  bool finirSuppression(int ligne, bool confirmee);
  // The row `ligne` (must be a row).
  const LigneProposition& ligne(int ligne) const { return lignes_[static_cast<std::size_t>(ligne)]; }

 private:
  std::vector<LigneProposition> lignes_;
  bool modifiee_ = false;
  ArretListe arret_;
};

// What the closing (or the save) of an editor does with its list file.
enum class EcritureListe {
  Aucune,      // nothing changed: the file is left as it is, byte for byte
  Directe,     // changed, every record of the file read: rewritten whole
  AConfirmer,  // changed, but records the reading did not reach hold rows: asked first
};
EcritureListe ecritureAFaire(const ListeEnEdition& liste);

}  // namespace korvel
