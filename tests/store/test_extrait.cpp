// The part of a record a reader keeps: the fields copied from the slot read back exactly as from the
// whole record; the other fields are neither copied nor decoded.
#include <gtest/gtest.h>

#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "Extrait.h"

namespace korvel {
namespace {

TEST(Extrait, TheKeptFieldsReadBackAsFromTheWholeRecord) {
  EnrIdentite i = EnrIdentite::disposition().vierge();
  i.NumNational = "FR1234567890";
  i.Bande = 12;
  i.Race = "Mérinos d'Arles";
  i.Observation = "Achetée au marché";
  i.Reserve3 = "photo.jpg";
  i.Categorie = "Brebis lait";  // not kept
  const std::string slot = EnrIdentite::disposition().encoderNeuf(i);

  const Extrait<EnrIdentite> e({"NumNational", "Bande", "Race", "Observation", "Reserve3"});
  EXPECT_LT(e.longueur(), EnrIdentite::disposition().longueur());
  std::string copie(static_cast<std::size_t>(e.longueur()), '\0');
  e.copier(slot.data(), copie.data());
  EnrIdentite lu = EnrIdentite::disposition().vierge();
  e.decoder(copie.data(), lu);
  EXPECT_EQ(lu.NumNational, "FR1234567890");
  EXPECT_EQ(lu.Bande, 12);
  EXPECT_EQ(lu.Race, "Mérinos d'Arles");
  EXPECT_EQ(lu.Observation, "Achetée au marché");
  EXPECT_EQ(lu.Reserve3, "photo.jpg");
  EXPECT_EQ(lu.Categorie, "") << "a field not kept is not decoded";
}

TEST(Extrait, TheDamsAndTheSiresBlocksOfAPedigree) {
  EnrGenea g = EnrGenea::disposition().vierge();
  g.Ascendant[0].Nom = "Rosette";
  g.Ascendant[1].Race = "Texel";
  g.Ascendant[2].Nom = "Capucine";  // a grandparent: not kept
  const std::string slot = EnrGenea::disposition().encoderNeuf(g);
  const Extrait<EnrGenea> e({"Ascendant"});
  EXPECT_EQ(e.longueur(), 2 * EnrAscendant::disposition().longueur() + 2) << "two blocks and the rank between them";
  std::string copie(static_cast<std::size_t>(e.longueur()), '\0');
  e.copier(slot.data(), copie.data());
  EnrGenea lu = EnrGenea::disposition().vierge();
  e.decoder(copie.data(), lu);
  EXPECT_EQ(lu.Ascendant[0].Nom, "Rosette");
  EXPECT_EQ(lu.Ascendant[1].Race, "Texel");
  EXPECT_EQ(lu.Ascendant[2].Nom, "");
}

}  // namespace
}  // namespace korvel
