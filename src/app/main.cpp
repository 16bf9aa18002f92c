// Korvel: the flock manager of one sheep farm. Its data lives in the folder it starts in.
#include <QApplication>
#include <cstdio>
#include <vector>

#include "IconesGardees.h"
#include "Messages.h"
#include "Modules.h"
#include "Molette.h"
#include "AnnuaireFenetres.h"
#include "Traductions.h"
#include "VerrouDossier.h"
#include "NomsFenetres.h"

namespace {

constexpr const char* kSansSessionGraphique =
    "Korvel a besoin d'une session graphique pour s'ouvrir : aucun affichage n'a pu être joint.\n"
    "Lancez-le depuis le bureau (ou indiquez l'affichage dans DISPLAY ou WAYLAND_DISPLAY).\n";

// What Qt says while the application object is made, kept until it is made: when no graphical
// session can be reached, Qt gives up with a message of its own about its plugins; the program
// says instead, in French, what it needs, and ends before it has touched any file.
struct Demarrage {
  static inline QtMessageHandler precedent = nullptr;
  static inline std::vector<std::pair<QtMsgType, QString>> retenus;
  static inline std::vector<QByteArray> categories;

  static void recevoir(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (type == QtFatalMsg) {
      std::fputs(kSansSessionGraphique, stderr);
      std::_Exit(1);
    }
    retenus.emplace_back(type, message);
    categories.emplace_back(contexte.category ? contexte.category : "default");
  }

  // The application is made: the messages kept go out as Qt would have written them.
  static void terminer() {
    qInstallMessageHandler(precedent);
    for (std::size_t i = 0; i < retenus.size(); ++i) {
      const QMessageLogContext contexte(nullptr, 0, nullptr, categories[i].constData());
      qt_message_output(retenus[i].first, contexte, retenus[i].second);
    }
    retenus.clear();
    categories.clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  Demarrage::precedent = qInstallMessageHandler(&Demarrage::recevoir);
  QApplication app(argc, argv);
  Demarrage::terminer();
  QApplication::setApplicationName("Korvel");
  korvel::ui::installerFrancais(app);
  korvel::ui::installerMolette(app);
  korvel::ui::installerIconesGardees(app);
  // Held until the program ends: no second program works on this folder meanwhile.
  korvel::app::VerrouDossier verrou;
  if (korvel::Resultat r = korvel::app::demarrer(verrou); !r) {
    korvel::ui::erreur(nullptr, QString::fromStdString(r.message), "Trevane - Korvel");
    return 1;
  }
  korvel::app::enregistrerModules();
  QWidget* agenda = korvel::ui::charger(korvel::ui::noms::kAgenda);
  agenda->showMaximized();
  return app.exec();
}
