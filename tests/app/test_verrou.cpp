// One program at a time on a data folder: the lock taken at start-up, the second program refused
// before it touches any file, the lock of a program that crashed taken over, and each other lock
// left in the folder told apart.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include <sys/resource.h>

#include "DossierTemporaire.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Fichiers.h"
#include "JournalEcritures.h"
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

// A lock file that cannot be written: on a full disk the refusal says the disk is full; for any
// other cause it still asks to check the right to write there. The lock's write is made to fail
// for real (no file may grow while the size limit is 0, as on a disk with no room left), and the
// test kit's full disk gives the cause the program finds.
TEST(VerrouDossier, ALockThatCannotBeWrittenSaysWhetherTheDiskIsFull) {
  struct Cas {
    const char* quoi;
    int echec;  // the store's write that fails as on a full disk (0: none)
    std::string cause;
  };
  const Cas cas[] = {
      {"a full disk", 1, "le disque est plein"},
      {"another cause", 0, "vérifiez que vous pouvez écrire dans ce dossier"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    test::DossierTemporaire dossier;
    VerrouDossier verrou;
    Resultat r;
    {
      // No file grows while this lives (the signal of a file grown past the limit ignored).
      struct TailleNulle {
        rlimit avant{};
        void (*signalAvant)(int) = SIG_DFL;
        TailleNulle() {
          getrlimit(RLIMIT_FSIZE, &avant);
          signalAvant = std::signal(SIGXFSZ, SIG_IGN);
          rlimit nulle = avant;
          nulle.rlim_cur = 0;
          setrlimit(RLIMIT_FSIZE, &nulle);
        }
        ~TailleNulle() {
          setrlimit(RLIMIT_FSIZE, &avant);
          std::signal(SIGXFSZ, signalAvant);
          essai::echouerALEcriture(0);
        }
      } tailleNulle;
      essai::echouerALEcriture(c.echec);
      r = demarrer(verrou);
    }
    EXPECT_FALSE(r);
    EXPECT_FALSE(verrou.pris());
    EXPECT_EQ(r.message, "Le dossier de données " + fs::current_path().string() +
                             " ne peut pas être réservé à ce programme (fichier \\Korvel.lck) : " + c.cause +
                             ". Aucun fichier n'a été ouvert.");
    EXPECT_EQ(fichiersDuDossier(), (std::map<std::string, std::string>{})) << "no file left behind";
  }
}

// The start undoes a save cut short, once the lock is its own: the save journal of a program that
// still runs on the folder is not touched by a second program, which is refused; a folder without
// journal opens with every byte as it was.
TEST(VerrouDossier, TheStartUndoesASaveCutShortOnlyOnceTheLockIsItsOwn) {
  test::DossierTemporaire dossier;
  {
    VerrouDossier premier;
    ASSERT_TRUE(demarrer(premier));
  }
  ASSERT_TRUE(ecrireCompteur(compteurs::Agenda, 2));
  const auto avant = fichiersDuDossier();
  {
    VerrouDossier sansJournal;
    ASSERT_TRUE(demarrer(sansJournal));
    auto ouvert = fichiersDuDossier();
    ouvert.erase((fs::current_path() / "Korvel.lck").string());
    EXPECT_EQ(ouvert, avant);
  }

  // A save of the first program has written its journal and its count.
  auto premier = std::make_unique<VerrouDossier>();
  ASSERT_TRUE(demarrer(*premier));
  JournalEcritures journal;
  journal.noter(Emplacement::fichierEntier(compteurs::Agenda.chemin));
  ASSERT_TRUE(journal.ouvrir());
  ASSERT_TRUE(ecrireCompteur(compteurs::Agenda, 3));
  const auto pendant = fichiersDuDossier();
  VerrouDossier second;
  EXPECT_FALSE(demarrer(second));
  EXPECT_EQ(fichiersDuDossier(), pendant);
  EXPECT_TRUE(existe(chemins::Journal));

  // The first program is killed there; the next start puts the count back.
  premier.reset();
  VerrouDossier apres;
  ASSERT_TRUE(demarrer(apres));
  EXPECT_FALSE(existe(chemins::Journal));
  EXPECT_EQ(test::octets(compteurs::Agenda.chemin), "2\r\n");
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

namespace korvel {
namespace {

// What a lock left in the folder makes of the next start, case by case: a lock of this computer
// whose program is gone is taken over; an unreadable lock or a folder of that name is named, to be
// removed; another computer's lock names that computer and when it was taken; a lock of a
// program that runs here refuses as before.
TEST(VerrouDossier, EachLockLeftInTheFolderIsToldApart) {
  const QString ici = QSysInfo::machineHostName();
  const QByteArray idMachine = QSysInfo::machineUniqueId(), idDemarrage = QSysInfo::bootUniqueId();
  // This test program, running.
  const QByteArray nous = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                          QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' + ici.toUtf8() +
                          '\n' + idMachine + '\n' + idDemarrage + '\n';
  // A process number no process has (above the system's highest).
  const QByteArray disparu = "99999999\nkorvel\n" + ici.toUtf8() + '\n' + idMachine + '\n' + idDemarrage + '\n';
  enum class Issue { Pris, Refuse };
  struct Cas {
    const char* quoi;
    std::function<void()> poser;
    Issue issue;
    std::vector<std::string> morceaux;  // what the refusal says, in this order
  };
  const QDateTime pose(QDate(2026, 2, 3), QTime(14, 5));
  auto fichier = [](const QByteArray& contenu) {
    return [contenu] { test::poser("\\Korvel.lck", contenu.toStdString()); };
  };
  const Cas cas[] = {
      {"this computer, its program gone", fichier(disparu), Issue::Pris, {}},
      {"no computer named, its program gone", fichier("99999999\nkorvel\n\n"), Issue::Pris, {}},
      {"this computer before it restarted (the process number now another's)",
       fichier("1\nkorvel\n" + ici.toUtf8() + '\n' + idMachine + "\nun-autre-demarrage\n"), Issue::Pris, {}},
      {"this computer, its program running", fichier(nous), Issue::Refuse,
       {"est déjà ouvert par un autre programme Korvel.\rUn seul programme à la fois peut y travailler : fermez "
        "l'autre avant de recommencer. Aucun fichier n'a été ouvert."}},
      {"an empty lock (a power cut as it was made)", fichier(""), Issue::Refuse,
       {" ne peut pas être ouvert : le fichier ", "/Korvel.lck, qui le réserve à un seul programme, est illisible (vide ou "
        "abîmé, après une coupure de courant ou une copie du dossier).\rSi aucun programme Korvel ne travaille sur ce "
        "dossier, supprimez ce fichier, puis relancez le programme. Aucun fichier n'a été ouvert."}},
      {"a damaged lock", fichier("\x01\x02garbage"), Issue::Refuse, {"/Korvel.lck, qui le réserve", "est illisible"}},
      {"a folder of that name", [] { fs::create_directory("Korvel.lck"); }, Issue::Refuse,
       {" ne peut pas être ouvert : un dossier ", "/Korvel.lck se trouve à la place du fichier qui le réserve à un seul "
        "programme.\rSupprimez ce dossier, puis relancez le programme. Aucun fichier n'a été ouvert."}},
      {"another computer's lock", fichier("4242\nkorvel\nbergerie-pc\n\n\n"), Issue::Refuse,
       {" est ouvert par un programme Korvel sur l'ordinateur « bergerie-pc » depuis le 03/02/2026 à 14:05.\rUn "
        "seul programme à la fois peut y travailler : fermez-le sur cet ordinateur avant de recommencer. S'il n'y "
        "est plus ouvert (l'ordinateur s'est arrêté sans le fermer, ou le dossier a été copié de cet ordinateur), "
        "supprimez le fichier ",
        "/Korvel.lck, puis relancez le programme. Aucun fichier n'a été ouvert."}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    test::DossierTemporaire dossier;
    c.poser();
    if (fs::is_regular_file("Korvel.lck")) {
      QFile f(QStringLiteral("Korvel.lck"));
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(pose, QFileDevice::FileModificationTime));
    }
    VerrouDossier verrou;
    const Resultat r = demarrer(verrou);
    if (c.issue == Issue::Pris) {
      EXPECT_TRUE(r) << r.message;
      EXPECT_TRUE(verrou.pris());
      EXPECT_TRUE(fs::exists("Init.fic")) << "the data tree made";
      continue;
    }
    EXPECT_FALSE(r);
    EXPECT_FALSE(verrou.pris());
    EXPECT_FALSE(fs::exists("Init.fic")) << "nothing read or written";
    std::size_t depuis = 0;
    const std::string debut = "Le dossier de données " + fs::current_path().string();
    EXPECT_EQ(r.message.find(debut), 0u) << r.message;
    for (const std::string& m : c.morceaux) {
      const std::size_t ou = r.message.find(m, depuis);
      EXPECT_NE(ou, std::string::npos) << "« " << m << " » in: " << r.message;
      if (ou != std::string::npos) depuis = ou + m.size();
    }
  }
}

}  // namespace
}  // namespace korvel
