// One program at a time on a data folder: the lock taken at start-up, the second program refused
// before it touches any file, and the lock of a program that crashed taken over.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>
#include <map>

#include "DossierTemporaire.h"
#include "Fichiers.h"
#include "VerrouDossier.h"

namespace fs = std::filesystem;

namespace korvel {
namespace {

using app::VerrouDossier;

// Every file of the current folder with its bytes.
std::map<std::string, std::string> fichiersDuDossier() {
  std::map<std::string, std::string> f;
  for (const auto& e : fs::recursive_directory_iterator(fs::current_path()))
    if (e.is_regular_file()) f[e.path().string()] = test::octets("\\" + fs::relative(e.path()).string());
  return f;
}

TEST(VerrouDossier, ASecondProgramIsRefusedBeforeTouchingAFile) {
  test::DossierTemporaire dossier;
  {
    VerrouDossier premier;
    ASSERT_TRUE(demarrer(premier));
    EXPECT_TRUE(premier.pris());
    EXPECT_TRUE(fs::exists("Korvel.lck"));
    EXPECT_TRUE(fs::exists("Init.fic"));
    const auto avant = fichiersDuDossier();

    VerrouDossier second;
    const Resultat r = demarrer(second);
    EXPECT_FALSE(r);
    EXPECT_FALSE(second.pris());
    EXPECT_EQ(r.message.find("Le dossier de données " + fs::current_path().string() +
                             " est déjà ouvert par un autre programme Korvel.\rUn seul programme à la fois peut y "
                             "travailler : fermez l'autre avant de recommencer."),
              0u)
        << r.message;
    EXPECT_EQ(fichiersDuDossier(), avant);
    // Taken again by the program that holds it, the lock stays its own.
    EXPECT_TRUE(premier.prendre());
  }
  // The first program ended: its lock went with it.
  EXPECT_FALSE(fs::exists("Korvel.lck"));
  VerrouDossier apres;
  EXPECT_TRUE(demarrer(apres));
}

TEST(VerrouDossier, AnEmptyFolderOpenedElsewhereGetsNoFile) {
  test::DossierTemporaire dossier;
  VerrouDossier premier;
  ASSERT_TRUE(premier.prendre());
  VerrouDossier second;
  EXPECT_FALSE(demarrer(second));
  // Only the first program's lock: the second did not create the data tree.
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(fs::current_path())) noms.push_back(e.path().filename().string());
  EXPECT_EQ(noms, std::vector<std::string>{"Korvel.lck"});
}

// Waits until `condition` holds, at most `ms` milliseconds.
template <class Condition>
bool attendre(Condition condition, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > ms) return false;
    QThread::msleep(20);
  }
  return true;
}

// The program itself holds the folder: this one is refused; once the program is killed (a crash:
// its lock file stays behind), the next start takes the folder over.
TEST(VerrouDossier, TheProgramHoldsItsFolderAndACrashedProgramsLockDoesNotBlock) {
  test::DossierTemporaire dossier;
  QProcess programme;
  programme.setWorkingDirectory(QString::fromStdString(dossier.racine().string()));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  programme.setProcessEnvironment(env);
  programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  programme.start(QStringLiteral(KORVEL_PROGRAMME), {});
  ASSERT_TRUE(programme.waitForStarted());
  // The program has started once it holds the lock and has made its data tree.
  ASSERT_TRUE(attendre([] { return fs::exists("Korvel.lck") && fs::exists("Init.fic"); }));
  ASSERT_EQ(programme.state(), QProcess::Running);
  // Its start-up over: its files stay as they are for a while.
  auto avant = fichiersDuDossier();
  ASSERT_TRUE(attendre([&] {
    QThread::msleep(300);
    auto maintenant = fichiersDuDossier();
    std::swap(maintenant, avant);
    return maintenant == avant;
  }));

  VerrouDossier second;
  const Resultat r = demarrer(second);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("est déjà ouvert par un autre programme Korvel"), std::string::npos) << r.message;
  EXPECT_EQ(fichiersDuDossier(), avant);

  programme.kill();
  ASSERT_TRUE(programme.waitForFinished());
  ASSERT_TRUE(fs::exists("Korvel.lck"));
  VerrouDossier apres;
  EXPECT_TRUE(demarrer(apres));
  EXPECT_TRUE(apres.pris());
}

}  // namespace
}  // namespace korvel
