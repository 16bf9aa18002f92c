/*
 * Builds expected bytes by appending fields to one string, so call order is field order, and cuts
 * single records out of a file's bytes.
 */
#include "OctetsAttendus.h"

#include <cstdint>

#include "Codec.h"
#include "DossierTemporaire.h"

namespace korvel::test {

Octets& Octets::t(const std::string& texteUtf8, int largeur) {
  std::string s(static_cast<std::size_t>(largeur), ' ');
  versCp1252Fixe(texteUtf8, static_cast<std::size_t>(largeur), s.data());
  o_ += s;
  return *this;
}

Octets& Octets::e(int valeur) {
  // Negatives keep their two's complement bits: -2 becomes 0xFFFE, stored as FE then FF.
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(valeur));
  o_.push_back(static_cast<char>(v & 0xFF));
  o_.push_back(static_cast<char>(v >> 8));
  return *this;
}

Octets& Octets::zeros(int n) {
  o_.append(static_cast<std::size_t>(n), '\0');
  return *this;
}

std::string octetsLot(int numEnr, int renvoi, int numLot, const std::string& nom, const std::string& parcelle,
                      const std::string& batiment, const std::string& du, const std::string& au,
                      const std::string& observation) {
  // 398 bytes in all: 6 of leading integers, 340 of texts, 52 reserved.
  return Octets()
      .e(numEnr).e(renvoi).e(numLot)
      .t(nom, 40).t(parcelle, 40).t(batiment, 40).t(du, 10).t(au, 10).t(observation, 200)
      .e(0).t("", 10).t("", 40)
      .str();
}

std::string enregistrement(const std::string& fichier, int n, int longueur) {
  const std::string tout = octets(fichier);
  // Records count from 1: record 3 of 398 bytes starts at byte 796.
  const std::size_t debut = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(longueur);
  // substr throws when the start lies past the end, hence the test; a truncated last record comes
  // back short.
  return debut < tout.size() ? tout.substr(debut, static_cast<std::size_t>(longueur)) : std::string();
}

}  // namespace korvel::test
