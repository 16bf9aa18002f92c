#pragma once
// Outcome of an operation that writes: success, or the message a breeder is shown.
#include <string>
#include <utility>

namespace korvel {

struct Resultat {
  bool ok = true;
  std::string message;

  static Resultat reussite() { return {}; }
  static Resultat echec(std::string m) { return {false, std::move(m)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace korvel
