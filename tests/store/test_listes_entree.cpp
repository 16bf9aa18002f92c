// The lot list the sheets show, read straight from the stored bytes: the same texts and numbers as
// the lots the record reader decodes, named as every list names a lot.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Chemins.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Initialisation.h"
#include "ListesEntree.h"
#include "Lots.h"

namespace korvel {
namespace {

class ListesEntreeEnStock : public testing::Test {
 protected:
  ListesEntreeEnStock() { EXPECT_TRUE(preparerDonnees()); }
  test::DossierTemporaire dossier_;
};

TEST_F(ListesEntreeEnStock, TheLotTextsReadFromTheBytesAreThoseOfTheDecodedLots) {
  // Accented names, blanks around a name, a name of 40 characters, a deleted lot, an empty name, a
  // lot number unlike its record's, a count short of the file.
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Agnelles d'été");
  test::ajouterLot(3, "@@@ effacé");
  test::ajouterLot(4, "  Béliers  ");
  test::ajouterLot(5, std::string(38, 'x') + "éà");
  test::ajouterLot(6, "");
  test::ajouterLot(7, "Hors du compte");
  EnrLot autre = FichierEnregistrements<EnrLot>(chemins::Lots).lire(6);
  autre.NumLot = 12345;
  ASSERT_TRUE(FichierEnregistrements<EnrLot>(chemins::Lots).ecrire(6, autre));
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 6));

  std::vector<std::pair<std::string, int>> attendus;
  parcourirLots([&](int, const EnrLot& l) { attendus.emplace_back(texteLot(l.NumLot, l.NomLot), l.NumLot); });
  ASSERT_EQ(attendus.size(), 5u);
  EXPECT_EQ(attendus[1].first, "0002 Agnelles d'été");
  EXPECT_EQ(attendus[2].first, "0004 Béliers");
  EXPECT_EQ(attendus[4], (std::pair<std::string, int>{"12345 ", 12345}));

  std::vector<std::pair<std::string, int>> lus;
  parcourirTextesLots([&](std::string_view t, int n) { lus.emplace_back(std::string(t), n); });
  EXPECT_EQ(lus, attendus);
  std::vector<Element> liste;
  for (const auto& [t, n] : attendus) liste.push_back({t, n});
  EXPECT_EQ(listeLots(), liste);
}

}  // namespace
}  // namespace korvel
