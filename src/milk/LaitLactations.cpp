#include "LaitLactations.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Conversions.h"
#include "Grille.h"
#include "Lait.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel::lait {
namespace {

// Design place and size in twips. The top is raised from 3330 so that the whole sheet, its title
// bar included, stands on a screen of 720 pixels.
constexpr int kGaucheLactations = 45, kHautLactations = 2100, kLargeurLactations = 15405, kHauteurLactations = 8070;
const QColor kFondLactations(255, 255, 220);

}  // namespace

LaitLactations::LaitLactations(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kLactations);
  setWindowTitle(kTitreLactations);
  ui::sansReduireNiAgrandir(this);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  // Frame1 holds everything, and is shown only for a ewe that has a control.
  cadre_ = new QFrame(this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  cadre_->setFrameShape(QFrame::NoFrame);
  ui::colorerFond(cadre_, kFondLactations);
  cadre_->hide();
  racine->addWidget(cadre_);

  auto* l = new QVBoxLayout(cadre_);
  l->setContentsMargins(ui::twipsEnPixels(120), ui::twipsEnPixels(120), ui::twipsEnPixels(120), ui::twipsEnPixels(120));
  auto* haut = new QGridLayout;
  haut->setHorizontalSpacing(ui::twipsEnPixels(360));
  for (int i = 0; i < 3; ++i) {
    auto* e = new QLabel(cadre_);
    e->setObjectName(ui::nomIndice("Label2", i));
    e->setMinimumWidth(ui::twipsEnPixels(7005));
    lignes_[static_cast<std::size_t>(i)] = e;
    haut->addWidget(e, i, 0);
  }
  QFont italique = font();
  italique.setItalic(true);
  // The herd's figures: total and mean per day on the first line, TB, TP and cells on the second.
  const int places[5][3] = {{0, 1, 3}, {0, 4, 1}, {1, 1, 1}, {1, 2, 1}, {1, 3, 1}};
  for (int i = 0; i < 5; ++i) {
    auto* e = new QLabel(QString::fromUtf8(legendesTroupeau()[static_cast<std::size_t>(i)]), cadre_);
    e->setObjectName(ui::nomIndice("Label3", i));
    e->setFont(italique);
    troupeau_[static_cast<std::size_t>(i)] = e;
    haut->addWidget(e, places[i][0], places[i][1], 1, places[i][2]);
  }
  haut->setColumnStretch(5, 1);
  l->addLayout(haut);

  grille_ = new ui::Grille(cadre_);
  grille_->setObjectName(QStringLiteral("Grid2"));
  grille_->setMinimumSize(ui::twipsEnPixels(14820), ui::twipsEnPixels(2865));
  l->addWidget(grille_);
  l->addStretch();
}

void LaitLactations::chargement() {
  MettreAuPremierPlan(kGaucheLactations, kHautLactations, kLargeurLactations, kHauteurLactations);
  setWindowTitle(kTitreLactations + partage::SuffixeTitre);

  // The grid as laid out: its titles, its widths, one empty row.
  {
    ui::SansRedessin bloc(*grille_);
    grille_->setColonnes(kColonnesLactation);
    grille_->setLignes(2);
    grille_->vider();
    for (int c = 0; c < kColonnesLactation; ++c) {
      grille_->setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
      grille_->setLargeurColonne(c, largeursLactation()[static_cast<std::size_t>(c)]);
      grille_->setTexte(0, c, QString::fromUtf8(titresLactation()[static_cast<std::size_t>(c)]));
    }
    grille_->setLigne(0);
  }

  const FicheLactation f = ficheLactation(lireLigneTroupeau());
  if (!f.trouvee) {
    ui::erreur(this, QStringLiteral("Production laitière\r Rien en fichier pour cet animal"));
    ui::decharger(kLactations);
    return;
  }
  afficher(f);
}

LigneTroupeauLait LaitLactations::lireLigneTroupeau() const {
  LigneTroupeauLait ligne;
  QWidget* liste = ui::fenetre(kListeTroupeau);
  auto* g = liste ? liste->findChild<ui::Grille*>(QStringLiteral("Grid1")) : nullptr;
  if (!g) return ligne;
  const int r = g->ligneSel();
  if (r < 1 || r >= g->lignes()) return ligne;
  g->setLigne(r);
  g->setColonne(1);
  for (int c = 1; c <= 7 && c < g->colonnes(); ++c) ligne[static_cast<std::size_t>(c - 1)] = g->texte(r, c).toStdString();
  return ligne;
}

void LaitLactations::afficher(const FicheLactation& f) {
  // The herd list's current cell is left where the reading of the row ends.
  if (QWidget* liste = ui::fenetre(kListeTroupeau))
    if (auto* g = liste->findChild<ui::Grille*>(QStringLiteral("Grid1"))) g->setColonne(std::min(7, g->colonnes() - 1));
  cadre_->show();
  for (std::size_t i = 0; i < lignes_.size(); ++i) lignes_[i]->setText(q(f.lignes[i]));
  for (std::size_t i = 0; i < troupeau_.size(); ++i) troupeau_[i]->setText(q(f.troupeau[i]));
  std::vector<QString> cellules;
  cellules.reserve(f.controles.size() * kColonnesLactation);
  for (const LigneLactation& l : f.controles)
    for (const std::string& c : l) cellules.push_back(q(c));
  ui::SansRedessin bloc(*grille_);
  grille_->remplir(std::move(cellules));
  grille_->setLigne(grille_->lignes() - 1);
}

}  // namespace korvel::lait
