/*
 * Turns what the pedigree windows show into the record a save writes, and places a chosen animal's
 * ancestors in the tree. lireCourAnimal supplies the animal, verifierAnimalDuRegistre compares it
 * with the register, and construireGenea builds the record, passing the positions through
 * ascendantDeSaisie. construireGenea does not consult the register itself, so that check is a
 * separate call. Nothing is remembered between calls.
 */
#include "ReglesArbreGenealogie.h"

#include "Champs.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Parametres.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// A text as its field stores it: cut at the width, without the blanks that pad it on the right.
std::string champAscendant(std::string_view s, int largeur) {
  return rognerDroite(completerA(s, static_cast<std::size_t>(largeur)));
}

}  // namespace

bool estCadreMere(int indiceCadre) { return indiceCadre % 4 == 0; }

QString motRole(int indiceCadre) { return estCadreMere(indiceCadre) ? QStringLiteral("Mère  ") : QStringLiteral("Père  "); }

QString legendeDessin(int indiceCadre) { return estCadreMere(indiceCadre) ? QStringLiteral("Mère") : QStringLiteral("Père"); }

QString legendeAvecRace(int indiceCadre, std::string_view race) { return motRole(indiceCadre) + q(rogner(race)); }

std::string raceDeLegende(const QString& legende) {
  return legende.size() > 5 ? legende.mid(5).toStdString() : std::string();
}

// Climbs from j to the chosen animal by recursion, then comes down one generation per return. With
// p = 1 and j = 5, the child of j is (5 - 2) / 2 = 1, found at 2 * 1 + 2 + 1 = 5, so j = 5 lands
// at 2 * 5 + 2 + 1 = 13.
int positionDuParent(int p, int j) {
  if (p < 0 || p >= kPositions || j < 0 || j >= kPositions) return -1;
  // The relative j of the chosen animal is the parent (dam or sire) of its relative (j - 2) / 2.
  const int enfant = j < 2 ? p : positionDuParent(p, (j - 2) / 2);
  // A child beyond the sheet has no parents on it: from p = 6 upwards even j = 0 gives 14 or more,
  // so nothing is copied.
  if (enfant < 0) return -1;
  const int s = 2 * enfant + 2 + (j % 2);
  return s < kPositions ? s : -1;
}

std::vector<Copie> copiesDuChoix(int p, const EnrReproducteur& choisi) {
  std::vector<Copie> copies;
  for (int j = 0; j < kPositions; ++j) {
    const int s = positionDuParent(p, j);
    if (s < 0) continue;
    const EnrAscendant& a = choisi.Ascendant[static_cast<std::size_t>(j)];
    // The blocks of an animal deleted since it was listed hold zero bytes: they copy as empty texts.
    copies.push_back({s, rogner(texteEcrit(a.Race)), a.Inscrit, rogner(texteEcrit(a.NumNational)), rogner(texteEcrit(a.Nom))});
  }
  return copies;
}

AnimalGenealogie lireCourAnimal() {
  const auto v = lireParametres("\\Identite\\CourAnimal.fic", 5);
  AnimalGenealogie a;
  const std::string numero = rogner(v[0]);
  bool chiffres = !numero.empty() && numero.size() <= 5;
  // One to five digits and nothing else: a sign, a letter or a longer text leaves number 0, and
  // std::stol cannot throw.
  for (char c : numero) chiffres = chiffres && c >= '0' && c <= '9';
  const long n = chiffres ? std::stol(numero) : 0;
  a.numero = n >= 1 && n <= kNumeroMax ? static_cast<int>(n) : 0;
  a.numNational = v[1];
  a.bande = v[2];
  a.ordre = v[3];
  a.reserve = v[4];
  return a;
}

Resultat verifierAnimalDuRegistre(const AnimalGenealogie& animal) {
  // Checked before the read below, which uses the number as the place of the record.
  if (animal.numero < 1 || animal.numero > dernierEnregistrement(compteurs::Identites))
    return Resultat::echec("Aucun animal n'est désigné : la généalogie n'est pas enregistrée");
  const EnrIdentite id = FichierEnregistrements<EnrIdentite>(std::string(compteurs::Identites.fichier)).lire(animal.numero);
  if (estSupprime(id.NumNational) || rogner(texteEcrit(id.NumNational)) != rogner(animal.numNational))
    return Resultat::echec("L'animal " + rogner(animal.numNational) +
                           " n'est pas dans le registre à sa place : la généalogie n'est pas enregistrée");
  return Resultat::reussite();
}

EnrAscendant ascendantDeSaisie(const SaisiePosition& p) {
  EnrAscendant a = EnrAscendant::disposition().vierge();
  // The breed keeps the blank in front of it (" Texel"), since champAscendant trims on the right
  // only.
  a.Race = champAscendant(raceDeLegende(p.legende), 40);
  a.Inscrit = p.inscrit ? 1 : 0;
  a.NumNational = champAscendant(p.numNational, 20);
  a.Nom = champAscendant(p.nom, 40);
  return a;
}

QString messageRangIncorrect() {
  return QStringLiteral("Rang agnelage incorrect : il doit être un nombre entier de -32768 à 32767");
}

Resultat construireGenea(const AnimalGenealogie& animal, const SaisieGenealogie& saisie, EnrGenea& enr) {
  if (animal.numero < 1 || animal.numero > kNumeroMax)
    return Resultat::echec("Aucun animal n'est désigné : la généalogie n'est pas enregistrée");
  const auto bande = entierArrondi(animal.bande);
  if (!bande) return Resultat::echec("Numéro de bande incorrect : la généalogie n'est pas enregistrée");
  const auto rang = entierArrondi(saisie.rang);
  if (!rang) return Resultat::echec(messageRangIncorrect().toStdString());

  // Built apart and moved into `enr` at the end, so a refusal leaves the caller's record as it
  // was. The number has been bounded before it is narrowed to 16 bits.
  EnrGenea g = EnrGenea::disposition().vierge();
  g.NumAnimal = static_cast<std::int16_t>(animal.numero);
  g.NumNational = champAscendant(animal.numNational, 20);
  g.Bande = *bande;
  g.Ordre = champAscendant(animal.ordre, 40);
  for (std::size_t k = 0; k < kPositions; ++k) g.Ascendant[k] = ascendantDeSaisie(saisie.positions[k]);
  g.RangPortee = *rang;
  g.Observation = champAscendant(observationStockee(saisie.observation), 200);
  enr = std::move(g);
  return Resultat::reussite();
}

}  // namespace korvel::ui
