#include "ReglesSanitaire.h"

#include <algorithm>

#include "ActesAgenda.h"
#include "Chemins.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "Parametres.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

std::string ouiNon(bool oui) { return oui ? "Oui" : "Non"; }

// The key yyyymmdd of a stored date, empty for a blank one.
std::string cleDeDate(const std::string& date) { return cleDate(rogner(date)); }

const std::string& dateDeColonne(const EnrMedic& e, int colonne) {
  return colonne == ColDebut ? e.DebutTraitement : colonne == ColFin ? e.FinTraitement : e.DateInter;
}

bool colonneDate(int colonne) { return colonne == ColDate || colonne == ColDebut || colonne == ColFin; }

}  // namespace

const std::array<const char*, kColonnes>& titres() {
  static const std::array<const char*, kColonnes> t = {
      "",      "",    "N° Identification", "Bande", "Nom",    "Lot",  "Date Inter", "Objet",   "An",
      "Ord",   "Obs", "Début",             "Fin",   "Rappel", "Lait", "Traites",    "Viande",  "Nom Inter"};
  return t;
}

const std::array<int, kColonnes>& largeurs(Vue v) {
  static const std::array<int, kColonnes> recharge = {0,    0,    2000, 0,   0,   2000, 1000, 2000, 400,
                                                      400,  2000, 1000, 1000, 500, 600, 600,  600,  1900};
  static const std::array<int, kColonnes> ensemble = {0,    0,    2000, 0,   0,   1700, 1000, 2000, 400,
                                                      400,  2000, 1000, 1000, 500, 500, 500,  500,  kLargeurGardee};
  static const std::array<int, kColonnes> details = {0,    0,    1300, 500, 1700, 1700, 1000, 2000, 400,
                                                     400,  2000, 1000, 1000, 500, 500,  500,  500,  1300};
  static const std::array<int, kColonnes> parametres = {0,    0,    2000, 500, 0,   1700, 1000, 2000, 400,
                                                        400,  2000, 1000, 1000, 500, 500, 500,  500,  1300};
  switch (v) {
    case Vue::Recharge: return recharge;
    case Vue::Ensemble: return ensemble;
    case Vue::Details: return details;
    case Vue::Parametres: return parametres;
  }
  return recharge;
}

Drapeaux lireDrapeaux() {
  const auto visibles = colonnesVisibles(chemins::SanitaireParametres, kDrapeaux);
  Drapeaux d{};
  for (int k = 1; k <= kDrapeaux; ++k) d[static_cast<std::size_t>(k)] = visibles[static_cast<std::size_t>(k)] ? 1 : 0;
  return d;
}

Resultat ecrireDrapeaux(const Drapeaux& d) {
  return ecrireDrapeauxColonnes(chemins::SanitaireParametres, std::vector<int>(d.begin() + 1, d.end()));
}

bool colonneMasquee(const Drapeaux& d) {
  return std::any_of(d.begin() + 1, d.end(), [](int v) { return v == 0; });
}

// --- Rows ---------------------------------------------------------------------------------------------

void ecrireLigne(const EnrMedic& e, int n, bool bandeVideSiZero, Ligne& l) {
  l[ColNumero] = std::to_string(n);
  l[ColAnimal] = std::to_string(e.NumAnimal);
  l[ColIdentification] = rogner(e.NumNational);
  l[ColBande] = bandeVideSiZero && e.Bande == 0 ? std::string() : std::to_string(e.Bande);
  l[ColNom] = rogner(e.Nom);
  l[ColLot] = rogner(e.Lot);
  l[ColDate] = rogner(e.DateInter);
  l[ColObjet] = rogner(e.Objet);
  l[ColAnalyses] = ouiNon(!rogner(e.Analyses).empty());
  l[ColOrdonnance] = ouiNon(valeurNumerique(e.NumOrdonnance) > 0);
  l[ColObservation] = rogner(e.Observation);
  l[ColDebut] = rogner(e.DebutTraitement);
  l[ColFin] = rogner(e.FinTraitement);
  l[ColRappel] = rogner(e.Rappel);
  l[ColLait] = rogner(e.RemanenceLait);
  l[ColTraites] = rogner(e.TraitesEliminees);
  l[ColViande] = rogner(e.RemanenceViande);
  l[ColIntervenant] = rogner(e.Intervenant);
}

// --- Searches -----------------------------------------------------------------------------------------

int panneauRecherche(int colonne) {
  switch (colonne) {
    case ColIdentification: return 1;
    case ColNom: return 3;
    case ColLot: return 10;
    case ColDate:
    case ColDebut:
    case ColFin: return 8;
    case ColObjet: return 5;
    default: return 0;
  }
}

std::string valeurComparee(const EnrMedic& e, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(e.NumNational) + std::to_string(e.Bande);
    case ColNom: return rogner(e.Nom);
    case ColLot: return rogner(e.Lot);
    case ColObjet: return rogner(e.Objet);
    case ColDate:
    case ColDebut:
    case ColFin: return cleDeDate(dateDeColonne(e, colonne));
    default: return {};
  }
}

bool retenue(const EnrMedic& e, const Critere& c) {
  const std::string v = valeurComparee(e, c.colonne);
  if (colonneDate(c.colonne) && v >= c.debut && v <= c.fin) return true;
  if (c.colonne == ColObjet && std::find(c.objets.begin(), c.objets.end(), v) != c.objets.end()) return true;
  return rogner(c.texte) == v;
}

std::string messageRienEnFichier(const Critere& c) { return c.texte + "\r Rien en fichier"; }

// --- Sorts --------------------------------------------------------------------------------------------

std::optional<std::string> cleTri(const EnrMedic& e, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(e.NumNational);
    case ColBande: return std::to_string(e.Bande);
    case ColNom: return rogner(e.Nom);
    case ColLot: return rogner(e.Lot);
    case ColObjet: return rogner(e.Objet);
    case ColRappel: return rogner(e.Rappel);
    case ColDate:
    case ColDebut:
    case ColFin: {
      const std::string& d = dateDeColonne(e, colonne);
      if (valeurNumerique(d) <= 0) return std::nullopt;
      return cleDeDate(d);
    }
    default: return std::nullopt;
  }
}

// --- Printed register ---------------------------------------------------------------------------------

const std::vector<ui::ColonneImprimee>& colonnesImprimees() {
  static const std::vector<ui::ColonneImprimee> c = {
      {QStringLiteral(" N° IDENTIFICATION"), ColIdentification, 1700},
      {QString(), ColBande, 600},
      {QStringLiteral("          LOT"), ColLot, 2500},
      {QStringLiteral("DATE INTER"), ColDate, 1000},
      {QStringLiteral("     INTERVENTION"), ColObjet, 2500},
      {QStringLiteral("ANA"), ColAnalyses, 400},
      {QStringLiteral("ORD"), ColOrdonnance, 400},
      {QStringLiteral("         OBSERVATION"), ColObservation, 2500},
      {QStringLiteral("DEB. TRAIT."), ColDebut, 1000},
      {QStringLiteral(" FIN TRAIT."), ColFin, 1000},
      {QStringLiteral("RAPP"), ColRappel, 600},
      {QStringLiteral("VIAN"), ColViande, 500},
      {QStringLiteral("  NOM INTER"), ColIntervenant, 1700}};
  return c;
}

// --- Deletion -----------------------------------------------------------------------------------------

bool etatDecrit(const EnrEtat& etat, const EnrMedic& e) {
  if (rogner(etat.Sanitaire) != rogner(e.Objet)) return false;
  // The start as stored, all its 10 characters: a blank stored date never matches.
  const std::string debut = completerA(etat.DebutSanitaire, 10);
  return debut == rogner(e.DebutTraitement) || debut == rogner(e.DateInter);
}

std::optional<PlanEffacement> planifierEffacement(int n) {
  const auto e = lireIntervention(n);
  if (!e) return std::nullopt;
  PlanEffacement p;
  p.intervention = n;
  p.agenda = entreesAgendaDeActe(genresAgenda::Sanitaire, n);
  const FichierEnregistrements<EnrEtat> etats(chemins::Etat);
  if (e->NumAnimal >= 1 && e->NumAnimal <= etats.nombreEnregistrements()) {
    EnrEtat etat = etats.lire(e->NumAnimal);
    if (etatDecrit(etat, *e)) {
      etat.Sanitaire.clear();
      etat.DebutSanitaire.clear();
      etat.FinSanitaire.clear();
      p.animal = e->NumAnimal;
      p.etat = std::move(etat);
    }
  }
  return p;
}

Resultat executerEffacement(const PlanEffacement& p) {
  // What stays written when a later write fails.
  const auto arret = [](Resultat r, int agenda, bool etat) {
    if (agenda > 0 || etat) {
      std::string deja;
      if (agenda > 0) deja = std::to_string(agenda) + (agenda > 1 ? " entrées de l'agenda annulées" : " entrée de l'agenda annulée");
      if (etat) deja += std::string(deja.empty() ? "" : ", ") + "état sanitaire de l'animal effacé";
      r.message += "\rLa suppression s'est arrêtée à ce fichier ; déjà enregistré : " + deja + ".";
    }
    r.message += "\rUn nouveau clic sur « Effacer l'enregistrement » achève cette suppression.";
    return r;
  };
  int annulees = 0;
  if (Resultat r = annulerEntreesAgenda(p.agenda, &annulees); !r) return arret(r, annulees, false);
  if (p.animal > 0)
    if (Resultat r = FichierEnregistrements<EnrEtat>(chemins::Etat).ecrire(p.animal, p.etat); !r)
      return arret(r, annulees, false);
  if (Resultat r = effacerIntervention(p.intervention); !r) return arret(r, annulees, p.animal > 0);
  return Resultat::reussite();
}

}  // namespace korvel::sanitaire
