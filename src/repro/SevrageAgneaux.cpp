#include "SevrageAgneaux.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "ActesAgenda.h"
#include "PlanEcriture.h"
#include "Compteur.h"
#include "EnrAgenda.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

// The planned "Sevrage" appointments of the dams, by trimmed national number, oldest first; read
// from the agenda once, when a first dam needs hers.
class SevragesPlanifies {
 public:
  // The most recent entry of this dam not handed out yet; 0 when none is left.
  int prendre(const std::string& mere) {
    if (mere.empty()) return 0;
    if (!lues_) lire();
    const auto it = entrees_.find(mere);
    if (it == entrees_.end() || it->second.empty()) return 0;
    const int n = it->second.back();
    it->second.pop_back();
    return n;
  }

 private:
  void lire() {
    lues_ = true;
    parcourirCompte<EnrAgenda>(
        compteurs::Agenda,
        [&](int n, const EnrAgenda& e) {
          if (rogner(e.Genre) == "Repro" && rogner(e.Objet) == "Sevrage") entrees_[rogner(e.Animal)].push_back(n);
        },
        dispositionReduite<EnrAgenda>({"Genre", "Objet", "Animal"}));
  }

  bool lues_ = false;
  std::unordered_map<std::string, std::vector<int>> entrees_;
};

// The dam's weaning event of a lambing: the dam, her lot, category and rank as the lambing recorded
// them, kind 8 on `date`, every other field blank or 0.
EnrRepro evenementSevrage(const EnrRepro& agnelage, const std::string& date) {
  EnrRepro s = EnrRepro::disposition().vierge();
  s.NumAnimal = agnelage.NumAnimal;
  s.NumNational = agnelage.NumNational;
  s.Bande = agnelage.Bande;
  s.Ordre = agnelage.Ordre;
  s.Lot = agnelage.Lot;
  s.Categorie = agnelage.Categorie;
  s.TypeEvenement = Sevrage;
  s.Evenement = nomEvenementRepro(Sevrage);
  s.RangAgnelage = agnelage.RangAgnelage;
  s.DateEvenement = date;
  return s;
}

}  // namespace

Resultat planifierSevrage(const std::vector<LigneSevrage>& lignes, const std::string& date, PlanSevrage& plan) {
  plan = {};
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  const FichierEnregistrements<EnrRepro> repro{std::string(compteurs::Repro.fichier)};
  const int dernierAnimal = dernierEnregistrement(compteurs::Identites);
  const int dernierEvenement = dernierEvenementRepro();
  // The lambings as the rows before have left them.
  std::map<int, EnrRepro> agnelages;
  SevragesPlanifies sevrages;
  int evenements = 0;

  for (const LigneSevrage& l : lignes) {
    const long n = entierEnTete(l.animal);
    if (n < 1 || n > dernierAnimal) continue;
    EnrIdentite agneau = identites.lire(static_cast<int>(n));
    if (estSupprime(agneau.NumNational)) continue;
    agneau.Sevre = 1;
    plan.ecritures.enregistrement(compteurs::Identites.fichier, static_cast<int>(n), agneau, PlanSevrage::kAgneau);

    const long m = entierEnTete(l.agnelage);
    if (m < 1 || m > dernierEvenement) continue;
    auto it = agnelages.find(static_cast<int>(m));
    if (it == agnelages.end()) it = agnelages.emplace(static_cast<int>(m), repro.lire(static_cast<int>(m))).first;
    EnrRepro& agnelage = it->second;
    if (estSupprime(agnelage.NumNational) || agnelage.TypeEvenement != Agnelage) continue;

    std::vector<std::string> restants = agneauxNonSevres(agnelage.IdentitesAgneaux);
    const std::string court = numeroCourt(agneau.NumNational);
    const auto retire = std::find_if(restants.begin(), restants.end(), [&](const std::string& a) { return rogner(a) == court; });
    if (retire == restants.end()) continue;
    restants.erase(retire);
    agnelage.IdentitesAgneaux = composerListeAgneaux(restants);
    plan.ecritures.enregistrement(compteurs::Repro.fichier, static_cast<int>(m), agnelage);
    if (!restants.empty()) continue;

    // The last lamb of the litter: the dam's planned weaning and her weaning event.
    if (const int e = sevrages.prendre(rogner(l.mere)); e > 0)
      plan.ecritures.ecriture(
          Emplacement::enregistrement(compteurs::Agenda.fichier, e, compteurs::Agenda.longueur),
          [e] { return annulerEntreeAgenda(e); }, PlanEcriture::kSansPartie, {}, e);
    // Appended at the number the count gives when it is written.
    plan.ecritures.ajoutAuCompte<EnrRepro>(
        compteurs::Repro,
        [s = evenementSevrage(agnelage, date)](int n) {
          EnrRepro e = s;
          e.NumEnr = static_cast<std::int16_t>(n);
          return e;
        },
        nullptr);
    ++evenements;
  }

  if (evenements > 0) {
    int premier = 0;
    if (Resultat r = prochainsNumeros(compteurs::Repro, evenements, premier); !r) {
      plan = {};
      return r;
    }
  }
  return Resultat::reussite();
}

Resultat executerSevrage(PlanSevrage& plan, int& faites) {
  PlanEcriture::Arret arret;
  Resultat r = plan.ecritures.executer(faites, &arret);
  if (r) return r;
  int sevres = 0;
  for (std::size_t k = 0; k < arret.ecriture; ++k) sevres += plan.ecritures[k].partie == PlanSevrage::kAgneau ? 1 : 0;
  if (sevres > 0)
    r.message += "\rLe sevrage s'est arrêté à ce fichier : " +
                 (sevres == 1 ? std::string("l'agneau déjà enregistré reste sevré.")
                              : "les " + std::to_string(sevres) + " agneaux déjà enregistrés restent sevrés.");
  r.message += "\rUn nouveau clic sur « Enregistrer le sevrage » achève ce sevrage.";
  return r;
}

}  // namespace korvel::repro
