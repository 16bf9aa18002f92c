#include "ParametresElevage.h"

#include <algorithm>

#include "Chemins.h"
#include "Parametres.h"
#include "Texte.h"

namespace korvel {
namespace {

template <std::size_t N>
std::array<std::string, N> valeursAffichees(std::string_view chemin) {
  const std::vector<std::string> lues = lireParametres(chemin, N);
  std::array<std::string, N> v;
  for (std::size_t i = 0; i < N; ++i)
    if (!rogner(lues[i]).empty()) v[i] = std::to_string(entierParametre(lues, i + 1));
  return v;
}

bool chiffresSeuls(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ParametresElevage lireParametresElevage() {
  return {valeursAffichees<5>(chemins::PropViande), valeursAffichees<8>(chemins::PropLait)};
}

Resultat ecrireValeursEntieres(std::string_view cheminDonnees, const std::vector<long>& valeurs) {
  std::vector<ValeurParametre> v;
  v.reserve(valeurs.size());
  for (long x : valeurs) v.push_back(ValeurParametre::nombre(x));
  return ecrireParametres(cheminDonnees, v);
}

std::string ageCroissance(std::string_view saisi) {
  if (rogner(saisi).empty()) return {};
  return chiffresAuMoins(entierEnTete(saisi), 3);
}

RefusCroissance controlerCroissance(const std::vector<LigneProposition>& lignes, std::string_view age) {
  if (!chiffresSeuls(age)) return RefusCroissance::AgeVide;
  if (static_cast<int>(lignes.size()) >= kLignesCroissanceMax) return RefusCroissance::Pleine;
  return RefusCroissance::Aucun;
}

int placeCroissance(const std::vector<LigneProposition>& lignes, std::string_view age) {
  const auto apres = std::find_if(lignes.begin(), lignes.end(), [&](const LigneProposition& l) { return l.texte > age; });
  return static_cast<int>(apres - lignes.begin());
}

LigneProposition ligneCroissance(std::string_view age, std::string_view poids, std::string_view gmq) {
  LigneProposition l;
  l.texte = std::string(age);
  l.code = std::to_string(entierEnTete(poids));
  l.valeur = static_cast<std::int16_t>(entierEnTete(gmq));
  return l;
}

}  // namespace korvel
