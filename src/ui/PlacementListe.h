#pragma once
// A pick list opened from a sheet that is kept above the other windows (the reproduction event
// sheet and its list of rams): the list is not kept above, so wherever the sheet lies over it, the
// list's buttons cannot be reached. placerHorsDe moves such a list, once shown, to where its
// buttons are clear of the sheet.
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace korvel::ui {

// The frame the desktop draws around a top-level window: its own as soon as the desktop has said
// how wide it is, else `parDefaut` (the frame of another window of the program).
QMargins bordsFenetre(const QWidget* fenetre, const QMargins& parDefaut = {});

// How many of the shown buttons of `fenetre` would lie under `cadre` (screen coordinates) if the
// window's frame had its top-left corner at `coin`, with `bords` as its frame.
int boutonsSous(const QWidget* fenetre, QPoint coin, const QMargins& bords, const QRect& cadre);

// Leaves `liste` where it is when it lies clear of `feuille`. Otherwise moves it, on the screen
// the sheet is on, to the first of these places that keeps the whole list clear of the sheet and
// inside the screen (below the menu bar of the window that opened the list, zoneSousBarreOuvrante): above the sheet, below it, on its right, on its left (each as near to the
// list's own place as the screen allows). When the screen has no such place, the list goes, of its
// own place and those four brought inside the screen, to the one where its buttons are clear of
// the sheet with the least of it under the sheet; when there is none, it stays. Nothing is done
// while either window is hidden.
void placerHorsDe(QWidget* liste, const QWidget* feuille);

}  // namespace korvel::ui
