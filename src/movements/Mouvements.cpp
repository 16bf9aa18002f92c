#include "Mouvements.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "GrillesMouvements.h"
#include "HistoriqueMouvements.h"
#include "Horloge.h"
#include "LignesEnregistrements.h"
#include "Lots.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "RegistresMouvements.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

const QColor kFondMouvements(230, 255, 230);
const QColor kVertEtiquette(0, 213, 0);

// The windows the lots window unloads with itself, in order.
const QStringList kFenetresFilles = {
    ui::noms::kMouvementsLot,      ui::noms::kMouvementsLot0,          ui::noms::kMouvementsLots,
    ui::noms::kMouvementsLotsCons, ui::noms::kMouvementsLotsHisto,     ui::noms::kMouvementsParametres,
    ui::noms::kMouvementsTroupeau, ui::noms::kMouvementsTroupeauHisto, ui::noms::kMvtsCateg,
    ui::noms::kMvtsLotsHisto,      ui::noms::kMvtsParcHisto,           ui::noms::kMvtsBatHisto};

}  // namespace

Mouvements::Mouvements(QWidget* parent)
    : ui::FenetreRegistre(parent, ui::noms::kMouvements, kTitreMouvements, kFenetresFilles) {
  QVBoxLayout* racine = construireCentre({8, 0, 8, 8}, -1, kFondMouvements, QString());

  auto* haut = new QHBoxLayout;
  debut_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), centre());
  debut_->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
  fin_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), centre());
  fin_->setObjectName(QStringLiteral("MaskEdBoxDate_1"));
  ui::installerChampPeriode(debut_, debut_, fin_, kTitreDatesMouvements);
  ui::installerChampPeriode(fin_, debut_, fin_, kTitreDatesMouvements);
  calendrier_ = new ui::FrameCalendrier(centre());
  calendrier_->lier(0, debut_);
  calendrier_->lier(1, fin_);
  setPeriode(debut_, fin_, calendrier_);
  const char* noms[2] = {"Label1_0", "Label1_1"};
  const QString legendes[2] = {QStringLiteral(" Du"), QStringLiteral(" au")};
  ui::BoiteMasquee* boites[2] = {debut_, fin_};
  for (int i = 0; i < 2; ++i) {
    // The captions in bold, as wide as their text needs.
    QLabel* l = etiquette(noms[i], legendes[i], 0, kVertEtiquette);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setMinimumWidth(ui::largeurLegende(l, legendes[i]));
    haut->addWidget(l);
    haut->addWidget(boites[i]);
    auto* bouton = new QPushButton(QStringLiteral("..."), centre());
    bouton->setObjectName(QStringLiteral("CommandDate_%1").arg(i));
    calendrier_->brancher(bouton, i);
    haut->addWidget(bouton);
    haut->addSpacing(12);
  }
  auto* consulter = new QPushButton(QStringLiteral("Consulter"), centre());
  consulter->setObjectName(QStringLiteral("Command0"));
  haut->addWidget(consulter);
  haut->addStretch();
  racine->addLayout(haut);

  grille1_ = ajouterGrille(QStringLiteral("Grid1"), kColonnes, 1, false);
  calendrier_->placer(600, 480, 4095, 2775);
  calendrier_->raise();

  connect(consulter, &QPushButton::clicked, this, [this] { Consulter(); });
  connect(grille1_, &ui::Grille::doubleClic, this, [this](int, int) { doubleClic(); });
  construireMenus();
  // The grid is not rebuilt on activation: only the menus follow the windows now built.
  suivreRetour(true);
}

void Mouvements::construireMenus() {
  ajouterMenuGeneral();
  QMenu* registres = ajouterMenuFlottant(
      QStringLiteral("Registres"), QStringLiteral("MenuRegistres"),
      {
          {QStringLiteral("MenuRegistreCateg"), QStringLiteral("Effectifs par Lots et Catégories"),
           ui::noms::kMvtsCateg},
          {QStringLiteral("MenuRegistreLots"), QStringLiteral("Mouvements des Lots"), ui::noms::kMvtsLotsHisto},
          {QStringLiteral("MenuRegistreParcelles"), QStringLiteral("Occupation des Parcelles"),
           ui::noms::kMvtsParcHisto},
          {QStringLiteral("MenuRegistreBatiments"), QStringLiteral("Occupation des Bâtiments"),
           ui::noms::kMvtsBatHisto},
      });
  menuBar()->addMenu(registres);
  registres->menuAction()->setObjectName(QStringLiteral("MenuRegistres"));
  connect(registres, &QMenu::aboutToShow, this, [this] { actualiserMenus(); });

  ajouterEntrees({
      // "Affichage" is never shown in the menu bar; its action opens the columns of the lot lists.
      {QStringLiteral("MenuAffichage"), QStringLiteral("Affichage"), ui::noms::kMouvementsParametres,
       [this] { Affichage(); }},
      entreeAide(),
  });
  menuBar()->findChild<QAction*>(QStringLiteral("MenuAffichage"))->setVisible(false);

  menuFlot_ = ajouterMenuFlottant(
      QStringLiteral("PopMenuLot"), QStringLiteral("MenuFlotLot"),
      {
          {QStringLiteral("MenuFlotSuiviTroupeau"), QStringLiteral("Suivi des Mouvements du Troupeau"),
           ui::noms::kMouvementsTroupeauHisto, [this] { AfficherSuiviTroupeau(); }},
          {QStringLiteral("MenuFlotSuiviLot"), QStringLiteral("Suivi des Mouvements du Lot"),
           ui::noms::kMouvementsLotsHisto, [this] { AfficherSuiviLot(); }},
          {QStringLiteral("MenuFlotDeplacer"), QStringLiteral("Déplacement du Lot"), {}, [this] { DeplacerLot(); }},
          ui::separateurMenu(QStringLiteral("MenuSepar1")),
          {QStringLiteral("MenuFlotAnimLot"), QStringLiteral("Liste des Animaux du Lot"), {},
           [this] { ListeAnimauxLot(); }},
          // The whole flock, whatever the row chosen (the empty row of an empty lots grid too).
          {QStringLiteral("MenuFlotTroupeau"), QStringLiteral("Liste du Troupeau"), ui::noms::kMouvementsTroupeau,
           [this] { ListeTroupeau(); }},
          ui::separateurMenu(QStringLiteral("MenuSepar2")),
          {QStringLiteral("MenuFlotNouveauLot"), QStringLiteral("Nouveau Lot"), ui::noms::kPropAnimLots},
      });
  deplacer_ = menuFlot_->findChild<QAction*>(QStringLiteral("MenuFlotDeplacer"));
  listeAnimaux_ = menuFlot_->findChild<QAction*>(QStringLiteral("MenuFlotAnimLot"));
  connect(menuFlot_, &QMenu::aboutToShow, this, [this] { actualiserMenus(); });
}

void Mouvements::actualiserMenus() {
  ui::FenetreModule::actualiserMenus();
  // A row that names no lot has nothing to move.
  deplacer_->setEnabled(ui::estDisponible(ui::noms::kMouvementsLots) && lireLot(lotChoisi_).has_value());
  listeAnimaux_->setEnabled(ui::estDisponible(ui::noms::kMouvementsLot0) &&
                            ui::estDisponible(ui::noms::kMouvementsLot));
}

void Mouvements::chargement() {
  commencerChargement(kTitreMouvements, ui::kTitreHorlogeMouvements);
  periodeParDefaut();
  Recharge();
  actualiserMenus();
}

void Mouvements::Recharge() {
  // Two sets of rows filled in turn: a fill writes into the storage of the one before last. The
  // rows of the last fill are kept with the files they were read from, from one window to the
  // next: while those files are as they were read (the rule of rows kept), the grid shows the same
  // rows again without reading them. (The instances live as long as the program, so that rows let
  // go after the other statics still find them.)
  static auto* jeux = new ui::LignesEnAlternance;
  static auto* gardees = new LectureGardee<ui::LignesEnregistrements>;
  lignes_ = gardees->obtenir({}, [&] {
    lignes_.reset();
    std::shared_ptr<ui::LignesEnregistrements> lignes = jeux->prendre(nullptr);
    remplirLots(*lignes);
    return lignes;
  });
  remplirGrille(*grille1_, colonnesLots(), lignes_);
}

std::vector<int> Mouvements::lotsDuDernierAuPremier() const {
  const ui::Grille& g = *grille1_;
  std::vector<int> lots;
  lots.reserve(static_cast<std::size_t>(std::max(0, g.lignes() - 1)));
  // Rows shown as the lot records gave them: their lot numbers, without making their cells.
  if (lignes_ && g.modele().source() == lignes_.get()) {
    for (int r = lignes_->lignes() - 1; r >= 0; --r) lots.push_back(lotDeLaLigne(*lignes_, r));
    return lots;
  }
  for (int r = g.lignes() - 1; r >= 1; --r)
    if (const std::optional<int> lot = lotDeLaCle(g.texte(r, 1).toStdString())) lots.push_back(*lot);
  return lots;
}

void Mouvements::Consulter() {
  // An end box that holds no date only beeps; a beginning after the end empties the beginning box.
  if (ui::ValiderPeriode(this, debut_, fin_, kTitreDatesMouvements)) Recharge();
}

LotSelectionne Mouvements::lotSelectionne() const {
  LotSelectionne l;
  l.ligne = grille1_->ligneSel();
  if (l.ligne < 1) return {};
  const int n = grille1_->numero(l.ligne);
  l.numero = n <= kNumeroMax ? n : 0;
  l.cle = grille1_->texte(l.ligne, 1);
  l.nom = grille1_->texte(l.ligne, 2);
  l.localisation1 = grille1_->texte(l.ligne, 3);
  l.localisation2 = grille1_->texte(l.ligne, 4);
  return l;
}

void Mouvements::reecrireLigneLot(int numero, const EnrLot& lot) {
  reecrireLigne(*grille1_, numero, cellulesLot(numero, lot));
}

void Mouvements::doubleClic() {
  const int ligne = grille1_->ligneSel();
  grille1_->setLigne(ligne);
  grille1_->setColonne(0);
  const int n = grille1_->numero(ligne);
  lotChoisi_ = n >= 1 && n <= kNumeroMax ? n : 0;
  cleChoisie_ = grille1_->texte(ligne, 1);
  partage::NumLotCourant = static_cast<std::int16_t>(lotChoisi_);
  actualiserMenus();
  grille1_->ouvrirMenu(menuFlot_);
}

void Mouvements::AfficherSuiviLot() {
  auto* histo = qobject_cast<HistoriqueMouvements*>(ui::afficher(ui::noms::kMouvementsLotsHisto));
  if (!histo) return;
  std::string legende;
  std::vector<int> numeros;
  auto lignes = lignesHistoriqueLot(cleChoisie_.toStdString(), legende, &numeros);
  histo->remplir(std::move(lignes), legende, std::move(numeros));
}

void Mouvements::AfficherSuiviTroupeau() {
  auto* histo = qobject_cast<HistoriqueMouvements*>(ui::afficher(ui::noms::kMouvementsTroupeauHisto));
  if (!histo) return;
  // Two sets of rows filled in turn: a fill writes into the storage of the one before last.
  // (The instance lives as long as the program, so that rows let go after the other statics
  // still find it.)
  static auto* jeux = new ui::LignesEnAlternance;
  const std::shared_ptr<ui::LignesEnregistrements> lignes = jeux->prendre(nullptr);
  remplirHistoriqueTroupeau(*lignes);
  histo->remplir(lignes, {});
}

void Mouvements::DeplacerLot() {
  // A row that names no lot (the empty row, a lot deleted since) opens no sheet.
  if (!lireLot(lotChoisi_)) return;
  partage::NumLotCourant = static_cast<std::int16_t>(lotChoisi_);
  ui::OuvrirFenetre(ui::noms::kMouvementsLots);
}

void Mouvements::ListeAnimauxLot() {
  if (partage::Lot0Ouvert != 0 && partage::LotOuvert != 0) {
    ui::erreur(this, kMessageDeuxListes);
    return;
  }
  ui::OuvrirFenetre(partage::Lot0Ouvert == 0 ? ui::noms::kMouvementsLot0 : ui::noms::kMouvementsLot);
}

void Mouvements::ListeTroupeau() { ui::afficher(ui::noms::kMouvementsTroupeau); }

void Mouvements::Affichage() {
  ui::decharger(ui::noms::kIdentEntreesCons);
  ui::OuvrirFenetre(ui::noms::kMouvementsParametres);
}

}  // namespace korvel::mouvements
