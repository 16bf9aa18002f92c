/*
 * Paints grid cells directly from the model's data, drawing text from a cache of prepared layouts
 * shared by the delegates. paint reads a cell's appearance once, fills the background, asks
 * miseEnPage for the layout, places or clips the text, then adds the focus frame. The painter's
 * pen and font are deliberately left set for the next cell, so each one is compared before being
 * changed.
 */
#include "DelegueGrille.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "Grille.h"

namespace korvel::ui {

namespace {

// The layouts kept, per font (a grid's cells share its font; the program uses few): at most
// kTextesGardes per font, all let go when one more would be kept.
struct MisesEnPage {
  QFont police;
  QHash<QString, QStaticText> textes;
};
constexpr qsizetype kTextesGardes = 8192;

// Created at the first call and never deleted, so no static destructor releases fonts and layouts
// after the application object has gone.
std::vector<MisesEnPage>& misesEnPage() {
  static auto* m = new std::vector<MisesEnPage>;
  return *m;
}

}  // namespace

void DelegueGrille::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // An index of another model says nothing about rows of modele_, so the standard painting takes
  // it.
  if (index.model() != &modele_) {
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  // Row 0 of the grid is its title row, which the item model does not count: model row 0 is grid
  // row 1.
  const ModeleGrille::Apparence cellule = modele_.apparence(index.row() + 1, index.column());
  const bool choisi = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup groupe = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                      : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                              : QPalette::Inactive;
  // The selection hides the cell's own background and ink. A fond or encre of 0 counts as no
  // colour set.
  if (choisi)
    p->fillRect(option.rect, option.palette.brush(groupe, QPalette::Highlight));
  else if (cellule.fond)
    p->fillRect(option.rect, QColor::fromRgb(cellule.fond));
  const QString& texte = cellule.texte;
  if (!texte.isEmpty()) {
    const QColor encre = !choisi && cellule.encre
                             ? QColor::fromRgb(cellule.encre)
                             : option.palette.color(groupe, choisi ? QPalette::HighlightedText : QPalette::Text);
    const QStaticText& t = miseEnPage(texte, option.font);
    const int marge = option.widget ? option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1 : 3;
    const QRect place = option.rect.adjusted(marge, 0, -marge, 0);
    // At the left unless the column is aligned otherwise.
    const Qt::Alignment alignement = cellule.alignement ? cellule.alignement : Qt::AlignLeft;
    qreal x = place.left();
    // QRect::right() is the last pixel inside, hence the + 1: a place from 10 with width 100 has
    // right() 109, and a text 30 wide starts at 80.
    if (alignement & Qt::AlignRight) x = place.right() + 1 - t.size().width();
    else if (alignement & Qt::AlignHCenter) x = place.left() + (place.width() - t.size().width()) / 2.0;
    // The text takes the pen's colour alone (a plain pen), and is laid out in the painter's font.
    const QPen& stylo = p->pen();
    if (stylo.style() != Qt::SolidLine || stylo.brush().style() != Qt::SolidPattern || stylo.color() != encre)
      p->setPen(encre);
    // The layout was prepared for option.font; drawn with another painter font, it would have to
    // be laid out again.
    if (p->font() != option.font) p->setFont(option.font);
    const QPointF coin(x, place.top() + (place.height() - t.size().height()) / 2.0);
    // An overlong text drops its alignment: 120 pixels set right in 100 would start 20 pixels
    // before the cell and lose its beginning.
    if (t.size().width() > place.width()) {
      // Cut at the cell's margins, from its left.
      p->save();
      p->setClipRect(place, Qt::IntersectClip);
      p->drawStaticText(QPointF(place.left(), coin.y()), t);
      p->restore();
    } else {
      p->drawStaticText(coin, t);
    }
  }
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect f;
    // Copies the part common to all style options, such as the rectangle and the state.
    f.QStyleOption::operator=(option);
    f.backgroundColor = option.palette.color(groupe, choisi ? QPalette::Highlight : QPalette::Window);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, option.widget);
  }
}

// The reference leads into the cache and holds only until the next call, which may clear or grow
// it; paint is done with it by then.
const QStaticText& DelegueGrille::miseEnPage(const QString& texte, const QFont& police) {
  std::vector<MisesEnPage>& toutes = misesEnPage();
  auto m = std::find_if(toutes.begin(), toutes.end(), [&](const MisesEnPage& x) { return x.police == police; });
  if (m == toutes.end()) m = toutes.insert(toutes.end(), MisesEnPage{police, {}});
  QHash<QString, QStaticText>& textes = m->textes;
  // Cleared before the lookup, so the entry returned below is never the one thrown away.
  if (textes.size() > kTextesGardes) textes.clear();
  auto it = textes.find(texte);
  if (it == textes.end()) {
    QStaticText t(texte);
    // Without this, a cell text that looks like markup would be read as rich text.
    t.setTextFormat(Qt::PlainText);
    t.prepare(QTransform(), police);
    it = textes.insert(texte, t);
  }
  return *it;
}

}  // namespace korvel::ui
