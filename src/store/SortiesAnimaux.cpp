#include "SortiesAnimaux.h"

#include <algorithm>
#include <cmath>

#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "AjoutEnregistrement.h"
#include "FichierEnregistrements.h"
#include "PlanEcriture.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

constexpr std::size_t kOffsetNumNationalPortee = 2;
constexpr std::size_t kLargeurNumNationalPortee = 20;
constexpr std::size_t kOffsetRangPortee = 22;

// A failure after earlier writes: the message says what stays.
Resultat arreteApres(Resultat r, const std::string& ecrit) {
  if (!ecrit.empty()) r.message += "\rL'enregistrement s'est arrêté à ce fichier : " + ecrit;
  return r;
}

// The status of an animal that has left, and of one present.
const std::string kStatutSorti(1, 'S');
const std::string kStatutPresent(1, ' ');

int dansDeuxChiffres(int v) { return std::clamp(v, 0, 99); }

}  // namespace

int compteurEtat(std::string_view etatGroupe, int k) {
  if (k < 1 || k > 12) return 0;
  const std::size_t debut = static_cast<std::size_t>(3 * k - 3);
  if (debut >= etatGroupe.size()) return 0;
  return static_cast<int>(std::lround(nombreEnTete(etatGroupe.substr(debut, 2))));
}

EtatLot etatLot(std::string_view etatGroupe) {
  return {compteurEtat(etatGroupe, 10), compteurEtat(etatGroupe, 11), compteurEtat(etatGroupe, 12)};
}

std::string deuxChiffres(int valeur) { return chiffresAuMoins(valeur, 2); }

std::string etatAvecSorties(std::string_view etatGroupe, const EtatLot& nouveau) {
  std::string etat;
  etat.reserve(40);
  for (int k = 1; k <= 12; ++k) {
    int v = 0;
    if (k == 10)
      v = nouveau.sortis;
    else if (k == 11)
      v = nouveau.males;
    else if (k == 12)
      v = nouveau.femelles;
    else
      v = compteurEtat(etatGroupe, k);
    etat += deuxChiffres(dansDeuxChiffres(v));
    etat += '/';
  }
  // The four characters after the twelve counters, as stored.
  const std::string_view reste = etatGroupe.size() > 36 ? etatGroupe.substr(36, 4) : std::string_view();
  etat += reste;
  return completerA(etat, 40);
}

EtatLot etatApresSortie(const EtatLot& avant, int males, int femelles) {
  return {avant.sortis + males + femelles, avant.males - males, avant.femelles - femelles};
}

// --- Journal --------------------------------------------------------------------------------------

std::optional<EvenementPortee> dernierEvenementPortee(std::string_view numNational, int rang) {
  const std::string cle = versCp1252(rogner(numNational));
  const FichierEnregistrements<EnrPortee> journal{std::string(compteurs::Portees.fichier)};
  std::optional<EvenementPortee> trouve;
  journal.parcourirOctetsDepuisLaFin(dernierEnregistrement(compteurs::Portees), [&](int n, const char* slot) {
    const std::int16_t r = entier16(slot + kOffsetRangPortee);
    if (r != rang) return true;
    const std::string_view numero(slot + kOffsetNumNationalPortee, kLargeurNumNationalPortee);
    if (estSupprime(numero) || rognee(numero) != cle) return true;
    trouve = EvenementPortee{n, EnrPortee::disposition().decoderSlot(
                                    std::string_view(slot, static_cast<std::size_t>(journal.longueur())))};
    return false;
  });
  return trouve;
}

std::optional<EnrPortee> evenementPortee(int numero, std::string_view numNational, int rang) {
  if (numero < 1 || numero > dernierEnregistrement(compteurs::Portees)) return std::nullopt;
  const FichierEnregistrements<EnrPortee> journal{std::string(compteurs::Portees.fichier)};
  if (numero > journal.nombreEnregistrements()) return std::nullopt;
  EnrPortee e = journal.lire(numero);
  if (estSupprime(e.NumNational) || e.Rang != rang || rogner(e.NumNational) != rogner(numNational)) return std::nullopt;
  return e;
}

EnrPortee evenementSortie(const EnrPortee* modele, const std::string& numNational, std::int16_t rang,
                          const EtatLot& compteurs) {
  EnrPortee e;
  if (modele) {
    e.Compteur1 = modele->Compteur1;
    e.Compteur2 = modele->Compteur2;
    e.Compteur3 = modele->Compteur3;
    e.Compteur4 = modele->Compteur4;
    e.Compteur5 = modele->Compteur5;
    e.Compteur6 = modele->Compteur6;
    e.Compteur7 = modele->Compteur7;
    e.Compteur8 = modele->Compteur8;
    e.Compteur9 = modele->Compteur9;
    e.Compteur13 = modele->Compteur13;
    e.Reserve1 = modele->Reserve1;
  }
  const auto entier = [](int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
  };
  e.NumNational = numNational;
  e.Rang = rang;
  e.Compteur10 = entier(compteurs.sortis);
  e.Compteur11 = entier(compteurs.males);
  e.Compteur12 = entier(compteurs.femelles);
  e.Evenement = "Sortie";
  return e;
}

// --- Saves ----------------------------------------------------------------------------------------

bool animalEnregistre(int numero) {
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  if (numero < 1 || numero > identites.nombreEnregistrements()) return false;
  return !estSupprime(identites.lire(numero).NumNational);
}

Resultat enregistrerSortie(const PlanSortie& plan) {
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  if (plan.animal < 1 || plan.animal > identites.nombreEnregistrements())
    return Resultat::echec("L'animal n° " + std::to_string(plan.animal) + " n'existe pas dans le fichier " +
                           nomAffiche(chemins::Identites) + " : rien n'a été enregistré.");
  EnrIdentite identite = identites.lire(plan.animal);

  // The journal event and its number, settled before the first write.
  std::optional<EnrPortee> evenement;
  int numeroEvenement = 0;
  if (plan.evenement) {
    const auto modele = dernierEvenementPortee(identite.NumNational, identite.Bande);
    evenement = plan.evenement(modele ? &modele->evenement : nullptr, identite);
    if (evenement) {
      if (Resultat r = prochainNumero(compteurs::Portees, numeroEvenement); !r) return r;
      evenement->NumEnr = static_cast<std::int16_t>(numeroEvenement);
    }
  }

  EnrSortie sortie = plan.sortie;
  sortie.NumAnimal = static_cast<std::int16_t>(plan.animal);
  identite.Statut = kStatutSorti;
  if (plan.compteurs) identite.EtatGroupe = etatAvecSorties(identite.EtatGroupe, *plan.compteurs);
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  ecritures.enregistrement(chemins::Sorties, plan.animal, sortie);
  ecritures.enregistrement(chemins::Identites, plan.animal, identite);
  if (evenement) ecritures.ajout(compteurs::Portees, numeroEvenement, *evenement);

  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(&arret);
  if (r) return r;
  if (arret.ecriture == 1)
    return arreteApres(r, "la fiche de sortie " + nomAffiche(chemins::Sorties) + " reste enregistrée.");
  if (arret.ecriture == 2) return arreteApres(r, "la fiche de sortie et l'animal marqué sorti restent enregistrés.");
  return r;
}

Resultat enregistrerSortiesGroupees(const std::vector<std::pair<int, std::string>>& animaux, const EnrSortie& modele) {
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  // Each animal's two records, read and made before the first write: its exit record, then its
  // identity marked exited (an animal listed twice is written twice, the same bytes).
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  std::vector<std::string> numeros;  // each animal's national number as listed, by part
  for (const auto& [numero, numNational] : animaux) {
    if (!animalEnregistre(numero)) continue;
    EnrIdentite identite = identites.lire(numero);
    EnrSortie s = modele;
    s.NumAnimal = static_cast<std::int16_t>(numero);
    s.NumNational = numNational;
    s.Bande = identite.Bande;
    s.Ordre = identite.Ordre;
    s.Race = identite.Race;
    identite.Statut = kStatutSorti;
    const int partie = static_cast<int>(numeros.size());
    ecritures.enregistrement(chemins::Sorties, numero, std::move(s), partie, "fiche de sortie");
    ecritures.enregistrement(chemins::Identites, numero, std::move(identite), partie, "animal marqué sorti");
    numeros.push_back(numNational);
  }

  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(&arret);
  if (r) return r;
  // The animals before the one whose write failed stay exited; that one keeps its exit record when
  // its identity failed.
  const int partie = ecritures[arret.ecriture].partie;
  if (arret.ecriture % 2 == 1)
    r.message.append("\rLa fiche de sortie de l'animal ")
        .append(rogner(numeros[static_cast<std::size_t>(partie)]))
        .append(" est enregistrée.");
  if (partie == 1)
    r.message += "\rL'enregistrement s'est arrêté à ce fichier : le premier animal de la liste reste sorti.";
  else if (partie > 1)
    r.message += "\rL'enregistrement s'est arrêté à ce fichier : les " + std::to_string(partie) +
                 " premiers animaux de la liste restent sortis.";
  return r;
}

Resultat annulerSortie(int animal, const EnrSortie& identiteSortie) {
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  if (animal < 1 || animal > identites.nombreEnregistrements())
    return Resultat::echec("L'animal n° " + std::to_string(animal) + " n'existe pas dans le fichier " +
                           nomAffiche(chemins::Identites) + " : rien n'a été enregistré.");
  EnrSortie s;
  s.NumAnimal = static_cast<std::int16_t>(animal);
  s.NumNational = identiteSortie.NumNational;
  s.Bande = identiteSortie.Bande;
  s.Ordre = identiteSortie.Ordre;
  s.Race = identiteSortie.Race;
  EnrIdentite identite = identites.lire(animal);
  identite.Statut = kStatutPresent;
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  ecritures.enregistrement(chemins::Sorties, animal, std::move(s));
  ecritures.enregistrement(chemins::Identites, animal, std::move(identite));

  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(&arret);
  if (r) return r;
  if (arret.ecriture == 1)
    return arreteApres(r, "la fiche de sortie " + nomAffiche(chemins::Sorties) + " reste effacée.");
  return r;
}

}  // namespace korvel
