#include "EnregistrementRepro.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "ActesAgenda.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "DelaisEtPlans.h"
#include "EnrGenea.h"
#include "EnrProposition.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "Listes.h"
#include "NumerosTextes.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

// The state records are counted with the animals.
constexpr Compteur kEtats{compteurs::Identites.chemin, chemins::Etat, 246};

constexpr const char* kGenreRepro = "Repro";
constexpr const char* kGenrePSS = "PSS";
constexpr const char* kGenrePSG = "PSG";
constexpr const char* kObjetSevrage = "Sevrage";

bool estSaillieNommee(const std::string& evenement) {
  return evenement == "Insémination" || evenement == "Lutte libre" || evenement == "Monte en main";
}

// The events whose name plans a follow-up: a heat, a heat return, a mating.
bool planifieSuivi(const std::string& evenement) {
  return evenement == "Chaleurs" || evenement == "Retour" || estSaillieNommee(evenement);
}

std::int16_t entier16(long v) { return static_cast<std::int16_t>(std::clamp<long>(v, -32768, 32767)); }

// The fields of an event record that the sheet gives, the lambing rank `rang`.
void ecrireSaisie(EnrRepro& e, const SaisieRepro& s, long rang) {
  e.TypeEvenement = static_cast<std::int16_t>(s.type);
  e.Evenement = s.evenement;
  e.RangAgnelage = entier16(rang);
  e.DateEvenement = s.date;
  e.DateVoir = s.dateVoir;
  e.DateTerme = s.dateTerme;
  e.NumNationalPere = s.pere;
  e.Reserve1 = s.reserve1;
  e.RacePere = s.racePere;
  e.Intervenant = s.intervenant;
  e.Observation = s.observation;
}

// Agenda entry n cancelled: "@@@" in its kind.
void annulerEntree(PlanEcriture& plan, int n, int partie) {
  plan.ecriture(Emplacement::enregistrement(compteurs::Agenda.fichier, n, compteurs::Agenda.longueur),
                [n] { return annulerEntreeAgenda(n); }, partie, {}, n);
}

// The numbers of the records a save appends to one counted file, taken one after the other from
// the number the file gives at planning time; checked all together once the plan is made.
class Numeros {
 public:
  explicit Numeros(const Compteur& c) : c_(c) {}
  Resultat prendre(int& n) {
    if (pris_ == 0)
      if (Resultat r = prochainNumero(c_, premier_); !r) return r;
    n = premier_ + pris_++;
    return Resultat::reussite();
  }
  Resultat verifier() const {
    if (pris_ == 0) return Resultat::reussite();
    int premier = 0;
    return prochainsNumeros(c_, pris_, premier);
  }

 private:
  const Compteur& c_;
  int premier_ = 0;
  int pris_ = 0;
};

// The agenda entries of the females of a save, by trimmed national number, in record order; the
// entries the save plans join them.
class AgendaFemelles {
 public:
  struct Entree {
    int numero = 0;
    std::string genre, objet;  // trimmed
    bool annulee = false;
  };

  // `femelles`: the females' trimmed national numbers.
  explicit AgendaFemelles(const NumerosTextes& femelles) {
    static const Champ<EnrAgenda>&champAnimal = champ<EnrAgenda>("Animal"), &champGenre = champ<EnrAgenda>("Genre"),
                                  &champObjet = champ<EnrAgenda>("Objet");
    // The animal of each entry read from its slot (trimmed), looked up among the females' numbers
    // where it lies; the other fields decoded only for the entries of the save's females.
    std::string animal, texte;
    const auto decoder = [&texte](const char* slot, const Champ<EnrAgenda>& c) {
      Disposition<EnrAgenda>::decoderTexte(slot + c.position, c.largeur, texte);
      return rogner(texte);
    };
    FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier))
        .parcourirOctets(nombreLisible(compteurs::Agenda), [&](int n, const char* slot) {
          const std::string_view numero = rognee(texteDuSlot(slot, champAnimal, animal));
          if (femelles.trouver(numero) < 0) return;
          entrees_[std::string(numero)].push_back({n, decoder(slot, champGenre), decoder(slot, champObjet), false});
        });
  }

  void ajouter(const std::string& animal, const EnrAgenda& e) {
    entrees_[animal].push_back({e.NumEnr, rogner(e.Genre), rogner(e.Objet), false});
  }

  // The entries of `animal` the predicate names, the highest record number first, marked cancelled.
  template <class Predicat>
  std::vector<int> annuler(const std::string& animal, Predicat&& annulable) {
    std::vector<int> annulees;
    const auto it = entrees_.find(animal);
    if (it == entrees_.end()) return annulees;
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) {
      if (e->annulee || !annulable(*e)) continue;
      e->annulee = true;
      annulees.push_back(e->numero);
    }
    return annulees;
  }

 private:
  std::unordered_map<std::string, std::vector<Entree>> entrees_;
};

// Builds the plan of one save.
class Planificateur {
 public:
  Planificateur(const SaisieRepro& s, PlanRepro& plan) : s_(s), plan_(plan) {}

  Resultat planifier();

 private:
  struct Femelle {
    const FemelleChoisie* ligne = nullptr;
    int animal = 0;     // her record number (column 0)
    std::string nat;    // her trimmed national number
  };

  // Record `numero` of `fichier` written, for female `femelle`.
  template <class T>
  void ecrire(std::string_view fichier, int numero, int femelle, const T& e) {
    plan_.ecritures.enregistrement(fichier, numero, e, femelle);
  }
  // A count raised to `numero`: the counts are written once, after every record of the save, each
  // naming the last record appended to its file (a file's records never depend on its count being
  // written, the next numbers being taken past its last record).
  void compter(const Compteur& c, int numero, int) {
    int& n = comptes_[&c];
    n = std::max(n, numero);
  }

  EnrIdentite& identite(int n);
  EnrEtat& etat(int n);
  EnrRepro& evenement(int n);
  int etatDe(const Femelle& f);

  void annulerAgendaRepro(const Femelle& f, int i);
  void annulerAgendaSevrage(const Femelle& f, int i);
  Resultat ouvrirLactation(int k, int i);
  void sevrerBrebis(int k, int i);
  Resultat agneler(const Femelle& f, int k, int i);
  Resultat enregistrerEvenement(const Femelle& f, int i);
  Resultat ajouterEntree(const Femelle& f, int i, const std::string& date, const char* genre, int acte,
                         const std::string& objet, int& derniere);
  void sevrerPortee();

  const SaisieRepro& s_;
  PlanRepro& plan_;
  std::string texte_;  // the event's name, trimmed
  int rang_ = 0;
  PropViande delais_;
  Plans plans_{};
  std::vector<EnrProposition> gestation_, planRepro_;
  std::unordered_set<std::string> libellesGestation_;
  std::vector<Femelle> femelles_;
  std::map<const Compteur*, int> comptes_;

  Numeros repro_{compteurs::Repro}, agenda_{compteurs::Agenda}, lacta_{compteurs::Lacta}, brebis_{compteurs::ReproFem};
  std::optional<AgendaFemelles> entrees_;
  // The records read or planned, as the save has left them so far.
  std::map<int, EnrIdentite> identites_;
  std::map<int, EnrEtat> etats_;
  std::map<int, EnrRepro> evenements_;
  std::unordered_map<std::string, std::pair<int, EnrLacta>> lactations_;
  // The first state record of each female's number, for those whose column 0 is not hers.
  std::optional<std::unordered_map<std::string, int>> etatsParNumero_;
  // Each female's events that hold an expected lambing, in record order.
  std::unordered_map<std::string, std::vector<int>> termes_;
};

EnrIdentite& Planificateur::identite(int n) {
  auto it = identites_.find(n);
  if (it == identites_.end())
    it = identites_.emplace(n, FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n)).first;
  return it->second;
}

EnrEtat& Planificateur::etat(int n) {
  auto it = etats_.find(n);
  if (it == etats_.end()) it = etats_.emplace(n, FichierEnregistrements<EnrEtat>(chemins::Etat).lire(n)).first;
  return it->second;
}

EnrRepro& Planificateur::evenement(int n) {
  auto it = evenements_.find(n);
  if (it == evenements_.end())
    it = evenements_.emplace(n, FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(n)).first;
  return it->second;
}

int Planificateur::etatDe(const Femelle& f) {
  const EnrEtat& e = etat(f.animal);
  if (!estSupprime(e.NumNational) && rogner(e.NumNational) == f.nat) return f.animal;
  if (!etatsParNumero_) {
    // One pass for every female of the save: the first record holding each number.
    etatsParNumero_.emplace();
    std::unordered_set<std::string> cherches;
    for (const Femelle& x : femelles_) cherches.insert(x.nat);
    std::string numero;
    parcourirCompte<EnrEtat>(
        kEtats,
        [&](int n, const EnrEtat& x) {
          rognerDans(x.NumNational, numero);
          if (cherches.count(numero)) etatsParNumero_->emplace(numero, n);
        },
        dispositionReduite<EnrEtat>({"NumNational"}));
  }
  const auto it = etatsParNumero_->find(f.nat);
  return it == etatsParNumero_->end() ? 0 : it->second;
}

void Planificateur::annulerAgendaRepro(const Femelle& f, int i) {
  for (int n : entrees_->annuler(f.nat, [&](const AgendaFemelles::Entree& e) {
         return (e.genre == kGenreRepro && e.objet != kObjetSevrage) ||
                (e.genre == kGenrePSG && libellesGestation_.count(e.objet));
       }))
    annulerEntree(plan_.ecritures, n, i);
}

void Planificateur::annulerAgendaSevrage(const Femelle& f, int i) {
  for (int n : entrees_->annuler(f.nat, [](const AgendaFemelles::Entree& e) {
         return e.genre == kGenreRepro && e.objet == kObjetSevrage;
       }))
    annulerEntree(plan_.ecritures, n, i);
}

// An abortion or a lambing of the female of state record k: her category, a new lactation, then
// her state "in lactation" from the event's date.
Resultat Planificateur::ouvrirLactation(int k, int i) {
  EnrIdentite& id = identite(k);
  id.Categorie = id.Destination == 0 ? "Brebis lait" : "Brebis viande";
  ecrire(chemins::Identites, k, i, id);
  EnrEtat& e = etat(k);
  int l = 0;
  if (Resultat r = lacta_.prendre(l); !r) return r;
  EnrLacta lacta = lactationOuverte(l, e.NumNational, rang_, s_.date, delais_.RetourChaleurs);
  lactations_[rogner(e.NumNational)] = {l, lacta};
  ecrire(compteurs::Lacta.fichier, l, i, lacta);
  compter(compteurs::Lacta, l, i);
  e.Lactation = 1;
  e.NumLactation = entier16(rang_);
  e.DateAgnelage = s_.date;
  ecrire(chemins::Etat, k, i, e);
  plan_.etatEcrit = true;
  return Resultat::reussite();
}

// A weaning of every lamb listed, for the female of state record k (in lactation): the weaning date
// in her current lactation, then her state "weaned".
void Planificateur::sevrerBrebis(int k, int i) {
  EnrEtat& e = etat(k);
  const std::string numero = rogner(e.NumNational);
  if (const auto it = lactations_.find(numero); it != lactations_.end()) {
    it->second.second.DateControleBis = s_.date;
    ecrire(compteurs::Lacta.fichier, it->second.first, i, it->second.second);
  }
  e.Lactation = -1;
  e.DateAgnelage.clear();
  ecrire(chemins::Etat, k, i, e);
  plan_.etatEcrit = true;
}

Resultat Planificateur::ajouterEntree(const Femelle& f, int i, const std::string& date, const char* genre, int acte,
                                      const std::string& objet, int& derniere) {
  int n = 0;
  if (Resultat r = agenda_.prendre(n); !r) return r;
  EnrAgenda e = EnrAgenda::disposition().vierge();
  e.NumEnr = static_cast<std::int16_t>(n);
  e.DateRdv = date;
  e.Genre = genre;
  e.NumActe = static_cast<std::int16_t>(acte);
  e.Objet = objet;
  e.Animal = f.ligne->numNational;
  e.Lot = f.ligne->lot;
  e.Observation = s_.observation;
  entrees_->ajouter(f.nat, e);
  ecrire(compteurs::Agenda.fichier, n, i, e);
  ++plan_.entreesAjoutees;
  derniere = n;
  return Resultat::reussite();
}

// A lambing: her planned weaning, then her record in the breeding-ewe list when she has none.
Resultat Planificateur::agneler(const Femelle& f, int k, int i) {
  if (plan_.agnelage == 0) {
    int n = 0;
    if (Resultat r = prochainNumero(compteurs::Repro, n); !r) return r;
    plan_.agnelage = n;
  }
  int derniere = 0;
  if (Resultat r = ajouterEntree(f, i, s_.dateVoir, kGenreRepro, plan_.agnelage, kObjetSevrage, derniere); !r) return r;
  compter(compteurs::Agenda, derniere, i);

  if (k == 0) return Resultat::reussite();
  if (estDansRegistre(compteurs::ReproFem, f.nat)) return Resultat::reussite();
  int n = 0;
  if (Resultat r = brebis_.prendre(n); !r) return r;
  const EnrIdentite& id = identite(k);
  const EnrGenea g = FichierEnregistrements<EnrGenea>(chemins::Genea).lire(k);
  EnrReproducteur b = EnrReproducteur::disposition().vierge();
  b.Numero = static_cast<std::int16_t>(n);
  b.NumNational = id.NumNational;
  b.CodePays = id.CodePays;
  b.Complement = id.NumNational.substr(0, 15);
  b.Race = id.Race;
  b.Inscrit = g.Reserve1;
  b.Origine = id.Origine;
  b.Ascendant = g.Ascendant;
  b.RangPortee = entier16(rang_);
  b.Observation = g.Observation;
  ecrire(compteurs::ReproFem.fichier, n, i, b);
  plan_.etatEcrit = true;
  compter(compteurs::ReproFem, n, i);
  return Resultat::reussite();
}

// Every event but a lambing: the expected lambing it supersedes cleared, the event appended, then
// its agenda entries.
Resultat Planificateur::enregistrerEvenement(const Femelle& f, int i) {
  const int type = s_.type;
  if (type != Gestation && type != Sevrage) {
    if (auto& termes = termes_[f.nat]; !termes.empty()) {
      const int r = termes.back();
      termes.pop_back();
      EnrRepro& ancien = evenement(r);
      ancien.DateTerme = kDateVide;
      ecrire(compteurs::Repro.fichier, r, i, ancien);
    }
  }

  int n = 0;
  if (Resultat r = repro_.prendre(n); !r) return r;
  const FemelleChoisie& l = *f.ligne;
  EnrRepro e = EnrRepro::disposition().vierge();
  e.NumEnr = static_cast<std::int16_t>(n);
  e.NumAnimal = static_cast<std::int16_t>(f.animal);
  e.NumNational = l.numNational;
  e.Bande = entier16(entierEnTete(l.bande));
  e.Ordre = l.ordre;
  e.Lot = l.lot;
  e.Categorie = l.categorie;
  ecrireSaisie(e, s_, rang_);
  evenements_[n] = e;
  if (datePresente(e.DateTerme)) termes_[f.nat].push_back(n);
  ecrire(compteurs::Repro.fichier, n, i, e);
  compter(compteurs::Repro, n, i);

  // Its follow-ups and plan reminders.
  int derniere = 0;
  const auto planifierPlan = [&](const std::vector<EnrProposition>& lignes, const char* genre) -> Resultat {
    for (const EnrProposition& p : lignes) {
      const long jours = std::lround(nombreEnTete(p.Code));
      if (Resultat r = ajouterEntree(f, i, ajouterJours(s_.date, jours), genre, n, p.Libelle, derniere); !r) return r;
    }
    return Resultat::reussite();
  };
  if (type == Synchro && planReproApplique(plans_)) {
    if (Resultat r = planifierPlan(planRepro_, kGenrePSS); !r) return r;
  } else if (planifieSuivi(texte_)) {
    if (Resultat r = ajouterEntree(f, i, s_.dateVoir, kGenreRepro, n, texte_ == "Chaleurs" ? "Chaleurs" : "Retour", derniere); !r)
      return r;
    if (estSaillieNommee(texte_)) {
      if (Resultat r = ajouterEntree(f, i, s_.dateTerme, kGenreRepro, n, "Agnelage", derniere); !r) return r;
      if (planGestationApplique(plans_))
        if (Resultat r = planifierPlan(gestation_, kGenrePSG); !r) return r;
    }
  }
  if (derniere) compter(compteurs::Agenda, derniere, i);
  return Resultat::reussite();
}

// The weaning's litter: the lambs removed from the list stay to wean, the others are flagged weaned.
void Planificateur::sevrerPortee() {
  if (!agnelageDeLaFemelle(s_.agnelage, s_.femelle)) return;
  EnrRepro& agnelage = evenement(s_.agnelage);
  // The lambs listed that are no longer in the list, in their listed order.
  std::multiset<std::string> sevres;
  for (const std::string& a : s_.agneaux) sevres.insert(rogner(a));
  std::vector<std::string> restants;
  for (const std::string& a : s_.agneauxListes) {
    const auto it = sevres.find(rogner(a));
    if (it != sevres.end()) sevres.erase(it);
    else restants.push_back(a);
  }
  agnelage.IdentitesAgneaux = composerListeAgneaux(restants);
  ecrire(compteurs::Repro.fichier, s_.agnelage, PlanRepro::kPortee, agnelage);

  // Each lamb weaned: the animal of the highest number whose number ends with the lamb's short
  // number and whose pedigree names the ewe as dam.
  const std::string mere = rogner(agnelage.NumNational);
  std::unordered_map<std::string, std::vector<int>> candidats;
  for (const std::string& a : s_.agneaux)
    if (!rogner(a).empty()) candidats.emplace(rogner(a), std::vector<int>{});
  if (candidats.empty()) return;
  std::string numero;
  parcourirCompte<EnrIdentite>(
      compteurs::Identites,
      [&](int n, const EnrIdentite& id) {
        if (estSupprime(id.NumNational)) return;
        rognerDans(id.NumNational, numero);
        for (auto& [court, liste] : candidats)
          if (numero.size() >= court.size() && numero.compare(numero.size() - court.size(), court.size(), court) == 0)
            liste.push_back(n);
      },
      dispositionReduite<EnrIdentite>({"NumNational"}));
  const FichierEnregistrements<EnrGenea> genea{chemins::Genea};
  std::set<int> flagges;
  for (const std::string& a : s_.agneaux) {
    const auto it = candidats.find(rogner(a));
    if (it == candidats.end()) continue;
    for (auto n = it->second.rbegin(); n != it->second.rend(); ++n) {
      if (rogner(genea.lire(*n).Ascendant[0].NumNational) != mere) continue;
      if (flagges.insert(*n).second) {
        EnrIdentite& agneau = identite(*n);
        agneau.Sevre = 1;
        ecrire(chemins::Identites, *n, PlanRepro::kPortee, agneau);
      }
      break;
    }
  }
}

Resultat Planificateur::planifier() {
  if (s_.type < Chaleurs || s_.type > Synchro) return Resultat::echec(kChoisirEvenement);
  const long rang = entierEnTete(s_.rang);
  if (rang > kNumeroMax) return Resultat::echec(kRangIncorrect);
  rang_ = static_cast<int>(rang);
  texte_ = rogner(s_.evenement);
  delais_ = lirePropViande();
  plans_ = lirePlans();
  gestation_ = lireListe(chemins::PlanGestation);
  planRepro_ = lireListe(chemins::PlanRepro);
  for (const EnrProposition& p : gestation_) libellesGestation_.insert(rogner(p.Libelle));

  // The females of the rows that name an animal.
  const int dernierAnimal = dernierEnregistrement(compteurs::Identites);
  NumerosTextes numeros(s_.femelles.size());  // their trimmed national numbers
  for (const FemelleChoisie& l : s_.femelles) {
    const long n = entierEnTete(l.animal);
    if (n < 1 || n > dernierAnimal) continue;
    if (estSupprime(identite(static_cast<int>(n)).NumNational)) continue;
    femelles_.push_back({&l, static_cast<int>(n), rogner(l.numNational)});
    numeros.numero(femelles_.back().nat);
  }

  const int type = s_.type;
  if (type != Gestation) entrees_.emplace(numeros);
  if (type != Gestation && type != Sevrage && type != Agnelage) {
    // The events of these females that hold an expected lambing, their two fields read from the
    // slots.
    static const Champ<EnrRepro>&champNumero = champ<EnrRepro>("NumNational"),
                 &champTerme = champ<EnrRepro>("DateTerme");
    std::string numero, terme;
    FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier))
        .parcourirOctets(nombreLisible(compteurs::Repro), [&](int n, const char* slot) {
          const std::string_view nat = texteDuSlot(slot, champNumero, numero);
          if (estSupprime(nat) || !datePresente(texteDuSlot(slot, champTerme, terme))) return;
          const std::string_view cle = rognee(nat);
          if (numeros.trouver(cle) >= 0) termes_[std::string(cle)].push_back(n);
        });
  }
  const bool sevrageComplet = s_.agneaux.size() == s_.agneauxListes.size();
  if (type == Sevrage && sevrageComplet) {
    std::vector<std::string> ewes;
    for (const Femelle& f : femelles_) {
      const int k = etatDe(f);
      if (k) ewes.push_back(etat(k).NumNational);
    }
    lactations_ = dernieresLactations(ewes);
  }

  for (std::size_t j = 0; j < femelles_.size(); ++j) {
    const Femelle& f = femelles_[j];
    const int i = static_cast<int>(plan_.femelles.size());
    const int k = type == Avortement || type == Sevrage || type == Agnelage ? etatDe(f) : 0;
    if (type == Sevrage && sevrageComplet && k && etat(k).Lactation < 1) {
      plan_.refusees.push_back(f.ligne->numNational);
      continue;
    }
    plan_.femelles.push_back(f.ligne->numNational);
    if (type != Gestation && type != Sevrage) annulerAgendaRepro(f, i);
    if (type == Sevrage && sevrageComplet) annulerAgendaSevrage(f, i);
    if ((type == Avortement || type == Agnelage) && k)
      if (Resultat r = ouvrirLactation(k, i); !r) return r;
    if (type == Sevrage && sevrageComplet && k) sevrerBrebis(k, i);
    if (type == Agnelage) {
      if (Resultat r = agneler(f, k, i); !r) return r;
    } else if (Resultat r = enregistrerEvenement(f, i); !r) {
      return r;
    }
  }
  if (type == Sevrage && s_.agnelage > 0) sevrerPortee();
  for (const Compteur* c : {&compteurs::Repro, &compteurs::Lacta, &compteurs::ReproFem, &compteurs::Agenda})
    if (const auto it = comptes_.find(c); it != comptes_.end())
      plan_.ecritures.compteur(*c, it->second, PlanRepro::kComptes);

  for (const Numeros* c : {&repro_, &agenda_, &lacta_, &brebis_})
    if (Resultat r = c->verifier(); !r) return r;
  return Resultat::reussite();
}

std::string listeNumeros(const std::vector<std::string>& numeros) {
  std::string t;
  for (const std::string& n : numeros) t += (t.empty() ? "" : ", ") + rogner(n);
  return t;
}

}  // namespace

std::optional<EnrRepro> agnelageDeLaFemelle(int numero, std::string_view numNational) {
  if (numero < 1 || numero > dernierEvenementRepro()) return std::nullopt;
  EnrRepro e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(numero);
  if (estSupprime(e.NumNational) || e.TypeEvenement != Agnelage) return std::nullopt;
  if (rogner(e.NumNational).empty() || rogner(e.NumNational) != rogner(numNational)) return std::nullopt;
  return e;
}

std::optional<Pere> dernierPere(std::string_view numNational) {
  const std::string cherche = rogner(numNational);
  std::optional<Pere> pere;
  if (cherche.empty()) return pere;
  std::string numero;
  parcourirCompte<EnrRepro>(
      compteurs::Repro,
      [&](int, const EnrRepro& e) {
        rognerDans(e.NumNational, numero);
        if (numero != cherche || rogner(e.NumNationalPere).empty()) return;
        pere = Pere{e.NumNationalPere, e.RacePere};
      },
      dispositionReduite<EnrRepro>({"NumNational", "NumNationalPere", "RacePere"}));
  return pere;
}

Resultat planifierEvenementRepro(const SaisieRepro& s, PlanRepro& plan) {
  plan = {};
  Resultat r = Planificateur(s, plan).planifier();
  if (!r) plan = {};
  return r;
}

Resultat planifierCorrectionRepro(int numero, const SaisieRepro& s, PlanRepro& plan) {
  plan = {};
  plan.correction = true;
  if (s.type < Chaleurs || s.type > Synchro) return Resultat::echec(kChoisirEvenement);
  const long rang = entierEnTete(s.rang);
  if (rang > kNumeroMax) return Resultat::echec(kRangIncorrect);
  if (numero < 1 || numero > dernierEvenementRepro())
    return Resultat::echec("Cet événement n'est plus dans le fichier : rien n'a été enregistré.");
  EnrRepro e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(numero);
  if (estSupprime(e.NumNational))
    return Resultat::echec("Cet événement a été supprimé : rien n'a été enregistré.");

  e.NumEnr = static_cast<std::int16_t>(numero);
  ecrireSaisie(e, s, rang);
  plan.femelles.push_back(e.NumNational);
  plan.ecritures.enregistrement(compteurs::Repro.fichier, numero, e, 0);

  // The entries of the corrected event, in place of those this event planned for its female.
  const std::string texte = rogner(s.evenement);
  if (texte != "Agnelage" && texte != "Chaleurs" && !estSaillieNommee(texte)) return Resultat::reussite();
  struct Entree {
    std::string date;
    const char* objet;
  };
  std::vector<Entree> entrees;
  if (s.type == Agnelage) {
    entrees.push_back({s.dateVoir, kObjetSevrage});
  } else {
    entrees.push_back({s.dateVoir, texte == "Chaleurs" ? "Chaleurs" : "Retour"});
    if (estSaillieNommee(texte)) entrees.push_back({s.dateTerme, "Agnelage"});
  }
  int premier = 0;
  if (Resultat r = prochainsNumeros(compteurs::Agenda, static_cast<int>(entrees.size()), premier); !r) {
    plan = {};
    return r;
  }
  for (int n : entreesAgendaDeActe(kGenreRepro, numero, e.NumNational))
    annulerEntree(plan.ecritures, n, 0);
  int n = premier;
  for (const Entree& x : entrees) {
    EnrAgenda a = EnrAgenda::disposition().vierge();
    a.NumEnr = static_cast<std::int16_t>(n);
    a.DateRdv = x.date;
    a.Genre = kGenreRepro;
    a.NumActe = static_cast<std::int16_t>(numero);
    a.Objet = x.objet;
    a.Animal = e.NumNational;
    a.Lot = e.Lot;
    a.Observation = s.observation;
    plan.ecritures.enregistrement(compteurs::Agenda.fichier, n, a, 0);
    ++n;
  }
  plan.ecritures.compteur(compteurs::Agenda, n - 1, 0);
  return Resultat::reussite();
}

Resultat executerPlanRepro(const PlanRepro& plan, int& faites) {
  const PlanEcriture& ecritures = plan.ecritures;
  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(faites, &arret);
  if (r) return r;
  const std::size_t i = arret.ecriture;
  if (plan.correction) {
    r.message += i == 0 ? std::string("\rRien n'a été corrigé.")
                        : std::string("\rL'événement est corrigé, ses rendez-vous ne le sont qu'en partie.");
    r.message += "\rUn nouveau clic sur « Enregistrer » achève la correction.";
    return r;
  }
  // The females all of whose writes are done, and those recorded in part. The counts, written
  // last, make the records of every female visible: until they are written, none is whole.
  const bool comptesAFaire = !ecritures.partieEnregistree(PlanRepro::kComptes, arret);
  std::vector<std::string> faitesEntieres, enPartie;
  for (std::size_t f = 0; f < plan.femelles.size(); ++f) {
    const int partie = static_cast<int>(f);
    if (!ecritures.partieCommencee(partie, arret)) continue;
    if (!comptesAFaire && ecritures.partieEnregistree(partie, arret)) faitesEntieres.push_back(plan.femelles[f]);
    else enPartie.push_back(plan.femelles[f]);
  }
  if (faitesEntieres.empty())
    r.message += "\rL'événement n'est enregistré pour aucune femelle.";
  else
    r.message += "\rL'événement est enregistré pour : " + listeNumeros(faitesEntieres) + ".";
  if (!enPartie.empty()) r.message += "\rIl ne l'est qu'en partie pour : " + listeNumeros(enPartie) + ".";
  if (ecritures[i].partie == PlanRepro::kPortee) r.message += "\rLe sevrage des agneaux n'est pas achevé.";
  r.message += "\rUn nouveau clic sur « Enregistrer » achève l'enregistrement.";
  return r;
}

}  // namespace korvel::repro
