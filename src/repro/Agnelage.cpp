#include "Agnelage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "DelaisEtPlans.h"
#include "EnrProposition.h"
#include "EnrReproducteur.h"
#include "EnregistrementsAnimal.h"
#include "EvenementsRepro.h"
#include "Exploitation.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Listes.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {

namespace {

// Halves away from zero, as the box formats round.
double arrondiFormat(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

// A text read from a record: up to its first zero byte, without its blanks (older lambings left
// fields of zero bytes).
std::string lu(std::string_view champ) { return rogner(texteEcrit(champ)); }

// The caption of a frame without its first five characters (the title and its blanks).
std::string raceDeLegende(const std::string& legende) {
  const std::size_t n = longueurCaracteres(legende);
  return n <= 5 ? std::string() : derniersCaracteres(legende, n - 5);
}

std::int16_t entierAgnelage(std::string_view texte) { return entierDeBoite(std::string(texte)); }

// Ascendant position p of an animal's pedigree into block b of the panel.
void copierAscendant(const EnrAscendant& a, int b, AscendantPanneau& cible) {
  cible.legende = legendeDessinee(b) + "  " + lu(a.Race);
  cible.inscrit = a.Inscrit;
  cible.numero = lu(a.NumNational);
  cible.nom = lu(a.Nom);
}

}  // namespace

std::string format00(double v) {
  const double r = arrondiFormat(v);
  char b[32];
  std::snprintf(b, sizeof b, r < 0 ? "-%02.0f" : "%02.0f", std::fabs(r));
  return b;
}

std::string format0(double v) { return texteNombre(arrondiFormat(v)); }

std::string formatDieses(double v) {
  const double r = arrondiFormat(v);
  return r == 0 ? std::string() : texteNombre(r);
}

std::string formatDecimales(double v, bool deuxChiffres) {
  const double r = std::floor(std::fabs(v) * 100 + 0.5) / 100;
  char b[48];
  std::snprintf(b, sizeof b, deuxChiffres ? "%05.2f" : "%.2f", r);
  return (v < 0 && r != 0 ? "-" : "") + std::string(b);
}

// --- The pedigree panel -----------------------------------------------------------------------------

std::string legendeDessinee(int b) { return b % 2 == 0 ? "Mère" : "Père"; }

PanneauGenealogie::PanneauGenealogie() {
  for (int b = 0; b < 14; ++b) ascendants[static_cast<std::size_t>(b)].legende = legendeDessinee(b);
}

int animalDeLaBrebis(const BrebisAgnelage& b) {
  const std::string col = rogner(b.ligne.animal);
  if (col.empty() || col.find_first_not_of("0123456789") != std::string::npos || col.size() > 5) return 0;
  const long n = entierEnTete(col);
  if (n < 1 || n > dernierEnregistrement(compteurs::Identites)) return 0;
  const EnrIdentite e = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(static_cast<int>(n));
  if (estSupprime(e.NumNational)) return 0;
  return static_cast<int>(n);
}

PanneauGenealogie PreremplirGenealogieAgnelage(const BrebisAgnelage& b, std::string_view avantRaceMere) {
  PanneauGenealogie p;
  const int brebis = animalDeLaBrebis(b);
  if (!brebis) return p;

  // The dam: the ewe of the row, her own ascendants two generations up.
  p.ascendants[0].legende = legendeDessinee(0) + std::string(avantRaceMere) + b.race;
  p.ascendants[0].numero = b.ligne.numNational;
  p.ascendants[0].nom = b.ligne.ordre;
  const EnrGenea g = FichierEnregistrements<EnrGenea>(chemins::Genea).lire(brebis);
  constexpr std::array<int, 6> kCoteMere{2, 3, 6, 7, 8, 9};
  for (std::size_t i = 0; i < kCoteMere.size(); ++i)
    copierAscendant(g.Ascendant[i], kCoteMere[i], p.ascendants[static_cast<std::size_t>(kCoteMere[i])]);
  p.rangPortee = std::to_string(g.RangPortee);

  // The sire: the ram of her latest mating, the event of highest number.
  const FichierEnregistrements<EnrRepro> repro{std::string(compteurs::Repro.fichier)};
  const auto& cNat = champ<EnrRepro>("NumNational");
  const auto& cAnimal = champ<EnrRepro>("NumAnimal");
  const auto& cType = champ<EnrRepro>("TypeEvenement");
  int saillie = 0;
  repro.parcourirOctetsDepuisLaFin(dernierEnregistrement(compteurs::Repro), [&](int n, const char* slot) {
    const int type = entierBrut(slot, cType);
    if (entierBrut(slot, cAnimal) != brebis || !estSaillie(type)) return true;
    if (estSupprime(texteBrut(slot, cNat))) return true;
    saillie = n;
    return false;
  });
  if (!saillie) return p;
  const EnrRepro e = repro.lire(saillie);
  AscendantPanneau& pere = p.ascendants[1];
  pere.legende = legendeDessinee(1) + "  " + lu(e.RacePere);
  pere.numero = lu(e.NumNationalPere);
  pere.nom = lu(e.Reserve1);
  if (pere.numero.empty()) return p;

  // The ram's own ascendants, when it is in the register of rams.
  int belier = 0;
  std::string numero;
  const auto& cBelier = champ<EnrReproducteur>("NumNational");
  FichierEnregistrements<EnrReproducteur>(std::string(compteurs::ReproMales.fichier))
      .parcourirOctets(dernierEnregistrement(compteurs::ReproMales), [&](int n, const char* slot) {
        if (belier) return;
        numero = lu(texteBrut(slot, cBelier));
        if (numero == pere.numero) belier = n;
      });
  if (!belier) return p;
  const EnrReproducteur r = lireReproducteur(compteurs::ReproMales, belier);
  constexpr std::array<int, 6> kCotePere{4, 5, 10, 11, 12, 13};
  for (std::size_t i = 0; i < kCotePere.size(); ++i)
    copierAscendant(r.Ascendant[i], kCotePere[i], p.ascendants[static_cast<std::size_t>(kCotePere[i])]);
  return p;
}

// --- The numbering ----------------------------------------------------------------------------------

IssueNumerotation numeroterAgneau(Numerotation& n, bool male) {
  if (longueurCaracteres(n.proposition) != 5) return IssueNumerotation::Bip;
  // A prefix of another form would mix the sex into the number or lose digits of it.
  if (longueurCaracteres(n.prefixe) != 10) return IssueNumerotation::PrefixeIncorrect;
  const std::string candidat = n.prefixe + "_" + n.proposition;
  const auto doublon = [&] {
    n.proposition.clear();
    return IssueNumerotation::Doublon;
  };
  for (const std::string& a : n.agneaux)
    if (a.compare(0, candidat.size(), candidat) == 0) return doublon();
  bool existe = false;
  std::string numero;
  const std::string cherche = rogner(candidat);
  const auto& c = champ<EnrIdentite>("NumNational");
  FichierEnregistrements<EnrIdentite>(chemins::Identites)
      .parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int, const char* slot) {
        if (existe) return;
        rognerDans(texteBrut(slot, c), numero);
        existe = numero == cherche;
      });
  if (existe) return doublon();

  std::string& compteSexe = male ? n.males : n.femelles;
  compteSexe = format0(valeurNumerique(compteSexe) + 1);
  n.total = format0(valeurNumerique(n.total) + 1);
  const double poids = valeurNumerique(n.poidsTotal);
  if (poids > 0) n.poidsUnitaire = formatDieses(poids / valeurNumerique(n.total));
  n.suivant = static_cast<long>(valeurNumerique(n.proposition)) + 1;
  n.agneaux.push_back(candidat + (male ? "-M" : "-F"));
  char b[24];
  std::snprintf(b, sizeof b, "%05ld", n.suivant);
  n.proposition = b;
  return IssueNumerotation::Ajoute;
}

int retirerAgneau(Numerotation& n) {
  int retires = 0;
  if (!n.proposition.empty()) {
    for (auto it = n.agneaux.begin(); it != n.agneaux.end();) {
      if (*it != n.proposition) {
        ++it;
        continue;
      }
      std::string& compteSexe = it->back() == 'M' ? n.males : n.femelles;
      if (it->back() == 'M' || it->back() == 'F') compteSexe = format0(valeurNumerique(compteSexe) - 1);
      n.total = format0(valeurNumerique(n.total) - 1);
      it = n.agneaux.erase(it);
      ++retires;
    }
  }
  n.proposition.clear();
  return retires;
}

// --- The litter texts -------------------------------------------------------------------------------

std::string texteComposition(const std::array<std::string, 5>& comptes, const std::string& poidsTotal) {
  std::string t;
  for (const std::string& c : comptes) t += format00(valeurNumerique(c)) + "/";
  return t + formatDecimales(valeurNumerique(poidsTotal), true);
}

std::string texteEtat(const std::array<std::string, 12>& etat) {
  std::string t;
  for (const std::string& c : etat) t += format00(valeurNumerique(c)) + "/";
  return t;
}

// --- The save ---------------------------------------------------------------------------------------

namespace {

// A lamb as an entry sheet would hold it: born on the farm on the lambing's date, entered that day
// with its birth weight (the litter's unit weight), bound for breeding (destination 0), not weaned,
// its order text the litter's composition, its origin the farm's EDE indicator, the litter's count
// and weight as its group's.
SaisieAnimal saisieAgneau(const SaisieAgnelage& s, const std::string& nat, const std::string& sexe,
                          const std::string& composition, const std::string& origine) {
  SaisieAnimal a;
  a.numero = nat;
  a.ordre = composition;
  a.race = s.race;
  a.destination = 0;
  a.type = s.type;
  a.dateEntree = a.dateNaissance = s.dateNaissance;
  a.heureEntree = a.heureNaissance = s.heureNaissance;
  a.poidsEntree = a.poidsNaissance = a.poidsUnitaire = s.poidsUnitaire;
  a.observationNaissance = s.observationNaissance;
  a.origine = origine;
  a.sexe = sexe;
  a.aideNaissance = 0;
  a.nbAnimaux = s.comptes[0];
  a.poidsAchat = s.poidsTotal;
  a.categorie = s.categorie;
  a.sevre = 0;
  a.lot = s.lot;
  a.localisation1 = s.localisation1;
  a.localisation2 = s.localisation2;
  a.lotDu = s.lotDu;
  a.observationLot = s.observationLot;
  return a;
}

// The event of the lambing as the event's save takes it, for the ewe of the lambing alone: her
// dates are the event's, not the birth date the lambing sheet may have written back since.
SaisieRepro evenementDeLaBrebis(const SaisieAgnelage& s) {
  const EvenementAgnelage& ev = s.evenementBrebis;
  SaisieRepro r;
  r.type = Agnelage;
  r.evenement = ev.evenement;
  r.pere = ev.pere;
  r.reserve1 = ev.reserve1;
  r.racePere = ev.racePere;
  r.intervenant = ev.intervenant;
  r.observation = ev.observation;
  r.rang = ev.rang;
  r.date = ev.date;
  r.dateVoir = ev.dateVoir;
  r.dateTerme = ev.dateTerme;
  r.femelle = s.brebis.ligne.numNational;
  r.femelles = {s.brebis.ligne};
  return r;
}

// The lambing record r of the ewe of record `brebis`.
EnrRepro enregistrementAgnelage(const SaisieAgnelage& s, int brebis, int r) {
  const EvenementAgnelage& ev = s.evenement;
  const FemelleChoisie& l = s.brebis.ligne;
  EnrRepro e = EnrRepro::disposition().vierge();
  e.NumEnr = static_cast<std::int16_t>(r);
  e.NumAnimal = static_cast<std::int16_t>(brebis);
  e.NumNational = l.numNational;
  e.Bande = entierAgnelage(l.bande);
  e.Ordre = l.ordre;
  e.Lot = l.lot;
  e.Categorie = l.categorie;
  e.TypeEvenement = static_cast<std::int16_t>(ev.type);
  e.Evenement = ev.evenement;
  e.RangAgnelage = entierAgnelage(ev.rang);
  e.DateEvenement = ev.date;
  e.DateVoir = ev.dateVoir;
  e.DateTerme = ev.dateTerme;
  e.NumNationalPere = ev.pere;
  e.Reserve1 = ev.reserve1;
  e.RacePere = ev.racePere;
  e.Intervenant = ev.intervenant;
  e.Observation = ev.observation;
  e.NbAgneaux = entierAgnelage(s.comptes[0]);
  e.Reserve2 = static_cast<std::int16_t>(ev.type);
  std::vector<std::string> courts;
  for (const std::string& x : s.agneaux) courts.push_back(derniersCaracteres(x.substr(0, 16), 5));
  std::string identites;
  for (const std::string& c : courts) identites += c + " ";
  e.IdentitesAgneaux = identites;
  return e;
}

// The records of a lamb of the litter numbered ni (animal files), mi (lot placement) and vi
// (weighing), as the entry of a new animal builds them, with what the lambing gives of its own: the
// lambing's worker, the litter's state and the pedigree panel, its lot and its weighing at birth.
NouvelAnimal nouvelAgneau(const SaisieAgnelage& s, const SaisieAnimal& agneau, const std::string& nat,
                          const std::string& composition, const std::string& etatPortee, int ni, int mi, int vi) {
  NouvelAnimal na = nouvelAnimal(agneau, ni, mi, vi);
  na.identite.Intervenant = s.intervenant;
  na.identite.EtatGroupe = etatPortee;
  for (std::size_t b = 0; b < 14; ++b) {
    const AscendantPanneau& x = s.genealogie.ascendants[b];
    na.genea.Ascendant[b].Race = raceDeLegende(x.legende);
    na.genea.Ascendant[b].Inscrit = static_cast<std::int16_t>(x.inscrit);
    na.genea.Ascendant[b].NumNational = x.numero;
    na.genea.Ascendant[b].Nom = x.nom;
  }
  na.genea.RangPortee = entierAgnelage(s.genealogie.rangPortee);
  na.genea.Observation = s.genealogie.observation;

  na.lot = EnrAnimLot::disposition().vierge();
  na.lot.NumEnr = static_cast<std::int16_t>(mi);
  na.lot.NumNational = nat;
  na.lot.Lot = s.lot;
  na.lot.TypeMouvement = "N";
  na.lot.Date = s.lotDu;
  na.lot.Localisation1 = s.localisation1;
  na.lot.Localisation2 = s.localisation2;

  EnrViande& vi_ = na.viande;
  vi_ = EnrViande::disposition().vierge();
  vi_.NumEnr = static_cast<std::int16_t>(vi);
  vi_.NumNational = nat;
  // The lamb's own band, as its identity holds it (0): the growth windows and the weighing sheet
  // find an animal's weighings by its number and band, so the birth weighing is its first one.
  vi_.Bande = 0;
  vi_.Ordre = composition;
  vi_.Categorie = s.categorie;
  vi_.Lot = s.lot;
  vi_.DatePesee = s.dateNaissance;
  vi_.AgeMoyen = 1;
  vi_.PoidsNaissance = s.poidsUnitaire;
  vi_.PoidsTotal = s.poidsTotal;
  vi_.NbAnimaux = entierAgnelage(s.comptes[0]);
  vi_.PoidsIndividuel = s.poidsUnitaire;
  return na;
}

std::string listeAgneaux(const std::vector<std::string>& agneaux) {
  if (agneaux.empty()) return "aucun";
  std::string t;
  for (const std::string& a : agneaux) t += (t.empty() ? "" : ", ") + rogner(a);
  return t;
}

}  // namespace

Resultat planifierAgnelage(const SaisieAgnelage& s, PlanAgnelage& plan) {
  plan = {};
  const int brebis = animalDeLaBrebis(s.brebis);
  if (!brebis) return Resultat::echec(kAucuneBrebis);

  // The ewe's own writes, as the event's save plans them for her.
  PlanRepro evenement;
  if (Resultat x = planifierEvenementRepro(evenementDeLaBrebis(s), evenement); !x) return x;
  const int entreesBrebis = evenement.entreesAjoutees;  // the agenda entries they append
  // Whether they see to her breeding-ewe record (with her state record, they find her in the list
  // or add her to it).
  const bool inscriteIci = evenement.etatEcrit;
  plan.ecritures.ajouterPlan(evenement.ecritures, PlanEcriture::kSansPartie);

  // "Etat au" as leaving a number box leaves it, then the three boxes the litter state text sets.
  plan.etat = s.etat;
  plan.etat[0] = s.comptes[0];
  plan.etat[1] = s.comptes[1];
  plan.etat[2] = s.comptes[2];
  plan.etat[7] = s.comptes[0];
  plan.etat[9] = "00";
  plan.etat[10] = plan.etat[1];
  plan.etat[11] = plan.etat[2];
  const std::string composition = texteComposition(s.comptes, s.poidsTotal);
  const std::string etatPortee = texteEtat(plan.etat);
  const std::string origine = lireExplAdmin()[ExplAdmin::IndicatifEDE];
  const int nb = static_cast<int>(s.agneaux.size());

  // Every number first.
  int r = 0, n = 0, m = 0, v = 0, a = 0, reproductrice = 0;
  if (Resultat x = prochainNumero(compteurs::Repro, r); !x) return x;
  const Plans plans = lirePlans();
  const bool planSanitaire = plans[1], planProduction = plans[2];
  const std::vector<EnrProposition> lignesSanitaire = planSanitaire ? lireListe(chemins::PlanSanitaire) : std::vector<EnrProposition>{};
  const std::vector<EnrProposition> lignesProduction = planProduction ? lireListe(chemins::Plan) : std::vector<EnrProposition>{};
  const bool avecDate = valeurNumerique(s.dateNaissance) != 0;
  const int rdvParAgneau = avecDate ? static_cast<int>(lignesSanitaire.size() + lignesProduction.size()) : 0;
  EnrIdentite mere;
  bool inscrite = true;
  if (nb > 0) {
    if (Resultat x = prochainsNumeros(compteurs::Identites, nb, n); !x) return x;
    if (Resultat x = prochainsNumeros(compteurs::AnimLots, nb, m); !x) return x;
    if (Resultat x = prochainsNumeros(compteurs::Viande, nb, v); !x) return x;
    if (rdvParAgneau > 0) {
      // After the ewe's own entries.
      if (Resultat x = prochainsNumeros(compteurs::Agenda, entreesBrebis + nb * rdvParAgneau, a); !x) return x;
      a += entreesBrebis;
    }
    // The ewe in the breeding-ewe register, read once for the whole litter, unless her own writes see
    // to it.
    inscrite = inscriteIci;
    if (!inscrite) {
      mere = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(brebis);
      const std::string numMere = lu(mere.NumNational);
      inscrite = estDansRegistre(compteurs::ReproFem, numMere);
    }
    if (!inscrite)
      if (Resultat x = prochainNumero(compteurs::ReproFem, reproductrice); !x) return x;
  }
  // Appointments counted from what the count file holds when no new row is appended.
  if (a == 0) a = lireCompteur(compteurs::Agenda) + 1 + entreesBrebis;

  // The lambing record.
  plan.agnelage = r;
  plan.ecritures.enregistrement(compteurs::Repro.fichier, r, enregistrementAgnelage(s, brebis, r),
                                PlanEcriture::kSansPartie);
  plan.ecritures.compteur(compteurs::Repro, r, PlanEcriture::kSansPartie, true);

  for (int i = 0; i < nb; ++i) {
    const std::string& item = s.agneaux[static_cast<std::size_t>(i)];
    const std::string nat = item.substr(0, 16);
    const std::string sexe = item.empty() || (item.back() != 'M' && item.back() != 'F') ? std::string() : item.substr(item.size() - 1);
    const int ni = n + i, mi = m + i, vi = v + i;
    plan.animaux.push_back(ni);
    plan.agneaux.push_back(nat);

    plan.ecritures.ecriture(Emplacement::fichierEntier(chemins::CourAnimal),
                            [ni, nat, composition] { return ecrireCourAnimal(std::to_string(ni), nat, "", composition); },
                            i);
    // The lamb's records, then its plan appointments, the health plan first.
    const SaisieAnimal agneau = saisieAgneau(s, nat, sexe, composition, origine);
    NouvelAnimal na = nouvelAgneau(s, agneau, nat, composition, etatPortee, ni, mi, vi);
    if (avecDate) {
      const auto rendezVous = [&](const std::vector<EnrProposition>& lignes, const char* genre, bool avecLot) {
        RendezVousNouvelAnimal g;
        for (const EnrProposition& p : lignes) {
          EnrAgenda x = EnrAgenda::disposition().vierge();
          x.NumEnr = static_cast<std::int16_t>(a);
          x.DateRdv = ajouterJours(s.dateNaissance, std::lround(valeurNumerique(p.Code)));
          x.Genre = genre;
          x.NumActe = static_cast<std::int16_t>(r);
          x.Objet = p.Libelle;
          x.Animal = nat;
          x.Lot = avecLot ? s.lot : std::string();
          x.Observation = s.observationNaissance;
          g.entrees.push_back(std::move(x));
          ++a;
        }
        g.compte = a - 1;
        na.agenda.push_back(std::move(g));
      };
      if (planSanitaire) rendezVous(lignesSanitaire, "PSP", true);
      if (planProduction) rendezVous(lignesProduction, "Viande", false);
    }

    planifierAnimal(plan.ecritures, na, i);
    // The ewe in the breeding-ewe register, at the first lamb when she is missing.
    if (i == 0 && !inscrite) {
      EnrReproducteur f = EnrReproducteur::disposition().vierge();
      f.Numero = static_cast<std::int16_t>(reproductrice);
      f.CodePays = lu(mere.CodePays);
      f.NumNational = lu(mere.NumNational);
      f.Race = lu(mere.Race);
      f.Origine = lu(mere.OrigineAchat).empty() ? lu(mere.Origine) : lu(mere.OrigineAchat);
      plan.ecritures.enregistrement(compteurs::ReproFem.fichier, reproductrice, f, i);
      plan.ecritures.compteur(compteurs::ReproFem, reproductrice, i, true);
    }
    planifierSuiteAnimal(plan.ecritures, na, i);

    // The ear-tag counter.
    EnrProposition boucle = EnrProposition::disposition().vierge();
    char b[24];
    std::snprintf(b, sizeof b, "%05ld", s.numeroOrdreSuivant);
    boucle.Libelle = b;
    boucle.Code = std::string(4, '\0');
    boucle.Numero = 1;
    plan.ecritures.enregistrement(chemins::Boucles, 1, boucle, i);
  }
  return Resultat::reussite();
}

Resultat executerPlanAgnelage(const PlanAgnelage& plan, bool* toutRepris) {
  if (toutRepris) *toutRepris = true;
  PlanEcriture::Arret arret;
  Resultat r = plan.ecritures.executer(&arret);
  if (r) return r;
  // A lamb stays saved only when all its writes were made and none could be taken back.
  std::vector<std::string> enregistres, nonEnregistres;
  for (std::size_t a = 0; a < plan.agneaux.size(); ++a)
    (plan.ecritures.partieEnregistree(static_cast<int>(a), arret) ? enregistres : nonEnregistres).push_back(plan.agneaux[a]);
  if (arret.toutRepris()) {
    r.message += "\rL'agnelage n'est pas enregistré : ce qui en avait été écrit a été repris, les fichiers sont tels qu'ils étaient.";
  } else {
    std::string fichiers;
    for (const std::string& f : arret.fichiersNonRepris) fichiers += (fichiers.empty() ? "" : ", ") + f;
    r.message += "\rL'agnelage n'est enregistré qu'en partie : ce qui en avait été écrit n'a pu être repris dans " + fichiers + ".";
    if (toutRepris) *toutRepris = false;
  }
  if (!plan.agneaux.empty()) {
    r.message += "\rAgneaux enregistrés : " + listeAgneaux(enregistres) + ".";
    r.message += "\rAgneaux non enregistrés : " + listeAgneaux(nonEnregistres) + ".";
  }
  if (arret.toutRepris()) r.message += "\rUn nouveau clic sur « Enregistrement » enregistre l'agnelage.";
  return r;
}

}  // namespace korvel::repro
