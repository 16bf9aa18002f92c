#pragma once
// What the entry boxes of every window do: colours while edited, Enter as Tab, the keystroke
// filters of number and country boxes, and the checks of date boxes and country codes.
//
// Each rule exists twice: as a plain function that tests call directly, and installed on a box
// through the box's ReglesChamp (one event filter per box, holding the box's routines in order).
// A window sets its boxes up with the installer that fits each one:
//   installerChampTexte(box)          colours + Enter as Tab
//   installerChampNombre(box)         + the number filter (installerChampNombre(box, true) for the
//                                       number part of a national-number search, "box 1")
//   installerChampCodePays(box, msg)  + the country-code filter and check
//   installerChampDate(box)           + Backspace empties, the date check on leaving
// and adds routines of its own with equiper(box)->surEntree(...) and the like.
#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QKeyEvent;
class QComboBox;
class QLineEdit;
class QWidget;

namespace korvel::ui {

class BoiteMasquee;

// The colours of the classic 16-colour palette used by the windows.
inline const QColor kNoir(0, 0, 0);
inline const QColor kBleu(0, 0, 128);           // colour 1
inline const QColor kVertClair(0, 255, 0);      // colour 10
inline const QColor kRougeClair(255, 0, 0);     // colour 12
inline const QColor kBlanc(255, 255, 255);      // colour 15
inline const QColor kJauneClair(255, 255, 225); // shading of alternate grid rows

// The character code of Backspace, as the keystroke filters and a box's surCaractere routines see it.
inline constexpr int kRetourArriere = 8;

// Messages of the country-code check: the register's search and the entry sheets.
inline const QString kMessageCodePays = QStringLiteral("NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect");
inline const QString kMessageCodePaysFiche = QStringLiteral("Code pays incorrect");
// The refusal of an identification number that cannot be saved.
inline const QString kMessageNumeroIncorrect = QStringLiteral("N° d'Identification incorrect\rEnregistrement impossible");
// The saves of a new animal (the entry sheets and the lambing sheet): the confirmation of an animal
// without a birth date, and the refusal of an animal without a category.
inline const QString kTitreDateNaissance = QStringLiteral("Date de Naissance");
inline const QString kQuestionDateNaissance = QStringLiteral(
    "Attention ! Sans Date de naissance certaines opérations seront impossibles\r"
    "Confirmer l'enregistrement sans Date de naissance ?");
inline const QString kMessageCategorie = QStringLiteral("Catégorie - Veuillez choisir la catégorie");

// --- Colours ---------------------------------------------------------------------------------
// A box being edited: white text on blue.
void ColorerChampActif(QWidget* boite);
// A box left: black text on white.
void RetablirCouleurChamp(QWidget* boite);
QColor couleurTexte(const QWidget* boite);
QColor couleurFond(const QWidget* boite);

// --- Keys -------------------------------------------------------------------------------------
// Enter (Qt::Key_Return or Qt::Key_Enter) moves the focus to the next control of the window, as
// Tab does; true when it did. Other keys: nothing.
bool EntreeCommeTab(QWidget* boite, int cle);

// The country-code filter on a typed character code (8 Backspace, 13 Enter, else the character):
// Enter passes, a lower-case letter becomes its capital, a capital passes, anything else gives 0
// (the key is dropped without a sound).
int FiltrerCodePays(int caractere);

// What a keystroke filter makes of a key: the character to type (0: none) and whether the whole
// box is emptied.
struct Frappe {
  int caractere = 0;
  bool viderBoite = false;
  bool operator==(const Frappe&) const = default;
};
// The number-box filter: Enter, "." and digits pass, "," becomes "."; any other key empties the
// whole box. With `boite1` (the number part of a national-number search): "_" passes and a
// lower-case letter becomes its capital.
Frappe FiltrerSaisieNumerique(int caractere, bool boite1 = false);

// The filter of a box of digits only (a rank, a count): Enter and the digits pass; any other key,
// Backspace included, empties the whole box.
Frappe FiltrerChiffres(int caractere);

// The filter of the address and telephone boxes (post codes, telephone, mobile and fax numbers,
// VAT numbers): digits, the blank, Enter and Backspace pass; any other key gives 0 (dropped, the
// box unchanged).
int FiltrerSaisieAdresse(int caractere);

// The filter of an area or block number box (a parcel's hectares and block, a building's
// surface): the address filter's keys, the decimal point too, and a comma typed becomes a point.
int FiltrerSaisieSurface(int caractere);

// --- Checks on leaving --------------------------------------------------------------------------
// How many of the five date tests fail when a date box is left holding `texte`: each failing
// test empties the box and the later tests run on the emptied text, so a wrong day counts 3, a
// wrong month or a day beyond the month's length 2, a year before 1900 1. 0: the date is kept.
// "__/__/____" is an empty date, accepted; 29 February is accepted in every year.
int echecsControleDate(const QString& texte);

// Backspace (8) in a date box: a beep, the box emptied, the focus kept in it. True when it acted.
bool EffacerDate(BoiteMasquee* boite, int caractere);
// A date box left: black on white, then the five tests; each failing test beeps and empties the
// box, and the focus comes back to it. True when the date is kept.
bool ControlerDate(BoiteMasquee* boite);
// Whether a save may go on with the date boxes `dates`: not when one has just refused its date
// (`refusee`, put back to false: the breeder sees it: beeps, box emptied, focus back), nor when the
// check of a box, run now for a save made without leaving it, refuses its date.
bool datesAcceptees(bool& refusee, std::span<BoiteMasquee* const> dates);

// A date box whose date a save cannot go without (most saves store an empty box as "__/__/____":
// only a save that must count from the date asks for it): true when it holds a whole date
// ("dd/mm/yyyy", digits where the mask has them); else `message` (critical icon, titled `titre`),
// the focus back in the box, and false. A date that the box's leaving check emptied lands here too.
inline const QString kMessageCompleterDate = QStringLiteral("Veuillez compléter la fiche (Date)");
bool dateExigee(BoiteMasquee* boite, const QString& message = kMessageCompleterDate, const QString& titre = {});

// The text of the period-order message, shown with the title of the module's period
// ("Production de Viande - Dates Début et Fin", "Consultations - Dates Début et Fin", ...).
inline const QString kDatesNonConcordantes = QStringLiteral("Dates non concordantes");

// A date box of a period left (the window's copy of the period check): black on white; an empty
// box goes no further; otherwise the date check (ControlerDate), then when the key yyyymmdd of
// `debut` is above that of `fin` the message "Dates non concordantes" titled `titre` and `boite`
// (which need not be one of the two) is emptied, the focus staying where it goes. True when
// nothing was refused.
bool ControlerPeriode(BoiteMasquee* boite, BoiteMasquee* debut, BoiteMasquee* fin, const QString& titre);

// The button of a period (the window's copy of ValiderPeriode): true when the period's start is
// not after its end, compared through their keys yyyymmdd as texts (an empty box's key, made of
// the prompt characters, sorts after every date); otherwise the message "Dates non concordantes"
// titled `titre` and false.
bool ValiderPeriode(QWidget* fenetre, const QString& debut, const QString& fin, const QString& titre);
// "Consulter" beside a window's two period boxes, whole: an end box holding no date (its leading
// number 0) only beeps; then the period's order as above, and a refused period empties the
// beginning box (unless `viderDebut` is false). True when the window is to list the period.
bool ValiderPeriode(QWidget* fenetre, BoiteMasquee* debut, BoiteMasquee* fin, const QString& titre,
                    bool viderDebut = true);

// A country code is exactly two characters.
bool codePaysCorrect(const QString& texte);
// A country box left: a code that is not two characters shows `message` (critical icon, no
// title) and the box stays white on blue, its text as typed and the focus going on; a good code
// gives black on white. True when the code is good.
bool ControlerCodePays(QLineEdit* boite, const QString& message = kMessageCodePays);

// --- Numbers ----------------------------------------------------------------------------------
// The leading number of a box's text ("." as decimal point, leading blanks skipped), 0 when none.
double lireNombre(const QString& texte);

// --- Stored texts in limited boxes ----------------------------------------------------------------
// Puts a stored text into a box whose typing limit is `limite` characters: a longer stored text
// enters whole (the box's limit grows to it) so that saving it back loses nothing; a shorter one
// puts the limit back to `limite`.
void afficherTexteEntier(QLineEdit* boite, const QString& texte, int limite);

// --- Pick lists set from a stored field -------------------------------------------------------------
// Selects the row of a pick list whose text, trimmed of blanks, equals the trimmed field: every
// equal row is selected in turn, so the last one stays selected; with no equal row the list keeps
// its text and its selection. The field never becomes typed text.
void choisirLigneEgale(QComboBox* liste, const std::string& champ);

// --- Installation -------------------------------------------------------------------------------
// The routines of one box, run by an event filter on it:
//  - on focus in, the entry routines;
//  - on a key press, the key routines (with the Qt key), then the character routines with the
//    character code (8 Backspace, 13 Enter, the typed character; editing shortcuts such as Ctrl+C
//    and keys that type nothing have none), which may change it (0 drops it);
//  - on leaving the box, the leaving routines, then the signal quitte(). Leaving counts once per
//    entry; a focus taken by another application, a pop-up menu or the menu bar is not leaving.
class ReglesChamp : public QObject {
  Q_OBJECT
 public:
  explicit ReglesChamp(QWidget* boite);

  QWidget* boite() const { return boite_; }
  // A key routine returns true when it used the key (the key then goes no further).
  void surEntree(std::function<void()> f) { entree_.push_back(std::move(f)); }
  void surTouche(std::function<bool(int cle)> f) { touches_.push_back(std::move(f)); }
  void surCaractere(std::function<void(int& caractere)> f) { caracteres_.push_back(std::move(f)); }
  void surSortie(std::function<void()> f) { sorties_.push_back(std::move(f)); }

  // Gives the focus back to the box once the focus change under way is over.
  void reprendreFocus();

 signals:
  void quitte();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool touche(QKeyEvent* e);

  QWidget* boite_;
  const QMetaObject* classe_;
  bool quitteDeja_ = false;
  bool relais_ = false;
  std::vector<std::function<void()>> entree_;
  std::vector<std::function<bool(int)>> touches_;
  std::vector<std::function<void(int&)>> caracteres_;
  std::vector<std::function<void()>> sorties_;
};

// The box's routines (created on first use, owned by the box).
ReglesChamp* equiper(QWidget* boite);

// The installers below may be called more than once on a box: each kind of rule is installed once.

// Colours on entering and leaving, Enter as Tab.
ReglesChamp* installerChampTexte(QLineEdit* boite);
// A text box that Backspace, Delete or Cancel (key code 3) empty whole (EffacerChampAuClavier): the
// text box's routines and that key rule.
ReglesChamp* installerChampEffacable(QLineEdit* boite);
// A number box: the text box's routines and the number filter.
ReglesChamp* installerChampNombre(QLineEdit* boite, bool boite1 = false);
// A country-code box: colours on entering, Enter as Tab, the filter, and the check on leaving.
ReglesChamp* installerChampCodePays(QLineEdit* boite, const QString& message = kMessageCodePays);
// A date box: colours on entering, Enter as Tab, Backspace empties, the date check on leaving.
ReglesChamp* installerChampDate(BoiteMasquee* boite);
// A date box whose leaving runs the period check ControlerPeriode(boite, debut, fin, titre) instead
// of the date check alone.
ReglesChamp* installerChampPeriode(BoiteMasquee* boite, BoiteMasquee* debut, BoiteMasquee* fin, const QString& titre);
// A box of digits only bound for a 2-byte field: the text box's routines, FiltrerChiffres, and a
// digit that would make the number exceed `maximum` refused with a beep (the box unchanged).
ReglesChamp* installerChampChiffres(QLineEdit* boite, long maximum = 32767);
// An address or telephone box: the text box's routines and FiltrerSaisieAdresse.
ReglesChamp* installerChampAdresse(QLineEdit* boite);
// An area or block number box: the text box's routines and FiltrerSaisieSurface.
ReglesChamp* installerChampSurface(QLineEdit* boite);
// A time box: the text box's routines; Backspace beeps and empties it; left holding a wrong time,
// it beeps, is emptied and keeps the focus.
ReglesChamp* installerChampHeure(BoiteMasquee* boite);

}  // namespace korvel::ui
