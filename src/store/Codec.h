#pragma once
// 8-bit text codec of the data files: every text on disk is Windows-1252, every text in memory UTF-8.
#include <array>
#include <string>
#include <string_view>

namespace korvel {

// Windows-1252 bytes to UTF-8. The five bytes that code page leaves undefined map to the C1
// controls of the same value, so any byte string survives a round trip.
std::string depuisCp1252(std::string_view octets);
// The same into `sortie`, reusing its storage.
void depuisCp1252Dans(std::string_view octets, std::string& sortie);

// The character of each Windows-1252 byte (all of them in the basic plane), for a reader that
// turns stored bytes straight into a string of its own.
const std::array<char16_t, 256>& caracteresCp1252();

// UTF-8 to Windows-1252. A character the code page cannot hold, or a malformed UTF-8 sequence,
// becomes "?".
std::string versCp1252(std::string_view utf8);

// Appends the Windows-1252 form of `utf8` to `sortie`, cut or padded with blanks to exactly
// `largeur` bytes.
void versCp1252Fixe(std::string_view utf8, std::size_t largeur, char* sortie);

}  // namespace korvel
