#include "Grille.h"

#include <algorithm>
#include <cstdint>
#include <array>

namespace korvel::ui {

// ---------------------------------------------------------------------------------------------
// SourceLignes

QString SourceLignes::cellule(int i, int colonne) const {
  if (colonne < 0) return {};
  std::vector<QString> l(static_cast<std::size_t>(colonne) + 1);
  ecrireLigne(i, l.data(), colonne + 1);
  return l.back();
}

int SourceLignes::numeroEnregistrement(int) const { return 0; }

int SourceLignes::numeroDeRang(int i, int rang) const { return rang == 0 ? numeroEnregistrement(i) : 0; }
QStringList SourceLignes::textesLesPlusLarges(int) const { return {}; }

QStringList SourceLignes::textesLesPlusLargesEnPixels(int colonne, const std::function<qreal(char16_t)>&) const {
  return textesLesPlusLarges(colonne);
}

void SourceLignes::colonnesAMesurer(const std::vector<char>&) const {}

// ---------------------------------------------------------------------------------------------
// ModeleGrille

namespace {

// A background set on purpose to the default colour (over a shading). No colour of the grid has
// a null alpha, so it can stand for none of them.
constexpr QRgb kDefautVoulu = 1;

}  // namespace

QRgb CouleursCellules::lire(int ligne, int colonne) const {
  if (!alloue_ || ligne < 0 || ligne >= static_cast<int>(parLigne_.size()) || colonne < 0 || colonne >= colonnes_) return 0;
  if (ligne == enCours_) return ligneEnCours_[static_cast<std::size_t>(colonne)];
  if (!detail_.empty()) {
    if (const int d = detail_[static_cast<std::size_t>(ligne)])
      return cellules_[static_cast<std::size_t>(d - 1) * static_cast<std::size_t>(colonnes_) + static_cast<std::size_t>(colonne)];
  }
  return parLigne_[static_cast<std::size_t>(ligne)];
}

int CouleursCellules::place() {
  if (!libres_.empty()) {
    const int p = libres_.back();
    libres_.pop_back();
    return p;
  }
  const int p = static_cast<int>(cellules_.size() / static_cast<std::size_t>(std::max(1, colonnes_)));
  cellules_.resize(cellules_.size() + static_cast<std::size_t>(colonnes_), 0);
  return p;
}

void CouleursCellules::liberer(int ligne) {
  if (detail_.empty()) return;
  int& d = detail_[static_cast<std::size_t>(ligne)];
  if (d) libres_.push_back(d - 1);
  d = 0;
}

void CouleursCellules::fixer() {
  if (enCours_ < 0) return;
  const int l = enCours_;
  enCours_ = -1;
  const QRgb premiere = ligneEnCours_.empty() ? 0 : ligneEnCours_[0];
  if (std::all_of(ligneEnCours_.begin(), ligneEnCours_.end(), [&](QRgb x) { return x == premiere; })) {
    parLigne_[static_cast<std::size_t>(l)] = premiere;
    return;
  }
  if (detail_.empty()) detail_.assign(parLigne_.size(), 0);
  const int p = place();
  std::copy(ligneEnCours_.begin(), ligneEnCours_.end(),
            cellules_.begin() + static_cast<std::ptrdiff_t>(p) * static_cast<std::ptrdiff_t>(colonnes_));
  detail_[static_cast<std::size_t>(l)] = p + 1;
}

void CouleursCellules::ecrire(int ligne, int colonne, QRgb couleur, int lignes, int colonnes) {
  if (!alloue_) {
    alloue_ = true;
    colonnes_ = colonnes;
    parLigne_.assign(static_cast<std::size_t>(lignes), 0);
  }
  if (ligne < 0 || ligne >= static_cast<int>(parLigne_.size()) || colonne < 0 || colonne >= colonnes_) return;
  const auto c = static_cast<std::size_t>(colonne);
  if (ligne == enCours_) {
    ligneEnCours_[c] = couleur;
    return;
  }
  if (!detail_.empty()) {
    if (const int d = detail_[static_cast<std::size_t>(ligne)]) {
      const auto debut = cellules_.begin() + static_cast<std::ptrdiff_t>(d - 1) * static_cast<std::ptrdiff_t>(colonnes_);
      debut[static_cast<std::ptrdiff_t>(c)] = couleur;
      if (std::all_of(debut, debut + colonnes_, [&](QRgb x) { return x == couleur; })) {
        liberer(ligne);
        parLigne_[static_cast<std::size_t>(ligne)] = couleur;
      }
      return;
    }
  }
  QRgb& tout = parLigne_[static_cast<std::size_t>(ligne)];
  if (tout == couleur) return;
  if (colonnes_ == 1) {
    tout = couleur;
    return;
  }
  fixer();
  enCours_ = ligne;
  ligneEnCours_.assign(static_cast<std::size_t>(colonnes_), tout);
  ligneEnCours_[c] = couleur;
}

void CouleursCellules::ecrireLigne(int ligne, QRgb couleur, int lignes, int colonnes) {
  if (!alloue_) {
    alloue_ = true;
    colonnes_ = colonnes;
    parLigne_.assign(static_cast<std::size_t>(lignes), 0);
  }
  if (ligne < 0 || ligne >= static_cast<int>(parLigne_.size()) || colonnes_ <= 0) return;
  // The row's cells kept apart, or being written, are all replaced.
  if (ligne == enCours_) enCours_ = -1;
  liberer(ligne);
  parLigne_[static_cast<std::size_t>(ligne)] = couleur;
}

void CouleursCellules::vider() { *this = CouleursCellules(); }

void CouleursCellules::redimensionner(int lignes) {
  if (!alloue_) return;
  fixer();
  for (int l = lignes; l < static_cast<int>(detail_.size()); ++l) liberer(l);
  parLigne_.resize(static_cast<std::size_t>(lignes), 0);
  if (!detail_.empty()) detail_.resize(static_cast<std::size_t>(lignes), 0);
}

void CouleursCellules::supprimerLigne(int ligne) {
  if (!alloue_ || ligne < 0 || ligne >= static_cast<int>(parLigne_.size())) return;
  fixer();
  liberer(ligne);
  parLigne_.erase(parLigne_.begin() + ligne);
  if (!detail_.empty()) detail_.erase(detail_.begin() + ligne);
}

void CouleursCellules::changerColonnes(int colonnes) {
  if (!alloue_ || colonnes == colonnes_) return;
  fixer();
  const int lignes = static_cast<int>(parLigne_.size());
  std::vector<std::vector<QRgb>> rangs;  // the rows whose cells are not all their row's colour now
  CouleursCellules nouveau;
  nouveau.alloue_ = true;
  nouveau.colonnes_ = colonnes;
  nouveau.parLigne_.assign(static_cast<std::size_t>(lignes), 0);
  const int communes = std::min(colonnes, colonnes_);
  for (int l = 0; l < lignes; ++l) {
    if (parLigne_[static_cast<std::size_t>(l)] == 0 && (detail_.empty() || detail_[static_cast<std::size_t>(l)] == 0)) continue;
    for (int c = 0; c < communes; ++c)
      if (const QRgb x = lire(l, c)) nouveau.ecrire(l, c, x, lignes, colonnes);
  }
  nouveau.fixer();
  *this = std::move(nouveau);
}

void CouleursCellules::effacerDepuis(int premiere) {
  if (!alloue_) return;
  fixer();
  const int lignes = static_cast<int>(parLigne_.size());
  CouleursCellules nouveau;
  nouveau.alloue_ = true;
  nouveau.colonnes_ = colonnes_;
  nouveau.parLigne_.assign(static_cast<std::size_t>(lignes), 0);
  for (int l = 0; l < std::min(premiere, lignes); ++l)
    for (int c = 0; c < colonnes_; ++c)
      if (const QRgb x = lire(l, c)) nouveau.ecrire(l, c, x, lignes, colonnes_);
  nouveau.fixer();
  *this = std::move(nouveau);
}

ModeleGrille::ModeleGrille(QObject* parent) : QAbstractTableModel(parent) {}

ModeleGrille::~ModeleGrille() = default;

int ModeleGrille::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lignes_ - 1; }

int ModeleGrille::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colonnes_; }

const QString* ModeleGrille::rangee(int ligne) const {
  if (!source_) return nullptr;
  // The entries reach as far as the last row decoded: a first paint of a long grid decodes a
  // screenful of rows, and leaves the others' entries unmade.
  if (static_cast<std::size_t>(ligne) > rangees_.size()) rangees_.resize(static_cast<std::size_t>(ligne));
  auto& r = rangees_[static_cast<std::size_t>(ligne - 1)];
  if (!r) {
    r = std::make_unique<QString[]>(static_cast<std::size_t>(std::max(1, colonnes_)));
    ++rangeesDecodees_;
    if (ligne - 1 < source_->lignes()) source_->ecrireLigne(ligne - 1, r.get(), colonnes_);
  }
  return r.get();
}

QVariant ModeleGrille::data(const QModelIndex& index, int role) const {
  const int l = index.row() + 1, c = index.column();
  if (!index.isValid() || !dedans(l, c)) return {};
  switch (role) {
    case Qt::DisplayRole:
      if (const QString* r = rangee(l)) return r[c];
      return textes_[indice(l - 1, c)];
    case Qt::BackgroundRole:
      if (const QRgb f = fond(l, c)) return QBrush(QColor::fromRgb(f));
      return {};
    case Qt::ForegroundRole:
      if (const QRgb e = encre(l, c)) return QBrush(QColor::fromRgb(e));
      return {};
    case Qt::TextAlignmentRole:
      if (const Qt::Alignment a = alignements_[static_cast<std::size_t>(c)]) return static_cast<int>(a);
      return {};
    default:
      return {};
  }
}

ModeleGrille::Apparence ModeleGrille::apparence(int ligne, int colonne) const {
  static const QString vide;
  if (ligne < 1 || !dedans(ligne, colonne)) return {vide, 0, 0, {}};
  const QString* r = rangee(ligne);
  return {r ? r[colonne] : textes_[indice(ligne - 1, colonne)], fond(ligne, colonne), encre(ligne, colonne),
          alignements_[static_cast<std::size_t>(colonne)]};
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= colonnes_) return {};
  if (role == Qt::TextAlignmentRole) {
    if (const Qt::Alignment a = alignementsTitres_[static_cast<std::size_t>(section)]) return static_cast<int>(a);
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  return titres_[static_cast<std::size_t>(section)];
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
  if (!index.isValid()) return Qt::NoItemFlags;
  // The empty row of a grid that lists nothing is not a row one can select.
  if (lignes_ == 2 && estVide()) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool ModeleGrille::estVide() const {
  if (lignes_ != 2) return false;
  for (int c = 0; c < colonnes_; ++c)
    if (!texte(1, c).isEmpty()) return false;
  return true;
}

void ModeleGrille::oublierSource() {
  // The rows become stored rows: the ones never decoded are decoded now.
  if (!source_) return;
  // Their numbers too, read from the source before it goes.
  for (int k = 0; k < kRangsNumero; ++k) {
    if (!numeros_[static_cast<std::size_t>(k)].empty()) continue;
    std::vector<int> numeros(static_cast<std::size_t>(lignes_ - 1));
    for (int l = 1; l < lignes_; ++l) numeros[static_cast<std::size_t>(l - 1)] = numero(l, k);
    numeros_[static_cast<std::size_t>(k)] = std::move(numeros);
  }
  std::vector<QString> textes(static_cast<std::size_t>(lignes_ - 1) * static_cast<std::size_t>(colonnes_));
  for (int l = 1; l < lignes_; ++l) {
    const QString* r = rangee(l);
    for (int c = 0; c < colonnes_; ++c) textes[indice(l - 1, c)] = r[c];
  }
  textes_.swap(textes);
  source_.reset();
  sourceIntacte_ = false;
  rangees_.clear();
  rangeesDecodees_ = 0;
}

void ModeleGrille::setLignes(int n) {
  n = std::max(1, n);
  if (n == lignes_) return;
  const auto redimensionner = [&] {
    lignes_ = n;
    const std::size_t donnees = static_cast<std::size_t>(n - 1);
    if (source_) {
      if (rangees_.size() > donnees) rangees_.resize(donnees);
      sourceIntacte_ = false;
    } else {
      textes_.resize(donnees * static_cast<std::size_t>(colonnes_));
    }
    for (auto& numeros : numeros_)
      if (!numeros.empty()) numeros.resize(donnees, 0);
    fonds_.redimensionner(n);
    encres_.redimensionner(n);
  };
  if (source_ && n - 1 > source_->lignes()) {
    // Rows past the source's are empty rows of their own.
    const int avant = lignes_;
    if (suspendu()) {
      redimensionner();
    } else {
      beginInsertRows({}, avant - 1, n - 2);
      redimensionner();
      endInsertRows();
    }
    rangees_.resize(static_cast<std::size_t>(n - 1));
    for (int l = std::max(avant, source_->lignes() + 1); l < n; ++l) {
      rangees_[static_cast<std::size_t>(l - 1)] = std::make_unique<QString[]>(static_cast<std::size_t>(std::max(1, colonnes_)));
      ++rangeesDecodees_;
    }
    return;
  }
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
  oublierSource();
  const int communes = std::min(n, colonnes_);
  const auto refaire = [&](auto& v, int lignes, auto vide) {
    using T = typename std::decay_t<decltype(v)>::value_type;
    if (v.empty()) return;
    std::vector<T> nouveau(static_cast<std::size_t>(lignes) * static_cast<std::size_t>(n), vide);
    for (int l = 0; l < lignes; ++l)
      for (int c = 0; c < communes; ++c)
        nouveau[static_cast<std::size_t>(l) * static_cast<std::size_t>(n) + static_cast<std::size_t>(c)] =
            std::move(v[indice(l, c)]);
    v.swap(nouveau);
  };
  refaire(textes_, lignes_ - 1, QString());
  fonds_.changerColonnes(n);
  encres_.changerColonnes(n);
  if (textes_.empty()) textes_.resize(static_cast<std::size_t>(lignes_ - 1) * static_cast<std::size_t>(n));
  titres_.resize(static_cast<std::size_t>(n));
  colonnes_ = n;
  alignements_.resize(static_cast<std::size_t>(n));
  alignementsTitres_.resize(static_cast<std::size_t>(n));
  if (!suspendu()) endResetModel();
}

void ModeleGrille::supprimerLigne(int ligne) {
  if (ligne < 1 || ligne >= lignes_) return;
  if (!suspendu()) beginRemoveRows({}, ligne - 1, ligne - 1);
  oublierSource();
  const auto cols = static_cast<std::ptrdiff_t>(colonnes_);
  const auto debutTexte = static_cast<std::ptrdiff_t>(ligne - 1) * cols;
  textes_.erase(textes_.begin() + debutTexte, textes_.begin() + debutTexte + cols);
  for (auto& numeros : numeros_)
    if (!numeros.empty()) numeros.erase(numeros.begin() + (ligne - 1));
  fonds_.supprimerLigne(ligne);
  encres_.supprimerLigne(ligne);
  --lignes_;
  if (!suspendu()) endRemoveRows();
}

QString ModeleGrille::texte(int ligne, int colonne) const {
  if (!dedans(ligne, colonne)) return {};
  if (ligne == 0) return titres_[static_cast<std::size_t>(colonne)];
  if (!source_) return textes_[indice(ligne - 1, colonne)];
  if (static_cast<std::size_t>(ligne) <= rangees_.size())
    if (const auto& r = rangees_[static_cast<std::size_t>(ligne - 1)]) return r[colonne];
  // A cell read on its own is decoded on its own: reading one column of every row (the record
  // numbers of a sort) does not decode whole rows.
  return ligne - 1 < source_->lignes() ? source_->cellule(ligne - 1, colonne) : QString();
}

int ModeleGrille::numero(int ligne, int rang) const {
  if (ligne < 1 || ligne >= lignes_ || !rangValable(rang)) return 0;
  const auto& numeros = numeros_[static_cast<std::size_t>(rang)];
  if (!numeros.empty()) return numeros[static_cast<std::size_t>(ligne - 1)];
  if (source_) return ligne - 1 < source_->lignes() ? source_->numeroDeRang(ligne - 1, rang) : 0;
  // Rows given no numbers (filled from cells): the number column's cell, read when asked, so that
  // a fill costs nothing more.
  const int colonne = colonnesNumero_[static_cast<std::size_t>(rang)];
  return colonne >= 0 ? numeroAffiche(texte(ligne, colonne)) : 0;
}

void ModeleGrille::setNumeros(std::vector<int> numeros, int rang) {
  if (!rangValable(rang)) return;
  numeros.resize(static_cast<std::size_t>(lignes_ - 1), 0);
  numeros_[static_cast<std::size_t>(rang)] = std::move(numeros);
}

void ModeleGrille::garderNumero(int ligne, int n, int rang) {
  if (ligne < 1 || ligne >= lignes_ || !rangValable(rang)) return;
  auto& gardes = numeros_[static_cast<std::size_t>(rang)];
  if (gardes.empty()) {
    std::vector<int> numeros(static_cast<std::size_t>(lignes_ - 1));
    for (int l = 1; l < lignes_; ++l) numeros[static_cast<std::size_t>(l - 1)] = numero(l, rang);
    gardes = std::move(numeros);
  }
  gardes[static_cast<std::size_t>(ligne - 1)] = n;
}

void ModeleGrille::setNumero(int ligne, int n, int rang) {
  if (ligne < 1 || ligne >= lignes_ || !rangValable(rang)) return;
  const int colonne = colonnesNumero_[static_cast<std::size_t>(rang)];
  if (colonne >= 0 && colonne < colonnes_) {
    // The cell shows the number; writing it gives the row its number (setTexte).
    setTexte(ligne, colonne, n != 0 ? QString::number(n) : QString());
    if (numero(ligne, rang) == n) return;
  }
  garderNumero(ligne, n, rang);
}

void ModeleGrille::ecrireLigne(int ligne, int n, const CellulesLigne& cellules) {
  if (ligne < 1 || ligne >= lignes_) return;
  for (const auto& [colonne, texte] : cellules) setTexte(ligne, colonne, texte);
  // Last, so that no cell written above takes the row's record away.
  if (numero(ligne) != n) setNumero(ligne, n);
}

int ModeleGrille::ajouterLigne(int n, const CellulesLigne& cellules) {
  setLignes(lignes_ + 1);
  const int ligne = lignes_ - 1;
  ecrireLigne(ligne, n, cellules);
  return ligne;
}

int ModeleGrille::ligneDuNumero(int n, int rang) const {
  if (n < 1 || !rangValable(rang)) return 0;
  for (int l = 1; l < lignes_; ++l)
    if (numero(l, rang) == n) return l;
  return 0;
}

int ModeleGrille::numeroAffiche(const QString& texte) {
  qsizetype debut = 0, fin = texte.size();
  while (debut < fin && (texte[debut] == u' ' || texte[debut] == u'\t')) ++debut;
  while (fin > debut && (texte[fin - 1] == u' ' || texte[fin - 1] == u'\t')) --fin;
  if (debut == fin) return 0;
  long n = 0;
  for (qsizetype i = debut; i < fin; ++i) {
    const char16_t c = texte[i].unicode();
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + (c - u'0');
    if (n > 32767) return 0;
  }
  return static_cast<int>(n);
}

void ModeleGrille::setColonneNumero(int colonne, int rang) {
  if (rangValable(rang)) colonnesNumero_[static_cast<std::size_t>(rang)] = std::max(-1, colonne);
}

QString& ModeleGrille::celluleEcrite(int ligne, int colonne) {
  if (ligne == 0) return titres_[static_cast<std::size_t>(colonne)];
  if (!source_) return textes_[indice(ligne - 1, colonne)];
  sourceIntacte_ = false;
  return const_cast<QString*>(rangee(ligne))[colonne];
}

QString ModeleGrille::prendreTexte(int ligne, int colonne) {
  return dedans(ligne, colonne) ? std::move(celluleEcrite(ligne, colonne)) : QString();
}

void ModeleGrille::setTexte(int ligne, int colonne, const QString& texte) {
  if (!dedans(ligne, colonne)) return;
  for (int k = 0; k < kRangsNumero && ligne >= 1; ++k) {
    const int colonneNumero = colonnesNumero_[static_cast<std::size_t>(k)];
    if (colonneNumero >= 0) {
      // A number column: the row names the record its text shows (rows given no numbers read
      // theirs from this very cell when asked).
      if (colonne == colonneNumero && (source_ || !numeros_[static_cast<std::size_t>(k)].empty())) {
        const int n = numeroAffiche(texte);
        if (numero(ligne, k) != n) garderNumero(ligne, n, k);
      }
    } else if (k == 0 && colonne == 0 && numero(ligne) != 0) {
      // Column 0 shows the row's record: a row whose first cell is written anew no longer names the
      // record it was given with (its window gives the number again when it still does).
      garderNumero(ligne, 0);
    }
  }
  celluleEcrite(ligne, colonne) = texte;
  cellulesChangees(ligne, colonne);
}

QRgb ModeleGrille::ombre(int ligne) const {
  return ombrage_ && ligne >= premiereOmbree_ && premiereOmbree_ > 0 && (ligne - premiereOmbree_) % 2 == 0 ? ombrage_ : 0;
}

QRgb ModeleGrille::fond(int ligne, int colonne) const {
  if (!dedans(ligne, colonne)) return 0;
  const QRgb f = fonds_.lire(ligne, colonne);
  if (f == kDefautVoulu) return 0;
  if (f) return f;
  return ligne > 0 ? ombre(ligne) : 0;
}

void ModeleGrille::setFond(int ligne, int colonne, QRgb couleur) {
  if (!dedans(ligne, colonne)) return;
  if (!fonds_.alloue() && couleur == 0 && ombre(ligne) == 0) return;
  fonds_.ecrire(ligne, colonne, couleur ? couleur : kDefautVoulu, lignes_, colonnes_);
  cellulesChangees(ligne, colonne);
}

void ModeleGrille::setFondLigne(int ligne, QRgb couleur) {
  if (!dedans(ligne, 0)) return;
  if (!fonds_.alloue() && couleur == 0 && ombre(ligne) == 0) return;
  fonds_.ecrireLigne(ligne, couleur ? couleur : kDefautVoulu, lignes_, colonnes_);
  if (suspendu()) return;
  for (int c = 0; c < colonnes_; ++c) cellulesChangees(ligne, c);
}

QRgb ModeleGrille::encre(int ligne, int colonne) const {
  return dedans(ligne, colonne) ? encres_.lire(ligne, colonne) : 0;
}

void ModeleGrille::setEncre(int ligne, int colonne, QRgb couleur) {
  if (!dedans(ligne, colonne)) return;
  if (!encres_.alloue() && couleur == 0) return;
  encres_.ecrire(ligne, colonne, couleur, lignes_, colonnes_);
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
  for (auto& numeros : numeros_) numeros.clear();
  source_.reset();
  sourceIntacte_ = false;
  rangees_.clear();
  rangeesDecodees_ = 0;
  textes_.assign(static_cast<std::size_t>(lignes_ - 1) * static_cast<std::size_t>(colonnes_), QString());
  std::fill(titres_.begin(), titres_.end(), QString());
  fonds_.vider();
  encres_.vider();
  premiereOmbree_ = 0;
  ombrage_ = 0;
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
  for (auto& numeros : numeros_) numeros.clear();
  source_.reset();
  sourceIntacte_ = false;
  // Rows of a source no longer shown: their entries go with their storage.
  rangees_.clear();
  rangees_.shrink_to_fit();
  rangeesDecodees_ = 0;
  std::size_t donnees = 0;
  if (colonnes_ > 0) {
    const std::size_t cols = static_cast<std::size_t>(colonnes_);
    donnees = (cellules.size() + cols - 1) / cols;
    cellules.resize(donnees * cols);
  } else {
    cellules.clear();
  }
  lignes_ = static_cast<int>(donnees) + 1;
  textes_.swap(cellules);
  fonds_.vider();
  encres_.vider();
  premiereOmbree_ = 0;
  ombrage_ = 0;
  if (!suspendu()) endResetModel();
}

void ModeleGrille::remplir(std::shared_ptr<const SourceLignes> source) {
  if (!source) {
    remplir(std::vector<QString>{});
    return;
  }
  if (!suspendu()) beginResetModel();
  for (auto& numeros : numeros_) numeros.clear();
  source_ = std::move(source);
  sourceIntacte_ = true;
  textes_.clear();
  textes_.shrink_to_fit();
  lignes_ = source_->lignes() + 1;
  rangees_.clear();
  rangeesDecodees_ = 0;
  fonds_.vider();
  encres_.vider();
  premiereOmbree_ = 0;
  ombrage_ = 0;
  if (!suspendu()) endResetModel();
}

void ModeleGrille::ombrer(int premiere, QRgb couleur) {
  premiereOmbree_ = premiere;
  ombrage_ = couleur;
  // The shading replaces every colour set on a data row.
  fonds_.effacerDepuis(1);
  if (!suspendu() && lignes_ > 1 && colonnes_ > 0)
    emit dataChanged(index(0, 0), index(lignes_ - 2, colonnes_ - 1), {Qt::BackgroundRole});
}

void ModeleGrille::textesAMesurer(int colonne, const std::function<qreal(char16_t)>& avance,
                                  const std::function<void(const QString&)>& visiter, bool lignesDecodees) const {
  if (colonne < 0 || colonne >= colonnes_) return;
  if (source_) {
    for (const QString& t : source_->textesLesPlusLargesEnPixels(colonne, avance)) visiter(t);
    // Rows decoded or written since the fill may hold other texts.
    if (lignesDecodees && rangeesDecodees_ > 0)
      for (const auto& r : rangees_)
        if (r && !r[colonne].isEmpty()) visiter(r[colonne]);
    return;
  }
  for (int l = 1; l < lignes_; ++l)
    if (const QString& x = textes_[indice(l - 1, colonne)]; !x.isEmpty()) visiter(x);
}

void ModeleGrille::largeursTextes(std::vector<int>& largeurs, LargeurTextes& mesure,
                                  const std::vector<char>* voulues) const {
  largeurs.assign(static_cast<std::size_t>(colonnes_), 0);
  if (source_) {
    const std::function<qreal(char16_t)> avance = [&mesure](char16_t u) { return mesure.avance(u); };
    const bool toutes = !voulues || voulues->size() != static_cast<std::size_t>(colonnes_);
    source_->colonnesAMesurer(toutes ? std::vector<char>() : *voulues);
    for (int c = 0; c < colonnes_; ++c)
      if (toutes || (*voulues)[static_cast<std::size_t>(c)])
        textesAMesurer(c, avance, [&](const QString& t) {
          largeurs[static_cast<std::size_t>(c)] = std::max(largeurs[static_cast<std::size_t>(c)], mesure(t));
        });
    return;
  }
  if (colonnes_ == 0) return;
  // A text met again in the same column (texts shared among the rows: breeds, lots, places, dates)
  // is not measured again: each column keeps a small table of the texts it measured, by where their
  // characters lie (the same characters, shared, are the same text).
  struct Mesure {
    const QChar* caracteres = nullptr;
    qsizetype taille = 0;
  };
  constexpr std::size_t kMesures = 64;
  const auto cols = static_cast<std::size_t>(colonnes_);
  std::vector<std::array<Mesure, kMesures>> mesures(cols);
  // The cells row after row, as they lie in memory, each column's text measured where it is.
  const QString* t = textes_.data();
  for (std::size_t l = 0, n = textes_.size() / cols; l < n; ++l)
    for (std::size_t c = 0; c < cols; ++c, ++t) {
      if (t->isEmpty()) continue;
      const auto adresse = reinterpret_cast<std::uintptr_t>(t->constData());
      Mesure& m = mesures[c][((adresse >> 4) ^ (adresse >> 10)) & (kMesures - 1)];
      if (m.caracteres == t->constData() && m.taille == t->size()) continue;
      m = {t->constData(), t->size()};
      largeurs[c] = std::max(largeurs[c], mesure(*t));
    }
}

void ModeleGrille::suspendre() {
  if (suspensions_++ == 0) beginResetModel();
}

void ModeleGrille::reprendre() {
  if (suspensions_ > 0 && --suspensions_ == 0) endResetModel();
}

}  // namespace korvel::ui
