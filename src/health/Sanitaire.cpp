#include "Sanitaire.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Horloge.h"
#include "Impression.h"
#include "InterventionsSanitaires.h"
#include "LignesEnregistrements.h"
#include "Listes.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "ParcoursCompte.h"
#include "Partage.h"
#include "Selection.h"
#include "Texte.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {
namespace {

const QString kTitreSanitaire = QStringLiteral("Trevane - Korvel - Interventions sanitaires");
const QString kTitreEffacement = QStringLiteral("Suppression d'un enregistrement sanitaire");
const QString kTitreLabel3 = QStringLiteral("Nouvelle intervention - Animaux concernés :");

}  // namespace

const QStringList& fenetresFillesSanitaire() {
  static const QStringList l = {kBatiments, kInterventions,     kPrescriptions,    kListeTroupeau,
                                kParametres, kInterventionsCons, kPrescriptionsCons};
  return l;
}

const std::array<const char*, kColonnesSelection>& titresSelection() {
  static const std::array<const char*, kColonnesSelection> t = {
      "N° animal", "N° acte", "N° Identification", "Bande", "Nom", "Lot", "Catégorie", "Etat (F)", "Dern.Inter",
      "Objet",     "Ord",     "Obs",               "Fin Trait.", "Rappel"};
  return t;
}

const std::array<int, kColonnesSelection>& largeursSelection() {
  static const std::array<int, kColonnesSelection> l = {0, 0, 2000, 0, 0, 1500, 1500, 0, 1000, 2000, 500, 2000, 1000, 500};
  return l;
}

void preparerSelection(ui::Grille& g) {
  ui::SansRedessin bloc(g);
  if (g.colonnes() != kColonnesSelection) g.setColonnes(kColonnesSelection);
  g.vider();
  g.setLignes(2);
  for (int c = 0; c < kColonnesSelection; ++c) {
    g.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    g.setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    g.setLargeurColonne(c, largeursSelection()[static_cast<std::size_t>(c)]);
    g.setTexte(0, c, QString::fromUtf8(titresSelection()[static_cast<std::size_t>(c)]));
  }
}

Sanitaire::Sanitaire(QWidget* parent)
    : ui::FenetreRegistre(parent, ui::noms::kSanitaire, kTitreSanitaire, fenetresFillesSanitaire()) {
  QVBoxLayout* racine = construireCentre({0, 0, 0, 0}, 3, std::nullopt);

  calendrier_ = new ui::FrameCalendrier(centre());
  calendrier_->garderIndexPropre();
  racine->addLayout(construireHaut());

  grille1_ = ajouterGrille(QStringLiteral("Grid1"), kColonnes, 2, false);
  grille1_->setMinimumSize(ui::twipsEnPixels(9000), ui::twipsEnPixels(3000));

  auto* milieu = new QHBoxLayout;
  QLabel* label3 = etiquette("Label3", kTitreLabel3);
  milieu->addSpacing(ui::twipsEnPixels(120));
  milieu->addWidget(label3);
  // "Elevage" stands at its design place, or after the caption when the font needs more room.
  milieu->addSpacing(std::max(8, ui::twipsEnPixels(5760) - label3->sizeHint().width()));
  elevage_ = bouton("Command0", QStringLiteral("Elevage"), 1095);
  milieu->addWidget(elevage_);
  milieu->addStretch();
  racine->addLayout(milieu);

  // Column 0 shows each chosen animal's record number, which the grid keeps for its row.
  grille2_ = ajouterGrille(QStringLiteral("Grid2"), kColonnesSelection, 1, true);
  grille2_->setMinimumSize(ui::twipsEnPixels(9000), ui::twipsEnPixels(1500));
  ui::installerRetraitSelection(grille2_);

  calendrier_->placer(2880, 1680, 4095, 2775);
  ajouterPanneaux([this](int index) { ChercherInterventions(index); });
  panneaux_->ajouterNumero();
  panneaux_->ajouterTexte();
  panneaux_->ajouterListe(false);
  panneaux_->ajouterPeriode(calendrier_);
  panneaux_->ajouterLots({}, 9);
  setImpression(colonnesImprimees(), QString::fromUtf8(kTitreImpression), kLargeurImpression, kFinRegles, true);

  connect(elevage_, &QPushButton::clicked, this, [this] { Elevage(); });
  connect(grille1_, &ui::Grille::doubleClic, this, [this](int l, int c) { doubleClic(l, c); });
  connect(grille2_, &ui::Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { SaisirPourSelection(); });

  construireMenus();
  // Loading has just filled the register: the first activation does not fill it again.
  suivreRetour(false);
}

QLayout* Sanitaire::construireHaut() {
  QHBoxLayout* haut = ligneBande(2);
  auto date = [&](int index, int bouton) {
    auto boites = boiteDate(centre(), calendrier_, index, QStringLiteral("MaskEdBoxDate_%1").arg(index),
                            QStringLiteral("CommandDate_%1").arg(bouton));
    ui::BoiteMasquee* b = boites.first;
    b->setMinimumWidth(std::max(ui::twipsEnPixels(1095), b->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8));
    return boites;
  };
  // "Du" box 2 with its button 2; "au" box 3 with the button beside it, CommandDate_0.
  auto [du, boutonDu] = date(2, 2);
  auto [au, boutonAu] = date(3, 0);
  du_ = du;
  au_ = au;
  setPeriode(du_, au_, calendrier_);
  haut->addWidget(etiquette("Label1", QStringLiteral(" Du")));
  haut->addWidget(du_);
  haut->addWidget(boutonDu);
  haut->addWidget(etiquette("Label2", QStringLiteral(" au")));
  haut->addWidget(au_);
  haut->addWidget(boutonAu);
  haut->addStretch();

  // The herd filter is kept for the pick list; the register is not filtered by it.
  haut->addWidget(cadreTroupeau({"Ensemble", "Reproducteurs", "Engraissement"}, 5775));
  ajouterDetails(haut, [this] { Details(); });
  return haut;
}

void Sanitaire::construireMenus() {
  // "MENU GENERAL" with "Production laitière" before "Croissance - Engraissement".
  ajouterMenuGeneral(ui::menuGeneralLaitAvantCroissance());

  ajouterEntreesRegistre({
      {QStringLiteral("MenuCarnetSanitaire"), QStringLiteral("Carnet sanitaire"), kCarnet},
      {QStringLiteral("MenuBâtiments"), QStringLiteral("Bâtiments"), kBatiments},
      {QStringLiteral("MenuAffichage"), QStringLiteral("Affichage"), kParametres},
  });
  menuFlot_ = ajouterMenuRegistre(
      {
          {QStringLiteral("MenuFlotFiche"), QStringLiteral("Voir la Fiche complète"), kInterventionsCons},
          ui::separateurMenu(QStringLiteral("MenuFlotSepar00")),
          {QStringLiteral("MenuFlotEffacer"), QStringLiteral("Effacer l'enregistrement"), {},
           [this] { EffacerIntervention(); }},
      },
      [this](bool c) { TrierGrille(c); }, [this] { OuvrirRecherche(); }, [this] { EnsembleDuTroupeau(); }, true);
  connect(menuFlot_, &QMenu::aboutToShow, this, [this] { actualiserMenus(); });
  actualiserMenus();
}

void Sanitaire::actualiserMenus() {
  ui::FenetreModule::actualiserMenus();
  elevage_->setEnabled(ui::estDisponible(kListeTroupeau));
}

// --- Loading and activation ----------------------------------------------------------------------

void Sanitaire::chargement() {
  commencerChargement(kTitreSanitaire, ui::kTitreHorlogeSanitaire);
  // The period of the last 365 days, today included.
  periodeParDefaut();
  preparerSelection(*grille2_);
  relireRegistre();
}

void Sanitaire::relireRegistre() {
  reprendreFiltreTroupeau();
  actualiserMenus();
  Recharge();
}

// --- The register ----------------------------------------------------------------------------------

void Sanitaire::disposer(Vue v) { ui::disposerColonnes(*grille1_, colonnes(v), false); }

void Sanitaire::masquerColonnes(const Drapeaux& d) {
  for (int k = 1; k <= kDrapeaux; ++k)
    if (d[static_cast<std::size_t>(k)] == 0) {
      grille1_->setLargeurColonne(k + 1, 0);
      colorerLabel0(true);
    }
}

void Sanitaire::remplirRegistre(Vue v, bool bandeVideSiZero) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The register's last fill, kept from one window to the next: the same rows serve again, their
  // widths measured, while the files are as they were read (the two layouts of the band apart).
  // (The instance lives as long as the program, so that rows let go after the other statics still
  // find it.)
  static auto* gardees = new ui::RemplissageGarde<ui::LignesEnregistrements>;
  std::shared_ptr<ui::LignesEnregistrements> lignes = gardees->obtenir(bandeVideSiZero ? "vide" : "chiffres", [&] {
    std::shared_ptr<ui::LignesEnregistrements> l =
        std::make_shared<ui::LignesEnregistrements>(descriptionRegistre(bandeVideSiZero));
    l->reserver(static_cast<std::size_t>(std::max(0, derniereIntervention())));
    // The band's column measured again when it was written the other way.
    const bool memeBande = !lignes_ || &lignes_->description() == &l->description();
    remplirEnMesurant(
        *l, [&] { parcourirInterventionsOctets([&](int k, const char* slot) { ajouterLigneRegistre(*l, k, slot); }); },
        memeBande ? std::vector<int>{} : std::vector<int>{ColBande}, &colonnes(v));
    // Newest record first.
    l->inverser();
    return l;
  });
  // The searches start from the records in file order.
  std::vector<int> numeros;
  numeros.reserve(static_cast<std::size_t>(lignes->lignesGardees()));
  for (int r = 0; r < lignes->lignesGardees(); ++r) numeros.push_back(lignes->numeroDeRangee(r));
  afficherLignes(std::move(lignes), v, true);
  ensemble_.remplacer(std::move(numeros));
  QApplication::restoreOverrideCursor();
}

void Sanitaire::Recharge() { remplirRegistre(Vue::Recharge, true); }

void Sanitaire::EnsembleDuTroupeau() { remplirRegistre(Vue::Ensemble, false); }

void Sanitaire::afficherLignes(std::shared_ptr<ui::LignesEnregistrements> lignes, Vue v, bool reglages) {
  ui::SansRedessin bloc(*grille1_);
  // The rows replaced whole (texts and colours); the titles written again.
  grille1_->setLignes(2);
  disposer(v);
  ui::ecrireTitres(*grille1_, colonnesRegistre());
  if (reglages) masquerColonnes(lireDrapeaux());
  montrerLignes(std::move(lignes));
  grille1_->setLigne(1);
  grille1_->setColonne(1);
}

void Sanitaire::Details() {
  if (!signaleColonnesMasquees_) {
    // The chosen columns: those of value 0 hidden, the others as they are.
    colorerLabel0(true);
    masquerColonnes(lireDrapeaux());
    return;
  }
  colorerLabel0(false);
  disposer(Vue::Details);
}

void Sanitaire::appliquerColonnes(const Drapeaux& d) {
  disposer(Vue::Parametres);
  colorerLabel0(false);
  masquerColonnes(d);
}

// --- The selection of a new intervention ---------------------------------------------------------------

void Sanitaire::Elevage() {
  if (!ui::estDisponible(kListeTroupeau)) return;
  preparerSelection(*grille2_);
  ui::OuvrirFenetre(kListeTroupeau);
}

void Sanitaire::SaisirPourSelection() { ui::SaisirPourSelection(*grille2_, kListeTroupeau, kInterventions); }

// --- The double-click and the deletion ---------------------------------------------------------------

void Sanitaire::doubleClic(int ligne, int colonne) {
  colonneChoisie_ = colonne;
  grille1_->setLigne(ligne);
  grille1_->setColonne(0);
  // The intervention of the row, when the file still holds it.
  const int n = grille1_->numero(ligne);
  interventionChoisie_ = n >= 1 && n <= kNumeroMax && lireIntervention(n) ? n : 0;
  partage::NumMedicCourant = static_cast<std::int16_t>(interventionChoisie_);
  if (interventionChoisie_ == 0) return;
  grille1_->setLigne(ligne);
  grille1_->setColonne(colonne);
  ui::marquerCellule(*grille1_, ligne, colonne);
  // Open sheets are closed without saving.
  ui::FermerFenetresFilles(fenetresFillesSanitaire());
  actualiserMenus();
  grille1_->ouvrirMenu(menuFlot_);
}

void Sanitaire::EffacerIntervention() {
  const int n = interventionChoisie_;
  // A refused write leaves the intervention listed: nothing is reloaded.
  if (!confirmerEffacement(kTitreEffacement, [n]() -> std::optional<Resultat> {
        const auto plan = planifierEffacement(n);
        return plan ? std::optional<Resultat>(executerEffacement(*plan)) : std::nullopt;
      }))
    return;
  interventionChoisie_ = 0;
  Recharge();
}

// --- Searches -------------------------------------------------------------------------------------------

void Sanitaire::OuvrirRecherche() {
  panneaux_->viderListe();
  const int index = panneauRecherche(colonneChoisie_);
  if (index == 5) {
    // The ailments' list, not the categories.
    panneaux_->afficher(5, preparerRecherche(*grille1_, colonneChoisie_, 5));
    panneaux_->remplirListe(lireListe(chemins::Affections));
    return;
  }
  ouvrirRecherche(*grille1_, colonneChoisie_, index);
}

void Sanitaire::ChercherInterventions(int index) {
  if (index == 8 && !panneaux_->verifierPeriode()) return;

  // The criterion follows the column double-clicked last, whichever panel's button was pressed.
  Critere c;
  c.colonne = colonneChoisie_;
  switch (c.colonne) {
    case ColIdentification:
      c.texte = (panneaux_->codePays()->text().trimmed() + panneaux_->numero()->text().trimmed()).toStdString();
      break;
    case ColNom: c.texte = panneaux_->texte()->text().trimmed().toStdString(); break;
    case ColLot: c.texte = panneaux_->lotChoisi().trimmed().toStdString(); break;
    case ColObjet:
      for (const QString& o : panneaux_->lignesChoisies()) {
        c.objets.push_back(o.toStdString());
        c.texte = o.toStdString();
      }
      break;
    default: break;
  }
  c.debut = cleDate(panneaux_->debut()->texte().toStdString());
  c.fin = cleDate(panneaux_->fin()->texte().toStdString());

  // The interventions of the set that match, with their rows, in one pass of the file; only the
  // fields the criterion compares are decoded.
  std::vector<int> indice(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  auto lues = std::make_shared<ui::LignesEnregistrements>(descriptionRegistre(false));
  lues->reserver(ensemble_.numeros().size());
  const Disposition<EnrMedic>& compares = dispositionCritere(c.colonne);
  EnrMedic e;
  parcourirInterventionsOctets(ensemble_.numeros(), [&](int n, const char* slot) {
    compares.decoder(slot, e);
    if (!retenue(e, c)) return;
    indice[static_cast<std::size_t>(n)] = lues->lignesGardees();
    ajouterLigneRegistre(*lues, n, slot);
  });
  // The rows as the register held them (a search that keeps every row of the register) keep the
  // widths measured then, the band's column measured again when it was written the other way.
  if (lignes_)
    lues->reprendreLargeurs(*lignes_, &lignes_->description() == &lues->description() ? std::vector<int>{}
                                                                                      : std::vector<int>{ColBande});
  const std::vector<int> affichees = ensemble_.restreindre([&](int n) {
    return n >= 1 && n <= kNumeroMax && indice[static_cast<std::size_t>(n)] >= 0;
  });
  std::vector<int> ordre;
  ordre.reserve(affichees.size());
  for (int n : affichees) {
    const int i = indice[static_cast<std::size_t>(n)];
    if (i < 0) continue;
    ordre.push_back(i);
    indice[static_cast<std::size_t>(n)] = -1;
  }
  lues->ordonner(std::move(ordre));
  // The searches list the columns without the settings, the bands in digits.
  afficherLignes(std::move(lues), Vue::Ensemble, false);
  if (affichees.empty()) ui::erreur(this, q(messageRienEnFichier(c)));
}

// --- Sort --------------------------------------------------------------------------------------

void Sanitaire::TrierGrille(bool croissant) {
  // The interventions shown, each once, with the row of the rows held that shows it (its adding
  // place).
  std::vector<int> numeros;
  std::vector<int> ligneDe(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  if (lignes_) {
    std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
    for (int i = 0; i < lignes_->lignes(); ++i) {
      const int n = lignes_->numero(i);
      if (n >= 1 && n <= kNumeroMax && rangee[static_cast<std::size_t>(n)] < 0)
        rangee[static_cast<std::size_t>(n)] = lignes_->rangeeDeLigne(i);
    }
    for (int n : ui::numerosDesLignes(*grille1_)) {
      if (n < 1 || n > kNumeroMax || ligneDe[static_cast<std::size_t>(n)] >= 0 || rangee[static_cast<std::size_t>(n)] < 0)
        continue;
      numeros.push_back(n);
      ligneDe[static_cast<std::size_t>(n)] = rangee[static_cast<std::size_t>(n)];
    }
  }
  // Their keys and bands read from the file in one pass (an intervention deleted since has none, and
  // is left out); the rows as the grid shows them, the band in digits.
  const int colonne = colonneChoisie_;
  const Disposition<EnrMedic>& lus = dispositionCleTri(colonne);
  static const Champ<EnrMedic>& bande = champ<EnrMedic>("Bande");
  const int fin = partRegistre().fin();
  std::vector<std::optional<std::string>> cleDe(static_cast<std::size_t>(kNumeroMax) + 1);
  std::vector<std::array<char, 2>> bandeDe(static_cast<std::size_t>(kNumeroMax) + 1);
  EnrMedic e;
  parcourirInterventionsOctets(numeros, [&](int n, const char* slot) {
    lus.decoder(slot, e);
    cleDe[static_cast<std::size_t>(n)] = cleTri(e, colonne);
    bandeDe[static_cast<std::size_t>(n)] = {slot[bande.position], slot[bande.position + 1]};
  });
  // Every row held, in the same places (those shown with their band as read now), so that the rows
  // unchanged keep the widths measured; then those shown with a key, in the grid's order, ordered as
  // the sorted list orders them.
  auto triees = std::make_shared<ui::LignesEnregistrements>(descriptionRegistre(false));
  std::vector<std::pair<std::string, int>> cles;
  if (lignes_ && triees->copierRangees(*lignes_)) {
    const int gardees = lignes_->lignesGardees();
    for (int r = 0; r < gardees; ++r) {
      const int n = lignes_->numeroDeRangee(r);
      if (n < 1 || n > kNumeroMax || ligneDe[static_cast<std::size_t>(n)] != r || !cleDe[static_cast<std::size_t>(n)])
        continue;
      triees->ecrireOctets(r, static_cast<std::size_t>(fin + 1), bandeDe[static_cast<std::size_t>(n)].data(), 2);
    }
    triees->reprendreLargeurs(*lignes_, {ColBande});
  }
  cles.reserve(numeros.size());
  for (int n : numeros) {
    std::optional<std::string>& cle = cleDe[static_cast<std::size_t>(n)];
    if (!cle) continue;
    cles.emplace_back(std::move(*cle), ligneDe[static_cast<std::size_t>(n)]);
  }
  triees->ordonner(ui::ordreDeTri(cles, croissant));
  lignes_ = triees;
  ui::SansRedessin bloc(*grille1_);
  ui::afficherTri(*grille1_, std::move(triees), ui::titresColonnes(colonnesRegistre()));
  grille1_->setLigne(1);
  grille1_->setColonne(1);
}

}  // namespace korvel::sanitaire
