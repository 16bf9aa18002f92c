// The program started where no graphical session can be reached (a remote shell, a service): it
// says so in French and ends with status 1 before it has touched any file of its folder.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

struct Session {
  const char* nom;
  bool display;  // false: no DISPLAY at all; true: a display no X server answers on
};

// A display number no X server of this machine holds (none has its socket or its lock file), from
// :97 up: a developer's machine may run test displays of its own.
QString displayLibre() {
  for (int n = 97;; ++n)
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
        !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
      return QStringLiteral(":%1").arg(n);
}

class SansAffichage : public testing::TestWithParam<Session> {};

TEST_P(SansAffichage, TheProgramSaysInFrenchThatItNeedsAGraphicalSessionAndTouchesNoFile) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  if (GetParam().display) env.insert("DISPLAY", displayLibre());
  env.insert("QT_QPA_PLATFORM", "xcb");
  QProcess korvel;
  korvel.setProcessEnvironment(env);
  korvel.setWorkingDirectory(dossier.path());
  korvel.start(QStringLiteral(KORVEL_PROGRAMME), {});
  ASSERT_TRUE(korvel.waitForFinished(60000));
  const QString erreurs = QString::fromUtf8(korvel.readAllStandardError());
  EXPECT_EQ(korvel.exitStatus(), QProcess::NormalExit) << "no abort";
  EXPECT_EQ(korvel.exitCode(), 1);
  EXPECT_TRUE(erreurs.startsWith("Korvel a besoin d'une session graphique pour s'ouvrir")) << erreurs.toStdString();
  EXPECT_FALSE(erreurs.contains("plugin")) << "none of Qt's own words about its plugins";
  EXPECT_TRUE(korvel.readAllStandardOutput().isEmpty());
  EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
      << "no file created in the folder it started in";
}

INSTANTIATE_TEST_SUITE_P(Sessions, SansAffichage,
                         testing::Values(Session{"SansDisplay", false}, Session{"DisplayInjoignable", true}),
                         [](const testing::TestParamInfo<Session>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace korvel
