#pragma once
// What a breeder reads in a shown window: every caption whole at the font in use. Used by the test
// that walks every window of the registry, and by any window's own tests.
#include <QString>
#include <functional>
#include <QStringList>
#include <QWidget>

namespace korvel::ui {
class Grille;
}

namespace korvel::test {

// The captions of `fenetre` that cannot be read whole, one line each ("Name: caption (needs N
// pixels, has M)"): the text of a shown button, option, check box, label, text box or frame title
// wider than the room its control gives it, or covered by a shown control placed over it; a column
// title of a shown grid wider than its column. Empty when everything reads whole.
QStringList legendesCoupees(QWidget* fenetre);

// The window's frame, and the shown top-level parts of it, lie inside the available area of
// `ecran`; else a line saying what lies outside.
QString horsEcran(QWidget* fenetre, const QRect& ecran);

// The shown controls of `fenetre` that a breeder cannot reach on `ecran`, one line each: a control
// that lies, whole or in part, outside the available area of the screen, or outside the frame or
// window that holds it (cut off by its edge). A control inside a scroll area counts as reachable
// when it lies inside the area's scrolled contents; one marked ui::kHorsDeVue (placed out of sight
// on purpose) is passed over.
QStringList controlesHorsEcran(QWidget* fenetre, const QRect& ecran);

// The shown controls of `fenetre` (buttons, options, boxes, lists, grids) that lie over another one,
// one line for each pair: a box under a button cannot be typed into.
QStringList controlesSuperposes(QWidget* fenetre);

// The captions of `fenetre` whose colour stands out from what is drawn behind them by less than
// 4.5:1 (ui::rapportContraste), one line each: the text of a shown and enabled button, option, check box, label or frame
// title against the background of the control itself when it paints one, else of the nearest
// frame or window under it that does.
QStringList legendesPeuContrastees(QWidget* fenetre);

// The cells of the data rows of `grille` whose text is wider than the room its column gives it at
// the grid's font (the text is cut where it is painted), one line each ("row 3, column 5: text
// (needs N pixels, has M)"); hidden columns are passed over. Empty when every cell reads whole.
QStringList cellulesCoupees(const ui::Grille& grille);

// Opens the registered window `nom`, checks (gtest expectations) that no cell of its grids is cut and
// that some shown cell holds a wide text (`large`: whether a cell's text is one), then unloads every
// window.
void verifierCellulesEntieres(const QString& nom, const std::function<bool(const QString&)>& large);

}  // namespace korvel::test
