#include "AjustementFenetre.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "BoiteMasquee.h"

namespace korvel::ui {
namespace {

// A caption as it is drawn: "&&" is one "&", a single "&" marks the shortcut and is not drawn.
QString legendeAffichee(QString t) {
  t.replace(QLatin1String("&&"), QString(QChar(0xE000)));
  t.remove(QLatin1Char('&'));
  t.replace(QChar(0xE000), QLatin1Char('&'));
  return t;
}

// The widest text a masked box can hold: each place to fill holds the widest character it accepts.
QString texteLePlusLarge(const QString& masque, const QFontMetrics& fm) {
  const auto plusLarge = [&fm](const char* jeu) {
    QChar meilleur;
    int largeur = -1;
    for (const char* c = jeu; *c; ++c)
      if (const int l = fm.horizontalAdvance(QLatin1Char(*c)); l > largeur) {
        largeur = l;
        meilleur = QLatin1Char(*c);
      }
    return meilleur;
  };
  const QChar chiffre = plusLarge("0123456789");
  const QChar lettre = plusLarge("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const QChar lettreOuChiffre = fm.horizontalAdvance(lettre) >= fm.horizontalAdvance(chiffre) ? lettre : chiffre;
  QString t;
  for (const QChar m : masque)
    t += m == u'#' ? chiffre : m == u'?' ? lettre : m == u'A' ? lettreOuChiffre : m;
  return t;
}

int largeurListe(const QListView* v) {
  const QAbstractItemModel* modele = v->model();
  if (!modele) return 0;
  const QFontMetrics fm = v->fontMetrics();
  int texte = 0;
  for (int r = 0; r < modele->rowCount(v->rootIndex()); ++r) {
    const QString t = modele->data(modele->index(r, v->modelColumn(), v->rootIndex())).toString();
    texte = std::max(texte, fm.horizontalAdvance(t.trimmed()));
  }
  if (texte == 0) return 0;
  const int defilement = v->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                             ? 0
                             : v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
  // The item's own margins on both sides, the frame, the scroll bar.
  return texte + 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 2) + 2 * v->frameWidth() +
         defilement;
}

// Widgets whose children are placed by the window (frames, panels), as opposed to controls
// whose inner parts belong to Qt (lists, boxes, buttons...).
bool estConteneur(const QWidget* w) {
  if (qobject_cast<const QGroupBox*>(w)) return true;
  if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
      qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
      qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
      qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QTabBar*>(w) ||
      qobject_cast<const QToolBar*>(w))
    return false;
  // A plain widget or frame, or a class of the program built on one.
  for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
    const QLatin1String nom(m->className());
    if (nom == QLatin1String("QWidget") || nom == QLatin1String("QFrame") || nom == QLatin1String("QMainWindow") ||
        nom == QLatin1String("QDialog"))
      return true;
    if (nom.startsWith(QLatin1Char('Q'))) return false;
  }
  return false;
}

std::vector<QWidget*> enfants(const QWidget* w) {
  std::vector<QWidget*> e;
  for (QObject* o : w->children())
    if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) e.push_back(c);
  return e;
}

// Two controls stand in the same row when they share more than half the height of the lower of
// them (a label whose bottom reaches into the box of the next row does not stand in its row).
bool memesLignes(const QWidget* a, const QWidget* b) {
  const int commun = std::min(a->y() + a->height(), b->y() + b->height()) - std::max(a->y(), b->y());
  return commun > 0 && 2 * commun > std::min(a->height(), b->height());
}

int droite(const QWidget* w) { return w->x() + w->width(); }

// The rightmost edge of the shown children.
int etendue(const std::vector<QWidget*>& e) {
  int d = 0;
  for (const QWidget* c : e)
    if (!c->isHidden()) d = std::max(d, droite(c));
  return d;
}

// A width for a widget: its own (fixed widths stay fixed), or the least its parent's layout may
// give it.
void donnerLargeur(QWidget* w, int largeur) {
  if (w->minimumWidth() == w->maximumWidth()) {
    w->setFixedWidth(largeur);
  } else {
    if (w->minimumWidth() > largeur) w->setMinimumWidth(largeur);
    w->resize(largeur, w->height());
  }
  if (QWidget* p = w->parentWidget(); p && p->layout() && !w->isWindow()) w->setMinimumWidth(largeur);
}

// Moves by `d` pixels the siblings of `c` that start at `x` or to its right in the rows `c`
// shares with them, the rows of each sibling moved being added to the band (so that a row of
// controls moves as a whole). Hidden siblings in the band move too but do not widen it.
void pousser(QWidget* c, int x, int d) {
  QWidget* parent = c->parentWidget();
  if (!parent || d <= 0) return;
  constexpr int kTolerance = 2;
  std::vector<QWidget*> bande{c};
  std::vector<QWidget*> restants;
  for (QWidget* s : enfants(parent))
    if (s != c && s->x() >= x - kTolerance) restants.push_back(s);
  std::vector<QWidget*> aDeplacer;
  for (bool ajoute = true; ajoute;) {
    ajoute = false;
    for (auto it = restants.begin(); it != restants.end();) {
      const bool dans = std::any_of(bande.begin(), bande.end(), [&](QWidget* m) { return memesLignes(m, *it); });
      if (!dans) {
        ++it;
        continue;
      }
      aDeplacer.push_back(*it);
      if (!(*it)->isHidden()) {
        bande.push_back(*it);
        ajoute = true;
      }
      it = restants.erase(it);
    }
  }
  for (QWidget* s : aDeplacer) s->move(s->x() + d, s->y());
}

// Widens what `w` holds, then `w` itself as far as its contents grew; returns how many pixels
// `w` grew.
int elargir(QWidget* w) {
  if (auto* v = qobject_cast<QListView*>(w)) v->setTextElideMode(Qt::ElideNone);  // padding blanks never elide
  if (auto* c = qobject_cast<QComboBox*>(w)) ajusterListeDeroulante(c);
  if (!estConteneur(w)) return 0;
  const int avant = w->width();
  std::vector<QWidget*> e = enfants(w);
  if (w->layout()) {
    // Its layout places its children; frames placed by hand inside them are still looked at.
    for (QWidget* c : e) elargir(c);
    return 0;
  }
  const int etendueAvant = etendue(e);
  std::stable_sort(e.begin(), e.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  for (QWidget* c : e) {
    const int droiteAvant = droite(c);
    const int croissance = elargir(c);
    if (c->isHidden()) continue;
    if (croissance > 0) pousser(c, droiteAvant, croissance);
    const int besoin = largeurNecessaire(c);
    if (besoin <= 0) continue;
    // The room the control has: up to its right edge, or to a shown control placed over it.
    int limite = droite(c);
    for (const QWidget* s : e)
      if (s != c && !s->isHidden() && s->x() > c->x() && s->x() < limite && memesLignes(c, s)) limite = s->x();
    const int dispo = limite - c->x();
    if (besoin <= dispo) continue;
    pousser(c, limite, besoin - dispo);
    if (c->width() < besoin) donnerLargeur(c, besoin);
  }
  // The container grows as much as what it shows grew, keeping its margin on the right.
  const int croissance = etendue(e) - etendueAvant;
  if (croissance > 0) donnerLargeur(w, w->width() + croissance);
  return w->width() - avant;
}

// Runs ajusterFenetre on each show of the window it watches.
class Ajusteur : public QObject {
 public:
  explicit Ajusteur(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
    setObjectName(QStringLiteral("Ajusteur"));
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == fenetre_ && e->type() == QEvent::Show) {
      ajusterFenetre(fenetre_);
      // Once shown, the desktop has drawn its frame: the window is kept inside the screen with it.
      QTimer::singleShot(0, this, [this] { placerDansEcran(fenetre_); });
    }
    return false;
  }

 private:
  QWidget* fenetre_;
};

}  // namespace

int largeurNecessaire(const QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    const QString t = legendeAffichee(b->text());
    if (t.isEmpty()) return 0;
    const int cadre = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    const int icone = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    return fm.horizontalAdvance(t) + icone + 2 * cadre + 2;
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (!qobject_cast<const QCheckBox*>(w) && !qobject_cast<const QRadioButton*>(w)) return 0;
    return b->text().isEmpty() ? 0 : b->sizeHint().width();
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty() || l->wordWrap()) return 0;
    return l->sizeHint().width();
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().isEmpty() ? 0 : g->minimumSizeHint().width();
  if (auto* m = qobject_cast<const BoiteMasquee*>(w)) {
    if (m->masque().isEmpty()) return 0;
    const QMargins marges = m->textMargins();
    const int cadre = m->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m);
    // The line edit keeps 2 pixels on each side of its text, and one for the cursor.
    return fm.horizontalAdvance(texteLePlusLarge(m->masque(), fm)) + marges.left() + marges.right() + 2 * cadre + 5;
  }
  if (auto* v = qobject_cast<const QListView*>(w)) return largeurListe(v);
  return 0;
}

void elargirControles(QWidget* racine) {
  if (racine) elargir(racine);
}

void ajusterListeDeroulante(QComboBox* combo) {
  if (!combo || combo->property("korvelListeAjustee").toBool()) return;
  combo->setProperty("korvelListeAjustee", true);
  QAbstractItemView* vue = combo->view();
  vue->setTextElideMode(Qt::ElideNone);
  const auto largeurItem = [combo, vue](int ligne) {
    return vue->fontMetrics().horizontalAdvance(combo->itemText(ligne).trimmed());
  };
  const auto appliquer = [combo, vue](int texte) {
    combo->setProperty("korvelLargeurItems", texte);
    const int marges = 2 * vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 12 +
                       vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue) + 2 * 2;
    vue->setMinimumWidth(texte > 0 ? texte + marges : 0);
  };
  const auto toutMesurer = [combo, largeurItem, appliquer] {
    int texte = 0;
    for (int i = 0; i < combo->count(); ++i) texte = std::max(texte, largeurItem(i));
    appliquer(texte);
  };
  QAbstractItemModel* modele = combo->model();
  QObject::connect(modele, &QAbstractItemModel::rowsInserted, combo,
                   [combo, largeurItem, appliquer](const QModelIndex&, int premiere, int derniere) {
                     int texte = combo->property("korvelLargeurItems").toInt();
                     for (int i = premiere; i <= derniere; ++i) texte = std::max(texte, largeurItem(i));
                     appliquer(texte);
                   });
  QObject::connect(modele, &QAbstractItemModel::rowsRemoved, combo, toutMesurer);
  QObject::connect(modele, &QAbstractItemModel::modelReset, combo, toutMesurer);
  QObject::connect(modele, &QAbstractItemModel::dataChanged, combo, toutMesurer);
  toutMesurer();
}

void placerDansEcran(QWidget* fenetre) {
  if (!fenetre || !fenetre->isWindow()) return;
  if (fenetre->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  QScreen* ecran = QGuiApplication::screenAt(fenetre->geometry().topLeft());
  if (!ecran) ecran = fenetre->screen();
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  if (!ecran) return;
  const QRect zone = ecran->availableGeometry();
  // The frame the desktop draws around the window counts as soon as the desktop has said how wide
  // it is.
  const QRect interieur = fenetre->geometry();
  QMargins bords = fenetre->windowHandle() ? fenetre->windowHandle()->frameMargins() : QMargins();
  if (const QRect cadre = fenetre->frameGeometry(); cadre != interieur)
    bords = QMargins(interieur.left() - cadre.left(), interieur.top() - cadre.top(), cadre.right() - interieur.right(),
                     cadre.bottom() - interieur.bottom());
  // A window that can be resized and is larger than the screen is brought down to it.
  const int largeurMax = zone.width() - bords.left() - bords.right();
  const int hauteurMax = zone.height() - bords.top() - bords.bottom();
  if (interieur.width() > largeurMax || interieur.height() > hauteurMax) {
    const QSize taille(std::max(fenetre->minimumWidth(), std::min(interieur.width(), largeurMax)),
                       std::max(fenetre->minimumHeight(), std::min(interieur.height(), hauteurMax)));
    if (taille != interieur.size()) fenetre->resize(taille);
  }
  const QRect c = fenetre->geometry().marginsAdded(bords);
  QPoint decalage;
  if (c.right() > zone.right()) decalage.rx() = zone.right() - c.right();
  if (c.left() + decalage.x() < zone.left()) decalage.rx() = zone.left() - c.left();
  if (c.bottom() > zone.bottom()) decalage.ry() = zone.bottom() - c.bottom();
  if (c.top() + decalage.y() < zone.top()) decalage.ry() = zone.top() - c.top();
  // A window's position is that of its frame.
  if (!decalage.isNull()) fenetre->move(c.topLeft() + decalage);
}

void ajusterFenetre(QWidget* fenetre) {
  if (!fenetre) return;
  elargirControles(fenetre);
  for (QComboBox* c : fenetre->findChildren<QComboBox*>()) ajusterListeDeroulante(c);
  placerDansEcran(fenetre);
}

void installerAjustement(QWidget* fenetre) {
  if (!fenetre || fenetre->findChild<Ajusteur*>(QStringLiteral("Ajusteur"), Qt::FindDirectChildrenOnly)) return;
  fenetre->installEventFilter(new Ajusteur(fenetre));
}

}  // namespace korvel::ui
