#pragma once
// Expected bytes of a record, built field by field: texts in Windows-1252 padded with blanks,
// Integers little-endian.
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

}  // namespace korvel::test
