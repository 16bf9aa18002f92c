#pragma once
// The delegate that paints a Grille's cells.
#include <QStaticText>
#include <QStyledItemDelegate>

namespace korvel::ui {

class ModeleGrille;

// Paints the cells of a grid: background, text at the left (or as the column is aligned), nothing
// elided. The texts' layouts are kept for every grid of the program (a register shows the same
// breeds, lots and dates on many rows and repaints the same rows often, and the next window, or the
// same one opened again, shows many of the same texts), so a paint costs little more than drawing
// the glyphs.
//
// A cell costs one look at the model (its text, colours and alignment at once), and the painter is
// left with the pen and the font of the cells between one cell and the next: each cell sets only
// what differs from the one before, which a screen of cells in the same ink and font never does.
class DelegueGrille : public QStyledItemDelegate {
 public:
  // The delegate of a grid whose cells `modele` holds.
  DelegueGrille(const ModeleGrille& modele, QObject* parent) : QStyledItemDelegate(parent), modele_(modele) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The layout of `texte` in `police`, from the layouts kept.
  static const QStaticText& miseEnPage(const QString& texte, const QFont& police);

  const ModeleGrille& modele_;
};

}  // namespace korvel::ui
