#include "Lait.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Horloge.h"
#include "Impression.h"
#include "LaitSaisie.h"
#include "LignesEnregistrements.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "Selection.h"
#include "Texte.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::lait {
namespace {

const QColor kFondLait(0, 64, 128);
const QColor kFondPanneau(213, 180, 159);
const QColor kFondPeriode(255, 192, 128);

}  // namespace

void InitialiserGrilleLait(ui::Grille& g) { ui::preparerGrille(g, colonnesRegistre()); }

void InitialiserGrilleAnimaux(ui::Grille& g) {
  ui::SansRedessin bloc(g);
  if (g.colonnes() != kColonnesAnimaux) g.setColonnes(kColonnesAnimaux);
  g.setLignes(2);
  g.vider();
  for (int c = 0; c < kColonnesAnimaux; ++c) {
    g.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    g.setLargeurColonne(c, largeursAnimaux()[static_cast<std::size_t>(c)]);
    g.setTexte(0, c, QString::fromUtf8(titresAnimaux()[static_cast<std::size_t>(c)]));
  }
  g.setLigne(0);
}

Lait::Lait(QWidget* parent)
    : ui::FenetreRegistre(parent, ui::noms::kLait, kTitreLait, {kAptitudes, kListeTroupeau, kSaisie, kLactations}) {
  QVBoxLayout* racine = construireCentre({0, 0, 0, 0}, 3, kFondLait);
  racine->addLayout(construireHaut());

  grille1_ = ajouterGrille(QStringLiteral("Grid1"), kColonnes, 2, false);
  grille1_->setMinimumWidth(ui::twipsEnPixels(15400));
  InitialiserGrilleLait(*grille1_);

  racine->addLayout(construireMilieu());

  // Column 0 shows each chosen ewe's record number, which the grid keeps for her row.
  grille2_ = ajouterGrille(QStringLiteral("Grid2"), kColonnesAnimaux, 1, true);
  InitialiserGrilleAnimaux(*grille2_);

  calendrier_ = new ui::FrameCalendrier(centre());
  calendrier_->placer(10800, 2280, 4095, 2775);
  setPeriode(periode_[0], periode_[1], calendrier_);
  construireRecherches();
  setImpression(colonnesImprimees(), kTitreImpression, kLargeurImpression, kFinRegles, false);

  connect(grille1_, &ui::Grille::doubleClic, this, [this](int l, int c) { doubleClic(l, c); });
  connect(grille2_, &ui::Grille::touche, this, [this](int cle) { ui::RetirerDeSelection(*grille2_, cle); });

  construireMenus();

  // Another window of the program (a control saved) makes the register refill when it comes
  // back; a message box, a dialog or a pop-up menu does not. Loading has just filled the grid: the
  // first activation does not fill it again.
  suivreRetour(false);
}

QLayout* Lait::construireHaut() {
  QHBoxLayout* haut = ligneBande(2);
  for (int i = 0; i < 2; ++i) periode_[static_cast<std::size_t>(i)] = boiteDateBande(QStringLiteral("MaskEdBox_%1").arg(i));
  // The period of the top band and its calendar buttons are shown and do nothing: the register
  // lists every control.
  haut->addWidget(etiquette("Label1", QStringLiteral(" Du"), 480, kFondLait));
  haut->addWidget(periode_[0]);
  haut->addWidget(bouton("Command0_2", QStringLiteral("..."), 495));
  haut->addWidget(etiquette("Label2", QStringLiteral("au"), 480, kFondLait));
  haut->addWidget(periode_[1]);
  haut->addWidget(bouton("Command0_1", QStringLiteral("..."), 495));
  haut->addStretch();

  auto* cadre = new QWidget(centre());
  cadre->setObjectName(QStringLiteral("Frame1"));
  ui::colorer(cadre, kFondLait);
  auto* l = new QHBoxLayout(cadre);
  l->setContentsMargins(4, 0, 4, 0);
  sortis_ = new QCheckBox(QStringLiteral("Sortis"), cadre);
  sortis_->setObjectName(QStringLiteral("Check1"));
  ui::colorer(sortis_, kFondLait);
  l->addWidget(sortis_);
  haut->addWidget(cadre);
  // Only remembered for the next windows: no list of this window depends on it.
  connect(sortis_, &QCheckBox::clicked, this, [](bool coche) { partage::FiltreTroupeau[1] = coche ? 1 : 0; });
  return haut;
}

QLayout* Lait::construireMilieu() {
  QHBoxLayout* milieu = ligneBande(ui::twipsEnPixels(300));
  milieu->addWidget(etiquette("Label3", QStringLiteral("Animaux concernés"), 2295, kFondLait));
  QPushButton* troupeau = bouton("Command0_0", QStringLiteral("Troupeau"), 1095);
  milieu->addWidget(troupeau);
  connect(troupeau, &QPushButton::clicked, this, [this] { Troupeau(); });

  auto* cadre = new QWidget(centre());
  cadre->setObjectName(QStringLiteral("Frame2"));
  ui::colorer(cadre, kFondLait);
  auto* options = new QHBoxLayout(cadre);
  options->setContentsMargins(4, 0, 4, 0);
  auto* groupe = new QButtonGroup(this);
  const char* legendes[3] = {"Saisie groupée", "Saisie individuelle", "Saisie individuelle (Qté)"};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(legendes[i]), cadre);
    o->setObjectName(QStringLiteral("Option1_%1").arg(i));
    ui::colorer(o, kFondLait);
    groupe->addButton(o, i);
    options->addWidget(o);
    modes_[static_cast<std::size_t>(i)] = o;
  }
  connect(groupe, &QButtonGroup::idClicked, this, [this](int i) { ChoisirMode(i); });
  milieu->addWidget(cadre);
  milieu->addStretch();
  return milieu;
}

void Lait::construireRecherches() {
  ajouterPanneaux([this](int index) { Chercher(index); });
  panneaux_->ajouterNumero();
  panneaux_->ajouterNombre(4);
  panneaux_->ajouterTexte();
  panneaux_->ajouterPeriode(calendrier_, kTitrePeriodeLait);
  panneaux_->ajouterLots(ui::titresLotsLocalisations(), 9);
  panneaux_->placer(1, 600, 1200, 3855, 975);
  panneaux_->placer(2, 1680, 2280, 3855, 975);
  panneaux_->placer(3, 4920, 1200, 4815, 975);
  panneaux_->placer(8, 6120, 2280, 4575, 1455);
  panneaux_->placer(10, 120, 3000, 11295, 3975);
  for (int i : {1, 2, 3, 8, 10}) ui::colorer(panneaux_->cadre(i), kFondPanneau);
  for (QLabel* l : panneaux_->cadre(8)->findChildren<QLabel*>()) ui::colorer(l, kFondPeriode);
}

void Lait::construireMenus() {
  // "MENU GENERAL", its milk item captioned "Production Laitière", before the growth item.
  auto elements = ui::menuGeneralStandard();
  ui::renommerElement(elements, QStringLiteral("MenuLait"), QStringLiteral("Production Laitière"));
  ui::deplacerElement(elements, QStringLiteral("MenuLait"), QStringLiteral("MenuViande"));
  ajouterMenuGeneral(elements);

  ajouterEntreesRegistre({});
  // "Ensemble du Troupeau" has no action in this window.
  menuFlot_ = ajouterMenuRegistre(
      {{QStringLiteral("MenuFlotEffacer"), QStringLiteral("Effacer l'enregistrement"), {}, [this] { EffacerControle(); }}},
      [this](bool c) { TrierGrille(c); }, [this] { OuvrirRecherche(); }, {}, false);
  actualiserMenus();
}

// --- Loading, activation, closing -------------------------------------------------------------------

void Lait::chargement() {
  commencerChargement(kTitreLait, ui::kTitreHorlogeLait);
  periodeParDefaut();
  sortis_->setChecked(partage::FiltreTroupeau[1] != 0);
  controleChoisi_ = 0;
  InitialiserGrilleAnimaux(*grille2_);
  // The number box takes, from the loading, a number as long as the entry sheets store it.
  panneaux_->preparerNumero(longueurNumeroNational());
  RemplirControlesLait();
  actualiserMenus();
}

// --- The register ---------------------------------------------------------------------------------

void Lait::RemplirControlesLait() {
  // No entry mode stays chosen.
  if (auto* groupe = modes_[0]->group()) {
    groupe->setExclusive(false);
    for (QRadioButton* o : modes_) o->setChecked(false);
    groupe->setExclusive(true);
  }

  // The register's last fill, kept from one window to the next: the same rows serve again, their
  // widths measured, while the files are as they were read. (The instance lives as long as the
  // program, so that rows let go after the other statics still find it.)
  static auto* gardees = new ui::RemplissageGarde<ui::LignesEnregistrements>;
  std::shared_ptr<ui::LignesEnregistrements> lignes = gardees->obtenir({}, [&] {
    std::shared_ptr<ui::LignesEnregistrements> l = std::make_shared<ui::LignesEnregistrements>(descriptionRegistre());
    remplirEnMesurant(*l, [&] { remplirRegistre(*l); }, {}, &colonnesRegistre());
    return l;
  });
  std::vector<int> numeros = lignes->numerosAffiches();
  {
    ui::SansRedessin bloc(*grille1_);
    montrer(std::move(lignes));
    grille1_->setLigne(1);
    grille1_->setColonne(1);
  }
  ensemble_.remplacer(std::move(numeros));
}

void Lait::montrer(std::shared_ptr<ui::LignesEnregistrements> lignes) {
  ui::SansRedessin bloc(*grille1_);
  InitialiserGrilleLait(*grille1_);
  montrerLignes(std::move(lignes));
}

void Lait::afficherControles(const std::vector<int>& numeros) {
  ui::SansRedessin bloc(*grille1_);
  montrer(lignesControles(numeros));
  grille1_->setLigne(grille1_->lignes() - 1);
  grille1_->setColonne(kColonnes - 1);
}

// --- The ewes for the next control ------------------------------------------------------------------

void Lait::Troupeau() {
  InitialiserGrilleAnimaux(*grille2_);
  ui::OuvrirFenetre(kListeTroupeau);
}

void Lait::ChoisirMode(int mode) {
  partage::FiltreTroupeau[0] = mode;
  modeSaisie_ = mode;
  ui::decharger(kListeTroupeau);
  const int ligne = grille2_->ligneSel();
  grille2_->setLigne(ligne);
  grille2_->setColonne(0);
  // The control entry is opened only for a row that names a ewe.
  if (ligne < 1 || grille2_->numero(ligne) == 0) return;
  auto* ouverte = qobject_cast<LaitSaisie*>(ui::fenetre(kSaisie));
  ui::OuvrirFenetre(kSaisie);
  if (ouverte) ouverte->reprendreA(ligne);
}

std::vector<BrebisLait> Lait::brebisConcernees(int ligne) const {
  std::vector<BrebisLait> brebis;
  for (int r = std::max(1, ligne); r < grille2_->lignes(); ++r) {
    BrebisLait b;
    b.animal = grille2_->numero(r);
    if (b.animal == 0) continue;
    b.ligne = r;
    b.numNational = grille2_->texte(r, 1).toStdString();
    b.travail = grille2_->texte(r, 2).toStdString();
    b.nom = grille2_->texte(r, 3).toStdString();
    b.lot = grille2_->texte(r, 5).toStdString();
    b.agnelage = grille2_->texte(r, 6).toStdString();
    b.lactation = grille2_->texte(r, 7).toStdString();
    brebis.push_back(std::move(b));
  }
  return brebis;
}

// --- The pop-up menu ------------------------------------------------------------------------------------

void Lait::doubleClic(int ligne, int colonne) {
  colonneChoisie_ = colonne;
  const int n = grille1_->numero(ligne);
  controleChoisi_ = n >= 1 && n <= kNumeroMax ? n : 0;
  ui::marquerCelluleChoisie(*grille1_, ligne, colonne);
  grille1_->setLigne(ligne);
  grille1_->setColonne(colonne);
  actualiserMenus();
  grille1_->ouvrirMenu(menuFlot_);
}

void Lait::EffacerControle() {
  const int n = controleChoisi_;
  const bool efface = confirmerEffacement(kTitreSuppression, [n]() -> std::optional<Resultat> {
    const auto plan = planifierSuppression(n);
    if (!plan) return std::nullopt;
    return executerSuppression(*plan);
  });
  if (!efface) return;
  controleChoisi_ = 0;
  RemplirControlesLait();
}

void Lait::TrierGrille(bool croissant) {
  const int colonne = colonneChoisie_;
  // A column without a key leaves the grid as it is.
  if (!colonneTriable(colonne)) return;
  // The rows shown, reordered on the key of the chosen column, taken from the text their cell shows.
  // A row whose record number lies above the count takes no part.
  trierLignes(lignesControles, cleTriLignes(colonne, dernierEnregistrement(compteurs::Lait)), croissant,
              colonnesRegistre());
}

// --- Searches -------------------------------------------------------------------------------------

void Lait::OuvrirRecherche() {
  const int colonne = colonneChoisie_;
  const int index = panneauRecherche(colonne);
  if (index == 0) {
    preparerRecherche(*grille1_, colonne, index);
    return;
  }
  switch (index) {
    case 1: ouvrirRecherche(*grille1_, colonne, 1, panneaux_->codePays()); break;
    case 2: ouvrirRecherche(*grille1_, colonne, 2, panneaux_->nombre(), QStringLiteral("N° de Travail")); break;
    default: ouvrirRecherche(*grille1_, colonne, index); break;
  }
}

void Lait::Chercher(int index) {
  if (index < 1 || index > 10) return;
  ui::PanneauxRecherche& p = *panneaux_;
  if (index == 1 && !p.verifierNumero(longueurNumeroNational(), kNumeroIncorrect)) return;
  if (index == 2 && !p.verifierLongueur(p.nombre(), 4, kTravailIncorrect)) return;
  if (index == 8 && !p.verifierPeriode()) return;

  // The panel searches the column it was opened for.
  Critere c;
  c.colonne = colonneDuPanneau(index);
  switch (c.colonne) {
    case ColNational:
      c.texte = (p.codePays()->text() + QLatin1Char(' ') + p.numero()->text().trimmed()).toStdString();
      break;
    case ColTravail: c.texte = p.nombre()->text().toStdString(); break;
    case ColNom: c.texte = p.texte()->text().toStdString(); break;
    case ColLot: c.texte = p.lotChoisi().toStdString(); break;
    case ColAgnelage:
    case ColDateControle:
      c.debut = cleDate(p.debut()->texte().trimmed().toStdString());
      c.fin = cleDate(p.fin()->texte().trimmed().toStdString());
      break;
    default: return;
  }

  // The rows kept are read again to be shown.
  const std::vector<char> gardes = controlesRetenus(ensemble_.numeros(), c);
  const std::vector<int> affiches =
      ensemble_.restreindre([&](int n) { return n >= 1 && n <= kNumeroMax && gardes[static_cast<std::size_t>(n)]; });
  if (affiches.empty()) {
    ui::erreur(this, messageRienEnFichier(c));
    RemplirControlesLait();
    return;
  }
  afficherControles(affiches);
  MasquerCadresRecherche();
}

}  // namespace korvel::lait
