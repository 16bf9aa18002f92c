#include "Conversions.h"
#include "Identification.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Dates.h"
#include "Grille.h"
#include "Parametres.h"
#include "Horloge.h"
#include "Impression.h"
#include "Messages.h"
#include "LignesEnregistrements.h"
#include "LignesRegistre.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Suppression.h"
#include "Texte.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::registre {
namespace {

// The rows of the last reload, kept from one window to the next: a reload with the same herd
// option and "Sortis" box, the same day, shows them again while the files are as they were read.
// (The instance lives as long as the program, so that rows let go after the other statics still
// find it.)
ui::RemplissageGarde<LignesRegistre>& rechargeGardee() {
  static auto* gardee = new ui::RemplissageGarde<LignesRegistre>;
  return *gardee;
}

const QStringList kFichesSansEntreeGroupee = {
    ui::noms::kIdentEntrees,      ui::noms::kIdentSorties,         ui::noms::kIdentNotification,
    ui::noms::kIdentEntreesCons, ui::noms::kIdentGenealogie,      ui::noms::kIdentGenealogieCons,
    ui::noms::kIdentSortiesCons};

// The windows the register unloads with itself (not its column chooser, not the agenda object
// editor).
const QStringList kFenetresFilles = {
    ui::noms::kIdentEntrees,         ui::noms::kIdentEntreesEngr, ui::noms::kIdentSorties,
    ui::noms::kIdentNotification,    ui::noms::kIdentEntreesCons, ui::noms::kIdentGenealogie,
    ui::noms::kIdentGenealogieCons, ui::noms::kIdentSortiesCons, ui::noms::kReproEntreesCons,
    ui::noms::kIdentAgenda};

const std::array<const char*, 4> kLegendesOptions = {"Ensemble", "Reproducteurs", "Engraissement", "ETAT SORTIS"};

}  // namespace

QStringList fichesAnimal(bool avecEntreeGroupee) {
  QStringList l = kFichesSansEntreeGroupee;
  if (avecEntreeGroupee) l.insert(1, ui::noms::kIdentEntreesEngr);
  return l;
}

Identification::Identification(QWidget* parent)
    : ui::FenetreRegistre(parent, ui::noms::kIdentification, kTitreRegistre, kFenetresFilles) {
  QVBoxLayout* racine = construireCentre({4, 4, 4, 4}, -1, std::nullopt, QString());

  auto* haut = new QHBoxLayout;
  ajouterOptionsTroupeau(centre(), haut, kLegendesOptions);
  sortis_ = new QCheckBox(QStringLiteral("Sortis"), centre());
  sortis_->setObjectName(QStringLiteral("CheckSortis"));
  haut->addSpacing(20);
  haut->addWidget(sortis_);
  haut->addStretch();
  ajouterTemoinColonnes(haut, QSize(24, 16));
  racine->addLayout(haut);

  // Column 0 shows each row's animal: a row another window writes (a new animal's, a corrected
  // one's) names the animal its column 0 shows.
  grille1_ = ajouterGrille(QStringLiteral("Grid1"), kColonnes, 1, true);

  suivreFiltreTroupeau([this] { Recharge(); }, [this] { Recharge(); });
  connect(grille1_, &ui::Grille::doubleClic, this, [this](int, int) { doubleClic(); });
  connect(grille1_, &ui::Grille::boutonDroit, this,
          [this](int, int, Qt::MouseButton precedent) { boutonDroit(precedent); });

  construireMenus();
  construireRecherches();

  // Another window of the program (a sheet, the main window) makes the register reload when it
  // comes back; a message box, a dialog or a pop-up menu does not. Loading has just filled the
  // grid: the first activation does not fill it again.
  suivreRetour(false);
}

void Identification::construireMenus() {
  ajouterMenuGeneral();
  const auto ouvrir = [](const QString& nom) { return [nom] { ui::OuvrirFenetre(nom); }; };
  ajouterEntrees({
      {QStringLiteral("MenuAffichage"), QStringLiteral("Affichage"), ui::noms::kIdentParametres,
       [this] {
         FermerFichesAnimal(false);
         ui::OuvrirFenetre(ui::noms::kIdentParametres);
       }},
      {QStringLiteral("MenuEntrée"), QStringLiteral("Entrée Reproducteur"), ui::noms::kIdentEntrees,
       [this] {
         partage::NumAnimalCourant = 0;
         FermerFichesAnimal(false);
         ui::OuvrirFenetre(ui::noms::kIdentEntrees);
       }},
      {QStringLiteral("MenuEntréeEngr"), QStringLiteral("Entrée groupée"), ui::noms::kIdentEntreesEngr},
      {QStringLiteral("MenuAgenda"), QStringLiteral("Agenda"), ui::noms::kIdentAgenda},
      {QStringLiteral("MenuEtatElevage"), QStringLiteral("Etat de l'élevage"), ui::noms::kPropExplAnim},
      {QStringLiteral("MenuImpression"), QStringLiteral("Impression"), {}, [this] { imprimer(); }},
      ui::entreeCalculatrice(QStringLiteral("MenuCalculatrice")),
      entreeAide(),
      entreeFermer(QStringLiteral("MenuFermerRegistre")),
  });

  menuFlot_ = ajouterMenuFlottant(
      QStringLiteral("Menu Flottant"), QStringLiteral("MenuFlot"),
      {
          {QStringLiteral("MenuFlotConsEntrée"), QStringLiteral("Fiche"), {}, [this] { ouvrirFiche(); }},
          {QStringLiteral("MenuFlotConsCarrière"), QStringLiteral("Dossier de carrière"), ui::noms::kCarrieres,
           ouvrir(ui::noms::kCarrieres)},
          ui::separateurMenu(),
          {QStringLiteral("MenuFlotEffacer"), QStringLiteral("Effacer l'enregistrement"), {}, [this] { effacer(); }},
          ui::separateurMenu(),
          ui::entreeTri(QStringLiteral("MenuTitresTriPlus"), true, [this](bool c) { TrierGrille(c); }),
          ui::entreeTri(QStringLiteral("MenuTitresTriMoins"), false, [this](bool c) { TrierGrille(c); }),
          ui::separateurMenu(),
          {QStringLiteral("MenuFlotRecherche"), QStringLiteral("Recherche"), {},
           [this] { OuvrirRecherche(colonneChoisie_); }},
          ui::separateurMenu(),
          {QStringLiteral("MenuFlotEnsemble"), QStringLiteral("Ensemble du Troupeau"), {}, [this] { Recharge(); }},
      });
  connect(menuFlot_, &QMenu::aboutToShow, this, [this] { actualiserMenus(); });
}

void Identification::construireRecherches() {
  ajouterPanneaux([this](int index) { ChercherAnimaux(index); });
  panneaux_->ajouterNumero();
  panneaux_->ajouterNombre(5);  // the band
  panneaux_->ajouterTexte();
  calendrier_ = new ui::FrameCalendrier(centre(), false);
  panneaux_->ajouterPeriode(calendrier_);
  panneaux_->ajouterAge()->setTitle(QStringLiteral("Age"));
  // The period starts a year back until the breeder changes it.
  const std::string debut = ajouterJours(partage::DateDuJour.toStdString(), -364);
  if (!debut.empty()) panneaux_->debut()->setTexte(q(debut));
  for (int i : {1, 2, 3, 8, 9}) panneaux_->placer(i, 1200, 960, 0, 0);
  calendrier_->placer(6000, 960, 3600, 3600);
}

QGroupBox* Identification::cadreRecherche(int index) const { return panneaux_->cadre(index); }

void Identification::chargement() {
  commencerChargement(kTitreRegistre, ui::kTitreHorlogeIdentification);
  partage::NumAnimalCourant = 0;
  partage::NbAnimalCourant = 0;
  // The herd option of the last module window ("Ensemble" for an option there is none of).
  if (const int option = partage::FiltreTroupeau[0]; option < 0 || option > 3) option1_[0]->setChecked(true);
  reprendreFiltreTroupeau();
  Recharge();
  actualiserMenus();
}

void Identification::dechargement() {
  ui::FenetreRegistre::dechargement();
  partage::NumAnimalCourant = 0;
}

void Identification::actualiserMenus() {
  ui::FenetreModule::actualiserMenus();
  if (QAction* fiche = menuFlot_->findChild<QAction*>(QStringLiteral("MenuFlotConsEntrée")))
    fiche->setEnabled(ui::estDisponible(partage::NbAnimalCourant > 1 ? ui::noms::kIdentEntreesEngrCons
                                                                     : ui::noms::kIdentEntreesCons));
}

std::shared_ptr<LignesRegistre> Identification::nouvellesLignes(LignesRegistre::Cellules cellules) {
  // The rows shown until now leave the grid, and their storage serves the new ones (when the
  // keeper of the reload's rows has let them go).
  StockageLignes stockage;
  if (lignesRegistre_) {
    grille1_->remplir(std::shared_ptr<const ui::SourceLignes>());
    if (lignesRegistre_.use_count() == 1) stockage = lignesRegistre_->rendreStockage();
    lignesRegistre_.reset();
  }
  return std::make_shared<LignesRegistre>(cellules, partage::DateDuJour.toStdString(), std::move(stockage));
}

void Identification::Recharge() {
  const auto visibles = lireColonnesVisibles();
  ui::SansRedessin bloc(*grille1_);
  const int option = partage::FiltreTroupeau[0];
  const bool sortis = partage::FiltreTroupeau[1] != 0;
  const std::string pour = std::to_string(option) + (sortis ? "+" : "-") + partage::DateDuJour.toStdString();
  std::shared_ptr<LignesRegistre> lignes = rechargeGardee().obtenir(pour, [&] {
    auto l = nouvellesLignes(LignesRegistre::Cellules::Recharge);
    // The herd options read the deletion mark, the destination and the exit date in the records'
    // bytes; a row is kept undecoded, its texts measured as it is added.
    const int dernier = dernierAnimal();
    l->reserver(dernier);
    l->mesurerEnAjoutant(grille1_->avanceCaracteres());
    parcourirAnimauxOctets(dernier, lectureRegistre(), [&](int n, const char* i, const char* g, const char* s) {
      if (passeFiltreOctets(i, s, option, sortis)) l->ajouter(n, i, g, s);
    });
    l->inverser();  // newest first
    return l;
  });
  // The rows kept shown again as they were then, or the new ones.
  grille1_->remplir(std::shared_ptr<const ui::SourceLignes>());
  grille1_->remplir(lignes);
  lignesRegistre_ = std::move(lignes);
  const int nombre = lignesRegistre_->lignes();
  ui::ecrireTitres(*grille1_, colonnesRegistre());
  poserLargeurs(colonnesRegistre(), visibles);
  if (nombre == 0) grille1_->setLignes(2);
  grille1_->ombrerAlternance(2);
  colorerLabel0(colonnesMasquees(visibles));
}

void Identification::appliquerColonnes(const std::array<int, kColonnes + 1>& visibles) {
  poserLargeurs(colonnesChoix(), visibles);
  colorerLabel0(colonnesMasquees(visibles));
}

void Identification::poserLargeurs(const ui::ColonnesRegistre& colonnes, const std::array<int, kColonnes + 1>& visibles) {
  for (int c = 0; c < kColonnes; ++c) {
    const bool cachee = c >= 1 && c <= 34 && visibles[static_cast<std::size_t>(c)] == 0;
    grille1_->setLargeurColonne(c, cachee ? 0 : colonnes[static_cast<std::size_t>(c)].largeur);
  }
}

void Identification::FermerFichesAnimal(bool avecEntreeGroupee) { ui::FermerFenetresFilles(fichesAnimal(avecEntreeGroupee)); }

void Identification::AfficherNotification() {
  FermerFichesAnimal(true);
  ui::OuvrirFenetre(ui::noms::kIdentNotification);
}

// --- The grid's mouse -----------------------------------------------------------------------------

bool Identification::choisirLigne(int ligne) {
  const int n = grille1_->numero(ligne);
  animalChoisi_ = 0;
  if (n < 1 || n > kNumeroMax || !estAnimal(static_cast<int>(n))) {
    partage::NumAnimalCourant = 0;
    return false;
  }
  animalChoisi_ = static_cast<int>(n);
  partage::NumAnimalCourant = static_cast<std::int16_t>(n);
  partage::IdentAnimalCourant = grille1_->texte(ligne, 1).trimmed();
  const double nb = ui::lireNombre(grille1_->texte(ligne, 15));
  partage::NbAnimalCourant = static_cast<std::int16_t>(std::clamp(nb, -32768.0, 32767.0));
  return true;
}

void Identification::doubleClic() {
  partage::NbAnimalCourant = 0;
  colonneChoisie_ = grille1_->colonneSel();
  const int ligne = grille1_->ligneSel();
  grille1_->setLigne(ligne);
  if (!choisirLigne(ligne)) return;
  actualiserMenus();
  grille1_->ouvrirMenu(menuFlot_);
}

void Identification::boutonDroit(Qt::MouseButton precedent) {
  // Only a right press that follows a press of another button.
  if (precedent == Qt::NoButton || precedent == Qt::RightButton) return;
  if (grille1_->ligneSel() != grille1_->ligne()) {
    ui::OuvrirFenetre(ui::noms::kIdentEntreesEngrCons);
    return;
  }
  const int ligne = grille1_->ligneSel();
  grille1_->setLigne(ligne);
  colonneChoisie_ = grille1_->colonneSel();
  if (!choisirLigne(ligne)) return;
  ui::OuvrirFenetre(ui::noms::kIdentEntreesCons);
}

// --- Pop-up menu commands -------------------------------------------------------------------------

void Identification::ouvrirFiche() {
  if (animalChoisi_ < 1) return;
  FermerFichesAnimal(true);
  partage::NumAnimalCourant = static_cast<std::int16_t>(animalChoisi_);
  ui::OuvrirFenetre(partage::NbAnimalCourant > 1 ? ui::noms::kIdentEntreesEngrCons
                                                 : ui::noms::kIdentEntreesCons);
}

void Identification::effacer() {
  const int n = animalChoisi_;
  if (n < 1) return;
  bool confirme = false;
  const bool efface = confirmerEffacement(QStringLiteral("Suppression d'un animal"), [&]() -> std::optional<Resultat> {
    confirme = true;
    return supprimerAnimal(n);
  });
  // Once confirmed, the register is read again, the deletion written or refused.
  if (!confirme) return;
  if (efface) {
    // The deleted animal is no animal any more.
    animalChoisi_ = 0;
    partage::NumAnimalCourant = 0;
    partage::IdentAnimalCourant.clear();
    partage::NbAnimalCourant = 0;
  }
  Recharge();
}

void Identification::imprimer() {
  ui::OptionsImpression o;
  o.imprimerColonne0 = false;
  ui::ImprimerGrille(*grille1_, kTitreImpression, o, this);
}

std::vector<int> Identification::numerosAffiches() const {
  // The rows of the last reading, as long as the grid shows them untouched.
  if (lignesRegistre_ && grille1_->modele().source() == lignesRegistre_.get()) return lignesRegistre_->numeros();
  std::vector<int> n;
  n.reserve(static_cast<std::size_t>(grille1_->lignes()));
  for (int r = 1; r < grille1_->lignes(); ++r) {
    const int v = grille1_->numero(r);
    if (v >= 1 && v <= kNumeroMax) n.push_back(v);
  }
  return n;
}

// Each shown animal not deleted that has a key for `colonne` (no date in a date column: none), read
// from the files in the order of `affiches`: `f(n, identite, genea, sortie, cle)` with its record's
// bytes and its key; `f` returns false to stop.
template <class F>
void Identification::parcourirClesTri(int colonne, const std::vector<int>& affiches, F&& f) const {
  const std::string date = partage::DateDuJour.toStdString();
  const LectureAnimaux lecture = lectureColonne(colonne);
  const auto& di = dispositionReduite<EnrIdentite>(lecture.identite);
  const auto& dg = dispositionReduite<EnrGenea>(lecture.genea);
  const auto& ds = dispositionReduite<EnrSortie>(lecture.sortie);
  Animal a{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
  const Champ<EnrIdentite>& numero = *EnrIdentite::disposition().champ("NumNational");
  bool suite = true;
  parcourirAnimauxNumerosOctets(affiches, lectureRegistre(), [&](int n, const char* i, const char* g, const char* s) {
    // A deleted animal is left out before anything of it is decoded.
    if (!suite || estSupprime(std::string_view(i + numero.position, static_cast<std::size_t>(numero.largeur)))) return;
    di.decoder(i, a.identite);
    dg.decoder(g, a.genea);
    ds.decoder(s, a.sortie);
    auto cle = cleTri(a, colonne, date);
    if (!cle) return;
    suite = f(n, i, g, s, std::move(*cle));
  });
}

bool Identification::trierLignesGardees(int colonne, bool croissant, const std::vector<int>& affiches) {
  if (!lignesRegistre_ || lignesRegistre_->dateDuJour() != partage::DateDuJour.toStdString()) return false;
  // The row each animal has among those held.
  std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  for (int r = 0; r < lignesRegistre_->lignesGardees(); ++r)
    if (const int n = lignesRegistre_->numeroDeRangee(r);
        n >= 1 && n <= kNumeroMax && rangee[static_cast<std::size_t>(n)] < 0)
      rangee[static_cast<std::size_t>(n)] = r;
  // The key of each shown animal read from the files, and its row there compared with the row held.
  std::vector<std::pair<std::string, int>> cles;
  cles.reserve(affiches.size());
  bool memes = true;
  parcourirClesTri(colonne, affiches, [&](int n, const char* i, const char* g, const char* s, std::string&& cle) {
    const int r = rangee[static_cast<std::size_t>(n)];
    if (!lignesRegistre_->memesOctets(r, i, g, s)) return memes = false;
    cles.emplace_back(std::move(cle), r);
    return true;
  });
  if (!memes) return false;
  rechargeGardee().oublier();
  lignesRegistre_->montrer(LignesRegistre::Cellules::Tri, ui::ordreDeTri(cles, croissant));
  ui::afficherTri(*grille1_, lignesRegistre_, ui::titresColonnes(colonnesTri()));
  return true;
}

void Identification::TrierGrille(int colonne, bool croissant) {
  const std::vector<int> affiches = numerosAffiches();
  ui::SansRedessin bloc(*grille1_);
  // The rows held serve again when the files still hold what they show.
  if (trierLignesGardees(colonne, croissant, affiches)) return;
  rechargeGardee().oublier();
  auto lignes = nouvellesLignes(LignesRegistre::Cellules::Tri);
  lignes->reserver(static_cast<int>(affiches.size()));
  lignes->mesurerEnAjoutant(grille1_->avanceCaracteres());
  // The key of each shown animal, read from the files with its row.
  std::vector<std::pair<std::string, int>> cles;
  cles.reserve(affiches.size());
  parcourirClesTri(colonne, affiches, [&](int n, const char* i, const char* g, const char* s, std::string&& cle) {
    cles.emplace_back(std::move(cle), lignes->lignesGardees());
    lignes->ajouter(n, i, g, s);
    return true;
  });
  lignes->ordonner(ui::ordreDeTri(cles, croissant));
  lignesRegistre_ = lignes;
  ui::afficherTri(*grille1_, std::move(lignes), ui::titresColonnes(colonnesTri()));
}

// --- Searches -------------------------------------------------------------------------------------

void Identification::OuvrirRecherche(int colonne) {
  const Panneau p = panneauRecherche(colonne);
  if (p == Panneau::Aucun) return;
  const int index = static_cast<int>(p);
  if (!cadreRecherche(index)) return;
  switch (p) {
    case Panneau::Numero:
      if (const int l = longueurNumeroNational(); l > 0) panneaux_->numero()->setMaxLength(l);
      ouvrirRecherche(*grille1_, colonne, index, panneaux_->codePays());
      break;
    case Panneau::Bande: ouvrirRecherche(*grille1_, colonne, index, panneaux_->nombre()); break;
    case Panneau::Age: ouvrirRecherche(*grille1_, colonne, index, panneaux_->ageDe()); break;
    case Panneau::Texte:
    case Panneau::Periode: ouvrirRecherche(*grille1_, colonne, index); break;
    case Panneau::Aucun: break;
  }
}

void Identification::ChercherAnimaux(int index) {
  Critere c;
  // The panel searches the column it was opened for.
  c.colonne = colonneDuPanneau(index);
  if (c.colonne <= 0) return;
  const ui::PanneauxRecherche& p = *panneaux_;
  c.pays = p.codePays()->text().toStdString();
  c.numero = p.numero()->text().toStdString();
  c.bande = p.nombre()->text().toStdString();
  c.texte = p.texte()->text().toStdString();
  c.debut = p.debut()->texte().toStdString();
  c.fin = p.fin()->texte().toStdString();
  c.ageDe = p.ageDe()->text().toStdString();
  c.ageA = p.ageA()->text().toStdString();
  c.uniteAge = p.uniteAge();
  c.cellulesTri = grille1_->texte(0, 3) == QString::fromUtf8(colonnesTri()[3].titre);

  if (const auto refus = verifierCritere(c, longueurNumeroNational())) {
    ui::erreur(this, q(refus->message), q(refus->titre));
    // The refused box, emptied, gets the focus back in the register.
    const auto vider = [](QLineEdit* boite) {
      boite->clear();
      ui::donnerFocus(boite);
    };
    switch (panneauRecherche(c.colonne)) {
      case Panneau::Numero: vider(p.numero()); break;
      case Panneau::Bande: vider(p.nombre()); break;
      case Panneau::Periode: panneaux_->reinitialiserPeriode(); break;
      case Panneau::Age: vider(p.ageA()); break;
      default: break;
    }
    return;
  }

  const std::vector<int> trouves = chercherAnimaux(numerosAffiches(), c, partage::DateDuJour.toStdString());
  if (trouves.empty()) {
    ui::erreur(this, q(texteCritere(c)) + QStringLiteral("\r") + QString::fromUtf8(kRienEnFichier));
    return;
  }
  afficherAnimaux(trouves);
  MasquerCadresRecherche();
}

void Identification::afficherAnimaux(const std::vector<int>& numeros) {
  ui::SansRedessin bloc(*grille1_);
  rechargeGardee().oublier();
  auto lignes = nouvellesLignes(LignesRegistre::Cellules::Recharge);
  lignes->reserver(static_cast<int>(numeros.size()));
  lignes->mesurerEnAjoutant(grille1_->avanceCaracteres());
  // Each animal's row, then the rows in the order given.
  std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  parcourirAnimauxNumerosOctets(numeros, lectureRegistre(), [&](int n, const char* i, const char* g, const char* s) {
    rangee[static_cast<std::size_t>(n)] = lignes->lignesGardees();
    lignes->ajouter(n, i, g, s);
  });
  std::vector<int> ordre;
  for (int n : numeros)
    if (n >= 1 && n <= kNumeroMax && rangee[static_cast<std::size_t>(n)] >= 0) ordre.push_back(rangee[static_cast<std::size_t>(n)]);
  lignes->ordonner(std::move(ordre));
  const bool vide = lignes->lignes() == 0;
  grille1_->remplir(lignes);
  lignesRegistre_ = std::move(lignes);
  ui::ecrireTitres(*grille1_, colonnesRegistre());
  if (vide) grille1_->setLignes(2);
  grille1_->ombrerAlternance(1);
  grille1_->setLigne(grille1_->lignes() > 1 ? 1 : 0);
}

}  // namespace korvel::registre
