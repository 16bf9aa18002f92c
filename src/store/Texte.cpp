#include "Texte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvel {

std::string rogner(std::string_view s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const auto fin = s.find_last_not_of(' ');
  return std::string(s.substr(debut, fin - debut + 1));
}

std::string rognerDroite(std::string_view s) {
  const auto fin = s.find_last_not_of(' ');
  return fin == std::string_view::npos ? std::string() : std::string(s.substr(0, fin + 1));
}

void rognerDans(std::string_view s, std::string& sortie) {
  const std::string_view r = rognee(s);
  sortie.assign(r.data(), r.size());
}

namespace {

// The leading number of a text as both readers read it: blanks, an optional sign, then digits and
// at most one "."; `blancsDedans`: blanks after the sign and among the digits are passed over.
template <bool blancsDedans>
double nombreLu(std::string_view s) {
  std::size_t i = 0;
  const auto blancs = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  };
  blancs();
  bool negatif = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negatif = s[i++] == '-';
  double v = 0, echelle = 1;
  bool point = false;
  for (;; ++i) {
    if constexpr (blancsDedans) blancs();
    if (i >= s.size()) break;
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      if (point) {
        echelle /= 10;
        v += (c - '0') * echelle;
      } else {
        v = v * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  return negatif ? -v : v;
}

}  // namespace

double nombreEnTete(std::string_view s) { return nombreLu<false>(s); }

double valeurNumerique(std::string_view s) { return nombreLu<true>(s); }

std::string quatreChiffres(double valeur) {
  const double arrondi = std::round(valeur);  // halves away from zero
  if (!std::isfinite(arrondi) || std::fabs(arrondi) > 1e15) return "0000";
  return chiffresAuMoins(static_cast<long long>(arrondi), 4);
}

std::string chiffresAuMoins(long long n, int chiffres) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, n < 0 ? "-%0*lld" : "%0*lld", chiffres, n < 0 ? -n : n);
  return tampon;
}

std::optional<std::int16_t> entierArrondi(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool negatif = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
  long entier = 0;
  bool trop = false;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    entier = entier * 10 + (t[i] - '0');
    if (entier > 1000000) trop = true, entier = 1000000;
  }
  // The decimals decide the rounding: above one half up, below down, exactly one half to even.
  int sens = 0;  // -1 below a half, 0 exactly a half, 1 above; no decimals: below
  bool decimales = false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      decimales = true;
      const char premier = t[i++];
      if (premier > '5') sens = 1;
      else if (premier < '5') sens = -1;
      for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        if (sens == 0 && t[i] != '0') sens = 1;
    }
  }
  if (decimales && (sens > 0 || (sens == 0 && entier % 2 == 1))) ++entier;
  const long v = negatif ? -entier : entier;
  if (trop || v < -32768 || v > 32767) return std::nullopt;
  return static_cast<std::int16_t>(v);
}

std::string texteNombre(double valeur) {
  if (!std::isfinite(valeur)) return {};
  if (valeur == 0) return "0";
  // Fifteen significant digits in the form d.dddddddddddddde±x, which to_chars writes with "."
  // whatever the locale; then laid out as a plain decimal number.
  char tampon[64];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::scientific, 14);
  if (r.ec != std::errc()) return "0";
  const std::string_view s(tampon, static_cast<std::size_t>(r.ptr - tampon));
  const bool negatif = s.front() == '-';
  const auto e = s.find('e');
  std::string chiffres;
  for (char c : s.substr(0, e))
    if (c >= '0' && c <= '9') chiffres.push_back(c);
  int exposant = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exposant);
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
  // The first digit stands at 10^exposant.
  std::string texte;
  const int entiers = exposant + 1;
  if (entiers <= 0) {
    texte = "0." + std::string(static_cast<std::size_t>(-entiers), '0') + chiffres;
  } else if (static_cast<std::size_t>(entiers) >= chiffres.size()) {
    texte = chiffres + std::string(static_cast<std::size_t>(entiers) - chiffres.size(), '0');
  } else {
    texte = chiffres.substr(0, static_cast<std::size_t>(entiers)) + "." + chiffres.substr(static_cast<std::size_t>(entiers));
  }
  return negatif ? "-" + texte : texte;
}

long entierEnTete(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  long v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (v < 100000000) v = v * 10 + (s[i] - '0');
  }
  return v;
}

std::size_t longueurCaracteres(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string derniersCaracteres(std::string_view s, std::size_t n) {
  std::size_t debut = s.size();
  for (std::size_t vus = 0; debut > 0 && vus < n; ++vus) {
    --debut;
    while (debut > 0 && (static_cast<unsigned char>(s[debut]) & 0xC0) == 0x80) --debut;
  }
  return std::string(s.substr(debut));
}

std::string texteBande(int bande) {
  std::string chiffres = std::to_string(bande < 0 ? -static_cast<long>(bande) : static_cast<long>(bande));
  if (chiffres.size() < 2) chiffres.insert(0, 2 - chiffres.size(), '0');
  return bande < 0 ? "-" + chiffres : chiffres;
}

std::string completerA(std::string_view s, std::size_t n) {
  std::string r;
  std::size_t compte = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool debutCaractere = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
    if (debutCaractere) {
      if (compte == n) break;
      ++compte;
    }
    r.push_back(s[i]);
  }
  r.append(n - compte, ' ');
  return r;
}

std::string observationStockee(std::string_view texte) {
  std::string s;
  s.reserve(texte.size());
  for (char c : texte) {
    if (c == '\n') s += "\r\n";
    else if (c != '\r') s.push_back(c);
  }
  return s;
}

std::string observationAffichee(std::string_view texte) {
  std::string s;
  s.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r') {
      s.push_back('\n');
      if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    } else {
      s.push_back(texte[i]);
    }
  }
  return s;
}

std::string deuxDecimales(double v) {
  // to_chars never looks at the locale, unlike printf.
  char tampon[400];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, 2);
  return r.ec == std::errc() ? std::string(tampon, r.ptr) : std::string();
}

double arrondiAuPair(double valeur) {
  const double bas = std::floor(valeur);
  const double reste = valeur - bas;
  if (reste > 0.5) return bas + 1;
  if (reste < 0.5) return bas;
  return std::fmod(bas, 2.0) == 0 ? bas : bas + 1;
}

std::optional<std::int16_t> entierDeuxOctets(double valeur) {
  if (!std::isfinite(valeur)) return std::nullopt;
  const double v = arrondiAuPair(valeur);
  if (v < -32768.0 || v > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(v);
}

std::string texteReel(float valeur) {
  if (!std::isfinite(valeur)) return {};
  if (valeur == 0) return "0";
  // Seven significant digits, in plain digits whatever the size: a reader takes a text's leading
  // number and would stop at the "e" of an exponent.
  const int chiffresEntiers = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(valeur))))) + 1;
  const int decimales = std::max(0, 7 - chiffresEntiers);
  double v = static_cast<double>(valeur);
  if (chiffresEntiers > 7) {
    const double pas = std::pow(10.0, chiffresEntiers - 7);
    v = std::round(v / pas) * pas;
  }
  char tampon[128];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, decimales);
  if (r.ec != std::errc()) return {};
  std::string t(tampon, r.ptr);
  if (t.find('.') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
  }
  return t == "-0" ? "0" : t;
}

std::string numeroCourt(std::string_view numNational) {
  const std::string t = rogner(numNational);
  return t.size() > 5 ? t.substr(t.size() - 5) : t;
}

int echecsControleHeure(std::string_view texte) {
  if (texte == "__:__") return 0;
  if (nombreEnTete(texte.substr(0, 2)) > 23) return 1;
  if (texte.size() > 3 && nombreEnTete(texte.substr(3, 2)) > 59) return 1;
  return 0;
}

}  // namespace korvel
