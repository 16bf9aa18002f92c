#pragma once
// Keys typed as a breeder types them: each one goes to the widget that has the keyboard focus when
// it is typed, not to a box named beforehand, so a window that takes the focus meanwhile gets the
// keys that follow.
#include <QString>

namespace korvel::test {

// Types `texte` key by key. On a real X display the keys go through the X server (xdotool), a few
// tens of milliseconds apart, while the program runs its events; elsewhere each key is sent to
// `QApplication::focusWidget()` of that moment (none: the key is lost), the queued events run
// between two keys.
void taperAuClavier(const QString& texte);

}  // namespace korvel::test
