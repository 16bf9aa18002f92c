#include "Catalogue.h"

#include <algorithm>

#include "AjoutEnregistrement.h"
#include "ChampsBruts.h"
#include "Codec.h"
#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "ListeTriee.h"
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

// By name (bytes compared as lireCatalogue's strings compare), one name in number order: the rows
// come in number order and the sort keeps the order of equal names.
void CatalogueEnBloc::trierParNom(std::vector<Ligne>& lignes, std::string_view noms) {
  std::vector<std::string_view> cles;
  cles.reserve(lignes.size());
  for (const Ligne& x : lignes) cles.push_back(noms.substr(x.debut, x.longueur));
  const std::vector<std::uint32_t> ordre = ordreOctets(cles);
  std::vector<Ligne> triees;
  triees.reserve(lignes.size());
  for (const std::uint32_t i : ordre) triees.push_back(lignes[i]);
  lignes.swap(triees);
}

std::vector<MedicamentCatalogue> lireCatalogue() {
  const CatalogueEnBloc bloc = lireCatalogueEnBloc();
  std::vector<MedicamentCatalogue> liste;
  liste.reserve(bloc.taille());
  for (std::size_t i = 0; i < bloc.taille(); ++i) liste.push_back({std::string(bloc.nom(i)), bloc.numero(i)});
  return liste;
}

CatalogueEnBloc lireCatalogueEnBloc() {
  // The list last read is served again while the files it was read from are as they were (the rule
  // of rows kept): the catalogue's window opened again reads and sorts nothing.
  static LectureGardee<CatalogueEnBloc> garde;
  return *garde.obtenir({}, [] { return std::make_shared<CatalogueEnBloc>(CatalogueEnBloc::lire()); });
}

CatalogueEnBloc CatalogueEnBloc::lire() {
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
    bloc.lignes_.push_back({static_cast<std::uint32_t>(bloc.noms_.size()), static_cast<std::uint32_t>(nom.size()), n});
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
