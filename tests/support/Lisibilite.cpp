#include "Lisibilite.h"

#include <gtest/gtest.h>
#include "AnnuaireFenetres.h"
#include "Essai.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QCheckBox>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QTabBar>
#include <vector>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include "AjustementFenetre.h"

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

// Whether `w` is a part that a compound control draws for itself (the scroll bars of a grid, the
// text box of a drop-down list, ...): the compound control is checked, not its parts.
bool partieDeControle(const QWidget* w, const QWidget* fenetre) {
  for (const QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QScrollArea*>(p)) return true;
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QCalendarWidget*>(p) || qobject_cast<const QLineEdit*>(p) ||
        qobject_cast<const QAbstractButton*>(p) || qobject_cast<const QTabBar*>(p))
      return true;
  }
  return false;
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
  if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    // The room the box gives its text: inside its frame and margins, 2 pixels on each side.
    QStyleOptionFrame o;
    o.initFrom(w);
    o.lineWidth = e->hasFrame() ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, w) : 0;
    const QRect r = w->style()->subElementRect(QStyle::SE_LineEditContents, &o, w).marginsRemoved(e->textMargins());
    return {e->displayText(), r.adjusted(2, 0, -2, 0)};
  }
  if (auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable()) {
    // The room a drop-down list gives its chosen item: its text field, less the margin the style
    // draws the text at.
    QStyleOptionComboBox o;
    o.initFrom(w);
    o.editable = false;
    o.currentText = c->currentText();
    o.frame = c->hasFrame();
    const QRect r = w->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, w);
    return {c->currentText(), r.adjusted(1, 0, -1, 0)};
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
    if (auto* v = qobject_cast<QListView*>(w); v && v->model() && !partieDeControle(w, fenetre)) {
      // Each row of a list box reads whole: its text inside the list's room, less the margins of a row.
      const QFontMetrics fm = v->fontMetrics();
      const int place =
          v->viewport()->width() - 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
      for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r) {
        const QString t = v->model()->data(v->model()->index(r, v->modelColumn(), v->rootIndex())).toString().trimmed();
        if (const int besoin = fm.horizontalAdvance(t); besoin > place) {
          coupees
              << QStringLiteral("%1: ligne %2 \"%3\" (%4 px pour %5)").arg(nom(v)).arg(r).arg(t).arg(place).arg(besoin);
          break;
        }
      }
      continue;
    }
    Legende l = legende(w);
    if (l.texte.trimmed().isEmpty()) continue;
    // The text box of a drop-down list or a spin box is checked as the box of that control.
    QWidget* boite = w;
    if (qobject_cast<QLineEdit*>(w) &&
        (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())))
      boite = w->parentWidget();
    if (qobject_cast<QLineEdit*>(w) && partieDeControle(boite, fenetre)) continue;
    // Spaces at the end of a caption draw nothing: they cannot be cut.
    while (l.texte.endsWith(QLatin1Char(' '))) l.texte.chop(1);
    const int besoin = w->fontMetrics().horizontalAdvance(l.texte);
    if (besoin > l.place.width()) {
      // A box that shows a text too long for it shows its start, until the breeder moves in it.
      auto* e = qobject_cast<QLineEdit*>(w);
      if (e && !e->hasFocus() && e->cursorPosition() > 0)
        coupees << QStringLiteral("%1: \"%2\" montré depuis le caractère %3, non depuis son début")
                       .arg(nom(boite), l.texte)
                       .arg(e->cursorPosition());
      coupees << QStringLiteral("%1: \"%2\" (%3 px pour %4)").arg(nom(boite), l.texte).arg(l.place.width()).arg(besoin);
      continue;
    }
    if (boite != w) continue;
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

namespace {

// Whether `w` is a control a breeder reads or uses (a button, option, box, list, grid, label), as
// opposed to a frame or panel that holds controls.
bool estControle(const QWidget* w) {
  if (qobject_cast<const QScrollArea*>(w)) return false;  // it holds controls
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLabel*>(w);
}

// Whether `w` is the scrolled contents of a scroll area.
bool contenuDefilant(const QWidget* w) {
  const QWidget* vue = w->parentWidget();
  auto* zone = vue ? qobject_cast<const QScrollArea*>(vue->parentWidget()) : nullptr;
  return zone && zone->widget() == w;
}

// Whether the background under `w` comes from `w` itself.
bool peintSonFond(const QWidget* w) {
  return w->isWindow() || w->autoFillBackground() ||
         (w->testAttribute(Qt::WA_StyledBackground) && w->styleSheet().contains(QLatin1String("background")));
}

}  // namespace

QStringList controlesHorsEcran(QWidget* fenetre, const QRect& ecran) {
  QStringList dehors;
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || w->width() <= 0 || w->height() <= 0) continue;
    if (!estControle(w) || partieDeControle(w, fenetre) || w->property(ui::kHorsDeVue).toBool()) continue;
    const QRect place(w->mapToGlobal(QPoint(0, 0)), w->size());
    // Each frame that holds the control, up to the window or the scrolled contents of a scroll
    // area (reachable by scrolling), must hold it whole.
    QString coupe;
    bool defile = false;
    for (QWidget* c = w; c != fenetre && c->parentWidget(); c = c->parentWidget()) {
      if (contenuDefilant(c)) {
        defile = true;
        break;
      }
      QWidget* p = c->parentWidget();
      if (!QRect(p->mapToGlobal(QPoint(0, 0)), p->size()).contains(place)) {
        coupe = nom(p);
        break;
      }
    }
    if (coupe.isEmpty() && !defile && !ecran.contains(place)) coupe = QStringLiteral("l'écran");
    if (!coupe.isEmpty())
      dehors << QStringLiteral("%1 (%2,%3 %4x%5) hors de %6")
                    .arg(nom(w)).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()).arg(coupe);
  }
  return dehors;
}

QStringList controlesSuperposes(QWidget* fenetre) {
  std::vector<std::pair<QWidget*, QRect>> controles;
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || partieDeControle(w, fenetre)) continue;
    if (!estControle(w) || qobject_cast<QLabel*>(w) || w->property(ui::kHorsDeVue).toBool()) continue;
    // The part of the control in sight: inside each frame that holds it.
    QRect vue(w->mapTo(fenetre, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
      vue &= QRect(p->mapTo(fenetre, QPoint(0, 0)), p->size());
    if (!vue.isEmpty()) controles.emplace_back(w, vue);
  }
  QStringList dessus;
  for (std::size_t i = 0; i < controles.size(); ++i)
    for (std::size_t j = i + 1; j < controles.size(); ++j) {
      const auto& [a, ra] = controles[i];
      const auto& [b, rb] = controles[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      const QRect commun = ra.intersected(rb);
      // Edges that touch or share a pixel or two are not an overlap.
      if (commun.width() > 2 && commun.height() > 2)
        dessus << QStringLiteral("%1 et %2 l'un sur l'autre (%3x%4 px)").arg(nom(a), nom(b)).arg(commun.width()).arg(commun.height());
    }
  return dessus;
}

QStringList legendesPeuContrastees(QWidget* fenetre) {
  QStringList ternes;
  QList<QWidget*> tous = fenetre->findChildren<QWidget*>();
  tous.prepend(fenetre);
  for (QWidget* w : tous) {
    if (!w->isVisible() || !w->isEnabled() || w->isWindow() != (w == fenetre)) continue;
    if (partieDeControle(w, fenetre)) continue;
    QString texte;
    QColor encre, fond;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      texte = b->text();
      encre = b->palette().color(QPalette::ButtonText);
      fond = b->palette().color(QPalette::Button);
      if (b->isFlat()) fond = QColor();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w);
               b && (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))) {
      texte = b->text();
      encre = b->palette().color(QPalette::WindowText);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) continue;
      texte = l->text();
      encre = l->palette().color(l->foregroundRole());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      texte = g->title();
      encre = g->palette().color(QPalette::WindowText);
    }
    if (sansEsperluette(texte).trimmed().isEmpty()) continue;
    if (!fond.isValid())
      for (QWidget* p = w; p; p = p->parentWidget())
        if (peintSonFond(p)) {
          fond = p->palette().color(p->backgroundRole());
          break;
        }
    if (const double r = ui::rapportContraste(encre, fond); r < ui::kContrasteMinimum)
      ternes << QStringLiteral("%1: \"%2\" %3 sur %4 (%5:1)")
                    .arg(nom(w), sansEsperluette(texte).trimmed(), encre.name(), fond.name())
                    .arg(r, 0, 'f', 2);
  }
  return ternes;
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

void verifierCellulesEntieres(const QString& nom, const std::function<bool(const QString&)>& large) {
  SCOPED_TRACE(nom.toStdString());
  QWidget* liste = ui::afficher(nom);
  ASSERT_NE(liste, nullptr);
  traiterEvenements();
  bool montre = false;
  for (const ui::Grille* g : liste->findChildren<ui::Grille*>()) {
    for (int l = 1; l < g->lignes(); ++l)
      for (int c = 0; c < g->colonnes(); ++c)
        if (!g->isColumnHidden(c) && large(g->texte(l, c))) montre = true;
    EXPECT_EQ(cellulesCoupees(*g), QStringList());
  }
  EXPECT_TRUE(montre) << "a wide text is shown";
  ui::dechargerTout();
  traiterEvenements();
}

}  // namespace korvel::test
