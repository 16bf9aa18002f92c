#pragma once
// Expected bytes of a record, built field by field in the tests: texts in Windows-1252 padded with
// blanks to their width, Integers 2 bytes little-endian.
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
