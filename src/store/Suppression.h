#pragma once
// The deletion mark: a record is never removed; "@@@" written at the start of its identifying
// field marks it deleted and every reader skips it.
#include <string_view>

namespace korvel {

inline constexpr std::string_view kMarqueSupprime = "@@@";

inline bool estSupprime(std::string_view champIdentifiant) {
  return champIdentifiant.size() >= 3 && champIdentifiant[0] == '@' && champIdentifiant[1] == '@' &&
         champIdentifiant[2] == '@';
}

}  // namespace korvel
