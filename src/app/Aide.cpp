/*
 * Finds the PDF manual in a folder and hands it as a local file URL to the Bureau in use, with an
 * error message for each way this can fail.
 */
#include "Aide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "Bureau.h"
#include "Messages.h"

namespace korvel::app {

QString cheminAide(const QString& dossierProgramme) {
  return QDir(dossierProgramme).filePath(QString::fromUtf8(kManuel));
}

void OuvrirAide(QWidget* parent) { OuvrirAide(parent, QCoreApplication::applicationDirPath()); }

bool OuvrirAide(QWidget* parent, const QString& dossierProgramme) {
  const QString titre = QStringLiteral("Trevane - Korvel - Aide");
  const QString manuel = cheminAide(dossierProgramme);
  // Tested before the URL is opened, so a missing manual gets its own message instead of the one
  // about a missing PDF viewer. isFile also refuses a folder bearing the manual's name.
  if (!QFileInfo(manuel).isFile()) {
    ui::erreur(parent, QStringLiteral("Le manuel « %1 » est introuvable dans le dossier du programme (%2).")
                           .arg(QString::fromUtf8(kManuel), QDir::toNativeSeparators(dossierProgramme)),
               titre);
    return false;
  }
  if (!bureau().ouvrirUrl(QUrl::fromLocalFile(manuel))) {
    ui::erreur(parent, QStringLiteral("Aucun lecteur de PDF n'a pu ouvrir le manuel « %1 ».\n"
                                      "Installez un lecteur de PDF pour consulter l'aide.")
                           .arg(QString::fromUtf8(kManuel)),
               titre);
    return false;
  }
  return true;
}

}  // namespace korvel::app
