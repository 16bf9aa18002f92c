#include "EnregistrementIntervention.h"

#include <algorithm>
#include <array>

#include "ActesAgenda.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EffacementEnregistrement.h"
#include "EnrMedic.h"
#include "EnrRepro.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "PlanEcriture.h"
#include "PlanificationSanitaire.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

const char* const kEcrituresRestent = "\rLes enregistrements écrits avant cette erreur restent dans les fichiers.";

Resultat arret(Resultat r, const BilanIntervention& bilan) {
  r.message += kEcrituresRestent;
  if (bilan.enPartie())
    r.message += "\rL'intervention n'est enregistrée qu'en partie : un nouveau clic sur « Enregistrer » la complète, "
                 "sans l'enregistrer deux fois.";
  return r;
}

EnrMedic enregistrementAnimal(const SaisieIntervention& s, const AnimalIntervention& a, const ResumeOrdonnance& resume) {
  EnrMedic e = EnrMedic::disposition().vierge();
  e.NumAnimal = static_cast<std::int16_t>(a.numAnimal);
  e.NumNational = a.numNational;
  e.Bande = static_cast<std::int16_t>(entierArrondi(a.bande).value_or(0));
  e.Nom = a.nom;
  e.Lot = a.lot;
  e.DateInter = s.date;
  e.TypeInter = s.type;
  e.Intervenant = s.intervenant;
  e.Objet = s.objet;
  e.NumOrdonnance = s.ordonnance;
  e.Cout = s.cout;
  e.Analyses = s.analyses;
  e.Observation = s.observation;
  appliquerResume(e, resume);
  return e;
}

}  // namespace

bool animalValable(int numAnimal) { return numAnimal >= 1 && numAnimal <= kNumeroMax; }

namespace {

// The numbers of `combien` records of one kind: first those of the slots an earlier try wrote, in
// their order, then new ones from `nouveaux(combien, premier)`, taken together. More records than a
// file can hold are refused as `nouveaux` refuses them.
template <class Nouveaux>
Resultat numerosRepris(const std::vector<int>& repris, int combien, Nouveaux&& nouveaux, std::vector<int>& numeros) {
  if (combien > kNumeroMax) {
    int premier = 0;
    return nouveaux(kNumeroMax + 1, premier);
  }
  numeros.assign(repris.begin(), repris.begin() + std::min<std::size_t>(repris.size(), static_cast<std::size_t>(combien)));
  const int manquants = combien - static_cast<int>(numeros.size());
  if (manquants <= 0) return Resultat::reussite();
  int premier = 0;
  if (Resultat r = nouveaux(manquants, premier); !r) return r;
  for (int k = 0; k < manquants; ++k) numeros.push_back(premier + k);
  return Resultat::reussite();
}

}  // namespace

Resultat enregistrerIntervention(const SaisieIntervention& s, BilanIntervention& bilan) {
  if (!bilan.enPartie()) bilan = {};
  bilan.premiere = bilan.derniere = bilan.derniereLigne = bilan.entreesAgenda = bilan.evenementLie = 0;
  const int animaux = static_cast<int>(s.animaux.size());
  const int lignes = static_cast<int>(s.lignes.size());
  if (animaux == 0) return Resultat::reussite();

  std::vector<EnrOrdo> textes;
  textes.reserve(s.lignes.size());
  for (const LigneOrdonnance& l : s.lignes) textes.push_back(l.ligne);
  const ResumeOrdonnance resume = resumerOrdonnance(s.date, textes);
  const PlanSanitaire plan = s.planifier ? planifierIntervention(s.date, textes) : PlanSanitaire{};
  const int parAnimal = static_cast<int>(plan.entrees.size());

  // Every number first: a file that cannot hold what the save needs refuses it whole. A retry takes
  // back the slots its earlier try wrote and numbers only the others.
  std::vector<int> medic, ordo, agenda;
  const auto nouvellesLignes = [](int combien, int& premier) { return prochainsNumeros(compteurs::Ordo, combien, premier); };
  if (Resultat r = numerosRepris(bilan.interventions, animaux, numerosInterventions, medic); !r) return r;
  if (Resultat r = numerosRepris(bilan.lignes, animaux * lignes, nouvellesLignes, ordo); !r) return r;
  if (Resultat r = numerosRepris(bilan.agenda, animaux * parAnimal, numerosAgenda, agenda); !r) return r;
  // The reproduction event just saved: the last record of Repro.fic, when the file holds it.
  const int evenement = s.lier ? dernierEnregistrement(compteurs::Repro) : 0;

  // The writes in order: for each animal its copy of every line, its record, its agenda entries
  // and its health state; then the slots an earlier try wrote that this entry no longer has, hidden
  // from every reader; the link of the event; the counts, the provisional lines' last. The line
  // copies, the records and the agenda entries each belong to a part of their own, so that the
  // bilan can tell how many of each were written.
  enum Partie { kLigne, kMedic, kAgenda, kLien };
  PlanEcriture ecritures;
  for (int i = 0; i < animaux; ++i) {
    const AnimalIntervention& a = s.animaux[static_cast<std::size_t>(i)];
    const std::size_t debutLignes = static_cast<std::size_t>(i) * static_cast<std::size_t>(lignes);
    for (std::size_t j = 0; j < textes.size(); ++j) {
      EnrOrdo c = textes[j];
      c.NumEnr = static_cast<std::int16_t>(ordo[debutLignes + j]);
      c.NumOrdonnance = s.ordonnance;
      ecritures.enregistrement(compteurs::Ordo.fichier, c.NumEnr, std::move(c), kLigne);
    }
    const int n = medic[static_cast<std::size_t>(i)];
    ecritures.ecriture(
        Emplacement::enregistrement(compteurs::Medic.fichier, n, compteurs::Medic.longueur),
        [n, e = enregistrementAnimal(s, a, resume)] { return ecrireIntervention(n, e); }, kMedic);
    if (parAnimal > 0) {
      const std::size_t debut = static_cast<std::size_t>(i) * static_cast<std::size_t>(parAnimal);
      auto entrees = entreesAgendaPlan(plan, {n, a.numNational, a.bande, a.lot}, s.observation, agenda[debut]);
      for (std::size_t j = 0; j < entrees.size(); ++j) {
        entrees[j].NumEnr = static_cast<std::int16_t>(agenda[debut + j]);
        ecritures.enregistrement(compteurs::Agenda.fichier, agenda[debut + j], std::move(entrees[j]), kAgenda);
      }
    }
    if (!plan.finRemanence.empty() && animalAvecEtat(a.numAnimal))
      ecritures.ecriture(
          Emplacement::enregistrement(chemins::Etat, a.numAnimal, FichierEnregistrements<EnrEtat>::longueur()),
          [&s, &plan, animal = a.numAnimal] {
            return ecrireEtatSanitaire(animal, s.objet, s.date, plan.finRemanence);
          });
  }

  // What an earlier try wrote and this entry no longer has: hidden from every reader.
  for (std::size_t k = medic.size(); k < bilan.interventions.size(); ++k)
    ecritures.ecriture(
        Emplacement::enregistrement(compteurs::Medic.fichier, bilan.interventions[k], compteurs::Medic.longueur),
        [n = bilan.interventions[k]] { return effacerIntervention(n); });
  static const std::string ligneEffacee = slotEnregistrementEfface<EnrOrdo>("NumOrdonnance");
  for (std::size_t k = ordo.size(); k < bilan.lignes.size(); ++k)
    ecritures.ecriture(
        Emplacement::enregistrement(compteurs::Ordo.fichier, bilan.lignes[k], compteurs::Ordo.longueur),
        [n = bilan.lignes[k]] {
          return FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).ecrireOctets(n, ligneEffacee);
        });
  for (std::size_t k = agenda.size(); k < bilan.agenda.size(); ++k)
    ecritures.ecriture(
        Emplacement::enregistrement(compteurs::Agenda.fichier, bilan.agenda[k], compteurs::Agenda.longueur),
        [n = bilan.agenda[k]] { return annulerEntreeAgenda(n); });

  // The link: the last intervention and the last line of the save.
  const int derniereLigne = lignes > 0 ? ordo.back() : 0;
  if (evenement >= 1)
    ecritures.ecriture(
        Emplacement::enregistrement(compteurs::Repro.fichier, evenement, compteurs::Repro.longueur),
        [evenement, derniere = medic.back(), derniereLigne] {
          const FichierEnregistrements<EnrRepro> fichierRepro{std::string(compteurs::Repro.fichier)};
          EnrRepro e = fichierRepro.lire(evenement);
          e.NumMedic = static_cast<std::int16_t>(derniere);
          e.NumOrdo = static_cast<std::int16_t>(derniereLigne);
          return fichierRepro.ecrire(evenement, e);
        },
        kLien);

  const auto plusGrand = [](const std::vector<int>& v) { return *std::max_element(v.begin(), v.end()); };
  ecritures.compteur(compteurs::Medic, plusGrand(medic));
  if (lignes > 0) ecritures.compteur(compteurs::Ordo, plusGrand(ordo));
  if (parAnimal > 0) ecritures.compteur(compteurs::Agenda, plusGrand(agenda));
  // Last: until everything else is written, a new click still finds the lines to copy.
  ecritures.compteur(compteurs::ProvOrdo, 0, PlanEcriture::kSansPartie, true);

  int faites = 0;
  Resultat r = ecritures.executer(faites);
  // What was written, kind by kind: each kind is written in its numbers' order, so the slots
  // written are the first of its numbers (those of an earlier try among them).
  std::array<std::size_t, 4> ecrites{};
  for (int k = 0; k < faites; ++k)
    if (const int p = ecritures[static_cast<std::size_t>(k)].partie; p >= 0) ++ecrites[static_cast<std::size_t>(p)];
  const auto garder = [](std::vector<int>& ecrits, const std::vector<int>& numeros, std::size_t combien) {
    if (combien > ecrits.size()) ecrits.assign(numeros.begin(), numeros.begin() + static_cast<std::ptrdiff_t>(combien));
  };
  garder(bilan.lignes, ordo, ecrites[kLigne]);
  garder(bilan.interventions, medic, ecrites[kMedic]);
  garder(bilan.agenda, agenda, ecrites[kAgenda]);
  if (ecrites[kMedic] > 0) bilan.premiere = medic.front(), bilan.derniere = medic[ecrites[kMedic] - 1];
  // The last line of the last animal whose lines are all written, and the agenda entries of the
  // animals whose entries are all written.
  if (lignes > 0 && ecrites[kLigne] >= static_cast<std::size_t>(lignes))
    bilan.derniereLigne =
        ordo[ecrites[kLigne] / static_cast<std::size_t>(lignes) * static_cast<std::size_t>(lignes) - 1];
  if (parAnimal > 0) bilan.entreesAgenda = static_cast<int>(ecrites[kAgenda]) / parAnimal * parAnimal;
  if (ecrites[kLien] > 0) bilan.evenementLie = evenement;
  if (!r) return arret(r, bilan);
  bilan.termine = true;
  return r;
}

}  // namespace korvel::sanitaire
