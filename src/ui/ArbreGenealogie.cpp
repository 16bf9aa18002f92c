/*
 * Models the lists of animals and drives a genealogy tree of 14 framed pairs of boxes: even index
 * i is the national number, i + 1 the name, and the frame, check box and breed list of a pair are
 * found at the even index. lier attaches a list to each pair, and choisirReproducteur then carries
 * a choice to its partner box, reads the animal's record and fills the ancestors it gives.
 * afficherAscendants writes stored ancestors into the boxes and positions reads them back. Text
 * that comes from a record is shown with no item chosen and with the box's signals blocked, so
 * that filling the tree does not set off further choices.
 */
#include "ArbreGenealogie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <algorithm>

#include "Champs.h"
#include "Conversions.h"
#include "FenetresTypes.h"
#include "Messages.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::ui {

void ModeleReproducteurs::remplir(std::vector<ReproducteurListe> animaux) {
  beginResetModel();
  propres_ = std::make_shared<std::vector<ReproducteurListe>>(std::move(animaux));
  animaux_ = propres_;
  endResetModel();
}

// Dropping propres_ marks the list as shared, so that modifiables copies it before a change. A
// null list becomes an empty one, because the other methods dereference animaux_ without a test.
void ModeleReproducteurs::remplir(std::shared_ptr<const std::vector<ReproducteurListe>> animaux) {
  beginResetModel();
  propres_.reset();
  animaux_ = animaux ? std::move(animaux) : std::make_shared<const std::vector<ReproducteurListe>>();
  endResetModel();
}

std::vector<ReproducteurListe>& ModeleReproducteurs::modifiables() {
  // A list shared with other models is copied before this one changes it.
  if (!propres_) {
    propres_ = std::make_shared<std::vector<ReproducteurListe>>(*animaux_);
    // Both pointers must name the same copy: data() reads through animaux_ what is changed through
    // propres_.
    animaux_ = propres_;
  }
  return *propres_;
}

// Replaces, removes (null animal) or inserts the animal of that number. Rows are worked out as
// plain integers before modifiables() is called, because that call may replace the list and free
// the one that `liste` and the iterators refer to.
void ModeleReproducteurs::actualiser(int numero, const ReproducteurListe* animal) {
  const std::vector<ReproducteurListe>& liste = *animaux_;
  const auto trouve =
      std::find_if(liste.begin(), liste.end(), [numero](const ReproducteurListe& a) { return a.numero == numero; });
  const int r = static_cast<int>(trouve - liste.begin());
  if (trouve != liste.end()) {
    if (animal) {
      modifiables()[static_cast<std::size_t>(r)] = *animal;
      // Both columns are announced, so the number boxes and the breed lists on this model refresh
      // together.
      emit dataChanged(index(r, 0), index(r, 1));
    } else {
      // The views must be told before the list changes; a copy made by modifiables() in between
      // holds the same rows, so r stays right.
      beginRemoveRows({}, r, r);
      std::vector<ReproducteurListe>& m = modifiables();
      m.erase(m.begin() + r);
      endRemoveRows();
    }
    return;
  }
  if (!animal) return;
  // Insertion before the first greater number keeps a list in ascending order: with 2, 5, 9,
  // animal 7 goes to row 2, and animal 12, finding none greater, goes to the end.
  const auto place =
      std::find_if(liste.begin(), liste.end(), [numero](const ReproducteurListe& a) { return a.numero > numero; });
  const int p = static_cast<int>(place - liste.begin());
  beginInsertRows({}, p, p);
  std::vector<ReproducteurListe>& m = modifiables();
  m.insert(m.begin() + p, *animal);
  endInsertRows();
}

int ModeleReproducteurs::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(animaux_->size());
}

int ModeleReproducteurs::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// Column 0 shows the national number and column 1 the breed. The register number is under UserRole
// of column 0, where choisirReproducteur gets it through itemData.
QVariant ModeleReproducteurs::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ReproducteurListe& a = (*animaux_)[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return q(index.column() == 0 ? a.numNational : a.race);
  if (role == Qt::UserRole && index.column() == 0) return a.numero;
  return {};
}

std::string_view ModeleReproducteurs::texteUtf8(int ligne, int colonne) const {
  if (ligne < 0 || ligne >= rowCount()) return {};
  const ReproducteurListe& a = (*animaux_)[static_cast<std::size_t>(ligne)];
  return colonne == 0 ? a.numNational : a.race;
}

void CadreAscendant::colorer(const QColor& fond, const QColor& bordure, const QColor& titre) {
  fond_ = fond;
  bordure_ = bordure;
  titre_ = titre;
  colore_ = true;
  update();
}

// Paints as an ordinary group box until colorer has been called.
void CadreAscendant::paintEvent(QPaintEvent* e) {
  if (!colore_) {
    QGroupBox::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.fillRect(rect(), fond_);
  p.setPen(bordure_);
  // A one-pixel pen draws one pixel beyond the rectangle's size, so the right and bottom edges
  // would fall outside the frame without the -1.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // The caption sits inside the border, 4 pixels from its left.
  p.setPen(titre_);
  p.setFont(font());
  p.drawText(QRect(5, 1, width() - 6, fontMetrics().height()),
             Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop, title());
}

// Even k gives a blue title, odd k a red one, and the first two are also bold italic: k = 1 is red
// bold italic, k = 2 plain blue.
void styliserCadre(CadreAscendant* cadre, int k) {
  cadre->colorer(QColor(216, 226, 245), QColor(128, 128, 128), k % 2 == 0 ? QColor(0, 0, 255) : QColor(255, 0, 0));
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(9.75);
  if (k < 2) {
    police.setBold(true);
    police.setItalic(true);
  }
  cadre->setFont(police);
}

namespace {

// A completer without a list, lent to a tree box's line edit while the box takes it (one for the
// program, made once, freed with the application).
QCompleter* completeurDePassage() {
  // The guarded pointer turns null when the application frees the completer, so a later
  // application in the same process gets a new one.
  static QPointer<QCompleter> c;
  if (!c) c = new QCompleter(QCoreApplication::instance());
  return c;
}

// A box of the tree fits its drop-down list to its longest item when the list first opens, rather
// than when its window is shown: a tree shows fourteen boxes, whose lists are rarely opened.
class ComboArbre : public QComboBox {
 public:
  explicit ComboArbre(QWidget* parent) : QComboBox(parent) { setProperty(kListeAjusteeALOuverture, true); }

  void showPopup() override {
    ajusterListeDeroulante(this);
    QComboBox::showPopup();
  }
};

}  // namespace

QComboBox* nouveauComboArbre(int i, QWidget* parent) {
  auto* c = new ComboArbre(parent);
  c->setObjectName(QStringLiteral("Combo_%1").arg(i));
  // Editable through its own line edit, as setEditable makes it (the list's palette given to the
  // box), but without building the drop-down list's popup now: it is built when the list is first
  // fitted or opened (a sheet has 28 of these combos, half of them never shown).
  // The box keeps no completer: the line edit is handed one that serves every tree's boxes for
  // the time of the call, so that the box does not build one of its own only to drop it.
  auto* saisie = new QLineEdit(c);
  saisie->setPalette(c->palette());
  saisie->setCompleter(completeurDePassage());
  c->setLineEdit(saisie);
  if (!c->testAttribute(Qt::WA_Resized)) c->adjustSize();
  // Typed text never becomes an item of the list, which other boxes may share.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);
  // setLineEdit made these two links, so they are cut after it. With them, Enter or leaving the
  // box would search the items for the typed text and choose a match by itself.
  QObject::disconnect(c->lineEdit(), SIGNAL(returnPressed()), c, SLOT(_q_returnPressed()));
  QObject::disconnect(c->lineEdit(), SIGNAL(editingFinished()), c, SLOT(_q_editingFinished()));
  return c;
}

// Draws five lines from each of six frames to the two frames of its parents. Frame 2k leads to 4k
// + 4 and 4k + 6: frame 0 to 4 and 6, frame 10 to 24 and 26. The frames must already have their
// final geometry, in the coordinates of `fond`.
void tracerLiens(QWidget* fond, const ArbreGenealogie& arbre) {
  int numeroLigne = 1;
  const auto trait = [&](int x1, int y1, int x2, int y2) {
    auto* l = new QFrame(fond);
    l->setObjectName(QStringLiteral("Line%1").arg(numeroLigne++));
    ui::colorerFond(l, Qt::white);  // a palette, not a style sheet: many lines, built fast
    // The ends may come in either order, as a parent can lie above or below; the minimum of 1
    // gives a flat line its thickness.
    l->setGeometry(std::min(x1, x2), std::min(y1, y2), std::max(1, std::abs(x2 - x1)), std::max(1, std::abs(y2 - y1)));
    l->lower();
  };
  for (int k = 0; k < 6; ++k) {
    const QRect e = arbre.cadres[static_cast<std::size_t>(2 * k)]->geometry();
    const QRect m = arbre.cadres[static_cast<std::size_t>(4 * k + 4)]->geometry();
    const QRect p = arbre.cadres[static_cast<std::size_t>(4 * k + 6)]->geometry();
    // The lines turn halfway across the gap: a frame ending at 110 with parents starting at 130
    // gives xm = 120.
    const int x0 = e.x() + e.width(), x1 = m.x(), xm = (x0 + x1) / 2;
    const int ye = e.y() + e.height() / 2, ym = m.y() + m.height() / 2, yp = p.y() + p.height() / 2;
    trait(x0, ye, xm, ye);
    trait(xm, ym, xm, ye);
    trait(xm, ye, xm, yp);
    trait(xm, ym, x1, ym);
    trait(xm, yp, x1, yp);
  }
}

// Expects the even index of a pair. Rebinding the same model skips setModel but still empties both
// boxes.
void ArbreGenealogie::lierPaire(int i, ModeleReproducteurs* modele) {
  for (int j : {i, i + 1}) {
    QComboBox* c = combos[static_cast<std::size_t>(j)];
    const QSignalBlocker b(c);
    if (j == i || partenairesListes) {
      if (c->model() != modele) c->setModel(modele);
    } else {
      c->clear();
    }
    // setModel chooses the first item by itself, so the choice is taken back; the text is then
    // cleared separately, for a box that held typed text with no choice.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  // Remembered for a breed list built later by listeRace, and for choisirReproducteur while there
  // is none.
  modelesPaires_[static_cast<std::size_t>(i)] = modele;
  QListView* races = listesRaces[static_cast<std::size_t>(i)];
  if (races && races->model() != modele) {
    races->setModel(modele);
    races->setModelColumn(1);
  }
}

// Builds the hidden breed list on first request, and gives nullptr while there is neither a list
// nor a parent to hold it. An even one takes the model already bound to its pair, so it may be
// asked for before or after lier.
QListView* ArbreGenealogie::listeRace(int j) const {
  QListView*& l = listesRaces[static_cast<std::size_t>(j)];
  if (!l && fondListesRaces) {
    l = new QListView(fondListesRaces);
    l->setObjectName(QStringLiteral("ListRace_%1").arg(j));
    l->hide();
    if (ModeleReproducteurs* m = j % 2 == 0 ? modelesPaires_[static_cast<std::size_t>(j)].data() : nullptr) {
      l->setModel(m);
      l->setModelColumn(1);
    }
  }
  return l;
}

void ArbreGenealogie::lier(ModeleReproducteurs* brebis, ModeleReproducteurs* beliers) {
  for (int i = 0; i < 28; i += 2) lierPaire(i, estCadreMere(i) ? brebis : beliers);
}

void ArbreGenealogie::afficherTexteSansChoix(int i, const QString& texte) {
  QComboBox* c = combos[static_cast<std::size_t>(i)];
  const QSignalBlocker b(c);
  // The order matters: removing the choice clears an editable box's text, so the text is set
  // afterwards.
  c->setCurrentIndex(-1);
  c->setEditText(texte);
}

bool ArbreGenealogie::viderCombo(int i) {
  QComboBox* c = combos[static_cast<std::size_t>(i)];
  // Read before the box is emptied. Typed text that matches no choice counts as not chosen.
  const bool choisi = c->currentIndex() >= 0;
  afficherTexteSansChoix(i, QString());
  return choisi;
}

void ArbreGenealogie::choisirReproducteur(int i) {
  // Changes made here can call this method again; the flag stops that, and the rollback resets it
  // at every return.
  if (enChoix_ || i < 0 || i >= 28) return;
  const QScopedValueRollback garde(enChoix_, true);
  // The pair chooses together.
  const int autre = i % 2 == 1 ? i - 1 : i + 1;
  {
    QComboBox* c = combos[static_cast<std::size_t>(autre)];
    const QSignalBlocker b(c);
    // A choice of -1 also passes the test below, and so removes the partner's choice.
    const int choix = combos[static_cast<std::size_t>(i)]->currentIndex();
    // Only to a position the partner lists: the registers' partners list nothing and keep their text.
    if (choix < c->count() && c->currentIndex() != choix) c->setCurrentIndex(choix);
  }
  // From here i is the even index, whichever box of the pair was used: 5 becomes 4.
  if (i % 2 == 1) i = autre;
  QComboBox* numero = combos[static_cast<std::size_t>(i)];
  const int choix = numero->currentIndex();
  QString titre = motRole(i);
  // The breed from the pair's breed list, or from the list of animals it would show.
  QListView* races = listesRaces[static_cast<std::size_t>(i)];
  const QAbstractItemModel* modeleRaces = races ? races->model() : modelesPaires_[static_cast<std::size_t>(i)].data();
  const int colonneRaces = races ? races->modelColumn() : 1;
  if (choix >= 0 && modeleRaces && choix < modeleRaces->rowCount())
    titre += modeleRaces->index(choix, colonneRaces).data().toString();
  cadres[static_cast<std::size_t>(i)]->setTitle(titre);
  // With nothing chosen the title is back to the role word alone; the check box and the ancestors
  // stay as they were.
  if (choix < 0) return;
  const int n = numero->itemData(choix).toInt();
  if (n < 1) return;  // no record to read
  const EnrReproducteur choisi = lireReproducteur(estCadreMere(i) ? compteurs::ReproFem : compteurs::ReproMales, n);
  inscrits[static_cast<std::size_t>(i)]->setChecked(choisi.Inscrit != 0);
  {
    QComboBox* nom = combos[static_cast<std::size_t>(i + 1)];
    const QSignalBlocker b(nom);
    nom->setEditText(q(rogner(texteEcrit(choisi.NumNational))));
  }
  const int p = i / 2;
  // The litter rank belongs to the first position alone, and a tree may have no box for it.
  if (p == 0 && rang) rang->setText(QString::number(choisi.RangPortee));
  for (const Copie& c : copiesDuChoix(p, choisi)) {
    // Position 3, for example, is frame 6 with boxes 6 and 7.
    const int s = 2 * c.position;
    cadres[static_cast<std::size_t>(s)]->setTitle(legendeAvecRace(s, c.race));
    inscrits[static_cast<std::size_t>(s)]->setChecked(c.inscrit != 0);
    afficherTexteSansChoix(s, q(c.numNational));
    afficherTexteSansChoix(s + 1, q(c.nom));
  }
}

void ArbreGenealogie::reinitialiserPositions() {
  for (int i = 0; i < 28; i += 2) {
    cadres[static_cast<std::size_t>(i)]->setTitle(motRole(i));
    inscrits[static_cast<std::size_t>(i)]->setChecked(false);
    afficherTexteSansChoix(i, QString());
    afficherTexteSansChoix(i + 1, QString());
  }
}

void ArbreGenealogie::afficherAscendants(const std::array<EnrAscendant, kPositions>& ascendants, std::int16_t rangPortee) {
  for (int k = 0; k < kPositions; ++k) {
    const int i = 2 * k;
    const EnrAscendant& a = ascendants[static_cast<std::size_t>(k)];
    cadres[static_cast<std::size_t>(i)]->setTitle(legendeAvecRace(i, texteEcrit(a.Race)));
    inscrits[static_cast<std::size_t>(i)]->setChecked(a.Inscrit != 0);
    afficherTexteSansChoix(i, q(rogner(texteEcrit(a.NumNational))));
    afficherTexteSansChoix(i + 1, q(rogner(texteEcrit(a.Nom))));
    if (k == 0 && rang) rang->setText(QString::number(rangPortee));
  }
}

// Needs `rang` to be set already: the box is captured here, not looked up later. When its text
// gives no number on leaving, the message comes first and the keyboard then returns to the box.
void ArbreGenealogie::installerControleRang(QWidget* fenetre) {
  QLineEdit* boite = rang;
  ui::equiper(boite)->surSortie([fenetre, boite] {
    if (entierArrondi(boite->text().toStdString())) return;
    ui::erreur(fenetre, messageRangIncorrect());
    ui::equiper(boite)->reprendreFocus();
  });
}

// Takes the text as shown, chosen or typed, without trimming it; the caption is the whole title,
// breed included.
std::array<SaisiePosition, kPositions> ArbreGenealogie::positions() const {
  std::array<SaisiePosition, kPositions> s;
  for (int k = 0; k < kPositions; ++k) {
    const int i = 2 * k;
    auto& p = s[static_cast<std::size_t>(k)];
    p.legende = cadres[static_cast<std::size_t>(i)]->title();
    p.inscrit = inscrits[static_cast<std::size_t>(i)]->isChecked();
    p.numNational = combos[static_cast<std::size_t>(i)]->currentText().toStdString();
    p.nom = combos[static_cast<std::size_t>(i + 1)]->currentText().toStdString();
  }
  return s;
}

}  // namespace korvel::ui
