#include "Grille.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

namespace korvel::ui {

// ---------------------------------------------------------------------------------------------
// ModeleGrille

ModeleGrille::ModeleGrille(QObject* parent) : QAbstractTableModel(parent) {}

int ModeleGrille::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lignes_ - 1; }

int ModeleGrille::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colonnes_; }

QVariant ModeleGrille::data(const QModelIndex& index, int role) const {
  const int l = index.row() + 1, c = index.column();
  if (!index.isValid() || !dedans(l, c)) return {};
  switch (role) {
    case Qt::DisplayRole:
      return textes_[indice(l, c)];
    case Qt::BackgroundRole:
      if (const QRgb f = fonds_[indice(l, c)]) return QBrush(QColor::fromRgb(f));
      return {};
    case Qt::ForegroundRole:
      if (const QRgb e = encres_[indice(l, c)]) return QBrush(QColor::fromRgb(e));
      return {};
    case Qt::TextAlignmentRole:
      if (const Qt::Alignment a = alignements_[static_cast<std::size_t>(c)]) return static_cast<int>(a);
      return {};
    default:
      return {};
  }
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= colonnes_) return {};
  if (role == Qt::TextAlignmentRole) {
    if (const Qt::Alignment a = alignementsTitres_[static_cast<std::size_t>(section)]) return static_cast<int>(a);
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  return textes_[indice(0, section)];
}

Qt::Alignment ModeleGrille::alignement(int colonne) const {
  return colonne >= 0 && colonne < colonnes_ ? alignements_[static_cast<std::size_t>(colonne)] : Qt::Alignment();
}

void ModeleGrille::setAlignement(int colonne, Qt::Alignment a) {
  if (colonne < 0 || colonne >= colonnes_) return;
  alignements_[static_cast<std::size_t>(colonne)] = a;
  if (!suspendu() && lignes_ > 1) emit dataChanged(index(0, colonne), index(lignes_ - 2, colonne), {Qt::TextAlignmentRole});
}

Qt::Alignment ModeleGrille::alignementTitre(int colonne) const {
  return colonne >= 0 && colonne < colonnes_ ? alignementsTitres_[static_cast<std::size_t>(colonne)] : Qt::Alignment();
}

void ModeleGrille::setAlignementTitre(int colonne, Qt::Alignment a) {
  if (colonne < 0 || colonne >= colonnes_) return;
  alignementsTitres_[static_cast<std::size_t>(colonne)] = a;
  if (!suspendu()) emit headerDataChanged(Qt::Horizontal, colonne, colonne);
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ModeleGrille::setLignes(int n) {
  n = std::max(1, n);
  if (n == lignes_) return;
  const std::size_t taille = static_cast<std::size_t>(n) * static_cast<std::size_t>(colonnes_);
  const auto redimensionner = [&] {
    lignes_ = n;
    textes_.resize(taille);
    fonds_.resize(taille, 0);
    encres_.resize(taille, 0);
  };
  if (suspendu()) {
    redimensionner();
  } else if (n > lignes_) {
    beginInsertRows({}, lignes_ - 1, n - 2);
    redimensionner();
    endInsertRows();
  } else {
    beginRemoveRows({}, n - 1, lignes_ - 2);
    redimensionner();
    endRemoveRows();
  }
}

void ModeleGrille::setColonnes(int n) {
  n = std::max(0, n);
  if (n == colonnes_) return;
  if (!suspendu()) beginResetModel();
  const std::size_t taille = static_cast<std::size_t>(lignes_) * static_cast<std::size_t>(n);
  std::vector<QString> textes(taille);
  std::vector<QRgb> fonds(taille, 0), encres(taille, 0);
  const int communes = std::min(n, colonnes_);
  for (int l = 0; l < lignes_; ++l)
    for (int c = 0; c < communes; ++c) {
      const std::size_t de = indice(l, c), vers = static_cast<std::size_t>(l) * static_cast<std::size_t>(n) + static_cast<std::size_t>(c);
      textes[vers] = std::move(textes_[de]);
      fonds[vers] = fonds_[de];
      encres[vers] = encres_[de];
    }
  colonnes_ = n;
  alignements_.resize(static_cast<std::size_t>(n));
  alignementsTitres_.resize(static_cast<std::size_t>(n));
  textes_.swap(textes);
  fonds_.swap(fonds);
  encres_.swap(encres);
  if (!suspendu()) endResetModel();
}

void ModeleGrille::supprimerLigne(int ligne) {
  if (ligne < 1 || ligne >= lignes_) return;
  const auto debut = static_cast<std::ptrdiff_t>(indice(ligne, 0));
  const auto fin = debut + colonnes_;
  if (!suspendu()) beginRemoveRows({}, ligne - 1, ligne - 1);
  textes_.erase(textes_.begin() + debut, textes_.begin() + fin);
  fonds_.erase(fonds_.begin() + debut, fonds_.begin() + fin);
  encres_.erase(encres_.begin() + debut, encres_.begin() + fin);
  --lignes_;
  if (!suspendu()) endRemoveRows();
}

QString ModeleGrille::texte(int ligne, int colonne) const { return dedans(ligne, colonne) ? textes_[indice(ligne, colonne)] : QString(); }

QString ModeleGrille::prendreTexte(int ligne, int colonne) {
  return dedans(ligne, colonne) ? std::move(textes_[indice(ligne, colonne)]) : QString();
}

void ModeleGrille::setTexte(int ligne, int colonne, const QString& texte) {
  if (!dedans(ligne, colonne)) return;
  textes_[indice(ligne, colonne)] = texte;
  cellulesChangees(ligne, colonne);
}

QRgb ModeleGrille::fond(int ligne, int colonne) const { return dedans(ligne, colonne) ? fonds_[indice(ligne, colonne)] : 0; }

void ModeleGrille::setFond(int ligne, int colonne, QRgb couleur) {
  if (!dedans(ligne, colonne)) return;
  fonds_[indice(ligne, colonne)] = couleur;
  cellulesChangees(ligne, colonne);
}

QRgb ModeleGrille::encre(int ligne, int colonne) const { return dedans(ligne, colonne) ? encres_[indice(ligne, colonne)] : 0; }

void ModeleGrille::setEncre(int ligne, int colonne, QRgb couleur) {
  if (!dedans(ligne, colonne)) return;
  encres_[indice(ligne, colonne)] = couleur;
  cellulesChangees(ligne, colonne);
}

void ModeleGrille::cellulesChangees(int ligne, int colonne) {
  if (suspendu()) return;
  if (ligne == 0) {
    emit headerDataChanged(Qt::Horizontal, colonne, colonne);
  } else {
    const QModelIndex i = index(ligne - 1, colonne);
    emit dataChanged(i, i);
  }
}

void ModeleGrille::vider() {
  std::fill(textes_.begin(), textes_.end(), QString());
  std::fill(fonds_.begin(), fonds_.end(), 0);
  std::fill(encres_.begin(), encres_.end(), 0);
  if (suspendu() || colonnes_ == 0) return;
  emit headerDataChanged(Qt::Horizontal, 0, colonnes_ - 1);
  if (lignes_ > 1) emit dataChanged(index(0, 0), index(lignes_ - 2, colonnes_ - 1));
}

void ModeleGrille::remplir(const std::vector<QStringList>& lignesDonnees) {
  std::vector<QString> cellules(lignesDonnees.size() * static_cast<std::size_t>(colonnes_));
  std::size_t i = 0;
  for (const QStringList& ligne : lignesDonnees) {
    const int n = std::min<int>(colonnes_, static_cast<int>(ligne.size()));
    for (int c = 0; c < n; ++c) cellules[i + static_cast<std::size_t>(c)] = ligne[c];
    i += static_cast<std::size_t>(colonnes_);
  }
  remplir(std::move(cellules));
}

void ModeleGrille::remplir(std::vector<QString> cellules) {
  if (!suspendu()) beginResetModel();
  std::size_t donnees = 0;
  if (colonnes_ > 0) {
    const std::size_t cols = static_cast<std::size_t>(colonnes_);
    donnees = (cellules.size() + cols - 1) / cols;
    cellules.resize(donnees * cols);
    // The title row goes in front of the data rows.
    cellules.insert(cellules.begin(), std::make_move_iterator(textes_.begin()), std::make_move_iterator(textes_.begin() + colonnes_));
  } else {
    cellules.clear();
  }
  lignes_ = static_cast<int>(donnees) + 1;
  textes_.swap(cellules);
  fonds_.assign(textes_.size(), 0);
  encres_.assign(textes_.size(), 0);
  if (!suspendu()) endResetModel();
}

void ModeleGrille::ombrer(int premiere, QRgb couleur) {
  for (int l = 1; l < lignes_; ++l) {
    const QRgb f = (l >= premiere && (l - premiere) % 2 == 0) ? couleur : 0;
    std::fill_n(fonds_.begin() + static_cast<std::ptrdiff_t>(indice(l, 0)), colonnes_, f);
  }
  if (!suspendu() && lignes_ > 1 && colonnes_ > 0)
    emit dataChanged(index(0, 0), index(lignes_ - 2, colonnes_ - 1), {Qt::BackgroundRole});
}

void ModeleGrille::suspendre() {
  if (suspensions_++ == 0) beginResetModel();
}

void ModeleGrille::reprendre() {
  if (suspensions_ > 0 && --suspensions_ == 0) endResetModel();
}

// ---------------------------------------------------------------------------------------------
// Grille

Grille::Grille(QWidget* parent) : QTableView(parent) {
  setModel(&modele_);
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(ContiguousSelection);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(ScrollPerPixel);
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

  connect(&modele_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { reglageLargeur_ = true; });
  connect(&modele_, &QAbstractItemModel::modelReset, this, &Grille::apresReinitialisation);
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

void Grille::appliquerLargeur(int colonne) {
  if (modele_.suspendu()) return;  // applied when the view is reset
  const bool avant = reglageLargeur_;
  reglageLargeur_ = true;
  const int twips = largeurs_[static_cast<std::size_t>(colonne)];
  if (twips == 0) {
    setColumnHidden(colonne, true);
  } else {
    setColumnHidden(colonne, false);
    setColumnWidth(colonne, std::max(1, twips / kTwipsParPixel));
  }
  reglageLargeur_ = avant;
}

void Grille::apresReinitialisation() {
  reglageLargeur_ = true;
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
void Grille::appliquerSelection() {
  QItemSelectionModel* sm = selectionModel();
  if (modele_.suspendu() || !sm) return;
  synchronisation_ = true;
  if (ligne_ >= 1 && colonnes() > 0) {
    const int fin = ligneSel_ >= 1 ? ligneSel_ : ligne_;
    sm->setCurrentIndex(modele_.index(fin - 1, colonneSel_), QItemSelectionModel::NoUpdate);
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

int largeurTitre(const Grille& g, const QString& titre) {
  return (g.horizontalHeader()->fontMetrics().horizontalAdvance(titre) + 16) * kTwipsParPixel;
}

int largeurAvecTitre(const Grille& g, const QString& titre, int largeurDessin) {
  return largeurDessin == 0 ? 0 : std::max(largeurDessin, largeurTitre(g, titre));
}

}  // namespace korvel::ui
