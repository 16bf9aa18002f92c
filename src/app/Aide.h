#pragma once
// Help: the manual "Aide_générale.pdf" of the program's folder, opened with the desktop's PDF
// viewer. A missing manual, or no viewer to open it, is said with a message.
#include <QString>

class QWidget;

namespace korvel::app {

inline constexpr const char* kManuel = "Aide_générale.pdf";

// The manual's path in `dossierProgramme`.
QString cheminAide(const QString& dossierProgramme);

// "Aide": opens the manual of the program's folder (QCoreApplication::applicationDirPath()).
void OuvrirAide(QWidget* parent);
// The same with the manual looked for in `dossierProgramme`; true when a viewer opened it.
bool OuvrirAide(QWidget* parent, const QString& dossierProgramme);

}  // namespace korvel::app
