/*
 * Checks how the young animals' categories follow from their age in days, first through the bare
 * thresholds, then through an update of stored records. The second test writes seven animals into
 * a temporary folder, runs the update for 01/04/2009 and reads each record back by the number it
 * got when added.
 */
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Initialisation.h"
#include "MiseAJourCategories.h"

namespace korvel {
namespace {

// Both sides of each limit are tried: day 60 already belongs to the next category, and from day
// 365 a null pointer means no young category applies.
TEST(CategoriesJeunes, ThresholdsOfTheDefaultCategoryNames) {
  EXPECT_STREQ(categorieJeune(0), "Agneaux < 60 jours");
  EXPECT_STREQ(categorieJeune(59), "Agneaux < 60 jours");
  EXPECT_STREQ(categorieJeune(60), "Agneaux < 1 an");
  EXPECT_STREQ(categorieJeune(364), "Agneaux < 1 an");
  EXPECT_EQ(categorieJeune(365), nullptr);
}

TEST(CategoriesJeunes, OnlyPresentYoungAnimalsMoveAndOnlyTheirCategoryIsRewritten) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(preparerDonnees());
  auto animal = [](const char* num, const char* naissance, const char* categorie) {
    auto a = test::animalVierge(num);
    a.identite.DateNaissance = naissance;
    a.identite.Categorie = categorie;
    a.identite.Observation = "garde ceci";
    return a;
  };
  const int vieilli = test::ajouterAnimal(animal("FR0001", "01/01/2009", "Agneaux < 60 jours"));  // 90 days
  const int jeune = test::ajouterAnimal(animal("FR0002", "15/03/2009", "Agneaux < 60 jours"));    // 17 days
  // 456 days old on 01/04/2009, so no young category fits and the stored one stays.
  const int adulte = test::ajouterAnimal(animal("FR0003", "01/01/2008", "Agneaux < 1 an"));       // > 1 year
  const int brebis = test::ajouterAnimal(animal("FR0004", "01/03/2009", "Brebis lait"));
  // Same birth date and category as the first animal, so only the exit date can keep it from
  // moving.
  auto sorti = animal("FR0005", "01/01/2009", "Agneaux < 60 jours");
  sorti.sortie.DateSortie = "15/03/2009";
  const int parti = test::ajouterAnimal(sorti);
  auto supprime = animal("@@@", "01/01/2009", "Agneaux < 60 jours");
  const int efface = test::ajouterAnimal(supprime);
  const int sansDate = test::ajouterAnimal(animal("FR0007", "", "Agneaux < 60 jours"));

  FichierEnregistrements<EnrIdentite> f("\\Identite\\Identites.fic");
  // Encoded before the update runs, as the reference for the byte comparison at the end.
  const std::string avant = EnrIdentite::disposition().encoderNeuf(f.lire(vieilli));
  int changes = 0;
  ASSERT_TRUE(mettreAJourCategoriesJeunes("01/04/2009", &changes));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f.lire(vieilli).Categorie, "Agneaux < 1 an");
  EXPECT_EQ(f.lire(jeune).Categorie, "Agneaux < 60 jours");
  EXPECT_EQ(f.lire(adulte).Categorie, "Agneaux < 1 an");
  EXPECT_EQ(f.lire(brebis).Categorie, "Brebis lait");
  EXPECT_EQ(f.lire(parti).Categorie, "Agneaux < 60 jours");
  EXPECT_EQ(f.lire(efface).Categorie, "Agneaux < 60 jours");
  EXPECT_EQ(f.lire(sansDate).Categorie, "Agneaux < 60 jours");
  // Nothing but the category changed in the record.
  std::string apres = EnrIdentite::disposition().encoderNeuf(f.lire(vieilli));
  // The two slices skip bytes 872 to 911, the 40 that may differ; a layout change ahead of them
  // shifts both offsets.
  EXPECT_EQ(apres.substr(0, 872), avant.substr(0, 872));
  EXPECT_EQ(apres.substr(912), avant.substr(912));
}

}  // namespace
}  // namespace korvel
