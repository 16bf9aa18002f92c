#include "Parametres.h"

#include <charconv>
#include <cmath>

#include "Chemins.h"
#include "Codec.h"
#include "Fichiers.h"
#include "Texte.h"

namespace korvel {

ValeurParametre ValeurParametre::nombre(long v) {
  ValeurParametre p;
  p.ecrit_ = std::to_string(v);
  return p;
}

ValeurParametre ValeurParametre::decimal(double v) {
  ValeurParametre p;
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    p.ecrit_ = std::to_string(static_cast<long long>(v));
  } else {
    char tampon[64];
    auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    p.ecrit_.assign(tampon, r.ptr);
  }
  return p;
}

ValeurParametre ValeurParametre::texte(std::string v) {
  ValeurParametre p;
  p.ecrit_ = std::move(v);
  p.texte_ = true;
  return p;
}

ValeurParametre ValeurParametre::vide() { return {}; }

std::vector<std::string> analyserValeurs(std::string_view s) {
  std::vector<std::string> valeurs;
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto finDeLigne = [&](std::size_t k) { return k < n && (s[k] == '\r' || s[k] == '\n'); };
  while (i < n) {
    // Blank lines between values are skipped, as the sequential input does.
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= n) break;
    if (finDeLigne(i)) {
      ++i;
      continue;
    }
    std::string v;
    if (s[i] == '"') {
      ++i;
      while (i < n && s[i] != '"') v.push_back(s[i++]);
      if (i < n) ++i;  // closing quote
      while (i < n && s[i] != ',' && !finDeLigne(i)) ++i;
    } else {
      while (i < n && s[i] != ',' && !finDeLigne(i)) v.push_back(s[i++]);
      v = rogner(v);
    }
    valeurs.push_back(std::move(v));
    if (i < n && s[i] == ',') {
      ++i;
      // A comma at the very end of the line leaves one more, empty, value.
      std::size_t k = i;
      while (k < n && (s[k] == ' ' || s[k] == '\t')) ++k;
      if (k >= n || finDeLigne(k)) {
        valeurs.emplace_back();
        i = k;
      }
    } else if (finDeLigne(i)) {
      if (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') ++i;
      ++i;
    }
  }
  return valeurs;
}

std::string formaterLigne(const std::vector<ValeurParametre>& valeurs) {
  std::string ligne;
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    if (i) ligne.push_back(',');
    if (valeurs[i].estTexte()) ligne += '"' + valeurs[i].ecrit() + '"';
    else ligne += valeurs[i].ecrit();
  }
  ligne += "\r\n";
  return ligne;
}

std::optional<std::vector<std::string>> lireValeurs(std::string_view cheminDonnees) {
  const auto octets = lireTexte(cheminDonnees);
  if (!octets) return std::nullopt;
  return analyserValeurs(depuisCp1252(*octets));
}

std::vector<std::string> lireParametres(std::string_view cheminDonnees, std::size_t attendues) {
  std::vector<std::string> valeurs = lireValeurs(cheminDonnees).value_or(std::vector<std::string>{});
  if (attendues) valeurs.resize(attendues);
  return valeurs;
}

bool parametresPresents(std::string_view cheminDonnees) { return existe(cheminDonnees); }

bool texteParametreEcrivable(std::string_view texteUtf8) {
  return texteUtf8.find_first_of("\"\r\n") == std::string_view::npos;
}

Resultat ecrireParametres(std::string_view cheminDonnees, const std::vector<ValeurParametre>& valeurs) {
  for (const auto& v : valeurs)
    if (v.estTexte() && !texteParametreEcrivable(v.ecrit()))
      return Resultat::echec("Le texte « " + v.ecrit() + " » ne peut être enregistré dans " +
                             nomAffiche(cheminDonnees) +
                             " : il contient un guillemet ou un retour à la ligne.\rRien n'a été enregistré.");
  return ecrireFichierEntier(cheminDonnees, versCp1252(formaterLigne(valeurs)));
}

long entierParametre(const std::vector<std::string>& valeurs, std::size_t indice1) {
  if (indice1 < 1 || indice1 > valeurs.size()) return 0;
  return static_cast<long>(std::lround(nombreEnTete(valeurs[indice1 - 1])));
}

std::vector<bool> colonnesVisibles(std::string_view cheminDonnees, std::size_t colonnes) {
  const auto v = lireParametres(cheminDonnees, colonnes);
  std::vector<bool> r(colonnes + 1, true);
  for (std::size_t i = 1; i <= colonnes; ++i)
    if (!rogner(v[i - 1]).empty()) r[i] = entierParametre(v, i) != 0;
  return r;
}

Resultat ecrireColonnesVisibles(std::string_view cheminDonnees, const std::vector<bool>& visibles) {
  std::vector<ValeurParametre> v;
  for (std::size_t i = 1; i < visibles.size(); ++i) v.push_back(ValeurParametre::nombre(visibles[i] ? 1 : 0));
  return ecrireParametres(cheminDonnees, v);
}

bool colonnesMasquees(const std::vector<bool>& visibles) {
  for (std::size_t i = 1; i < visibles.size(); ++i)
    if (!visibles[i]) return true;
  return false;
}

Resultat ecrireDrapeauxColonnes(std::string_view cheminDonnees, const std::vector<int>& valeurs) {
  std::vector<ValeurParametre> v;
  v.reserve(valeurs.size());
  for (int x : valeurs) v.push_back(ValeurParametre::nombre(x));
  return ecrireParametres(cheminDonnees, v);
}

std::string formaterCompteur(long n) { return std::to_string(n) + "\r\n"; }

int longueurNumeroNational() { return static_cast<int>(entierParametre(lireParametres(chemins::Affichages, 9), 2)); }

}  // namespace korvel
