#pragma once
// Reading boxes and giving windows the focus, for the tests of every window.
#include <QString>
#include <QWidget>

class QComboBox;

namespace korvel::test {

// The text a user sees in a box: the whole text of a masked box with its fixed and prompt
// characters ("__/__/____"), the text of a line edit, a combo box, a label, a text editor (plain)
// or a button; empty for anything else.
QString texteBoite(QWidget* boite);

// Shows the window and makes it the active window, so that focus changes (Tab, Enter, clicks)
// send their focus events as they do on a desktop and the boxes' entering and leaving rules run.
void activer(QWidget* fenetre);

// Empties a box (a masked box back to its empty text), types `texte` into it, then leaves it
// and lets the queued events run: the box's leaving checks have run when it returns.
void saisir(QWidget* boite, const QString& texte);

// Turns the mouse wheel by `crans` notches (positive: towards the breeder, the sheet scrolling
// down) with the pointer over the middle of `sous`. The turn comes through the window system as a
// real wheel does: to the widget under the pointer first, then on to the widgets that hold it
// while each refuses it. The events it sends have run when it returns.
void tournerMolette(QWidget* sous, int crans);

// The width of a combo box's drop-down list as it opens: the list is opened, read and closed.
// A long list is fitted to its items when it first opens, not before.
int largeurListeOuverte(QComboBox* liste);

}  // namespace korvel::test
