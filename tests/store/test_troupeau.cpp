// The flock as the pick lists list it: the herd option tested on the destination, the "Sortis"
// box, deleted animals and slots never written, the searches' whole file, the animals of a list.
#include <gtest/gtest.h>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "ParcoursCompte.h"
#include "Troupeau.h"

namespace korvel {
namespace {

class TroupeauStore : public testing::Test {
 protected:
  // A constructor cannot use ASSERT, which returns from the function, hence EXPECT. dossier_ is
  // already built when this body runs, although it is declared last.
  TroupeauStore() { EXPECT_TRUE(preparerDonnees()); }

  // Returns the record number of the new animal, which the tests compare with the numbers visited.
  // The category is the same for all, so that visites can check it on each record.
  static int animal(const std::string& numero, int destination, const std::string& statut) {
    test::Animal a = test::animalVierge(numero);
    a.identite.Destination = static_cast<std::int16_t>(destination);
    a.identite.Statut = statut;
    a.identite.Categorie = "Brebis lait";
    return test::ajouterAnimal(a);
  }

  // Asks for a layout reduced to one field and checks that this field is decoded in every record
  // passed to the callback. The numbers are kept in the order of the visits, so the comparisons
  // test the order too.
  static std::vector<int> visites(const ChoixTroupeau& c) {
    std::vector<int> r;
    parcourirTroupeau(c, dispositionReduite<EnrIdentite>({"Categorie"}), [&](int n, const EnrIdentite& i) {
      EXPECT_EQ(i.Categorie, "Brebis lait") << "the fields asked for are decoded";
      r.push_back(n);
    });
    return r;
  }

  test::DossierTemporaire dossier_;
};

TEST(Troupeau, HerdOptionIsOnePlusTheDestination) {
  EnrIdentite reproduction = EnrIdentite::disposition().vierge(), engraissement = reproduction;
  engraissement.Destination = 1;
  struct Cas {
    int option;
    bool reproduction, engraissement;
  };
  // Option 2 takes Destination 1, since 2 = 1 + 1, and refuses the blank record, whose Destination
  // answers to option 1. Options 0 and -1 let both through; 3 would need a Destination of 2, so it
  // lets neither through.
  for (const Cas& c : std::vector<Cas>{{-1, true, true}, {0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}}) {
    EXPECT_EQ(passeOptionTroupeau(c.option, reproduction), c.reproduction) << c.option;
    EXPECT_EQ(passeOptionTroupeau(c.option, engraissement), c.engraissement) << c.option;
  }
  EnrIdentite sorti = reproduction;
  sorti.Statut = "S";
  EXPECT_TRUE(estPresent(reproduction));
  EXPECT_FALSE(estPresent(sorti));
  EXPECT_FALSE(passeTroupeau(sorti, {0, false}));
  EXPECT_TRUE(passeTroupeau(sorti, {0, true}));
  // The "@@@" prefix marks a deleted animal, which is refused even with the widest choice: no herd
  // option and the departed included.
  EnrIdentite supprime = reproduction;
  supprime.NumNational = "@@@FR1";
  EXPECT_FALSE(passeTroupeau(supprime, {0, true}));
}

TEST_F(TroupeauStore, VisitsTheAnimalsOfTheChoiceInRecordOrder) {
  // The four live animals cross both destinations with both statuses, so each choice below singles
  // out a different set; the fifth is deleted and must appear in none.
  const int r = animal("FR1", 0, "");
  const int e = animal("FR2", 1, "");
  const int rs = animal("FR3", 0, "S");
  const int es = animal("FR4", 1, "S");
  animal("@@@FR5", 0, "");
  EXPECT_EQ(visites({0, false}), (std::vector<int>{r, e}));
  EXPECT_EQ(visites({0, true}), (std::vector<int>{r, e, rs, es}));
  EXPECT_EQ(visites({1, true}), (std::vector<int>{r, rs}));
  EXPECT_EQ(visites({2, false}), (std::vector<int>{e}));
  EXPECT_TRUE(visites({3, true}).empty());

  std::vector<int> tous;
  parcourirAnimauxNonSupprimes(EnrIdentite::disposition(), [&](int n, const EnrIdentite&) { tous.push_back(n); });
  EXPECT_EQ(tous, (std::vector<int>{r, e, rs, es})) << "every destination and status, never the deleted one";
}

TEST_F(TroupeauStore, ACountAheadOfTheFileAndSlotsNeverWrittenNameNoAnimal) {
  const int a = animal("FR1", 0, "");
  // A slot never written between two animals, and a count beyond the end of the file.
  FichierEnregistrements<EnrIdentite> f("\\Identite\\Identites.fic");
  // Writing record 3 when only one animal exists leaves slot 2 unwritten. The count then says 40
  // for a file of three slots, so the walk must skip the gap and cope with numbers 4 to 40, which
  // have no record.
  EnrIdentite loin = EnrIdentite::disposition().vierge();
  loin.NumNational = "FR9";
  loin.Categorie = "Brebis lait";
  ASSERT_TRUE(f.ecrire(3, loin));
  ASSERT_TRUE(ecrireCompteur(compteurs::Identites, 40));
  EXPECT_EQ(visites({0, true}), (std::vector<int>{a, 3}));
  std::vector<int> tous;
  parcourirAnimauxNonSupprimes(EnrIdentite::disposition(), [&](int n, const EnrIdentite&) { tous.push_back(n); });
  EXPECT_EQ(tous, (std::vector<int>{a, 3}));
}

TEST_F(TroupeauStore, TheAnimalsOfAListOnceEachInRecordOrder) {
  const int a = animal("FR1", 0, "");
  const int b = animal("@@@FR2", 0, "");
  const int c = animal("FR3", 1, "S");
  std::vector<int> vus;
  std::vector<std::string> numeros;
  // The list is out of order, names c twice and holds three numbers without an animal: 0, 99 and
  // -4. What remains is a, b, c in record order. Unlike the walks above, this one does not filter:
  // the deleted b and the departed c are both visited.
  parcourirAnimauxListes({c, 0, a, 99, c, b, -4}, dispositionReduite<EnrIdentite>({"NumNational"}),
                         [&](int n, const EnrIdentite& i) {
                           vus.push_back(n);
                           numeros.push_back(i.NumNational);
                         });
  EXPECT_EQ(vus, (std::vector<int>{a, b, c}));
  EXPECT_EQ(numeros, (std::vector<std::string>{"FR1", "@@@FR2", "FR3"}));
}

}  // namespace
}  // namespace korvel
