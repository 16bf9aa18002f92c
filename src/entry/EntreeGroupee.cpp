/*
 * Turns the sheet of a batch bought together into one set of records per animal and writes the
 * animals one after the other. Box texts are read as numbers, put back into fixed patterns and
 * packed into the composition and state texts; saisieAnimalDuGroupe then gives each animal the
 * shape of a single entry, so the record builders of a lone animal serve here too.
 * enregistrerGroupe reserves every number first, runs one write plan per animal and stops at the
 * first failure, leaving in `enCours` what the next call needs to go on.
 */
#include "EntreeGroupee.h"

#include <cmath>
#include <cstdio>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "Listes.h"
#include "PlanEcriture.h"
#include "Texte.h"

namespace korvel::entree {
namespace {

// Rounded half away from zero to `decimales` places.
double arrondiLoin(double v, int decimales) {
  // std::round sends halves away from zero, which printf alone does not promise: 12.5 at 0 places
  // becomes 13, and -12.5 becomes -13.
  const double f = std::pow(10.0, decimales);
  return std::round(v * f) / f;
}

std::string fixe(double v, int decimales, int chiffresEntiers) {
  char b[64];
  // The width counts the integer digits, the point with its decimals, and a minus sign: 7 with (0,
  // 2) has width 2 and gives "07", -7 has width 3 and gives "-07". A longer number is never cut.
  std::snprintf(b, sizeof b, "%0*.*f", chiffresEntiers + (decimales ? decimales + 1 : 0) + (v < 0 ? 1 : 0),
                decimales, arrondiLoin(v, decimales));
  return b;
}

double val(const std::string& s) { return nombreEnTete(s); }

}  // namespace

std::string motifEntier(double v) { return fixe(v, 0, 1); }
std::string motifDeuxDecimales(double v) { return fixe(v, 2, 1); }
std::string motifEntierOuVide(double v) {
  // Rounded before the test, so 0.4 gives an empty text and 0.5 gives "1".
  const double r = std::round(v);
  return r == 0 ? std::string() : fixe(r, 0, 1);
}
std::string motifPrix(double v) {
  // Zeros are stripped only down to the point: 12 goes "12.00", "12."; 0.5 goes "0.50", "0.5",
  // ".5"; and 0 ends as ".".
  std::string s = fixe(v, 2, 1);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}
std::string motifDeuxChiffres(double v) { return fixe(v, 0, 2); }
std::string motifPoidsComposition(double v) { return fixe(v, 2, 2); }
std::string quinzeChiffres(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}

std::string numeroNational(const AnimalNumerote& a) { return a.texte.substr(0, 16); }

std::string sexeDe(const AnimalNumerote& a) {
  const std::string& t = a.texte;
  // A bare number from the quick add counts as a male.
  if (t.size() >= 2 && t[t.size() - 2] == '-' && (t.back() == 'M' || t.back() == 'F')) return std::string(1, t.back());
  return "M";
}

std::string texteComposition(const SaisieGroupe& g) {
  std::string c;
  for (const std::string* v : {&g.total, &g.males, &g.femelles, &g.cache4, &g.cache5}) c += motifDeuxChiffres(val(*v)) + "/";
  return c + motifPoidsComposition(val(g.poidsTotal));
}

std::string texteEtatGroupe(const SaisieGroupe& g) {
  std::string e;
  for (std::size_t k = 0; k < 12; ++k) {
    std::string v = k < g.etat.size() ? g.etat[k] : std::string();
    // Slots 9 to 11 ignore what `etat` holds there: 9 is fixed, 10 and 11 repeat slots 1 and 2. A
    // short `etat` still gives twelve values.
    if (k == 9) v = "00";
    if (k == 10) v = g.etat.size() > 1 ? g.etat[1] : std::string();
    if (k == 11) v = g.etat.size() > 2 ? g.etat[2] : std::string();
    e += motifDeuxChiffres(val(v)) + "/";
  }
  return e;
}

std::string poidsUnitaireDe(const SaisieGroupe& g, const AnimalNumerote& a) {
  if (a.poids > 0) return std::to_string(a.poids);
  const double n = val(g.total);
  // A count of 0 gives 0 instead of a division by zero. The cut keeps 10 characters: 1000 over 3
  // animals gives "333.333333".
  return quinzeChiffres(n == 0 ? 0 : val(g.poidsTotal) / n).substr(0, 10);
}

SaisieAnimal saisieAnimalDuGroupe(const SaisieGroupe& g, const AnimalNumerote& a) {
  SaisieAnimal s;
  const std::string unitaire = poidsUnitaireDe(g, a);
  s.numero = numeroNational(a);
  s.bande = "0";
  s.ordre = texteComposition(g);
  s.race = g.race;
  s.destination = 1;  // every animal of a batch is entered for fattening
  s.type = g.type;
  s.dateEntree = g.dateEntree;
  s.heureEntree = g.heureEntree;
  s.poidsEntree = unitaire;
  s.dateNaissance = g.dateNaissance;
  s.heureNaissance = g.heureNaissance;
  s.poidsNaissance = g.poidsNaissance;
  s.observationNaissance = g.observationNaissance;
  s.sexe = sexeDe(a);
  s.aideNaissance = 0;
  s.origineAchat = g.origineAchat;
  s.transporteur = g.transporteur;
  s.vehicule = g.vehicule;
  s.facture = g.facture;
  s.nbAnimaux = g.nbAnimaux;
  // The purchase weight and the price are those of the whole batch, repeated on each animal; only
  // the unit figures are per head.
  s.poidsAchat = g.poidsTotal;
  s.poidsUnitaire = unitaire;
  s.prix = g.prixTotal;
  s.prixUnitaire = g.prixUnitaire;
  s.observation = g.observation;
  s.categorie = g.categorie;
  s.sevre = g.sevre;
  s.lot = g.lot;
  s.localisation1 = g.localisation1;
  s.localisation2 = g.localisation2;
  s.lotDu = g.lotDu;
  s.observationLot = g.observationLot;
  return s;
}

EnrIdentite identiteDuGroupe(const SaisieGroupe& g, const AnimalNumerote& a, int n) {
  // Built as for a single animal, then two fields are replaced: Intervenant is emptied and the
  // group's state text is set.
  EnrIdentite e = identiteNouvelle(saisieAnimalDuGroupe(g, a), n);
  e.Intervenant.clear();
  e.EtatGroupe = texteEtatGroupe(g);
  return e;
}

EnrViande peseeDuGroupe(const SaisieGroupe& g, const AnimalNumerote& a, int v) {
  EnrViande p = EnrViande::disposition().vierge();
  p.NumEnr = static_cast<std::int16_t>(v);
  p.NumNational = numeroNational(a);
  p.Bande = 0;
  // The five counts take 15 characters when each has two digits, which leaves 5 for the weight:
  // "85.50" just fits.
  p.Ordre = texteComposition(g).substr(0, 20);
  p.Categorie = rognerDroite(g.categorie);
  p.Lot = rognerDroite(g.lot);
  p.DatePesee = g.dateEntree;
  // The age at the weighing: from the birth date to the entry date.
  p.AgeMoyen = static_cast<std::int16_t>(ageJours(g.dateNaissance, g.dateEntree).value_or(0));
  p.PoidsNaissance = g.poidsNaissance;
  p.PoidsTotal = g.poidsTotal;
  p.NbAnimaux = static_cast<std::int16_t>(entierDeuxOctets(val(g.total)).value_or(0));
  p.PoidsIndividuel = poidsUnitaireDe(g, a);
  return p;
}

Resultat enregistrerGroupe(const SaisieGroupe& g, const Plans& plans, int& enregistres, AnimalEnCours& enCours,
                           const std::function<void(int)>& apresAnimal) {
  enregistres = 0;
  const int nb = static_cast<int>(g.animaux.size());
  if (nb == 0) return Resultat::reussite();
  // An animal begun by an earlier save is completed only when it still heads the list.
  if (enCours.n && enCours.numero != numeroNational(g.animaux.front())) enCours = AnimalEnCours{};

  // The plans, and every number of the batch, before the first write.
  const bool avecAgenda = val(g.dateNaissance) > 0;
  // Without a birth date, or with its plan not chosen, a list stays empty; with both empty
  // parAnimal is 0 and no agenda number is taken.
  const std::vector<EnrProposition> sanitaire =
      avecAgenda && plans[1] ? lireListe(chemins::PlanSanitaire) : std::vector<EnrProposition>{};
  const std::vector<EnrProposition> production =
      avecAgenda && plans[2] ? lireListe(chemins::Plan) : std::vector<EnrProposition>{};
  const int parAnimal = static_cast<int>(sanitaire.size() + production.size());
  // Numbers kept from an earlier save come first, so they fall to the head of the list, and new
  // ones follow: 3 wanted, 41 kept and 57 the first new one give 41, 57, 58.
  auto numeros = [&](const Compteur& c, int combien, std::vector<int> repris, std::vector<int>& sortie) {
    const int nouveaux = combien - static_cast<int>(repris.size());
    sortie = std::move(repris);
    if (nouveaux <= 0) return Resultat::reussite();
    int premier = 0;
    if (Resultat r = prochainsNumeros(c, nouveaux, premier); !r) return r;
    for (int k = 0; k < nouveaux; ++k) sortie.push_back(premier + k);
    return Resultat::reussite();
  };
  auto un = [](int v) { return v ? std::vector<int>{v} : std::vector<int>{}; };
  std::vector<int> ns, ls, vs, as;
  std::vector<int> agendaRepris = enCours.agenda;
  // The plans may have shrunk since the earlier save. With 5 numbers kept for 3 entries per
  // animal, the two extra ones would otherwise slide into the second animal's share.
  if (agendaRepris.size() > static_cast<std::size_t>(parAnimal)) agendaRepris.resize(parAnimal);
  if (Resultat r = numeros(compteurs::Identites, nb, un(enCours.n), ns); !r) return r;
  if (Resultat r = numeros(compteurs::AnimLots, nb, un(enCours.placement), ls); !r) return r;
  if (Resultat r = numeros(compteurs::Viande, nb, un(enCours.pesee), vs); !r) return r;
  if (Resultat r = numeros(compteurs::Agenda, nb * parAnimal, agendaRepris, as); !r) return r;

  for (int i = 0; i < nb; ++i) {
    const AnimalNumerote& a = g.animaux[i];
    const int n = ns[i], l = ls[i], v = vs[i];
    const SaisieAnimal s = saisieAnimalDuGroupe(g, a);
    // Its four records, the animals' count, the hand-off file, its placement and weighing each
    // before their count, then the health plan first and the production plan numbered on, the
    // agenda's count after each.
    NouvelAnimal na = nouvelAnimal(s, n, l, v);
    na.identite = identiteDuGroupe(g, a, n);
    na.viande = peseeDuGroupe(g, a, v);
    std::vector<int> numerosAgenda;  // this animal's agenda records, in plan order
    // Each animal owns a fixed slice of `as`: with 5 entries per animal, the third one starts at
    // as[10]. This relies on entreesPlan giving one entry per plan row.
    std::size_t k = static_cast<std::size_t>(i) * parAnimal;
    for (const auto& [plan, genre] :
         {std::pair{&sanitaire, genresAgenda::PlanSanitaire}, std::pair{&production, genresAgenda::Viande}}) {
      if (plan->empty()) continue;
      RendezVousNouvelAnimal rdv;
      for (EnrAgenda ea : entreesPlan(s, *plan, 0, genre)) {
        ea.NumEnr = static_cast<std::int16_t>(as[k++]);
        numerosAgenda.push_back(ea.NumEnr);
        rdv.compte = std::max(rdv.compte, static_cast<int>(ea.NumEnr));
        rdv.entrees.push_back(std::move(ea));
      }
      na.agenda.push_back(std::move(rdv));
    }
    PlanEcriture ecritures;
    planifierAnimal(ecritures, na);
    ecritures.ecriture(Emplacement::fichierEntier(chemins::CourAnimal),
                       [n, &s] { return ecrireCourAnimalBandeNue(std::to_string(n), s.numero, 0, s.ordre); });
    planifierSuiteAnimal(ecritures, na);

    // Set before the writes, because the next call compares it with the head of the list to decide
    // whether to resume.
    enCours.numero = s.numero;
    int faites = 0;
    Resultat r = ecritures.executer(faites);
    if (r) {
      // Cleared before the next animal: if that one failed on its very first write, it would
      // otherwise inherit the numbers of this one.
      enCours = AnimalEnCours{};
      ++enregistres;
      if (apresAnimal) apresAnimal(n);
      continue;
    }
    // What stays written, write by write in the plan's order.
    constexpr int kPlacement = 6, kPesee = 8, kAgenda = 10;
    // Writes 0 to 3 are the four records, 4 the animals' count, 5 the hand-off file, 6 the
    // placement, 7 its count, 8 the weighing, 9 its count. `faites` is how many succeeded, so
    // write 6 is done once it exceeds 6.
    if (faites >= 1) enCours.n = n;
    if (faites > kPlacement) enCours.placement = l;
    if (faites > kPesee) enCours.pesee = v;
    // `x` follows the writes and `j` the agenda entries, which part ways at each count. With 2
    // health entries, writes 10 and 11 are entries, 12 the count, and 13 is entry 2. Numbers kept
    // from an earlier save are not added twice.
    int x = kAgenda;
    std::size_t j = 0;
    for (const RendezVousNouvelAnimal& rdv : na.agenda) {
      for (std::size_t e = 0; e < rdv.entrees.size(); ++e, ++j, ++x)
        if (faites > x && enCours.agenda.size() <= j) enCours.agenda.push_back(numerosAgenda[j]);
      ++x;  // the agenda's count
    }
    r.message += "\rL'enregistrement s'est arrêté à l'animal " + s.numero + " (N° " + std::to_string(n) + ")";
    r.message += enregistres > 0 ? " : les " + std::to_string(enregistres) +
                                       " animaux précédents sont enregistrés et quittent la liste."
                                 : " : aucun animal n'est enregistré en entier.";
    r.message += "\rUn nouvel « Enregistrement » complète cet animal et les suivants.";
    return r;
  }
  return Resultat::reussite();
}

}  // namespace korvel::entree

#include "ParcoursCompte.h"

namespace korvel::entree {

bool numeroEnregistre(const std::string& numero) {
  // Trimmed once here, as each stored number is below; only the NumNational field is asked of each
  // record.
  const std::string cherche = rogner(numero);
  bool trouve = false;
  parcourirCompte<EnrIdentite>(
      compteurs::Identites,
      [&](int, const EnrIdentite& e) {
        if (!trouve && rogner(e.NumNational) == cherche) trouve = true;
      },
      dispositionReduite<EnrIdentite>({"NumNational"}));
  return trouve;
}

}  // namespace korvel::entree
