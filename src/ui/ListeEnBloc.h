#pragma once
// A drop-down list filled with many items at once (a full address book or lot file: 32,767 items).
// Added one by one, each item costs an insertion into the list's model; here the texts and their
// item data go into one model of our own, given to the list in one step. The list then behaves as
// with its own model: item texts, item data (Qt::UserRole), findText, the edited text.
#include <QAbstractListModel>
#include <QComboBox>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AjustementFenetre.h"

class QListWidget;
class QWidget;

namespace korvel::ui {

struct ElementListe {
  QString texte;
  QVariant donnee;  // the item data; invalid for none
};

// What the models of long drop-down lists share: rows that can be chosen, and the list's search of
// an exact text (findText) made on the texts themselves, without going through an item index and a
// QVariant for each of the 32,767 rows; other searches as any model.
class ModeleListeLongue : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

 protected:
  // Whether the text of row `ligne` is `texte` (`utf8`: the same text in UTF-8).
  virtual bool texteEgal(int ligne, const QString& texte, std::string_view utf8) const = 0;
};

class ModeleListeEnBloc : public ModeleListeLongue {
  Q_OBJECT
 public:
  ModeleListeEnBloc(std::vector<ElementListe> elements, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Emptying the list (QComboBox::clear) removes every row.
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

 protected:
  bool texteEgal(int ligne, const QString& texte, std::string_view utf8) const override;

 private:
  std::vector<ElementListe> elements_;
};

// Replaces the items of `liste` with `elements`, in their order; nothing is chosen and the text of an
// editable list is empty.
void remplirEnBloc(QComboBox* liste, std::vector<ElementListe> elements);

// The texts of a long list kept end to end as UTF-8 bytes, each with its item data (a number, or
// none): a list of 32,767 items then costs a few allocations, not some per item, and its texts
// become QStrings only when the list shows or reads them. The storage of a list that goes is kept
// for the next one filled (the same window opened again, another list of the same size), which
// then writes into memory already in use rather than into new pages.
class TextesEnBloc {
 public:
  TextesEnBloc() = default;
  TextesEnBloc(TextesEnBloc&&) noexcept = default;
  TextesEnBloc& operator=(TextesEnBloc&&) noexcept = default;
  TextesEnBloc(const TextesEnBloc&) = default;
  TextesEnBloc& operator=(const TextesEnBloc&) = default;
  ~TextesEnBloc();

  void reserver(std::size_t lignes, std::size_t octets);
  void ajouter(std::string_view texte, std::optional<int> donnee);
  // Adds the texts that lie end to end in `octets`, text i ending at `fins[i]`, without data, in
  // one copy of their bytes.
  void ajouterBoutABout(std::string_view octets, const std::vector<std::uint32_t>& fins);
  std::size_t taille() const { return lignes_.size(); }
  std::string_view texte(std::size_t i) const {
    const std::uint32_t debut = i == 0 ? 0 : lignes_[i - 1].fin;
    return std::string_view(octets_).substr(debut, lignes_[i].fin - debut);
  }
  std::optional<int> donnee(std::size_t i) const {
    return lignes_[i].avecDonnee ? std::optional<int>(lignes_[i].donnee) : std::nullopt;
  }
  // Takes out `nombre` texts from `premiere` on.
  void retirer(std::size_t premiere, std::size_t nombre);
  // Puts `nombre` empty texts without data before text `position` (at the end for taille()).
  void inserer(std::size_t position, std::size_t nombre);
  // Text `i` replaced by `texte`; its data replaced by `donnee`.
  void changerTexte(std::size_t i, std::string_view texte);
  void changerDonnee(std::size_t i, std::optional<int> donnee);

  struct Ligne {
    std::uint32_t fin;  // where its text ends in the bytes
    int donnee;
    bool avecDonnee;
  };

 private:
  std::string octets_;
  std::vector<Ligne> lignes_;
};

// The model of a drop-down list over such texts; it behaves as ModeleListeEnBloc (texts, item data,
// findText, emptying). An item added by the list (QComboBox::addItem, insertItem) goes in at its
// place with its text and its data (a number, or none).
class ModeleTextesEnBloc : public ModeleListeLongue, public TextesUtf8 {
  Q_OBJECT
 public:
  ModeleTextesEnBloc(TextesEnBloc textes, QObject* parent);
  // Every row replaced by `textes`, in one reset; `largeurs`, when given, the widths kept with
  // them (texts kept for several lists), used until a row is added, removed or changed.
  void remplacer(TextesEnBloc textes, std::shared_ptr<LargeursGardees> largeurs = {});
  // The same over a block shared with other lists (texts kept to fill lists again): the rows are
  // read in the block itself, which nothing changes; the first row added, removed or changed
  // makes the list's own copy of it.
  void remplacer(std::shared_ptr<const TextesEnBloc> textes, std::shared_ptr<LargeursGardees> largeurs = {});
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& valeur, int role = Qt::EditRole) override;
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
  std::string_view texteUtf8(int ligne, int colonne) const override;
  bool texteUtf8Garde(int ligne, int colonne, std::string_view& texte) const override;
  LargeursGardees* largeursGardees() const override;

 protected:
  bool texteEgal(int ligne, const QString& texte, std::string_view utf8) const override;

 private:
  const TextesEnBloc& textes() const { return partages_ ? *partages_ : propres_; }
  // The texts to change: the list's own, copied from the shared block first when it reads one.
  TextesEnBloc& textesAChanger();

  TextesEnBloc propres_;
  std::shared_ptr<const TextesEnBloc> partages_;  // when set, the rows shown
  std::shared_ptr<LargeursGardees> largeurs_;
};

// Replaces the items of `liste` with `textes`, in their order; nothing is chosen and the text of an
// editable list is empty.
void remplirEnBloc(QComboBox* liste, TextesEnBloc textes);

// A drop-down list as wide as its widest item, as QComboBox::AdjustToContents makes it (the widest
// item's drawn width at the list's font, then the style's frame and arrow around it), whose width
// is found without drawing out every item of a long list: QComboBox measures each item whole again
// whenever its items change, which for a full lot file (32,767 items) took most of a window's
// opening. Over a long list filled in one step (remplirEnBloc) each item's width is first bounded
// by the sum of its characters' advances and their overhangs, and only the items whose bound
// reaches the widest width found are measured whole; the width is the same. Over any other model
// it is QComboBox's own.
class ListeAjustee : public QComboBox {
 public:
  explicit ListeAjustee(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // A list marked kListeAjusteeALOuverture is fitted (ajusterListeDeroulante) before it opens.
  void showPopup() override;

 protected:
  void changeEvent(QEvent* e) override;

 private:
  // Whether the width is found here: a list fitted to its items over a long list's model.
  bool mesureeIci() const;
  // The widest item's drawn width (as QFontMetrics::boundingRect gives it), kept until the items,
  // the model or the font change.
  int largeurItems() const;

  mutable std::optional<int> largeur_;
  mutable QPointer<QAbstractItemModel> modeleMesure_;
  mutable std::vector<QMetaObject::Connection> suivi_;
  mutable QString police_;
};

// A drop-down list made for a long list (a farm's 32,767 parcels): a ListeAjustee that keeps one
// ModeleTextesEnBloc, whose rows a fill replaces (ModeleTextesEnBloc::remplacer). Its drop-down list
// is fitted to its longest item when it first opens (kListeAjusteeALOuverture), not when its window
// is shown: the box shows its chosen item at the width of its widest, and the list, rarely opened,
// is neither built nor measured before.
QComboBox* nouvelleListeLongue(QWidget* parent);

// Replaces the items of the list box `liste` with `elements`, in their order (the list box keeps its
// own items: its texts, item data and selection as with items added one by one). Each item is made
// with its data before it enters the list, and the rows go in without a change notice per row (the
// view takes them all at once), which a full file's list (32,767 items) would otherwise pay for each
// item. Nothing is current nor selected after.
void remplirEnBloc(QListWidget* liste, std::vector<ElementListe> elements);

// The same from a block of UTF-8 texts (a full register, a full catalogue): the items share the
// block and each reads its text and its item data there, made into a QString only when the list
// shows or reads it (a text set later on an item is its own, as above); the list's width is
// measured on the bytes. The items are made in slots kept from the lists gone, not one allocation
// each. The list box must be used from the program's main thread only, as any widget.
void remplirEnBloc(QListWidget* liste, TextesEnBloc textes);
// The same from a block shared with other lists (or kept to fill the list again): the items read it
// as above, and nothing changes it. `largeurs`, when given, are the widths kept with the block: the
// list's width is taken there while its rows are the block's (none added, removed or changed).
void remplirEnBloc(QListWidget* liste, std::shared_ptr<const TextesEnBloc> textes,
                   std::shared_ptr<LargeursGardees> largeurs = {});

}  // namespace korvel::ui
