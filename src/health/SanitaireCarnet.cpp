/*
 * Lets the user choose a period and shows the health booklet of that period in a grid, which can
 * then be printed. The constructor lays out the menu, two date boxes tied to one shared calendar,
 * and the grid. The listing does not read the boxes: their dates first become two keys held by the
 * window, and the reading of the booklet takes those keys. The keys must therefore be taken before
 * each listing, as the opening and "Consulter" both do. The rows of the last listing are kept, so
 * that the next one can reuse their measured widths.
 */
#include "SanitaireCarnet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "CarnetSanitaire.h"
#include "Champs.h"
#include "Conversions.h"
#include "Dates.h"
#include "Grille.h"
#include "Impression.h"
#include "Partage.h"
#include "Sanitaire.h"

namespace korvel::sanitaire {
namespace {

const QColor kFondCarnet(0, 130, 190);

// White bold label for the coloured background. The bold font is set before the size hint is asked
// for, so the minimum width fits the text as drawn, even where the design width is too small for
// it.
QLabel* etiquetteCarnet(QWidget* parent, const char* nom, const QString& texte, int largeurTwips) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QString::fromUtf8(nom));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  l->setMinimumWidth(std::max(ui::twipsEnPixels(largeurTwips), l->sizeHint().width()));
  return l;
}

}  // namespace

Sanitaire_Carnet::Sanitaire_Carnet(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kCarnet);
  setWindowTitle(kTitreCarnet);
  ui::colorerFond(this, kFondCarnet);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(ui::twipsEnPixels(120));

  auto* barre = new QMenuBar(this);
  barre->setObjectName(QStringLiteral("BarreMenus"));
  QAction* fermer = barre->addAction(QStringLiteral("Fermer"));
  fermer->setObjectName(QStringLiteral("MenuFermer"));
  QAction* impr = barre->addAction(QStringLiteral("Impression"));
  impr->setObjectName(QStringLiteral("MenuImpr"));
  racine->setMenuBar(barre);
  connect(fermer, &QAction::triggered, this, [this] { ui::FermerFenetre(this); });
  connect(impr, &QAction::triggered, this, [this] { Imprimer(); });

  // Created before the boxes, because the lambda below ties each box and its button to it under
  // the same index.
  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->garderIndexPropre();

  auto* haut = new QHBoxLayout;
  haut->setContentsMargins(0, ui::twipsEnPixels(120), 0, 0);
  haut->setSpacing(0);
  const auto date = [&](int index) {
    auto* b = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), this);
    b->setObjectName(QStringLiteral("MaskEdBoxDate_%1").arg(index));
    // The sample text has one digit more than a full date such as 00/00/0000, which leaves some
    // room beside the last digit.
    b->setMinimumWidth(std::max(ui::twipsEnPixels(1095), b->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8));
    calendrier_->lier(index, b);
    auto* c = new QPushButton(QStringLiteral("..."), this);
    c->setObjectName(QStringLiteral("CommandDate_%1").arg(index));
    c->setFixedWidth(std::max(ui::twipsEnPixels(495), c->sizeHint().height()));
    calendrier_->brancher(c, index);
    return std::pair{b, c};
  };
  auto [du, boutonDu] = date(0);
  auto [au, boutonAu] = date(1);
  debut_ = du;
  fin_ = au;
  for (ui::BoiteMasquee* b : {debut_, fin_}) {
    // Leaving a box checks its date and the period's order, then takes the period's keys again.
    ui::installerChampPeriode(b, debut_, fin_, kTitrePeriodeCarnet);
    ui::equiper(b)->surSortie([this] { prendreCles(); });
  }
  haut->addWidget(etiquetteCarnet(this, "Label1_0", QStringLiteral(" Du"), 600));
  haut->addWidget(debut_);
  haut->addWidget(boutonDu);
  haut->addSpacing(ui::twipsEnPixels(225));
  haut->addWidget(etiquetteCarnet(this, "Label1_1", QStringLiteral(" au"), 480));
  haut->addWidget(fin_);
  haut->addWidget(boutonAu);
  haut->addSpacing(ui::twipsEnPixels(465));
  auto* consulter = new QPushButton(QStringLiteral("Consulter"), this);
  consulter->setObjectName(QStringLiteral("Command0"));
  consulter->setMinimumWidth(std::max(ui::twipsEnPixels(1335), consulter->sizeHint().width()));
  haut->addWidget(consulter);
  haut->addStretch();
  racine->addLayout(haut);
  connect(consulter, &QPushButton::clicked, this, [this] { Consulter(); });

  grille_ = new ui::Grille(this);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setColonnes(kColonnesCarnet);
  grille_->setLignes(2);
  grille_->setMinimumSize(ui::twipsEnPixels(15405), ui::twipsEnPixels(3000));
  // The stretch gives the grid the height left over; the left alignment keeps it at its own width
  // instead of spreading it across the maximized window.
  racine->addWidget(grille_, 1, Qt::AlignLeft);

  calendrier_->placer(1440, 720, 4095, 2775);
  // The grid was created after the calendar and would be stacked above it without this.
  calendrier_->raise();
}

void Sanitaire_Carnet::chargement() {
  MettreAuPremierPlan(150, 840, 14445, 9405);
  setWindowState(Qt::WindowMaximized);
  setWindowTitle(kTitreCarnet + partage::SuffixeTitre);
  fin_->setTexteOuVider(partage::DateDuJour);
  // Counted back from the end box, which must be filled first. With both ends included this makes
  // 365 days: an end of 31/12/2023 gives a beginning of 01/01/2023.
  debut_->setTexteOuVider(q(ajouterJours(fin_->texte().toStdString(), -364)));
  prendreCles();
  Recharge();
}

// A key puts the year first, so 05/03/2024 becomes 20240305 and keys compare as text in date
// order.
void Sanitaire_Carnet::prendreCles() {
  cleDebut_ = cleDateLibre(debut_->texte().toStdString());
  cleFin_ = cleDateLibre(fin_->texte().toStdString());
}

void Sanitaire_Carnet::Recharge() {
  const ui::Sablier sablier;
  // The first listing measured as its rows are added; the next ones keep the widths measured on
  // their rows unchanged since the last listing.
  Carnet carnet = lireCarnet(cleDebut_, cleFin_, &lecture_, lignes_ ? nullptr : grille_->avanceCaracteres());
  // The previous rows are still needed here, so the member is replaced only afterwards.
  if (lignes_) carnet.lignes->reprendreLargeurs(*lignes_);
  lignes_ = carnet.lignes;
  // Counted now because the pointer is moved into the grid further down and is empty after that;
  // the member keeps its own share of the rows.
  const int lignes = carnet.lignes->lignes();
  ui::Grille& g = *grille_;
  {
    ui::SansRedessin bloc(g);
    // The rows of the last listing dropped before the cells are emptied (none left to blank).
    g.setLignes(2);
    g.vider();
    for (int c = 0; c < kColonnesCarnet; ++c) {
      g.setAlignementTitre(c, Qt::AlignLeft | Qt::AlignVCenter);
      g.setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
      g.setLargeurColonne(c, largeursCarnet()[static_cast<std::size_t>(c)]);
      g.setTexte(0, c, QString::fromUtf8(titresCarnet()[static_cast<std::size_t>(c)]));
    }
    g.remplir(std::move(carnet.lignes));
    // An empty period still shows the title row and one blank row.
    if (lignes == 0) g.setLignes(2);
    // Only the intervention's own row is shaded.
    ui::ModeleGrille& m = g.modele();
    // The flags count from 0 and the grid has its titles in row 0, so the flag at index 0 shades
    // grid row 1.
    for (int r = 0; r < lignes; ++r)
      if (carnet.intervention[static_cast<std::size_t>(r)]) m.setFondLigne(r + 1, ui::kJauneOmbrage);
    g.setLigne(0);
  }
}

// A refused period returns before anything is read, and the grid keeps its last listing.
void Sanitaire_Carnet::Consulter() {
  if (!ui::ValiderPeriode(this, debut_, fin_, kTitrePeriodeCarnet)) return;
  prendreCles();
  Recharge();
}

bool Sanitaire_Carnet::Imprimer() {
  return ui::ImprimerHistorique(*grille_, ui::titrePeriode(QString::fromUtf8(kTitreImpressionCarnet), debut_->texte(), fin_->texte()),
                                kFinReglesCarnet, kLargeurGrilleCarnet, this);
}

}  // namespace korvel::sanitaire
