#include "Dates.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <vector>
#include <algorithm>

#include "Texte.h"

namespace korvel {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long jourDepuisCivil(long y, long m, long d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

std::string_view dateAffichee(std::string_view texte) {
  for (char c : texte)
    if (c >= '0' && c <= '9') return texte;
  return {};
}

bool datePresente(std::string_view texte) { return entierEnTete(texte) > 0; }

std::optional<DateCivile> lireDate(std::string_view texte) {
  // The text trimmed of its blanks, read in place.
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && texte[debut] == ' ') ++debut;
  while (fin > debut && texte[fin - 1] == ' ') --fin;
  const std::size_t n = fin - debut;
  if (n < 10) return std::nullopt;
  // The day (its first two characters), the month (the two after the separator) and the year (its
  // last four), digits each, read one by one: every date of a long list comes through here.
  const char* v = texte.data() + debut;
  const auto chiffre = [](char c) { return static_cast<unsigned>(c - '0') <= 9u; };
  const char* a = v + n - 4;
  if (!chiffre(v[0]) || !chiffre(v[1]) || !chiffre(v[3]) || !chiffre(v[4]) || !chiffre(a[0]) || !chiffre(a[1]) ||
      !chiffre(a[2]) || !chiffre(a[3]))
    return std::nullopt;
  const auto deux = [](const char* c) { return (c[0] - '0') * 10 + (c[1] - '0'); };
  return DateCivile{deux(a) * 100 + deux(a + 2), deux(v + 3), deux(v)};
}

std::string cleDate(std::string_view texte) {
  // Every sort on a date builds one key per record: the key is made in place, without copies.
  const std::string_view t = rognee(texte);
  if (t.size() < 10) return {};
  std::string k;
  k.reserve(8);
  k.append(t.substr(t.size() - 4)).append(t.substr(3, 2)).append(t.substr(0, 2));
  return k;
}

std::string cleDateLibre(std::string_view texte) {
  const std::string t = rogner(texte);
  // Character positions of the UTF-8 text (a text of single bytes, as dates are, needs none).
  const bool simple = std::all_of(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
  std::vector<std::size_t> debuts;
  if (!simple)
    for (std::size_t i = 0; i < t.size(); ++i)
      if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) debuts.push_back(i);
  const std::size_t n = simple ? t.size() : debuts.size();
  const auto position = [&](std::size_t k) { return simple ? k : debuts[k]; };
  std::string cle;
  const auto morceau = [&](std::size_t premier, std::size_t combien) {
    if (premier >= n) return;
    const std::size_t dernier = std::min(n, premier + combien);
    const std::size_t fin = dernier < n ? position(dernier) : t.size();
    cle.append(t, position(premier), fin - position(premier));
  };
  morceau(n > 4 ? n - 4 : 0, 4);
  morceau(3, 2);
  morceau(0, 2);
  return cle;
}

std::string_view cleDateDans(std::string_view texte, char (&cle)[8]) {
  const auto debut = texte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const std::string_view t = texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
  if (t.size() < 10) return {};
  t.substr(t.size() - 4).copy(cle, 4);
  t.substr(3, 2).copy(cle + 4, 2);
  t.substr(0, 2).copy(cle + 6, 2);
  return std::string_view(cle, 8);
}

namespace {

// Eight key bytes as one number whose first byte weighs most: the numbers order as the keys do.
std::uint64_t nombreDeCle(std::string_view cle) {
  std::uint64_t n = 0;
  std::memcpy(&n, cle.data(), 8);
  if constexpr (std::endian::native == std::endian::little) n = __builtin_bswap64(n);
  return n;
}

// cleDate of a text as that number, made straight from the text's bytes (no key written to be read
// back); false when the trimmed text is too short to have a key.
bool nombreDeCleDate(std::string_view texte, std::uint64_t& n) {
  std::string_view t = texte;
  // A date as stored, ten characters without a blank at either end, is its own trimmed text.
  if (t.empty() || t.front() == ' ' || t.back() == ' ') {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string_view::npos) return false;
    t = t.substr(debut, t.find_last_not_of(' ') - debut + 1);
  }
  const std::size_t s = t.size();
  if (s < 10) return false;
  const auto o = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(t[i])); };
  n = o(s - 4) << 56 | o(s - 3) << 48 | o(s - 2) << 40 | o(s - 1) << 32 | o(3) << 24 | o(4) << 16 | o(0) << 8 | o(1);
  return true;
}

}  // namespace

bool dansLaPeriode(std::string_view du, std::string_view au, std::string_view cleDebut, std::string_view cleFin) {
  // Read for every stay of a register: the keys are compared as numbers, without an allocation.
  if (cleDebut.size() == 8 && cleFin.size() == 8) {
    std::uint64_t n = 0;
    // An end without a key sorts before the period's beginning but is no date: it runs on.
    if (nombreDeCleDate(au, n) && n < nombreDeCle(cleDebut)) {
      char cle[8];
      for (int i = 7; i >= 0; --i, n >>= 8) cle[i] = static_cast<char>(n & 0xFF);
      if (entierEnTete(std::string_view(cle, 8)) > 0) return false;
    }
    // A beginning without a key sorts before the period's end.
    return !(nombreDeCleDate(du, n) && n > nombreDeCle(cleFin));
  }
  char tampon[8];
  const std::string_view fin = cleDateDans(au, tampon);
  if (fin < cleDebut && entierEnTete(fin) > 0) return false;
  return !(cleDateDans(du, tampon) > cleFin);
}

long numeroJour(const DateCivile& d) {
  // Months past December or before January move the year; days run on from the first of the
  // month, so 0 is the last day of the month before.
  long annee = d.annee, mois = d.mois;
  annee += (mois - 1) >= 0 ? (mois - 1) / 12 : -((12 - mois) / 12);
  mois = ((mois - 1) % 12 + 12) % 12 + 1;
  return jourDepuisCivil(annee, mois, 1) + d.jour - 1;
}

DateCivile depuisNumeroJour(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = yoe + era * 400;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp + (mp < 10 ? 3 : -9);
  return DateCivile{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

std::string formaterDate(const DateCivile& d) {
  if (d.jour < 0 || d.jour > 99 || d.mois < 0 || d.mois > 99 || d.annee < 0 || d.annee > 9999) {
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", d.jour, d.mois, d.annee);
    return tampon;
  }
  // The usual case written digit by digit (the lists format dates by the thousand).
  std::string t(10, '/');
  t[0] = static_cast<char>('0' + d.jour / 10);
  t[1] = static_cast<char>('0' + d.jour % 10);
  t[3] = static_cast<char>('0' + d.mois / 10);
  t[4] = static_cast<char>('0' + d.mois % 10);
  t[6] = static_cast<char>('0' + d.annee / 1000);
  t[7] = static_cast<char>('0' + d.annee / 100 % 10);
  t[8] = static_cast<char>('0' + d.annee / 10 % 10);
  t[9] = static_cast<char>('0' + d.annee % 10);
  return t;
}

std::string ajouterJours(std::string_view texte, long jours) {
  const auto d = lireDate(texte);
  if (!d) return {};
  return formaterDate(depuisNumeroJour(numeroJour(*d) + jours));
}

std::optional<long> ecartJours(std::string_view debut, std::string_view fin) {
  const auto a = lireDate(debut), b = lireDate(fin);
  if (!a || !b) return std::nullopt;
  return numeroJour(*b) - numeroJour(*a);
}

std::size_t ecrireTexteAge(long jours, char* sortie) {
  const bool enJours = jours < 180;
  const long n = enJours ? jours : static_cast<long>(static_cast<double>(jours) / 30.5);
  char* fin = std::to_chars(sortie, sortie + 20, n).ptr;
  const std::string_view unite = enJours ? " jours" : " mois";
  std::memcpy(fin, unite.data(), unite.size());
  return static_cast<std::size_t>(fin - sortie) + unite.size();
}

std::string texteAge(long jours) {
  char t[kLongueurTexteAge];
  return std::string(t, ecrireTexteAge(jours, t));
}

std::string cleTriAge(std::string_view cellule) {
  const double v = valeurNumerique(cellule);
  const bool jours = cellule.size() >= 5 && cellule.substr(cellule.size() - 5) == "jours";
  return quatreChiffres(jours ? std::floor(v) : std::floor(v * 30.5));
}

std::optional<long> ageJours(std::string_view naissance, std::string_view aujourdhui) {
  if (!datePresente(naissance) || !datePresente(aujourdhui)) return std::nullopt;
  const auto e = ecartJours(naissance, aujourdhui);
  if (!e) return std::nullopt;
  return *e < 0 ? -*e : *e;
}

std::string ageAnimal(std::string_view naissance, std::string_view aujourdhui) {
  const auto age = ageJours(naissance, aujourdhui);
  return age ? texteAge(*age) : std::string();
}

AgesAuJour::AgesAuJour(std::string_view aujourdhui) {
  if (!datePresente(aujourdhui)) return;
  if (const auto d = lireDate(aujourdhui)) jour_ = numeroJour(*d);
}

std::optional<long> AgesAuJour::jours(std::string_view naissance) const {
  if (!jour_ || !datePresente(naissance)) return std::nullopt;
  const auto d = lireDate(naissance);
  if (!d) return std::nullopt;
  const long e = *jour_ - numeroJour(*d);
  return e < 0 ? -e : e;
}

std::string AgesAuJour::texte(std::string_view naissance) const {
  const auto age = jours(naissance);
  return age ? texteAge(*age) : std::string();
}

namespace {
std::optional<DateCivile>& dateFixee() {
  static std::optional<DateCivile> d;
  return d;
}
}  // namespace

DateCivile aujourdhui() {
  if (const auto& d = dateFixee()) return *d;
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return DateCivile{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void fixerAujourdhui(std::optional<DateCivile> date) { dateFixee() = date; }

std::string dateDuJourSysteme() { return formaterDate(aujourdhui()); }

int numeroJourSemaine(std::string_view texte) {
  const auto d = lireDate(texte);
  if (!d) return 0;
  // 1970-01-01 was a Thursday (5 when Sunday is 1).
  const long n = numeroJour(*d);
  return static_cast<int>(((n + 4) % 7 + 7) % 7) + 1;
}

std::string jourSemaine(int numero) {
  static const char* const kNoms[] = {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"};
  if (numero < 1 || numero > 7) return {};
  return kNoms[numero - 1];
}

std::string nomJourComplet(int numero) {
  static const char* const kNoms[] = {"Dimanche ", "Lundi ", "Mardi ", "Mercredi ", "Jeudi ", "Vendredi ", "Samedi "};
  if (numero < 1 || numero > 7) return {};
  return kNoms[numero - 1];
}

}  // namespace korvel
