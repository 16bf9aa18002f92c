#include "EnregistrementIntervention.h"

#include <cmath>

#include "Compteur.h"
#include "EnrMedic.h"
#include "EnrRepro.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "PlanificationSanitaire.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

const char* const kEcrituresRestent = "\rLes enregistrements écrits avant cette erreur restent dans les fichiers.";

Resultat arret(Resultat r) {
  r.message += kEcrituresRestent;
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

int numeroAnimal(std::string_view cellule) {
  const double v = std::round(valeurNumerique(cellule));
  return v >= 1 && v <= kNumeroMax ? static_cast<int>(v) : 0;
}

Resultat enregistrerIntervention(const SaisieIntervention& s, BilanIntervention& bilan) {
  bilan = {};
  const int animaux = static_cast<int>(s.animaux.size());
  const int lignes = static_cast<int>(s.lignes.size());
  if (animaux == 0) return Resultat::reussite();

  std::vector<EnrOrdo> textes;
  textes.reserve(s.lignes.size());
  for (const LigneOrdonnance& l : s.lignes) textes.push_back(l.ligne);
  const ResumeOrdonnance resume = resumerOrdonnance(s.date, textes);
  const PlanSanitaire plan = s.planifier ? planifierIntervention(s.date, textes) : PlanSanitaire{};
  const int parAnimal = static_cast<int>(plan.entrees.size());

  // Every number first: a file that cannot hold what the save needs refuses it whole.
  int medic = 0, ordo = 0, agenda = 0;
  if (Resultat r = numerosInterventions(animaux, medic); !r) return r;
  if (lignes > 0) {
    if (static_cast<long>(animaux) * lignes > kNumeroMax) return prochainsNumeros(compteurs::Ordo, kNumeroMax + 1, ordo);
    if (Resultat r = prochainsNumeros(compteurs::Ordo, animaux * lignes, ordo); !r) return r;
  }
  if (parAnimal > 0) {
    if (static_cast<long>(animaux) * parAnimal > kNumeroMax) return numerosAgenda(kNumeroMax + 1, agenda);
    if (Resultat r = numerosAgenda(animaux * parAnimal, agenda); !r) return r;
  }
  // The reproduction event just saved: the last record of Repro.fic, when the file holds it.
  const int evenement = s.lier ? dernierEnregistrement(compteurs::Repro) : 0;

  const FichierEnregistrements<EnrOrdo> fichierOrdo{std::string(compteurs::Ordo.fichier)};
  int ligne = ordo, entree = agenda;
  for (int i = 0; i < animaux; ++i) {
    const AnimalIntervention& a = s.animaux[static_cast<std::size_t>(i)];
    // Its own copy of every line.
    if (lignes > 0) {
      std::vector<EnrOrdo> copies = textes;
      std::vector<std::pair<int, const EnrOrdo*>> a_ecrire;
      for (EnrOrdo& c : copies) {
        c.NumEnr = static_cast<std::int16_t>(ligne);
        c.NumOrdonnance = s.ordonnance;
        a_ecrire.emplace_back(ligne++, &c);
      }
      int faits = 0;
      if (Resultat r = fichierOrdo.ecrirePlusieurs(a_ecrire, faits); !r) return arret(r);
      bilan.derniereLigne = ligne - 1;
    }
    const int n = medic + i;
    if (Resultat r = ecrireIntervention(n, enregistrementAnimal(s, a, resume)); !r) return arret(r);
    if (bilan.premiere == 0) bilan.premiere = n;
    bilan.derniere = n;

    if (parAnimal > 0) {
      const auto entrees = entreesAgendaPlan(plan, {n, a.numNational, a.bande, a.lot}, s.observation, entree);
      if (Resultat r = ecrireEntreesAgenda(entrees); !r) return arret(r);
      entree += parAnimal;
      bilan.entreesAgenda += parAnimal;
    }
    if (!plan.finRemanence.empty() && animalAvecEtat(a.numAnimal))
      if (Resultat r = ecrireEtatSanitaire(a.numAnimal, s.objet, s.date, plan.finRemanence); !r) return arret(r);
  }

  if (evenement >= 1) {
    const FichierEnregistrements<EnrRepro> fichierRepro{std::string(compteurs::Repro.fichier)};
    EnrRepro e = fichierRepro.lire(evenement);
    e.NumMedic = static_cast<std::int16_t>(bilan.derniere);
    e.NumOrdo = static_cast<std::int16_t>(bilan.derniereLigne);
    if (Resultat r = fichierRepro.ecrire(evenement, e); !r) return arret(r);
    bilan.evenementLie = evenement;
  }

  if (Resultat r = avancerCompteur(compteurs::Medic, bilan.derniere); !r) return arret(r);
  if (Resultat r = ecrireCompteur(compteurs::ProvOrdo, 0); !r) return arret(r);
  if (lignes > 0)
    if (Resultat r = avancerCompteur(compteurs::Ordo, bilan.derniereLigne); !r) return arret(r);
  if (parAnimal > 0)
    if (Resultat r = avancerCompteur(compteurs::Agenda, entree - 1); !r) return arret(r);
  return Resultat::reussite();
}

}  // namespace korvel::sanitaire
