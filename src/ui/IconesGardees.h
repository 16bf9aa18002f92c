#pragma once
// The arrows a calendar shows on its month buttons are standard icons of the style, which the
// style makes anew for each calendar from its image files (three sizes per arrow, each decoded):
// every window with a calendar paid for them as it was built. With this installed, the style
// makes each arrow once and every calendar after the first shows the same icon. The program and the
// tests install it once, right after the application object is made, as do the benchmarks of the
// windows on a display and of the medicines catalogue.
//
// The arrows are Qt's own images, whatever icon theme the desktop names: the style would first
// look for them through the theme's folders, a search that costs the first calendar of a run
// several milliseconds and that finds nothing on a desktop without such a theme.
#include <QIcon>
#include <QStyle>

class QApplication;

namespace korvel::ui {

void installerIconesGardees(QApplication& application);

// The arrow `fleche` (SP_ArrowLeft or SP_ArrowRight) from Qt's own images, at 16, 32 and 128
// pixels; a null icon for any other icon, or where this Qt holds no such images.
QIcon flecheDeQt(QStyle::StandardPixmap fleche);

}  // namespace korvel::ui
