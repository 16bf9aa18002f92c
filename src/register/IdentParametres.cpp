/*
 * Offers one box per display flag, ticks them from the saved flags and writes them back on OK.
 * Caption, box and flag share one index, 1 to kColonnes, with place 0 left empty in each array.
 * Saving comes first: the open register is laid out and the chooser unloaded only after the file
 * is written, so a failed write changes neither.
 */
#include "IdentParametres.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "Identification.h"
#include "Messages.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::registre {

// The order is what ties a caption to its flag, so an entry moved here would label another
// column's box. "Destination" stands twice, at 13 and at 30, and only the position tells them
// apart.
const std::array<const char*, kColonnes + 1>& legendesParametres() {
  static const std::array<const char*, kColonnes + 1> l = {
      "",
      "N° Identification", "Année", "Sevré O/N", "Sexe", "Race", "Catégorie", "N° Mère", "Nom Mère", "Race Mère",
      "N° Père", "Nom Père", "Race Père", "Destination", "Naiss/Engr", "Nombre", "Lot", "Local 1", "Site - Bât",
      "Cause entrée", "Date entrée", "Origine", "Observation Entrée", "Date naissance", "Notification naissance",
      "Intervention naissance", "Observation naissance", "Age", "Sortie", "Date sortie", "Destination",
      "Notification sortie", "Passeport sortie", "Observation Sortie", "Photo", "Voir les animaux sortis"};
  return l;
}

Ident_Parametres::Ident_Parametres(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kIdentParametres);
  setWindowTitle(kTitreParametres);
  auto* racine = new QVBoxLayout(this);
  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("FrameIdent"));
  auto* grille = new QGridLayout(cadre);
  constexpr int kParColonne = 7;
  for (int i = 1; i <= kColonnes; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(legendesParametres()[static_cast<std::size_t>(i)]), cadre);
    c->setObjectName(QStringLiteral("Check_%1").arg(i));
    checks_[static_cast<std::size_t>(i)] = c;
    // Fills downwards, seven boxes to a column: box 7 is at row 6 of column 0, box 8 at row 0 of
    // column 1, and box 35 at row 6 of column 4.
    grille->addWidget(c, (i - 1) % kParColonne, (i - 1) / kParColonne);
  }
  racine->addWidget(cadre);
  auto* bas = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  bas->addStretch();
  bas->addWidget(ok);
  racine->addLayout(bas);
  connect(ok, &QPushButton::clicked, this, &Ident_Parametres::EnregistrerParametresAffichage);
}

void Ident_Parametres::chargement() {
  MettreAuPremierPlan(1200, 1800, 12000, 4800);
  const auto v = lireColonnesVisibles();
  // Any value but 0 ticks the box, while saving writes only 0 or 1.
  for (int i = 1; i <= kColonnes; ++i) checks_[static_cast<std::size_t>(i)]->setChecked(v[static_cast<std::size_t>(i)] != 0);
}

void Ident_Parametres::EnregistrerParametresAffichage() {
  // Zeroed at the start because the loop skips place 0, which is passed on with the rest.
  std::array<int, kColonnes + 1> v{};
  for (int i = 1; i <= kColonnes; ++i) v[static_cast<std::size_t>(i)] = checks_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  if (const Resultat r = ecrireColonnesVisibles(v); !r) {
    ui::erreur(this, QString::fromStdString(r.message));
    return;
  }
  // The register shows the choice at once when it is open, else when it next opens.
  if (auto* registre = qobject_cast<Identification*>(ui::fenetre(ui::noms::kIdentification)))
    registre->appliquerColonnes(v);
  // Kept last, so that nothing of this window is used after it is unloaded.
  ui::decharger(ui::noms::kIdentParametres);
}

}  // namespace korvel::registre
