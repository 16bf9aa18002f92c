#pragma once
// The look of the farm windows and of the lot editor: orange frames with a coloured caption, white
// bold labels on dark orange (or teal), boxes in the design's 8-point type.
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <utility>

#include "FenetresTypes.h"

#include "FenetresTypes.h"

namespace korvel::references {

inline const QColor kOrangeCadre(255, 192, 128);
inline const QColor kOrangeEtiquette(255, 128, 0);
inline const QColor kSarcelleEtiquette(0, 128, 128);
inline const QColor kRougeTitre(192, 0, 0);
inline const QColor kBleuTitre(0, 0, 192);

// The design's type for boxes, lists and buttons.
inline QFont policeExpl(const QWidget* w) {
  QFont f = w->font();
  f.setPointSizeF(8.25);
  f.setBold(false);
  f.setItalic(false);
  return f;
}

// A frame filled with `fond`, its caption in `encre`, bold italic (`gras` false: italic only).
inline void peindreCadreExpl(QGroupBox* cadre, const QColor& fond, const QColor& encre, bool gras = true) {
  ui::colorer(cadre, fond, encre);
  QFont f = cadre->font();
  f.setPointSizeF(9.75);
  f.setBold(gras);
  f.setItalic(true);
  cadre->setFont(f);
}

// A box label: white bold text on dark orange (or on `fond`).
inline void peindreEtiquetteExpl(QLabel* l, const QColor& fond = kOrangeEtiquette) {
  ui::colorer(l, fond, Qt::white);
  QFont f = policeExpl(l);
  f.setBold(true);
  l->setFont(f);
}

// The list of a list editor ("List1", its left at `gaucheListe` twips) and under it its labelled
// box ("Label1" showing `legende`, "Text1"), in `cadre` at the design's places, in that order.
inline std::pair<QListWidget*, QLineEdit*> listeEtSaisieExpl(QGroupBox* cadre, const QFont& police, int gaucheListe,
                                                             const QString& legende) {
  auto* liste = new QListWidget(cadre);
  liste->setObjectName(QStringLiteral("List1"));
  liste->setFont(police);
  ui::placerControle(liste, gaucheListe, 360, 2640, 2595);
  auto* etiquette = new QLabel(legende, cadre);
  etiquette->setObjectName(QStringLiteral("Label1"));
  peindreEtiquetteExpl(etiquette);
  etiquette->setGeometry(ui::twipsEnPixels(120), ui::twipsEnPixels(3120),
                         std::max(ui::twipsEnPixels(735), ui::largeurLegende(etiquette, etiquette->text())),
                         ui::twipsEnPixels(255));
  auto* texte = new QLineEdit(cadre);
  texte->setObjectName(QStringLiteral("Text1"));
  texte->setFont(police);
  ui::placerControle(texte, 120, 3360, 2640, 285);
  return {liste, texte};
}

}  // namespace korvel::references
