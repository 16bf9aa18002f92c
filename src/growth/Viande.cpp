#include "Viande.h"

#include <QEvent>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Horloge.h"
#include "Impression.h"
#include "LignesEnregistrements.h"
#include "Listes.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "Selection.h"
#include "Texte.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::croissance {
namespace {

const QColor kFondFenetre(128, 0, 0);
const QColor kFondEtiquette(192, 0, 0);
// The title of the period-order message of the window's date boxes.
const QString kTitrePeriodeViande = QStringLiteral("Production de Viande - Dates Début et Fin");
// The title of the message of "Consulter" when the period ends before it begins.
const QString kTitreConsulter = QStringLiteral("Mouvements - Dates Début et Fin");
const QString kAnneeIncorrecte = QStringLiteral("ANNEE - Nombre incorrect");

void masquerColonnes(ui::Grille& g, const std::vector<bool>& visibles) {
  for (int c = 1; c <= kColonnesReglables && c < static_cast<int>(visibles.size()); ++c)
    if (!visibles[static_cast<std::size_t>(c)]) g.setLargeurColonne(c, 0);
}

}  // namespace

void InitialiserGrilleViande(ui::Grille& g, bool reglages) {
  ui::SansRedessin bloc(g);
  ui::preparerGrille(g, colonnesRegistre());
  if (reglages) masquerColonnes(g, colonnesVisibles());
}

void disposerGrilleComplete(ui::Grille& g) { ui::disposerColonnes(g, colonnesCompletes(), false); }

Viande::Viande(QWidget* parent)
    : ui::FenetreRegistre(parent, ui::noms::kViande, kTitreViande,
                          {kConsultation, kListeTroupeau, kPesee, kParametres}) {
  // The band's colour, its texts white.
  QVBoxLayout* racine = construireCentre({0, 0, 0, 0}, 3, std::nullopt);
  ui::colorer(centre(), kFondFenetre);
  racine->addLayout(construireHaut());

  grille1_ = ajouterGrille(QStringLiteral("Grid1"), kColonnes, 2, false);
  grille1_->setMinimumWidth(ui::twipsEnPixels(15345));

  auto* milieu = new QHBoxLayout;
  milieu->setSpacing(ui::twipsEnPixels(465));
  milieu->addWidget(etiquette("Label3", QStringLiteral("  Animaux concernés"), 2295, kFondEtiquette));
  QPushButton* elevage = bouton("Command0_0", QStringLiteral("Elevage"), 1095);
  milieu->addWidget(elevage);
  milieu->addStretch();
  racine->addLayout(milieu);

  // Column 0 shows each chosen animal's record number, which the grid keeps for its row.
  grille2_ = ajouterGrille(QStringLiteral("Grid2"), kColonnes, 1, true);

  calendrier_ = new ui::FrameCalendrier(centre());
  calendrier_->placer(1560, 2520, 4095, 2775);
  calendrier_->lier(2, du_);
  calendrier_->lier(3, au_);
  calendrier_->brancher(findChild<QPushButton*>(QStringLiteral("CommandDate_2")), 2);
  calendrier_->brancher(findChild<QPushButton*>(QStringLiteral("CommandDate_3")), 3);
  setPeriode(du_, au_, calendrier_);

  ajouterPanneaux([this](int index) { ChercherAnimaux(index); });
  panneaux_->ajouterNumero();
  panneaux_->ajouterNombre(0);
  panneaux_->ajouterTexte();
  panneaux_->ajouterListe();
  panneaux_->ajouterPeriode(calendrier_, kTitrePeriodeViande);
  panneaux_->ajouterLots();
  // The period boxes check the order of the search panel's period when they are left.
  ui::installerChampPeriode(du_, panneaux_->debut(), panneaux_->fin(), kTitrePeriodeViande);
  ui::installerChampPeriode(au_, panneaux_->debut(), panneaux_->fin(), kTitrePeriodeViande);
  setImpression(colonnesImprimees(), kTitreImpression, kLargeurReference, kFinRegles, true);

  connect(elevage, &QPushButton::clicked, this, [this] { Elevage(); });
  connect(grille1_, &ui::Grille::doubleClic, this, [this](int l, int c) { doubleClic(l, c); });
  connect(grille2_, &ui::Grille::touche, this, [this](int cle) { ui::RetirerDeSelection(*grille2_, cle); });
  connect(grille2_, &ui::Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { SaisirPourSelection(); });

  construireMenus();

  // Another window of the program (the weighing sheet) makes the register refresh when it comes
  // back; a message box, a dialog or a pop-up menu does not. Loading has just filled the grid: the
  // first activation does not fill it again.
  suivreRetour(false);
}

QLayout* Viande::construireHaut() {
  QHBoxLayout* haut = ligneBande(2);
  du_ = boiteDateBande(QStringLiteral("MaskEdBoxDate_2"));
  au_ = boiteDateBande(QStringLiteral("MaskEdBoxDate_3"));
  haut->addWidget(etiquette("Label1", QStringLiteral("Du"), 495, kFondEtiquette));
  haut->addWidget(du_);
  haut->addWidget(bouton("CommandDate_2", QStringLiteral("..."), 495));
  haut->addWidget(etiquette("Label2", QStringLiteral("au"), 495, kFondEtiquette));
  haut->addWidget(au_);
  haut->addWidget(bouton("CommandDate_3", QStringLiteral("..."), 495));
  haut->addSpacing(ui::twipsEnPixels(345));
  QPushButton* consulter = bouton("Command1", QStringLiteral("Consulter"), 1335);
  haut->addWidget(consulter);
  haut->addStretch();

  // The herd option is only remembered for the next windows: the weighings are not filtered by it;
  // "Sortis" refreshes the register.
  haut->addWidget(cadreTroupeau({"Ensemble", "Reproducteurs", "Engraissement"}, 5775, kFondFenetre, {},
                                [this] { RemplirRegistreCroissance(); }));
  ajouterDetails(haut, [this] { Details(); });

  connect(consulter, &QPushButton::clicked, this, [this] { Consulter(); });
  return haut;
}

void Viande::construireMenus() {
  // "MENU GENERAL" with the milk item, captioned "Production laitière", before this module's own.
  ajouterMenuGeneral(ui::menuGeneralLaitAvantCroissance());

  ajouterEntreesRegistre({{QStringLiteral("MenuAffichage"), QStringLiteral("Affichage"), kParametres}});
  menuFlot_ = ajouterMenuRegistre(
      {{QStringLiteral("MenuFlotFiche"), QStringLiteral("Voir la Fiche complète"), kPesee,
        [this] { VoirFicheComplete(); }}},
      [this](bool c) { TrierGrille(c); }, [this] { OuvrirRecherche(); }, [this] { RemplirRegistreCroissance(); },
      false);
  connect(menuFlot_, &QMenu::aboutToShow, this, [this] { actualiserMenus(); });
  actualiserMenus();
}

void Viande::chargement() {
  commencerChargement(kTitreViande, ui::kTitreHorlogeViande);
  // The period of the last 365 days, today included.
  periodeParDefaut();
  reprendreFiltreTroupeau();

  InitialiserGrilleViande(*grille2_);
  RemplirRegistreCroissance();
  actualiserMenus();
}

void Viande::relireRegistre() { RemplirRegistreCroissance(); }

// --- The register ---------------------------------------------------------------------------------

void Viande::RemplirRegistreCroissance() {
  const Periode p = periode(du_->texte().toStdString(), au_->texte().toStdString());
  const bool sortis = partage::FiltreTroupeau[1] != 0;
  // The register's last fill, kept from one window to the next: for the same period and "Sortis"
  // box, the same rows serve again, their widths measured, while the files are as they were read.
  // Else they are read again into the storage of the window's fill before the one shown, the rows
  // shown kept to compare with. (The keeper lives as long as the program, so that rows let go after
  // the other statics still find it.)
  static auto* gardees = new ui::RemplissageGarde<ui::LignesEnregistrements>;
  std::shared_ptr<ui::LignesEnregistrements> lignes =
      gardees->obtenir(p.debut + '\n' + p.fin + '\n' + (sortis ? '1' : '0'), [&] {
        std::shared_ptr<ui::LignesEnregistrements> l = alternance_.prendre(descriptionRegistre());
        l->reserver(static_cast<std::size_t>(std::max(0, lireCompteur(compteurs::Viande))));
        remplirEnMesurant(
            *l,
            [&] {
              parcourirRegistreOctets(
                  p, sortis, [&](int n, const char* slot) { garderLigne(*l, n, slot); }, &partis_);
            },
            {}, &colonnesRegistre());
        // Newest record first.
        l->inverser();
        return l;
      });
  std::vector<int> numeros = lignes->numerosAffiches();
  {
    ui::SansRedessin bloc(*grille1_);
    InitialiserGrilleViande(*grille1_);
    montrerLignes(std::move(lignes));
    grille1_->setLigne(0);
  }
  ensemble_.remplacer(std::move(numeros));
  MasquerCadresRecherche();
}

std::shared_ptr<ui::LignesEnregistrements> Viande::lignesDesPesees(const std::vector<int>& numeros) {
  // The weighings read in one pass, then laid in the order asked.
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionRegistre());
  std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  parcourirPeseesOctets(numeros, [&](int n, const char* slot) {
    rangee[static_cast<std::size_t>(n)] = lignes->lignesGardees();
    garderLigne(*lignes, n, slot);
  });
  lignes->ordonner(ordreDesNumeros(rangee, numeros));
  return lignes;
}

std::vector<int> Viande::ordreDesNumeros(const std::vector<int>& rangee, const std::vector<int>& numeros) {
  std::vector<int> ordre;
  ordre.reserve(numeros.size());
  for (int n : numeros) {
    const int r = n >= 1 && n <= kNumeroMax ? rangee[static_cast<std::size_t>(n)] : -1;
    if (r >= 0) ordre.push_back(r);
  }
  return ordre;
}

void Viande::afficherPesees(std::shared_ptr<ui::LignesEnregistrements> lignes) {
  ui::SansRedessin bloc(*grille1_);
  InitialiserGrilleViande(*grille1_, false);
  montrerLignes(std::move(lignes));
  grille1_->setLigne(0);
}

void Viande::appliquerColonnes(const std::vector<bool>& visibles) {
  disposerGrilleComplete(*grille1_);
  masquerColonnes(*grille1_, visibles);
  colorerLabel0(colonnesMasquees(visibles));
}

std::vector<ui::Grille*> Viande::grillesDisposees() {
  std::vector<ui::Grille*> g = {grille1_, grille2_};
  // Reaching the pick list's grid loads the list, unshown, when it is not open.
  if (ui::estDisponible(kListeTroupeau))
    if (QWidget* liste = ui::charger(kListeTroupeau))
      if (auto* grille = liste->findChild<ui::Grille*>(QStringLiteral("Grid1"))) g.push_back(grille);
  return g;
}

void Viande::Details() {
  if (!signaleColonnesMasquees_) {
    colorerLabel0(true);
    const auto visibles = colonnesVisibles();
    for (ui::Grille* g : grillesDisposees()) masquerColonnes(*g, visibles);
  } else {
    colorerLabel0(false);
    for (ui::Grille* g : grillesDisposees()) disposerGrilleComplete(*g);
  }
}

// --- Commands of the two grids --------------------------------------------------------------------

void Viande::Consulter() {
  // No end date: nothing to consult; a refused period empties no box.
  if (ui::ValiderPeriode(this, du_, au_, kTitreConsulter, false)) RemplirRegistreCroissance();
}

void Viande::Elevage() {
  if (!ui::estDisponible(kListeTroupeau)) return;
  InitialiserGrilleViande(*grille2_);
  ui::OuvrirFenetre(kListeTroupeau);
}

void Viande::doubleClic(int ligne, int colonne) {
  colonneChoisie_ = colonne;
  partage::NumAnimalCourant = static_cast<std::int16_t>(ui::SelectionnerAnimalGrille(*grille1_, ligne, colonne));
  if (partage::NumAnimalCourant == 0) return;
  actualiserMenus();
  grille1_->ouvrirMenu(menuFlot_);
}

void Viande::VoirFicheComplete() {
  if (!ui::estDisponible(kPesee)) return;
  const int ligne = grille1_->ligneSel();
  if (ligne < 1 || grille1_->texte(ligne, 0).trimmed().isEmpty()) return;
  InitialiserGrilleViande(*grille2_);
  for (int c = 0; c < grille1_->colonnes(); ++c) grille2_->setTexte(1, c, grille1_->texte(ligne, c));
  // The weighing sheet takes the age of Grid2 as the age today: the age of that earlier weighing
  // is brought up to today.
  const int n = grille1_->numero(ligne);
  if (n >= 1 && n <= kNumeroMax)
    if (const auto v = lirePesee(n))
      if (const auto age = ageAujourdhui(*v, partage::DateDuJour.toStdString())) grille2_->setTexte(1, ColAge, q(*age));
  ui::decharger(kListeTroupeau);
  ui::OuvrirFenetre(kPesee);
}

void Viande::SaisirPourSelection() { ui::SaisirPourSelection(*grille2_, kListeTroupeau, kPesee); }

// --- Searches -------------------------------------------------------------------------------------

void Viande::OuvrirRecherche() {
  panneaux_->viderListe();
  // The lots in their order in the file.
  ouvrirRecherche(*grille1_, colonneChoisie_, panneauRecherche(colonneChoisie_), nullptr, {}, false);
}

void Viande::ChercherAnimaux(int index) {
  if (index == 2 && !panneaux_->verifierLongueur(panneaux_->nombre(), 4, kAnneeIncorrecte)) return;
  if (index == 8 && !panneaux_->verifierPeriode()) return;

  // The criterion follows the column double-clicked last, whichever panel's button was pressed.
  Critere c;
  c.colonne = colonneChoisie_;
  switch (c.colonne) {
    case ColIdentification: c.texte = panneaux_->numero()->text().trimmed().toStdString(); break;
    case ColBande: c.texte = panneaux_->nombre()->text().trimmed().toStdString(); break;
    case ColOrdre: c.texte = panneaux_->texte()->text().trimmed().toStdString(); break;
    case ColCategorie:
      for (const QString& l : panneaux_->lignesChoisies()) {
        c.categories.push_back(l.toStdString());
        c.texte = l.toStdString();
      }
      break;
    case ColLot: c.texte = panneaux_->lotChoisi().toStdString(); break;
    default: break;
  }
  c.debut = cleDate(panneaux_->debut()->texte().trimmed().toStdString());
  c.fin = cleDate(panneaux_->fin()->texte().trimmed().toStdString());

  // The weighings of the set read in one pass: those kept keep their rows.
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionRegistre());
  std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  const Disposition<EnrViande>& compares = dispositionRecherche(c.colonne);
  EnrViande v{};
  parcourirPeseesOctets(ensemble_.numeros(), [&](int n, const char* slot) {
    compares.decoder(slot, v);
    if (!retenue(v, c)) return;
    rangee[static_cast<std::size_t>(n)] = lignes->lignesGardees();
    garderLigne(*lignes, n, slot);
  });
  const std::vector<int> affichees = ensemble_.restreindre([&](int n) {
    return n >= 1 && n <= kNumeroMax && rangee[static_cast<std::size_t>(n)] >= 0;
  });
  if (affichees.empty()) {
    ui::erreur(this, messageRienEnFichier(c));
    RemplirRegistreCroissance();
    return;
  }
  lignes->ordonner(ordreDesNumeros(rangee, affichees));
  afficherPesees(std::move(lignes));
  MasquerCadresRecherche();
}

// --- Sort -----------------------------------------------------------------------------

void Viande::TrierGrille(bool croissant) {
  // The rows shown, as they were read: the rows held while the grid shows them untouched, else
  // the weighings of its rows read again.
  ui::SansRedessin bloc(*grille1_);
  // The usual layout without the settings: the columns they hide show until the next refresh.
  ui::disposerColonnes(*grille1_, colonnesRegistre(), false);
  trierLignes(lignesDesPesees, cleTriLigne(colonneChoisie_), croissant, colonnesRegistre());
}

}  // namespace korvel::croissance
