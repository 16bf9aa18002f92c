/*
 * Turns what is typed for a milk control or a milk aptitude into records, in two stages. The
 * planning functions check the input, number the new records and compute their contents without
 * writing any; the executing functions then write that plan, with the counter last. A control plan
 * also carries the updated lactation of a ewe that has one, so her running total and her control
 * agree. The caller keeps the plan and the count of writes done, which lets a stopped save be
 * completed by executing the same plan again.
 */
#include "ReglesSaisieLait.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Champs.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrEtat.h"
#include "EnrIdentite.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "PlanEcriture.h"
#include "Texte.h"

namespace korvel::lait {
namespace {

// A date box's text that a computation can use: filled in and passing the date tests.
bool dateUtilisable(const std::string& texte) {
  // The text must parse as a date before the date tests run on it; a box left unfilled stops at
  // the first test.
  if (!datePresente(texte) || !lireDate(texte)) return false;
  return ui::echecsControleDate(QString::fromStdString(texte)) == 0;
}

// The days of the period from `du` to `au`, without sign, at least 1.
long dureePeriode(const std::string& du, const std::string& au) {
  // Two dates the wrong way round give the same length as in the right order. An equal pair, or
  // one whose gap can't be computed, gives 0 and is raised to 1, because planifierControle divides
  // the quantity by this length.
  const long jours = std::labs(ecartJours(du, au).value_or(0));
  return std::max(1L, jours);
}

// The record's text fields as their boxes give them.
EnrLait controleDeBrebis(const SaisieControle& s, const BrebisLait& b, std::int16_t travail, std::int16_t lactation,
                         std::int16_t numControle, const std::array<std::int16_t, 5>& troupeau, std::int16_t duree) {
  // Starts from a blank record, so a field not set here stays blank. Age, Sanitaire, Cumul,
  // ProdJour and NumEnr are left for planifierControle, which knows the ewe's history and her
  // record number.
  EnrLait l = EnrLait::disposition().vierge();
  l.NumNational = b.numNational;
  l.NumTravail = travail;
  l.Nom = b.nom;
  l.Lot = b.lot;
  // This figure is bounded and not refused: 40000 is stored as 32767 and -3 as 0.
  l.NbAnimaux = static_cast<std::int16_t>(std::clamp(s.nbAnimaux, 0, 32767));
  l.DateAgnelage = b.agnelage;
  l.NumLactation = lactation;
  l.DateDebut = s.du;
  l.DateControle = s.au;
  l.Duree = duree;
  l.NumControle = numControle;
  l.Reference = s.reference;
  l.Controleur = s.controleur;
  // The indexes follow the order of nomsTroupeau(): a change there must be made here too.
  l.NbControlees = troupeau[0];
  l.NbEnLactation = troupeau[1];
  l.NbTaries = troupeau[2];
  l.NbExclues = troupeau[3];
  l.JoursExclus = troupeau[4];
  l.QteLait = s.parBrebis[0];
  l.Tb = s.parBrebis[1];
  l.Tp = s.parBrebis[2];
  l.Germes = s.parBrebis[3];
  l.Cellules = s.parBrebis[4];
  l.Spores = s.parBrebis[5];
  l.Lipolyse = s.parBrebis[6];
  l.Inhib = s.parBrebis[7];
  l.Observation = s.observation;
  return l;
}

// What stays written when a save stops at write `i` of a plan, for its message.
std::string brebisEnregistrees(const std::vector<std::string>& noms) {
  // The names are listed in plan order, separated by commas; one name takes the singular wording
  // and none takes a sentence of its own.
  if (noms.empty()) return "Aucune brebis n'est enregistrée.";
  std::string liste;
  for (const std::string& n : noms) liste += (liste.empty() ? "" : ", ") + rogner(n);
  return (noms.size() == 1 ? "Brebis enregistrée : " : "Brebis enregistrées : ") + liste + ".";
}

}  // namespace

std::string messageNombreIncorrect(std::string_view nom, std::string_view texte) {
  return std::string(nom) + " : « " + rogner(texte) +
         " » n'est pas un nombre que le fichier peut tenir : il doit être un nombre entier de -32768 à 32767.";
}

// --- Proposals and the quantity per ewe -------------------------------------------------------------

std::optional<PropositionControle> propositionControle(std::string_view numNational) {
  // The proposal continues the ewe's last lactation. After control 3 it offers number 4, starting
  // on the date of control 3; with no control yet (0) it offers number 1, starting on the lambing
  // date. A ewe without a lactation gets no proposal.
  const auto lactations = dernieresLactations({std::string(numNational)});
  if (lactations.empty()) return std::nullopt;
  const EnrLacta& l = lactations.begin()->second.second;
  PropositionControle p;
  p.numControle = std::to_string(l.NumControle + 1);
  p.du = l.NumControle != 0 ? l.DateControle : l.DateAgnelage;
  return p;
}

// Outside a group the quantity is returned exactly as typed. For a group it is shared: 120 for 40
// ewes gives 3. A quantity or a number of ewes that is zero or negative gives an empty text, which
// also keeps the division away from zero.
std::string quantiteParBrebis(bool groupe, std::string_view quantite, std::string_view controlees) {
  if (!groupe) return std::string(quantite);
  const double q = nombreEnTete(quantite), c = nombreEnTete(controlees);
  if (q <= 0 || c <= 0) return {};
  // The quotient written as text, read back and written again, as the figure is stored.
  return texteNombre(nombreEnTete(texteNombre(q / c)));
}

// --- Age and mastitis ---------------------------------------------------------------------------------

AgeEtMammite ageEtMammite(const std::vector<AnimalDeBrebis>& animaux, std::string_view au) {
  // The order of `animaux` decides the result. Each computable age replaces the one before, and
  // the walk ends at the first record with mastitis, after that record's own age is taken. With
  // records 9 (healthy), 4 (mastitis) and 2, the age comes from 4 if it can be computed, otherwise
  // from 9, and 2 is not looked at.
  AgeEtMammite r;
  for (const AnimalDeBrebis& a : animaux) {
    if (datePresente(rogner(a.naissance)) && datePresente(au))
      if (std::string age = ageAnimal(rogner(a.naissance), au); !age.empty()) r.age = std::move(age);
    // Only the first seven characters count and case matters: "Mammite droite" matches, "mammite"
    // does not. A shorter or empty text simply fails to match.
    if (a.sanitaire.compare(0, 7, "Mammite") == 0) {
      r.mammite = a.debutSanitaire;
      break;
    }
  }
  return r;
}

// Finds the animal records of all the ewes in one pass over the state file, so the cost does not
// grow by a pass per ewe. The result is keyed by trimmed national number; blank numbers are left
// out, and a ewe with no record found still has an entry, with nothing in it.
std::unordered_map<std::string, AgeEtMammite> agesEtMammites(const std::vector<std::string>& numNationaux,
                                                             std::string_view au) {
  // Each ewe's number as the state file stores it, with the animal records found for her.
  struct Brebis {
    std::string numero;
    std::vector<std::pair<int, AnimalDeBrebis>> animaux;
  };
  std::unordered_map<std::string, Brebis> parStocke;
  for (const std::string& n : numNationaux)
    if (std::string r = rogner(n); !r.empty()) {
      std::string stocke = versCp1252(r);  // before r is moved into the ewe
      // A number given twice keeps a single entry, since emplace leaves an existing key alone.
      parStocke.emplace(std::move(stocke), Brebis{std::move(r), {}});
    }
  std::unordered_map<std::string, AgeEtMammite> resultats;
  if (parStocke.empty()) return resultats;
  // The keys are views into the strings of parStocke, and the values point at its ewes. parStocke
  // must therefore gain or lose no entry while this map is in use.
  std::unordered_map<std::string_view, Brebis*> cherchees;
  for (auto& [stocke, b] : parStocke) cherchees.emplace(stocke, &b);

  // The state records 1 to the animals' count: the national number of each, compared as stored,
  // and the health state of those that match.
  const FichierEnregistrements<EnrEtat> etats{std::string(chemins::Etat)};
  const int dernier = std::min(lireCompteur(compteurs::Identites), etats.nombreEnregistrements() + 1);
  const auto& numero = champ<EnrEtat>("NumNational");
  const auto& sante = dispositionReduite<EnrEtat>({"Sanitaire", "DebutSanitaire"});
  EnrEtat e{};
  std::vector<int> trouves;
  etats.parcourirOctets(dernier, [&](int n, const char* slot) {
    const auto it = cherchees.find(texteBrut(slot, numero, true));
    if (it == cherchees.end()) return;
    sante.decoder(slot, e);
    // The birth date is left empty here because it lives in the identity file; the record number
    // kept beside it is what joins the two afterwards.
    it->second->animaux.push_back({n, AnimalDeBrebis{{}, e.Sanitaire, e.DebutSanitaire}});
    trouves.push_back(n);
  });
  // Their birth dates.
  std::unordered_map<int, std::string> naissances;
  // Only the matched records are read, and only their birth date is decoded.
  parcourirNumeros<EnrIdentite>(
      compteurs::Identites, trouves, [&](int n, const EnrIdentite& i) { naissances[n] = i.DateNaissance; },
      dispositionReduite<EnrIdentite>({"DateNaissance"}));
  for (auto& [stocke, b] : parStocke) {
    std::vector<AnimalDeBrebis> dansLOrdre;
    dansLOrdre.reserve(b.animaux.size());
    // The highest record number first.
    for (auto it = b.animaux.rbegin(); it != b.animaux.rend(); ++it) {
      AnimalDeBrebis a = std::move(it->second);
      // An animal whose identity was not delivered keeps an empty birth date, so she adds no age.
      if (const auto d = naissances.find(it->first); d != naissances.end()) a.naissance = d->second;
      dansLOrdre.push_back(std::move(a));
    }
    resultats.emplace(b.numero, ageEtMammite(dansLOrdre, au));
  }
  return resultats;
}

// --- The save --------------------------------------------------------------------------------------

const std::array<const char*, 5>& nomsTroupeau() {
  // The position in this list is also the index in SaisieControle::troupeau and the offset from
  // ChampRefuse::Troupeau0, so the three must keep the same order.
  static const std::array<const char*, 5> n = {"Contrôlées", "En lactation", "Taries", "Exclues", "Jours exclus"};
  return n;
}

// Every check comes before the first ewe is added to the plan, so a refusal leaves `plan` empty.
// `champ` tells the window which box is at fault and `titre` which title its message takes.
Resultat planifierControle(const SaisieControle& s, const std::vector<BrebisLait>& brebis, PlanControle& plan,
                           ChampRefuse& champ, std::string& titre) {
  plan = PlanControle{};
  champ = ChampRefuse::Aucun;
  titre = kTitreEnregistrementLait;
  const auto refus = [&](ChampRefuse c, std::string message) {
    champ = c;
    return Resultat::echec(std::move(message) + "\rRien n'a été enregistré.");
  };

  if (brebis.empty()) return refus(ChampRefuse::Aucun, "Aucune brebis n'est à enregistrer dans « Animaux concernés ».");

  // The period.
  for (const auto& [texte, c] : {std::pair{&s.du, ChampRefuse::Du}, std::pair{&s.au, ChampRefuse::Au}})
    if (!dateUtilisable(*texte)) {
      // A bad date has its own title and message, and so does not go through `refus`.
      titre = kTitreDatesControle;
      champ = c;
      return Resultat::echec(kCompleterDates);
    }
  // The length is stored in a 16-bit field, hence the limit of 32767 days tested before the
  // conversion further down.
  const long duree = dureePeriode(s.du, s.au);
  if (duree > 32767)
    return refus(ChampRefuse::Du, "La période du " + s.du + " au " + s.au +
                                      " compte plus de 32767 jours : sa durée ne peut être enregistrée.");

  // The numbers typed.
  const auto numControle = entierArrondi(s.numControle);
  if (!numControle) return refus(ChampRefuse::NumControle, messageNombreIncorrect("N° contrôle", s.numControle));
  std::array<std::int16_t, 5> troupeau{};
  for (std::size_t i = 0; i < troupeau.size(); ++i) {
    const auto v = entierArrondi(s.troupeau[i]);
    if (!v)
      return refus(static_cast<ChampRefuse>(static_cast<int>(ChampRefuse::Troupeau0) + static_cast<int>(i)),
                   messageNombreIncorrect(nomsTroupeau()[i], s.troupeau[i]));
    troupeau[i] = *v;
  }

  // The ewes' numbers.
  std::vector<std::array<std::int16_t, 2>> numeros;
  // All the ewes' numbers are converted first, so that one bad number stops the save before any
  // record number is looked for. Entry i belongs to brebis[i].
  numeros.reserve(brebis.size());
  for (const BrebisLait& b : brebis) {
    const auto travail = entierArrondi(b.travail);
    if (!travail) return refus(ChampRefuse::Aucun, messageNombreIncorrect("N° travail de la brebis " + rogner(b.numNational), b.travail));
    const auto lactation = entierArrondi(b.lactation);
    if (!lactation)
      return refus(ChampRefuse::Aucun, messageNombreIncorrect("N° de lactation de la brebis " + rogner(b.numNational), b.lactation));
    numeros.push_back({*travail, *lactation});
  }
  int premier = 0;
  if (Resultat r = prochainsNumeros(compteurs::Lait, static_cast<int>(brebis.size()), premier); !r) return r;

  // Each ewe's current lactation and her age and mastitis, found for all of them at once.
  std::vector<std::string> nationaux;
  nationaux.reserve(brebis.size());
  for (const BrebisLait& b : brebis) nationaux.push_back(b.numNational);
  // Not const: the loop below updates these lactations as it goes.
  auto lactations = dernieresLactations(nationaux);
  const auto etats = agesEtMammites(nationaux, s.au);

  plan.brebis.reserve(brebis.size());
  const double quantite = nombreEnTete(s.parBrebis[0]);
  // Whole units per day, rounded down, and the same for all ewes of the control: 95 over 30 days
  // gives 3.
  const std::string prodJour = texteNombre(std::floor(quantite / static_cast<double>(duree)));
  for (std::size_t i = 0; i < brebis.size(); ++i) {
    const BrebisLait& b = brebis[i];
    ControleBrebis c;
    c.brebis = b;
    // Record numbers follow the order of the ewes: with `premier` at 101, three ewes take 101, 102
    // and 103, and plan.dernier is 103.
    c.controle = premier + static_cast<int>(i);
    c.lait = controleDeBrebis(s, b, numeros[i][0], numeros[i][1], *numControle, troupeau, static_cast<std::int16_t>(duree));
    c.lait.NumEnr = static_cast<std::int16_t>(c.controle);
    const std::string cle = rogner(b.numNational);
    if (const auto e = etats.find(cle); e != etats.end()) {
      c.lait.Age = e->second.age;
      c.lait.Sanitaire = e->second.mammite;
    }
    // Without a known lactation the total is this control's quantity alone, and no lactation is
    // prepared for the ewe.
    double cumul = quantite;
    if (const auto l = lactations.find(cle); l != lactations.end()) {
      // Her lactation as this control leaves it; a ewe met again goes on from it.
      EnrLacta& lacta = l->second.second;
      // The update goes through the reference into the map. A total of 200 with a quantity of 90
      // becomes 290; if the same ewe is listed twice, her second entry starts from 290 and reaches
      // 380, and being written later it is the one that stays.
      cumul += nombreEnTete(lacta.Cumul);
      lacta.NumControle = *numControle;
      lacta.DateControle = s.au;
      lacta.DateControleBis = s.au;
      lacta.Cumul = texteNombre(cumul);
      c.lactation = l->second.first;
      c.lacta = lacta;
    }
    c.lait.Cumul = texteNombre(cumul);
    c.lait.ProdJour = prodJour;
    plan.brebis.push_back(std::move(c));
  }
  plan.dernier = premier + static_cast<int>(brebis.size()) - 1;
  return Resultat::reussite();
}

// The plan holds finished totals, not amounts to add, so writing it again gives the same records.
// Planning afresh once lactations are written would add the quantity to them a second time.
Resultat executerControle(const PlanControle& plan, int& faites) {
  // The writes in order: every ewe's lactation, then every ewe's control, each file opened once;
  // the count last. A ewe's lactation is thus written before her control.
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  for (const ControleBrebis& c : plan.brebis)
    if (c.lactation > 0) ecritures.enregistrement(compteurs::Lacta.fichier, c.lactation, c.lacta);
  // The size at this point is the number of lactation writes, and marks where the controls begin.
  // With 3 ewes of whom 2 have a lactation, writes 0 and 1 are lactations, 2 to 4 controls and 5
  // the counter.
  const int l = static_cast<int>(ecritures.taille());
  for (std::size_t i = 0; i < plan.brebis.size(); ++i)
    ecritures.enregistrement(compteurs::Lait.fichier, plan.brebis[i].controle, plan.brebis[i].lait, static_cast<int>(i));
  const int n = static_cast<int>(plan.brebis.size());
  ecritures.compteur(compteurs::Lait, plan.dernier);
  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(faites, &arret);
  if (r) return r;
  // The stop is on the counter itself, so all the controls are already written.
  if (static_cast<int>(arret.ecriture) == l + n) {
    r.message += "\rLes brebis sont enregistrées mais le compteur n'est pas à jour."
                 "\rUn nouveau clic sur « Enregistrer » complète ce même contrôle.";
    return r;
  }
  std::vector<std::string> enregistrees;
  // A ewe is named as saved only once her control is written. In the example above, 4 writes done
  // name two ewes, while 1 write done is still among the lactations and names none.
  for (int i = 0; i < std::clamp(faites - l, 0, n); ++i)
    enregistrees.push_back(plan.brebis[static_cast<std::size_t>(i)].brebis.numNational);
  r.message += "\r" + brebisEnregistrees(enregistrees) + "\rUn nouveau clic sur « Enregistrer » complète ce même contrôle.";
  return r;
}

// --- The milk aptitudes --------------------------------------------------------------------------

Resultat planifierAptitudes(const SaisieAptitude& s, const std::vector<BrebisLait>& brebis, PlanAptitudes& plan) {
  // The level is checked before the list, so a bad level is refused even with no ewe. An empty
  // list then succeeds with an empty plan.
  plan = PlanAptitudes{};
  const auto niveau = entierArrondi(s.niveau);
  if (!niveau) return Resultat::echec(messageNombreIncorrect(kNomNiveau, s.niveau) + "\rRien n'a été enregistré.");
  if (brebis.empty()) return Resultat::reussite();
  int premier = 0;
  if (Resultat r = prochainsNumeros(compteurs::Perf, static_cast<int>(brebis.size()), premier); !r) return r;
  for (std::size_t i = 0; i < brebis.size(); ++i) {
    EnrPerf p = EnrPerf::disposition().vierge();
    p.NumEnr = static_cast<std::int16_t>(premier + static_cast<int>(i));
    p.NumNational = brebis[i].numNational;
    p.Genre = 1;
    p.DatePerf = s.date;
    p.Aptitude = s.aptitude;
    p.Niveau = *niveau;
    p.Observation = s.observation;
    plan.aptitudes.emplace_back(p.NumEnr, std::move(p));
    // Kept in step with plan.aptitudes, so that the number of writes done is also the number of
    // ewes to name.
    plan.brebis.push_back(brebis[i].numNational);
  }
  return Resultat::reussite();
}

// An empty plan returns at once: there is nothing to write, and back() below needs at least one
// aptitude.
Resultat executerAptitudes(const PlanAptitudes& plan, int& faites) {
  const int n = static_cast<int>(plan.aptitudes.size());
  if (n == 0) return Resultat::reussite();
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  for (const auto& [numero, perf] : plan.aptitudes) ecritures.enregistrement(compteurs::Perf.fichier, numero, perf);
  ecritures.compteur(compteurs::Perf, plan.aptitudes.back().first);
  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(faites, &arret);
  if (r) return r;
  // Writes 0 to n - 1 are the aptitudes, so a stop at n is a stop on the counter.
  if (static_cast<int>(arret.ecriture) == n) {
    r.message += "\rLes aptitudes de toutes les brebis sont enregistrées mais le compteur n'est pas à jour."
                 "\rUn nouveau clic sur « Valider » le complète.";
    return r;
  }
  // There are no writes ahead of the aptitudes here, so `faites` is used directly, without the
  // offset executerControle needs.
  r.message += "\r" + brebisEnregistrees({plan.brebis.begin(), plan.brebis.begin() + faites}) +
               "\rUn nouveau clic sur « Valider » complète ces mêmes aptitudes.";
  return r;
}

}  // namespace korvel::lait
