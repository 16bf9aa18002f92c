#include "CarnetSanitaire.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <functional>

#include "ChampsBruts.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

// The national numbers and the prescription numbers are each their own (a prescription serves an
// intervention or two); the other texts come back from row to row.
std::vector<bool> partageesCarnet() {
  std::vector<bool> p(kColonnesCarnet, true);
  p[CarnetAnimal] = false;
  p[CarnetOrdonnance] = false;
  return p;
}

// The fields of an intervention the booklet reads.
const Disposition<EnrMedic>& dispositionInterventionCarnet() {
  return dispositionReduite<EnrMedic>({"NumNational", "DateInter", "Intervenant", "Objet", "NumOrdonnance"});
}
// The fields of a prescription line it reads once its number is known to be wanted.
const Disposition<EnrOrdo>& dispositionLigneCarnet() {
  return dispositionReduite<EnrOrdo>({"Nom", "Quantite", "Unite", "Par", "FoisParJour", "ModeFrequence",
                                      "Jours", "RemanenceLait", "RemanenceViande", "DebutTraitement", "FinTraitement"});
}

// A prescription line as the booklet shows it, made once whatever the number of interventions that
// list it.
struct LigneOrdo {
  std::string fin;       // the end of treatment as stored (10 characters, blanks included)
  std::string finRognee;
  std::string produit;   // the medicine, trimmed
  std::string quantite;  // trimmed
  std::string prescription;
  std::string remanenceLait, remanenceViande;
  bool baseSansIntervention = false;  // its own end or start gives its sale dates
  std::string venteLait, venteViande;  // then made here
  int suivante = -1;                   // the line recorded before it with the same number, -1 none
  std::size_t cleCherchee = 0, cleListee = 0;  // hashes of its repetition keys (below)
  bool blanche() const { return produit.empty() && finRognee.empty() && quantite.empty(); }
};

// A line listed under an intervention is remembered by its medicine, its end as its column shows it
// (blanks included) and its quantity; a line is looked for with its end trimmed.
struct CleRepetition {
  std::string_view produit, fin, quantite;
  std::size_t h = 0;
  bool operator==(const CleRepetition& o) const { return produit == o.produit && fin == o.fin && quantite == o.quantite; }
};
struct HacheRepetition {
  std::size_t operator()(const CleRepetition& c) const { return c.h; }
};
std::size_t hacher(std::string_view produit, std::string_view fin, std::string_view quantite) {
  const std::hash<std::string_view> h;
  std::size_t v = h(produit);
  v ^= h(fin) + 0x9e3779b97f4a7c15ULL + (v << 6) + (v >> 2);
  v ^= h(quantite) + 0x9e3779b97f4a7c15ULL + (v << 6) + (v >> 2);
  return v;
}

}  // namespace

const std::array<const char*, kColonnesCarnet>& titresCarnet() {
  static const std::array<const char*, kColonnesCarnet> t = {
      "", "", "  Date Inter", "      Fin", "   N° Ordo", "   Animal ou Lot", "          Produit", "                Prescription",
      "          Objet", "        Intervenant", "  Vte Lait", " Vte Viande"};
  return t;
}

const std::array<int, kColonnesCarnet>& largeursCarnet() {
  static const std::array<int, kColonnesCarnet> l = {0, 0, 1000, 1000, 1000, 1700, 2000, 3100, 2000, 1500, 1000, 1000};
  return l;
}

std::string posologie(const EnrOrdo& o) {
  // Each field appended trimmed, without a text of its own.
  const auto rogne = [](std::string_view v) {
    const auto debut = v.find_first_not_of(' ');
    if (debut == std::string_view::npos) return std::string_view();
    return v.substr(debut, v.find_last_not_of(' ') - debut + 1);
  };
  std::string p;
  p.reserve(48);
  p.append(rogne(o.Quantite)).append(" ").append(rogne(o.Unite)).append(" /").append(rogne(o.Par)).append(" ");
  p.append(rogne(o.FoisParJour)).append(o.ModeFrequence == 0 ? " fois/jr pdt " : " fois/jr ts ").append(" ");
  p.append(rogne(o.Jours)).append(" jrs");
  return p;
}

std::string dateDeBase(const EnrOrdo& o, std::string_view dateInter) {
  if (valeurNumerique(o.FinTraitement) > 0) return o.FinTraitement;
  if (valeurNumerique(o.DebutTraitement) > 0) return o.DebutTraitement;
  return std::string(dateInter);
}

std::string dateDeVente(std::string_view base, std::string_view remanence) {
  // The withdrawal's whole days, and the day after them.
  const double jours = std::trunc(valeurNumerique(remanence)) + 1;
  if (!(jours > 0) || jours > 1e6) return {};
  return ajouterJours(base, static_cast<long>(jours));
}

Carnet::Carnet() : cellules(kColonnesCarnet, partageesCarnet()) {}

Carnet lireCarnet(const std::string& debut, const std::string& fin) {
  Carnet carnet;

  // The interventions of the period, in record order; the prescription numbers they name, each
  // with the last line recorded under it (-1 until one is read).
  struct Intervention {
    std::string date, ordonnance, animal, objet, intervenant;
    const int* derniereLigne = nullptr;  // the chain of the lines of its prescription number
  };
  std::vector<Intervention> interventions;
  std::unordered_map<std::string, int> derniereLigne;
  const auto attendues = static_cast<std::size_t>(derniereIntervention());
  interventions.reserve(attendues);
  derniereLigne.reserve(attendues);
  parcourirInterventions(
      [&](int, const EnrMedic& e) {
        const std::string cle = cleDateLibre(e.DateInter);
        if (cle < debut || cle > fin) return;
        Intervention i{completerA(e.DateInter, 10), rogner(e.NumOrdonnance), rogner(e.NumNational), rogner(e.Objet),
                       rogner(e.Intervenant)};
        i.derniereLigne = &derniereLigne.emplace(i.ordonnance, -1).first->second;
        interventions.push_back(std::move(i));
      },
      dispositionInterventionCarnet());
  if (interventions.empty()) return carnet;

  // The live lines of those numbers, read once: each joins the chain of its number, which is walked
  // from the last recorded line down.
  std::vector<LigneOrdo> lignes;
  lignes.reserve(static_cast<std::size_t>(nombreLisible(compteurs::Ordo)));
  const auto& numero = dispositionReduite<EnrOrdo>({"NumOrdonnance"});
  static const Champ<EnrOrdo>& champNumero = champ<EnrOrdo>("NumOrdonnance");
  const auto& champs = dispositionLigneCarnet();
  EnrOrdo o;
  std::string cle;
  FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier))
      .parcourirOctets(nombreLisible(compteurs::Ordo), [&](int, const char* octets) {
        if (estSupprime(texteStocke(octets, champNumero))) return;
        numero.decoder(octets, o);
        rognerDans(o.NumOrdonnance, cle);
        const auto groupe = derniereLigne.find(cle);
        if (groupe == derniereLigne.end()) return;
        champs.decoder(octets, o);
        LigneOrdo l;
        l.fin = completerA(o.FinTraitement, 10);
        l.finRognee = rogner(o.FinTraitement);
        l.produit = rogner(o.Nom);
        l.quantite = rogner(o.Quantite);
        l.prescription = posologie(o);
        l.baseSansIntervention = valeurNumerique(o.FinTraitement) > 0 || valeurNumerique(o.DebutTraitement) > 0;
        if (l.baseSansIntervention) {
          const std::string base = dateDeBase(o, {});
          l.venteLait = dateDeVente(base, o.RemanenceLait);
          l.venteViande = dateDeVente(base, o.RemanenceViande);
        } else {
          l.remanenceLait = o.RemanenceLait;
          l.remanenceViande = o.RemanenceViande;
        }
        l.cleCherchee = hacher(l.produit, l.finRognee, l.quantite);
        l.cleListee = hacher(l.produit, l.fin, l.quantite);
        l.suivante = groupe->second;
        groupe->second = static_cast<int>(lignes.size());
        lignes.push_back(std::move(l));
      });

  carnet.cellules.reserver(interventions.size() + lignes.size());
  carnet.intervention.reserve(interventions.size() + lignes.size());
  std::array<std::string_view, kColonnesCarnet> ligne{};
  // The lines listed under the intervention: looked through one by one while they are few, through
  // a hash set past that, so that an intervention of thousands of lines costs no more than their count.
  constexpr std::size_t kPeuDeLignes = 16;
  std::vector<CleRepetition> peu;
  std::unordered_set<CleRepetition, HacheRepetition> listees;
  const auto dejaListee = [&](const CleRepetition& c) {
    if (peu.size() < kPeuDeLignes) return std::find(peu.begin(), peu.end(), c) != peu.end();
    return listees.count(c) > 0;
  };
  const auto lister = [&](const CleRepetition& c) {
    if (peu.size() < kPeuDeLignes) {
      peu.push_back(c);
      if (peu.size() == kPeuDeLignes) listees.insert(peu.begin(), peu.end());
    } else {
      listees.insert(c);
    }
  };
  std::string venteLait, venteViande;
  for (auto it = interventions.rbegin(); it != interventions.rend(); ++it) {
    const Intervention& inter = *it;
    ligne.fill({});
    ligne[CarnetDate] = inter.date;
    ligne[CarnetOrdonnance] = inter.ordonnance;
    ligne[CarnetAnimal] = inter.animal;
    ligne[CarnetObjet] = inter.objet;
    ligne[CarnetIntervenant] = inter.intervenant;
    bool premiere = true;
    peu.clear();
    if (!listees.empty()) listees.clear();
    for (int k = *inter.derniereLigne; k >= 0; k = lignes[static_cast<std::size_t>(k)].suivante) {
      const LigneOrdo& l = lignes[static_cast<std::size_t>(k)];
      if (l.blanche() || dejaListee({l.produit, l.finRognee, l.quantite, l.cleCherchee})) continue;
      lister({l.produit, l.fin, l.quantite, l.cleListee});
      // A further line leaves the intervention's columns empty.
      if (!premiere) ligne.fill({});
      ligne[CarnetFin] = l.fin;
      ligne[CarnetProduit] = l.produit;
      ligne[CarnetPrescription] = l.prescription;
      if (l.baseSansIntervention) {
        ligne[CarnetVenteLait] = l.venteLait;
        ligne[CarnetVenteViande] = l.venteViande;
      } else {
        venteLait = dateDeVente(inter.date, l.remanenceLait);
        venteViande = dateDeVente(inter.date, l.remanenceViande);
        ligne[CarnetVenteLait] = venteLait;
        ligne[CarnetVenteViande] = venteViande;
      }
      carnet.cellules.ajouter(std::span<const std::string_view>(ligne.data(), ligne.size()));
      carnet.intervention.push_back(premiere ? 1 : 0);
      premiere = false;
    }
    if (premiere) {
      carnet.cellules.ajouter(std::span<const std::string_view>(ligne.data(), ligne.size()));
      carnet.intervention.push_back(1);
    }
  }
  return carnet;
}

}  // namespace korvel::sanitaire
