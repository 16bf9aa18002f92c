#include "CorrectionSanitaire.h"

#include "ActesAgenda.h"
#include "Compteur.h"
#include "EnrAgenda.h"
#include "InterventionsSanitaires.h"
#include "PlanificationSanitaire.h"

namespace korvel {
namespace {

Resultat apresEcritures(Resultat r, const char* ecrit) {
  r.message += std::string("\r") + ecrit;
  return r;
}

}  // namespace

Resultat corrigerInterventionSanitaire(int numero, EnrMedic e, const std::vector<EnrOrdo>& lignes,
                                       std::string_view observation) {
  const PlanSanitaire plan = planifierIntervention(e.DateInter, lignes);
  const std::vector<int> anciennes = entreesAgendaDeActe(genresAgenda::Sanitaire, numero);
  int premier = 0;
  if (Resultat r = numerosAgenda(static_cast<int>(plan.entrees.size()), premier); !r) return r;
  const bool etat = !plan.finRemanence.empty() && animalAvecEtat(e.NumAnimal);

  e.NumEnr = static_cast<std::int16_t>(numero);
  if (Resultat r = ecrireIntervention(numero, e); !r) return r;
  int annulees = 0;
  if (Resultat r = annulerEntreesAgenda(anciennes, &annulees); !r)
    return apresEcritures(r, "L'intervention est corrigée ; une partie de ses anciens rendez-vous de l'agenda "
                             "reste à annuler.");
  if (!plan.entrees.empty()) {
    const std::string bande = e.Bande != 0 ? std::to_string(e.Bande) : std::string();
    const auto entrees = entreesAgendaPlan(plan, AnimalPlanifie{numero, e.NumNational, bande, e.Lot}, observation, premier);
    if (Resultat r = ecrireEntreesAgenda(entrees); !r)
      return apresEcritures(r, "L'intervention est corrigée et ses anciens rendez-vous annulés ; ses nouveaux "
                               "rendez-vous ne sont pas dans l'agenda.");
    if (Resultat r = avancerCompteur(compteurs::Agenda, premier + static_cast<int>(entrees.size()) - 1); !r)
      return apresEcritures(r, "L'intervention est corrigée ; ses nouveaux rendez-vous ne sont pas comptés dans "
                               "l'agenda.");
  }
  if (etat)
    if (Resultat r = ecrireEtatSanitaire(e.NumAnimal, e.Objet, e.DateInter, plan.finRemanence); !r)
      return apresEcritures(r, "L'intervention et ses rendez-vous sont enregistrés ; l'état sanitaire de l'animal "
                               "n'est pas mis à jour.");
  return Resultat::reussite();
}

}  // namespace korvel
