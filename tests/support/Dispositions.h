#pragma once
// Checks of a record type's layout table, shared by the record tests.
#include <gtest/gtest.h>

#include <string_view>

namespace korvel::test {

// Fields follow each other without gap or overlap, end at `longueurChampsAttendue` and fit the
// record length `longueurAttendue` (the rest of the slot being spare).
template <class T>
void verifierDisposition(int longueurAttendue, int longueurChampsAttendue) {
  const auto& d = T::disposition();
  EXPECT_EQ(d.longueur(), longueurAttendue) << d.nom();
  int fin = 0;
  for (const auto& c : d.champs()) {
    EXPECT_EQ(c.position, fin) << d.nom() << "." << c.nom;
    fin = c.position + c.largeur;
  }
  EXPECT_EQ(fin, longueurChampsAttendue) << d.nom();
  EXPECT_LE(fin, d.longueur()) << d.nom();
}

// The offset of a field by its name (-1 and a failure when the layout has none).
template <class T>
int position(std::string_view nom) {
  for (const auto& c : T::disposition().champs())
    if (c.nom == nom) return c.position;
  ADD_FAILURE() << "no field " << nom;
  return -1;
}

}  // namespace korvel::test
