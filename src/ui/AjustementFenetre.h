#pragma once
// What every window of the registry gets when it is shown, so that it reads whole at the font in
// use and fits the screen it opens on, whatever sizes its design gave:
//  - a control placed by hand (no layout) whose caption, date, number, text or list items need more
//    room than its design width is widened, and the controls to its right in the same rows move
//    right by as much; a frame and the window grow with what they hold; a box or drop-down list
//    under a layout gets the width of its text as its minimum (elargirControles). A caption, box,
//    drop-down list or list box given a wider text or new rows while its window is shown is
//    widened again then (and so is a window that comes to the front), and a box filled while it
//    has not the keyboard shows its text from its first character;
//  - every drop-down list opens as wide as its longest item (ajusterListeDeroulante; a combo box
//    hidden when its window is shown gets it when it is first shown, one marked
//    kListeAjusteeALOuverture when its list first opens);
//  - every caption reads on what is drawn behind it: one whose colour stands out from its
//    background by less than 4.5:1 is drawn in black or white instead, whichever reads better, the
//    background kept (lisibiliserLegendes);
//  - a window that is not maximized is moved inside the screen's available area (placerDansEcran),
//    below the menu bar of the window that opened it (fenetreOuvrante).
// The registry runs ajusterFenetre on each show of a loaded window; nothing is to be called by the
// windows themselves.
#include <QRect>
#include <QString>
#include <map>
#include <string_view>

class QColor;
class QComboBox;
class QWidget;

namespace korvel::ui {

// A list model that hands the UTF-8 text of a cell as it holds it: the widths of its long lists are
// then measured on those bytes, without a QVariant and a QString made for each row. The text is the
// one its data() shows for Qt::DisplayRole, valid until the model changes.
// A model that is not the program's own (a list box's) hands them through a QObject child of the
// model that is a TextesUtf8, and may hold some rows otherwise (aTexteUtf8 false: that row is
// measured on its data()).
// The widths measured over every text of a list, each under what was measured and at which font:
// kept with texts that are kept themselves (a register's or a file's list read once for several
// openings of a window), so that each list of them is measured once while they stay the same.
struct LargeursGardees {
  std::map<QString, int> parCle;
};

class TextesUtf8 {
 public:
  virtual ~TextesUtf8() = default;
  // The widths kept with these texts, while every row is the text kept (none, nullptr, once a row
  // was added, removed or changed in the list, or for texts that keep none).
  virtual LargeursGardees* largeursGardees() const { return nullptr; }
  virtual std::string_view texteUtf8(int ligne, int colonne) const = 0;
  virtual bool aTexteUtf8(int /*ligne*/) const { return true; }
  // Both at once, for a measure over every row: false for a row measured on its data(), else its
  // text in `texte`.
  virtual bool texteUtf8Garde(int ligne, int colonne, std::string_view& texte) const {
    if (!aTexteUtf8(ligne)) return false;
    texte = texteUtf8(ligne, colonne);
    return true;
  }
};

// Up to this many rows, a list's widest text is measured text by text at its font; a longer list's
// texts are each measured as the sum of their characters' advances, each character measured once
// (kerning only ever brings letters closer: the sum is never narrower than the text drawn).
inline constexpr int kMesuresExactesListe = 500;

// The width in pixels that `controle` needs so that nothing it shows is cut at its font: the
// caption of a button, an option, a box label or a frame title, the text of a text box (at least
// the widest text a masked box can hold), the chosen item of a drop-down list, the longest item
// (without its padding blanks) of a list. 0 for a control without such a rule (an empty text box,
// a grid, a container).
int largeurNecessaire(const QWidget* controle);

// Widens, inside `racine` and each frame it holds, every control placed by hand that is narrower
// than largeurNecessaire, moving the controls that follow it in its rows. Controls under a layout
// are left to their layout. Hidden controls are widened inside themselves but move nothing.
void elargirControles(QWidget* racine);

// The drop-down list of the combo box opens at least as wide as its longest item, now and after
// each change of its items (installed once per combo box).
void ajusterListeDeroulante(QComboBox* combo);

// The property that marks a combo box that fits its drop-down list itself when the list first opens
// (its showPopup runs ajusterListeDeroulante first): the window's show leaves its list unbuilt.
inline constexpr const char* kListeAjusteeALOuverture = "korvelListeAjusteeALOuverture";

// Moves a top-level window that is neither maximized nor full-screen inside the available area of
// the screen it lies on (its top-left corner first, when it is larger than the screen). When it
// would lie across the shown menu bar of the window that opened it (a bar in the screen's upper
// half), the area below that bar is the area it is moved into.
void placerDansEcran(QWidget* fenetre);

// Makes a top-level window open maximized. One not shown yet is first made as large as its screen's
// available area: the desktop maximizes a window some time after it is shown, and until then the
// window keeps its own size; should its controls ask for more room than that size in the meantime,
// Qt would grow it, and a window the program resizes is no longer maximized.
void maximiser(QWidget* fenetre);

// The part of `zone` (a screen's available area) where a window whose frame is `cadre` may be
// placed: what lies below the shown menu bar of the window that opened `fenetre` when the frame
// stands in the bar's width and the bar in the zone's upper half, else the whole zone.
QRect zoneSousBarreOuvrante(const QWidget* fenetre, const QRect& cadre, QRect zone);

// The window that opened `fenetre`, noted by the registry each time it shows it (the window being
// loaded then, else the active window): `ouvrante`, or when it has no menu bar the window that
// opened it, and so on; none when no window of that line has a menu bar. Kept with what
// installerAjustement gives the window: nothing is noted for a window without it.
void noterFenetreOuvrante(QWidget* fenetre, QWidget* ouvrante);
QWidget* fenetreOuvrante(const QWidget* fenetre);

// The property that marks a control placed out of sight on purpose (beyond its frame's edge, still
// reached with Tab): the checks of what lies inside the screen pass it over.
inline constexpr const char* kHorsDeVue = "korvelHorsDeVue";

// The contrast ratio of two colours as the usual accessibility rule measures it: the relative
// luminances, the lighter plus 0.05 over the darker plus 0.05 (1 for one colour, 21 for black and
// white).
double rapportContraste(const QColor& a, const QColor& b);

// The contrast a caption needs against what is behind it.
inline constexpr double kContrasteMinimum = 4.5;

// Black or white, whichever stands out more from `fond`.
QColor encreLisible(const QColor& fond);

// Inside `racine` (itself included), every shown caption (the text of a button, an option, a check
// box, a label or a frame title) whose colour stands out from its background by less than
// kContrasteMinimum is given encreLisible of that background, for its enabled states; a greyed
// control keeps its own colours. The background is the control's own when it paints one (a push
// button's face, a filled label), else that of the nearest frame or window under it that does.
void lisibiliserLegendes(QWidget* racine);

// All of the above for a window about to be shown.
void ajusterFenetre(QWidget* fenetre);

// Makes `fenetre` run ajusterFenetre each time it is shown (done by the registry).
void installerAjustement(QWidget* fenetre);

}  // namespace korvel::ui
