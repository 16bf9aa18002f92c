#pragma once
// Expected bytes of a record, built field by field: texts in Windows-1252 padded with blanks,
// Integers little-endian; and the bytes of one record of a data file.
#include <string>

namespace korvel::test {

class Octets {
 public:
  Octets& t(const std::string& texteUtf8, int largeur);
  Octets& e(int valeur);
  Octets& zeros(int n);
  const std::string& str() const { return o_; }

 private:
  std::string o_;
};

// The bytes of an EnrLot record (a lot or a stay), field by field, its reserved fields 0 and blank.
std::string octetsLot(int numEnr, int renvoi, int numLot, const std::string& nom, const std::string& parcelle,
                      const std::string& batiment, const std::string& du, const std::string& au,
                      const std::string& observation);

// Record n of a data file of records of `longueur` bytes, as bytes (empty past its end).
std::string enregistrement(const std::string& fichier, int n, int longueur);

}  // namespace korvel::test
