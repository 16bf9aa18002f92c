#include "OctetsAttendus.h"

#include <cstdint>

#include "Codec.h"

namespace korvel::test {

Octets& Octets::t(const std::string& texteUtf8, int largeur) {
  std::string s(static_cast<std::size_t>(largeur), ' ');
  versCp1252Fixe(texteUtf8, static_cast<std::size_t>(largeur), s.data());
  o_ += s;
  return *this;
}

Octets& Octets::e(int valeur) {
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(valeur));
  o_.push_back(static_cast<char>(v & 0xFF));
  o_.push_back(static_cast<char>(v >> 8));
  return *this;
}

Octets& Octets::zeros(int n) {
  o_.append(static_cast<std::size_t>(n), '\0');
  return *this;
}

}  // namespace korvel::test
