#include "SanitaireParametres.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "Conversions.h"
#include "Messages.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {
namespace {

// The boxes the breeder sees, at their design places in twips (left, top, width); the others exist
// and stay hidden.
struct CaseColonne {
  int index;
  const char* legende;
  int gauche, haut, largeur;
};
constexpr CaseColonne kCases[] = {
    {2, "N° national", 120, 240, 1215},          {5, "Lot", 120, 720, 1215},
    {6, "Date", 120, 1200, 1215},                {7, "Objet", 120, 1680, 1215},
    {8, "Analyse", 120, 2160, 1335},             {9, "Ordonnance", 120, 2640, 1335},
    {10, "Observation Acte", 120, 3120, 1335},   {11, "Début du traitement", 2280, 240, 1335},
    {12, "Fin du traitement", 2280, 720, 1335},  {13, "Rappel", 2280, 1200, 1335},
    {14, "Rémanence lait", 2280, 1680, 1335},    {15, "Traites supprimées", 2280, 2160, 1095},
    {16, "Rémanence viande", 2280, 2640, 1215},  {17, "Intervenant", 2280, 3120, 1215}};

// The boxes of the columns that are always shown: greyed, they keep the values read.
bool grisee(int index) { return index == 2 || index == 6 || index == 7; }
// The boxes of "Bande" and "Nom": not shown, they keep the values read.
bool invisible(int index) { return index == 3 || index == 4; }

}  // namespace

Sanitaire_Parametres::Sanitaire_Parametres(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kParametres);
  setWindowTitle(kTitreParametresSanitaire);
  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("FrameIdent"));
  ui::colorerFond(cadre, QColor(179, 200, 227));

  for (int i = 0; i <= kDrapeaux + 1; ++i) {
    auto* c = new QCheckBox(cadre);
    c->setObjectName(QStringLiteral("Check_%1").arg(i));
    c->hide();
    checks_[static_cast<std::size_t>(i)] = c;
  }
  // Each box shown at least at its design width, wider when its caption needs it; the right column
  // starts after the widest box of the left one.
  int bas = 0, gaucheDroite = ui::twipsEnPixels(2280);
  for (const CaseColonne& k : kCases) {
    QCheckBox* c = checks_[static_cast<std::size_t>(k.index)];
    c->setText(QString::fromUtf8(k.legende));
    c->setEnabled(!grisee(k.index));
    const int largeur = std::max(ui::twipsEnPixels(k.largeur), c->sizeHint().width());
    const int hauteur = std::max(ui::twipsEnPixels(375), c->sizeHint().height());
    c->setGeometry(ui::twipsEnPixels(k.gauche), ui::twipsEnPixels(k.haut), largeur, hauteur);
    c->show();
    bas = std::max(bas, c->geometry().bottom());
    if (k.gauche == 120) gaucheDroite = std::max(gaucheDroite, c->geometry().right() + 8);
  }
  int droite = 0;
  for (const CaseColonne& k : kCases) {
    QCheckBox* c = checks_[static_cast<std::size_t>(k.index)];
    if (k.gauche != 120) c->move(gaucheDroite, c->y());
    droite = std::max(droite, c->geometry().right());
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), cadre);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(gaucheDroite, std::max(ui::twipsEnPixels(3600), bas + 4),
                  std::max(ui::twipsEnPixels(615), ok->sizeHint().width()),
                  std::max(ui::twipsEnPixels(375), ok->sizeHint().height()));
  droite = std::max(droite, ok->geometry().right());
  bas = std::max(bas, ok->geometry().bottom());
  const int largeur = std::max(ui::twipsEnPixels(3750), droite + 12);
  const int hauteur = std::max(ui::twipsEnPixels(4245), bas + 12);
  cadre->setGeometry(0, 0, largeur, hauteur);
  setFixedSize(largeur, hauteur);
  connect(ok, &QPushButton::clicked, this, &Sanitaire_Parametres::EnregistrerParametresAffichage);
}

void Sanitaire_Parametres::chargement() {
  // At least the design size (the size is fixed by the constructor).
  MettreAuPremierPlan(5400, 2400, 3750, 4245);
  lues_ = lireDrapeaux();
  for (int k = 1; k <= kDrapeaux; ++k)
    checks_[static_cast<std::size_t>(k + 1)]->setChecked(lues_[static_cast<std::size_t>(k)] != 0);
}

void Sanitaire_Parametres::EnregistrerParametresAffichage() {
  Drapeaux d = lues_;
  for (int k = 1; k <= kDrapeaux; ++k) {
    const int i = k + 1;
    if (grisee(i) || invisible(i)) continue;
    d[static_cast<std::size_t>(k)] = checks_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  }
  if (const Resultat r = ecrireDrapeaux(d); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  if (auto* registre = qobject_cast<Sanitaire*>(ui::fenetre(ui::noms::kSanitaire))) registre->appliquerColonnes(d);
  ui::decharger(kParametres);
}

}  // namespace korvel::sanitaire
