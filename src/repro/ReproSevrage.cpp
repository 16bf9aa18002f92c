/*
 * Shows the lambs still to wean in an upper grid, gathers the chosen ones in a lower grid and
 * weans those. Loading sets the day, then the lots, then the lambs; the files read and the day are
 * remembered with the rows, so that a sort can reorder them without reading again. A double-click
 * sets the column that the pop-up menu sorts on. The save turns the lower grid into a plan of
 * writes, kept in plan_ until all of it is done, and then closes the window.
 */
#include "ReproSevrage.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "CombosAgnelage.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "EditeursListes.h"
#include "Lots.h"
#include "Grille.h"
#include "GrilleFemelles.h"
#include "LignesEnregistrements.h"
#include "ListeEnBloc.h"
#include "ListesRepro.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Selection.h"
#include "Texte.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::repro {
namespace {

const QColor kRougeSevrage(255, 0, 0);
// Serves both to open the lot editor and, in event(), to recognise the return from it; the two
// uses must keep the same name.
const QString kEditeurLots = ui::noms::kPropAnimLots;

// The design place and size of the window, in twips.
constexpr int kGaucheSevrage = 1545, kHautSevrage = 840, kLargeurSevrage = 11400, kHauteurSevrage = 8400;

QLabel* etiquetteSevrage(const QString& texte, QWidget* parent, const QString& nom) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  return l;
}

}  // namespace

// Builds and connects the controls only; the lots, lambs and date come with chargement.
Repro_Sevrage::Repro_Sevrage(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kReproSevrage);
  setWindowTitle(kTitreSevrage);
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(4, 4, 4, 4);
  racine->setSpacing(4);
  // Both grids take the same columns, so disposer can lay out either one and a column number means
  // the same thing in both.
  for (ui::Grille** g : {&grid1_, &grid2_}) {
    *g = new ui::Grille(this);
    (*g)->setObjectName(g == &grid1_ ? QStringLiteral("Grid1") : QStringLiteral("Grid2"));
    (*g)->setColonnes(kColonnesAgneaux);
  }
  grid1_->setMinimumSize(ui::twipsEnPixels(10800), ui::twipsEnPixels(3600));
  grid2_->setMinimumSize(ui::twipsEnPixels(10800), ui::twipsEnPixels(1500));
  // Column 0 shows each chosen lamb's record number, which the grid keeps for its row; column 1
  // its dam's lambing, kept as the row's second record.
  grid2_->setColonneNumero(0);
  grid2_->setColonneNumero(1, 1);
  racine->addWidget(grid1_, 3);
  racine->addWidget(grid2_, 1);
  ui::installerRetraitSelection(grid2_);
  connect(grid1_, &ui::Grille::doubleClic, this, [this](int, int) { SelectionnerAgneau(); });
  // A double-click on a title takes the same path as one on a cell: the handler ignores the
  // coordinates it receives and reads the grid's current row and column.
  connect(grid1_, &ui::Grille::doubleClicTitre, this, [this](int) { SelectionnerAgneau(); });
  connect(grid1_, &ui::Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { AjouterASelection(); });

  // The weaning panel: the lot, its site, the date and the save.
  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("FrameSevrage"));
  auto* grille = new QGridLayout(cadre);
  grille->addWidget(etiquetteSevrage(QStringLiteral(" Lot d'appartenance"), cadre, QStringLiteral("LotLabel1_1")), 0, 0);
  // As wide as its widest lot: a full lot file holds 32,767 of them.
  combo_ = new ui::ListeAjustee(cadre);
  combo_->setObjectName(QStringLiteral("Combo1_5"));
  combo_->setEditable(true);
  // The box can be typed in, but Enter does not add the typed text to the list of lots.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setMinimumWidth(ui::twipsEnPixels(3015));
  auto* plus = new QPushButton(QStringLiteral("+"), cadre);
  plus->setObjectName(QStringLiteral("CommandPlus_5"));
  // As wide as it is high, with a floor of 28 pixels: a hinted height of 34 gives 34, one of 24
  // gives 28.
  plus->setFixedWidth(std::max(28, plus->sizeHint().height()));
  grille->addWidget(combo_, 1, 0);
  grille->addWidget(plus, 1, 1);
  grille->addWidget(etiquetteSevrage(QStringLiteral(" Site"), cadre, QStringLiteral("LotLabel1_4")), 0, 2);
  site_ = new QLineEdit(cadre);
  site_->setObjectName(QStringLiteral("Text_2"));
  site_->setReadOnly(true);
  site_->setFocusPolicy(Qt::NoFocus);
  site_->setMinimumWidth(ui::twipsEnPixels(2400));
  QPalette gris = site_->palette();
  gris.setColor(QPalette::Base, QColor(192, 192, 192));
  site_->setPalette(gris);
  grille->addWidget(site_, 1, 2);

  auto* cadreDate = new QGroupBox(cadre);
  cadreDate->setObjectName(QStringLiteral("FrameDate"));
  auto* ligneDate = new QHBoxLayout(cadreDate);
  ligneDate->addWidget(etiquetteSevrage(QStringLiteral(" Date"), cadreDate, QStringLiteral("LabelDate")));
  date_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), cadreDate);
  date_->setObjectName(QStringLiteral("MaskEdBoxDateSevrage"));
  ui::installerChampDate(date_);
  ligneDate->addWidget(date_);
  auto* boutonDate = new QPushButton(QStringLiteral("..."), cadreDate);
  boutonDate->setObjectName(QStringLiteral("CommandDateSevrage"));
  boutonDate->setFixedWidth(std::max(28, boutonDate->sizeHint().height()));
  ligneDate->addWidget(boutonDate);
  grille->addWidget(cadreDate, 0, 3, 2, 1);
  auto* sevrage = new QPushButton(QStringLiteral("Enregistrer le sevrage"), cadre);
  sevrage->setObjectName(QStringLiteral("CommandSevrage"));
  grille->addWidget(sevrage, 0, 4, 2, 1);
  // Column 5 holds no control; it takes the spare width, so the fields stay together on the left.
  grille->setColumnStretch(5, 1);
  racine->addWidget(cadre);

  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->garderIndexPropre();
  calendrier_->lier(0, date_);
  calendrier_->brancher(boutonDate, 0);
  calendrier_->placer(6600, 3000, 4095, 2775);

  // The search panels of the lists are laid out here too, but this list has no search: nothing
  // shows them.
  panneaux_ = new ui::PanneauxRecherche(this);
  panneaux_->ajouterNumero();
  panneaux_->ajouterTexte();
  panneaux_->ajouterListe(false);
  panneaux_->ajouterPeriode(nullptr, {}, false);
  panneaux_->ajouterLots({}, 9);

  menuFlot_ = new QMenu(QStringLiteral("MenuFlottant"), this);
  menuFlot_->setObjectName(QStringLiteral("MenuFlot"));
  QAction* plusHaut = menuFlot_->addAction(QStringLiteral("Tri croissant"));
  plusHaut->setObjectName(QStringLiteral("MenuFlotTriPlus"));
  QAction* plusBas = menuFlot_->addAction(QStringLiteral("Tri décroissant"));
  plusBas->setObjectName(QStringLiteral("MenuFlotTriMoins"));
  connect(plusHaut, &QAction::triggered, this, [this] { TrierGrille(true); });
  connect(plusBas, &QAction::triggered, this, [this] { TrierGrille(false); });

  connect(plus, &QPushButton::clicked, this, [] { ui::OuvrirEditeurListe(kEditeurLots); });
  connect(combo_, &QComboBox::currentIndexChanged, this, [this](int) { AfficherLot(); });
  connect(sevrage, &QPushButton::clicked, this, [this] { EnregistrerSevrage(); });
}

void Repro_Sevrage::chargement() {
  MettreAuPremierPlan(kGaucheSevrage, kHautSevrage, kLargeurSevrage, kHauteurSevrage);
  // Must precede RemplirListeAgneaux, which takes the day of its rows from DateDuJour, and the
  // date box, which shows it.
  partage::DateDuJour = q(dateDuJourSysteme());
  if (const auto d = lireDate(partage::DateDuJour.toStdString()))
    calendrier_->montrerDate(QDate(d->annee, d->mois, d->jour));
  date_->setTexteOuVider(partage::DateDuJour);
  RemplirLots();
  RemplirListeAgneaux();
}

bool Repro_Sevrage::event(QEvent* e) {
  // Back from the lot editor opened by "+": the lots are listed again.
  if (e->type() == QEvent::WindowActivate && partage::FormAppelante == kEditeurLots) {
    RemplirLots();
    // Cleared so that the list is rebuilt once for each return from the editor. Otherwise every
    // later activation of the window would refill it and lose the lot chosen.
    partage::FormAppelante.clear();
  }
  return ui::Feuille::event(e);
}

// Sets the titles, alignments and widths of a grid, whose title row is row 0. Without
// tousLesTitres, only columns 2, 5, 7, 8, 9 and 14 are titled and the other titles are blanked, as
// the selection grid wants it.
void Repro_Sevrage::disposer(ui::Grille& g, bool tousLesTitres) {
  const auto& titres = titresAgneaux();
  const auto& largeurs = largeursAgneaux();
  ui::SansRedessin bloc(g);
  for (int c = 0; c < kColonnesAgneaux; ++c) {
    g.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    if (c >= 2 && c <= 8) g.setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    g.setLargeurColonne(c, largeurs[static_cast<std::size_t>(c)]);
    const bool titre = tousLesTitres || c == 2 || c == 5 || c == 7 || c == 8 || c == 9 || c == 14;
    g.setTexte(0, c, titre ? QString::fromUtf8(titres[static_cast<std::size_t>(c)]) : QString());
  }
}

void Repro_Sevrage::afficherAgneaux(std::shared_ptr<const ui::LignesEnregistrements> lignes) {
  ui::SansRedessin bloc(*grid1_);
  const bool vide = lignes->lignes() == 0;
  grid1_->remplir(lignes);
  // With no lamb the grid still keeps its title and one blank row, so the move to row 1 below has
  // a row to land on.
  if (vide) grid1_->setLignes(2);
  // The planned weaning in red on the rows of the lambs whose dam's lambing is known.
  ui::ModeleGrille& m = grid1_->modele();
  for (int i = 0; i < lignes->lignes(); ++i)
    if (lignes->numero(i, 1) != 0) m.setEncre(i + 1, 14, kRougeSevrage.rgb());
  grid1_->ombrerAlternance(2);
  grid1_->setLigne(1);
  grid1_->setColonne(1);
}

void Repro_Sevrage::RemplirListeAgneaux() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    ui::SansRedessin bloc(*grid2_);
    grid2_->vider();
    grid2_->setLignes(2);
    disposer(*grid2_, false);
  }
  {
    // Kept before jourLignes_ is overwritten: the widths may be taken over only if the former rows
    // were made on the same day.
    const std::string jourAvant = jourLignes_;
    // Emptied first, so that enNotant notes only the files read for these rows; a later sort asks
    // lectures_ whether they have changed.
    lectures_ = {};
    jourLignes_ = partage::DateDuJour.toStdString();
    auto lignes = enNotant(lectures_, [&] { return agneauxASevrer(partage::FiltreTroupeau[1] != 0, jourLignes_); });
    // The rows unchanged since the rows shown were made, on the same day, keep the widths measured
    // then (column 9 measured again after a sort, whose rows fill it otherwise).
    if (const auto* avant = dynamic_cast<const ui::LignesEnregistrements*>(grid1_->modele().source());
        avant && jourAvant == jourLignes_)
      lignes->reprendreLargeurs(*avant, lignesDeTri_ ? std::vector<int>{9} : std::vector<int>{});
    lignesDeTri_ = false;
    ui::SansRedessin bloc(*grid1_);
    // The former rows are let go only here, after their widths were taken: avant points into the
    // source the grid was still holding.
    ui::viderAvantRemplissage(*grid1_);
    disposer(*grid1_, true);
    afficherAgneaux(std::move(lignes));
  }
  QApplication::restoreOverrideCursor();
}

void Repro_Sevrage::RemplirLots() {
  // The lots' texts straight from the file into the list, in one step; none chosen.
  ui::remplirEnBloc(combo_, ui::textesLots());
  // Cleared by hand because AfficherLot leaves the site as it is when no lot is chosen.
  site_->clear();
}

void Repro_Sevrage::AfficherLot() {
  const QVariant numero = combo_->currentData();
  // No item chosen gives an invalid value, as when the list has just been refilled.
  if (!numero.isValid()) return;
  if (const auto lot = lireLot(numero.toInt())) site_->setText(q(rogner(lot->Localisation2)));
}

void Repro_Sevrage::SelectionnerAgneau() {
  colonneTri_ = grid1_->colonneSel();
  const int r = grid1_->ligneSel();
  grid1_->setLigne(r);
  const int n = grid1_->numero(r);
  // The range is tested before the number is narrowed to 16 bits; a number outside 1 to kNumeroMax
  // becomes 0, which stops the method before the menu opens.
  partage::NumReproCourant = static_cast<std::int16_t>(n >= 1 && n <= kNumeroMax ? n : 0);
  if (partage::NumReproCourant == 0) return;
  partage::IdentAnimalCourant = grid1_->texte(r, 2).trimmed();
  grid1_->setColonne(colonneTri_);
  ui::marquerCellule(*grid1_, r, colonneTri_);
  grid1_->ouvrirMenu(menuFlot_);
}

int Repro_Sevrage::AjouterASelection() { return ui::AjouterASelection(*grid1_, *grid2_, {14}); }

// Sorts in two steps: a key and a place for each row, then new rows in the order of the keys. A
// row without a valid number or without a key gets no place, so it is not among the rows shown
// afterwards. With numbers 12, 40 and 7 where 40 has no key, numeros is {12, 7}; an order of {1,
// 0} then gives 7, 12.
void Repro_Sevrage::TrierGrille(bool croissant) {
  // The key of each row holding an animal, from the cell as shown, with the row's place; the rows
  // in the order of the keys.
  std::vector<std::pair<std::string, int>> cles;
  std::vector<int> numeros, rangeesCles;
  const auto* l = dynamic_cast<const ui::LignesEnregistrements*>(grid1_->modele().source());
  if (l && colonneTri_ >= 0 && colonneTri_ < l->description().colonnes) {
    cles.reserve(static_cast<std::size_t>(l->lignes()));
    numeros.reserve(static_cast<std::size_t>(l->lignes()));
    for (int i = 0; i < l->lignes(); ++i) {
      const int n = l->numero(i);
      if (n < 1 || n > kNumeroMax) continue;
      // The sorted column's text alone where the kept bytes give it, else the row's.
      std::optional<std::string> texte = texteAgneau(*l, i, colonneTri_);
      if (!texte) texte = l->textesLigne(i)[static_cast<std::size_t>(colonneTri_)];
      if (auto cle = cleTriAgneau(colonneTri_, *texte)) {
        // The place is the size of numeros before the number is added, so the key must be stored
        // first. numeros and rangeesCles grow together, and one place indexes both.
        cles.emplace_back(std::move(*cle), static_cast<int>(numeros.size()));
        numeros.push_back(n);
        rangeesCles.push_back(l->rangeeDeLigne(i));
      }
    }
  } else {
    // This path reads the cells and fills no rangeesCles. Setting l to null keeps it out of the
    // reordering below, which needs them.
    l = nullptr;
    for (int r = 1; r < grid1_->lignes(); ++r) {
      const int n = grid1_->numero(r);
      if (n < 1 || n > kNumeroMax) continue;
      if (auto cle = cleTriAgneau(colonneTri_, grid1_->texte(r, colonneTri_).toStdString())) {
        cles.emplace_back(std::move(*cle), static_cast<int>(numeros.size()));
        numeros.push_back(n);
      }
    }
  }
  // With nothing to sort, the grid stays as it is.
  if (cles.empty()) return;
  // The places of the keys in the order of the sort.
  const std::vector<int> ordre = ui::ordreDeTri(cles, croissant);
  const std::string jour = partage::DateDuJour.toStdString();
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  // Rows are reused only if they come from the source, the day is the same, since the ages depend
  // on it, and the files read have not changed. Failing one of these, the lambs are read again by
  // number, in the sorted order.
  if (l && jour == jourLignes_ && lectures_.inchangees()) {
    // The files as the rows were read: the rows held, in the new order.
    std::vector<int> rangees;
    rangees.reserve(ordre.size());
    for (int k : ordre) rangees.push_back(rangeesCles[static_cast<std::size_t>(k)]);
    lignes = agneauxReordonnes(*l, std::move(rangees), jour);
  } else {
    std::vector<int> tries;
    tries.reserve(ordre.size());
    for (int k : ordre) tries.push_back(numeros[static_cast<std::size_t>(k)]);
    // The new readings and day replace the old ones, so the next sort can reuse the rows made
    // here.
    lectures_ = {};
    jourLignes_ = jour;
    lignes = enNotant(lectures_, [&] { return lignesAgneauxTriees(tries, jour); });
  }
  ui::SansRedessin bloc(*grid1_);
  // The new rows are complete before the grid is emptied: l points into the source the grid holds
  // and must not be used after this.
  ui::viderAvantRemplissage(*grid1_);
  disposer(*grid1_, true);
  // Tells the next RemplirListeAgneaux to measure column 9 again instead of taking over its width.
  lignesDeTri_ = true;
  afficherAgneaux(std::move(lignes));
}

void Repro_Sevrage::EnregistrerSevrage() {
  // A weaning stopped by a failed write is completed as it was planned.
  if (!plan_) {
    // An emptied selection still has a blank row 1, so the test looks at the identity in its
    // column 2 rather than at the number of rows.
    if (grid2_->texte(1, 2).trimmed().isEmpty()) {
      ui::erreur(this, kAucunAnimalRetenu);
      return;
    }
    if (combo_->currentText().trimmed().isEmpty()) {
      ui::refuser(combo_, kLotNonChoisi);
      return;
    }
    std::vector<LigneSevrage> lignes;
    for (int r = 1; r < grid2_->lignes(); ++r) {
      // The lamb and its dam's lambing as the grid keeps them, in digits (empty: none).
      const int n = grid2_->numero(r), agnelage = grid2_->numero(r, 1);
      // Column 8 gives the dam, by whom her planned weaning is found in the agenda once the last
      // lamb of the litter is weaned. Lamb 57 without a known lambing goes in as "57" and an empty
      // text: it is marked weaned, but no lambing is changed and no weaning event is added.
      lignes.push_back({n != 0 ? std::to_string(n) : std::string(), agnelage != 0 ? std::to_string(agnelage) : std::string(),
                        grid2_->texte(r, 8).toStdString()});
    }
    PlanSevrage plan;
    // Planned into a local variable: a refusal leaves plan_ empty, and the next click checks and
    // reads the selection again.
    if (const Resultat r = planifierSevrage(lignes, date_->texte().toStdString(), plan); !r) {
      ui::erreur(this, q(r.message));
      return;
    }
    plan_ = std::move(plan);
    faites_ = 0;
  }
  // On failure plan_ and faites_ are both kept, so the next click skips the checks and goes on
  // with the same plan; a selection or date changed in between has no part in it.
  if (const Resultat r = executerSevrage(*plan_, faites_); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  // Dropped once complete, since a plan still held would be taken for an interrupted one. The
  // unloading comes last, after the members are reset.
  plan_.reset();
  faites_ = 0;
  ui::decharger(ui::noms::kReproSevrage);
}

}  // namespace korvel::repro
