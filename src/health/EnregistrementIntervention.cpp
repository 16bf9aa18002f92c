#include "EnregistrementIntervention.h"

#include <algorithm>
#include <cmath>

#include "ActesAgenda.h"
#include "Compteur.h"
#include "EffacementEnregistrement.h"
#include "EnrMedic.h"
#include "EnrRepro.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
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
// their order, then new ones from `nouveaux(combien, premier)`, taken together.
template <class Nouveaux>
Resultat numerosRepris(const std::vector<int>& repris, int combien, Nouveaux&& nouveaux, std::vector<int>& numeros) {
  numeros.assign(repris.begin(), repris.begin() + std::min<std::size_t>(repris.size(), static_cast<std::size_t>(combien)));
  const int manquants = combien - static_cast<int>(numeros.size());
  if (manquants <= 0) return Resultat::reussite();
  int premier = 0;
  if (Resultat r = nouveaux(manquants, premier); !r) return r;
  for (int k = 0; k < manquants; ++k) numeros.push_back(premier + k);
  return Resultat::reussite();
}

// Slot `i` of a kind written at number n: kept in the bilan when it is new.
void noter(std::vector<int>& ecrits, std::size_t i, int n) {
  if (i >= ecrits.size()) ecrits.push_back(n);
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
  if (Resultat r = numerosRepris(bilan.interventions, animaux, numerosInterventions, medic); !r) return r;
  if (lignes > 0) {
    if (static_cast<long>(animaux) * lignes > kNumeroMax) {
      int premier = 0;
      return prochainsNumeros(compteurs::Ordo, kNumeroMax + 1, premier);
    }
    const auto nouvellesLignes = [](int combien, int& premier) { return prochainsNumeros(compteurs::Ordo, combien, premier); };
    if (Resultat r = numerosRepris(bilan.lignes, animaux * lignes, nouvellesLignes, ordo); !r) return r;
  }
  if (parAnimal > 0) {
    if (static_cast<long>(animaux) * parAnimal > kNumeroMax) {
      int premier = 0;
      return numerosAgenda(kNumeroMax + 1, premier);
    }
    if (Resultat r = numerosRepris(bilan.agenda, animaux * parAnimal, numerosAgenda, agenda); !r) return r;
  }
  // The reproduction event just saved: the last record of Repro.fic, when the file holds it.
  const int evenement = s.lier ? dernierEnregistrement(compteurs::Repro) : 0;

  const FichierEnregistrements<EnrOrdo> fichierOrdo{std::string(compteurs::Ordo.fichier)};
  for (int i = 0; i < animaux; ++i) {
    const AnimalIntervention& a = s.animaux[static_cast<std::size_t>(i)];
    // Its own copy of every line.
    if (lignes > 0) {
      std::vector<EnrOrdo> copies = textes;
      std::vector<std::pair<int, const EnrOrdo*>> a_ecrire;
      const std::size_t debut = static_cast<std::size_t>(i) * static_cast<std::size_t>(lignes);
      for (std::size_t j = 0; j < copies.size(); ++j) {
        EnrOrdo& c = copies[j];
        c.NumEnr = static_cast<std::int16_t>(ordo[debut + j]);
        c.NumOrdonnance = s.ordonnance;
        a_ecrire.emplace_back(ordo[debut + j], &c);
      }
      int faits = 0;
      const Resultat r = fichierOrdo.ecrirePlusieurs(a_ecrire, faits);
      for (int j = 0; j < faits; ++j) noter(bilan.lignes, debut + static_cast<std::size_t>(j), ordo[debut + static_cast<std::size_t>(j)]);
      if (!r) return arret(r, bilan);
      bilan.derniereLigne = ordo[debut + copies.size() - 1];
    }
    const int n = medic[static_cast<std::size_t>(i)];
    if (Resultat r = ecrireIntervention(n, enregistrementAnimal(s, a, resume)); !r) return arret(r, bilan);
    noter(bilan.interventions, static_cast<std::size_t>(i), n);
    if (bilan.premiere == 0) bilan.premiere = n;
    bilan.derniere = n;

    if (parAnimal > 0) {
      const std::size_t debut = static_cast<std::size_t>(i) * static_cast<std::size_t>(parAnimal);
      auto entrees = entreesAgendaPlan(plan, {n, a.numNational, a.bande, a.lot}, s.observation, agenda[debut]);
      for (std::size_t j = 0; j < entrees.size(); ++j) entrees[j].NumEnr = static_cast<std::int16_t>(agenda[debut + j]);
      int faits = 0;
      const Resultat r = ecrireEntreesAgenda(entrees, &faits);
      for (int j = 0; j < faits; ++j) noter(bilan.agenda, debut + static_cast<std::size_t>(j), agenda[debut + static_cast<std::size_t>(j)]);
      if (!r) return arret(r, bilan);
      bilan.entreesAgenda += parAnimal;
    }
    if (!plan.finRemanence.empty() && animalAvecEtat(a.numAnimal))
      if (Resultat r = ecrireEtatSanitaire(a.numAnimal, s.objet, s.date, plan.finRemanence); !r) return arret(r, bilan);
  }

  // What an earlier try wrote and this entry no longer has: hidden from every reader.
  for (std::size_t k = medic.size(); k < bilan.interventions.size(); ++k)
    if (Resultat r = effacerIntervention(bilan.interventions[k]); !r) return arret(r, bilan);
  static const std::string ligneEffacee = slotEnregistrementEfface<EnrOrdo>("NumOrdonnance");
  for (std::size_t k = ordo.size(); k < bilan.lignes.size(); ++k)
    if (Resultat r = fichierOrdo.ecrireOctets(bilan.lignes[k], ligneEffacee); !r) return arret(r, bilan);
  for (std::size_t k = agenda.size(); k < bilan.agenda.size(); ++k)
    if (Resultat r = annulerEntreeAgenda(bilan.agenda[k]); !r) return arret(r, bilan);

  if (evenement >= 1) {
    const FichierEnregistrements<EnrRepro> fichierRepro{std::string(compteurs::Repro.fichier)};
    EnrRepro e = fichierRepro.lire(evenement);
    e.NumMedic = static_cast<std::int16_t>(bilan.derniere);
    e.NumOrdo = static_cast<std::int16_t>(bilan.derniereLigne);
    if (Resultat r = fichierRepro.ecrire(evenement, e); !r) return arret(r, bilan);
    bilan.evenementLie = evenement;
  }

  const auto plusGrand = [](const std::vector<int>& v) { return *std::max_element(v.begin(), v.end()); };
  if (Resultat r = avancerCompteur(compteurs::Medic, plusGrand(medic)); !r) return arret(r, bilan);
  if (lignes > 0)
    if (Resultat r = avancerCompteur(compteurs::Ordo, plusGrand(ordo)); !r) return arret(r, bilan);
  if (parAnimal > 0)
    if (Resultat r = avancerCompteur(compteurs::Agenda, plusGrand(agenda)); !r) return arret(r, bilan);
  // Last: until everything else is written, a new click still finds the lines to copy.
  if (Resultat r = ecrireCompteur(compteurs::ProvOrdo, 0); !r) return arret(r, bilan);
  bilan.termine = true;
  return Resultat::reussite();
}

}  // namespace korvel::sanitaire
