#include "ReproListeTroupeau.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Conversions.h"
#include "Dates.h"
#include "Fichiers.h"
#include "FeuilleEvenementRepro.h"
#include "Grille.h"
#include "GrilleFemelles.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "ReglesRepro.h"
#include "Repro.h"
#include "Selection.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::repro {
namespace {

const QColor kFondListeFemelles(0, 103, 153);
const QColor kRougeListe(255, 0, 0);

// The columns the list searches: the work number, the lot, the category, the date of the last event.
const ui::CriteresFemelles& criteresListe() {
  static const ui::CriteresFemelles c = {{2, CritereFemelle::Numero},
                                         {5, CritereFemelle::Lot},
                                         {6, CritereFemelle::Categorie},
                                         {9, CritereFemelle::DernierEvenement}};
  return c;
}

// The widths of the planned date columns in a planned view.
constexpr int kLargeurDatePrevue = 1000;

}  // namespace

const QStringList& feuillesFermeesParListe() {
  static const QStringList l = {
      ui::noms::kReproInterventions, ui::noms::kReproListeTaureaux,      ui::noms::kReproPrescriptions,
      ui::noms::kReproSaisie,        ui::noms::kReproEntrees,            ui::noms::kReproGenealogie,
      ui::noms::kReproParametres,    ui::noms::kReproInterventionsCons, ui::noms::kReproPrescriptionsCons,
      ui::noms::kReproSaisieCons};
  return l;
}

const QStringList& feuillesFermeesParDoubleClic() {
  static const QStringList l = {ui::noms::kReproInterventions, ui::noms::kReproListeTaureaux,
                                ui::noms::kReproPrescriptions, ui::noms::kReproSaisie,
                                ui::noms::kReproEntrees,       ui::noms::kReproGenealogie};
  return l;
}

Repro_ListeTroupeau::Repro_ListeTroupeau(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kReproListeTroupeau);
  setWindowTitle(kTitreListeFemelles);
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  ui::colorerFond(this, kFondListeFemelles);

  grid2_ = new ui::Grille(this);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  grid2_->setColonnes(kColonnesFemelles);
  grid2_->setMinimumSize(ui::twipsEnPixels(9000), ui::twipsEnPixels(4000));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, ui::twipsEnPixels(90));
  l->addWidget(grid2_);
  connect(grid2_, &ui::Grille::doubleClic, this, [this](int, int) { AfficherMenuAnimal(); });
  connect(grid2_, &ui::Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { AjouterFemellesRepro(); });

  // The search panels over the grid, as designed; the calendar buttons of the period have nothing
  // to do here and its dates are taken as typed.
  panneaux_ = new ui::PanneauxRecherche(this);
  panneaux_->ajouterNumero();
  panneaux_->codePays()->hide();
  panneaux_->numero()->setMaxLength(5);
  panneaux_->ajouterTexte();
  panneaux_->ajouterListe(false, 0);
  panneaux_->ajouterPeriode(nullptr, {}, false);
  panneaux_->ajouterLots({}, 9);
  panneaux_->grilleLots()->setLargeurColonne(3, 0);
  panneaux_->placer(1, 1800, 600, 2655, 975);
  panneaux_->placer(3, 2640, 1680, 4815, 975);
  panneaux_->placer(5, 0, 0, 2895, 4215);
  panneaux_->placer(8, 6360, 600, 4575, 1455);
  panneaux_->placer(10, 720, 3120, 11295, 3975);
  connect(panneaux_, &ui::PanneauxRecherche::chercher, this, [this](int) { RemplirEtatFemelles(); });

  menuFlot2_ = new QMenu(QStringLiteral("MenuFlottant2"), this);
  menuFlot2_->setObjectName(QStringLiteral("MenuFlot2"));
  auto item = [this](const char* nom, const QString& legende) { return ui::ajouterElement(menuFlot2_, nom, legende); };
  connect(item("MenuFlotTriPlus2", QStringLiteral("Tri croissant")), &QAction::triggered, this, [this] { TrierGrille(true); });
  connect(item("MenuFlotTriMoins2", QStringLiteral("Tri décroissant")), &QAction::triggered, this,
          [this] { TrierGrille(false); });
  menuFlot2_->addSeparator()->setObjectName(QStringLiteral("MenuFlotSepar12"));
  connect(item("MenuFlotRecherche2", QStringLiteral("Recherche")), &QAction::triggered, this, [this] { OuvrirRecherche(); });
}

void Repro_ListeTroupeau::chargement() {
  MettreAuPremierPlan(1545, 840, 13665, 7515);
  partage::DateDuJour = q(dateDuJourSysteme());
  RemplirListeFemelles();
}

void Repro_ListeTroupeau::RemplirListeFemelles() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  vue_ = vueFemelles(partage::VueAgnelagesPrevus, partage::VueSevragesPrevus);
  const int planifiee = vue_ == VueFemelles::SevragesPrevus ? 14 : vue_ == VueFemelles::AgnelagesPrevus ? 15 : -1;
  ui::FemellesTenues marques;
  marques.date = partage::DateDuJour.toStdString();
  ListeFemelles liste = enNotant(marques.lectures, [&] {
    return listeFemelles(vue_, partage::FiltreTroupeau[0], partage::FiltreTroupeau[1] != 0, marques.date);
  });
  // The rows unchanged since the rows shown were made keep the widths measured then.
  ui::reprendreLargeursFemelles(*liste.lignes, grid2_->modele().source());
  {
    ui::SansRedessin bloc(*grid2_);
    ui::viderAvantRemplissage(*grid2_);
    ui::disposerGrilleFemelles(*grid2_, true);
    grid2_->setTexte(0, 14, QStringLiteral("Sevrage"));
    if (planifiee > 0) grid2_->setLargeurColonne(planifiee, kLargeurDatePrevue);
  }
  // The reproduction window's females grid shows the same planned date.
  if (auto* repro = qobject_cast<Repro*>(ui::fenetre(ui::noms::kRepro)); repro && planifiee > 0)
    repro->grille2()->setLargeurColonne(planifiee, kLargeurDatePrevue);

  ensemble_.remplacer(std::move(liste.retenues));
  // The normal view holds a row for every female retained, her newest event: the searches take
  // their rows from those while the files stay as they were read.
  tenues_ = {};
  if (vue_ == VueFemelles::Normale) {
    tenues_ = std::move(marques);
    tenues_.lignes = liste.lignes;
  }
  {
    ui::SansRedessin bloc(*grid2_);
    ui::afficherFemelles(*grid2_, liste.lignes, 2);
    // The planned dates in red on the rows of the females that show an event.
    ui::ModeleGrille& m = grid2_->modele();
    const ui::LignesEnregistrements& l = *liste.lignes;
    for (int i = 0; i < l.lignes(); ++i) {
      if (l.numero(i, 1) == 0) continue;
      m.setEncre(i + 1, 14, kRougeListe.rgb());
      m.setEncre(i + 1, 15, kRougeListe.rgb());
    }
  }
  ui::FermerFenetresFilles(feuillesFermeesParListe());
  QApplication::restoreOverrideCursor();
}

void Repro_ListeTroupeau::AfficherMenuAnimal() {
  colonneTri_ = grid2_->colonneSel();
  if (colonneTri_ == 10 || colonneTri_ > 15) return;
  if (ui::SelectionnerAnimalGrille(*grid2_, grid2_->ligneSel(), colonneTri_) == 0) return;
  ui::FermerFenetresFilles(feuillesFermeesParDoubleClic());
  grid2_->ouvrirMenu(menuFlot2_);
}

int Repro_ListeTroupeau::AjouterFemellesRepro() {
  auto* repro = qobject_cast<Repro*>(ui::fenetre(ui::noms::kRepro));
  if (!repro) return -1;
  ui::Grille& choisies = *repro->grille2();
  const int copiees = ui::AjouterASelection(*grid2_, choisies, {14, 15});
  if (copiees < 0) return copiees;
  // The current row: the last of the rows shaded (1, 3, 5 ...), on the last column.
  const int derniere = choisies.lignes() - 1;
  choisies.setLigne(derniere % 2 == 1 ? derniere : derniere - 1);
  choisies.setColonne(choisies.colonnes() - 1);
  if (partage::VueAgnelagesPrevus <= 0) return copiees;

  // The planned lambings: the event sheet for a lambing of the first female chosen, once a row was
  // copied and while a lambing can be recorded; the sheet takes the rank of the row selected, which
  // is hers.
  if (copiees == 0 || !ui::estDisponible(kNomSaisie) || !typeDisponible(Agnelage)) return copiees;
  choisies.setLigne(1);
  QWidget* saisie = ui::OuvrirFenetre(kNomSaisie);
  if (!saisie) return copiees;
  if (auto* cadre = saisie->findChild<QGroupBox*>(QStringLiteral("Frame1"))) cadre->setTitle(choisies.texte(1, 2).trimmed());
  partage::LotCourant = choisies.texte(1, 5).trimmed();
  restreindreSaisie(saisie, Agnelage, QStringLiteral("Agnelage"));
  ui::decharger(ui::noms::kReproListeTroupeau);
  return copiees;
}

void Repro_ListeTroupeau::OuvrirRecherche() {
  grid2_->setLigne(0);
  grid2_->setColonne(colonneTri_);
  panneaux_->OuvrirPanneau(panneauFemelles(colonneTri_), grid2_->texte(0, colonneTri_));
}

void Repro_ListeTroupeau::RemplirEtatFemelles() {
  ui::RemplirEtatFemelles(*grid2_, ensemble_, criteresListe(), colonneTri_, ui::valeursFemelles(*panneaux_),
                          partage::DateDuJour, this, ui::CandidatsFemelles::Ensemble, &tenues_);
}

void Repro_ListeTroupeau::TrierGrille(bool croissant) {
  ui::TrierFemelles(*grid2_, colonneTri_, croissant, partage::DateDuJour);
}

}  // namespace korvel::repro
