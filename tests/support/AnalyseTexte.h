#pragma once
// One case of a stored text's analysis (analyserTexte): `n` bytes of blanks and letters up to
// `dernier` (a letter there when not 0), then blanks, and a byte 0xE9 at `h` (none when h >= n).
// Its length without the padding blanks and whether it has a byte of 0x80 or above must be told.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Octets.h"

namespace korvel::test {

inline void verifierAnalyseTexte(std::size_t n, std::size_t dernier, std::size_t h) {
  std::string s(n, ' ');
  for (std::size_t k = 0; k < dernier; ++k) s[k] = k % 3 == 1 ? ' ' : 'x';
  if (dernier > 0) s[dernier - 1] = 'x';
  if (h < n) s[h] = '\xE9';
  std::size_t fin = 0;
  for (std::size_t k = 0; k < n; ++k)
    if (s[k] != ' ') fin = k + 1;
  bool haut = false;
  SCOPED_TRACE(testing::Message() << n << " " << dernier << " " << h);
  EXPECT_EQ(analyserTexte(s.data(), n, haut), fin);
  EXPECT_EQ(haut, h < n);
}

}  // namespace korvel::test
