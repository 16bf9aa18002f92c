#include "EnrReproducteur.h"

#include <algorithm>

#include "AjoutEnregistrement.h"
#include "ChampsBruts.h"
#include "Codec.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

const Disposition<EnrReproducteur>& EnrReproducteur::disposition() {
  using E = EnrReproducteur;
  static const Disposition<E> d = [] {
    std::vector<Champ<E>> c = {
        entier("Numero", 0, &E::Numero),          texte("NumNational", 2, 40, &E::NumNational),
        texte("CodePays", 42, 2, &E::CodePays),    texte("Complement", 44, 15, &E::Complement),
        texte("Race", 59, 40, &E::Race),           entier("Inscrit", 99, &E::Inscrit),
        texte("Origine", 101, 40, &E::Origine),    entier("Reserve1", 141, &E::Reserve1),
        entier("Reserve2", 143, &E::Reserve2),     texte("Reserve3", 145, 40, &E::Reserve3),
        texte("Reserve4", 185, 40, &E::Reserve4),  bloc<&E::Ascendant, E>("Ascendant", 225, 0),
        entier("RangPortee", 327, &E::RangPortee), bloc<&E::Ascendant, E>("Ascendant", 329, 1)};
    for (int k = 2; k < 14; ++k) c.push_back(bloc<&E::Ascendant, E>("Ascendant", 431 + 102 * (k - 2), k));
    for (auto x : {texte("Observation", 1655, 200, &E::Observation), entier("ReserveEntier1", 1855, &E::ReserveEntier1),
                   entier("ReserveEntier2", 1857, &E::ReserveEntier2), texte("ReserveCourt1", 1859, 10, &E::ReserveCourt1),
                   texte("ReserveCourt2", 1869, 10, &E::ReserveCourt2), texte("ReserveLong1", 1879, 40, &E::ReserveLong1),
                   texte("ReserveLong2", 1919, 40, &E::ReserveLong2)})
      c.push_back(x);
    return Disposition<E>("EnrReproducteur", 2067, std::move(c));
  }();
  return d;
}

namespace {

// The lists read while a LectureReproducteursCommune lives, by register file; null when none lives.
struct ListesCommunes {
  int portees = 0;
  std::vector<std::pair<std::string, std::shared_ptr<const std::vector<ReproducteurListe>>>> listes;
};
ListesCommunes& listesCommunes() {
  static ListesCommunes l;
  return l;
}

// The last list read of each register, with the files read to make it: the windows opened again
// list the animals without reading the register again while those are as they were read
// (LecturesGardees: the writes of each file counted apart, so that a window saving its settings
// does not make the registers read again).
struct ListeGardee {
  std::string registre;  // the record file as the data tree names it: one list kept for each
  LecturesGardees lectures;
  std::shared_ptr<const std::vector<ReproducteurListe>> liste;
};
std::vector<ListeGardee>& listesGardees() {
  static std::vector<ListeGardee> l;
  return l;
}

std::shared_ptr<const std::vector<ReproducteurListe>> lireReproducteurs(
    const Compteur& registre, std::shared_ptr<const std::vector<ReproducteurListe>> derniere);

// The list of a register as its files hold it now: the one kept when they have not changed since
// it was read, else read again (and kept).
std::shared_ptr<const std::vector<ReproducteurListe>> listeAJour(const Compteur& registre) {
  std::vector<ListeGardee>& gardees = listesGardees();
  auto g = std::find_if(gardees.begin(), gardees.end(),
                        [&](const ListeGardee& l) { return l.registre == registre.fichier; });
  if (g != gardees.end() && g->lectures.inchangees()) return g->liste;
  if (g == gardees.end()) g = gardees.insert(gardees.end(), ListeGardee{std::string(registre.fichier), {}, {}});
  g->lectures = {};
  std::shared_ptr<const std::vector<ReproducteurListe>> derniere = std::move(g->liste);
  g->liste = enNotant(g->lectures, [&] { return lireReproducteurs(registre, std::move(derniere)); });
  return g->liste;
}

}  // namespace

LectureReproducteursCommune::LectureReproducteursCommune() { ++listesCommunes().portees; }

LectureReproducteursCommune::~LectureReproducteursCommune() {
  if (--listesCommunes().portees == 0) listesCommunes().listes.clear();
}

std::vector<ReproducteurListe> listerReproducteurs(const Compteur& registre) {
  return *listerReproducteursPartages(registre);
}

std::shared_ptr<const std::vector<ReproducteurListe>> listerReproducteursPartages(const Compteur& registre) {
  ListesCommunes& communes = listesCommunes();
  if (communes.portees == 0) return listeAJour(registre);
  for (const auto& [fichier, liste] : communes.listes)
    if (fichier == registre.fichier) return liste;
  communes.listes.emplace_back(std::string(registre.fichier), listeAJour(registre));
  return communes.listes.back().second;
}

namespace {

// A stored text in UTF-8: its bytes themselves when they are ASCII, else decoded into `tampon`.
std::string_view enUtf8(std::string_view octets, std::string& tampon) {
  const bool ascii = std::all_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return octets;
  depuisCp1252Dans(octets, tampon);
  return tampon;
}

// Whether `a` is the animal of those fields read from a slot (the texts as stored, `id` trimmed):
// the texts compared as the list holds them, in UTF-8 (`tampon`: room for a text turned into it).
bool memeAnimal(const ReproducteurListe& a, int numero, std::string_view id, std::string_view race, std::string& tampon) {
  return a.numero == numero && a.numNational == enUtf8(id, tampon) && a.race == enUtf8(race, tampon);
}

// The register's list as its files hold it now. `derniere` is the list last read of it (none at the
// first reading): when the files list the same animals again, as after a save that rewrote what no
// list shows (a remark, a pedigree, the registration), that very list is handed back, neither made
// again string by string nor let go; otherwise the animals it shares with the new list from the
// first one on are copied from it.
std::shared_ptr<const std::vector<ReproducteurListe>> lireReproducteurs(
    const Compteur& registre, std::shared_ptr<const std::vector<ReproducteurListe>> derniere) {
  std::vector<ReproducteurListe> liste;
  const FichierEnregistrements<EnrReproducteur> fichier{std::string(registre.fichier)};
  const int compte = lireCompteur(registre);
  // Only the three fields a list shows are read, straight from the slot's bytes: each text trimmed
  // on its stored bytes (a blank is the only byte that reads as a blank) and made into UTF-8 once,
  // into the list's own string. A full register lists at the pace of the disk.
  static const Champ<EnrReproducteur>& numero = champ<EnrReproducteur>("Numero");
  static const Champ<EnrReproducteur>& numNational = champ<EnrReproducteur>("NumNational");
  static const Champ<EnrReproducteur>& race = champ<EnrReproducteur>("Race");
  // The animals met so far are the first `communs` of `derniere` while `pareille` holds.
  bool pareille = derniere != nullptr;
  std::size_t communs = 0;
  std::string tampon;
  // Room for every record at once: a full register's list (32,767 entries) is made in place, not
  // copied over and over as it grows.
  const auto commencer = [&] {
    liste.reserve(static_cast<std::size_t>(std::clamp(compte, 0, kNumeroMax)));
    if (derniere) liste.assign(derniere->begin(), derniere->begin() + static_cast<std::ptrdiff_t>(communs));
  };
  if (!pareille) commencer();
  fichier.parcourirOctets(compte, [&](int, const char* slot) {
    const std::string_view identification = texteBrut(slot, numNational);
    if (estSupprime(identification)) return;
    const int n = entierBrut(slot, numero);
    const std::string_view id = rognee(identification);
    const std::string_view r = texteBrut(slot, race, true);
    if (pareille) {
      if (communs < derniere->size() && memeAnimal((*derniere)[communs], n, id, r, tampon)) {
        ++communs;
        return;
      }
      pareille = false;
      commencer();
    }
    liste.push_back({n, std::string(enUtf8(id, tampon)), std::string(enUtf8(r, tampon))});
  });
  if (pareille) {
    if (communs == derniere->size()) return derniere;
    commencer();  // the last animals of the list gone
  }
  return std::make_shared<const std::vector<ReproducteurListe>>(std::move(liste));
}

}  // namespace

bool estDansRegistre(const Compteur& registre, std::string_view numNational) {
  const auto& d = dispositionReduite<EnrReproducteur>({"NumNational"});
  EnrReproducteur r{};
  bool trouve = false;
  FichierEnregistrements<EnrReproducteur>{std::string(registre.fichier)}.parcourirOctetsDepuisLaFin(
      lireCompteur(registre), [&](int, const char* slot) {
        d.decoder(slot, r);
        trouve = !estSupprime(r.NumNational) && rognee(r.NumNational) == numNational;
        return !trouve;
      });
  return trouve;
}

EnrReproducteur lireReproducteur(const Compteur& registre, int n) {
  return FichierEnregistrements<EnrReproducteur>(std::string(registre.fichier)).lire(n);
}

namespace {

FichierEnregistrements<EnrReproducteur> fichierRegistre(const Compteur& registre) {
  return FichierEnregistrements<EnrReproducteur>{std::string(registre.fichier)};
}

Resultat numeroReecriture(const Compteur& registre, int n) {
  if (n < 1 || n > kNumeroMax)
    return Resultat::echec("Aucun animal n'est désigné dans le fichier " + nomAffiche(registre.fichier) +
                           " : rien n'a été enregistré.");
  return Resultat::reussite();
}

}  // namespace

Resultat ajouterReproducteur(const Compteur& registre, EnrReproducteur r, int& numero) {
  return ajouterEnregistrement<EnrReproducteur>(
      registre,
      [&r](int n) {
        r.Numero = static_cast<std::int16_t>(n);
        return r;
      },
      numero);
}

Resultat reecrireReproducteur(const Compteur& registre, int n, EnrReproducteur r) {
  if (Resultat v = numeroReecriture(registre, n); !v) return v;
  r.Numero = static_cast<std::int16_t>(n);
  return fichierRegistre(registre).ecrire(n, r);
}

Resultat supprimerReproducteur(const Compteur& registre, int n, const IdentiteSupprimee& identite) {
  if (Resultat v = numeroReecriture(registre, n); !v) return v;
  // Every text of zero bytes (a text of its full width is written as it is), every number 0; then
  // the fields the deletion keeps.
  const auto zeros = [](std::size_t largeur) { return std::string(largeur, '\0'); };
  EnrReproducteur e;
  for (const auto& c : EnrReproducteur::disposition().champs())
    if (c.nature == Nature::Texte) e.*c.texte = zeros(static_cast<std::size_t>(c.largeur));
  for (EnrAscendant& a : e.Ascendant) {
    a.Race = zeros(40);
    a.NumNational = zeros(20);
    a.Nom = zeros(40);
  }
  e.Numero = static_cast<std::int16_t>(n);
  e.NumNational = std::string(kMarqueSupprime);
  e.CodePays = identite.codePays;
  e.Complement = identite.complement;
  e.Race = identite.race;
  e.Origine = identite.origine;
  e.Reserve3.clear();
  e.Reserve4.clear();
  return fichierRegistre(registre).ecrire(n, e);
}

}  // namespace korvel
