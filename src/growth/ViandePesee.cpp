/*
 * Turns the rows of the growth window's second grid into the subject of a weighing sheet, then
 * files a weighing for those same rows. lireSujet keeps the rows in animaux_ and EnregistrerPesee
 * saves from that copy, so a grid changed in between does not alter what is filed.
 */
#include "ViandePesee.h"

#include <algorithm>

#include "Conversions.h"
#include "Grille.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "Viande.h"
#include "NomsFenetres.h"

namespace korvel::croissance {

Viande_Pesee::Viande_Pesee(QWidget* parent)
    : ui::FeuillePesee(kPesee, ui::VariantePesee{{3480, 3600, 1680, 5640}, true, true, false}, parent) {}

std::vector<AnimalPese> Viande_Pesee::lireAnimaux() const {
  std::vector<AnimalPese> animaux;
  auto* viande = qobject_cast<Viande*>(ui::fenetre(ui::noms::kViande));
  if (!viande) return animaux;
  const ui::Grille& g = *viande->grille2();
  // Row 0 holds the titles. A row whose number is 0 is still added, with an empty number text.
  for (int r = 1; r < g.lignes(); ++r) {
    auto cellule = [&](int c) { return g.texte(r, c).toStdString(); };
    // The row's animal as the grid keeps it, in digits (empty: none).
    const int n = g.numero(r);
    animaux.push_back({n != 0 ? std::to_string(n) : std::string(), cellule(ColIdentification), cellule(ColBande), cellule(ColOrdre),
                       cellule(ColCategorie), cellule(ColNb), cellule(ColLot), cellule(ColPoidsNaissance),
                       cellule(ColAge)});
  }
  return animaux;
}

ui::SujetPesee Viande_Pesee::lireSujet() {
  // Kept for the save.
  animaux_ = lireAnimaux();
  // With no rows, a blank animal stands in, so the fields below need no test of their own.
  const AnimalPese premier = animaux_.empty() ? AnimalPese{} : animaux_.front();
  ui::SujetPesee s;
  s.nombre = premier.nb;
  // Bounded before the cast, since a double beyond the range of long long has no defined
  // conversion: 1e20 becomes 1e15.
  s.nbAnimaux = static_cast<long long>(arrondiAuPair(std::clamp(valeurNumerique(premier.nb), -1e15, 1e15)));
  std::vector<CellulesAnimal> cellules;
  for (const AnimalPese& a : animaux_) cellules.push_back({a.age, a.poidsNaissance});
  // The means cover every row, while the count and titles come from the first alone.
  const Moyennes m = moyennes(cellules);
  s.age = m.texteAge;
  s.ageJours = m.ageJours;
  s.poidsNaissance = m.textePoidsNaissance;
  s.poidsNaissanceValeur = m.poidsNaissance;
  // The title strip: lot, national number, band and order of the first animal weighed.
  s.titres = {premier.lot, premier.identification, rogner(premier.bande), premier.ordre};
  // The first animal's weighings are listed, and it becomes the current animal line.
  s.identification = rogner(premier.identification);
  // A band that gives no value here counts as 0.
  const auto bande = entierDeuxOctets(valeurNumerique(premier.bande));
  s.bande = bande ? *bande : 0;
  partage::IdentAnimalCourant = q(s.identification);
  partage::NbAnimalCourant = static_cast<std::int16_t>(s.bande);
  return s;
}

void Viande_Pesee::EnregistrerPesee() {
  if (saisieVientDEtreRefusee()) return;
  int premier = 0;
  if (const Resultat r = enregistrerPesees(animaux_, saisie(), premier); !r) {
    // The sheet is not rebuilt on failure, so animaux_ stays as it was for another try.
    refuser(r.message);
    return;
  }
  RemplirFichePesee();
}

}  // namespace korvel::croissance
