/*
 * Sets the default locale to French, then installs Qt's own translator for it.
 */
#include "Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvel::ui {

bool installerFrancais(QCoreApplication& application) {
  const QLocale francais(QLocale::French, QLocale::France);
  QLocale::setDefault(francais);
  // The application is its parent and frees it: Qt uses the translator long after this function
  // returns.
  auto* traducteur = new QTranslator(&application);
  if (!traducteur->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traducteur;
    return false;
  }
  return QCoreApplication::installTranslator(traducteur);
}

}  // namespace korvel::ui
