#include "ListeEnBloc.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <new>

#include "Codec.h"

namespace korvel::ui {

Qt::ItemFlags ModeleListeLongue::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QModelIndexList ModeleListeLongue::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                         Qt::MatchFlags flags) const {
  const bool texteExact = (role == Qt::DisplayRole || role == Qt::EditRole) && value.typeId() == QMetaType::QString &&
                          (flags & ~Qt::MatchWrap) == (Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (!texteExact || start.parent().isValid() || start.column() != 0)
    return QAbstractListModel::match(start, role, value, hits, flags);
  const QString texte = value.toString();
  const QByteArray utf8 = texte.toUtf8();
  const std::string_view octets(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  const int n = rowCount();
  const int depart = std::clamp(start.row(), 0, n);
  const int tours = flags.testFlag(Qt::MatchWrap) ? n : n - depart;
  QModelIndexList trouves;
  for (int k = 0; k < tours && (hits == -1 || trouves.size() < hits); ++k) {
    const int r = (depart + k) % n;
    if (texteEgal(r, texte, octets)) trouves.append(index(r, 0));
  }
  return trouves;
}

ModeleListeEnBloc::ModeleListeEnBloc(std::vector<ElementListe> elements, QObject* parent)
    : ModeleListeLongue(parent), elements_(std::move(elements)) {}

int ModeleListeEnBloc::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(elements_.size());
}

QVariant ModeleListeEnBloc::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const ElementListe& e = elements_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return e.texte;
  if (role == Qt::UserRole) return e.donnee;
  return {};
}

bool ModeleListeEnBloc::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) return false;
  beginRemoveRows(parent, row, row + count - 1);
  elements_.erase(elements_.begin() + row, elements_.begin() + row + count);
  endRemoveRows();
  return true;
}

bool ModeleListeEnBloc::texteEgal(int ligne, const QString& texte, std::string_view) const {
  return elements_[static_cast<std::size_t>(ligne)].texte == texte;
}

namespace {

// `liste` shows `modele` (its own: the former one goes with it); nothing is chosen and the text of an
// editable list is empty.
void montrerModele(QComboBox* liste, ModeleListeLongue* modele) {
  const QSignalBlocker bloque(liste);
  liste->setModel(modele);
  liste->setCurrentIndex(-1);
  if (liste->isEditable()) liste->setEditText(QString());
}

}  // namespace

void remplirEnBloc(QComboBox* liste, std::vector<ElementListe> elements) {
  if (liste) montrerModele(liste, new ModeleListeEnBloc(std::move(elements), liste));
}

namespace {

// The storage of the lists gone, for the next ones (a few of each kind, the largest kept).
struct StockageLibre {
  std::vector<std::string> octets;
  std::vector<std::vector<TextesEnBloc::Ligne>> lignes;
};
StockageLibre& stockageLibre() {
  // Never destroyed: a list may still go while the program ends.
  static auto* s = new StockageLibre;
  return *s;
}
constexpr std::size_t kStockagesGardes = 6;

template <class T>
void rendre(std::vector<T>& libres, T&& stockage) {
  if (stockage.capacity() == 0) return;
  stockage.clear();
  if (libres.size() < kStockagesGardes) {
    libres.push_back(std::move(stockage));
    return;
  }
  auto plusPetit = std::min_element(libres.begin(), libres.end(),
                                    [](const T& a, const T& b) { return a.capacity() < b.capacity(); });
  if (plusPetit->capacity() < stockage.capacity()) *plusPetit = std::move(stockage);
}

// The smallest storage kept that holds `taille`, taken; none (empty) when none does.
template <class T>
T prendre(std::vector<T>& libres, std::size_t taille) {
  auto choisi = libres.end();
  for (auto it = libres.begin(); it != libres.end(); ++it)
    if (it->capacity() >= taille && (choisi == libres.end() || it->capacity() < choisi->capacity())) choisi = it;
  if (choisi == libres.end()) return T();
  T t = std::move(*choisi);
  libres.erase(choisi);
  return t;
}

}  // namespace

TextesEnBloc::~TextesEnBloc() {
  if (octets_.capacity() <= std::string().capacity() && lignes_.capacity() == 0) return;
  StockageLibre& s = stockageLibre();
  if (octets_.capacity() > std::string().capacity()) rendre(s.octets, std::move(octets_));
  rendre(s.lignes, std::move(lignes_));
}

void TextesEnBloc::reserver(std::size_t lignes, std::size_t octets) {
  StockageLibre& s = stockageLibre();
  if (octets_.capacity() < octets) {
    std::string o = prendre(s.octets, octets);
    if (o.capacity() >= octets) {
      o.assign(octets_);
      if (octets_.capacity() > std::string().capacity()) rendre(s.octets, std::move(octets_));
      octets_ = std::move(o);
    }
  }
  if (lignes_.capacity() < lignes) {
    std::vector<Ligne> l = prendre(s.lignes, lignes);
    if (l.capacity() >= lignes) {
      l.assign(lignes_.begin(), lignes_.end());
      rendre(s.lignes, std::move(lignes_));
      lignes_ = std::move(l);
    }
  }
  octets_.reserve(octets);
  lignes_.reserve(lignes);
}

void TextesEnBloc::ajouter(std::string_view texte, std::optional<int> donnee) {
  octets_.append(texte);
  lignes_.push_back({static_cast<std::uint32_t>(octets_.size()), donnee.value_or(0), donnee.has_value()});
}

void TextesEnBloc::ajouterBoutABout(std::string_view octets, const std::vector<std::uint32_t>& fins) {
  const auto debut = static_cast<std::uint32_t>(octets_.size());
  octets_.append(octets);
  lignes_.reserve(lignes_.size() + fins.size());
  for (const std::uint32_t fin : fins) lignes_.push_back({debut + fin, 0, false});
}

void TextesEnBloc::retirer(std::size_t premiere, std::size_t nombre) {
  if (nombre == 0 || premiere + nombre > taille()) return;
  const std::uint32_t debut = premiere == 0 ? 0 : lignes_[premiere - 1].fin;
  const std::uint32_t longueur = lignes_[premiere + nombre - 1].fin - debut;
  octets_.erase(debut, longueur);
  const auto p = static_cast<std::ptrdiff_t>(premiere), n = static_cast<std::ptrdiff_t>(nombre);
  lignes_.erase(lignes_.begin() + p, lignes_.begin() + p + n);
  for (std::size_t i = premiere; i < lignes_.size(); ++i) lignes_[i].fin -= longueur;
}

void TextesEnBloc::inserer(std::size_t position, std::size_t nombre) {
  if (nombre == 0 || position > taille()) return;
  const std::uint32_t fin = position == 0 ? 0 : lignes_[position - 1].fin;
  lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(position), nombre, Ligne{fin, 0, false});
}

void TextesEnBloc::changerTexte(std::size_t i, std::string_view texte) {
  if (i >= taille()) return;
  const std::uint32_t debut = i == 0 ? 0 : lignes_[i - 1].fin;
  const std::uint32_t longueur = lignes_[i].fin - debut;
  octets_.replace(debut, longueur, texte);
  const auto ecart = static_cast<std::int64_t>(texte.size()) - static_cast<std::int64_t>(longueur);
  for (std::size_t k = i; k < lignes_.size(); ++k)
    lignes_[k].fin = static_cast<std::uint32_t>(static_cast<std::int64_t>(lignes_[k].fin) + ecart);
}

void TextesEnBloc::changerDonnee(std::size_t i, std::optional<int> donnee) {
  if (i >= taille()) return;
  lignes_[i].donnee = donnee.value_or(0);
  lignes_[i].avecDonnee = donnee.has_value();
}

ModeleTextesEnBloc::ModeleTextesEnBloc(TextesEnBloc textes, QObject* parent)
    : ModeleListeLongue(parent), propres_(std::move(textes)) {}

void ModeleTextesEnBloc::remplacer(TextesEnBloc textes, std::shared_ptr<LargeursGardees> largeurs) {
  beginResetModel();
  propres_ = std::move(textes);
  partages_.reset();
  largeurs_ = std::move(largeurs);
  endResetModel();
}

void ModeleTextesEnBloc::remplacer(std::shared_ptr<const TextesEnBloc> textes,
                                   std::shared_ptr<LargeursGardees> largeurs) {
  beginResetModel();
  const TextesEnBloc anciens = std::move(propres_);  // their storage goes back for other lists
  partages_ = textes ? std::move(textes) : std::make_shared<const TextesEnBloc>();
  largeurs_ = std::move(largeurs);
  endResetModel();
}

TextesEnBloc& ModeleTextesEnBloc::textesAChanger() {
  if (partages_) {
    propres_ = *partages_;
    partages_.reset();
  }
  return propres_;
}

LargeursGardees* ModeleTextesEnBloc::largeursGardees() const { return largeurs_.get(); }

bool ModeleTextesEnBloc::setData(const QModelIndex& index, const QVariant& valeur, int role) {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return false;
  const auto r = static_cast<std::size_t>(index.row());
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    largeurs_.reset();  // the widths kept are those of the texts handed
    const QByteArray utf8 = valeur.toString().toUtf8();
    textesAChanger().changerTexte(r, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  } else if (role == Qt::UserRole) {
    // The item data held is a number, or none.
    if (valeur.isValid() && valeur.typeId() != QMetaType::Int) return false;
    textesAChanger().changerDonnee(r, valeur.isValid() ? std::optional<int>(valeur.toInt()) : std::nullopt);
  } else {
    return false;
  }
  emit dataChanged(index, index, {role});
  return true;
}

bool ModeleTextesEnBloc::insertRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || row > rowCount() || count < 1) return false;
  largeurs_.reset();
  beginInsertRows(parent, row, row + count - 1);
  textesAChanger().inserer(static_cast<std::size_t>(row), static_cast<std::size_t>(count));
  endInsertRows();
  return true;
}

int ModeleTextesEnBloc::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(textes().taille());
}

QVariant ModeleTextesEnBloc::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const auto r = static_cast<std::size_t>(index.row());
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const std::string_view t = textes().texte(r);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
  }
  if (role == Qt::UserRole) {
    const auto d = textes().donnee(r);
    return d ? QVariant(*d) : QVariant();
  }
  return {};
}

bool ModeleTextesEnBloc::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) return false;
  largeurs_.reset();
  beginRemoveRows(parent, row, row + count - 1);
  textesAChanger().retirer(static_cast<std::size_t>(row), static_cast<std::size_t>(count));
  endRemoveRows();
  return true;
}

bool ModeleTextesEnBloc::texteEgal(int ligne, const QString&, std::string_view utf8) const {
  // The texts held are whole UTF-8: equal texts are equal bytes.
  return textes().texte(static_cast<std::size_t>(ligne)) == utf8;
}

std::string_view ModeleTextesEnBloc::texteUtf8(int ligne, int) const {
  return ligne >= 0 && ligne < rowCount() ? textes().texte(static_cast<std::size_t>(ligne)) : std::string_view();
}

bool ModeleTextesEnBloc::texteUtf8Garde(int ligne, int colonne, std::string_view& texte) const {
  // Every row's text is held as UTF-8 (none for a row beyond the last).
  texte = ModeleTextesEnBloc::texteUtf8(ligne, colonne);
  return true;
}

void remplirEnBloc(QComboBox* liste, TextesEnBloc textes) {
  if (liste) montrerModele(liste, new ModeleTextesEnBloc(std::move(textes), liste));
}

namespace {

// The characters' advances and overhangs at one font, each character measured once. The characters
// of the first 256, which make nearly every text of the farm's lists, are kept in a flat table (a
// negative advance: not measured yet).
class AvancesCaracteres {
 public:
  explicit AvancesCaracteres(const QFont& police) : fm_(police) { premiers_.fill(-1); }

  // The advance of `c`; its overhangs beyond its advance are taken into the widest ones met.
  qreal avance(char16_t c) {
    if (c < premiers_.size()) {
      qreal& a = premiers_[c];
      if (a < 0) a = mesurer(c);
      return a;
    }
    const auto it = autres_.find(c);
    if (it != autres_.end()) return it->second;
    return autres_[c] = mesurer(c);
  }
  // What a text's drawn width may exceed the sum of its advances by: the widest overhangs on each
  // side, and two pixels for the rounding of the sums and the text's own rounding.
  qreal marge() const { return debordGauche_ + debordDroit_ + 2; }

  // The table of the first 256 characters, read straight by the sums below.
  const std::array<qreal, 256>& premiers() const { return premiers_; }

 private:
  qreal mesurer(char16_t c) {
    const QChar q(c);
    debordGauche_ = std::max(debordGauche_, -fm_.leftBearing(q));
    debordDroit_ = std::max(debordDroit_, -fm_.rightBearing(q));
    return fm_.horizontalAdvance(q);
  }

  QFontMetricsF fm_;
  std::array<qreal, 256> premiers_{};
  std::unordered_map<char16_t, qreal> autres_;
  qreal debordGauche_ = 0, debordDroit_ = 0;
};

// The sum of the advances of a text given as UTF-8; none for bytes that are not whole UTF-8 or a
// character beyond the 16-bit plane (such a text is measured whole). Its ASCII bytes, and the
// two-byte characters of the first 256, are read straight from the table.
std::optional<qreal> sommeAvancesUtf8(std::string_view t, AvancesCaracteres& avances) {
  const std::array<qreal, 256>& table = avances.premiers();
  qreal somme = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  const auto* const fin = p + t.size();
  while (p < fin) {
    // Eight ASCII characters in a row already measured (most of a long list's texts) are summed
    // straight from the table, in their order as one by one.
    if (fin - p >= 8) {
      std::uint64_t m;
      std::memcpy(&m, p, 8);
      if (!(m & 0x8080808080808080ull)) {
        const qreal a0 = table[p[0]], a1 = table[p[1]], a2 = table[p[2]], a3 = table[p[3]], a4 = table[p[4]],
                    a5 = table[p[5]], a6 = table[p[6]], a7 = table[p[7]];
        if (std::min({a0, a1, a2, a3, a4, a5, a6, a7}) >= 0) {
          somme += a0;
          somme += a1;
          somme += a2;
          somme += a3;
          somme += a4;
          somme += a5;
          somme += a6;
          somme += a7;
          p += 8;
          continue;
        }
      }
    }
    unsigned u = *p;
    if (u < 0x80) {
      ++p;
    } else if ((u == 0xC2 || u == 0xC3) && p + 1 < fin && (p[1] & 0xC0) == 0x80) {
      u = ((u & 0x1F) << 6) | (p[1] & 0x3F);
      p += 2;
    } else {
      std::size_t i = static_cast<std::size_t>(p - reinterpret_cast<const unsigned char*>(t.data()));
      const std::optional<char32_t> c = caractereUtf8(t, i);
      if (!c || *c >= 0x10000) return std::nullopt;
      somme += avances.avance(static_cast<char16_t>(*c));
      p = reinterpret_cast<const unsigned char*>(t.data()) + i;
      continue;
    }
    const qreal a = table[u];
    somme += a >= 0 ? a : avances.avance(static_cast<char16_t>(u));
  }
  return somme;
}

std::optional<qreal> sommeAvances(const QString& t, AvancesCaracteres& avances) {
  qreal somme = 0;
  for (const QChar c : t) {
    if (c.isSurrogate()) return std::nullopt;
    somme += avances.avance(c.unicode());
  }
  return somme;
}

// Up to this many items are measured whole straight away.
constexpr int kItemsMesuresEntiers = 64;

}  // namespace

ListeAjustee::ListeAjustee(QWidget* parent) : QComboBox(parent) { setSizeAdjustPolicy(QComboBox::AdjustToContents); }

void ListeAjustee::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) largeur_.reset();
  QComboBox::changeEvent(e);
}

int ListeAjustee::largeurItems() const {
  QAbstractItemModel* m = model();
  if (m != modeleMesure_ || font().key() != police_) {
    for (const QMetaObject::Connection& c : suivi_) disconnect(c);
    suivi_.clear();
    largeur_.reset();
    modeleMesure_ = m;
    police_ = font().key();
    if (m) {
      auto* self = const_cast<ListeAjustee*>(this);
      const auto oublier = [self] { self->largeur_.reset(); };
      suivi_ = {connect(m, &QAbstractItemModel::rowsInserted, self, oublier),
                connect(m, &QAbstractItemModel::rowsRemoved, self, oublier),
                connect(m, &QAbstractItemModel::rowsMoved, self, oublier),
                connect(m, &QAbstractItemModel::modelReset, self, oublier),
                connect(m, &QAbstractItemModel::layoutChanged, self, oublier),
                connect(m, &QAbstractItemModel::dataChanged, self, oublier)};
    }
  }
  if (largeur_) return *largeur_;
  // Texts kept between openings keep their widest item's width: measured once at this font.
  const auto* utf8 = dynamic_cast<const TextesUtf8*>(m);
  LargeursGardees* gardees = utf8 ? utf8->largeursGardees() : nullptr;
  const QString cle = QStringLiteral("korvelItems_") + police_;
  if (gardees)
    if (const auto it = gardees->parCle.find(cle); it != gardees->parCle.end()) return *(largeur_ = it->second);
  const QFontMetrics fm = fontMetrics();
  const int n = count();
  const auto entiere = [&](int i) { return fm.boundingRect(itemText(i)).width(); };
  int largeur = 0;
  if (n == 0) {
    largeur = 7 * fm.horizontalAdvance(u'x');
  } else if (n <= kItemsMesuresEntiers) {
    for (int i = 0; i < n; ++i) largeur = std::max(largeur, entiere(i));
  } else {
    // Each item's bound: the sum of its characters' advances (none: measured whole).
    AvancesCaracteres avances(font());
    std::vector<qreal> bornes(static_cast<std::size_t>(n));
    qreal plusGrande = 0;
    int premiere = 0;
    for (int i = 0; i < n; ++i) {
      std::string_view t;
      const std::optional<qreal> s = utf8 && utf8->texteUtf8Garde(i, modelColumn(), t) ? sommeAvancesUtf8(t, avances)
                                                                                         : sommeAvances(itemText(i), avances);
      const qreal b = s ? *s : std::numeric_limits<qreal>::infinity();
      bornes[static_cast<std::size_t>(i)] = b;
      if (b > plusGrande) {
        plusGrande = b;
        premiere = i;
      }
    }
    // The widest bound's item measured first; then only the items whose bound reaches it.
    largeur = entiere(premiere);
    const qreal marge = avances.marge();
    for (int i = 0; i < n; ++i)
      if (i != premiere && bornes[static_cast<std::size_t>(i)] + marge >= largeur) largeur = std::max(largeur, entiere(i));
  }
  largeur_ = largeur;
  if (gardees) gardees->parCle[cle] = largeur;
  return largeur;
}

bool ListeAjustee::mesureeIci() const {
  return sizeAdjustPolicy() == QComboBox::AdjustToContents && dynamic_cast<const ModeleListeLongue*>(model());
}

QSize ListeAjustee::sizeHint() const {
  if (!mesureeIci()) return QComboBox::sizeHint();
  // As QComboBox makes it for a list without icons.
  const QFontMetrics fm = fontMetrics();
  QSize taille(largeurItems(), 0);
  if (minimumContentsLength() > 0)
    taille.setWidth(std::max(taille.width(), minimumContentsLength() * fm.horizontalAdvance(u'X')));
  if (!placeholderText().isEmpty()) taille.setWidth(std::max(taille.width(), fm.boundingRect(placeholderText()).width()));
  taille.setHeight(std::max(qCeil(QFontMetricsF(fm).height()), 14) + 2);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_ComboBox, &option, taille, this);
}

QSize ListeAjustee::minimumSizeHint() const {
  // QComboBox's minimum measures the items as its size does only without a minimum length.
  if (mesureeIci() && minimumContentsLength() == 0) return sizeHint();
  return QComboBox::minimumSizeHint();
}

void ListeAjustee::showPopup() {
  if (property(kListeAjusteeALOuverture).toBool()) ajusterListeDeroulante(this);
  QComboBox::showPopup();
}

QComboBox* nouvelleListeLongue(QWidget* parent) {
  auto* liste = new ListeAjustee(parent);
  liste->setProperty(kListeAjusteeALOuverture, true);
  liste->setModel(new ModeleTextesEnBloc(TextesEnBloc(), liste));
  return liste;
}

namespace {

// A list box item made with its text and its item data (Qt::UserRole) in fields of its own: it
// enters the list without a change notice from the list's model, and without the list's store of
// values per role (an allocation per role and per item). A value set later through setData goes to
// that store as for any item, and is read before the fields.
class ElementEnBloc : public QListWidgetItem {
 public:
  ElementEnBloc(QString texte, QVariant donnee) : texte_(std::move(texte)), donnee_(std::move(donnee)) {}
  QVariant data(int role) const override {
    QVariant v = QListWidgetItem::data(role);
    if (v.isValid()) return v;
    if (role == Qt::DisplayRole || role == Qt::EditRole) return texte_;
    if (role == Qt::UserRole) return donnee_;
    return v;
  }
  QListWidgetItem* clone() const override { return new ElementEnBloc(*this); }

 private:
  QString texte_;
  QVariant donnee_;
};

}  // namespace

void remplirEnBloc(QListWidget* liste, std::vector<ElementListe> elements) {
  if (!liste) return;
  {
    const QSignalBlocker bloque(liste);
    liste->clear();
  }
  {
    // The list was just emptied: the rows go in without a notice each, then the view takes the
    // whole list at once, as after the model's reset that emptied it.
    const QSignalBlocker bloque(liste);
    const QSignalBlocker silence(liste->model());
    for (ElementListe& e : elements) {
      liste->insertItem(liste->count(), new ElementEnBloc(std::move(e.texte), std::move(e.donnee)));
    }
  }
  const QSignalBlocker bloque(liste);
  liste->reset();
  liste->setCurrentRow(-1);
}

namespace {

// The slots of the items of lists filled from a block: taken from the slots of the items gone, a new
// set of slots made only when none is left (the slots stay for the next lists). Items live and go
// on the main thread only.
class ReserveElements {
 public:
  explicit ReserveElements(std::size_t taille) : taille_(std::max(taille, sizeof(Libre))) {}
  void* prendre() {
    if (!libre_) ajouterSlots();
    Libre* l = libre_;
    libre_ = l->suivant;
    return l;
  }
  void rendre(void* p) { libre_ = new (p) Libre{libre_}; }

 private:
  struct Libre {
    Libre* suivant;
  };
  static constexpr std::size_t kSlotsParPaquet = 4096;
  void ajouterSlots() {
    auto* paquet = static_cast<unsigned char*>(::operator new(taille_ * kSlotsParPaquet));
    for (std::size_t i = kSlotsParPaquet; i-- > 0;) rendre(paquet + i * taille_);
  }
  std::size_t taille_;
  Libre* libre_ = nullptr;
};

constexpr int kTypeTexteEnBloc = QListWidgetItem::UserType + 0x4b4c;

// A list box item whose text and item data are row `ligne` of a block of texts shared by the items
// of one fill. A value set later through setData goes to the item's own store, and is read before
// the block.
class ElementTexteEnBloc final : public QListWidgetItem {
 public:
  ElementTexteEnBloc(std::shared_ptr<const TextesEnBloc> bloc, std::size_t ligne)
      : QListWidgetItem(nullptr, kTypeTexteEnBloc), bloc_(std::move(bloc)), ligne_(ligne) {}
  QVariant data(int role) const override {
    QVariant v = QListWidgetItem::data(role);
    if (v.isValid()) return v;
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
      const std::string_view t = bloc_->texte(ligne_);
      return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    }
    if (role == Qt::UserRole) {
      const std::optional<int> d = bloc_->donnee(ligne_);
      return d ? QVariant(*d) : QVariant();
    }
    return v;
  }
  void setData(int role, const QVariant& valeur) override {
    if (role == Qt::DisplayRole || role == Qt::EditRole) texteDonne_ = true;
    QListWidgetItem::setData(role, valeur);
  }
  QListWidgetItem* clone() const override { return new ElementTexteEnBloc(*this); }
  // Its text in the block, unless a text was set on the item since (known without looking up the
  // item's store of values, which the measure of a long list would do for every row).
  bool texteDuBloc() const { return !texteDonne_; }
  std::string_view texteUtf8() const { return bloc_->texte(ligne_); }

  static void* operator new(std::size_t taille) {
    return taille == sizeof(ElementTexteEnBloc) ? reserve().prendre() : ::operator new(taille);
  }
  static void operator delete(void* p, std::size_t taille) {
    if (taille == sizeof(ElementTexteEnBloc))
      reserve().rendre(p);
    else
      ::operator delete(p);
  }

 private:
  static ReserveElements& reserve() {
    // Never destroyed: an item may still go while the program ends.
    static auto* r = new ReserveElements(sizeof(ElementTexteEnBloc));
    return *r;
  }
  std::shared_ptr<const TextesEnBloc> bloc_;
  std::size_t ligne_;
  bool texteDonne_ = false;
};

// The UTF-8 texts of a list box's rows filled from a block, for the measure of its width (a child of
// the list's model); a row whose item holds a text of its own is measured on its data.
class TextesListeEnBloc : public QObject, public TextesUtf8 {
 public:
  TextesListeEnBloc(QListWidget* liste, QAbstractItemModel* modele) : QObject(modele), liste_(liste) {
    setObjectName(QStringLiteral("korvelTextesEnBloc"));
    // Any change of the rows after a fill: they are no longer the block's, nor their widths.
    const auto changees = [this] { intacte_ = false; };
    connect(modele, &QAbstractItemModel::rowsInserted, this, changees);
    connect(modele, &QAbstractItemModel::rowsRemoved, this, changees);
    connect(modele, &QAbstractItemModel::rowsMoved, this, changees);
    connect(modele, &QAbstractItemModel::dataChanged, this, changees);
    connect(modele, &QAbstractItemModel::layoutChanged, this, changees);
    connect(modele, &QAbstractItemModel::modelReset, this, changees);
  }
  // The list just filled from a block, with the widths kept with it (none: no widths kept).
  void rempli(std::shared_ptr<LargeursGardees> largeurs) {
    largeurs_ = std::move(largeurs);
    intacte_ = true;
  }
  LargeursGardees* largeursGardees() const override { return intacte_ ? largeurs_.get() : nullptr; }
  std::string_view texteUtf8(int ligne, int) const override {
    const ElementTexteEnBloc* e = element(ligne);
    return e ? e->texteUtf8() : std::string_view();
  }
  bool aTexteUtf8(int ligne) const override {
    const ElementTexteEnBloc* e = element(ligne);
    return e && e->texteDuBloc();
  }
  bool texteUtf8Garde(int ligne, int, std::string_view& texte) const override {
    const ElementTexteEnBloc* e = element(ligne);
    if (!e || !e->texteDuBloc()) return false;
    texte = e->texteUtf8();
    return true;
  }

 private:
  const ElementTexteEnBloc* element(int ligne) const {
    const QListWidgetItem* i = liste_->item(ligne);
    return i && i->type() == kTypeTexteEnBloc ? static_cast<const ElementTexteEnBloc*>(i) : nullptr;
  }
  QListWidget* liste_;
  std::shared_ptr<LargeursGardees> largeurs_;
  bool intacte_ = false;
};

}  // namespace

void remplirEnBloc(QListWidget* liste, TextesEnBloc textes) {
  if (liste) remplirEnBloc(liste, std::make_shared<const TextesEnBloc>(std::move(textes)));
}

void remplirEnBloc(QListWidget* liste, std::shared_ptr<const TextesEnBloc> textes,
                   std::shared_ptr<LargeursGardees> largeurs) {
  if (!liste) return;
  {
    const QSignalBlocker bloque(liste);
    liste->clear();
  }
  auto* utf8 = liste->model()->findChild<TextesListeEnBloc*>(QStringLiteral("korvelTextesEnBloc"),
                                                             Qt::FindDirectChildrenOnly);
  if (!utf8) utf8 = new TextesListeEnBloc(liste, liste->model());
  const std::shared_ptr<const TextesEnBloc> bloc = textes ? std::move(textes) : std::make_shared<const TextesEnBloc>();
  {
    // As above: the rows go in without a notice each, then the view takes the whole list at once.
    const QSignalBlocker bloque(liste);
    const QSignalBlocker silence(liste->model());
    for (std::size_t i = 0; i < bloc->taille(); ++i) liste->insertItem(liste->count(), new ElementTexteEnBloc(bloc, i));
  }
  utf8->rempli(std::move(largeurs));
  const QSignalBlocker bloque(liste);
  liste->reset();
  liste->setCurrentRow(-1);
}

}  // namespace korvel::ui
