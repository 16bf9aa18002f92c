#include "ColonnesAnimaux.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "Dates.h"
#include "Texte.h"

namespace korvel {
namespace {

void dateSiPresenteDans(const std::string& d, std::string& sortie) {
  if (datePresente(d)) rognerDans(d, sortie);
  else sortie.clear();
}

void ajouterChampsLus(std::vector<std::string_view>& v, std::initializer_list<std::string_view> noms) {
  for (auto n : noms)
    if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
}

}  // namespace

double facteurAge(int unite) {
  switch (unite) {
    case Annees: return 360;
    case Mois: return 30.5;
    default: return 1;
  }
}

const std::string& dateRecherchee(const Animal& a, int colonne) {
  switch (colonne) {
    case 20: return a.identite.DateEntree;
    case 23: return a.identite.DateNaissance;
    case 24: return a.identite.DateNotification;
    case 29: return a.sortie.DateSortie;
    case 31: return a.sortie.DateNotification;
    default: return a.sortie.DatePasseport;  // 32
  }
}

void bandeDeuxChiffres(int bande, std::string& s) {
  char b[16];
  const int n = std::snprintf(b, sizeof b, "%02d", bande);
  s.assign(b, static_cast<std::size_t>(n));
}

void celluleCommune(const Animal& a, int c, const std::string& dateDuJour, std::string& s) {
  const auto& i = a.identite;
  const auto& mere = a.genea.Ascendant[0];
  const auto& pere = a.genea.Ascendant[1];
  const auto& x = a.sortie;
  switch (c) {
    case 1: rognerDans(i.NumNational, s); break;
    case 4: rognerDans(i.Sexe, s); break;
    case 5: rognerDans(i.Race, s); break;
    case 6: rognerDans(i.Categorie, s); break;
    case 7: rognerDans(mere.NumNational, s); break;
    case 8: rognerDans(mere.Nom, s); break;
    case 9: rognerDans(mere.Race, s); break;
    case 10: rognerDans(pere.NumNational, s); break;
    case 11: rognerDans(pere.Nom, s); break;
    case 12: rognerDans(pere.Race, s); break;
    case 13: s.assign(i.Destination == 0 ? "Repro" : "Engraissement"); break;
    case 15: s.assign(i.NbAnimaux); break;  // as stored
    case 16: rognerDans(i.Lot, s); break;
    case 17: rognerDans(i.Localisation1, s); break;
    case 18: rognerDans(i.Localisation2, s); break;
    case 19: rognerDans(i.TypeEntree, s); break;
    case 20: rognerDans(i.DateEntree, s); break;
    case 21: rognerDans(i.Origine, s); break;
    case 22: rognerDans(i.Observation, s); break;
    case 23: rognerDans(i.DateNaissance, s); break;
    case 24:
      if (i.Notification >= 1) rognerDans(i.DateNotification, s);
      else s.clear();
      break;
    case 25: rognerDans(i.Intervenant, s); break;
    case 26: rognerDans(i.ObservationNaissance, s); break;
    case 27:
      if (const auto age = ageJours(a, dateDuJour)) s = texteAge(*age);
      else s.clear();
      break;
    case 28: rognerDans(x.CategorieSortie, s); break;
    case 29: dateSiPresenteDans(x.DateSortie, s); break;
    case 30: rognerDans(x.Destination, s); break;
    case 31: dateSiPresenteDans(x.DateNotification, s); break;
    case 32: dateSiPresenteDans(x.DatePasseport, s); break;
    case 33: rognerDans(x.Observation, s); break;
    case 34: s.assign(rogner(i.Reserve3).empty() ? "" : "*"); break;
    default: s.clear(); break;  // 14 stays empty; 0, 2 and 3 are written by the callers
  }
}

std::optional<std::string> cleTri(const Animal& a, int colonne, const std::string& dateDuJour) {
  const auto& i = a.identite;
  const auto& s = a.sortie;
  auto date = [](const std::string& d) -> std::optional<std::string> {
    if (!datePresente(d)) return std::nullopt;
    return cleDate(d);
  };
  switch (colonne) {
    case 2: {
      std::string bande;
      bandeDeuxChiffres(i.Bande, bande);
      return bande;
    }
    case 3: return rogner(i.Ordre);
    case 13: return std::to_string(i.Destination);
    case 14: return std::to_string(i.Reserve1);
    case 15: return completerA(i.NbAnimaux, 10);  // the stored text, blanks kept
    case 20: return date(i.DateEntree);
    case 23: return date(i.DateNaissance);
    case 24: return date(i.DateNotification);
    case 27: {
      const auto age = ageJours(a, dateDuJour);
      if (!age) return std::nullopt;
      char b[16];
      std::snprintf(b, sizeof b, "%04ld", *age);
      return std::string(b);
    }
    case 29: return date(s.DateSortie);
    case 31: return date(s.DateNotification);
    case 32: return date(s.DatePasseport);
    case 34: return rogner(i.Reserve3);
    default: {
      if (colonne < 1 || colonne >= kColonnesAnimaux) return std::nullopt;
      // Every other column: its trimmed cell text, as the sort writes it.
      std::string cellule;
      celluleCommune(a, colonne, dateDuJour, cellule);
      return cellule;
    }
  }
}

LectureAnimaux lectureColonne(int colonne) {
  LectureAnimaux l;
  l.identite = {"NumNational"};
  switch (colonne) {
    case 1: ajouterChampsLus(l.identite, {"CodePays"}); break;
    case 2: ajouterChampsLus(l.identite, {"Bande"}); break;
    case 3: ajouterChampsLus(l.identite, {"Sevre", "Ordre"}); break;
    case 4: ajouterChampsLus(l.identite, {"Sexe"}); break;
    case 5: ajouterChampsLus(l.identite, {"Race"}); break;
    case 6: ajouterChampsLus(l.identite, {"Categorie"}); break;
    case 7: case 8: case 9: case 10: case 11: case 12: l.genea = {"Ascendant"}; break;
    case 13: ajouterChampsLus(l.identite, {"Destination"}); break;
    case 14: ajouterChampsLus(l.identite, {"Reserve1"}); break;
    case 15: ajouterChampsLus(l.identite, {"NbAnimaux"}); break;
    case 16: ajouterChampsLus(l.identite, {"Lot"}); break;
    case 17: ajouterChampsLus(l.identite, {"Localisation1"}); break;
    case 18: ajouterChampsLus(l.identite, {"Localisation2"}); break;
    case 19: ajouterChampsLus(l.identite, {"TypeEntree"}); break;
    case 20: ajouterChampsLus(l.identite, {"DateEntree"}); break;
    case 21: ajouterChampsLus(l.identite, {"Origine"}); break;
    case 22: ajouterChampsLus(l.identite, {"Observation"}); break;
    case 23: case 27: ajouterChampsLus(l.identite, {"DateNaissance"}); break;
    case 24: ajouterChampsLus(l.identite, {"Notification", "DateNotification"}); break;
    case 25: ajouterChampsLus(l.identite, {"Intervenant"}); break;
    case 26: ajouterChampsLus(l.identite, {"ObservationNaissance"}); break;
    case 28: l.sortie = {"CategorieSortie"}; break;
    case 29: l.sortie = {"DateSortie"}; break;
    case 30: l.sortie = {"Destination"}; break;
    case 31: l.sortie = {"DateNotification"}; break;
    case 32: l.sortie = {"DatePasseport"}; break;
    case 33: l.sortie = {"Observation"}; break;
    case 34: ajouterChampsLus(l.identite, {"Reserve3"}); break;
    default: break;
  }
  return l;
}

}  // namespace korvel
