#pragma once
// The delegate that paints a Grille's cells.
#include <QStaticText>
#include <QStyledItemDelegate>

namespace korvel::ui {

// Paints the cells of a grid: background, text at the left (or as the column is aligned), nothing
// elided. The texts' layouts are kept for every grid of the program (a register shows the same
// breeds, lots and dates on many rows and repaints the same rows often, and the next window, or the
// same one opened again, shows many of the same texts), so a paint costs little more than drawing
// the glyphs.
class DelegueGrille : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The layout of `texte` in `police`, from the layouts kept.
  static const QStaticText& miseEnPage(const QString& texte, const QFont& police);
};

}  // namespace korvel::ui
