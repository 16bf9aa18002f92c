#include "EnregistrementEntree.h"

#include <algorithm>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Listes.h"
#include "PlanEcriture.h"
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

  // The animal: its four records, then the count that names it and the hand-off file; its
  // placement in its lot and its weighing at birth, each before its count; the production plan's
  // entries, then the agenda's count (unchanged when there is none). Entries of an earlier try that
  // the plan no longer has (the birth date emptied since) are marked deleted before that count.
  NouvelAnimal a = nouvelAnimal(s, n, l, v);
  RendezVousNouvelAnimal rdv;
  rdv.entrees = agenda;
  const FichierEnregistrements<EnrAgenda> f{std::string(compteurs::Agenda.fichier)};
  for (std::size_t k = bilan.agenda.size(); k-- > agenda.size();) {
    EnrAgenda e = f.lire(bilan.agenda[k]);
    e.Genre = std::string(kMarqueSupprime);
    rdv.entrees.push_back(std::move(e));
  }
  for (const EnrAgenda& e : rdv.entrees) rdv.compte = std::max(rdv.compte, static_cast<int>(e.NumEnr));
  if (rdv.compte) a.agenda.push_back(std::move(rdv));

  PlanEcriture plan;
  planifierAnimal(plan, a);
  plan.ecriture(Emplacement::fichierEntier(chemins::CourAnimal),
                [n, &s] { return ecrireCourAnimal(std::to_string(n), s.numero, s.bande, s.ordre); });
  planifierSuiteAnimal(plan, a);
  int faites = 0;
  Resultat r = plan.executer(faites);

  // What stays written, write by write in the plan's order.
  constexpr int kPlacement = 6, kPesee = 8, kAgenda = 10;
  if (faites >= 1) bilan.n = n;
  if (faites > kPlacement) bilan.placement = l;
  if (faites > kPesee) bilan.pesee = v;
  const std::size_t dejaNotes = bilan.agenda.size();
  for (std::size_t i = 0; i < agenda.size(); ++i)
    if (faites > kAgenda + static_cast<int>(i) && i >= dejaNotes) bilan.agenda.push_back(agenda[i].NumEnr);
  for (std::size_t j = agenda.size(); j < dejaNotes; ++j)
    if (faites > kAgenda + static_cast<int>(j)) bilan.agenda.pop_back();
  if (r) {
    bilan.termine = true;
    return r;
  }
  if (!bilan.n) return r;
  r = interrompu(std::move(r), true);
  r.message += "\rL'animal N° " + std::to_string(bilan.n) + " (" + sansBlancsFinaux(s.numero) +
               ") n'est entré qu'en partie : un nouveau clic sur « Enregistrement » complète ce même animal.";
  return r;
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

  PlanEcriture plan;
  plan.enregistrement(chemins::Identites, n, identiteCorrigee(lue, chargee, saisie, n));
  int placement = 0, pesee = 0;
  if (!ancien.empty()) {
    const FichierEnregistrements<EnrAnimLot> lots{std::string(compteurs::AnimLots.fichier)};
    EnrAnimLot premier;
    lots.parcourir(std::min(lireCompteur(compteurs::AnimLots), lots.nombreEnregistrements()),
                   [&](int r, const EnrAnimLot& p) {
                     if (!placement && rogner(p.NumNational) == ancien) {
                       placement = r;
                       premier = p;
                     }
                   });
    if (placement)
      plan.enregistrement(compteurs::AnimLots.fichier, placement,
                          placementCorrige(premier, chargee, saisie, placement));

    const FichierEnregistrements<EnrViande> pesees{std::string(compteurs::Viande.fichier)};
    EnrViande premiere;
    pesees.parcourir(std::min(lireCompteur(compteurs::Viande), pesees.nombreEnregistrements()),
                     [&](int r, const EnrViande& p) {
                       if (!pesee && !estSupprime(p.NumNational) && rogner(p.NumNational) == ancien) {
                         pesee = r;
                         premiere = p;
                       }
                     });
    if (pesee) plan.enregistrement(compteurs::Viande.fichier, pesee, peseeCorrigee(premiere, chargee, saisie, pesee));
  }
  const std::string numero = rogner(saisie.numero), bande = rogner(saisie.bande);
  plan.ecriture(Emplacement::fichierEntier(chemins::CourAnimal), [n, numero, bande, &saisie] {
    return ecrireCourAnimal(std::to_string(n), numero, bande, saisie.ordre);
  });

  int faites = 0;
  Resultat r = plan.executer(faites);
  // The placement, then the weighing, follow the identity record in the plan.
  if (placement && faites > 1) bilan.placement = placement;
  if (pesee && faites > (placement ? 2 : 1)) bilan.pesee = pesee;
  if (!r) return interrompu(std::move(r), faites > 0);
  return r;
}

}  // namespace korvel::entree
