#include "SanitaireListeTroupeau.h"

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Chemins.h"
#include "Conversions.h"
#include "Dates.h"
#include "FenetresTypes.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "GrilleFemelles.h"
#include "Listes.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"
#include "Texte.h"
#include "LignesEnregistrements.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {
namespace {

QStringList titresGrilleListe() {
  QStringList t;
  for (const char* x : titresListe()) t << QString::fromUtf8(x);
  return t;
}

}  // namespace

Sanitaire_ListeTroupeau::Sanitaire_ListeTroupeau(QWidget* parent)
    : ui::ListeTroupeau(kListeTroupeau, QRect(45, 3930, 15405, 3870), parent) {
  nommerMenu(QStringLiteral("MenuFlot2"), QStringLiteral("MenuFlottant2"), QStringLiteral("2"), QStringLiteral("MenuEnsemble"),
             QStringLiteral("Ensemble"));
  ui::Grille& g = *grille();
  g.setColonnes(kColonnesListe);
  g.setLignes(2);
  g.setMinimumHeight(ui::twipsEnPixels(3855));

  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->garderIndexPropre();
  calendrier_->placer(10680, 600, 4095, 2775);

  // The panels of the work number, of a number (never shown), of a text, of the categories, of a
  // period and of the lots, over the grid.
  ui::PanneauxRecherche* p = panneaux();
  p->ajouterNumero();
  p->ajouterNombre(4);
  p->ajouterTexte();
  p->ajouterListe(false);
  p->ajouterPeriode(calendrier_);
  p->ajouterLots({}, 9);
  p->placer(1, 1200, 960, 2655, 975);
  p->placer(2, 4320, 1440, 3855, 975);
  p->placer(3, 5760, 2280, 4815, 975);
  p->placer(5, 600, 0, 2895, 3800);
  p->placer(8, 6000, 960, 4575, 1455);
  p->placer(10, 2400, 0, 11295, 3800);
  calendrier_->raise();
}

ui::Grille* Sanitaire_ListeTroupeau::grilleSelection() {
  auto* sanitaire = ui::charger<Sanitaire>(ui::noms::kSanitaire);
  return sanitaire ? sanitaire->grille2() : nullptr;
}

void Sanitaire_ListeTroupeau::afficher(std::shared_ptr<ui::LignesEnregistrements> lignes,
                                       const std::array<int, kColonnesListe>& largeurs, int lignesMin) {
  ui::Grille& g = *grille();
  ui::SansRedessin bloc(g);
  // The rows of the last fill dropped before the cells are emptied (none left to blank).
  g.setLignes(2);
  g.vider();
  for (int c = 0; c < kColonnesListe; ++c) {
    g.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    g.setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    g.setLargeurColonne(c, largeurs[static_cast<std::size_t>(c)]);
    g.setTexte(0, c, QString::fromUtf8(titresListe()[static_cast<std::size_t>(c)]));
  }
  lignes_ = std::move(lignes);
  g.remplir(lignes_);
  if (g.lignes() < std::max(2, lignesMin)) g.setLignes(std::max(2, lignesMin));
  g.ombrerAlternance(1);
  g.setLigne(1);
  g.setColonne(1);
}

void Sanitaire_ListeTroupeau::RemplirListeTroupeau() {
  ui::Sablier sablier;
  // The herd option and "Sortis" as the health window left them, read at each fill.
  lectures_ = LecturesGardees();
  LignesListe lignes = enNotant(lectures_, [] {
    return chargerListe({partage::FiltreTroupeau[0], partage::FiltreTroupeau[1] != 0});
  });
  // The rows unchanged since the last fill keep the widths measured then.
  if (lignes_) lignes.source()->reprendreLargeurs(*lignes_);
  // The searches start from the animals in record order; the rows show the animal recorded last first.
  ensemble_.remplacer(lignes.numeros());
  lignes.inverser();
  afficher(lignes.source(), largeursListe(), grille()->lignes());
}

void Sanitaire_ListeTroupeau::OuvrirRecherche() {
  ui::Grille& g = *grille();
  ui::PanneauxRecherche& p = *panneaux();
  p.viderListe();
  g.setLigne(0);
  g.setColonne(colonneChoisie_);
  const QString titre = g.texte(0, colonneChoisie_);
  switch (colonneChoisie_) {
    case ListeIdentification:
      p.afficher(1, titre);
      p.numero()->setFocus();
      break;
    case ListeOrdre:
    case ListeObjet:
      p.afficher(3, titre);
      p.texte()->setFocus();
      break;
    case ListeLot:
      // Exactly the lots that are not deleted, the last recorded first.
      p.remplirLots(true);
      p.afficher(10);
      break;
    case ListeCategorie:
      p.afficher(5, titre);
      p.remplirListe(lireListe(chemins::Categories));
      break;
    case ListeDernInter:
    case ListeFinTrait:
    case ListeRappel:
      p.afficher(8, titre);
      p.fin()->setTexteOuVider(partage::DateDuJour);
      p.debut()->setFocus();
      break;
    default: break;
  }
}

void Sanitaire_ListeTroupeau::ChercherAnimaux(int) {
  // The criterion follows the column double-clicked last, whichever panel's button was pressed; the
  // period's order is not checked (a period that ends before it begins finds nothing).
  const ui::PanneauxRecherche& p = *panneaux();
  CritereListe c;
  c.colonne = colonneChoisie_;
  switch (c.colonne) {
    case ListeIdentification: c.texte = p.numero()->text().toStdString(); break;
    case ListeOrdre:
    case ListeObjet:
    case ListeOrd: c.texte = p.texte()->text().toStdString(); break;
    case ListeLot: c.texte = p.lotChoisi().toStdString(); break;
    case ListeCategorie:
      for (const QString& l : p.lignesChoisies()) c.categories.push_back(l.toStdString());
      break;
    default: break;
  }
  c.debut = cleDateLibre(p.debut()->texte().toStdString());
  c.fin = cleDateLibre(p.fin()->texte().toStdString());

  std::vector<char> trouve;
  std::vector<int> affichees;
  LignesListe lignes;
  {
    ui::Sablier sablier;
    trouve = animauxTrouves(ensemble_.numeros(), c);
    std::vector<int> candidats;
    for (int n : ensemble_.numeros())
      if (n >= 1 && n <= kNumeroMax && trouve[static_cast<std::size_t>(n)]) candidats.push_back(n);
    // Their rows; an animal deleted since the list was filled has none and is found no more.
    lectures_ = LecturesGardees();
    lignes = enNotant(lectures_, [&] { return lireAnimauxListe(candidats); });
    affichees = ensemble_.restreindre([&](int n) {
      return n >= 1 && n <= kNumeroMax && trouve[static_cast<std::size_t>(n)] && lignes.ligneDe(n) >= 0;
    });
  }
  if (affichees.empty()) {
    ui::erreur(this, q(texteCritere(c)) + QStringLiteral("\r") + ui::kRienEnFichierPeriode);
    RemplirListeTroupeau();
    return;
  }
  std::vector<int> ordre;
  ordre.reserve(affichees.size());
  for (int n : affichees) ordre.push_back(lignes.ligneDe(n));
  lignes.source()->ordonner(std::move(ordre));
  afficher(lignes.source(), largeursRechercheListe(), 2);
}

void Sanitaire_ListeTroupeau::TrierGrille(bool croissant) {
  ui::Grille& g = *grille();
  const int colonne = colonneChoisie_;
  // The animals of the rows shown, each with the key its cell gives; a row without animal takes no
  // part, and a grid without any is left as it is (an animal shown twice is listed twice).
  std::vector<int> numeros;
  std::vector<std::pair<int, std::string>> lues;
  const bool gardees = lignes_ && g.modele().source() == lignes_.get();
  if (gardees) {
    // The rows come untouched from the rows held: the keys from their texts, no cell of the grid made.
    ClesTriLignes cles;
    for (int i = 0; i < lignes_->lignes(); ++i) {
      const int n = lignes_->numero(i);
      if (n < 1 || n > kNumeroMax) continue;
      lues.emplace_back(n, cles.cle(*lignes_, i, colonne));
    }
  } else {
    for (int r = 1; r < g.lignes(); ++r) {
      const int n = g.numero(r);
      if (n < 1 || n > kNumeroMax) continue;
      lues.emplace_back(n, cleTriListe(g.texte(r, colonne).toStdString(), colonne));
    }
  }
  if (lues.empty()) return;
  numeros.reserve(lues.size());
  for (const auto& [n, cle] : lues) numeros.push_back(n);

  ui::Sablier sablier;
  // Their rows built again from the files, as the full load builds them; an animal deleted since
  // is left out. While the files the rows shown were made of are unchanged, the rows are those kept.
  LignesListe lignes;
  if (!gardees || !lectures_.inchangees() || !lignes.reprendre(*lignes_, numeros)) {
    lectures_ = LecturesGardees();
    lignes = enNotant(lectures_, [&] { return lireAnimauxListe(numeros); });
  }
  if (lignes_) lignes.source()->reprendreLargeurs(*lignes_);
  std::vector<std::pair<std::string, int>> cles;
  cles.reserve(lues.size());
  for (auto& [n, cle] : lues)
    if (const int r = lignes.ligneDe(n); r >= 0) cles.emplace_back(std::move(cle), r);
  lignes.source()->ordonner(ui::ordreDeTri(cles, croissant));
  lignes_ = lignes.source();
  ui::SansRedessin bloc(g);
  ui::afficherTri(g, lignes_, titresGrilleListe());
  for (int c = 0; c < kColonnesListe; ++c) {
    g.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    g.setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    g.setLargeurColonne(c, largeursListe()[static_cast<std::size_t>(c)]);
  }
  g.ombrerAlternance(1);
  g.setLigne(1);
  g.setColonne(1);
}

}  // namespace korvel::sanitaire
