/*
 * Shows one check box per list column and saves the choice. The index from 1 to kColonnesLots
 * links everything: the same number picks the caption, the box and the entry of the ColonnesLots
 * array. Loading keeps the values read in lues_, and saving starts from that copy.
 */
#include "MouvementsParametres.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "Conversions.h"
#include "Messages.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

// The boxes whose column the lists always show as the file says: "Lot", "Local 1", "Local 2".
bool caseFigee(int i) { return i >= 16 && i <= 18; }

}  // namespace

// The empty entry 0 lets a box number index its caption directly. The order matters: entries 16,
// 17 and 18 must stay "Lot", "Local 1" and "Local 2", the range caseFigee tests.
const std::array<const char*, kColonnesLots + 1>& legendesColonnesLots() {
  static const std::array<const char*, kColonnesLots + 1> l = {
      "",
      "N° national", "N° travail", "Nom", "Sexe", "Race", "Catégorie", "N° Mère", "Nom Mère", "Race Mère", "N° Père",
      "Nom Père", "Race Père", "Destination", "Laitier Allaitant", "Etat", "Lot", "Local 1", "Local 2", "Cause entrée",
      "Date entrée", "Origine", "Observation Entrée", "Date naissance", "Notification naissance",
      "Intervention naissance", "Observation naissance", "Age", "Sortie", "Date sortie", "Destination",
      "Notification sortie", "Passeport sortie", "Observation Sortie", "Photo"};
  return l;
}

Mouvements_Parametres::Mouvements_Parametres(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kMouvementsParametres);
  setWindowTitle(kTitreParametres);
  ui::sansReduireNiAgrandir(this);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("FrameIdent"));
  ui::colorerFond(cadre, QColor(0, 192, 0));
  auto* grille = new QGridLayout(cadre);
  // Four columns: boxes 1 to 10, 11 to 20, 21 to 30, 31 to 34; tab order by index.
  for (int i = 1; i <= kColonnesLots; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(legendesColonnesLots()[static_cast<std::size_t>(i)]), cadre);
    c->setObjectName(QStringLiteral("Check_%1").arg(i));
    c->setEnabled(!caseFigee(i));
    checks_[static_cast<std::size_t>(i)] = c;
    // Fills downwards, ten boxes to a column: box 11 lands at row 0, column 1, and box 34 at row
    // 3, column 3, which leaves row 9 of that last column free for "OK".
    grille->addWidget(c, (i - 1) % 10, (i - 1) / 10);
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), cadre);
  ok->setObjectName(QStringLiteral("Command1"));
  grille->addWidget(ok, 9, 3, Qt::AlignRight | Qt::AlignBottom);
  racine->addWidget(cadre);
  connect(ok, &QPushButton::clicked, this, &Mouvements_Parametres::EnregistrerParametres);
}

QCheckBox* Mouvements_Parametres::check(int i) const {
  // An index outside the boxes, such as 0, gives null, so callers must test the result.
  return i >= 1 && i <= kColonnesLots ? checks_[static_cast<std::size_t>(i)] : nullptr;
}

void Mouvements_Parametres::chargement() {
  MettreAuPremierPlan(2400, 1800, 7350, 5175);
  lues_ = lireColonnesLots();
  for (int i = 1; i <= kColonnesLots; ++i)
    checks_[static_cast<std::size_t>(i)]->setChecked(lues_[static_cast<std::size_t>(i)] != 0);
}

void Mouvements_Parametres::EnregistrerParametres() {
  // Starting from the values read keeps entry 0 and the three fixed columns as the file had them,
  // even if a fixed one is 0. The other entries become exactly 1 or 0.
  ColonnesLots v = lues_;
  for (int i = 1; i <= kColonnesLots; ++i)
    if (!caseFigee(i)) v[static_cast<std::size_t>(i)] = checks_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  if (const Resultat r = ecrireColonnesLots(v); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  ui::decharger(ui::noms::kMouvementsParametres);
}

}  // namespace korvel::mouvements
