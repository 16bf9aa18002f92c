/*
 * Shows one animal's register line as rows of title and value, and prints a picture of the window.
 * Loading takes the animal from the shared current number; printing takes the picture first, then
 * asks for a printer, then draws. The picture comes from one replaceable object for the whole
 * program, held in a slot that is empty while the default serves.
 */
#include "IdentNotification.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Grille.h"
#include "Impression.h"
#include "Partage.h"
#include "ReglesRegistre.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::registre {
namespace {

std::unique_ptr<CopieEcran>& copieInstallee() {
  static std::unique_ptr<CopieEcran> c;
  return c;
}

}  // namespace

QImage CopieEcran::copier(QWidget* fenetre) {
  if (!fenetre) return {};
  QPixmap p;
  // Screen pixels exist only for a visible window, and include whatever covers it. A hidden window
  // or a null result falls through to grab(), where the widget paints itself.
  if (QScreen* ecran = fenetre->screen(); ecran && fenetre->isVisible()) p = ecran->grabWindow(fenetre->winId());
  if (p.isNull()) p = fenetre->grab();
  return p.toImage();
}

// The reference to an installed copy holds only until another is installed in its place and the
// old one released, so fetch it at each use.
CopieEcran& copieEcran() {
  static CopieEcran parDefaut;
  return copieInstallee() ? *copieInstallee() : parDefaut;
}

std::unique_ptr<CopieEcran> installerCopieEcran(std::unique_ptr<CopieEcran> copie) {
  // Moving out leaves the slot empty. The result is null when the default was serving, and passing
  // it back later restores that state.
  auto ancienne = std::move(copieInstallee());
  copieInstallee() = std::move(copie);
  return ancienne;
}

Ident_Notification::Ident_Notification(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kIdentNotification);
  auto* racine = new QVBoxLayout(this);
  grille_ = new ui::Grille(this);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setColonnes(2);
  grille_->setTexte(0, 0, QStringLiteral("Rubrique"));
  grille_->setTexte(0, 1, QStringLiteral("Valeur"));
  grille_->setLargeurColonne(0, 2400);
  grille_->setLargeurColonne(1, 4800);
  racine->addWidget(grille_, 1);
  auto* bas = new QHBoxLayout;
  auto* imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
  imprimer->setObjectName(QStringLiteral("Command1"));
  auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
  fermer->setObjectName(QStringLiteral("Command2"));
  bas->addStretch();
  bas->addWidget(imprimer);
  bas->addWidget(fermer);
  racine->addLayout(bas);
  connect(imprimer, &QPushButton::clicked, this, [this] { this->imprimer(); });
  connect(fermer, &QPushButton::clicked, this, [] { ui::decharger(ui::noms::kIdentNotification); });
}

void Ident_Notification::chargement() {
  setWindowTitle(kTitreNotification + partage::SuffixeTitre);
  MettreAuPremierPlan(2400, 1200, 7800, 9000);
  const int n = partage::NumAnimalCourant;
  // A number that names no animal becomes 0, and the sheet then has no value rows.
  animal_ = estAnimal(n) ? n : 0;
  const auto& titres = titresRecharge();
  std::vector<QStringList> lignes;
  if (animal_ > 0) {
    const Ligne l = ligneRecharge(lireAnimal(animal_), animal_, partage::DateDuJour.toStdString());
    // Columns 0 and 14 are left out, so an animal gives kColonnes - 2 rows.
    for (int c = 1; c < kColonnes; ++c)
      if (c != 14)
        lignes.push_back({QString::fromUtf8(titres[static_cast<std::size_t>(c)]),
                          QString::fromStdString(l[static_cast<std::size_t>(c)])});
  }
  grille_->remplir(lignes);
  if (lignes.empty()) grille_->setLignes(2);
  grille_->ombrerAlternance(2);
}

bool Ident_Notification::imprimer() {
  // Taken before the printer is asked for, so that a dialog cannot appear in the picture.
  const QImage copie = copieEcran().copier(this);
  std::unique_ptr<QPrinter> imprimante = ui::impression().demanderImprimante(this);
  if (!imprimante) return false;
  QPainter p;
  if (!p.begin(imprimante.get())) return false;
  const QRect page = p.viewport();
  QFont f = p.font();
  f.setPointSize(10);
  f.setBold(true);
  p.setFont(f);
  // Two text lines are kept for the caption, and the picture starts below them.
  const int haut = p.fontMetrics().height() * 2;
  p.drawText(QPoint(0, p.fontMetrics().ascent()), windowTitle());
  if (!copie.isNull()) {
    // The largest size that fits with its proportions kept, enlarging if needed: 800 x 900 in a
    // space of 1600 x 2000 becomes 1600 x 1800.
    const QSize taille = copie.size().scaled(page.width(), page.height() - haut, Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint(0, haut), taille), copie);
  }
  return p.end();
}

}  // namespace korvel::registre
