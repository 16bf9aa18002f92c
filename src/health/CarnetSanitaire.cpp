#include "CarnetSanitaire.h"

#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "Compteur.h"
#include "Dates.h"
#include "InterventionsSanitaires.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

// The national numbers are each their own; the other texts come back from row to row.
std::vector<bool> partageesCarnet() {
  std::vector<bool> p(kColonnesCarnet, true);
  p[CarnetAnimal] = false;
  return p;
}

// The fields of an intervention the booklet reads.
const Disposition<EnrMedic>& dispositionInterventionCarnet() {
  return dispositionReduite<EnrMedic>({"NumNational", "DateInter", "Intervenant", "Objet", "NumOrdonnance"});
}
// The fields of a prescription line it reads.
const Disposition<EnrOrdo>& dispositionLigneCarnet() {
  return dispositionReduite<EnrOrdo>({"NumOrdonnance", "Nom", "Quantite", "Unite", "Par", "FoisParJour", "ModeFrequence",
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
  bool blanche() const { return produit.empty() && finRognee.empty() && quantite.empty(); }
};

// The key under which a line listed is remembered, and the one a line is looked for with: the end
// of the line listed as its column shows it, that of the line tested trimmed.
std::string cleRepetition(const std::string& produit, const std::string& fin, const std::string& quantite) {
  std::string k;
  k.reserve(produit.size() + fin.size() + quantite.size() + 2);
  k.append(produit).push_back('\x1f');
  k.append(fin).push_back('\x1f');
  k.append(quantite);
  return k;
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
  std::string p;
  p.append(rogner(o.Quantite)).append(" ").append(rogner(o.Unite)).append(" /").append(rogner(o.Par)).append(" ");
  p.append(rogner(o.FoisParJour)).append(o.ModeFrequence == 0 ? " fois/jr pdt " : " fois/jr ts ").append(" ");
  p.append(rogner(o.Jours)).append(" jrs");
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

  // The interventions of the period, in record order.
  struct Intervention {
    std::string date, ordonnance, animal, objet, intervenant;
  };
  std::vector<Intervention> interventions;
  parcourirInterventions(
      [&](int, const EnrMedic& e) {
        const std::string cle = cleDateLibre(e.DateInter);
        if (cle < debut || cle > fin) return;
        interventions.push_back({completerA(e.DateInter, 10), rogner(e.NumOrdonnance), rogner(e.NumNational),
                                 rogner(e.Objet), rogner(e.Intervenant)});
      },
      dispositionInterventionCarnet());
  if (interventions.empty()) return carnet;

  // The live lines, grouped by trimmed prescription number, each group in record order.
  std::vector<LigneOrdo> lignes;
  std::unordered_map<std::string, std::vector<int>> groupes;
  parcourirCompte<EnrOrdo>(
      compteurs::Ordo,
      [&](int, const EnrOrdo& o) {
        if (estSupprime(o.NumOrdonnance)) return;
        LigneOrdo l;
        l.fin = completerA(o.FinTraitement, 10);
        l.finRognee = rogner(o.FinTraitement);
        l.produit = rogner(o.Nom);
        l.quantite = rogner(o.Quantite);
        l.prescription = posologie(o);
        l.remanenceLait = o.RemanenceLait;
        l.remanenceViande = o.RemanenceViande;
        l.baseSansIntervention = valeurNumerique(o.FinTraitement) > 0 || valeurNumerique(o.DebutTraitement) > 0;
        if (l.baseSansIntervention) {
          const std::string base = dateDeBase(o, {});
          l.venteLait = dateDeVente(base, o.RemanenceLait);
          l.venteViande = dateDeVente(base, o.RemanenceViande);
        }
        groupes[rogner(o.NumOrdonnance)].push_back(static_cast<int>(lignes.size()));
        lignes.push_back(std::move(l));
      },
      dispositionLigneCarnet());

  carnet.cellules.reserver(interventions.size());
  carnet.intervention.reserve(interventions.size());
  std::array<std::string_view, kColonnesCarnet> ligne{};
  std::unordered_set<std::string> listees;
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
    listees.clear();
    const auto groupe = groupes.find(inter.ordonnance);
    if (groupe != groupes.end()) {
      for (auto k = groupe->second.rbegin(); k != groupe->second.rend(); ++k) {
        const LigneOrdo& l = lignes[static_cast<std::size_t>(*k)];
        if (l.blanche() || listees.count(cleRepetition(l.produit, l.finRognee, l.quantite))) continue;
        listees.insert(cleRepetition(l.produit, l.fin, l.quantite));
        if (l.baseSansIntervention) {
          venteLait = l.venteLait;
          venteViande = l.venteViande;
        } else {
          venteLait = dateDeVente(inter.date, l.remanenceLait);
          venteViande = dateDeVente(inter.date, l.remanenceViande);
        }
        if (!premiere) {
          // A further line: the intervention's columns stay empty.
          ligne.fill({});
        }
        ligne[CarnetFin] = l.fin;
        ligne[CarnetProduit] = l.produit;
        ligne[CarnetPrescription] = l.prescription;
        ligne[CarnetVenteLait] = venteLait;
        ligne[CarnetVenteViande] = venteViande;
        carnet.cellules.ajouter(std::span<const std::string_view>(ligne.data(), ligne.size()));
        carnet.intervention.push_back(premiere ? 1 : 0);
        premiere = false;
      }
    }
    if (premiere) {
      carnet.cellules.ajouter(std::span<const std::string_view>(ligne.data(), ligne.size()));
      carnet.intervention.push_back(1);
    }
  }
  return carnet;
}

}  // namespace korvel::sanitaire
