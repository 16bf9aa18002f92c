#pragma once
// The full-size farm written by its generator (korvel_ferme) into a folder of the test.
#ifdef KORVEL_FERME
#include <QProcess>
#include <QString>
#include <filesystem>

namespace korvel::test {

// Runs the generator on `dossier`: its exit code (-1 when it did not end), its messages in `erreurs`.
inline int ecrireFerme(const std::filesystem::path& dossier, QString* erreurs = nullptr) {
  QProcess p;
  p.start(QStringLiteral(KORVEL_FERME), {QString::fromStdString(dossier.string())});
  if (!p.waitForFinished(120000)) return -1;
  if (erreurs) *erreurs = QString::fromUtf8(p.readAllStandardError());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace korvel::test
#endif
