#pragma once
// Small text rules shared by every reader of the data files.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// Leading and trailing blanks removed (blanks only, as the stored texts are padded with them).
std::string rogner(std::string_view s);
std::string rognerDroite(std::string_view s);
// The same without a copy: the part of `s` between its leading and trailing blanks (a reader of
// 32,767 records calls it on every field it looks at, hence inline).
// The length of a stored text without its padding blanks, looked at eight bytes at a time from its
// end (most fields of a list are blank or short).
inline std::size_t finSansBlancs(std::string_view s) {
  constexpr std::uint64_t kHuitBlancs = 0x2020202020202020ULL;
  std::size_t fin = s.size();
  while (fin >= 8) {
    std::uint64_t huit;
    std::memcpy(&huit, s.data() + fin - 8, 8);
    if (huit != kHuitBlancs) break;
    fin -= 8;
  }
  while (fin > 0 && s[fin - 1] == ' ') --fin;
  return fin;
}
inline std::string_view rognee(std::string_view s) {
  std::size_t debut = 0;
  const std::size_t fin = finSansBlancs(s);
  while (debut < fin && s[debut] == ' ') ++debut;
  return s.substr(debut, fin - debut);
}
// The same into `sortie`, its storage reused (the readers that fill many rows).
void rognerDans(std::string_view s, std::string& sortie);

// The leading number of a text: blanks skipped, an optional sign, digits and at most one "."
// read up to the first character that cannot continue the number; 0 when there is none
// ("12/03/2009" is worth 12, "3,5" is worth 3).
double nombreEnTete(std::string_view s);

// How many beeps a time box left holding `texte` gets: "__:__" is an empty time, accepted; hours
// (the first two characters read as a number) above 23, or else minutes (characters 4 and 5) above
// 59, empty the box with one beep. A time typed in part ("1_:__") passes.
int echecsControleHeure(std::string_view texte);

// A number written with two decimals and a point, whatever the desktop's locale ("5.00", "0.25").
std::string deuxDecimales(double v);

// The leading number of a text (as nombreEnTete reads it) rounded to the nearest integer, halves
// to even ("2.5" gives 2, "3.5" gives 4, "3a" gives 3, "" gives 0): the value an Integer field
// stores for a typed number. Nothing when the result does not fit a 2-byte field (-32768 to
// 32767). The rounding is done on the decimal digits themselves, so that a half is always a half.
std::optional<std::int16_t> entierArrondi(std::string_view texte);

// A number as the program writes the figures it computes into text fields (quotients, totals,
// daily productions): at most 15 significant digits, no trailing zeros after the decimal point and
// no point without decimals, no leading blank, "." as the decimal point whatever the desktop's
// locale, never an exponent ("0.3", "12.5", "-4", "0.000125", "0" for zero); empty for what is not
// a finite number. Fifteen digits hide the last-bit errors of binary arithmetic (0.1 + 0.2 gives
// "0.3").
std::string texteNombre(double valeur);

// The number formed by the leading digits of a text, blanks before them skipped (0 when none).
long entierEnTete(std::string_view s);

// The numeric value of a stored text, as the lists read weights, counts and record numbers: its
// leading number read from the left with blanks anywhere in it ignored ("1 250.5" is worth
// 1250.5), an optional sign, "." as the only decimal point, reading stopping at the first other
// character; 0 when there is none. A date "dd/mm/yyyy" is worth its day, so a date counts as
// filled in when its value is above 0.
double valeurNumerique(std::string_view s);

// A value taken to the nearest whole number, a half going to the even neighbour (52.5 gives 52,
// 53.5 gives 54, -2.5 gives -2).
double arrondiAuPair(double valeur);

// The value arrondiAuPair gives, when it fits a 2-byte Integer field (-32768 to 32767); nothing
// otherwise (and for a value that is not a number).
std::optional<std::int16_t> entierDeuxOctets(double valeur);

// A single-precision real as the files keep it: seven significant digits at most, written in plain
// digits (never with an exponent), "." as decimal point, no trailing zeros ("15.5", "15.45", "-3",
// "4", "100000000", "0.00001"). Empty for a value that is not a number.
std::string texteReel(float valeur);

// A whole number with at least `chiffres` digits, zeros in front, and a minus sign before a negative
// value (for 3: "007", "-012", "1234").
std::string chiffresAuMoins(long long n, int chiffres);

// A number as the sort keys write it: taken to the nearest whole number (halves away from zero),
// with at least four digits, zeros in front, and a minus sign before a negative value ("0012",
// "-0003", "12345").
std::string quatreChiffres(double valeur);

// `s` padded with blanks (or cut) to `n` characters (UTF-8 aware).
std::string completerA(std::string_view s, std::size_t n);

// Number of characters of a UTF-8 text.
std::size_t longueurCaracteres(std::string_view s);
// The last `n` characters of a UTF-8 text (the whole text when it is shorter).
std::string derniersCaracteres(std::string_view s, std::size_t n);

// A band number as the lists show it: at least two digits ("05", "12", "100", "-03").
std::string texteBande(int bande);

// The short number of an animal: the last five characters of its trimmed national number (the whole
// number when it is shorter), by which the lists order the animals and a lambing lists its lambs.
std::string numeroCourt(std::string_view numNational);

// Remarks are stored with Windows line ends (CR LF) and edited with "\n": the stored form of an
// edited remark, and the edited form of a stored one (a lone CR or LF is a line end too).
std::string observationStockee(std::string_view texteEditeur);
std::string observationAffichee(std::string_view texteStocke);

}  // namespace korvel
