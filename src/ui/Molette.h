#pragma once
// The mouse wheel over a drop-down list or a spin box changes its value only while that box has
// the keyboard focus (the breeder clicked it or came to it with Tab or Enter). Over any other such
// box the wheel goes on to what holds it, as over a label: a sheet in a scroll area scrolls, and no
// value changes without a sign. The boxes no longer take the focus from the wheel either. Both the
// program and the tests install it once, right after the application object is made, so every
// window of the program follows it without a word of its own.
class QApplication;

namespace korvel::ui {

void installerMolette(QApplication& application);

}  // namespace korvel::ui
