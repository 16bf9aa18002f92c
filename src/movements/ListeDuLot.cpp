/*
 * Builds the two lot panes, which share the list of ListeAnimaux and differ only by their Volet,
 * and moves an animal from one pane to the other. A right-click opens a frame on the selected row;
 * its save button writes the change of lot through changerLotAnimal, and only then does the row
 * leave this grid for the other pane's. The destination is whatever lot is selected in the lots
 * window at the time of saving. Each pane raises a flag while it is loaded, and the other pane
 * reads that flag before it opens its frame.
 */
#include "FenetresTypes.h"
#include "ListeDuLot.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Lots.h"
#include "Messages.h"
#include "Mouvements.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Selection.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

const QColor kVertCadre(0, 213, 0);
const QColor kGrisAffichage(224, 224, 224);

QLabel* legendeCadre(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setMinimumWidth(ui::largeurLegende(l, texte));
  return l;
}

// A box that only shows: disabled, grey, without border.
QLineEdit* boiteAffichage(const QString& nom, int largeurTwips, QWidget* parent) {
  // The box is disabled, so the disabled group of the palette is the one that shows; the colours
  // go into all three groups so that they hold whatever the box's state.
  auto* b = new QLineEdit(parent);
  b->setObjectName(nom);
  b->setEnabled(false);
  b->setFrame(false);
  b->setAutoFillBackground(true);
  QPalette p = b->palette();
  for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(groupe, QPalette::Base, kGrisAffichage);
    p.setColor(groupe, QPalette::Text, Qt::black);
  }
  b->setPalette(p);
  b->setMinimumWidth(ui::twipsEnPixels(largeurTwips));
  return b;
}

// Null when no such window is found or when it is of another type, so callers test it before use.
Mouvements* fenetreLots() { return qobject_cast<Mouvements*>(ui::fenetre(ui::noms::kMouvements)); }

// The lot selected in the lots window (none when the window is closed).
LotSelectionne lotDeLaFenetreDesLots() {
  const Mouvements* lots = fenetreLots();
  return lots ? lots->lotSelectionne() : LotSelectionne{};
}

}  // namespace

// The two panes mirror each other: the window name and the flag that are this pane's own here are
// the other's in voletSecond(), and the reverse. A change to one of these four entries must be
// made in both. The static is built at the first call and outlives the windows that use it.
const Volet& voletPremier() {
  static const Volet v{ui::noms::kMouvementsLot,
                       ui::noms::kMouvementsLot0,
                       &partage::LotOuvert,
                       &partage::Lot0Ouvert,
                       {45, 3030, 15210, 4005, QColor(0, 255, 0), QColor(0, 0, 0)},
                       840,
                       960,
                       FormatTravail::Simple};
  return v;
}

const Volet& voletSecond() {
  static const Volet v{ui::noms::kMouvementsLot0,
                       ui::noms::kMouvementsLot,
                       &partage::Lot0Ouvert,
                       &partage::LotOuvert,
                       {45, 7425, 15210, 4005, QColor(18, 114, 23), QColor(255, 255, 255)},
                       10080,
                       600,
                       FormatTravail::QuatreChiffres};
  return v;
}

ListeDuLot::ListeDuLot(const Volet& volet, QWidget* parent)
    : ListeAnimaux(volet.nom, volet.apparence, parent), volet_(volet) {
  construireCadre();
  // The click's row and button are ignored: the frame opens on the grid's selected row.
  connect(grille(), &ui::Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { OuvrirChangementLot(); });
}

void ListeDuLot::construireCadre() {
  cadre_ = new QGroupBox(kTitreChangementLot, this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  ui::colorer(cadre_, kVertCadre, Qt::white);
  auto* g = new QGridLayout(cadre_);
  const QString legendes[3] = {QStringLiteral(" N° national"), QStringLiteral(" N° Travail"), QStringLiteral(" Nom")};
  const int largeurs[4] = {1800, 900, 2000, 3000};
  for (int i = 0; i < 4; ++i)
    textF1_[static_cast<std::size_t>(i)] =
        boiteAffichage(QStringLiteral("TextF1_%1").arg(i), largeurs[i], cadre_);
  // Legend and box alternate over six grid columns: for i = 1 the legend goes in column 2 and its
  // box in column 3. The fourth box, the destination, spans columns 1 to 3 of the next row.
  for (int i = 0; i < 3; ++i) {
    g->addWidget(legendeCadre(legendes[i], cadre_), 0, 2 * i);
    g->addWidget(textF1_[static_cast<std::size_t>(i)], 0, 2 * i + 1);
  }
  g->addWidget(legendeCadre(QStringLiteral(" Vers le Lot"), cadre_), 1, 0);
  g->addWidget(textF1_[3], 1, 1, 1, 3);
  g->addWidget(legendeCadre(QStringLiteral(" Date"), cadre_), 1, 4);
  auto* ligneDate = new QHBoxLayout;
  date_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), cadre_);
  date_->setObjectName(QStringLiteral("MaskEdBoxDate_2"));
  // The sample has one digit more than a date, and 8 pixels are added, which leaves a margin
  // around the widest entry.
  date_->setMinimumWidth(date_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8);
  ui::installerChampDate(date_);
  auto* boutonDate = new QPushButton(QStringLiteral("..."), cadre_);
  boutonDate->setObjectName(QStringLiteral("CommandDate_0"));
  boutonDate->setFixedWidth(std::max(28, boutonDate->sizeHint().height()));
  ligneDate->addWidget(date_);
  ligneDate->addWidget(boutonDate);
  g->addLayout(ligneDate, 1, 5);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  auto* annuler = new QPushButton(QStringLiteral(" Annuler"), cadre_);
  annuler->setObjectName(QStringLiteral("Command2"));
  auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer"), cadre_);
  enregistrer->setObjectName(QStringLiteral("Command1"));
  for (QPushButton* b : {annuler, enregistrer}) b->setMinimumWidth(ui::largeurLegende(b, b->text()));
  boutons->addWidget(annuler);
  boutons->addWidget(enregistrer);
  g->addLayout(boutons, 2, 0, 1, 6);
  cadre_->adjustSize();
  cadre_->move(ui::twipsEnPixels(600), ui::twipsEnPixels(360));
  cadre_->hide();

  // The calendar of the frame's date box; it remembers itself which box it fills.
  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->garderIndexPropre();
  // The same index, 2, ties the date box and its button together in the calendar; the two calls
  // must agree on it.
  calendrier_->lier(2, date_);
  calendrier_->brancher(boutonDate, 2);
  calendrier_->placer(volet_.calendrierGauche, volet_.calendrierHaut, 4095, 2775);

  connect(enregistrer, &QPushButton::clicked, this, [this] { ChangerLotAnimal(); });
  connect(annuler, &QPushButton::clicked, this, [this] { AnnulerChangementLot(); });
}

// The flag goes up first, then the date entry is prepared, and the base loading comes last because
// it fills the grid through remplir().
void ListeDuLot::chargement() {
  *volet_.drapeau = 1;
  ui::InitialiserSaisieDatee(calendrier_, date_);
  ListeAnimaux::chargement();
}

void ListeDuLot::dechargement() {
  ListeAnimaux::dechargement();
  *volet_.drapeau = 0;
}

// Reads the lots window afresh at each filling, so the title and the rows come from the same
// selection. The filter takes its own copy of the lot number. No filter name is given to
// RemplirGrille, since the lot can differ from one filling to the next.
void ListeDuLot::remplir() {
  const LotSelectionne choisi = lotDeLaFenetreDesLots();
  lot_ = choisi.numero;
  setWindowTitle(choisi.texte());
  const int lot = lot_;
  // The filter reads the present mark, the deletion mark and the lot.
  static const LectureAnimaux champsLot{{"NumNational", "Statut", "Lot"}, {}, {}};
  RemplirGrille(champsLot, [lot](const Animal& a) { return animalDuLot(a, lot); }, volet_.travail);
}

// --- The change of lot ------------------------------------------------------------------------------

void ListeDuLot::OuvrirChangementLot() {
  // Only while the pane that would receive the animal is open.
  if (*volet_.drapeauAutre == 0) return;
  ui::Grille& g = *grille();
  const int ligne = g.ligneSel();
  g.setLigne(ligne);
  g.setColonne(0);
  // The animal of the row, as the grid numbers its rows (none for the empty row).
  const int n = g.numero(ligne);
  // The empty row and numbers out of range stop here, before the number is narrowed to 16 bits for
  // the shared variable.
  if (n < 1 || n > kNumeroMax) return;
  // The animal's number is kept rather than its row: a sort or a search may move the row while the
  // frame is open, and ChangerLotAnimal looks it up again.
  animalCadre_ = n;
  partage::NumAnimalCourant = static_cast<std::int16_t>(n);
  // Boxes 0 to 2 take the texts of columns 1 to 3 of the row; column 0 is left out.
  for (int i = 0; i < 3; ++i) textF1_[static_cast<std::size_t>(i)]->setText(g.texte(ligne, i + 1));
  cadre_->show();
  cadre_->raise();
  afficherDestination();
  // " Vers le Lot" follows the lots window's selection while the frame is shown.
  disconnect(suiviSelection_);
  disconnect(suiviRechargement_);
  if (Mouvements* lots = fenetreLots()) {
    const auto suivre = [this] {
      if (!cadre_->isHidden()) afficherDestination();
    };
    suiviSelection_ = connect(lots->grille()->selectionModel(), &QItemSelectionModel::currentChanged, this, suivre);
    // A model reset clears the selection without emitting currentChanged, hence this second
    // connection.
    suiviRechargement_ = connect(&lots->grille()->modele(), &QAbstractItemModel::modelReset, this, suivre);
  }
}

// A selection on the title row, or none at all, empties the box.
void ListeDuLot::afficherDestination() {
  const LotSelectionne choisi = lotDeLaFenetreDesLots();
  textF1_[3]->setText(choisi.ligne >= 1 ? choisi.texte() : QString());
}

void ListeDuLot::AnnulerChangementLot() { cadre_->hide(); }

// All the checks come before the write: the animal still in this grid, the other pane open, a
// readable lot selected. A refusal shows its message and leaves the frame open with both grids
// untouched.
void ListeDuLot::ChangerLotAnimal() {
  const int n = animalCadre_;
  if (n < 1) return;
  ui::Grille& g = *grille();
  int ligne = 0;
  // Row 0 holds the titles, so the search starts at 1; ligne stays 0 when no row carries the
  // number.
  for (int l = 1; l < g.lignes() && ligne == 0; ++l)
    if (g.numero(l) == n) ligne = l;
  if (ligne == 0) {
    ui::erreur(this, kMessageAnimalHorsListe, kTitreChangementLot);
    return;
  }
  auto* autre = qobject_cast<ListeDuLot*>(ui::fenetre(volet_.autre));
  if (!autre) {
    ui::erreur(this, kMessageAutreListeFermee, kTitreChangementLot);
    return;
  }
  // Read again from the lots window instead of from the text box, because the number and the two
  // locations are needed too.
  const LotSelectionne destination = lotDeLaFenetreDesLots();
  if (destination.ligne < 1 || !lireLot(destination.numero)) {
    ui::erreur(this, kMessageAucunLot, kTitreChangementLot);
    return;
  }

  ChangementLot c;
  c.animal = n;
  // The placement keeps the number as the lists always wrote it there: the country code, a blank and
  // the number as stored, whatever the list shows.
  c.numNational = numeroAvecPays(lireAnimal(n).identite);
  c.lot = destination.texte().toStdString();
  c.localisation1 = destination.localisation1.toStdString();
  c.localisation2 = destination.localisation2.toStdString();
  c.date = date_->texte().toStdString();
  const BilanChangementLot bilan = changerLotAnimal(c);
  if (!bilan.resultat) {
    ui::erreur(this, q(bilan.resultat.message), kTitreChangementLot);
    return;
  }

  // The row, with the lot as written, passes into the other pane.
  QStringList cellules;
  // The cells are copied out before the row is emptied or removed below. Columns 16 to 18 are then
  // replaced by the lot and locations that the write returned, as the grid still shows the old
  // ones.
  for (int col = 0; col < kColonnesListe; ++col) cellules << g.texte(ligne, col);
  cellules[16] = q(rogner(bilan.identite->Lot));
  cellules[17] = q(rogner(bilan.identite->Localisation1));
  cellules[18] = q(rogner(bilan.identite->Localisation2));
  autre->recevoirLigne(cellules, n);
  partage::NumAnimalCourant = static_cast<std::int16_t>(n);
  cadre_->hide();
  // With 0 here, a further call of ChangerLotAnimal does nothing until the frame is opened on an
  // animal again.
  animalCadre_ = 0;
  // The last animal's row is emptied, so that the grid keeps its one row.
  if (g.lignes() < 3) {
    for (int col = 0; col < kColonnesListe; ++col) g.setTexte(1, col, QString());
  } else {
    g.supprimerLigne(ligne);
  }
}

// Adds the row at the end, or reuses the lone empty row. With 5 rows counted, titles included,
// cible is 5 and the grid grows to 6; with 2 rows and no animal in row 1, cible is 1 and the count
// stays at 2.
void ListeDuLot::recevoirLigne(const QStringList& cellules, int numero) {
  ui::Grille& g = *grille();
  int cible = g.lignes();
  if (g.lignes() == 2 && g.numero(1) == 0)
    cible = 1;
  else
    g.setLignes(cible + 1);
  {
    ui::SansRedessin bloc(g);
    for (int col = 0; col < kColonnesListe && col < cellules.size(); ++col) g.setTexte(cible, col, cellules[col]);
    // The row names its animal.
    g.modele().setNumero(cible, numero);
  }
  ui::RepeindreSelection(g);
  // In both cases the last row is the one just written, so the received animal becomes the current
  // row.
  g.setLigne(g.lignes() - 1);
}

}  // namespace korvel::mouvements
