#include "ReglesEntree.h"

#include <cstdio>

#include "Dates.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::entree {

int FiltrerMajuscules(int index, int c) {
  if (c == kEntree) return c;
  if ((index == 0 || index == 1) && c >= 'a' && c <= 'z') c -= 32;
  if (index == 0 && (c < 'A' || c > 'Z')) return 0;
  return c;
}

int FiltrerNumeroIdentification(int c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c == '"') return 0;
  return c;
}

bool texteSaisissable(std::string_view t) {
  if (t.substr(0, 3) == kMarqueSupprime) return false;
  return t.find_first_of("\"\r\n") == std::string_view::npos;
}

std::optional<Unitaire> calculerUnitaire(std::string_view total, std::string_view nombre) {
  if (!(nombreEnTete(total) > 0)) return std::nullopt;
  Unitaire u;
  u.total = deuxDecimales(nombreEnTete(total));
  u.nombre = nombreEnTete(nombre) < 1 ? std::string("1") : std::string(nombre);
  u.unitaire = deuxDecimales(nombreEnTete(u.total) / nombreEnTete(u.nombre));
  return u;
}

bool numeroCorrectionRefuse(std::string_view numero) {
  const std::string t = rogner(numero);
  if (longueurCaracteres(t) < 5) return true;
  if (t.find_first_not_of('_') == std::string::npos) return true;
  return !texteSaisissable(numero);
}

namespace {

// Columns 0 to 26 (14 apart) and the age, common to both rows.
std::vector<Cellule> cellulesCommunes(const EnrIdentite& e, const EnrGenea& g, int n, const std::string& dateDuJour) {
  std::vector<Cellule> c;
  auto ajouter = [&](int colonne, std::string texte) { c.push_back({colonne, std::move(texte)}); };
  ajouter(0, std::to_string(n));
  ajouter(1, rogner(e.NumNational));
  ajouter(2, std::to_string(e.Bande));
  ajouter(3, rogner(e.Ordre));
  ajouter(4, rogner(e.Sexe).substr(0, 1));
  ajouter(5, rogner(e.Race));
  ajouter(6, rogner(e.Categorie));
  const EnrAscendant& mere = g.Ascendant[0];
  const EnrAscendant& pere = g.Ascendant[1];
  ajouter(7, rogner(mere.NumNational));
  ajouter(8, rogner(mere.Nom));
  ajouter(9, rogner(mere.Race));
  ajouter(10, rogner(pere.NumNational));
  ajouter(11, rogner(pere.Nom));
  ajouter(12, rogner(pere.Race));
  ajouter(13, e.Destination != 0 ? "Engraissement" : "Repro");
  ajouter(15, completerA(e.NbAnimaux, 10));
  ajouter(16, rogner(e.Lot));
  ajouter(17, rogner(e.Localisation1));
  ajouter(18, rogner(e.Localisation2));
  ajouter(19, rogner(e.TypeEntree));
  ajouter(20, rogner(e.DateEntree));
  ajouter(21, rogner(e.Origine));
  ajouter(22, rogner(e.Observation));
  ajouter(23, rogner(e.DateNaissance));
  ajouter(24, e.Notification >= 1 ? rogner(e.DateNotification) : std::string());
  ajouter(25, rogner(e.Intervenant));
  ajouter(26, rogner(e.ObservationNaissance));
  if (std::string age = ageAnimal(rogner(e.DateNaissance), dateDuJour); !age.empty()) ajouter(27, std::move(age));
  return c;
}

}  // namespace

std::vector<Cellule> cellulesNouvelAnimal(const EnrIdentite& e, const EnrGenea& g, int n, const std::string& dateDuJour) {
  std::vector<Cellule> c = cellulesCommunes(e, g, n, dateDuJour);
  if (!rogner(e.Reserve3).empty()) c.push_back({34, "*"});
  return c;
}

std::vector<Cellule> cellulesAnimalCorrige(const EnrIdentite& e, const EnrGenea& g, const std::string& dateDuJour) {
  std::vector<Cellule> c = cellulesCommunes(e, g, e.NumAnimal, dateDuJour);
  c.push_back({14, e.Reserve1 != 0 ? "Engraissement" : "Naissance"});
  return c;
}

std::vector<Cellule> cellulesAnimalDuGroupe(const EnrIdentite& e, const EnrGenea& g, const std::string& dateDuJour) {
  std::vector<Cellule> c = cellulesAnimalCorrige(e, g, dateDuJour);
  for (Cellule& x : c)
    if (x.colonne == 13) x.texte = e.Destination != 0 ? "Engraissement" : "Naissance";
  return c;
}

}  // namespace korvel::entree
