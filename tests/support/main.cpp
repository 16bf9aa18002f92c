// Test programs run inside a QApplication (offscreen), so that windows can be created and driven:
// on two screens (Ecrans.h), with Qt's texts in French and the wheel's rule (Molette.h) as in the
// program.
#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "Ecrans.h"
#include "IconesGardees.h"
#include "Molette.h"
#include "Traductions.h"

namespace {

QByteArray ecranJson(const char* nom, const QRect& r) {
  return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5})")
      .arg(QLatin1String(nom))
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
  QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
  if (plateforme.isEmpty()) plateforme = "offscreen";
  // The offscreen platform reads its screens from a file when it starts.
  QTemporaryFile ecrans;
  if (plateforme == "offscreen" && ecrans.open()) {
    ecrans.write("{\"screens\": [" + ecranJson("Petit", korvel::test::kEcranPetit) + ", " +
                 ecranJson("Portable", korvel::test::kEcranPortable) + "]}");
    ecrans.flush();
    plateforme += ":configfile=" + ecrans.fileName().toLocal8Bit();
  }
  qputenv("QT_QPA_PLATFORM", plateforme);
  QApplication app(argc, argv);
  korvel::ui::installerFrancais(app);
  korvel::ui::installerMolette(app);
  korvel::ui::installerIconesGardees(app);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
