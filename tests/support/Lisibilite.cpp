#include "Lisibilite.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

#include "Grille.h"

namespace korvel::test {
namespace {

QString sansEsperluette(QString t) {
  t.replace(QLatin1String("&&"), QString(QChar(0xE000)));
  t.remove(QLatin1Char('&'));
  t.replace(QChar(0xE000), QLatin1Char('&'));
  return t;
}

QString nom(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where the caption of a control is drawn, in the control's coordinates, and its text; an empty
// rectangle for a control without caption.
struct Legende {
  QString texte;
  QRect place;  // the room the style gives the text
};

Legende legende(const QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  if (auto* b = qobject_cast<const QRadioButton*>(w); b || qobject_cast<const QCheckBox*>(w)) {
    const auto* bouton = static_cast<const QAbstractButton*>(w);
    QStyleOptionButton o;
    o.initFrom(w);
    o.text = bouton->text();
    const QRect r = w->style()->subElementRect(b ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, w);
    return {sansEsperluette(bouton->text()), r};
  }
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    const int cadre = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    return {sansEsperluette(b->text()), w->rect().adjusted(cadre, 0, -cadre, 0)};
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->wordWrap() || l->textFormat() == Qt::RichText) return {};
    const int retrait = l->indent() > 0 ? l->indent() : 0;
    return {l->text(), l->contentsRect().adjusted(l->margin() + retrait, 0, -l->margin(), 0)};
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox o;
    o.initFrom(w);
    o.text = g->title();
    o.lineWidth = 1;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.textAlignment = g->alignment();
    const QRect etiquette = w->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, w);
    // The style gives the title the room it needs: it must lie inside the frame.
    return {sansEsperluette(g->title()), etiquette.intersected(w->rect())};
  }
  return {};
}

}  // namespace

QStringList legendesCoupees(QWidget* fenetre) {
  QStringList coupees;
  QList<QWidget*> tous = fenetre->findChildren<QWidget*>();
  tous.prepend(fenetre);
  for (QWidget* w : tous) {
    if (!w->isVisible() || w->isWindow() != (w == fenetre)) continue;
    if (auto* g = qobject_cast<ui::Grille*>(w)) {
      const QFontMetrics fm = g->horizontalHeader()->fontMetrics();
      const int marge = g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g);
      for (int c = 0; c < g->colonnes(); ++c) {
        if (g->isColumnHidden(c)) continue;
        const QString t = g->texte(0, c);
        const int besoin = fm.horizontalAdvance(t) + 2 * marge;
        if (besoin > g->columnWidth(c))
          coupees << QStringLiteral("%1: colonne %2 \"%3\" (%4 px pour %5)")
                         .arg(nom(g)).arg(c).arg(t).arg(g->columnWidth(c)).arg(besoin);
      }
      continue;
    }
    Legende l = legende(w);
    if (l.texte.trimmed().isEmpty()) continue;
    // Spaces at the end of a caption draw nothing: they cannot be cut.
    while (l.texte.endsWith(QLatin1Char(' '))) l.texte.chop(1);
    const int besoin = w->fontMetrics().horizontalAdvance(l.texte);
    if (besoin > l.place.width()) {
      coupees << QStringLiteral("%1: \"%2\" (%3 px pour %4)").arg(nom(w), l.texte).arg(l.place.width()).arg(besoin);
      continue;
    }
    // The text must not lie under a shown control placed over it: its line, where the control
    // draws it (at the top or in the middle of its room).
    QWidget* parent = w->parentWidget();
    if (!parent || w == fenetre) continue;
    const int hauteur = std::min(w->fontMetrics().height(), l.place.height());
    const auto* etiquette = qobject_cast<const QLabel*>(w);
    const int haut = etiquette && (etiquette->alignment() & Qt::AlignTop) ? l.place.top()
                     : etiquette && (etiquette->alignment() & Qt::AlignBottom)
                         ? l.place.bottom() + 1 - hauteur
                         : l.place.top() + (l.place.height() - hauteur) / 2;
    const QRect texte = QRect(l.place.left(), haut, besoin, hauteur).translated(w->pos());
    const QObjectList& freres = parent->children();
    for (qsizetype i = freres.indexOf(w) + 1; i < freres.size(); ++i) {
      auto* s = qobject_cast<QWidget*>(freres[i]);
      if (s && s->isVisible() && !s->isWindow() && s->geometry().intersects(texte)) {
        coupees << QStringLiteral("%1: \"%2\" couvert par %3").arg(nom(w), l.texte, nom(s));
        break;
      }
    }
  }
  return coupees;
}

QString horsEcran(QWidget* fenetre, const QRect& ecran) {
  const QRect cadre = fenetre->frameGeometry();
  if (!ecran.contains(cadre))
    return QStringLiteral("%1 (%2,%3 %4x%5) hors de l'écran %6x%7")
        .arg(nom(fenetre))
        .arg(cadre.x()).arg(cadre.y()).arg(cadre.width()).arg(cadre.height())
        .arg(ecran.width()).arg(ecran.height());
  return {};
}

QStringList cellulesCoupees(const ui::Grille& grille) {
  QStringList coupees;
  const QFontMetricsF fm(grille.font());
  // The room the grid paints a cell's text in: its column less a margin on either side.
  const int marge = grille.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grille) + 1;
  for (int c = 0; c < grille.colonnes(); ++c) {
    if (grille.isColumnHidden(c) || grille.columnWidth(c) <= 0) continue;
    const int place = grille.columnWidth(c) - 2 * marge;
    for (int l = 1; l < grille.lignes(); ++l) {
      const QString t = grille.texte(l, c);
      if (t.isEmpty()) continue;
      // The text is painted at its width with its fractions of a pixel.
      if (const qreal besoin = fm.horizontalAdvance(t); besoin > place)
        coupees << QStringLiteral("%1 row %2, column %3: %4 (needs %5 pixels, has %6)")
                       .arg(grille.objectName())
                       .arg(l)
                       .arg(c)
                       .arg(t)
                       .arg(std::ceil(besoin))
                       .arg(place);
    }
  }
  return coupees;
}

}  // namespace korvel::test
