#include "AjustementFenetre.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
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
#include <QMainWindow>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "BoiteMasquee.h"
#include "Codec.h"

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

// The width of a text as a box draws it: the blanks that end it draw nothing.
int largeurTexte(QString t, const QFontMetrics& fm) {
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t.isEmpty() ? 0 : fm.horizontalAdvance(t);
}

// The room a drop-down list gives the text of its chosen item at its present width: its text field,
// less the pixel the style keeps on each side of the text, or, in a list one can type in, the 2
// pixels its text box keeps and that box's margins.
int placeTexteListe(const QComboBox* c) {
  QStyleOptionComboBox o;
  o.initFrom(c);
  o.editable = c->isEditable();
  o.frame = c->hasFrame();
  o.currentText = c->currentText();
  const QRect champ = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
  if (const QLineEdit* e = c->lineEdit()) return champ.width() - e->textMargins().left() - e->textMargins().right() - 4;
  return champ.width() - 2;
}

// The widest trimmed text of one column of a list model, at one font. Measured once, then kept up
// to date as rows come and go, however many lists and drop-downs show the model: the breeding
// registers show one model of up to 32,767 animals in a dozen drop-downs, and measuring each text
// for each of them took seconds.
class MesureModele : public QObject {
 public:
  static MesureModele* de(QAbstractItemModel* modele, int colonne, const QFont& police) {
    const QString nom = QStringLiteral("korvelMesure%1_%2").arg(colonne).arg(police.key());
    if (auto* m = modele->findChild<MesureModele*>(nom, Qt::FindDirectChildrenOnly)) return m;
    auto* m = new MesureModele(modele, colonne, police);
    m->setObjectName(nom);
    return m;
  }

  int largeur() {
    if (aRefaire_) {
      // Texts kept between openings keep their measure: measured once at this font.
      const TextesUtf8* textes = textesUtf8();
      LargeursGardees* gardees = textes ? textes->largeursGardees() : nullptr;
      const auto trouvee = gardees ? gardees->parCle.find(objectName()) : std::map<QString, int>::iterator();
      if (gardees && trouvee != gardees->parCle.end()) {
        largeur_ = trouvee->second;
      } else {
        largeur_ = mesurer(0, modele_->rowCount() - 1);
        if (gardees) gardees->parCle[objectName()] = largeur_;
      }
      aRefaire_ = false;
    }
    return largeur_;
  }

 private:
  MesureModele(QAbstractItemModel* modele, int colonne, const QFont& police)
      : QObject(modele), modele_(modele), colonne_(colonne), fm_(police) {
    // Connected before any view asks, so a view told of a change finds the measure already current.
    connect(modele, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int premiere, int derniere) {
      if (!parent.isValid() && !aRefaire_) largeur_ = std::max(largeur_, mesurer(premiere, derniere));
    });
    connect(modele, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& haut, const QModelIndex& bas) {
      // A text that changed may have been the widest: measured again only when asked.
      if (haut.row() == bas.row() && !aRefaire_) {
        const int l = mesurer(haut.row(), bas.row());
        if (l >= largeur_) {
          largeur_ = l;
          return;
        }
      }
      aRefaire_ = true;
    });
    connect(modele, &QAbstractItemModel::rowsRemoved, this, [this] { aRefaire_ = true; });
    connect(modele, &QAbstractItemModel::rowsMoved, this, [this] { aRefaire_ = true; });
    connect(modele, &QAbstractItemModel::modelReset, this, [this] { aRefaire_ = true; });
    connect(modele, &QAbstractItemModel::layoutChanged, this, [this] { aRefaire_ = true; });
  }

  int mesurer(int premiere, int derniere) const {
    premiere = std::max(premiere, 0);
    int l = 0;
    if (derniere - premiere < kMesuresExactesListe) {
      for (int r = premiere; r <= derniere; ++r)
        l = std::max(l, fm_.horizontalAdvance(modele_->data(modele_->index(r, colonne_)).toString().trimmed()));
      return l;
    }
    // A long list: each text's width is the sum of its characters' advances, each character measured
    // once. Kerning only ever brings letters closer, so the sum is never narrower than the text drawn.
    const TextesUtf8* textes = textesUtf8();
    for (int r = premiere; r <= derniere; ++r) {
      std::string_view utf8;
      if (textes && textes->texteUtf8Garde(r, colonne_, utf8)) {
        const std::optional<int> l8 = largeurUtf8(utf8);
        if (l8) {
          l = std::max(l, *l8);
          continue;
        }
      }
      const QString t = modele_->data(modele_->index(r, colonne_)).toString().trimmed();
      int somme = 0;
      for (const QChar c : t) somme += avance(c);
      l = std::max(l, somme);
    }
    return l;
  }

  // What hands the model's texts as UTF-8: the model itself, or a child of it; none.
  const TextesUtf8* textesUtf8() const {
    if (const auto* t = dynamic_cast<const TextesUtf8*>(modele_)) return t;
    for (const QObject* o : modele_->children())
      if (const auto* t = dynamic_cast<const TextesUtf8*>(o)) return t;
    return nullptr;
  }

  // The width of a text given as UTF-8 bytes, trimmed as QString::trimmed trims it, the sum of its
  // characters' advances as below; none for a text that ends on a character other than an ASCII
  // one or that is not whole UTF-8 (it is measured the common way).
  std::optional<int> largeurUtf8(std::string_view t) const {
    const auto blanc = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // The padding blanks that end many stored texts, eight at a time first.
    constexpr std::uint64_t kHuitBlancs = 0x2020202020202020ull;
    for (std::uint64_t m; t.size() >= 8; t.remove_suffix(8)) {
      std::memcpy(&m, t.data() + t.size() - 8, 8);
      if (m != kHuitBlancs) break;
    }
    while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
    if (t.empty()) return 0;
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    if (octet(0) >= 0x80 || octet(t.size() - 1) >= 0x80) return std::nullopt;
    // Most texts are plain ASCII (national numbers, names without accents): their characters' advances
    // are summed straight from the table, eight characters at a time while none is past ASCII nor a
    // control character. The other characters are decoded one by one, from the first of them on;
    // the ASCII ones among them are summed from the table as well (a control character measured
    // when first met).
    const std::array<int, 256>& a = avancesAscii();
    int somme = 0;
    std::size_t i = 0;
    for (std::uint64_t m; i + 8 <= t.size(); i += 8) {
      std::memcpy(&m, t.data() + i, 8);
      if (m & 0x8080808080808080ull) break;
      // Each byte below 0x20 keeps its high bit clear once 0x60 is added; 0x7F (DEL) sets it once 1 is.
      if ((~(m + 0x6060606060606060ull) | (m + 0x0101010101010101ull)) & 0x8080808080808080ull) break;
      somme += a[octet(i)] + a[octet(i + 1)] + a[octet(i + 2)] + a[octet(i + 3)] + a[octet(i + 4)] + a[octet(i + 5)] +
               a[octet(i + 6)] + a[octet(i + 7)];
    }
    while (i < t.size()) {
      if (const unsigned char b = octet(i); b < 0x80) {
        somme += avance(QChar(b));
        ++i;
        continue;
      }
      const std::optional<char32_t> u = caractereUtf8(t, i);
      if (!u) return std::nullopt;
      if (*u < 0x10000) {
        somme += avance(QChar(static_cast<char16_t>(*u)));
      } else {
        somme += avance(QChar(QChar::highSurrogate(*u)));
        somme += avance(QChar(QChar::lowSurrogate(*u)));
      }
    }
    return somme;
  }

  // The table with the advance of every printable ASCII character in it (measured the first time a
  // long list is). The control characters, which the font lacks and whose measure looks through
  // the fallback fonts, are measured only in the texts that hold one.
  const std::array<int, 256>& avancesAscii() const {
    if (!asciiMesures_) {
      for (char16_t u = 0x20; u < 0x7F; ++u) avance(QChar(u));
      asciiMesures_ = true;
    }
    return avances_;
  }

  int avance(QChar c) const {
    const char16_t u = c.unicode();
    if (u < avances_.size()) {
      int& a = avances_[u];
      if (a < 0) a = fm_.horizontalAdvance(c);
      return a;
    }
    return fm_.horizontalAdvance(c);
  }

  mutable bool asciiMesures_ = false;
  mutable std::array<int, 256> avances_ = [] {
    std::array<int, 256> a{};
    a.fill(-1);
    return a;
  }();

  QAbstractItemModel* modele_;
  int colonne_;
  QFontMetrics fm_;
  int largeur_ = 0;
  bool aRefaire_ = true;
};

int largeurListe(const QListView* v) {
  QAbstractItemModel* modele = v->model();
  if (!modele) return 0;
  int texte = 0;
  if (v->rootIndex().isValid()) {
    const QFontMetrics fm = v->fontMetrics();
    for (int r = 0; r < modele->rowCount(v->rootIndex()); ++r) {
      const QString t = modele->data(modele->index(r, v->modelColumn(), v->rootIndex())).toString();
      texte = std::max(texte, fm.horizontalAdvance(t.trimmed()));
    }
  } else {
    texte = MesureModele::de(modele, v->modelColumn(), v->font())->largeur();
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

// The name of the scroll area that holds what a window shows once it did not fit its screen.
constexpr const char* kNomDefilement = "korvelDefilement";

// Fits the drop-down list of a combo box hidden when its window is shown once the box itself is
// shown: until then its list cannot open, and fitting it would build its popup for nothing (a
// pedigree sheet holds fourteen hidden combo boxes).
class AjustementAuPremierAffichage : public QObject {
 public:
  explicit AjustementAuPremierAffichage(QComboBox* combo) : QObject(combo) {
    setObjectName(QStringLiteral("korvelAjustementDiffere"));
    combo->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      objet->removeEventFilter(this);
      ajusterListeDeroulante(static_cast<QComboBox*>(objet));
    }
    return false;
  }
};

// The drop-down list of `combo` fitted now when the box is shown, else when it is first shown.
void ajusterListeMontree(QComboBox* combo) {
  if (combo->property("korvelListeAjustee").toBool() || combo->property(kListeAjusteeALOuverture).toBool()) return;
  if (combo->isVisible()) {
    ajusterListeDeroulante(combo);
    return;
  }
  if (!combo->findChild<AjustementAuPremierAffichage*>(QStringLiteral("korvelAjustementDiffere"),
                                                        Qt::FindDirectChildrenOnly))
    new AjustementAuPremierAffichage(combo);
}

// Widens what `w` holds, then `w` itself as far as its contents grew; returns how many pixels
// `w` grew.
int elargir(QWidget* w) {
  if (auto* v = qobject_cast<QListView*>(w)) v->setTextElideMode(Qt::ElideNone);  // padding blanks never elide
  // A window put in a scroll area before it was first shown (placed while still hidden, on a screen
  // too small for it) has its design inside the area: it is widened there, and scrolls.
  if (auto* z = qobject_cast<QScrollArea*>(w); z && z->objectName() == QLatin1String(kNomDefilement)) {
    if (z->widget()) elargir(z->widget());
    return 0;
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) ajusterListeMontree(c);
  if (!estConteneur(w)) return 0;
  const int avant = w->width();
  std::vector<QWidget*> e = enfants(w);
  if (w->layout()) {
    // Its layout places its children; frames placed by hand inside them are still looked at, and a
    // box is never made narrower than the text it shows.
    for (QWidget* c : e) {
      elargir(c);
      if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c))
        if (const int besoin = largeurNecessaire(c); besoin > c->minimumWidth()) {
          if (c->maximumWidth() < besoin) c->setMaximumWidth(besoin);
          c->setMinimumWidth(besoin);
        }
    }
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
  // The container grows as much as what it shows grew, keeping its margin on the right, and at
  // least so far that it holds what it shows.
  const int croissance = etendue(e) - etendueAvant;
  if (croissance > 0) donnerLargeur(w, std::max(w->width() + croissance, etendue(e)));
  return w->width() - avant;
}

// Whether windows are shown on a desktop that draws frames around them (not so when the program
// runs without a screen).
bool bureauEncadre() {
  const QString plateforme = QGuiApplication::platformName();
  return plateforme != QLatin1String("offscreen") && plateforme != QLatin1String("minimal");
}

// Whether the desktop has drawn its frame around `fenetre` and said how wide it is.
bool cadreConnu(const QWidget* fenetre) { return fenetre->frameGeometry() != fenetre->geometry(); }

// The frame the desktop draws around its windows, as wide on each side as the widest it drew yet:
// a window not framed yet is placed as if it had it.
QMargins& bordsConnus() {
  static QMargins bords;
  return bords;
}

// Runs ajusterFenetre on each show of the window it watches. On a desktop, the window is framed
// some time after it is shown, and its place is reported in passing states while that happens: it
// is looked at every few milliseconds until its frame is known and it has stayed put between two
// looks (two seconds at most), then placed again with its frame inside the screen; after that the
// breeder moves it where he likes.
// It also keeps the window that opened it (fenetreOuvrante). Once its own window is placed, the
// windows it opened that are shown are placed again: a window shown while its opener was still
// loading, or not framed yet, met a menu bar that was not where it now lies.
class Ajusteur : public QObject {
 public:
  explicit Ajusteur(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
    setObjectName(QStringLiteral("Ajusteur"));
    attente_.setInterval(50);
    connect(&attente_, &QTimer::timeout, this, [this] { regarder(); });
  }

  QPointer<QWidget> ouvrante;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    // A caption of a shown window given a wider text than it had: measured again. A window that
    // places its controls again when it comes to the front (at their design widths) has them
    // widened again after it.
    if (e->type() == QEvent::LayoutRequest || (objet == fenetre_ && e->type() == QEvent::WindowActivate)) reajuster();
    if (objet != fenetre_ || e->type() != QEvent::Show) return false;
    ajusterFenetre(fenetre_);
    suivreTextes();
    if (bureauEncadre()) {
      essais_ = 0;
      vu_ = QRect();
      attente_.start();
    } else {
      QTimer::singleShot(0, this, [this] {
        if (fenetre_->isVisible()) placer();
      });
    }
    return false;
  }

 private:
  void regarder() {
    if (!fenetre_->isVisible()) return attente_.stop();
    const QRect cadre = fenetre_->frameGeometry();
    if (cadreConnu(fenetre_) && cadre == vu_) {
      placer();
      if (fenetre_->frameGeometry() == cadre) return attente_.stop();
    } else if (++essais_ >= kEssais) {
      placer();
      return attente_.stop();
    }
    vu_ = fenetre_->frameGeometry();
  }

  void placer() {
    placerDansEcran(fenetre_);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != fenetre_ && w->isVisible() && fenetreOuvrante(w) == fenetre_) placerDansEcran(w);
  }

  // Watches what a text given to a control of the window after its show may make too narrow: the
  // boxes and drop-down lists (their text changed), the list boxes (their rows changed), the
  // frames that place their controls by hand (a caption of theirs changed: Qt asks them to lay out
  // again). Each is watched once; a box filled while it has not the keyboard shows its text from
  // its start.
  void suivreTextes() {
    for (QLineEdit* e : fenetre_->findChildren<QLineEdit*>()) {
      if (!e->hasFocus()) e->setCursorPosition(0);
      if (e->property(kSuivie).toBool()) continue;
      e->setProperty(kSuivie, true);
      // Filled by the window: widened now; typed in: once the breeder leaves it, so that the
      // controls do not move under his hands.
      connect(e, &QLineEdit::textChanged, this, [this, e] {
        // A text typed (the box modified since the window last gave it one) stays as the breeder
        // placed the cursor; only a text the window gives is shown from its start.
        if (e->hasFocus() || e->isModified()) return;
        e->setCursorPosition(0);
        reajuster();
      });
      connect(e, &QLineEdit::editingFinished, this, [this] { reajuster(); });
    }
    for (QComboBox* c : fenetre_->findChildren<QComboBox*>()) {
      if (c->property(kSuivie).toBool()) continue;
      c->setProperty(kSuivie, true);
      // An item chosen, or a text given by the window: widened now; a text typed in: once the
      // breeder leaves the box (its text box's end of editing).
      connect(c, &QComboBox::currentIndexChanged, this, [this] { reajuster(); });
      connect(c, &QComboBox::currentTextChanged, this, [this, c] {
        if (!c->isEditable() || !c->hasFocus()) reajuster();
      });
    }
    for (QListView* v : fenetre_->findChildren<QListView*>()) {
      // A drop-down list's own list lies in a window of its own: it is fitted when it opens.
      if (v->window() != fenetre_ || !v->model() || v->property(kSuivie).toBool()) continue;
      v->setProperty(kSuivie, true);
      QAbstractItemModel* m = v->model();
      for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m, signal, this, [this] { reajuster(); });
      connect(m, &QAbstractItemModel::modelReset, this, [this] { reajuster(); });
      connect(m, &QAbstractItemModel::dataChanged, this, [this] { reajuster(); });
    }
    // The window itself is watched from the start.
    for (QWidget* w : fenetre_->findChildren<QWidget*>()) {
      if (w->isWindow() || w->layout() || !estConteneur(w) || w->property(kSuivie).toBool()) continue;
      w->setProperty(kSuivie, true);
      w->installEventFilter(this);
    }
  }

  // The controls widened again once the events under way have run, as many changes as they made
  // measured at once.
  void reajuster() {
    if (aReajuster_ || !fenetre_->isVisible()) return;
    aReajuster_ = true;
    QTimer::singleShot(0, this, [this] {
      aReajuster_ = false;
      if (!fenetre_->isVisible()) return;
      const QSize avant = fenetre_->size();
      elargirControles(fenetre_);
      // A window that grew is kept inside the screen.
      if (fenetre_->size() != avant) placerDansEcran(fenetre_);
    });
  }

  static constexpr const char* kSuivie = "korvelTexteSuivi";
  static constexpr int kEssais = 40;
  bool aReajuster_ = false;
  QWidget* fenetre_;
  QTimer attente_;
  QRect vu_;
  int essais_ = 0;
};

Ajusteur* ajusteurDe(const QWidget* fenetre) {
  return fenetre ? fenetre->findChild<Ajusteur*>(QStringLiteral("Ajusteur"), Qt::FindDirectChildrenOnly) : nullptr;
}

// The menu bar of a window, shown or not; nullptr when it has none.
const QWidget* barreMenu(const QWidget* fenetre) {
  if (!fenetre) return nullptr;
  if (auto* m = qobject_cast<const QMainWindow*>(fenetre)) return m->menuWidget();
  return fenetre->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// Where the menu bar of the window that opened `fenetre` lies on the screen while it is shown;
// empty when there is none to keep in sight.
QRect bandeMenuOuvrante(const QWidget* fenetre) {
  const QWidget* barre = barreMenu(fenetreOuvrante(fenetre));
  if (!barre || !barre->isVisible() || barre->window()->isMinimized()) return {};
  return QRect(barre->mapToGlobal(QPoint(0, 0)), barre->size());
}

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
  if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    // The text box of a drop-down list or a spin box is measured as that control.
    if (qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
      return 0;
    const auto* m = qobject_cast<const BoiteMasquee*>(w);
    const QString masque = m ? m->masque() : QString();
    const int texte = std::max(masque.isEmpty() ? 0 : fm.horizontalAdvance(texteLePlusLarge(masque, fm)),
                               largeurTexte(e->displayText(), fm));
    if (texte == 0) return 0;
    const QMargins marges = e->textMargins();
    const int cadre = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    // The line edit keeps 2 pixels on each side of its text, and one for the cursor.
    return texte + marges.left() + marges.right() + 2 * cadre + 5;
  }
  if (auto* c = qobject_cast<const QComboBox*>(w)) {
    const int texte = largeurTexte(c->currentText(), fm);
    if (texte == 0) return 0;
    // What the box draws around its text (its frame, its arrow, the margins of the text) does not
    // change with its width.
    return texte + c->width() - placeTexteListe(c);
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
  const auto appliquer = [combo, vue](int texte) {
    combo->setProperty("korvelLargeurItems", texte);
    const int marges = 2 * vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 12 +
                       vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue) + 2 * 2;
    vue->setMinimumWidth(texte > 0 ? texte + marges : 0);
  };
  MesureModele* mesure = MesureModele::de(combo->model(), combo->modelColumn(), vue->font());
  const auto toutMesurer = [mesure, appliquer] { appliquer(mesure->largeur()); };
  QAbstractItemModel* modele = combo->model();
  QObject::connect(modele, &QAbstractItemModel::rowsInserted, combo, toutMesurer);
  QObject::connect(modele, &QAbstractItemModel::rowsRemoved, combo, toutMesurer);
  QObject::connect(modele, &QAbstractItemModel::rowsMoved, combo, toutMesurer);
  QObject::connect(modele, &QAbstractItemModel::modelReset, combo, toutMesurer);
  QObject::connect(modele, &QAbstractItemModel::layoutChanged, combo, toutMesurer);
  QObject::connect(modele, &QAbstractItemModel::dataChanged, combo, toutMesurer);
  toutMesurer();
}

namespace {


// The scroll area that holds the contents of `fenetre` once it did not fit its screen.
QScrollArea* zoneDefilement(const QWidget* fenetre) {
  if (auto* m = qobject_cast<const QMainWindow*>(fenetre)) {
    auto* z = qobject_cast<QScrollArea*>(m->centralWidget());
    return z && z->objectName() == QLatin1String(kNomDefilement) ? z : nullptr;
  }
  return fenetre->findChild<QScrollArea*>(QLatin1String(kNomDefilement), Qt::FindDirectChildrenOnly);
}

// Puts what `fenetre` shows into a scroll area that fills it, so that the window can be made
// smaller than its design and every control stays within reach. Controls keep their names, places
// and sizes inside the scrolled contents; a window with a layout keeps it there. Done once.
QScrollArea* mettreEnDefilement(QWidget* fenetre) {
  if (QScrollArea* z = zoneDefilement(fenetre)) return z;
  auto* zone = new QScrollArea;
  zone->setObjectName(QLatin1String(kNomDefilement));
  zone->setFrameShape(QFrame::NoFrame);
  // The contents show the window's own background.
  zone->setBackgroundRole(QPalette::Window);
  zone->viewport()->setBackgroundRole(QPalette::Window);
  if (auto* m = qobject_cast<QMainWindow*>(fenetre)) {
    if (QWidget* centre = m->takeCentralWidget()) {
      zone->setWidgetResizable(true);
      zone->setWidget(centre);
    }
    m->setCentralWidget(zone);
    return zone;
  }
  auto* contenu = new QWidget;
  contenu->setObjectName(QStringLiteral("korvelContenu"));
  const QSize design = fenetre->size();
  std::vector<std::pair<QWidget*, bool>> enfantsFenetre;
  for (QObject* o : fenetre->children())
    if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) enfantsFenetre.emplace_back(c, !c->isHidden());
  if (QLayout* l = fenetre->layout()) {
    contenu->setLayout(l);  // taken from the window with the widgets it places
    contenu->setMinimumSize(l->minimumSize());
    zone->setWidgetResizable(true);
  } else {
    contenu->resize(design);
  }
  for (auto [c, montre] : enfantsFenetre) {
    if (c->parentWidget() != contenu) {
      const QRect place = c->geometry();
      c->setParent(contenu);
      c->setGeometry(place);
    }
    if (montre) c->show();
  }
  zone->setWidget(contenu);
  auto* disposition = new QVBoxLayout(fenetre);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(zone);
  return zone;
}

}  // namespace

QRect zoneSousBarreOuvrante(const QWidget* fenetre, const QRect& cadre, QRect zone) {
  const QRect bande = bandeMenuOuvrante(fenetre);
  if (!bande.isEmpty() && bande.intersects(zone) && bande.bottom() < zone.center().y() &&
      cadre.left() <= bande.right() && cadre.right() >= bande.left())
    zone.setTop(std::max(zone.top(), bande.bottom() + 1));
  return zone;
}

void placerDansEcran(QWidget* fenetre) {
  if (!fenetre || !fenetre->isWindow()) return;
  if (fenetre->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  QScreen* ecran = QGuiApplication::screenAt(fenetre->geometry().topLeft());
  if (!ecran) ecran = fenetre->screen();
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  if (!ecran) return;
  QRect zone = ecran->availableGeometry();
  // The frame the desktop draws around the window counts as soon as the desktop has said how wide
  // it is.
  const QRect interieur = fenetre->geometry();
  QMargins bords = fenetre->windowHandle() ? fenetre->windowHandle()->frameMargins() : QMargins();
  if (const QRect cadre = fenetre->frameGeometry(); cadre != interieur)
    bords = QMargins(interieur.left() - cadre.left(), interieur.top() - cadre.top(), cadre.right() - interieur.right(),
                     cadre.bottom() - interieur.bottom());
  // Not framed yet, on a desktop: as wide a frame as the desktop drew around the windows it framed
  // (without a desktop, each window is placed by its own frame alone, whatever came before it).
  if (bureauEncadre()) {
    QMargins& connus = bordsConnus();
    if (!bords.isNull())
      connus = QMargins(std::max(connus.left(), bords.left()), std::max(connus.top(), bords.top()),
                        std::max(connus.right(), bords.right()), std::max(connus.bottom(), bords.bottom()));
    else if (!(fenetre->windowFlags() & Qt::FramelessWindowHint))
      bords = connus;
  }
  // The menu bar of the window that opened it stays in sight.
  zone = zoneSousBarreOuvrante(fenetre, interieur.marginsAdded(bords), zone);
  const int largeurMax = zone.width() - bords.left() - bords.right();
  const int hauteurMax = zone.height() - bords.top() - bords.bottom();
  // A window whose design cannot shrink to the screen shows its contents in a scroll area, and is
  // made as small as the screen in the direction that does not fit (the scroll bar's room added
  // in the other, as far as the screen allows).
  if (fenetre->minimumWidth() > largeurMax || fenetre->minimumHeight() > hauteurMax ||
      fenetre->minimumSizeHint().width() > largeurMax || fenetre->minimumSizeHint().height() > hauteurMax ||
      (!fenetre->layout() && (interieur.width() > largeurMax || interieur.height() > hauteurMax))) {
    const QSize design = interieur.size().expandedTo(fenetre->minimumSize());
    if (design != interieur.size()) fenetre->resize(design);
    QScrollArea* defilement = mettreEnDefilement(fenetre);
    const int barre = defilement->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, defilement);
    int largeur = design.width(), hauteur = design.height();
    if (hauteur > hauteurMax) largeur += barre;
    if (largeur > largeurMax) hauteur += barre;
    const QSize taille(std::min(largeur, largeurMax), std::min(hauteur, hauteurMax));
    const bool fixe = fenetre->minimumSize() == fenetre->maximumSize();
    fenetre->setMinimumSize(0, 0);
    if (fixe) fenetre->setFixedSize(taille);
    fenetre->resize(taille);
  }
  // A window that can be resized and is larger than the screen is brought down to it.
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
  if (decalage.isNull()) return;
  // A window's position is that of its frame. One shown but not framed yet has its frame where its
  // inside is: moving its frame would move its inside there, and the frame to come would stick out
  // of the screen, so its inside is placed, inside the frame to come.
  const QPoint place = c.topLeft() + decalage;
  const bool cadreAVenir = fenetre->isVisible() && bureauEncadre() && !cadreConnu(fenetre) &&
                           !(fenetre->windowFlags() & Qt::FramelessWindowHint);
  if (place != fenetre->pos() && !cadreAVenir)
    fenetre->move(place);
  else
    fenetre->setGeometry(QRect(place + QPoint(bords.left(), bords.top()), fenetre->size()));
}

void maximiser(QWidget* fenetre) {
  if (!fenetre) return;
  // (Resizing a window drops its maximized state, which is set after.)
  if (!fenetre->isVisible())
    if (const QScreen* ecran = fenetre->screen()) fenetre->resize(ecran->availableGeometry().size());
  fenetre->setWindowState(fenetre->windowState() | Qt::WindowMaximized);
}

namespace {

double luminanceRelative(const QColor& c) {
  const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

// Whether what lies under the caption of `w` is painted by `w` itself.
bool peintSonPropreFond(const QWidget* w) {
  return w->isWindow() || w->autoFillBackground() ||
         (w->testAttribute(Qt::WA_StyledBackground) && w->styleSheet().contains(QLatin1String("background")));
}

// The colour role of the caption of `w`, and whether `w` has a caption at all.
bool roleLegende(const QWidget* w, QPalette::ColorRole& role) {
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    role = QPalette::ButtonText;
    return !b->text().isEmpty();
  }
  if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
    role = QPalette::WindowText;
    return !static_cast<const QAbstractButton*>(w)->text().isEmpty();
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    role = l->foregroundRole();
    return !l->text().isEmpty();
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    role = QPalette::WindowText;
    return !g->title().isEmpty();
  }
  return false;
}

void lisibiliserLegende(QWidget* w) {
  QPalette::ColorRole role;
  if (!w->isEnabled() || !roleLegende(w, role)) return;
  QColor fond;
  if (auto* b = qobject_cast<const QPushButton*>(w); b && !b->isFlat()) {
    fond = w->palette().color(QPalette::Button);
  } else {
    for (const QWidget* p = w; p; p = p->parentWidget())
      if (peintSonPropreFond(p)) {
        fond = p->palette().color(p->backgroundRole());
        break;
      }
  }
  if (!fond.isValid() || rapportContraste(w->palette().color(role), fond) >= kContrasteMinimum) return;
  const QColor encre = encreLisible(fond);
  // A caption coloured by a style sheet is drawn with the sheet's colour, whatever its palette.
  // A sheet that already ends with that colour is left as it is: set again, it would draw the same
  // (a frame whose title the sheet colours keeps its palette's ink, and would be restyled, with all
  // it holds, at each show).
  if (w->styleSheet().contains(QLatin1String("color"))) {
    const QString encreFeuille = QStringLiteral("; color: %1;").arg(encre.name());
    if (!w->styleSheet().endsWith(encreFeuille)) w->setStyleSheet(w->styleSheet() + encreFeuille);
    return;
  }
  QPalette p = w->palette();
  p.setColor(QPalette::Active, role, encre);
  p.setColor(QPalette::Inactive, role, encre);
  w->setPalette(p);
}

}  // namespace

double rapportContraste(const QColor& a, const QColor& b) {
  const double la = luminanceRelative(a), lb = luminanceRelative(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor encreLisible(const QColor& fond) {
  return rapportContraste(Qt::black, fond) >= rapportContraste(Qt::white, fond) ? QColor(Qt::black) : QColor(Qt::white);
}

void lisibiliserLegendes(QWidget* racine) {
  if (!racine) return;
  // Parents first: a frame's title made readable passes its colour on to the captions it holds,
  // which are then measured with it.
  lisibiliserLegende(racine);
  for (QWidget* w : racine->findChildren<QWidget*>())
    if (!w->isWindow()) lisibiliserLegende(w);
}

void ajusterFenetre(QWidget* fenetre) {
  if (!fenetre) return;
  lisibiliserLegendes(fenetre);
  elargirControles(fenetre);
  for (QComboBox* c : fenetre->findChildren<QComboBox*>()) ajusterListeMontree(c);
  placerDansEcran(fenetre);
}

void installerAjustement(QWidget* fenetre) {
  if (!fenetre || ajusteurDe(fenetre)) return;
  fenetre->installEventFilter(new Ajusteur(fenetre));
}

void noterFenetreOuvrante(QWidget* fenetre, QWidget* ouvrante) {
  Ajusteur* a = ajusteurDe(fenetre);
  if (!a || !ouvrante || ouvrante == fenetre) return;
  // The nearest in the line of openers that has a menu bar (a few steps at most: no loop).
  for (int i = 0; i < 8 && ouvrante && !barreMenu(ouvrante); ++i) ouvrante = fenetreOuvrante(ouvrante);
  a->ouvrante = ouvrante != fenetre ? ouvrante : nullptr;
}

QWidget* fenetreOuvrante(const QWidget* fenetre) {
  const Ajusteur* a = ajusteurDe(fenetre);
  return a ? a->ouvrante.data() : nullptr;
}

}  // namespace korvel::ui
