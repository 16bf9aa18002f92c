/*
 * Shows one tick box per column setting of the reproduction register and saves the choices. The
 * constructor creates all the boxes, then places the visible ones in two columns measured from
 * their captions; loading ticks them from the values read, and "OK" merges the boxes back into
 * those values. The file is written first, and only then are the columns applied to the open
 * reproduction window and this one closed.
 */
#include "ReproParametres.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "Conversions.h"
#include "Messages.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "NomsFenetres.h"

namespace korvel::repro {
namespace {

// Design places of the boxes shown, in twips (left, top); box 2 is wider.
struct PlaceCase {
  int index, gauche, haut;
};
// Boxes 3, 4 and 10 have no place and so stay hidden; EnregistrerParametresAffichage skips the
// same three, and the two sets must stay equal. A left of 120 also marks the left column in the
// layout below.
constexpr PlaceCase kPlaces[] = {{2, 120, 240},   {5, 120, 720},   {6, 120, 1200},  {7, 120, 1680},
                                 {8, 120, 2160},  {9, 120, 2640},  {11, 120, 3120}, {12, 120, 3600},
                                 {13, 2160, 360}, {14, 2160, 840}, {15, 2160, 1320}, {16, 2160, 1800},
                                 {17, 2160, 2280}, {18, 2160, 2760}};

}  // namespace

// Indexed by the setting's own number, hence the two empty entries at the start.
const std::array<const char*, kValeursColonnes + 1>& legendesParametresRepro() {
  static const std::array<const char*, kValeursColonnes + 1> l = {
      "", "", "N° Identification", "Année", "Ordre", "Lot", "Catégorie", "Chaleurs", "Voir le", "I - S - T", "",
      "Gestation", "Avortement", "Sevrage", "Mise bas", "Autre", "Observation", "Véto", "Ordonnance"};
  return l;
}

Repro_Parametres::Repro_Parametres(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kReproParametres);
  setWindowTitle(kTitreParametresRepro);
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const QColor fond(179, 200, 227);
  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("FrameIdent"));
  ui::colorerFond(cadre, fond);

  // Every box exists; those the breeder neither sees nor changes stay hidden.
  for (int i = 2; i <= kValeursColonnes; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(legendesParametresRepro()[static_cast<std::size_t>(i)]), cadre);
    c->setObjectName(QStringLiteral("Check_%1").arg(i));
    c->hide();
    // Loading and saving use boxes 2 to 18 without a null test, so each must exist even when
    // hidden; entries 0 and 1 stay null.
    checks_[static_cast<std::size_t>(i)] = c;
  }
  checks_[2]->setEnabled(false);
  int bas = 0;
  for (const PlaceCase& pl : kPlaces) {
    QCheckBox* c = checks_[static_cast<std::size_t>(pl.index)];
    // The design width is a minimum: a longer caption widens its box instead of being cut.
    const int largeur = std::max(ui::twipsEnPixels(pl.index == 2 ? 1455 : 1215), c->sizeHint().width());
    const int hauteur = std::max(ui::twipsEnPixels(375), c->sizeHint().height());
    c->setGeometry(ui::twipsEnPixels(pl.gauche), ui::twipsEnPixels(pl.haut), largeur, hauteur);
    c->show();
    bas = std::max(bas, c->geometry().bottom());
  }
  // The right column starts after the widest box of the left one.
  int gaucheDroite = ui::twipsEnPixels(2160);
  // If 2160 twips make 144 pixels and the widest left box ends at pixel 150, the right column
  // starts at 158.
  for (const PlaceCase& pl : kPlaces)
    if (pl.gauche == 120) gaucheDroite = std::max(gaucheDroite, checks_[static_cast<std::size_t>(pl.index)]->geometry().right() + 8);
  int droite = 0;
  for (const PlaceCase& pl : kPlaces) {
    QCheckBox* c = checks_[static_cast<std::size_t>(pl.index)];
    // A second pass, because the column's start is known only once all the left boxes are sized;
    // the height already set is kept.
    if (pl.gauche != 120) c->move(gaucheDroite, c->y());
    droite = std::max(droite, c->geometry().right());
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), cadre);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(gaucheDroite, ui::twipsEnPixels(3360), std::max(ui::twipsEnPixels(615), ok->sizeHint().width()),
                  std::max(ui::twipsEnPixels(375), ok->sizeHint().height()));
  droite = std::max(droite, ok->geometry().right());
  bas = std::max(bas, ok->geometry().bottom());
  // The frame grows past its design size when needed, with 12 pixels beyond the furthest box or
  // button.
  const int largeur = std::max(ui::twipsEnPixels(3600), droite + 12);
  const int hauteur = std::max(ui::twipsEnPixels(4080), bas + 12);
  cadre->setGeometry(0, 0, largeur, hauteur);
  setFixedSize(largeur, hauteur);
  connect(ok, &QPushButton::clicked, this, &Repro_Parametres::EnregistrerParametresAffichage);
}

void Repro_Parametres::chargement() {
  // At least the design size; wider when the captions need it (the size is fixed by the constructor).
  MettreAuPremierPlan(5400, 2400, 3600, 4080);
  // Kept for the save as well as for the ticks. Any value other than 0 ticks its box, so a 2 shown
  // as ticked is written back as 1.
  lues_ = lireColonnesRepro();
  for (int i = 2; i <= kValeursColonnes; ++i) checks_[static_cast<std::size_t>(i)]->setChecked(lues_[static_cast<std::size_t>(i)] != 0);
}

void Repro_Parametres::EnregistrerParametresAffichage() {
  // Starting from the values read carries over entries 0 and 1, which have no box.
  std::array<int, kValeursColonnes + 1> v = lues_;
  for (int i = 2; i <= kValeursColonnes; ++i) {
    // The boxes the breeder cannot see keep the values read.
    if (i == 3 || i == 4 || i == 10) continue;
    v[static_cast<std::size_t>(i)] = checks_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  }
  // A failed write returns before the grid is touched, so the register never shows a choice that
  // was not saved.
  if (const Resultat r = ecrireColonnesRepro(v); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  // With the reproduction window closed, the choice is only saved.
  if (auto* repro = qobject_cast<Repro*>(ui::fenetre(ui::noms::kRepro))) repro->appliquerColonnes(v);
  ui::decharger(ui::noms::kReproParametres);
}

}  // namespace korvel::repro
