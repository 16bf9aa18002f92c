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

// A national number as a list shows it: the country code, a blank and the number, each trimmed;
// the number alone when it already begins with its country code, as the entry sheets store it
// ("FR" and "FR_012_345_00101" give "FR_012_345_00101", "FR" and "12345" give "FR 12345").
std::string numeroAffiche(std::string_view pays, std::string_view numero);

// Whether a national number typed for a search has the length of the settings (value 2 of
// Affichages.fic, in characters); without a length there (0) any number but an empty one does.
bool longueurNumeroCorrecte(std::string_view numero, int longueur);

}  // namespace korvel
