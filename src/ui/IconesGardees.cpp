#include "IconesGardees.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace korvel::ui {
namespace {

// The application's style, but for its arrows: each made once, when asked without an option to
// draw it by (the style makes them alike in both directions of the layout).
class StyleIconesGardees final : public QProxyStyle {
 public:
  explicit StyleIconesGardees(QStyle* base) : QProxyStyle(base) {}

  QIcon standardIcon(StandardPixmap icone, const QStyleOption* option, const QWidget* widget) const override {
    if (option || (icone != SP_ArrowLeft && icone != SP_ArrowRight))
      return QProxyStyle::standardIcon(icone, option, widget);
    QIcon& gardee = icone == SP_ArrowLeft ? gauche_ : droite_;
    if (gardee.isNull()) gardee = flecheDeQt(icone);
    if (gardee.isNull()) gardee = QProxyStyle::standardIcon(icone, option, widget);
    return gardee;
  }

 private:
  mutable QIcon gauche_, droite_;
};

}  // namespace

QIcon flecheDeQt(QStyle::StandardPixmap fleche) {
  QIcon icone;
  if (fleche != QStyle::SP_ArrowLeft && fleche != QStyle::SP_ArrowRight) return icone;
  const QString cote = fleche == QStyle::SP_ArrowLeft ? QStringLiteral("left") : QStringLiteral("right");
  for (const int taille : {16, 32, 128})
    icone.addFile(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(cote).arg(taille),
                  QSize(taille, taille));
  return icone;
}

void installerIconesGardees(QApplication&) {
  if (dynamic_cast<StyleIconesGardees*>(QApplication::style())) return;
  // A new style of the application's kind as the base: the one the application made stays its own
  // to delete.
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (base) QApplication::setStyle(new StyleIconesGardees(base));
}

}  // namespace korvel::ui
