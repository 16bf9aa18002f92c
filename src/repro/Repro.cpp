#include "Repro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_set>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "FeuilleEvenementRepro.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "LignesEnregistrements.h"
#include "Horloge.h"
#include "ListeTriee.h"
#include "Listes.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "ReproEntreesCons.h"
#include "ReproListeTroupeau.h"
#include "Partage.h"
#include "GrilleFemelles.h"
#include "Selection.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::repro {
namespace {

const QColor kFondRepro(255, 224, 192);
const QColor kFondTitre(128, 0, 0);
const QColor kRouge(255, 0, 0);
const QString kTitreImpressionRepro = QStringLiteral("Registre Reproduction     - ");
const QString kTitrePeriodeRepro = QStringLiteral("Mouvements - Dates Début et Fin");
const QString kAnneeIncorrecte = QStringLiteral("ANNEE - Nombre incorrect");

// The sheets a double-click on Grid1 closes (those of Grid2: feuillesFermeesParDoubleClic).
const QStringList kFeuillesGrille1 = {ui::noms::kReproInterventions, ui::noms::kReproPrescriptions,
                                      ui::noms::kReproSaisie, ui::noms::kReproEntrees,
                                      ui::noms::kReproGenealogie};

// The criteria of the females grid's search.
const ui::CriteresFemelles& criteresGrille2() {
  static const ui::CriteresFemelles c = {{2, CritereFemelle::Numero},    {3, CritereFemelle::Bande},
                                         {4, CritereFemelle::Ordre},     {5, CritereFemelle::Lot},
                                         {6, CritereFemelle::Categorie}, {9, CritereFemelle::DernierEvenement}};
  return c;
}

// The windows the reload and the closing unload, in this order.
QStringList fenetresFillesRepro() {
  using namespace ui::noms;
  return {kReproInterventions, kReproListeTaureaux,     kReproPrescriptions, kReproSaisie,
          kReproEntrees,       kReproGenealogie,        kReproParametres,    kReproInterventionsCons,
          kReproListeTaureaux, kReproPrescriptionsCons, kReproSaisieCons,    kReproListeTroupeau};
}

// Empty rows for Grid1, filled into the storage of the fill before the one shown: two sets used in
// turn, kept from one opening of the window to the next so that a fill writes into memory already
// in use. (The instance lives as long as the program, so that rows let go after the other statics
// still find it.)
std::shared_ptr<ui::LignesEnregistrements> lignesEvenementsVides() {
  static auto* jeux = new ui::LignesEnAlternance;
  return jeux->prendre(descriptionEvenements());
}

// The rows Grid1 showed last, kept once the window is closed (they are one of the two sets above):
// the next opening measures only the rows that changed since.
std::shared_ptr<const ui::LignesEnregistrements>& evenementsMontresEnDernier() {
  static auto* lignes = new std::shared_ptr<const ui::LignesEnregistrements>;
  return *lignes;
}

// The columns the grid shows (of a width above 0): the texts of the others are measured once they
// are shown, not while the rows are read.
std::vector<char> colonnesMontrees(const ui::Grille& g) {
  std::vector<char> c(static_cast<std::size_t>(g.colonnes()));
  for (int k = 0; k < g.colonnes(); ++k) c[static_cast<std::size_t>(k)] = g.largeurColonne(k) > 0;
  return c;
}

}  // namespace

namespace {

std::vector<std::string> textesDe(const QStringList& l) {
  std::vector<std::string> r;
  for (const QString& s : l) r.push_back(s.toStdString());
  return r;
}

}  // namespace

Repro::Repro(QWidget* parent) : ui::FenetreRegistre(parent, ui::noms::kRepro, kTitreRepro, fenetresFillesRepro()) {
  QVBoxLayout* racine = construireCentre({0, 0, 0, 0}, 2, kFondRepro);
  racine->addLayout(construireHaut());

  // Column 0 shows each event's record number, which the grid keeps for its row; column 1 the
  // animal of the event, kept as the row's second record.
  grille1_ = ajouterGrille(QStringLiteral("Grid1"), kColonnesEvenements, 2, true);
  grille1_->setColonneNumero(1, 1);
  grille1_->setMinimumSize(ui::twipsEnPixels(9000), ui::twipsEnPixels(3000));

  auto* milieu = new QHBoxLayout;
  QLabel* label3 = etiquette("Label3", QStringLiteral("  Reproduction - Animaux concernés :"), 0, kFondTitre);
  label3->setMinimumWidth(ui::twipsEnPixels(4695));
  elevage_ = new QPushButton(QStringLiteral("Elevage"), centre());
  elevage_->setObjectName(QStringLiteral("Command0"));
  elevage_->setMinimumWidth(ui::twipsEnPixels(1350));
  milieu->addWidget(label3);
  milieu->addSpacing(ui::twipsEnPixels(345));
  milieu->addWidget(elevage_);
  milieu->addStretch();
  racine->addLayout(milieu);

  // Column 0 shows each chosen female's record number, which the grid keeps for her row; column 1
  // the event shown for her (her lambing in the weaning views), kept as the row's second record.
  grille2_ = ajouterGrille(QStringLiteral("Grid2"), kColonnesFemelles, 1, true);
  grille2_->setMinimumSize(ui::twipsEnPixels(9000), ui::twipsEnPixels(1800));
  grille2_->setColonneNumero(1, 1);
  ui::installerRetraitSelection(grille2_);

  connect(grille1_, &ui::Grille::doubleClic, this, [this](int, int) { doubleClic1(); });
  connect(grille2_, &ui::Grille::doubleClic, this, [this](int, int) { doubleClic2(); });
  // On a title the grid and the column are remembered, nothing is chosen.
  connect(grille1_, &ui::Grille::doubleClicTitre, this, [this](int) { doubleClic1(); });
  connect(grille2_, &ui::Grille::doubleClicTitre, this, [this](int) { doubleClic2(); });
  connect(grille2_, &QAbstractItemView::pressed, this,
          [] { ui::FermerFenetresFilles({ui::noms::kReproListeTroupeau}); });
  connect(grille2_, &ui::Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { OuvrirSaisieRepro(); });
  connect(elevage_, &QPushButton::clicked, this, [] {
    partage::VueAgnelagesPrevus = 0;
    partage::VueSevragesPrevus = 0;
    ui::OuvrirFenetre(ui::noms::kReproListeTroupeau);
  });

  construireMenus();
  construireRecherches();
  setImpression(colonnesImprimees(), kTitreImpressionRepro, kLargeurImpression, kFinReglesRepro, true);
  suivreRetour(true);
}

QHBoxLayout* Repro::construireHaut() {
  auto* haut = new QHBoxLayout;
  haut->setSpacing(4);
  calendrier_ = new ui::FrameCalendrier(centre());
  calendrier_->garderIndexPropre();
  auto date = [&](int index) {
    return boiteDate(centre(), calendrier_, index, QStringLiteral("MaskEdBoxDate_%1").arg(index),
                     QStringLiteral("CommandDate_%1").arg(index));
  };
  QLabel* du = etiquette("Label1", QStringLiteral("Du"), 0, kFondTitre);
  auto [b2, c2] = date(2);
  QLabel* au = etiquette("Label2", QStringLiteral(" au"), 0, kFondTitre);
  auto [b3, c3] = date(3);
  setPeriode(b2, b3, calendrier_);
  auto* consulter = new QPushButton(QStringLiteral("Consulter"), centre());
  consulter->setObjectName(QStringLiteral("Command1"));
  consulter->setMinimumWidth(ui::twipsEnPixels(1350));
  connect(consulter, &QPushButton::clicked, this, [this] { ValiderPeriode(); });
  for (QWidget* w : std::initializer_list<QWidget*>{du, b2, c2, au, b3, c3}) haut->addWidget(w);
  haut->addSpacing(12);
  haut->addWidget(consulter);
  haut->addStretch();

  // The herd option and "Sortis" are remembered for the next reload and the next window.
  haut->addWidget(cadreTroupeau({"Ensemble", "Laitier", "Allaitant"}, 0));
  haut->addSpacing(12);
  ajouterTemoinColonnes(haut, QSize(ui::twipsEnPixels(210), ui::twipsEnPixels(330)));
  colorerLabel0(false);
  auto* details = new QPushButton(QStringLiteral("Détails"), centre());
  details->setObjectName(QStringLiteral("CommandDétails"));
  haut->addWidget(details);
  connect(details, &QPushButton::clicked, this, [this] { BasculerDetailColonnes(); });
  return haut;
}

void Repro::construireMenus() {
  // MENU GENERAL: "Production laitière" before "Croissance - Engraissement".
  ajouterMenuGeneral(ui::menuGeneralLaitAvantCroissance());
  // Its "Repro" item only closes this window: its sub-items do nothing here.
  if (auto* sous = menuGeneral()->findChild<QMenu*>(QStringLiteral("MenuRepro"))) {
    for (QAction* a : sous->actions()) {
      a->disconnect();
      a->setProperty("korvelCible", QVariant());
    }
    connect(sous, &QMenu::aboutToShow, this, [this] { ui::FermerFenetre(this); });
  }

  ajouterEntreesRegistre({{QStringLiteral("MenuAffichage"), QStringLiteral("Affichage"), ui::noms::kReproParametres}});

  const auto ficheAgnelage = [] {
    // An open consultation (or one an exit sheet loaded unseen) shows the lambing now chosen.
    if (auto* cons = qobject_cast<Repro_Entrees_Cons*>(ui::fenetre(kNomAgnelageCons)))
      cons->afficherAgnelage(partage::NumReproCourant);
    ui::OuvrirFenetre(kNomAgnelageCons);
  };
  menuFlot_ = ajouterMenuRegistre(
      {
          {QStringLiteral("MenuFlotFiche"), QStringLiteral("Fiche d'agnelage"), kNomAgnelageCons, ficheAgnelage},
          {QStringLiteral("MenuFlotAnimal"), QStringLiteral("Evénements Animal"), {}, [this] { EvenementsAnimal(); }},
          ui::separateurMenu(QStringLiteral("MenuFlotSepar10")),
          {QStringLiteral("MenuFlotEffacer"), QStringLiteral("Effacer l'enregistrement"), {},
           [this] { EffacerEvenement(); }},
      },
      [this](bool c) { TrierEvenements(c); }, [this] { OuvrirRecherche(1, colonneChoisie_); }, [this] { Recharge(); },
      true);
  fiche_ = menuFlot_->findChild<QAction*>(QStringLiteral("MenuFlotFiche"));
  animal_ = menuFlot_->findChild<QAction*>(QStringLiteral("MenuFlotAnimal"));

  menuFlot2_ = ajouterMenuFlottant(
      QStringLiteral("MenuFlottant2"), QStringLiteral("MenuFlot2"),
      {
          ui::entreeTri(QStringLiteral("MenuFlotTriPlus2"), true, [this](bool c) { TrierFemelles(c); }),
          ui::entreeTri(QStringLiteral("MenuFlotTriMoins2"), false, [this](bool c) { TrierFemelles(c); }),
          ui::separateurMenu(QStringLiteral("MenuFlotSepar12")),
          {QStringLiteral("MenuFlotRecherche2"), QStringLiteral("Recherche"), {},
           [this] { OuvrirRecherche(2, colonneChoisie_); }},
      });
}

void Repro::construireRecherches() {
  ajouterPanneaux([this](int index) { Chercher(index); });
  panneaux_->ajouterNumero();
  panneaux_->ajouterNombre(0);
  panneaux_->ajouterTexte();
  panneaux_->ajouterListe(false);
  panneaux_->ajouterPeriode(calendrier_);
  panneaux_->ajouterLots({}, 9);
  // In this window the lot grid does not show the parcel.
  panneaux_->grilleLots()->setLargeurColonne(3, 0);
  calendrier_->placer(6360, 2640, 4095, 2775);
}

void Repro::actualiserMenus() {
  ui::FenetreModule::actualiserMenus();
  elevage_->setEnabled(ui::estDisponible(ui::noms::kReproListeTroupeau));
}

// --- Loading, activation, closing -------------------------------------------------------------------

void Repro::chargement() {
  commencerChargement(kTitreRepro, ui::kTitreHorlogeRepro);
  periodeParDefaut();
  // A herd option that this window does not have (the register's "ETAT SORTIS") counts as
  // "Ensemble".
  if (partage::FiltreTroupeau[0] < 0 || partage::FiltreTroupeau[0] > 2) partage::FiltreTroupeau[0] = 0;
  reprendreFiltreTroupeau();
  actualiserMenus();
  chargementAvecListe_ = partage::VueAgnelagesPrevus == 1 || partage::VueSevragesPrevus == 1;
  Recharge();
  if (chargementAvecListe_) ui::OuvrirFenetre(ui::noms::kReproListeTroupeau);
  chargementAvecListe_ = false;
}

void Repro::activee(bool retour) {
  // Coming back from another window of the program, the next search applies to the females again;
  // closing one of this window's message boxes or pop-up menus changes nothing.
  if (!retour) return;
  grilleRecherche_ = 0;
  actualiserMenus();
}

void Repro::dechargement() {
  ui::FenetreRegistre::dechargement();
  partage::VueAgnelagesPrevus = 0;
  partage::VueSevragesPrevus = 0;
}

// --- The events grid ----------------------------------------------------------------------------------

void Repro::disposerGrille1(const ui::ColonnesRegistre& colonnes, int premiere) {
  const auto valeurs = lireColonnesRepro();
  ui::SansRedessin bloc(*grille1_);
  ui::disposerColonnes(*grille1_, colonnes);
  for (int c = std::max(premiere, 0); c <= kValeursColonnes; ++c)
    if (valeurs[static_cast<std::size_t>(c)] == 0) grille1_->setLargeurColonne(c, 0);
  if (colonnesReproMasquees(valeurs, premiere)) colorerLabel0(true);
}

void Repro::afficherEvenements(std::shared_ptr<ui::LignesEnregistrements> lignes, int premiereOmbree) {
  montrees1_ = lignes;
  evenementsMontresEnDernier() = lignes;
  const int n = lignes->lignes();
  ui::SansRedessin bloc(*grille1_);
  grille1_->remplir(lignes);
  if (n == 0) grille1_->setLignes(2);
  ui::ModeleGrille& m = grille1_->modele();
  for (int i = 0; i < n; ++i) {
    const std::uint8_t rouges = rougesEvenement(lignes->octets(i));
    if (rouges & 1) m.setEncre(i + 1, 8, kRouge.rgb());
    if (rouges & 2) m.setEncre(i + 1, 14, kRouge.rgb());
  }
  grille1_->ombrerAlternance(premiereOmbree);
  grille1_->setLigne(1);
  grille1_->setColonne(1);
}

void Repro::afficherEvenements(const std::vector<int>& numeros, bool femellesSeulement, int premiereOmbree) {
  std::shared_ptr<ui::LignesEnregistrements> lignes = lignesEvenementsVides();
  lignes->mesurerEnAjoutant(grille1_->avanceCaracteres(), colonnesMontrees(*grille1_));
  lectures1_ = LecturesGardees();
  enNotant(lectures1_, [&] { garderEvenements(*lignes, numeros, femellesSeulement); });
  afficherEvenements(std::move(lignes), premiereOmbree);
}

void Repro::Recharge() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // At an opening on a planned view the ewe list opens beside: the animals and the events it shows
  // are read for it too.
  std::optional<VueFemelles> listeAOuvrir;
  if (chargementAvecListe_) listeAOuvrir = vueFemelles(partage::VueAgnelagesPrevus, partage::VueSevragesPrevus);
  // The layout and the rows in one reset of the view: the rows shown until now are not measured
  // again for the layout.
  {
    ui::SansRedessin bloc(*grille1_);
    disposerGrille1(colonnesRegistre(), 3);
    cleDebut_ = cleDate(debut()->texte().toStdString());
    cleFin_ = cleDate(fin()->texte().toStdString());

    // The events of the period, newest record first. The rows the grid shows (at an opening, those
    // the last opening showed), when they are events rows: a reload of files that changed little
    // finds most rows as they were, and those keep the widths measured then (only the others are
    // measured); without them the widths are measured as the rows are read.
    const auto* avant = dynamic_cast<const ui::LignesEnregistrements*>(grille1_->modele().source());
    if (!avant) avant = evenementsMontresEnDernier().get();  // a new opening: the last one's rows
    if (avant && &avant->description() != descriptionEvenements().get()) avant = nullptr;
    std::shared_ptr<ui::LignesEnregistrements> lignes = lignesEvenementsVides();
    lignes->reserver(static_cast<std::size_t>(std::max(0, dernierEvenementRepro())));
    if (!avant) lignes->mesurerEnAjoutant(grille1_->avanceCaracteres(), colonnesMontrees(*grille1_));
    lectures1_ = LecturesGardees();
    enNotant(lectures1_, [&] {
      garderPeriode(*lignes, cleDebut_, cleFin_, partage::FiltreTroupeau[0], partage::FiltreTroupeau[1] != 0,
                    listeAOuvrir);
    });
    lignes->inverser();
    if (avant) lignes->reprendreLargeurs(*avant);
    ensemble_.remplacer(lignes->numerosAffiches());
    afficherEvenements(std::move(lignes), 2);
  }
  periodeParDefaut();

  // The females chosen so far are dropped.
  {
    ui::SansRedessin bloc(*grille2_);
    grille2_->vider();
    grille2_->setLignes(2);
    ui::disposerGrilleFemelles(*grille2_, true);
  }
  candidats2_.vider();
  ui::FermerFenetresFilles(fenetresFilles());
  QApplication::restoreOverrideCursor();
}

void Repro::ValiderPeriode() {
  if (ui::ValiderPeriode(this, debut(), fin(), kTitrePeriodeRepro)) Recharge();
}

void Repro::BasculerDetailColonnes() {
  if (!signaleColonnesMasquees_) {
    colorerLabel0(true);
    const auto valeurs = lireColonnesRepro();
    for (int k = 2; k <= kValeursColonnes; ++k)
      if (valeurs[static_cast<std::size_t>(k)] == 0) grille1_->setLargeurColonne(k, 0);
    return;
  }
  colorerLabel0(false);
  ui::disposerColonnes(*grille1_, colonnesDetails(), false);
}

void Repro::appliquerColonnes(const std::array<int, kValeursColonnes + 1>& valeurs) {
  ui::disposerColonnes(*grille1_, colonnesDetails(), false);
  for (int k = 2; k <= kValeursColonnes; ++k)
    if (valeurs[static_cast<std::size_t>(k)] == 0) {
      grille1_->setLargeurColonne(k, 0);
      colorerLabel0(true);
    }
}

// --- Double-clicks and the right button ---------------------------------------------------------------

void Repro::doubleClic1() {
  grilleRecherche_ = 1;
  colonneChoisie_ = grille1_->colonneSel();
  const int r = grille1_->ligneSel();
  const int c = colonneChoisie_;
  const int n = grille1_->numero(r);
  // The event the row names, when it is one of the file (not empty, not past the count, not deleted
  // since the grid was filled).
  std::optional<EnrRepro> e;
  if (r >= 1 && n >= 1 && n <= dernierEvenementRepro()) {
    e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(static_cast<int>(n));
    if (estSupprime(e->NumNational)) e.reset();
  }
  // "Fiche d'agnelage" on the date of a lambing (black in "Agnelage"; the red dates there are the
  // expected lambings of matings).
  fiche_->setVisible(c == 14 && !grille1_->texte(r, c).trimmed().isEmpty() && e && e->TypeEvenement == Agnelage);
  evenementChoisi_ = 0;
  if (c == 10 || c == 13 || c > 15) return;
  if (!e) {
    partage::NumReproCourant = 0;
    return;
  }
  partage::NumReproCourant = static_cast<std::int16_t>(n);
  partage::IdentAnimalCourant = grille1_->texte(r, 2).trimmed();
  evenementChoisi_ = static_cast<int>(n);
  for (int k = 0; k < kColonnesEvenements; ++k) ligneChoisie_[static_cast<std::size_t>(k)] = grille1_->texte(r, k).toStdString();
  ui::marquerCellule(*grille1_, r, c);
  animal_->setVisible(c == 2);
  ui::FermerFenetresFilles(kFeuillesGrille1);
  actualiserMenus();
  grille1_->ouvrirMenu(menuFlot_);
}

void Repro::doubleClic2() {
  grilleRecherche_ = 2;
  colonneChoisie_ = grille2_->colonneSel();
  const int r = grille2_->ligneSel();
  const int c = colonneChoisie_;
  if (c == 10 || c > 15) return;
  const int n = grille2_->numero(r);
  if (r < 1 || n < 1 || n > kNumeroMax) return;
  partage::NumReproCourant = static_cast<std::int16_t>(n);
  ui::marquerCelluleChoisie(*grille2_, r, c);
  ui::FermerFenetresFilles(feuillesFermeesParDoubleClic());
  grille2_->ouvrirMenu(menuFlot2_);
}

void Repro::OuvrirSaisieRepro() {
  const int r = grille2_->ligneSel();
  if (r < 1 || grille2_->texte(r, 0).trimmed().isEmpty()) return;
  // The chosen female goes to row 1 and the female of row 1 to her place, whole rows.
  if (r != 1) {
    ui::SansRedessin bloc(*grille2_);
    for (int c = 0; c < grille2_->colonnes(); ++c) {
      const QString t = grille2_->texte(1, c);
      grille2_->setTexte(1, c, grille2_->texte(r, c));
      grille2_->setTexte(r, c, t);
    }
  }
  grille2_->setLigne(1);
  // The lambing of the row, when column 1 names one of hers (the weaning lists its lambs).
  partage::NumReproCourant = 0;
  const int animal = grille2_->numero(1);
  const int evenement = grille2_->numero(1, 1);
  if (evenement >= 1 && evenement <= dernierEvenementRepro()) {
    const EnrRepro e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(evenement);
    if (e.TypeEvenement == Agnelage && !estSupprime(e.NumNational) && e.NumAnimal == animal)
      partage::NumReproCourant = static_cast<std::int16_t>(evenement);
  }
  partage::LotCourant = grille2_->texte(1, 5).trimmed();
  const QString femelle = grille2_->texte(1, 2).trimmed();

  if (QWidget* saisie = ui::charger(kNomSaisie)) {
    if (auto* cadre = saisie->findChild<QGroupBox*>(QStringLiteral("Frame1"))) cadre->setTitle(femelle);
    ui::OuvrirFenetre(kNomSaisie);
    if (partage::VueSevragesPrevus == 1) {
      restreindreSaisie(saisie, Sevrage, QStringLiteral("Sevrage"));
      return;
    }
  }
  if (partage::VueSevragesPrevus != 1) ui::FermerFenetresFilles({ui::noms::kReproListeTroupeau});
}

// --- Searches ------------------------------------------------------------------------------------------

void Repro::OuvrirRecherche(int grille, int colonne) {
  ui::Grille* g = grille == 1 ? grille1_ : grille2_;
  ouvrirRecherche(*g, colonne, grille == 1 ? panneauEvenements(colonne) : panneauFemelles(colonne));
}

void Repro::Chercher(int index) {
  if (index == 2 && !panneaux_->verifierLongueur(panneaux_->nombre(), 4, kAnneeIncorrecte)) return;
  if (grilleRecherche_ == 1) RechercherEvenements();
  else RemplirEtatFemelles();
}

void Repro::RechercherEvenements() {
  ValeursRecherche v;
  v.numero = panneaux_->numero()->text().toStdString();
  v.bande = panneaux_->nombre()->text().toStdString();
  v.ordre = panneaux_->texte()->text().toStdString();
  v.lot = panneaux_->lotChoisi().toStdString();
  v.categories = textesDe(panneaux_->lignesChoisies());
  v.du = panneaux_->debut()->texte().toStdString();
  v.au = panneaux_->fin()->texte().toStdString();
  const int colonne = colonneChoisie_;

  // While the files the rows shown were made of are unchanged, the candidates are tested on those
  // rows, else on the files.
  const auto* gardees = dynamic_cast<const ui::LignesEnregistrements*>(grille1_->modele().source());
  std::optional<std::vector<int>> tenus;
  if (gardees && lectures1_.inchangees())
    tenus = chercherEvenementsGardes(*gardees, ensemble_.numeros(), colonne, v, cleDebut_, cleFin_);
  const std::vector<int> trouves =
      tenus ? std::move(*tenus) : chercherEvenements(ensemble_.numeros(), colonne, v, cleDebut_, cleFin_);
  const std::unordered_set<int> retenus(trouves.begin(), trouves.end());
  const std::vector<int> affiches = ensemble_.restreindre([&](int n) { return retenus.count(n) > 0; });
  {
    ui::SansRedessin bloc(*grille1_);
    disposerGrille1(colonnesRegistre(), 2);
    afficherEvenements(affiches, false, 1);
  }
  if (affiches.empty())
    ui::erreur(this, q(texteCritere(colonne, v)) + QStringLiteral("\r") + ui::kRienEnFichierPeriode);
}

void Repro::RemplirEtatFemelles() {
  ui::RemplirEtatFemelles(*grille2_, candidats2_, criteresGrille2(), colonneChoisie_, ui::valeursFemelles(*panneaux_),
                          partage::DateDuJour, this);
}

void Repro::EvenementsAnimal() {
  const QString n = partage::IdentAnimalCourant.trimmed();
  panneaux_->numero()->setText(n.right(5));
  colonneChoisie_ = 2;
  RechercherEvenements();
}

// --- Sorts ---------------------------------------------------------------------------------------------

void Repro::TrierEvenements(bool croissant) {
  const int colonne = colonneChoisie_;
  // One key per row from the cell as shown, in the order of the hidden sorted list (ordreCollation):
  // the rows' texts made from their kept bytes while the grid shows them untouched.
  const auto* gardees = dynamic_cast<const ui::LignesEnregistrements*>(grille1_->modele().source());
  if (gardees && (colonne < 0 || colonne >= kColonnesEvenements)) gardees = nullptr;
  std::vector<std::string> cles;
  std::vector<int> evenements;
  std::string tampon, cellule;
  for (int r = 1; r < grille1_->lignes(); ++r) {
    const int n = grille1_->numero(r);
    if (n < 1 || n > kNumeroMax) continue;
    if (gardees && r - 1 < gardees->lignes()) {
      if (!celluleGardee(gardees->octets(r - 1), colonne, tampon, cellule))
        cellule = gardees->textesLigne(r - 1)[static_cast<std::size_t>(colonne)];
    } else {
      cellule = grille1_->texte(r, colonne).toStdString();
    }
    if (auto cle = cleTriEvenement(colonne, cellule)) {
      cles.push_back(std::move(*cle));
      evenements.push_back(n);
    }
  }
  if (cles.empty()) return;
  // The rows of those events read again from the files, in the order of the list; a female whose
  // sex no longer begins with "F" is left out.
  std::vector<int> numeros;
  numeros.reserve(cles.size());
  for (std::uint32_t i : ordreCollation(cles)) numeros.push_back(evenements[i]);
  if (!croissant) std::reverse(numeros.begin(), numeros.end());
  ui::SansRedessin bloc(*grille1_);
  disposerGrille1(colonnesTri(), 2);
  // While the files the rows shown were made of are unchanged, the rows are those shown, put in the
  // order of the sort (the widths measured on them kept).
  if (gardees && lectures1_.inchangees()) {
    if (auto montrees = montrees1_.lock(); montrees && montrees.get() == gardees) {
      if (auto ordre = rangeesEvenements(*montrees, numeros, true)) {
        montrees->ordonner(std::move(*ordre));
        afficherEvenements(std::move(montrees), 1);
        return;
      }
    }
  }
  afficherEvenements(numeros, true, 1);
}

void Repro::TrierFemelles(bool croissant) {
  ui::TrierFemelles(*grille2_, colonneChoisie_, croissant, partage::DateDuJour);
}

// --- Deletion ------------------------------------------------------------------------------------------

void Repro::EffacerEvenement() {
  const int r = evenementChoisi_;
  const auto effacer = [&]() -> std::optional<Resultat> {
    // The deletion of this event that a failed write stopped is completed as it was planned.
    if (!suppression_ || suppression_->evenement != r) {
      auto plan = planifierSuppression(r, genreDeLigne(ligneChoisie_));
      if (!plan) return std::nullopt;
      suppression_ = std::move(plan);
      suppressionFaites_ = 0;
    }
    return executerSuppression(*suppression_, suppressionFaites_);
  };
  // After a refused write the event is still listed: nothing is reloaded.
  if (!confirmerEffacement(QStringLiteral("Suppression d'un enregistrement en Reproduction"), effacer)) return;
  suppression_.reset();
  suppressionFaites_ = 0;
  evenementChoisi_ = 0;
  Recharge();
}

}  // namespace korvel::repro
