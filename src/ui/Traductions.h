#pragma once
// Qt's own texts in French: the buttons of message boxes ("Oui", "Non", "Annuler"), the print and
// file dialogs, the calendar's months and days. Both the program and the tests call it once,
// right after the application object is made.
class QCoreApplication;

namespace korvel::ui {

// Makes French the default language of the application and loads Qt's French translations
// (qtbase_fr.qm, from Debian's qt6-translations-l10n) from Qt's translations folder. False when
// the file cannot be loaded: Qt's texts then stay in English.
bool installerFrancais(QCoreApplication& application);

}  // namespace korvel::ui
