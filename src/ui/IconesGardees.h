#pragma once
// The arrows a calendar shows on its month buttons are standard icons of the style, which the
// style makes anew for each calendar from its image files (three sizes per arrow, each decoded):
// every window with a calendar paid for them as it was built. With this installed, the style
// makes each arrow once and every calendar after the first shows the same icon. The program and the
// tests install it once, right after the application object is made, as do the benchmarks of the
// windows on a display and of the medicines catalogue.
class QApplication;

namespace korvel::ui {

void installerIconesGardees(QApplication& application);

}  // namespace korvel::ui
