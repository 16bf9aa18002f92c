// Korvel: the flock manager of one sheep farm. Its data lives in the folder it starts in.
#include <QApplication>

#include "Agenda.h"
#include "Messages.h"
#include "Modules.h"
#include "Registre.h"
#include "VerrouDossier.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Korvel");
  // Held until the program ends: no second program works on this folder meanwhile.
  korvel::app::VerrouDossier verrou;
  if (korvel::Resultat r = korvel::app::demarrer(verrou); !r) {
    korvel::ui::erreur(nullptr, QString::fromStdString(r.message), "Trevane - Korvel");
    return 1;
  }
  korvel::app::enregistrerModules();
  QWidget* agenda = korvel::ui::charger("Agenda");
  agenda->showMaximized();
  return app.exec();
}
