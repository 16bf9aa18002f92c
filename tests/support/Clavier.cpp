/*
 * Types a text into whichever widget holds the focus, by a route picked from Qt's platform name:
 * an xdotool process on xcb, key clicks handed straight to the widget elsewhere.
 */
#include "Clavier.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "Essai.h"

namespace korvel::test {

void taperAuClavier(const QString& texte) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), texte});
    if (!xdotool.waitForStarted(5000)) {
      ADD_FAILURE() << "xdotool could not be started";
      return;
    }
    // The program runs its events while the keys come, as under a breeder's fingers.
    if (!QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000))
      ADD_FAILURE() << "xdotool did not end";
    // xdotool can end before its last keys have reached the program's event queue.
    QTest::qWait(200);
    traiterEvenements();
    return;
  }
  for (const QChar c : texte) {
    // The focus is read again for each character, since the previous key may have moved it.
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, c.toLatin1());
    traiterEvenements();
  }
}

}  // namespace korvel::test
