#include "FenetresTypes.h"
#include "ViandeListeTroupeau.h"

#include <QGroupBox>
#include <QLineEdit>

#include "Chemins.h"
#include "Conversions.h"
#include "Grille.h"
#include "Listes.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Selection.h"
#include "Texte.h"
#include "TriGrille.h"
#include "TroupeauCroissance.h"
#include "Viande.h"
#include "NomsFenetres.h"

namespace korvel::croissance {
namespace {

const QColor kFondListe(255, 0, 0);
const QColor kFondPanneau(213, 180, 159);

}  // namespace

Viande_ListeTroupeau::Viande_ListeTroupeau(QWidget* parent)
    : ui::ListeTroupeau(kListeTroupeau, QRect(45, 3135, 15105, 4470), parent) {
  ui::colorer(this, kFondListe, Qt::black);
  grille()->setColonnes(kColonnes);
  grille()->setMinimumHeight(ui::twipsEnPixels(4395));

  // The panels of the number (its country box hidden, taking every key), of the band (never
  // shown), of the order, of the categories and of the lots.
  ui::PanneauxRecherche* p = panneaux();
  p->ajouterNumero(false);
  p->codePays()->hide();
  p->numero()->setMaxLength(5);
  p->ajouterNombre(4);
  p->ajouterTexte();
  p->ajouterListe();
  p->ajouterLots();
  p->placer(1, 1200, 960, 2655, 975);
  p->placer(2, 4320, 1440, 3855, 975);
  p->placer(3, 5760, 2280, 4815, 975);
  p->placer(5, 600, 120, 2895, 4215);
  p->placer(10, 2400, 360, 11295, 3975);
  QFont gras = font();
  gras.setBold(true);
  for (int i : {1, 2, 3, 5, 10})
    if (QGroupBox* c = p->cadre(i)) {
      ui::colorer(c, kFondPanneau, Qt::white);
      c->setFont(gras);
    }
}

bool Viande_ListeTroupeau::menuSurColonne(int colonne) const { return colonne <= ColCategorie || colonne == ColLot; }

void Viande_ListeTroupeau::animalChoisi(int numero) { partage::NumAnimalCourant = static_cast<std::int16_t>(numero); }

ui::Grille* Viande_ListeTroupeau::grilleSelection() {
  auto* viande = ui::charger<Viande>(ui::noms::kViande);
  return viande ? viande->grille2() : nullptr;
}

void Viande_ListeTroupeau::afficher(const std::shared_ptr<ui::LignesEnregistrements>& lignes) {
  ui::Grille& g = *grille();
  ui::SansRedessin bloc(g);
  InitialiserGrilleViande(g);
  const bool vide = lignes->lignes() == 0;
  g.remplir(lignes);
  if (vide) g.setLignes(2);
  g.ombrerAlternance(1);
  g.setLigne(1);
  g.setColonne(1);
}

void Viande_ListeTroupeau::RemplirListeTroupeau() {
  const ChoixTroupeau choix{partage::FiltreTroupeau[0], partage::FiltreTroupeau[1] != 0};
  const std::string date = partage::DateDuJour.toStdString();
  // The rows of the last full load of the same choice, where a read of the files would give them
  // as they are; else the files read again.
  if (rechargerTroupeauTenu(tenu_, choix, date)) return afficher(tenu_.lignes);
  // The new rows into the storage of the rows before the ones held, those kept to compare with.
  TroupeauTenu avant = std::move(tenu_);
  tenu_ = {};
  LignesTroupeau lignes = chargerTroupeau(choix, date, std::move(reserve_), grille()->avanceCaracteres(), &avant);
  afficher(lignes.source());
  tenu_ = lignes.tenu();
  reserve_ = std::move(avant.lignes);
}

void Viande_ListeTroupeau::OuvrirRecherche() {
  ui::Grille& g = *grille();
  ui::PanneauxRecherche& p = *panneaux();
  g.setLigne(0);
  g.setColonne(colonneChoisie_);
  const QString titre = g.texte(0, colonneChoisie_);
  switch (colonneChoisie_) {
    case ColIdentification:
      p.afficher(1, titre);
      p.numero()->setFocus();
      break;
    case ColOrdre:
      p.afficher(3, titre);
      p.texte()->setFocus();
      break;
    case ColCategorie:
      p.afficher(5, titre);
      p.viderListe();
      p.remplirListe(lireListe(chemins::Categories));
      break;
    case ColLot:
      p.afficher(10);
      // Exactly the lots that are not deleted, the highest lot number first.
      p.remplirLots(true);
      break;
    default: break;
  }
}

void Viande_ListeTroupeau::ChercherAnimaux(int) {
  // The criterion follows the column double-clicked last, whichever panel's button was pressed.
  const ui::PanneauxRecherche& p = *panneaux();
  CritereTroupeau c;
  c.colonne = colonneChoisie_;
  switch (c.colonne) {
    case ColIdentification: c.texte = p.numero()->text().toStdString(); break;
    case ColOrdre: c.texte = p.texte()->text().toStdString(); break;
    case ColCategorie:
      for (const QString& l : p.lignesChoisies()) c.categories.push_back(l.toStdString());
      break;
    case ColLot: c.texte = p.lotChoisi().toStdString(); break;
    default: break;
  }
  const std::string date = partage::DateDuJour.toStdString();
  const auto rien = [&] {
    ui::erreur(this, q(texteCritere(c)) + QStringLiteral("\r") + ui::kRienEnFichier);
    RemplirListeTroupeau();
  };
  // The rows held of every animal, where a read of the files would give them as they are; else
  // the files read again.
  const int trouvees = chercherTroupeauTenu(tenu_, c, date);
  if (trouvees == 0) return rien();
  if (trouvees > 0) return afficher(tenu_.lignes);
  LignesTroupeau lignes = chercherTroupeau(c, date, grille()->avanceCaracteres());
  if (lignes.lignes() == 0) return rien();
  afficher(lignes.source());
}

void Viande_ListeTroupeau::TrierGrille(bool croissant) {
  ui::Grille& g = *grille();
  const int colonne = colonneChoisie_;
  if (cleTriTroupeau(EnrIdentite{}, colonne)) {
    const std::vector<int> numeros = ui::numerosDesLignes(g);
    QStringList titresGrille;
    for (int c = 0; c < g.colonnes(); ++c) titresGrille << g.texte(0, c);
    const std::string date = partage::DateDuJour.toStdString();
    // The rows shown reordered where reading the files again would give them as they are; else the
    // records read again.
    const bool tenues = tenu_.lignes && g.modele().source() == tenu_.lignes.get();
    if (tenues && trierTroupeauTenu(tenu_, numeros, colonne, croissant, date)) {
      ui::afficherTri(g, tenu_.lignes, titresGrille);
    } else {
      std::shared_ptr<ui::LignesEnregistrements> ancien = std::move(tenu_.lignes);
      tenu_ = trierTroupeau(numeros, colonne, croissant, date, std::move(reserve_), g.avanceCaracteres());
      ui::afficherTri(g, tenu_.lignes, titresGrille);
      reserve_ = std::move(ancien);
    }
  } else {
    // A column without key: the rows keep their order, their bands painted again.
    ui::RepeindreSelection(g);
  }
  // The current cell ends where the painting of the bands ends: the last odd row, column 19.
  const int derniere = g.lignes() - 1;
  g.setLigne(derniere % 2 == 1 ? derniere : derniere - 1);
  g.setColonne(ColReserve);
}

}  // namespace korvel::croissance
