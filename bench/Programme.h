#pragma once
// What the main of every benchmark program does around its benchmarks: the platform it draws on,
// the folder it writes its farm in, and the day that farm is written as of. (Its benchmarks are run
// and reported by executer, Rapport.h.)
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <filesystem>
#include <string>
#include <system_error>

#include "Dates.h"
#include "Partage.h"

namespace korvel::bench {

// Offscreen, unless QT_QPA_PLATFORM names another platform (the runs on an X display). Called
// before the application object is made.
inline void plateformeParDefaut() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

// The folder a program writes its farm in and works in: its own, under the system's temporary
// folder, named after the program and its process, so that runs at the same time on one machine
// never remove each other's. Made empty and entered when made; left and removed when the program
// ends, an early end included.
class DossierDuBanc {
 public:
  explicit DossierDuBanc(const std::string& programme)
      : chemin_(std::filesystem::temp_directory_path() /
                ("korvel-bench-" + programme + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(chemin_);
    std::filesystem::create_directories(chemin_);
    std::filesystem::current_path(chemin_);
  }
  ~DossierDuBanc() {
    std::error_code e;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), e);
    std::filesystem::remove_all(chemin_, e);
  }
  DossierDuBanc(const DossierDuBanc&) = delete;
  DossierDuBanc& operator=(const DossierDuBanc&) = delete;

 private:
  std::filesystem::path chemin_;
};

// The day the farm is written as of, and the day the windows open on ("dd/mm/yyyy").
inline void fixerJour(const char* jour) {
  fixerAujourdhui(lireDate(jour));
  partage::DateDuJour = QString::fromLatin1(jour);
}

}  // namespace korvel::bench
