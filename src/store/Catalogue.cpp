#include "Catalogue.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>

#include "AjoutEnregistrement.h"
#include "ChampsBruts.h"
#include "Codec.h"
#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

FichierEnregistrements<EnrPropMedic> fichierCatalogue() {
  return FichierEnregistrements<EnrPropMedic>{std::string(compteurs::SanitMedic.fichier)};
}

bool numeroDuCatalogue(int numero) { return numero >= 1 && numero <= dernierEnregistrement(compteurs::SanitMedic); }

Resultat refusNumero(int numero) {
  return Resultat::echec("Le médicament n° " + std::to_string(numero) + " n'existe pas dans le fichier " +
                         nomAffiche(compteurs::SanitMedic.fichier) + " : rien n'a été enregistré.");
}

}  // namespace

// By name (bytes compared as lireCatalogue's strings compare), one name in number order. The rows
// come in number order and each pass below keeps the order of equal keys, so sorting on the names
// alone gives that order. The names are sorted sixteen bytes at a time: a byte per pass, from the
// sixteenth to the first, each pass a count of the rows per byte value (a full catalogue's 32,767
// names in a few passes over the rows, where comparing them two by two costs about fifteen
// comparisons each); the rows whose sixteen bytes agree and whose names go on are then sorted on
// their next sixteen bytes. A few rows are sorted by comparing them.
void CatalogueEnBloc::trierParNom(std::vector<Ligne>& lignes, std::string_view noms) {
  // The passes' other buffer, kept from one list to the next (memory already in use).
  thread_local std::vector<Ligne> tampon;
  if (tampon.size() < lignes.size()) tampon.resize(lignes.size());
  trierSegment(lignes.data(), lignes.size(), 0, noms, tampon.data());
}

void CatalogueEnBloc::trierSegment(Ligne* l, std::size_t taille, std::size_t decalage, std::string_view noms,
                                   Ligne* tampon) {
  const auto nomDe = [noms](const Ligne& x) { return noms.substr(x.debut, x.longueur); };
  constexpr std::size_t kPeu = 64;
  if (taille < 2) return;
  if (taille < kPeu) {
    std::stable_sort(l, l + taille, [&](const Ligne& a, const Ligne& b) {
      return nomDe(a).substr(std::min<std::size_t>(decalage, a.longueur)) <
             nomDe(b).substr(std::min<std::size_t>(decalage, b.longueur));
    });
    return;
  }
  // The sixteen bytes from `decalage` on, the first highest, zeros past the name's end (a name
  // holds no zero byte), and how many rows have each value of each byte.
  std::array<std::array<std::uint32_t, 256>, 16> comptes{};
  for (std::size_t i = 0; i < taille; ++i) {
    Ligne& x = l[i];
    unsigned char octets[16] = {};
    if (x.longueur > decalage)
      std::memcpy(octets, noms.data() + x.debut + decalage, std::min<std::size_t>(16, x.longueur - decalage));
    for (std::size_t k = 0; k < 16; ++k) ++comptes[k][octets[k]];
    std::uint64_t mots[2];
    std::memcpy(mots, octets, sizeof mots);
    x.tete[0] = __builtin_bswap64(mots[0]);
    x.tete[1] = __builtin_bswap64(mots[1]);
  }
  Ligne* de = l;
  Ligne* vers = tampon;
  for (std::size_t k = 16; k-- > 0;) {
    const auto& c = comptes[k];
    // A byte that all the rows share orders nothing.
    if (std::find(c.begin(), c.end(), static_cast<std::uint32_t>(taille)) != c.end()) continue;
    std::array<std::uint32_t, 256> places;
    std::uint32_t somme = 0;
    for (std::size_t v = 0; v < 256; ++v) {
      places[v] = somme;
      somme += c[v];
    }
    const unsigned decale = static_cast<unsigned>(8 * (7 - k % 8));
    for (std::size_t i = 0; i < taille; ++i) {
      const unsigned octet = static_cast<unsigned>(de[i].tete[k / 8] >> decale) & 0xFFu;
      vers[places[octet]++] = de[i];
    }
    std::swap(de, vers);
  }
  if (de != l) std::copy(de, de + taille, l);
  // Rows of equal sixteen bytes: the same name when none goes on past them, else sorted on what
  // follows.
  for (std::size_t debut = 0; debut < taille;) {
    std::size_t fin = debut + 1;
    bool suite = l[debut].longueur > decalage + 16;
    while (fin < taille && l[fin].tete[0] == l[debut].tete[0] && l[fin].tete[1] == l[debut].tete[1]) {
      suite = suite || l[fin].longueur > decalage + 16;
      ++fin;
    }
    if (suite && fin - debut > 1) trierSegment(l + debut, fin - debut, decalage + 16, noms, tampon);
    debut = fin;
  }
}

std::vector<MedicamentCatalogue> lireCatalogue() {
  const CatalogueEnBloc bloc = lireCatalogueEnBloc();
  std::vector<MedicamentCatalogue> liste;
  liste.reserve(bloc.taille());
  for (std::size_t i = 0; i < bloc.taille(); ++i) liste.push_back({std::string(bloc.nom(i)), bloc.numero(i)});
  return liste;
}

void CatalogueEnAvance::commencer() {
  lectures_ = std::make_shared<LecturesGardees>();
  try {
    lecture_ = std::async(std::launch::async, [l = lectures_] { return enNotant(*l, lireCatalogueEnBloc); });
  } catch (const std::system_error&) {
    lecture_ = {};  // no thread to be had: prendre reads the files itself
  }
}

CatalogueEnBloc CatalogueEnAvance::prendre() {
  if (!lecture_.valid()) return lireCatalogueEnBloc();
  CatalogueEnBloc lu = lecture_.get();  // the thread is over either way
  return lectures_->inchangees() ? std::move(lu) : lireCatalogueEnBloc();
}

CatalogueEnBloc lireCatalogueEnBloc() {
  CatalogueEnBloc bloc;
  const int dernier = dernierEnregistrement(compteurs::SanitMedic);
  const auto places = static_cast<std::size_t>(std::clamp(dernier, 0, kNumeroMax));
  bloc.lignes_.reserve(places);
  // Room for the names at their stored width (40): only what they fill is ever touched.
  bloc.noms_.reserve(places * 40);
  static const Champ<EnrPropMedic>& champNom = champ<EnrPropMedic>("Nom");
  std::string tampon;
  fichierCatalogue().parcourirOctets(dernier, [&](int n, const char* slot) {
    // The name as the record's reader decodes it (without the blanks on its right, in UTF-8),
    // taken from the slot itself when it is plain ASCII.
    const char* p = slot + champNom.position;
    bool haut = false;
    std::string_view decode(p, analyserTexte(p, static_cast<std::size_t>(champNom.largeur), haut));
    if (haut) {
      depuisCp1252Dans(decode, tampon);
      decode = tampon;
    }
    if (estSupprime(decode)) return;
    // The name as written (up to a zero byte), without its padding blanks on the right.
    std::string_view nom = texteEcrit(decode);
    const auto fin = nom.find_last_not_of(' ');
    nom = fin == std::string_view::npos ? std::string_view() : nom.substr(0, fin + 1);
    bloc.lignes_.push_back({static_cast<std::uint32_t>(bloc.noms_.size()), static_cast<std::uint32_t>(nom.size()), n, {0, 0}});
    bloc.noms_.append(nom);
  });
  CatalogueEnBloc::trierParNom(bloc.lignes_, bloc.noms_);
  return bloc;
}

bool lireMedicament(int numero, EnrPropMedic& medicament) {
  if (!numeroDuCatalogue(numero)) return false;
  medicament = fichierCatalogue().lire(numero);
  return !estSupprime(medicament.Nom);
}

Resultat ajouterMedicament(EnrPropMedic medicament, int& numero) {
  return ajouterEnregistrement<EnrPropMedic>(
      compteurs::SanitMedic,
      [&](int n) {
        medicament.Numero = static_cast<std::int16_t>(n);
        return medicament;
      },
      numero);
}

Resultat reecrireMedicament(int numero, EnrPropMedic medicament) {
  if (!numeroDuCatalogue(numero)) return refusNumero(numero);
  medicament.Numero = static_cast<std::int16_t>(numero);
  return fichierCatalogue().ecrire(numero, medicament);
}

Resultat supprimerMedicament(int numero, EnrPropMedic affiche) {
  affiche.Nom = std::string(kMarqueSupprime) + affiche.Nom;
  return reecrireMedicament(numero, std::move(affiche));
}

std::int16_t codeUsage(bool preventif, bool curatif) {
  if (preventif && curatif) return 2;
  return preventif ? 0 : 1;
}

bool usagePreventif(std::int16_t usage) { return usage == 0 || usage == 2; }
bool usageCuratif(std::int16_t usage) { return usage == 1 || usage == 2; }

std::int16_t codeModeFrequence(bool tousLes) { return tousLes ? 1 : 0; }
bool frequenceTousLes(std::int16_t mode) { return mode != 0; }

}  // namespace korvel
