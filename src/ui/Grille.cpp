#include "Grille.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethod>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "DelegueGrille.h"

namespace korvel::ui {

// ---------------------------------------------------------------------------------------------
// Grille

qreal LargeurTextes::premiereAvance(char16_t u) {
  if (u < 256) return latin1_[u] = fm_.horizontalAdvance(QChar(u));
  auto it = autres_.find(u);
  if (it == autres_.end()) it = autres_.insert(u, fm_.horizontalAdvance(QChar(u)));
  return *it;
}

Grille::Grille(QWidget* parent) : QTableView(parent) {
  setModel(&modele_);
  setItemDelegate(new DelegueGrille(modele_, this));
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(ContiguousSelection);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(ScrollPerPixel);
  // The grid's lines are drawn by paintEvent, as filled rows of pixels: the view would stroke them
  // pixel by pixel, a third of the cost of a register's screen of cells.
  setGridStyle(Qt::NoPen);
  setContextMenuPolicy(Qt::PreventContextMenu);
  viewport()->setContextMenuPolicy(Qt::PreventContextMenu);

  // Every row as high as the next: the view never measures rows, whatever their number.
  QHeaderView* v = verticalHeader();
  v->hide();
  v->setSectionResizeMode(QHeaderView::Fixed);
  v->setMinimumSectionSize(1);
  v->setDefaultSectionSize(fontMetrics().height() + 3);

  QHeaderView* h = horizontalHeader();
  h->setSectionsClickable(false);
  h->setHighlightSections(false);
  h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  h->setMinimumSectionSize(1);
  h->setDefaultSectionSize(kLargeurColonneDefaut / kTwipsParPixel);
  h->setSectionResizeMode(QHeaderView::Interactive);
  // The titles' repaints as the window comes to the front (eventFilter).
  h->viewport()->installEventFilter(this);
  // The scroll bars are shown and hidden by updateGeometries, as soon as their ranges change, rather
  // than by the call the view posts for later on each change of a range.
  for (QScrollBar* b : {horizontalScrollBar(), verticalScrollBar()})
    disconnect(b, SIGNAL(rangeChanged(int,int)), this, SLOT(_q_showOrHideScrollBars()));

  connect(&modele_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { reglageLargeur_ = true; });
  // Rows added or removed change what a hidden column's texts would be measured on later: they are
  // measured before.
  connect(&modele_, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { resoudreTout(); });
  connect(&modele_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { resoudreTout(); });
  connect(&modele_, &QAbstractItemModel::modelReset, this, &Grille::apresReinitialisation);
  // A title or a text that changes may need a wider column; a grid that comes to list nothing,
  // or something again, shows its selection accordingly.
  connect(&modele_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation, int premiere, int derniere) {
    for (int c = premiere; c <= derniere; ++c) mesurer(c);
  });
  connect(&modele_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
            if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)) return;
            if (a == b)
              mesurerTexte(a.column(), modele_.texte(a.row() + 1, a.column()));
            else
              for (int c = a.column(); c <= b.column(); ++c) mesurer(c);
            if (lignes() == 2) appliquerSelection();
          });
  // A double-click on a title (not on the edge between two titles, which resizes): the title row
  // becomes the current and selected row of that column, and the windows that give it a meaning
  // are told.
  connect(h, &QHeaderView::sectionDoubleClicked, this, [this](int c) {
    if (c < 0 || c >= colonnes()) return;
    ligne_ = ligneSel_ = 0;
    colonne_ = colonneSel_ = c;
    appliquerSelection();
    emit doubleClicTitre(c);
  });
  // A width the user drags stays the column's width.
  connect(h, &QHeaderView::sectionResized, this, [this](int c, int, int pixels) {
    if (!reglageLargeur_ && pixels > 0 && c >= 0 && c < static_cast<int>(largeurs_.size()))
      largeurs_[static_cast<std::size_t>(c)] = pixels * kTwipsParPixel;
  });

  setColonnes(2);
  setLignes(2);
  setLigne(1);
}

void Grille::setLignes(int n) {
  modele_.setLignes(n);
  borner();
  appliquerSelection();
}

void Grille::setColonnes(int n) {
  n = std::max(0, n);
  largeurs_.resize(static_cast<std::size_t>(n), kLargeurColonneDefaut);
  besoins_.resize(static_cast<std::size_t>(n), 0);
  differes_.resize(static_cast<std::size_t>(n), 0);
  ecrits_.resize(static_cast<std::size_t>(n), 0);
  modele_.setColonnes(n);
  borner();
  appliquerSelection();
}

QColor Grille::couleurFond(int ligne, int colonne) const {
  const QRgb f = modele_.fond(ligne, colonne);
  return f ? QColor::fromRgb(f) : QColor(Qt::white);
}

void Grille::setCouleurFond(int ligne, int colonne, const QColor& couleur) {
  modele_.setFond(ligne, colonne, couleur.isValid() ? couleur.rgb() : 0);
}

QColor Grille::couleurTexte(int ligne, int colonne) const {
  const QRgb e = modele_.encre(ligne, colonne);
  return e ? QColor::fromRgb(e) : QColor(Qt::black);
}

void Grille::setCouleursTitres(const QColor& fond, const QColor& texte) {
  fondTitres_ = fond;
  texteTitres_ = texte;
  QString style;
  if (fond.isValid()) style += QStringLiteral("background-color: %1;").arg(fond.name());
  if (texte.isValid()) style += QStringLiteral("color: %1;").arg(texte.name());
  horizontalHeader()->setStyleSheet(style.isEmpty() ? QString() : QStringLiteral("QHeaderView::section { %1 }").arg(style));
}

void Grille::setCouleurTexte(int ligne, int colonne, const QColor& couleur) {
  modele_.setEncre(ligne, colonne, couleur.isValid() ? couleur.rgb() : 0);
}

int Grille::largeurColonne(int colonne) const {
  return colonne >= 0 && colonne < static_cast<int>(largeurs_.size()) ? largeurs_[static_cast<std::size_t>(colonne)] : 0;
}

void Grille::setLargeurColonne(int colonne, int twips) {
  if (colonne < 0 || colonne >= static_cast<int>(largeurs_.size())) return;
  largeurs_[static_cast<std::size_t>(colonne)] = std::max(0, twips);
  appliquerLargeur(colonne);
}

int Grille::largeurNecessaire(int colonne) const {
  if (colonne < 0 || colonne >= static_cast<int>(besoins_.size())) return 0;
  resoudre(colonne);
  return besoins_[static_cast<std::size_t>(colonne)];
}

void Grille::appliquerLargeur(int colonne) {
  if (modele_.suspendu()) return;  // applied when the view is reset
  const bool avant = reglageLargeur_;
  reglageLargeur_ = true;
  const int twips = largeurs_[static_cast<std::size_t>(colonne)];
  if (twips == 0) {
    setColumnHidden(colonne, true);
  } else {
    resoudre(colonne);
    setColumnHidden(colonne, false);
    setColumnWidth(colonne, std::max({1, twips / kTwipsParPixel, besoins_[static_cast<std::size_t>(colonne)]}));
  }
  reglageLargeur_ = avant;
}

void Grille::mesurer(int colonne) {
  if (modele_.suspendu()) return;  // measured when the view is reset
  const int premiere = colonne < 0 ? 0 : colonne, derniere = colonne < 0 ? colonnes() - 1 : colonne;
  if (premiere < 0 || derniere >= colonnes()) return;
  // The room the header and the cells keep around their texts.
  const int margeTitre = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
  const int margeCellule = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
  LargeurTextes titre(horizontalHeader()->font());
  LargeurTextes cellule(font());
  // Every column at once: the cells row after row, as they lie in memory.
  const std::function<qreal(char16_t)> avance = [&cellule](char16_t u) { return cellule.avance(u); };
  std::vector<int> plusLarges;
  // Filled from a source, the hidden columns' texts are measured when they are shown.
  const bool differer = colonne < 0 && modele_.lignesDeLaSource();
  std::vector<char> voulues(static_cast<std::size_t>(colonnes()), 1);
  if (differer) {
    for (int c = 0; c < colonnes(); ++c)
      voulues[static_cast<std::size_t>(c)] = largeurs_[static_cast<std::size_t>(c)] > 0;
    policeDifferee_ = font();
    margeDifferee_ = margeCellule;
  }
  if (colonne < 0) modele_.largeursTextes(plusLarges, cellule, differer ? &voulues : nullptr);
  for (int c = premiere; c <= derniere; ++c) {
    int besoin = 0;
    if (const QString t = texte(0, c); !t.isEmpty()) besoin = titre(t) + margeTitre;
    differes_[static_cast<std::size_t>(c)] = !voulues[static_cast<std::size_t>(c)];
    ecrits_[static_cast<std::size_t>(c)] = 0;
    if (!voulues[static_cast<std::size_t>(c)]) {
      besoins_[static_cast<std::size_t>(c)] = besoin;
      continue;
    }
    int texteLePlusLarge = 0;
    if (colonne < 0)
      texteLePlusLarge = plusLarges[static_cast<std::size_t>(c)];
    else
      modele_.textesAMesurer(c, avance, [&](const QString& t) { texteLePlusLarge = std::max(texteLePlusLarge, cellule(t)); });
    if (texteLePlusLarge > 0) besoin = std::max(besoin, texteLePlusLarge + margeCellule);
    besoins_[static_cast<std::size_t>(c)] = besoin;
    if (largeurs_[static_cast<std::size_t>(c)] > 0 && columnWidth(c) < besoin) appliquerLargeur(c);
  }
}

std::function<qreal(char16_t)> Grille::avanceCaracteres() const {
  auto largeurs = std::make_shared<LargeurTextes>(font());
  return [largeurs](char16_t u) { return largeurs->avance(u); };
}

void Grille::resoudre(int colonne) const {
  if (colonne < 0 || colonne >= static_cast<int>(differes_.size()) || !differes_[static_cast<std::size_t>(colonne)])
    return;
  differes_[static_cast<std::size_t>(colonne)] = 0;
  // The source's texts, at the font they would have been measured at; then those written since.
  LargeurTextes cellule(policeDifferee_);
  const std::function<qreal(char16_t)> avance = [&cellule](char16_t u) { return cellule.avance(u); };
  int texteLePlusLarge = 0;
  modele_.textesAMesurer(
      colonne, avance, [&](const QString& t) { texteLePlusLarge = std::max(texteLePlusLarge, cellule(t)); }, false);
  int& besoin = besoins_[static_cast<std::size_t>(colonne)];
  if (texteLePlusLarge > 0) besoin = std::max(besoin, texteLePlusLarge + margeDifferee_);
  besoin = std::max(besoin, ecrits_[static_cast<std::size_t>(colonne)]);
}

void Grille::resoudreTout() const {
  for (int c = 0; c < static_cast<int>(differes_.size()); ++c) resoudre(c);
}

void Grille::mesurerTexte(int colonne, const QString& t) {
  if (modele_.suspendu() || colonne < 0 || colonne >= colonnes() || t.isEmpty()) return;
  const int marge = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
  if (differes_[static_cast<std::size_t>(colonne)]) {
    // A hidden column not yet measured: the text's need kept for when it is.
    int& ecrit = ecrits_[static_cast<std::size_t>(colonne)];
    ecrit = std::max(ecrit, static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(t))) + marge);
    return;
  }
  int& besoin = besoins_[static_cast<std::size_t>(colonne)];
  const int l = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(t))) + marge;
  if (l <= besoin) return;
  besoin = l;
  if (largeurs_[static_cast<std::size_t>(colonne)] > 0 && columnWidth(colonne) < besoin) appliquerLargeur(colonne);
}

void Grille::apresReinitialisation() {
  reglageLargeur_ = true;
  mesurer();
  for (int c = 0; c < colonnes(); ++c) appliquerLargeur(c);
  reglageLargeur_ = false;
  borner();
  appliquerSelection();
}

void Grille::borner() {
  const int derniereLigne = lignes() - 1, derniereColonne = std::max(0, colonnes() - 1);
  ligne_ = std::clamp(ligne_, 0, derniereLigne);
  ligneSel_ = std::clamp(ligneSel_, 0, derniereLigne);
  colonne_ = std::clamp(colonne_, 0, derniereColonne);
  colonneSel_ = std::clamp(colonneSel_, 0, derniereColonne);
}

void Grille::setLigne(int ligne) {
  if (ligne < 0 || ligne >= lignes()) return;
  ligne_ = ligneSel_ = ligne;
  colonneSel_ = colonne_;
  appliquerSelection();
}

void Grille::setColonne(int colonne) {
  if (colonne < 0 || colonne >= colonnes()) return;
  colonne_ = colonneSel_ = colonne;
  ligneSel_ = ligne_;
  appliquerSelection();
}

void Grille::placerSansDefiler(int ligne, int colonne) {
  if (ligne >= 0 && ligne < lignes()) {
    ligne_ = ligneSel_ = ligne;
    colonneSel_ = colonne_;
  }
  if (colonne >= 0 && colonne < colonnes()) {
    colonne_ = colonneSel_ = colonne;
    ligneSel_ = ligne_;
  }
  appliquerSelection(false);
}

void Grille::setLigneSel(int ligne) {
  if (ligne < 0 || ligne >= lignes()) return;
  ligneSel_ = ligne;
  appliquerSelection();
}

void Grille::setColonneSel(int colonne) {
  if (colonne < 0 || colonne >= colonnes()) return;
  colonneSel_ = colonne;
  appliquerSelection();
}

std::vector<int> Grille::lignesSelectionnees() const {
  std::vector<int> r;
  if (ligne_ < 1) return r;
  const int fin = ligneSel_ >= 1 ? ligneSel_ : ligne_;
  for (int l = std::min(ligne_, fin); l <= std::max(ligne_, fin); ++l) r.push_back(l);
  return r;
}

// Shows the grid's own current cell and selection in the view.
void Grille::appliquerSelection(bool defiler) {
  QItemSelectionModel* sm = selectionModel();
  if (modele_.suspendu() || !sm) return;
  synchronisation_ = true;
  if (ligne_ >= 1 && colonnes() > 0 && !modele_.estVide()) {
    const int fin = ligneSel_ >= 1 ? ligneSel_ : ligne_;
    // The view scrolls to a new current index of its own accord (its auto-scroll): held back here
    // when the rows are to stay where they are.
    const bool defilement = hasAutoScroll();
    if (!defiler) setAutoScroll(false);
    sm->setCurrentIndex(modele_.index(fin - 1, colonneSel_), QItemSelectionModel::NoUpdate);
    setAutoScroll(defilement);
    const int l1 = std::min(ligne_, fin), l2 = std::max(ligne_, fin);
    const int c1 = std::min(colonne_, colonneSel_), c2 = std::max(colonne_, colonneSel_);
    QItemSelectionModel::SelectionFlags f = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == SelectRows) f |= QItemSelectionModel::Rows;
    sm->select(QItemSelection(modele_.index(l1 - 1, c1), modele_.index(l2 - 1, c2)), f);
  } else {
    sm->clearSelection();
    sm->clearCurrentIndex();
  }
  synchronisation_ = false;
}

void Grille::supprimerLigne(int ligne) {
  modele_.supprimerLigne(ligne);
  borner();
  appliquerSelection();
}

void Grille::vider() { modele_.vider(); }

void Grille::remplir(const std::vector<QStringList>& lignesDonnees) { modele_.remplir(lignesDonnees); }

void Grille::remplir(std::vector<QString> cellules) { modele_.remplir(std::move(cellules)); }

void Grille::remplir(std::shared_ptr<const SourceLignes> source) { modele_.remplir(std::move(source)); }

void Grille::ombrerAlternance(int premiereLigne) { modele_.ombrer(premiereLigne, kJauneOmbrage); }

void Grille::ouvrirMenu(QMenu* menu, const QPoint& positionEcran) {
  if (menu) menu->popup(positionEcran);
}

void Grille::ouvrirMenu(QMenu* menu) { ouvrirMenu(menu, QCursor::pos()); }

std::pair<int, int> Grille::celluleEn(const QPoint& pointViewport) const {
  const QModelIndex i = indexAt(pointViewport);
  if (!i.isValid()) return {-1, -1};
  return {i.row() + 1, i.column()};
}

void Grille::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    // The right button never moves the selection: the window acts on the rows already chosen.
    const auto [l, c] = celluleEn(e->position().toPoint());
    const Qt::MouseButton precedent = boutonPrecedent_;
    boutonPrecedent_ = Qt::RightButton;
    emit boutonDroit(l, c, precedent);
    if (menuBoutonDroit_) ouvrirMenu(menuBoutonDroit_, e->globalPosition().toPoint());
    e->accept();
    return;
  }
  boutonPrecedent_ = e->button();
  const bool etendre = e->modifiers() & Qt::ShiftModifier;
  extension_ = etendre;
  QTableView::mousePressEvent(e);
  extension_ = false;
  if (!etendre && e->button() == Qt::LeftButton) {
    // A click on the current cell makes the selection that cell again.
    const auto [l, c] = celluleEn(e->position().toPoint());
    if (l >= 1) {
      ligne_ = ligneSel_ = l;
      colonne_ = colonneSel_ = c;
    }
  }
}

void Grille::mouseMoveEvent(QMouseEvent* e) {
  extension_ = e->buttons() & Qt::LeftButton;
  QTableView::mouseMoveEvent(e);
  extension_ = false;
}

void Grille::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    mousePressEvent(e);
    return;
  }
  boutonPrecedent_ = e->button();
  QTableView::mouseDoubleClickEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const auto [l, c] = celluleEn(e->position().toPoint());
  if (l >= 1) emit doubleClic(l, c);
}

void Grille::keyPressEvent(QKeyEvent* e) {
  extension_ = e->modifiers() & Qt::ShiftModifier;
  QTableView::keyPressEvent(e);
  extension_ = false;
  emit touche(e->key());
}

void Grille::currentChanged(const QModelIndex& courant, const QModelIndex& precedent) {
  QTableView::currentChanged(courant, precedent);
  if (synchronisation_ || !courant.isValid()) return;
  const int l = courant.row() + 1, c = courant.column();
  if (extension_) {
    ligneSel_ = l;
    colonneSel_ = c;
  } else {
    ligne_ = ligneSel_ = l;
    colonne_ = colonneSel_ = c;
  }
}

bool Grille::viewportEvent(QEvent* e) {
  // A view paints its cells again whenever its window comes to the front or leaves it, so that the
  // selection takes the colours of its state. Where the palette gives both states the same colours
  // the cells would be painted again as they are: a register of 32,767 rows would paint its screen
  // of rows twice as it opens, once shown and once its window activated. Nothing is painted then
  // (the widgets' own rule: a widget repaints on activation only when its palette's groups differ).
  if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) && memesCouleursActifInactif())
    return false;
  return QTableView::viewportEvent(e);
}

bool Grille::eventFilter(QObject* objet, QEvent* e) {
  // The titles too are painted again as the window comes to the front or leaves it: the same rule
  // as for the cells, on the titles' own palette.
  if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) &&
      objet == horizontalHeader()->viewport()) {
    if (memesCouleursActifInactif(*horizontalHeader())) return true;
  }
  return QTableView::eventFilter(objet, e);
}

bool Grille::memesCouleursActifInactif(const QAbstractScrollArea& vue) {
  return vue.palette().isEqual(QPalette::Active, QPalette::Inactive) &&
         vue.viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

bool Grille::memesCouleursActifInactif() const { return memesCouleursActifInactif(*this); }

// A view paints all its cells again, and its header, as it takes the focus and as it loses it: its
// cells take the colours of the window's active state only while it has the focus. Where the
// palette gives both states the same colours, only the current cell (its focus frame) and the frame
// of the view are painted again; a register's window, activated once opened, would paint its screen
// of rows twice, three times when the next window comes in front of it. The view's own work on the
// focus is otherwise done as it does it: a view with no current cell yet takes its own way.
void Grille::focusInEvent(QFocusEvent* e) {
  if (!memesCouleursActifInactif() || !currentIndex().isValid()) {
    QTableView::focusInEvent(e);
    return;
  }
  setAttribute(Qt::WA_InputMethodEnabled, bool(currentIndex().flags() & Qt::ItemIsEditable));
  repeindreFocus();
}

void Grille::focusOutEvent(QFocusEvent* e) {
  if (!memesCouleursActifInactif()) {
    QTableView::focusOutEvent(e);
    return;
  }
  if (qApp->autoSipEnabled() && testAttribute(Qt::WA_InputMethodEnabled)) QGuiApplication::inputMethod()->hide();
  repeindreFocus();
}

void Grille::repeindreFocus() {
  if (const QModelIndex i = currentIndex(); i.isValid()) viewport()->update(visualRect(i));
  update(QRegion(rect()).subtracted(contentsRect()));
}

// A view given a new size lays out its scroll bars by the ranges they had, then learns their new
// ranges from the size of its cells' area. Left to the call it posts, the bars would be shown or
// hidden only after the next paint: a window made to fit its screen would paint its grid twice, the
// second time a bar narrower or wider, and a grid with both bars would paint them again on every
// change of a range. The bars are laid out here instead, at once, while a bar shown does not match
// its range (three times at most: a bar shown or hidden changes the room of the other bar, and so
// its range, once).
void Grille::updateGeometries() {
  QTableView::updateGeometries();
  if (barresPosees_) return;
  const auto aJour = [this](const QScrollBar* b, Qt::ScrollBarPolicy regle) {
    const bool requise =
        regle == Qt::ScrollBarAlwaysOn || (regle == Qt::ScrollBarAsNeeded && b->minimum() < b->maximum());
    return requise == b->isVisibleTo(this);
  };
  barresPosees_ = true;
  for (int fois = 0; fois < 3 && !(aJour(horizontalScrollBar(), horizontalScrollBarPolicy()) &&
                                   aJour(verticalScrollBar(), verticalScrollBarPolicy()));
       ++fois) {
    QEvent demande(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &demande);
  }
  barresPosees_ = false;
}

void Grille::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  // The lines between the cells, exactly where the view draws them (below each row and at the
  // right of each column, over each part of the region painted, down to the last row and across to
  // the last column), in the colour it gives them; the view's own pen draws nothing.
  const QHeaderView* h = horizontalHeader();
  const QHeaderView* v = verticalHeader();
  if (!showGrid() || h->count() == 0 || v->count() == 0 || !itemDelegate()) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor couleur =
      QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  const bool gaucheADroite = !isRightToLeft();
  const bool bordsToujours = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
  const int xFin = h->length() - h->offset() - (gaucheADroite ? 1 : 0);
  const int yFin = v->length() - v->offset() - 1;
  QPainter p(viewport());
  // A line of no length draws nothing; the others cover both their ends.
  const auto ligne = [&](int x1, int y1, int x2, int y2) {
    if (x1 != x2 || y1 != y2) p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), couleur);
  };
  for (QRect zone : e->region()) {
    zone.setBottom(std::min(zone.bottom(), yFin));
    if (gaucheADroite)
      zone.setRight(std::min(zone.right(), xFin));
    else
      zone.setLeft(std::max(zone.left(), viewport()->width() - xFin));
    if (!zone.isValid()) continue;
    int gauche = h->visualIndexAt(zone.left()), droite = h->visualIndexAt(zone.right());
    if (!gaucheADroite) std::swap(gauche, droite);
    if (gauche == -1) gauche = 0;
    if (droite == -1) droite = h->count() - 1;
    int bas = v->visualIndexAt(zone.bottom());
    if (bas == -1) bas = v->count() - 1;
    int haut = 0;
    if (alternatingRowColors() && v->sectionsHidden()) {
      for (int y = 0; (y += v->sectionSize(haut)) <= v->offset() && haut < bas; ++haut) {
      }
    } else {
      haut = v->visualIndexAt(zone.top());
    }
    if (haut == -1 || haut > bas) continue;
    while (v->isSectionHidden(v->logicalIndex(bas))) --bas;
    for (int i = haut; i <= bas; ++i) {
      const int rang = v->logicalIndex(i);
      if (v->isSectionHidden(rang)) continue;
      const int y = rowViewportPosition(rang) + rowHeight(rang) - 1;
      ligne(zone.left(), y, zone.right(), y);
    }
    for (int i = gauche; i <= droite; ++i) {
      const int colonne = h->logicalIndex(i);
      if (h->isSectionHidden(colonne)) continue;
      const int x = columnViewportPosition(colonne) + (gaucheADroite ? columnWidth(colonne) - 1 : 0);
      ligne(x, zone.top(), x, zone.bottom());
    }
    if (bordsToujours && h->isHidden()) {
      const int rang = v->logicalIndex(haut);
      if (!v->isSectionHidden(rang) && rowViewportPosition(rang) == zone.top())
        ligne(zone.left(), zone.top(), zone.right(), zone.top());
    }
    if (bordsToujours && v->isHidden()) {
      const int colonne = h->logicalIndex(gauche);
      if (!h->isSectionHidden(colonne)) {
        const int x = columnViewportPosition(colonne) + (gaucheADroite ? 0 : columnWidth(gauche) - 1);
        if (x == (gaucheADroite ? zone.left() : zone.right())) ligne(x, zone.top(), x, zone.bottom());
      }
    }
  }
}

int largeurTitre(const Grille& g, const QString& titre) {
  return (g.horizontalHeader()->fontMetrics().horizontalAdvance(titre) + 16) * kTwipsParPixel;
}

int largeurAvecTitre(const Grille& g, const QString& titre, int largeurDessin) {
  return largeurDessin == 0 ? 0 : std::max(largeurDessin, largeurTitre(g, titre));
}

}  // namespace korvel::ui
