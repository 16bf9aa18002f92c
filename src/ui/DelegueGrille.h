#pragma once
// The delegate that paints a Grille's cells.
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace korvel::ui {

// Paints the cells of a grid: background, text at the left (or as the column is aligned), nothing
// elided. The texts' layouts
// are kept (a register shows the same breeds, lots and dates on many rows, and repaints the same
// rows often), so a repaint costs little more than drawing the glyphs.
class DelegueGrille : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const QStaticText& miseEnPage(const QString& texte, const QFont& police) const;

  static constexpr qsizetype kTextesGardes = 8192;
  mutable QHash<QString, QStaticText> textes_;
  mutable QFont police_;
};

}  // namespace korvel::ui
