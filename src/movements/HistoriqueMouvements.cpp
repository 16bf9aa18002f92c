/*
 * Shows recorded stays in a framed grid, with rows and caption supplied by the caller. The
 * constructor builds the frame hidden, loading places the window, and either form of remplir shows
 * the frame and hands the rows to remplirGrille.
 */
#include "HistoriqueMouvements.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "Conversions.h"
#include "Grille.h"
#include "GrillesMouvements.h"
#include "Partage.h"

namespace korvel::mouvements {

// The design is copied, but its column table is kept by pointer and must outlive the window.
HistoriqueMouvements::HistoriqueMouvements(const Dessin& dessin, QWidget* parent) : ui::Feuille(parent), dessin_(dessin) {
  setWindowTitle(QString::fromUtf8(dessin.titre));
  ui::sansReduireNiAgrandir(this);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  cadre_ = new QGroupBox(this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  ui::colorerFond(cadre_, QColor(200, 255, 200));
  cadre_->setFont(ui::policeCadre(cadre_->font()));
  auto* l = new QVBoxLayout(cadre_);
  l->setContentsMargins(ui::twipsEnPixels(120), ui::twipsEnPixels(240), ui::twipsEnPixels(120), ui::twipsEnPixels(120));
  grille_ = new ui::Grille(cadre_);
  grille_->setObjectName(QStringLiteral("Grid1bis"));
  // Without this the grid would inherit the frame's own font, set above.
  grille_->setFont(font());
  grille_->setColonnes(kColonnes);
  l->addWidget(grille_);
  racine->addWidget(cadre_);
  cadre_->hide();
}

void HistoriqueMouvements::chargement() {
  MettreAuPremierPlan(dessin_.gauche, dessin_.haut, dessin_.largeur, dessin_.hauteur);
  setWindowTitle(QString::fromUtf8(dessin_.titre) + partage::SuffixeTitre);
}

// An empty `lignes` still shows the frame, with one empty row.
void HistoriqueMouvements::remplir(std::vector<QString> lignes, const std::string& legende, std::vector<int> numeros) {
  cadre_->setTitle(q(legende));
  cadre_->show();
  remplirGrille(*grille_, *dessin_.colonnes, std::move(lignes), std::move(numeros));
}

void HistoriqueMouvements::remplir(std::shared_ptr<const ui::SourceLignes> lignes, const std::string& legende) {
  cadre_->setTitle(q(legende));
  cadre_->show();
  remplirGrille(*grille_, *dessin_.colonnes, std::move(lignes));
}

// The row is found by its record number, so a sorted grid is updated correctly too.
void HistoriqueMouvements::reecrireLigneSejour(int numero, const EnrLot& sejour) {
  reecrireLigne(*grille_, numero, cellulesLot(numero, sejour));
}

}  // namespace korvel::mouvements
