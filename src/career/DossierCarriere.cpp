#include "DossierCarriere.h"

#include <algorithm>
#include <cstdio>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Animaux.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::carriere {
namespace {

// Widths of the fields shown at their full stored width.
constexpr std::size_t kLargeurDate = 10;
constexpr std::size_t kLargeurNumero = 20;
constexpr std::size_t kLargeurLibelle = 40;

// A stored text as shown, trimmed.
std::string_view rogneeVue(std::string_view s) {
  s = texteEcrit(s);
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::string rognee(std::string_view s) { return std::string(rogneeVue(s)); }

// A stored text as shown at its full width, filled out with blanks.
std::string pleine(std::string_view s, std::size_t largeur) { return completerA(texteEcrit(s), largeur); }

// The age piece of a birth or weighing line: empty when either date is absent or not a date.
std::string age(std::string_view naissance, std::string_view date) {
  const std::string a = ageAnimal(texteEcrit(naissance), texteEcrit(date));
  return a.empty() ? a : "    Age : " + a;
}

// The text of a row: its two leading blanks, then the line.
LigneDossier contenu(std::string texte) { return {"  " + texte, 0}; }
LigneDossier ligneBlanche() { return {"  ", 0}; }

// Records 1 to the count of `c`, never past the last whole record of its file.
template <class T, class Visiteur>
void parcourirCompteur(const Compteur& c, Visiteur&& visiter) {
  FichierEnregistrements<T>(std::string(c.fichier)).parcourir(dernierEnregistrement(c), visiter);
}

// The same records, of which only the fields `cles` are decoded to ask `retenir`; the records it
// keeps are then decoded whole for `visiter`. One animal's history reads whole files for a few
// records: the others are left undecoded.
template <class T, class Retenir, class Visiteur>
void parcourirRetenus(const Compteur& c, const std::vector<std::string_view>& cles, Retenir&& retenir, Visiteur&& visiter) {
  const Disposition<T>& reduite = dispositionReduite<T>(cles);
  T cle = T::disposition().vierge();
  T r;
  FichierEnregistrements<T>(std::string(c.fichier)).parcourirOctets(dernierEnregistrement(c), [&](int n, const char* slot) {
    reduite.decoder(slot, cle);
    if (!retenir(static_cast<const T&>(cle))) return;
    T::disposition().decoder(slot, r);
    visiter(n, static_cast<const T&>(r));
  });
}

bool estEvenementDe(const EnrRepro& r, int numAnimal) {
  return !estSupprime(r.NumNational) && r.NumAnimal != 0 && r.NumAnimal == numAnimal;
}

}  // namespace

// --- Small formats ------------------------------------------------------------------------------

std::string texteNombreEnTete(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negatif = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negatif = s[i++] == '-';
  std::string entiere, decimales;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') entiere.push_back(s[i++]);
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') decimales.push_back(s[i++]);
  }
  entiere.erase(0, std::min(entiere.find_first_not_of('0'), entiere.size()));
  if (entiere.empty()) entiere = "0";
  decimales.erase(decimales.find_last_not_of('0') + 1);
  std::string r = decimales.empty() ? entiere : entiere + "." + decimales;
  if (negatif && r != "0") r.insert(0, 1, '-');
  return r;
}

std::string quatrePlaces(std::string_view s) {
  std::string r(s);
  if (r.size() < 4) r.insert(0, 4 - r.size(), ' ');
  return r;
}

std::string deuxChiffresAuMoins(int v) {
  char b[16];
  const int n = v < 0 ? std::snprintf(b, sizeof b, "-%02d", -v) : std::snprintf(b, sizeof b, "%02d", v);
  return std::string(b, static_cast<std::size_t>(n));
}

// --- What the dossier shows of each record --------------------------------------------------------

std::string FicheAnimal::identifiant() const { return rognee(numNational); }

void lireIdentite(FicheAnimal& f, const EnrIdentite& i) {
  f.existe = !jamaisEcrit(i.NumNational);
  f.numNational = texteEcrit(i.NumNational);
  f.bande = i.Bande;
  f.ordre = texteEcrit(i.Ordre);
  f.sexe = texteEcrit(i.Sexe);
  f.race = texteEcrit(i.Race);
  f.categorie = texteEcrit(i.Categorie);
  f.destination = i.Destination;
  f.dateEntree = texteEcrit(i.DateEntree);
  f.origine = texteEcrit(i.Origine);
  f.dateNaissance = texteEcrit(i.DateNaissance);
  f.poidsNaissance = texteEcrit(i.PoidsNaissance);
  f.intervenant = texteEcrit(i.Intervenant);
  f.sevre = i.Sevre;
  f.lot = texteEcrit(i.Lot);
  f.localisation1 = texteEcrit(i.Localisation1);
  f.localisation2 = texteEcrit(i.Localisation2);
}

void lireGenea(FicheAnimal& f, const EnrGenea& g) {
  for (int p = 0; p < 2; ++p) {
    const EnrAscendant& a = g.Ascendant[static_cast<std::size_t>(p)];
    f.parents[p] = {std::string(texteEcrit(a.NumNational)), std::string(texteEcrit(a.Nom)), std::string(texteEcrit(a.Race))};
  }
  f.inscription = g.ReserveEntier1;
}

void lireSortie(FicheAnimal& f, const EnrSortie& s) {
  f.categorieSortie = texteEcrit(s.CategorieSortie);
  f.dateSortie = texteEcrit(s.DateSortie);
  f.destinationSortie = texteEcrit(s.Destination);
  f.sorti = datePresente(f.dateSortie);
}

void lignesEvenement(const EnrRepro& r, bool avecAgneaux, std::vector<std::string>& lignes) {
  std::string a = pleine(r.Evenement, kLargeurLibelle) + "    le " + pleine(r.DateEvenement, kLargeurDate);
  if (r.TypeEvenement == 9) a += "  (Rang : " + std::to_string(r.RangAgnelage) + ")    ";
  if (r.TypeEvenement >= 2 && r.TypeEvenement <= 4)
    a += "    Père : " + rognee(r.NumNationalPere) + "    " + rognee(r.Reserve1) + "    " + rognee(r.RacePere);
  lignes.push_back(std::move(a));

  if (avecAgneaux && r.NbAgneaux > 0)
    lignes.push_back("    Nb agneaux : " + std::to_string(r.NbAgneaux) + "   Identités : " + rognee(r.IdentitesAgneaux));

  std::string suite = rogneeVue(r.Intervenant).empty() ? std::string() : pleine(r.Intervenant, kLargeurLibelle);
  if (r.NumMedic > 0) suite += "    Intervention";
  if (r.NumOrdo > 0) suite += "    Ordonnance : " + std::to_string(r.NumOrdo);
  if (!rogneeVue(suite).empty()) lignes.push_back(std::move(suite));

  if (const auto obs = rogneeVue(r.Observation); !obs.empty()) lignes.emplace_back(obs);
}

void lignesIntervention(const EnrMedic& m, std::vector<std::string>& lignes) {
  lignes.push_back(pleine(m.Objet, kLargeurLibelle) + "    le " + pleine(m.DateInter, kLargeurDate));

  std::string b;
  if (const auto o = rogneeVue(m.NumOrdonnance); !o.empty()) b.append("Ordonnance : ").append(o);
  if (const auto x = rogneeVue(m.Analyses); !x.empty()) b.append("    Analyses : ").append(x);
  if (!rogneeVue(b).empty()) lignes.push_back(std::move(b));

  if (const auto obs = rogneeVue(m.Observation); !obs.empty()) lignes.emplace_back(obs);
  if (const auto i = rogneeVue(m.Intervenant); !i.empty()) lignes.push_back("Intervenant : " + std::string(i));
}

PeseeCarriere peseeCarriere(const EnrViande& v) {
  PeseeCarriere p;
  const bool aptitude = !rogneeVue(v.Aptitude).empty();
  p.ouvreSection = aptitude || nombreEnTete(texteEcrit(v.Gmq)) != 0;
  if (aptitude) p.aptitude = "Aptitudes : " + pleine(v.Aptitude, kLargeurLibelle) + "    " + std::to_string(v.Niveau);
  p.listee = !rogneeVue(v.PoidsIndividuel).empty();
  if (p.listee) {
    p.date = texteEcrit(v.DatePesee);
    p.mesures = "    " + quatrePlaces(texteNombreEnTete(texteEcrit(v.PoidsIndividuel))) + " kg    (Ecart/Type : " +
                quatrePlaces(texteNombreEnTete(texteEcrit(v.EcartPoids))) + " kg)    GMQ : " +
                quatrePlaces(texteNombreEnTete(texteEcrit(v.Gmq)));
    p.observation = rognee(v.Observation);
  }
  return p;
}

// --- The dossier ----------------------------------------------------------------------------------

Dossier construireDossier(const FicheAnimal& a, const std::vector<std::string>& reproduction,
                          const std::vector<std::string>& sanitaire, const std::vector<PeseeCarriere>& pesees,
                          std::string_view dateDuJour) {
  Dossier d;
  d.reserve(20 + reproduction.size() + sanitaire.size() + 2 * pesees.size());

  // IDENTITE
  d.push_back({"  IDENTITE", 0});
  const char premiere = a.sexe.empty() ? '\0' : a.sexe.front();
  const char* sexe = premiere == 'F' ? "Femelle" : premiere == 'M' ? "Mâle" : "";
  d.push_back(contenu(a.identifiant() + "    " + deuxChiffresAuMoins(a.bande) + "    " + rognee(a.ordre) + "    " + sexe +
                      "    " + rognee(a.race) + "    " + rognee(a.categorie) + "    " +
                      (a.inscription == 1 ? "(Inscription)" : "")));
  d.push_back(contenu(std::string(a.destination == 0 ? "  Repro" : "  Engraissement") + "    "));
  const char* const parents[2] = {"Mère : ", "Père : "};
  for (int p = 0; p < 2; ++p) {
    const auto& x = a.parents[p];
    d.push_back(contenu(parents[p] + pleine(x.numNational, kLargeurNumero) + "    " + pleine(x.nom, kLargeurLibelle) + "    " +
                        pleine(x.race, kLargeurLibelle)));
  }
  d.push_back(contenu("Origine : " + std::string("    le ") + rognee(a.dateEntree) + "    " + rognee(a.origine)));
  std::string naissance = "Naissance le " + pleine(a.dateNaissance, kLargeurDate);
  if (const auto poids = rogneeVue(a.poidsNaissance); !poids.empty()) naissance.append("    (Poids : ").append(poids).append(" Kg)");
  if (const auto i = rogneeVue(a.intervenant); !i.empty()) naissance.append("    ").append(i);
  naissance += age(a.dateNaissance, dateDuJour);
  if (a.sevre == 0) naissance += "    A sevrer";
  d.push_back(contenu(std::move(naissance)));
  if (const auto cat = rogneeVue(a.categorieSortie); !cat.empty())
    d.push_back(contenu(std::string(cat) + "    le " + rognee(a.dateSortie) + "    " + rognee(a.destinationSortie)));
  d.push_back(ligneBlanche());

  // LOCALISATION
  d.push_back({"  LOCALISATION", kFondLocalisation});
  std::string lieu = rognee(a.lot) + "    " + rognee(a.localisation1) + "    " + rognee(a.localisation2);
  if (!rogneeVue(lieu).empty()) d.push_back(contenu(std::move(lieu)));
  d.push_back(ligneBlanche());

  // REPRODUCTION
  d.push_back({"  REPRODUCTION", kFondReproduction});
  for (const auto& l : reproduction) d.push_back(contenu(l));
  d.push_back(ligneBlanche());

  // SANITAIRE (no blank row after it)
  d.push_back({"  SANITAIRE", kFondSanitaire});
  for (const auto& l : sanitaire) d.push_back(contenu(l));

  // PRODUCTION VIANDE, only when a weighing has an aptitude or a GMQ: aptitudes first, then the
  // weighing lines.
  if (std::none_of(pesees.begin(), pesees.end(), [](const PeseeCarriere& p) { return p.ouvreSection; })) return d;
  d.push_back(ligneBlanche());
  d.push_back({"  PRODUCTION VIANDE", kFondViande});
  for (const auto& p : pesees)
    if (!p.aptitude.empty()) d.push_back(contenu(p.aptitude));
  for (const auto& p : pesees) {
    if (!p.listee) continue;
    d.push_back(contenu("Pesée le " + pleine(p.date, kLargeurDate) + age(a.dateNaissance, p.date) + p.mesures));
    if (!p.observation.empty()) d.push_back(contenu(p.observation));
  }
  return d;
}

// --- Reading the files ----------------------------------------------------------------------------

FicheAnimal lireFiche(int n) {
  FicheAnimal f;
  if (n < 1 || n > dernierAnimal()) return f;
  const Animal a = lireAnimal(n);
  lireIdentite(f, a.identite);
  lireGenea(f, a.genea);
  lireSortie(f, a.sortie);
  return f;
}

Historique lireHistorique(int numAnimal, std::string_view identifiant) {
  Historique h;
  parcourirRetenus<EnrRepro>(
      compteurs::Repro, {"NumNational", "NumAnimal"}, [&](const EnrRepro& r) { return estEvenementDe(r, numAnimal); },
      [&](int, const EnrRepro& r) { lignesEvenement(r, true, h.reproduction); });
  parcourirRetenus<EnrMedic>(
      compteurs::Medic, {"NumNational", "NumAnimal"},
      [&](const EnrMedic& m) {
        return !estSupprime(m.NumNational) && m.NumAnimal != 0 && rogneeVue(m.NumNational) == identifiant;
      },
      [&](int, const EnrMedic& m) { lignesIntervention(m, h.sanitaire); });
  parcourirRetenus<EnrViande>(
      compteurs::Viande, {"NumNational"},
      [&](const EnrViande& v) { return !estSupprime(v.NumNational) && rogneeVue(v.NumNational) == identifiant; },
      [&](int, const EnrViande& v) { h.pesees.push_back(peseeCarriere(v)); });
  return h;
}

HistoriquesTroupeau HistoriquesTroupeau::lire() {
  HistoriquesTroupeau h;
  h.reproduction_.resize(static_cast<std::size_t>(kNumeroMax) + 1);
  h.sanitaire_.resize(static_cast<std::size_t>(kNumeroMax) + 1);
  parcourirCompteur<EnrRepro>(compteurs::Repro, [&](int, const EnrRepro& r) {
    if (r.NumAnimal > 0 && estEvenementDe(r, r.NumAnimal))
      lignesEvenement(r, false, h.reproduction_[static_cast<std::size_t>(r.NumAnimal)]);
  });
  parcourirCompteur<EnrMedic>(compteurs::Medic, [&](int, const EnrMedic& m) {
    if (m.NumAnimal > 0 && !estSupprime(m.NumNational)) lignesIntervention(m, h.sanitaire_[static_cast<std::size_t>(m.NumAnimal)]);
  });
  parcourirCompteur<EnrViande>(compteurs::Viande, [&](int, const EnrViande& v) {
    if (!estSupprime(v.NumNational)) h.pesees_[rognee(v.NumNational)].push_back(peseeCarriere(v));
  });
  return h;
}

const std::vector<std::string>& HistoriquesTroupeau::reproduction(int n) const {
  static const std::vector<std::string> aucune;
  return n >= 1 && static_cast<std::size_t>(n) < reproduction_.size() ? reproduction_[static_cast<std::size_t>(n)] : aucune;
}

const std::vector<std::string>& HistoriquesTroupeau::sanitaire(int n) const {
  static const std::vector<std::string> aucune;
  return n >= 1 && static_cast<std::size_t>(n) < sanitaire_.size() ? sanitaire_[static_cast<std::size_t>(n)] : aucune;
}

const std::vector<PeseeCarriere>& HistoriquesTroupeau::pesees(const std::string& identifiant) const {
  static const std::vector<PeseeCarriere> aucune;
  const auto it = pesees_.find(identifiant);
  return it == pesees_.end() ? aucune : it->second;
}

std::vector<FicheAnimal> lireFichesTroupeau(int dernier) {
  std::vector<FicheAnimal> fiches(static_cast<std::size_t>(std::max(0, dernier)) + 1);
  const auto borne = [&](const auto& f) { return std::min(dernier, f.nombreEnregistrements()); };
  // Only the fields the dossier shows are decoded of the identity and exit records.
  const FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  identites.parcourirChamps(borne(identites),
                            {"NumNational", "Bande", "Ordre", "Sexe", "Race", "Categorie", "Destination", "DateEntree",
                             "Origine", "DateNaissance", "PoidsNaissance", "Intervenant", "Sevre", "Lot",
                             "Localisation1", "Localisation2"},
                            [&](int n, const EnrIdentite& i) { lireIdentite(fiches[static_cast<std::size_t>(n)], i); });
  // The pedigree and exit records past the end of their files are blank, as a single read gives them.
  const auto& genea0 = EnrGenea::disposition().vierge();
  const auto& sortie0 = EnrSortie::disposition().vierge();
  for (auto& f : fiches) {
    lireGenea(f, genea0);
    lireSortie(f, sortie0);
  }
  const FichierEnregistrements<EnrGenea> genea(chemins::Genea);
  genea.parcourir(borne(genea), [&](int n, const EnrGenea& g) { lireGenea(fiches[static_cast<std::size_t>(n)], g); });
  const FichierEnregistrements<EnrSortie> sorties(chemins::Sorties);
  sorties.parcourirChamps(borne(sorties), {"CategorieSortie", "Destination", "DateSortie"},
                          [&](int n, const EnrSortie& s) { lireSortie(fiches[static_cast<std::size_t>(n)], s); });
  return fiches;
}

void parcourirDossiers(bool sortis, std::string_view dateDuJour,
                       const std::function<bool(int, const FicheAnimal&, const Dossier*)>& recevoir) {
  const int dernier = dernierAnimal();
  if (dernier < 1) return;
  const HistoriquesTroupeau h = HistoriquesTroupeau::lire();
  const std::vector<FicheAnimal> fiches = lireFichesTroupeau(dernier);
  for (int n = 1; n <= dernier; ++n) {
    const FicheAnimal& f = fiches[static_cast<std::size_t>(n)];
    if (!f.existe || (f.sorti && !sortis)) {
      if (!recevoir(n, f, nullptr)) return;
      continue;
    }
    const Dossier d = construireDossier(f, h.reproduction(n), h.sanitaire(n), h.pesees(f.identifiant()), dateDuJour);
    if (!recevoir(n, f, &d)) return;
  }
}

}  // namespace korvel::carriere
