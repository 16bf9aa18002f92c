#pragma once
// The national numbers as the searches of the registers and lists compare them: stored numbers keep
// the mask of their entry box ("FR_123_45678"), typed ones may not, so both are taken whole without
// the mask's separators.
#include <string>
#include <string_view>

namespace korvel {

// A national number taken whole, as the searches compare them: the country code and the number
// without the mask's "_" separators and blanks, the country letters counted once when the number
// already begins with them ("FR" and "FR_12_345" give "FR12345", as "FR" and "12345" do).
std::string numeroComplet(std::string_view pays, std::string_view numero);
// Whether numeroComplet(pays, numero) is `cherche`, told without making it: the searches compare
// the number of every record so.
bool numeroCompletEgal(std::string_view pays, std::string_view numero, std::string_view cherche);

// A national number as a list shows it: the country code, a blank and the number, each trimmed;
// the number alone when it already begins with its country code, as the entry sheets store it
// ("FR" and "FR_012_345_00101" give "FR_012_345_00101", "FR" and "12345" give "FR 12345").
std::string numeroAffiche(std::string_view pays, std::string_view numero);

// Whether a national number typed for a search has the length of the settings (value 2 of
// Affichages.fic, in characters); without a length there (0) any number but an empty one does.
bool longueurNumeroCorrecte(std::string_view numero, int longueur);

// The mask in which the entry sheets type a new animal's national number, the country letters
// first; the number is stored with its separators ("FR_400_000_00001").
inline constexpr std::string_view kMasqueNumeroNational = "??_###_###_#####";

// The most characters the number box of a search by national number takes: a number as long as
// the entry sheets store it (the whole mask), or the length of the settings when that is longer.
int longueurBoiteNumero(int longueur);

// Whether a national number typed for a search (country box `pays`, number box `numero`) is
// searched: its number has the length of the settings (longueurNumeroCorrecte), or, taken whole
// with the country (numeroComplet), it is as long as a number typed in the entry sheets' mask taken
// whole ("FR" with "40000000001", "400_000_00001" or "FR_400_000_00001": 13 characters), so that
// the numbers the entry sheets store are found whatever the settings say.
bool numeroRecherchable(std::string_view pays, std::string_view numero, int longueur);

}  // namespace korvel
