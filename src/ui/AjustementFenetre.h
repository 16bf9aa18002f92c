#pragma once
// What every window of the registry gets when it is shown, so that it reads whole at the font in
// use and fits the screen it opens on, whatever sizes its design gave:
//  - a control placed by hand (no layout) whose caption, date, number or list items need more room
//    than its design width is widened, and the controls to its right in the same rows move right
//    by as much; a frame and the window grow with what they hold (elargirControles);
//  - every drop-down list opens as wide as its longest item (ajusterListeDeroulante);
//  - a window that is not maximized is moved inside the screen's available area (placerDansEcran).
// The registry runs ajusterFenetre on each show of a loaded window; nothing is to be called by the
// windows themselves.
class QComboBox;
class QWidget;

namespace korvel::ui {

// The width in pixels that `controle` needs so that nothing it shows is cut at its font: the
// caption of a button, an option, a box label or a frame title, the widest text a masked box can
// hold, the longest item (without its padding blanks) of a list. 0 for a control without such a
// rule (a text box, a grid, a container).
int largeurNecessaire(const QWidget* controle);

// Widens, inside `racine` and each frame it holds, every control placed by hand that is narrower
// than largeurNecessaire, moving the controls that follow it in its rows. Controls under a layout
// are left to their layout. Hidden controls are widened inside themselves but move nothing.
void elargirControles(QWidget* racine);

// The drop-down list of the combo box opens at least as wide as its longest item, now and after
// each change of its items (installed once per combo box).
void ajusterListeDeroulante(QComboBox* combo);

// Moves a top-level window that is neither maximized nor full-screen inside the available area of
// the screen it lies on (its top-left corner first, when it is larger than the screen).
void placerDansEcran(QWidget* fenetre);

// All of the above for a window about to be shown.
void ajusterFenetre(QWidget* fenetre);

// Makes `fenetre` run ajusterFenetre each time it is shown (done by the registry).
void installerAjustement(QWidget* fenetre);

}  // namespace korvel::ui
