// Korvel: the flock manager of one sheep farm. Its data lives in the folder it starts in.
#include <QApplication>

#include "Agenda.h"
#include "Initialisation.h"
#include "Messages.h"
#include "Modules.h"
#include "Registre.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Korvel");
  if (korvel::Resultat r = korvel::preparerDonnees(); !r) {
    korvel::ui::erreur(nullptr,
                       QString::fromStdString(r.message) +
                           "\rLes fichiers de données n'ont pas pu être créés ; la création sera reprise au prochain "
                           "démarrage.",
                       "Trevane - Korvel");
    return 1;
  }
  korvel::app::enregistrerModules();
  QWidget* agenda = korvel::ui::charger("Agenda");
  agenda->showMaximized();
  return app.exec();
}
