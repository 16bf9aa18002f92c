#include "ViandeParametres.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "AjustementFenetre.h"
#include "Chemins.h"
#include "Conversions.h"
#include "Messages.h"
#include "Parametres.h"
#include "AnnuaireFenetres.h"
#include "Viande.h"
#include "NomsFenetres.h"

namespace korvel::croissance {
namespace {

// Design places of the boxes in the frame, in twips (left, top); boxes 2, 3 and 6 lie beyond the
// frame's width.
struct PlaceCase {
  int index, gauche, haut;
};
constexpr PlaceCase kPlacesGauche[] = {{1, 120, 240}, {4, 120, 720}, {5, 120, 1200}, {7, 120, 1680}, {8, 120, 2160}, {9, 120, 2640}};
constexpr int kGaucheDroite = 1920;
constexpr PlaceCase kHorsCadre[] = {{2, 4200, 240}, {3, 4200, 600}, {6, 4200, 1080}};

// The box that a leading box takes with it when it is unticked (0: none).
int caseLiee(int i) {
  switch (i) {
    case ColPoids: return ColEcartPoids;
    case ColGmq: return ColEcartGmq;
    case ColAptitude: return ColNiveau;
    case ColDatePrevue: return ColPoidsPrevu;
    default: return 0;
  }
}

}  // namespace

const std::array<const char*, kColonnesReglables + 1>& legendesParametresViande() {
  static const std::array<const char*, kColonnesReglables + 1> l = {
      "",      "N° national", "N° travail", "Nom",      "Catégorie", "Date",        "Grp",
      "Lot",   "Poids naissance", "Age",    "Poids",    "Ecart",     "GMQ",         "Ecart",
      "Aptitude", "Niveau",  "Observation", "Date Prév.", "Poids Prév."};
  return l;
}

Viande_Parametres::Viande_Parametres(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kParametres);
  setWindowTitle(kTitreParametresViande);
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const QColor fond(179, 200, 227);
  ui::colorerFond(this, fond);

  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("FrameIdent"));
  cadre->setFlat(true);
  ui::colorerFond(cadre, fond);

  for (int i = 1; i <= kColonnesReglables; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(legendesParametresViande()[static_cast<std::size_t>(i)]), cadre);
    c->setObjectName(QStringLiteral("Check_%1").arg(i));
    checks_[static_cast<std::size_t>(i)] = c;
    connect(c, &QCheckBox::clicked, this, [this, i] { caseCliquee(i); });
  }
  // "N° national" and "Date" cannot be changed here; "N° travail" and "Nom" are not shown.
  checks_[ColIdentification]->setEnabled(false);
  checks_[ColDate]->setEnabled(false);
  checks_[ColBande]->hide();
  checks_[ColOrdre]->hide();

  const int hauteurCase = std::max(ui::twipsEnPixels(375), checks_[1]->sizeHint().height());
  auto placerCase = [&](QCheckBox* c, int gauchePx, int hautTwips, int largeurTwips) {
    c->setGeometry(gauchePx, ui::twipsEnPixels(hautTwips), std::max(ui::twipsEnPixels(largeurTwips), c->sizeHint().width()),
                   hauteurCase);
  };
  // The left column, then the right one after the widest left box, so that no caption is cut.
  int droiteGauche = 0;
  for (const PlaceCase& pl : kPlacesGauche) {
    QCheckBox* c = checks_[static_cast<std::size_t>(pl.index)];
    placerCase(c, ui::twipsEnPixels(pl.gauche), pl.haut, 1695);
    droiteGauche = std::max(droiteGauche, c->geometry().right());
  }
  const int gaucheDroite = std::max(ui::twipsEnPixels(kGaucheDroite), droiteGauche + 8);
  int droite = 0, bas = 0;
  for (int i = ColPoids; i <= ColPoidsPrevu; ++i) {
    QCheckBox* c = checks_[static_cast<std::size_t>(i)];
    placerCase(c, gaucheDroite, 240 + (i - ColPoids) * 480, 1335);
    droite = std::max(droite, c->geometry().right());
    bas = std::max(bas, c->geometry().bottom());
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), cadre);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(ui::twipsEnPixels(360), ui::twipsEnPixels(3840), std::max(ui::twipsEnPixels(615), ok->sizeHint().width()),
                  std::max(ui::twipsEnPixels(375), ok->sizeHint().height()));
  bas = std::max(bas, ok->geometry().bottom());
  const int largeurCadre = std::max(ui::twipsEnPixels(3375), droite + 12);
  const int hauteurCadre = std::max(ui::twipsEnPixels(4575), bas + 12);
  cadre->setGeometry(ui::twipsEnPixels(240), 0, largeurCadre, hauteurCadre);
  // Beyond the frame's width, out of sight ("Grp" can still take the focus with Tab).
  for (const PlaceCase& pl : kHorsCadre) {
    QCheckBox* c = checks_[static_cast<std::size_t>(pl.index)];
    placerCase(c, std::max(ui::twipsEnPixels(pl.gauche), largeurCadre + 8), pl.haut, 1215);
    c->setProperty(ui::kHorsDeVue, true);
  }
  setFixedSize(std::max(ui::twipsEnPixels(3615), cadre->geometry().right() + 1),
               std::max(ui::twipsEnPixels(4590), hauteurCadre));
  connect(ok, &QPushButton::clicked, this, &Viande_Parametres::EnregistrerParametresAffichage);
}

void Viande_Parametres::chargement() {
  // The chooser stays on top (a sheet) where the system places it.
  const std::vector<bool> visibles = colonnesVisibles();
  for (int i = 1; i <= kColonnesReglables; ++i)
    checks_[static_cast<std::size_t>(i)]->setChecked(visibles[static_cast<std::size_t>(i)]);
}

void Viande_Parametres::caseCliquee(int i) {
  const int liee = caseLiee(i);
  if (liee && !checks_[static_cast<std::size_t>(i)]->isChecked()) checks_[static_cast<std::size_t>(liee)]->setChecked(false);
}

void Viande_Parametres::EnregistrerParametresAffichage() {
  // The boxes that cannot be changed here hold what was read: their values go back unchanged.
  std::vector<bool> visibles(kColonnesReglables + 1, true);
  for (int i = 1; i <= kColonnesReglables; ++i) visibles[static_cast<std::size_t>(i)] = checks_[static_cast<std::size_t>(i)]->isChecked();
  if (const Resultat r = ecrireColonnesVisibles(chemins::ViandeParametres, visibles); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  if (auto* viande = qobject_cast<Viande*>(ui::fenetre(ui::noms::kViande))) viande->appliquerColonnes(visibles);
  ui::decharger(kParametres);
}

}  // namespace korvel::croissance
