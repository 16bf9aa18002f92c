#include "EnregistrementEntree.h"

#include <algorithm>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Listes.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::entree {
namespace {

// In memory a record's texts hold no padding on their right.
std::string sansBlancsFinaux(const std::string& s) { return rognerDroite(s); }

// A failure after earlier writes: the message says what stays.
Resultat interrompu(Resultat r, bool dejaEcrit) {
  if (dejaEcrit) r.message += "\rL'enregistrement s'est arrêté à ce fichier : ce qui a été écrit avant lui reste enregistré.";
  return r;
}

}  // namespace

Resultat enregistrerNouvelAnimal(const SaisieAnimal& s, BilanNouvel& bilan) {
  if (!bilan.enPartie()) bilan = BilanNouvel{};
  // Every number and every text first: a refusal writes nothing. A save that completes an animal
  // begun keeps the numbers of the records written and takes new ones for the others only.
  int n = bilan.n, l = bilan.placement, v = bilan.pesee;
  if (!n)
    if (Resultat r = prochainNumero(compteurs::Identites, n); !r) return r;
  if (!l)
    if (Resultat r = prochainNumero(compteurs::AnimLots, l); !r) return r;
  if (!v)
    if (Resultat r = prochainNumero(compteurs::Viande, v); !r) return r;
  std::vector<EnrAgenda> agenda;
  if (datePresente(s.dateNaissance)) agenda = entreesPlanProduction(s, lireListe(chemins::Plan), 1);
  const std::size_t repris = std::min(bilan.agenda.size(), agenda.size());
  if (agenda.size() > repris) {
    int premier = 0;
    if (Resultat r = prochainsNumeros(compteurs::Agenda, static_cast<int>(agenda.size() - repris), premier); !r)
      return r;
    for (std::size_t i = repris; i < agenda.size(); ++i)
      agenda[i].NumEnr = static_cast<std::int16_t>(premier + static_cast<int>(i - repris));
  }
  for (std::size_t i = 0; i < repris; ++i) agenda[i].NumEnr = static_cast<std::int16_t>(bilan.agenda[i]);
  if (Resultat r = verifierCourAnimal(s.numero, s.bande, s.ordre); !r) return r;

  auto etape = [&](Resultat r) {
    if (r || !bilan.n) return r;
    r = interrompu(std::move(r), true);
    r.message += "\rL'animal N° " + std::to_string(bilan.n) + " (" + sansBlancsFinaux(s.numero) +
                 ") n'est entré qu'en partie : un nouveau clic sur « Enregistrement » complète ce même animal.";
    return r;
  };
  // The animal: its four records, then the count that names it and the hand-off file.
  if (Resultat r = etape(FichierEnregistrements<EnrIdentite>(chemins::Identites).ecrire(n, identiteNouvelle(s, n))); !r) return r;
  bilan.n = n;
  if (Resultat r = etape(FichierEnregistrements<EnrEtat>(chemins::Etat).ecrire(n, etatNouveau(s, n))); !r) return r;
  if (Resultat r = etape(FichierEnregistrements<EnrGenea>(chemins::Genea).ecrire(n, geneaNouvelle(s, n))); !r) return r;
  if (Resultat r = etape(FichierEnregistrements<EnrSortie>(chemins::Sorties).ecrire(n, sortieNouvelle(s, n))); !r) return r;
  if (Resultat r = etape(avancerCompteur(compteurs::Identites, n)); !r) return r;
  if (Resultat r = etape(ecrireCourAnimal(std::to_string(n), s.numero, s.bande, s.ordre)); !r) return r;
  // Its placement in its lot, then the placements' count.
  if (Resultat r = etape(FichierEnregistrements<EnrAnimLot>(std::string(compteurs::AnimLots.fichier))
                             .ecrire(l, placementNouveau(s, l)));
      !r)
    return r;
  bilan.placement = l;
  if (Resultat r = etape(avancerCompteur(compteurs::AnimLots, l)); !r) return r;
  // Its weighing at birth, then the weighings' count.
  if (Resultat r = etape(FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier))
                             .ecrire(v, peseeNaissance(s, v)));
      !r)
    return r;
  bilan.pesee = v;
  if (Resultat r = etape(avancerCompteur(compteurs::Viande, v)); !r) return r;
  // The production plan's entries, then the agenda's count (unchanged when there is none).
  const FichierEnregistrements<EnrAgenda> f{std::string(compteurs::Agenda.fichier)};
  int dernier = 0;
  for (std::size_t i = 0; i < agenda.size(); ++i) {
    if (Resultat r = etape(f.ecrire(agenda[i].NumEnr, agenda[i])); !r) return r;
    if (i >= bilan.agenda.size()) bilan.agenda.push_back(agenda[i].NumEnr);
    dernier = std::max(dernier, static_cast<int>(agenda[i].NumEnr));
  }
  // Entries of an earlier try that the plan no longer has (the birth date emptied since) are
  // marked deleted.
  while (bilan.agenda.size() > agenda.size()) {
    const int k = bilan.agenda.back();
    EnrAgenda e = f.lire(k);
    e.Genre = std::string(kMarqueSupprime);
    if (Resultat r = etape(f.ecrire(k, e)); !r) return r;
    bilan.agenda.pop_back();
    dernier = std::max(dernier, k);
  }
  if (dernier)
    if (Resultat r = etape(avancerCompteur(compteurs::Agenda, dernier)); !r) return r;
  bilan.termine = true;
  return Resultat::reussite();
}

// --- Correction of an existing animal ----------------------------------------------------------

Resultat enregistrerCorrection(int n, const SaisieAnimal& chargee, const SaisieAnimal& saisie, BilanCorrection& bilan) {
  bilan = BilanCorrection{};
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  if (n < 1 || n > identites.nombreEnregistrements())
    return Resultat::echec("L'animal N° " + std::to_string(n) + " n'existe pas dans le fichier " +
                           nomAffiche(chemins::Identites) + ".\rRien n'a été enregistré.");
  if (Resultat r = verifierCourAnimal(rogner(saisie.numero), rogner(saisie.bande), saisie.ordre); !r) return r;
  const EnrIdentite lue = identites.lire(n);
  // The animal's other records carry the number it had before this correction.
  const std::string ancien = rogner(lue.NumNational);

  if (Resultat r = identites.ecrire(n, identiteCorrigee(lue, chargee, saisie, n)); !r) return r;

  if (!ancien.empty()) {
    const FichierEnregistrements<EnrAnimLot> lots{std::string(compteurs::AnimLots.fichier)};
    int trouve = 0;
    EnrAnimLot premier;
    lots.parcourir(std::min(lireCompteur(compteurs::AnimLots), lots.nombreEnregistrements()),
                   [&](int r, const EnrAnimLot& p) {
                     if (!trouve && rogner(p.NumNational) == ancien) {
                       trouve = r;
                       premier = p;
                     }
                   });
    if (trouve) {
      if (Resultat r = lots.ecrire(trouve, placementCorrige(premier, chargee, saisie, trouve)); !r)
        return interrompu(std::move(r), true);
      bilan.placement = trouve;
    }

    const FichierEnregistrements<EnrViande> pesees{std::string(compteurs::Viande.fichier)};
    trouve = 0;
    EnrViande premiere;
    pesees.parcourir(std::min(lireCompteur(compteurs::Viande), pesees.nombreEnregistrements()),
                     [&](int r, const EnrViande& p) {
                       if (!trouve && !estSupprime(p.NumNational) && rogner(p.NumNational) == ancien) {
                         trouve = r;
                         premiere = p;
                       }
                     });
    if (trouve) {
      if (Resultat r = pesees.ecrire(trouve, peseeCorrigee(premiere, chargee, saisie, trouve)); !r)
        return interrompu(std::move(r), true);
      bilan.pesee = trouve;
    }
  }

  if (Resultat r = ecrireCourAnimal(std::to_string(n), rogner(saisie.numero), rogner(saisie.bande), saisie.ordre); !r)
    return interrompu(std::move(r), true);
  return Resultat::reussite();
}

}  // namespace korvel::entree
