#include "InterventionsSanitaires.h"

#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "PlanEcriture.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

FichierEnregistrements<EnrMedic> fichierMedic() { return FichierEnregistrements<EnrMedic>(std::string(compteurs::Medic.fichier)); }

// The date of a treatment text for the comparisons of the summary: only a typed date (numeric value
// above 0) that reads as a calendar date.
std::optional<long> jourDeTraitement(std::string_view texte) {
  if (valeurNumerique(texte) <= 0) return std::nullopt;
  const auto d = lireDate(texte);
  if (!d) return std::nullopt;
  return numeroJour(*d);
}

// The largest value so far, kept as the text of the first line that held it.
void garderPlusGrand(std::string& courant, const std::string& ligne) {
  if (valeurNumerique(courant) < valeurNumerique(ligne)) courant = ligne;
}

}  // namespace

int derniereIntervention() { return nombreLisible(compteurs::Medic); }

void parcourirInterventions(const std::function<void(int, const EnrMedic&)>& visiter, const Disposition<EnrMedic>& d) {
  parcourirCompte<EnrMedic>(
      compteurs::Medic,
      [&](int n, const EnrMedic& e) {
        if (!estSupprime(e.NumNational)) visiter(n, e);
      },
      d);
}

void parcourirInterventions(const std::vector<int>& numeros, const std::function<void(int, const EnrMedic&)>& visiter,
                            const Disposition<EnrMedic>& d) {
  // The identifying field is looked at first: the other fields are decoded for the records wanted.
  EnrMedic e;
  parcourirInterventionsOctets(numeros, [&](int n, const char* octets) {
    d.decoder(octets, e);
    visiter(n, e);
  });
}

void parcourirInterventionsOctets(const std::function<void(int, const char*)>& visiter) {
  fichierMedic().parcourirOctets(derniereIntervention(), [&](int n, const char* octets) {
    if (!estSupprime(std::string_view(octets + 4, 20))) visiter(n, octets);
  });
}

void parcourirInterventionsOctets(const std::vector<int>& numeros, const std::function<void(int, const char*)>& visiter) {
  const NumerosVoulus voulu = numerosVoulus(numeros, derniereIntervention());
  if (voulu.plusHaut == 0) return;
  fichierMedic().parcourirOctets(voulu.plusHaut, [&](int n, const char* octets) {
    if (voulu[n] && !estSupprime(std::string_view(octets + 4, 20))) visiter(n, octets);
  });
}

void parcourirDernieresInterventionsOctets(const std::vector<int>& animaux,
                                           const std::function<void(int, int, const char*)>& visiter) {
  std::vector<char> attendu(static_cast<std::size_t>(kNumeroMax) + 1, 0);
  std::size_t restants = 0;
  for (int a : animaux)
    if (a >= 1 && a <= kNumeroMax && !attendu[static_cast<std::size_t>(a)]) {
      attendu[static_cast<std::size_t>(a)] = 1;
      ++restants;
    }
  if (restants == 0) return;
  const auto& animal = dispositionReduite<EnrMedic>({"NumAnimal"});
  EnrMedic e;
  fichierMedic().parcourirOctetsDepuisLaFin(derniereIntervention(), [&](int n, const char* octets) {
    if (estSupprime(std::string_view(octets + 4, 20))) return true;
    animal.decoder(octets, e);
    const int a = e.NumAnimal;
    if (a < 1 || !attendu[static_cast<std::size_t>(a)]) return true;
    attendu[static_cast<std::size_t>(a)] = 0;
    visiter(a, n, octets);
    return --restants > 0;
  });
}

void parcourirDernieresInterventions(const std::vector<int>& animaux,
                                     const std::function<void(int, int, const EnrMedic&)>& visiter,
                                     const Disposition<EnrMedic>& d) {
  const auto& animal = dispositionReduite<EnrMedic>({"NumAnimal"});
  EnrMedic e;
  parcourirDernieresInterventionsOctets(animaux, [&](int a, int n, const char* octets) {
    animal.decoder(octets, e);
    d.decoder(octets, e);
    visiter(a, n, e);
  });
}

std::optional<EnrMedic> lireIntervention(int n) {
  if (n < 1 || n > derniereIntervention()) return std::nullopt;
  EnrMedic e = fichierMedic().lire(n);
  if (estSupprime(e.NumNational)) return std::nullopt;
  return e;
}

Resultat numerosInterventions(int combien, int& premier) { return prochainsNumeros(compteurs::Medic, combien, premier); }

Resultat ecrireIntervention(int n, EnrMedic e) {
  e.NumEnr = static_cast<std::int16_t>(n);
  return fichierMedic().ecrire(n, e);
}

ResumeOrdonnance resumerOrdonnance(std::string_view dateInter, const std::vector<EnrOrdo>& lignes) {
  ResumeOrdonnance r;
  r.DebutTraitement = r.FinTraitement = std::string(dateInter);
  r.Rappel = "Non";
  std::optional<long> debut = jourDeTraitement(dateInter), fin = debut;
  for (const EnrOrdo& l : lignes) {
    garderPlusGrand(r.RemanenceLait, l.RemanenceLait);
    garderPlusGrand(r.RemanenceViande, l.RemanenceViande);
    garderPlusGrand(r.TraitesEliminees, l.TraitesEliminees);
    if (const auto j = jourDeTraitement(l.DebutTraitement); j && (!debut || *j <= *debut)) {
      debut = j;
      r.DebutTraitement = l.DebutTraitement;
    }
    if (const auto j = jourDeTraitement(l.FinTraitement); j && (!fin || *j > *fin)) {
      fin = j;
      r.FinTraitement = l.FinTraitement;
    }
    if (valeurNumerique(l.DateRappel) > 0) r.Rappel = "Oui";
  }
  return r;
}

void appliquerResume(EnrMedic& e, const ResumeOrdonnance& r) {
  e.DebutTraitement = r.DebutTraitement;
  e.FinTraitement = r.FinTraitement;
  e.Rappel = r.Rappel;
  e.RemanenceLait = r.RemanenceLait;
  e.RemanenceViande = r.RemanenceViande;
  e.TraitesEliminees = r.TraitesEliminees;
}

Resultat effacerIntervention(int n) {
  // Every text field made of zero bytes (kept as they are: only blanks pad a text), every number 0.
  const auto& d = EnrMedic::disposition();
  EnrMedic e;
  for (const auto& c : d.champs())
    if (c.nature == Nature::Texte) e.*c.texte = std::string(static_cast<std::size_t>(c.largeur), '\0');
  e.NumNational = std::string(kMarqueSupprime);
  return fichierMedic().ecrire(n, e);
}

void planifierMarqueInterventionsAnimal(PlanEcriture& plan, std::string_view numNational, int numAnimal) {
  const std::string numero = rogner(numNational);
  if (numero.empty()) return;
  std::vector<int> aMarquer;
  parcourirInterventions(
      [&](int k, const EnrMedic& x) {
        if (rogner(x.NumNational) == numero && (x.NumAnimal == numAnimal || x.NumAnimal == 0)) aMarquer.push_back(k);
      },
      dispositionReduite<EnrMedic>({"NumAnimal", "NumNational"}));
  const auto medic = fichierMedic();
  for (int k : aMarquer) {
    EnrMedic x = medic.lire(k);
    x.NumNational = std::string(kMarqueSupprime);
    plan.enregistrement(compteurs::Medic.fichier, k, std::move(x));
  }
}

}  // namespace korvel
