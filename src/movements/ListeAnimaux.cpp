#include "ListeAnimaux.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>
#include <map>

#include "BoiteMasquee.h"
#include "ColonnesLots.h"
#include "Conversions.h"
#include "FichesTiers.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Animaux.h"
#include "GrillesMouvements.h"
#include "LignesListe.h"
#include "Listes.h"
#include "Chemins.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Selection.h"
#include "Texte.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

// The animal sheets a list may have opened, closed with it.
const QStringList kFichesListe = {ui::noms::kIdentEntrees,         ui::noms::kIdentEntreesCons,
                                  ui::noms::kIdentGenealogie,      ui::noms::kIdentSorties,
                                  ui::noms::kIdentGenealogieCons, ui::noms::kIdentSortiesCons};

const QString kFicheEntree = ui::noms::kIdentEntreesCons;

// The rows of the last whole fill of each named filter, with the day, format and columns they
// were written and measured in: kept while the program runs, from one window to the next.
struct LignesConservees {
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  std::string jour;
  FormatTravail travail = FormatTravail::Simple;
  ColonnesMesurees mesurees{};
  LecturesGardees lectures;  // the files the rows were read from
};
std::map<std::string, LignesConservees>& lignesConservees() {
  // (The instance lives as long as the program, so that rows let go after the other statics
  // still find it.)
  static auto* c = new std::map<std::string, LignesConservees>;
  return *c;
}

// The texts a column must show whole besides its title.
QStringList exemplesColonne(int colonne) {
  switch (colonne) {
    case 1: case 7: case 10: return {QStringLiteral("FR 0000000000")};
    case 20: case 23: case 29: return {QStringLiteral("00/00/0000"), QStringLiteral("__/__/____")};
    case 27: return {QStringLiteral("000 jours"), QStringLiteral("00 mois")};
    default: return {};
  }
}

QStringList titresListe(const std::array<const char*, kColonnesListe>& t) {
  QStringList l;
  for (const char* x : t) l << QString::fromUtf8(x);
  return l;
}

}  // namespace

ListeAnimaux::ListeAnimaux(const QString& nom, const Apparence& apparence, QWidget* parent)
    : ui::Feuille(parent), apparence_(apparence) {
  setObjectName(nom);
  setWindowTitle(QStringLiteral("Trevane - Korvel - Mouvements"));
  ui::sansReduireNiAgrandir(this);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  grille_ = new ui::Grille(this);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setColonnes(kColonnesListe);
  grille_->setCouleursTitres(apparence.fondTitres, apparence.texteTitres);
  for (int c = 0; c < kColonnesListe; ++c) grille_->setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignVCenter);
  racine->addWidget(grille_);
  connect(grille_, &ui::Grille::doubleClic, this, [this](int, int) { doubleClic(); });
  connect(grille_, &ui::Grille::doubleClicTitre, this, [this](int) { doubleClic(); });
  construireMenu();
  construireRecherches();
}

void ListeAnimaux::construireMenu() {
  menuFlot_ = new QMenu(QStringLiteral("Menu Flottant"), this);
  menuFlot_->setObjectName(QStringLiteral("MenuFlot"));
  auto item = [&](const char* nom, const char* legende) { return ui::ajouterElement(menuFlot_, nom, legende); };
  QAction* entree = item("MenuFlotConsEntrée", "Voir la Fiche d'Entrée");
  connect(entree, &QAction::triggered, this, [this] { VoirFicheEntree(); });
  // The exit sheet is not offered from the lists.
  item("MenuFlotConsSortie", "Voir la Fiche de Sortie")->setEnabled(false);
  menuFlot_->addSeparator()->setObjectName(QStringLiteral("MenuSepar0"));
  connect(item("MenuTitresTriPlus", "Tri croissant"), &QAction::triggered, this, [this] { TrierGrille(true); });
  connect(item("MenuTitresTriMoins", "Tri décroissant"), &QAction::triggered, this, [this] { TrierGrille(false); });
  menuFlot_->addSeparator()->setObjectName(QStringLiteral("MenuSepar1"));
  connect(item("MenuTitresRecherche", "Recherche"), &QAction::triggered, this, [this] { OuvrirRecherche(); });
  connect(menuFlot_, &QMenu::aboutToShow, this, [entree] { entree->setEnabled(ui::estDisponible(kFicheEntree)); });
}

void ListeAnimaux::construireRecherches() {
  panneaux_ = new ui::PanneauxRecherche(this);
  panneaux_->ajouterNumero(true, false);
  panneaux_->ajouterNombre(4);
  panneaux_->ajouterTexte();
  panneaux_->ajouterOptions(4, QStringLiteral("Sexe"),
                            {QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("MM"), QStringLiteral("FF"),
                             QStringLiteral("MF"), QStringLiteral("FM"), QStringLiteral("AM"), QStringLiteral("AF")});
  panneaux_->ajouterListe();
  panneaux_->ajouterOptions(6, QStringLiteral("Destination"),
                            {QStringLiteral("Reproduction"), QStringLiteral("Engraissement")});
  panneaux_->ajouterOptions(7, QStringLiteral("Troupeau"), {QStringLiteral("Laitier"), QStringLiteral("Allaitant")});
  // The calendar buttons of the period have no action here.
  panneaux_->ajouterPeriode(nullptr);
  panneaux_->ajouterAge()->setTitle(QStringLiteral("Age"));
  panneaux_->ajouterLots(ui::titresLotsLocalisations(), 9);
  // The panels lie over the grid, inside the window's 4005 twips of height.
  panneaux_->liste()->setMinimumHeight(ui::twipsEnPixels(2400));
  panneaux_->grilleLots()->setMinimumHeight(ui::twipsEnPixels(2400));
  panneaux_->placer(1, 1320, 0, 2655, 975);
  panneaux_->placer(2, 1560, 0, 3855, 975);
  panneaux_->placer(3, 1800, 0, 4815, 975);
  panneaux_->placer(4, 1200, 0, 3855, 1455);
  panneaux_->placer(5, 3960, 0, 2895, 3900);
  panneaux_->placer(6, 1200, 0, 3855, 975);
  panneaux_->placer(7, 1200, 0, 3855, 975);
  panneaux_->placer(8, 6000, 0, 4575, 1455);
  panneaux_->placer(9, 7200, 0, 3855, 1455);
  panneaux_->placer(10, 2040, 0, 11295, 3900);
  connect(panneaux_, &ui::PanneauxRecherche::chercher, this, [this](int index) { ChercherAnimaux(index); });
}

void ListeAnimaux::chargement() {
  MettreAuPremierPlan(apparence_.gauche, apparence_.haut, apparence_.largeur, apparence_.hauteur);
  partage::NumAnimalCourant = 0;
  animalChoisi_ = 0;
  colonneChoisie_ = 0;
  // The number box takes, from the loading, a number as long as the entry sheets store it.
  panneaux_->preparerNumero(longueurNumeroNational());
  const ColonnesLots visibles = lireColonnesLots();
  const auto& t = titresChargementListe();
  const auto& largeurs = largeursListe();
  {
    ui::SansRedessin bloc(*grille_);
    for (int c = 0; c < kColonnesListe; ++c) {
      const QString titre = QString::fromUtf8(t[static_cast<std::size_t>(c)]);
      const bool cachee = c >= 1 && visibles[static_cast<std::size_t>(c)] == 0;
      grille_->setLargeurColonne(
          c, cachee ? 0 : largeurAuMoins(*grille_, titre, largeurs[static_cast<std::size_t>(c)], exemplesColonne(c)));
    }
  }
  remplir();
}

void ListeAnimaux::dechargement() {
  partage::NumAnimalCourant = 0;
  ui::FermerFenetresFilles(kFichesListe);
}

std::shared_ptr<ui::LignesEnregistrements> ListeAnimaux::rendreLignes() {
  lignesCompletes_ = false;
  if (lignes_) grille_->remplir(std::shared_ptr<const ui::SourceLignes>());
  return std::move(lignes_);
}

ColonnesMesurees ListeAnimaux::colonnesMontrees() const {
  ColonnesMesurees c{};
  for (int k = 0; k < kColonnesListe; ++k) c[static_cast<std::size_t>(k)] = grille_->largeurColonne(k) > 0;
  return c;
}

void ListeAnimaux::afficherLignes(std::shared_ptr<const ui::SourceLignes> lignes,
                                  const std::array<const char*, kColonnesListe>& t) {
  const bool vide = !lignes || lignes->lignes() == 0;
  {
    ui::SansRedessin bloc(*grille_);
    // The fill replaces every data cell and colour (the titles' too); every title is written.
    grille_->remplir(std::move(lignes));
    for (int c = 0; c < kColonnesListe; ++c) grille_->setTexte(0, c, QString::fromUtf8(t[static_cast<std::size_t>(c)]));
    if (vide) grille_->setLignes(2);
  }
}

void ListeAnimaux::oublierConservees() {
  if (filtre_.empty()) return;
  const auto c = lignesConservees().find(filtre_);
  if (c != lignesConservees().end() && c->second.lignes == lignes_) lignesConservees().erase(c);
}

void ListeAnimaux::RemplirGrille(const LectureAnimaux& lecture,
                                 const std::function<bool(const Animal&)>& garder, FormatTravail travail,
                                 const std::string& filtre) {
  ui::SansRedessin bloc(*grille_);
  const std::string jour = partage::DateDuJour.toStdString();
  const ColonnesMesurees mesurees = colonnesMontrees();
  // A window opened again finds the rows of the last whole fill of its filter, as its own.
  if (!filtre.empty() && !lignes_) {
    const auto c = lignesConservees().find(filtre);
    if (c != lignesConservees().end() && c->second.jour == jour && c->second.travail == travail &&
        c->second.mesurees == mesurees) {
      lignes_ = c->second.lignes;
      lignesCompletes_ = true;
      jourLignes_ = jour;
      travailLignes_ = travail;
      mesureesLignes_ = mesurees;
      lecturesLignes_ = c->second.lectures;
      filtre_ = filtre;
    }
  }
  const bool memeFill =
      lignes_ && lignesCompletes_ && jourLignes_ == jour && travailLignes_ == travail && mesureesLignes_ == mesurees;
  if (memeFill && !filtre.empty() && filtre == filtre_ && lecturesLignes_.inchangees()) {
    // The rows of the last whole fill of that named filter, while the files it read are as they
    // were (the rule of rows kept): shown again, newest first, without reading the files.
    std::vector<int> ordre(static_cast<std::size_t>(lignes_->lignesGardees()));
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(ordre.size() - 1 - i);
    lignes_->remettreOrdre(ordre);
  } else {
    // After a whole fill made the same day in the same format, the rows shown are kept to compare
    // the new ones with: those unchanged keep the widths measured then (no row measured as it is
    // read); the rows of the fill before lend their storage.
    std::shared_ptr<ui::LignesEnregistrements> avant;
    if (memeFill) avant = std::move(lignes_);
    lecturesLignes_ = LecturesGardees();
    NoterLectures noter(lecturesLignes_);
    if (avant) {
      lignes_ = lignesListeReprises(lecture, garder, jour, travail, avant, std::move(reserve_), mesurees);
      if (lignes_ != avant) reserve_ = std::move(avant);
    } else {
      lignes_ = lignesListe(lecture, garder, jour, travail, rendreLignes(), grille_->avanceCaracteres(), mesurees);
    }
    lignesCompletes_ = true;
    jourLignes_ = jour;
    travailLignes_ = travail;
    mesureesLignes_ = mesurees;
    lignes_->inverser();  // newest first
  }
  filtre_ = filtre;
  if (!filtre.empty()) lignesConservees()[filtre] = {lignes_, jour, travail, mesurees, lecturesLignes_};
  afficherLignes(lignes_, titresChargementListe());
  grille_->ombrerAlternance(1);
  grille_->setLigne(1);
  grille_->setColonne(1);
}

// --- The grid's double-click and the pop-up menu ------------------------------------------------

void ListeAnimaux::doubleClic() {
  colonneChoisie_ = grille_->colonneSel();
  // A row without an animal (the empty row of an empty list) opens nothing.
  const int n = ui::SelectionnerAnimalGrille(*grille_, grille_->ligneSel(), colonneChoisie_, menuFlot_);
  animalChoisi_ = n >= 1 ? n : 0;
  partage::NumAnimalCourant = static_cast<std::int16_t>(animalChoisi_);
}

void ListeAnimaux::VoirFicheEntree() {
  // The sheet loads afresh on the animal of the last double-click, as long as it is one.
  if (!estAnimal(animalChoisi_)) return;
  ui::decharger(kFicheEntree);
  partage::NumAnimalCourant = static_cast<std::int16_t>(animalChoisi_);
  ui::OuvrirFenetre(kFicheEntree);
}

void ListeAnimaux::TrierGrille(int colonne, bool croissant) {
  // The animals shown read again from the files, their rows ordered on the column's keys.
  const std::vector<int> numeros = ui::numerosDesLignes(*grille_);
  const std::string jour = partage::DateDuJour.toStdString();
  ui::SansRedessin bloc(*grille_);
  // The rows held, written the same day as a sort writes them, serve again when the files still
  // hold what they show (their widths measured then kept); else every row is made again.
  const ColonnesMesurees mesurees = colonnesMontrees();
  std::shared_ptr<ui::LignesEnregistrements> triees;
  if (lignes_ && jourLignes_ == jour && travailLignes_ == FormatTravail::QuatreChiffres && mesureesLignes_ == mesurees) {
    oublierConservees();
    triees = lignesListeTrieesReprises(numeros, colonne, croissant, jour, lignes_);
  }
  if (triees)
    lignesCompletes_ = false;
  else
    triees = lignesListeTriees(numeros, colonne, croissant, jour, rendreLignes(), grille_->avanceCaracteres(), mesurees);
  lignes_ = std::move(triees);
  jourLignes_ = jour;
  travailLignes_ = FormatTravail::QuatreChiffres;
  mesureesLignes_ = mesurees;
  ui::afficherTri(*grille_, lignes_, titresListe(titresTriListe()));
}

// --- The chosen animal's row ---------------------------------------------------------------------

bool ListeAnimaux::ActualiserLigne(int numero) {
  const int ligne = ligneDuNumero(*grille_, numero);
  if (ligne < 1 || !estAnimal(numero)) return false;
  const LigneListe l =
      ligneListe(lireAnimal(numero), numero, partage::DateDuJour.toStdString(), FormatTravail::QuatreChiffres);
  for (int c = 0; c < kColonnesListe; ++c) grille_->setTexte(ligne, c, q(l[static_cast<std::size_t>(c)]));
  // The row still shows animal `numero`.
  grille_->modele().setNumero(ligne, numero);
  grille_->setLigne(ligne);
  grille_->setColonne(kColonnesListe - 1);
  return true;
}

// --- Searches -------------------------------------------------------------------------------------

void ListeAnimaux::OuvrirRecherche(int colonne) {
  panneaux_->viderListe();
  grille_->setLigne(0);
  grille_->setColonne(colonne);
  const QString titre = grille_->texte(0, colonne);
  switch (panneauListe(colonne)) {
    case 1:
      panneaux_->afficher(1, titre);
      panneaux_->codePays()->setFocus();
      break;
    case 2:
      panneaux_->afficher(2, QStringLiteral("N° de Travail"));
      panneaux_->nombre()->setFocus();
      break;
    case 3: case 8: panneaux_->OuvrirPanneau(panneauListe(colonne), titre); break;
    case 4: case 6: case 7: panneaux_->afficher(panneauListe(colonne)); break;
    case 5:
      panneaux_->afficher(5, titre);
      switch (listeRecherche(colonne)) {
        case ListeRecherche::Races: panneaux_->remplirListe(lireListe(chemins::Races)); break;
        case ListeRecherche::Categories: panneaux_->remplirListe(lireListe(chemins::Categories)); break;
        case ListeRecherche::Entrees: panneaux_->remplirListe(lireListe(chemins::CausesEntree)); break;
        case ListeRecherche::Sorties: panneaux_->remplirListe(lireListe(chemins::CausesSortie)); break;
        case ListeRecherche::Fournisseurs: panneaux_->remplirListe(lireFichesTiers(compteurs::TiersFournAnim)); break;
        case ListeRecherche::Clients: panneaux_->remplirListe(lireFichesTiers(compteurs::TiersCliAnim)); break;
        case ListeRecherche::Aucune: break;
      }
      break;
    case 9:
      panneaux_->afficher(9);
      panneaux_->ageDe()->setFocus();
      break;
    case 10: panneaux_->OuvrirPanneau(10, titre); break;
    default: break;
  }
}

void ListeAnimaux::ChercherAnimaux(int index, int colonne) {
  const ui::PanneauxRecherche& p = *panneaux_;
  if (index == 1 && !panneaux_->verifierNumero(longueurNumeroNational(), QString::fromUtf8(kNumeroListeIncorrect)))
    return;
  if (index == 2 && !panneaux_->verifierLongueur(p.nombre(), 4, QString::fromUtf8(kTravailIncorrect))) return;
  if (index == 8 && !panneaux_->verifierPeriode()) return;

  CritereListe c;
  c.colonne = colonne;
  c.pays = p.codePays()->text().toStdString();
  c.numero = p.numero()->text().toStdString();
  c.travail = p.nombre()->text().toStdString();
  c.texte = p.texte()->text().toStdString();
  c.sexe = p.legendeChoisie(4).toStdString();
  for (const QString& l : p.lignesChoisies()) c.choisies.push_back(l.toStdString());
  c.reproduction = p.optionChoisie(6) == 0;
  c.laitier = p.optionChoisie(7) == 0;
  c.debut = p.debut()->texte().toStdString();
  c.fin = p.fin()->texte().toStdString();
  c.ageDe = p.ageDe()->text().toStdString();
  c.ageA = p.ageA()->text().toStdString();
  c.uniteAge = p.uniteAge();
  c.lot = p.lotChoisi().toStdString();

  const std::string date = partage::DateDuJour.toStdString();
  {
    ui::SansRedessin bloc(*grille_);
    const ColonnesMesurees mesurees = colonnesMontrees();
    lignes_ = lignesListe(lectureRecherche(colonne), [&](const Animal& a) { return correspondListe(a, c, date); },
                          date, FormatTravail::QuatreChiffres, rendreLignes(), grille_->avanceCaracteres(), mesurees);
    jourLignes_ = date;
    travailLignes_ = FormatTravail::QuatreChiffres;
    mesureesLignes_ = mesurees;
    lignes_->inverser();  // newest first
    afficherLignes(lignes_, titresRechercheListe());
  }
  const bool trouves = lignes_->lignes() > 0;
  if (!trouves) {
    ui::erreur(this, q(texteCritereListe(c)) + QStringLiteral("\r") + ui::kRienEnFichier);
    return;
  }
  grille_->ombrerAlternance(1);
  grille_->setLigne(1);
  grille_->setColonne(1);
}

}  // namespace korvel::mouvements
