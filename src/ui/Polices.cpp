#include "Polices.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace korvel::ui {
namespace {

QFont famille(const QString& nom, double points) {
  QFont f(nom);
  f.setPointSizeF(points);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace

QStringList policesFixesDeRepli() {
  return {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
}

QFont policeImpression(double points) {
  QFont f(kPoliceImpression);
  f.setPointSizeF(points);
  return f;
}

QFont policeFixe(double points) {
  QFont f = famille(kPoliceFixe, points);
  if (QFontInfo(f).fixedPitch()) return f;
  // Another family answered the name: take an installed fixed-pitch family by its own name, and
  // only that family (a name the system does not hold would again be answered by any other).
  const QStringList installees = QFontDatabase::families();
  for (const QString& nom : policesFixesDeRepli()) {
    if (!installees.contains(nom, Qt::CaseInsensitive)) continue;
    QFont repli = famille(nom, points);
    if (QFontInfo(repli).fixedPitch()) return repli;
  }
  QFont systeme = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  systeme.setPointSizeF(points);
  return systeme;
}

}  // namespace korvel::ui
