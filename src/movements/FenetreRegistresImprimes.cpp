#include "FenetreRegistresImprimes.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Dates.h"
#include "Grille.h"
#include "GrillesMouvements.h"
#include "LignesEnregistrements.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "RegistresMouvements.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {

PeriodeLots periodeDesLots() {
  PeriodeLots p{QString::fromLatin1(kDateVide), QString::fromLatin1(kDateVide)};
  QWidget* lots = ui::fenetre(ui::noms::kMouvements);
  if (!lots) return p;
  if (auto* b = lots->findChild<ui::BoiteMasquee*>(QStringLiteral("MaskEdBoxDate_0"))) p.debut = b->texte();
  if (auto* b = lots->findChild<ui::BoiteMasquee*>(QStringLiteral("MaskEdBoxDate_1"))) p.fin = b->texte();
  return p;
}

ui::OptionsImpression optionsRegistrePeriode(int finRegles, int largeurGrille, std::vector<int> largeurs) {
  ui::OptionsImpression o = ui::optionsHistorique(finRegles, largeurGrille);
  o.police.clear();
  o.blancSiPlace = false;
  o.imprimerColonne0 = false;
  o.largeurs = std::move(largeurs);
  o.blancPourTexteBlanc = true;
  return o;
}

FenetreRegistresImprimes::FenetreRegistresImprimes(const Dessin& dessin, QWidget* parent) : ui::Feuille(parent), dessin_(dessin) {
  setObjectName(QString::fromUtf8(dessin.nom));
  setWindowTitle(QString::fromUtf8(dessin.titre));
  ui::sansReduireNiAgrandir(this);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(0);

  auto* barre = new QMenuBar(this);
  barre->setObjectName(QStringLiteral("MenuBar"));
  QAction* imprimer = barre->addAction(QStringLiteral("Impression"));
  imprimer->setObjectName(QStringLiteral("MenuImpr"));
  connect(imprimer, &QAction::triggered, this, [this] { Imprimer(); });
  racine->setMenuBar(barre);

  cadre_ = new QGroupBox(this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  ui::colorerFond(cadre_, dessin.fond);
  auto* l = new QVBoxLayout(cadre_);
  l->setContentsMargins(ui::twipsEnPixels(120), ui::twipsEnPixels(dessin.grilleHaut), ui::twipsEnPixels(120),
                        ui::twipsEnPixels(120));
  grille_ = new ui::Grille(cadre_);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setFont(font());
  grille_->setMinimumSize(ui::twipsEnPixels(dessin.grilleLargeur) / 2, ui::twipsEnPixels(dessin.grilleHauteur) / 2);
  l->addWidget(grille_);
  racine->addWidget(cadre_);
}

void FenetreRegistresImprimes::chargement() {
  MettreAuPremierPlan(dessin_.gauche, dessin_.haut, dessin_.largeur, dessin_.hauteur);
  setWindowTitle(QString::fromUtf8(dessin_.titre) + partage::SuffixeTitre);
  construire();
  elargir();
}

void FenetreRegistresImprimes::dechargement() { grille_->remplir(std::shared_ptr<const ui::SourceLignes>()); }

void FenetreRegistresImprimes::elargir() {
  // The window widens, as far as a screen of 1280 pixels allows, until every column shows.
  int colonnes = 0;
  // The columns as shown: the designed widths, widened by the grid to their titles and texts.
  for (int c = 0; c < grille_->colonnes(); ++c) colonnes += grille_->columnWidth(c);
  const int autour = ui::twipsEnPixels(dessin_.largeur - dessin_.grilleLargeur);
  const int besoin = colonnes + 2 * grille_->frameWidth() + grille_->verticalScrollBar()->sizeHint().width() + autour;
  // A few pixels are left to the window's frame, which the desktop adds around it.
  const int place = std::max(width(), kLargeurEcran - x() - 8);
  if (besoin > width()) resize(std::min(besoin, place), height());
}

void FenetreRegistresImprimes::poserColonnes(const std::vector<QString>& titres, const std::vector<int>& largeurs,
                                    const std::vector<QStringList>& exemples) {
  ui::Grille& g = *grille_;
  const ui::SansRedessin bloc(g);
  g.setColonnes(static_cast<int>(titres.size()));
  for (int c = 0; c < g.colonnes(); ++c) {
    const auto i = static_cast<std::size_t>(c);
    g.setTexte(0, c, titres[i]);
    g.setAlignementTitre(c, Qt::AlignCenter);
    g.setLargeurColonne(c, largeurAuMoins(g, titres[i], largeurs[i], i < exemples.size() ? exemples[i] : QStringList{}));
  }
}

std::shared_ptr<ui::LignesEnregistrements> FenetreRegistresImprimes::lignesRecyclees() {
  // (The instance lives as long as the program, so that rows let go after the other statics still
  // find it.)
  static auto* recyclage = new Recyclage<ui::LignesEnregistrements>(
      [](ui::LignesEnregistrements& l) { l.recommencer(nullptr); }, [] { return new ui::LignesEnregistrements(nullptr); });
  return recyclage->prendre();
}

std::shared_ptr<LieuxMontres> FenetreRegistresImprimes::lignesDesLieux(std::shared_ptr<const RegistreLieux> r) {
  const int lignes = r->lignes();
  // The rows made into texts only when shown or read, from their kept bytes; their widths measured
  // from the bytes.
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = r->colonnes;
  d->octets = 0;
  d->numeros = 1;
  d->ecrire = [r](const char*, const int* numeros, std::string* l) { r->ecrire(numeros[0], l); };
  d->mesurer = [r](const char*, const int* numeros, const ui::MesureTextes& m, const qreal* plusLarges, qreal* l) {
    r->mesurer(numeros[0], m, plusLarges, l);
  };
  std::shared_ptr<ui::LignesEnregistrements> source = lignesRecyclees();
  source->recommencer(std::move(d));
  source->reserver(static_cast<std::size_t>(lignes));
  for (int code : r->codes) source->ajouter(code);
  return std::make_shared<LieuxMontres>(LieuxMontres{std::move(r), std::move(source)});
}

void FenetreRegistresImprimes::remplirLieux(const LieuxMontres& lieux) {
  ui::Grille& g = *grille_;
  const RegistreLieux& r = *lieux.registre;
  const int lignes = r.lignes();
  const ui::SansRedessin bloc(g);
  g.remplir(lieux.lignes);
  if (lignes == 0) g.setLignes(2);
  for (int i = 0; i < lignes; ++i)
    if (r.lieu(i)) g.modele().setFondLigne(i + 1, ui::kJauneOmbrage);
}

RegistreOccupation::RegistreOccupation(const Dessin& dessin, Occupation occupation, QWidget* parent)
    : FenetreRegistresImprimes(dessin, parent), occupation_(std::move(occupation)) {}

void RegistreOccupation::construire() {
  const PeriodeLots periode = periodeDesLots();
  poserColonnes(occupation_.titres, occupation_.largeurs, occupation_.exemples);
  const std::string cleDebut = cleDate(periode.debut.toStdString()), cleFin = cleDate(periode.fin.toStdString());
  const std::shared_ptr<LieuxMontres> lieux = occupation_.gardee->obtenir(
      cleDebut + '\n' + cleFin, [&] { return lignesDesLieux(occupation_.lire(cleDebut, cleFin)); });
  remplirLieux(*lieux);
}

void RegistreOccupation::Imprimer() {
  const PeriodeLots periode = periodeDesLots();
  // The last column, hidden, takes no room.
  std::vector<int> largeurs = occupation_.largeurs;
  largeurs.pop_back();
  ui::OptionsImpression o = optionsRegistrePeriode(occupation_.finRegles, dessin().grilleLargeur, std::move(largeurs));
  o.colonneCadreeADroite = 3;
  ui::ImprimerHistorique(*grille(), ui::titrePeriode(occupation_.titreImpression, periode.debut, periode.fin), o, this);
}

}  // namespace korvel::mouvements
