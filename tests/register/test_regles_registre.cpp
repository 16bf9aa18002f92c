#include <gtest/gtest.h>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrMedic.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Initialisation.h"
#include "ReglesRegistre.h"

namespace korvel {
namespace {

using namespace registre;

test::Animal brebis(const char* num, int destination = 0, const char* sortie = "") {
  auto a = test::animalVierge(num);
  a.identite.Destination = static_cast<std::int16_t>(destination);
  a.identite.Race = "Lacaune Lait";
  a.identite.Categorie = "Brebis lait";
  a.identite.DateEntree = "07/03/2009";
  a.identite.DateNaissance = "01/01/2009";
  a.identite.NbAnimaux = "1";
  a.genea.Ascendant[0].NumNational = "FR0000000001";
  a.genea.Ascendant[0].Nom = "Mère";
  a.genea.Ascendant[1].Race = "Texel";
  a.sortie.DateSortie = sortie;
  return a;
}

class Registre : public testing::Test {
 protected:
  Registre() { EXPECT_TRUE(preparerDonnees()); }
  test::DossierTemporaire dossier_;
};

TEST_F(Registre, RowsOfPresentExitedAndDeletedAnimals) {
  const int present = test::ajouterAnimal(brebis("FR1000000001"));
  const int parti = test::ajouterAnimal(brebis("FR1000000002", 1, "15/02/2009"));
  auto efface = brebis("FR1000000003");
  efface.identite.NumNational = "@@@";
  test::ajouterAnimal(efface);

  auto lignes = lignesRegistre(Ensemble, false, "15/02/2009");
  ASSERT_EQ(lignes.size(), 1u);
  const Ligne& l = lignes[0];
  EXPECT_EQ(l[0], std::to_string(present));
  EXPECT_EQ(l[1], "FR1000000001");
  EXPECT_EQ(l[2], "");     // no band
  EXPECT_EQ(l[3], "AS");   // not weaned
  EXPECT_EQ(l[7], "FR0000000001");
  EXPECT_EQ(l[8], "Mère");
  EXPECT_EQ(l[12], "Texel");
  EXPECT_EQ(l[13], "Repro");
  EXPECT_EQ(l[20], "07/03/2009");
  EXPECT_EQ(l[27], "45 jours");
  EXPECT_EQ(l[29], "");

  lignes = lignesRegistre(Ensemble, true, "15/02/2009");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0][0], std::to_string(parti));  // newest first
  EXPECT_EQ(lignes[0][13], "Engraissement");
  EXPECT_EQ(lignes[0][29], "15/02/2009");

  EXPECT_EQ(lignesRegistre(EtatSortis, false, "15/02/2009").size(), 1u);
  EXPECT_EQ(lignesRegistre(Reproducteurs, true, "15/02/2009").size(), 1u);
  EXPECT_EQ(lignesRegistre(Engraissement, false, "15/02/2009").size(), 0u);
  EXPECT_EQ(lignesRegistre(Engraissement, true, "15/02/2009").size(), 1u);
}

TEST_F(Registre, SortKeys) {
  auto a = brebis("FR1");
  a.identite.Bande = 7;
  a.identite.NbAnimaux = "10";
  a.identite.Reserve3 = "photo.jpg";
  const Animal x{a.identite, a.genea, a.sortie};
  struct Cas {
    int colonne;
    std::optional<std::string> cle;
  };
  const Cas cas[] = {
      {0, std::nullopt},           {1, "FR1"},           {2, "07"},      {13, "0"},
      {15, "10        "},          {20, "20090307"},     {23, "20090101"}, {24, std::nullopt},
      {27, "0045"},                {29, std::nullopt},   {34, "photo.jpg"}, {35, std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(cleTri(x, c.colonne, "15/02/2009"), c.cle) << c.colonne;
  EXPECT_EQ(cleTri(x, 27, ""), std::nullopt);
  EXPECT_EQ(ligneTri(x, 1, "15/02/2009")[2], "07");
  auto sansBande = x;
  sansBande.identite.Bande = 0;
  EXPECT_EQ(ligneTri(sansBande, 1, "15/02/2009")[2], "00");
  EXPECT_EQ(ligneRecharge(sansBande, 1, "15/02/2009")[2], "");
}

TEST_F(Registre, ColumnSettings) {
  auto v = lireColonnesVisibles();
  for (int i = 1; i <= 34; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], 1) << i;
  EXPECT_EQ(v[35], 0);
  v[5] = 0;
  v[35] = 1;
  ASSERT_TRUE(ecrireColonnesVisibles(v));
  EXPECT_EQ(test::octets("\\Propos\\Paramètres\\IdentParamètres.fic"),
            "1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
  test::poser("\\Propos\\Paramètres\\IdentParamètres.fic", "1,0\r\n");  // short file
  v = lireColonnesVisibles();
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(v[3], 1);
}

TEST_F(Registre, DeletionBlanksTheAnimalAndMarksItsPlacementsAndInterventionsOnly) {
  const int garde = test::ajouterAnimal(brebis("FR1000000001"));
  const int n = test::ajouterAnimal(brebis("FR1000000002"));
  // Lot placements and interventions of both animals.
  FichierEnregistrements<EnrAnimLot> lots("\\Identite\\AnimLots.fic");
  FichierEnregistrements<EnrMedic> medic("\\Sanitaire\\Medic.fic");
  const char* numeros[] = {"FR1000000001", "FR1000000002"};
  const int animaux[] = {garde, n};
  for (int k = 1; k <= 2; ++k) {
    EnrAnimLot l = EnrAnimLot::disposition().vierge();
    l.NumEnr = static_cast<std::int16_t>(k);
    l.NumNational = numeros[k - 1];
    l.Lot = "0001 Brebis";
    ASSERT_TRUE(lots.ecrire(k, l));
    EnrMedic m = EnrMedic::disposition().vierge();
    m.NumEnr = static_cast<std::int16_t>(k);
    m.NumAnimal = static_cast<std::int16_t>(animaux[k - 1]);
    m.NumNational = numeros[k - 1];
    m.Objet = "Piétin";
    ASSERT_TRUE(medic.ecrire(k, m));
  }
  ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 2));
  ASSERT_TRUE(ecrireCompteur(compteurs::Medic, 2));
  const std::string gardeAvant = test::octets("\\Identite\\Identites.fic").substr(0, 1288);

  ASSERT_TRUE(supprimerAnimal(n));
  const std::string id = test::octets("\\Identite\\Identites.fic").substr(1288, 1288);
  EXPECT_EQ(id.substr(0, 2), std::string(2, '\0'));
  EXPECT_EQ(id.substr(4, 20), "@@@                 ");
  EXPECT_EQ(id.substr(26, 80), std::string(80, ' '));
  EXPECT_EQ(test::octets("\\Identite\\Généa.fic").substr(1804 + 2, 20), "@@@                 ");
  EXPECT_EQ(test::octets("\\Identite\\Sorties.fic").substr(657 + 2, 20), "@@@                 ");
  EXPECT_EQ(test::octets("\\Identite\\Etat.fic").substr(246 + 2, 20), "@@@                 ");
  EXPECT_EQ(lots.lire(2).NumNational, "@@@");
  EXPECT_EQ(lots.lire(2).Lot, "0001 Brebis");
  EXPECT_EQ(medic.lire(2).NumNational, "@@@");
  EXPECT_EQ(medic.lire(2).Objet, "Piétin");
  // The other animal is untouched.
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic").substr(0, 1288), gardeAvant);
  EXPECT_EQ(lots.lire(1).NumNational, "FR1000000001");
  EXPECT_EQ(medic.lire(1).NumNational, "FR1000000001");
  EXPECT_EQ(lireCompteur(compteurs::Identites), 2);
  // Deleting again, or a number naming no animal, does nothing.
  const std::string apres = test::octets("\\Identite\\Identites.fic");
  ASSERT_TRUE(supprimerAnimal(n));
  ASSERT_TRUE(supprimerAnimal(0));
  ASSERT_TRUE(supprimerAnimal(9));
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic"), apres);
}

TEST_F(Registre, PlacementsOfAnotherAnimalWithTheSameNumberAreLeft) {
  test::ajouterAnimal(brebis("FR1000000001"));
  const int doublon = test::ajouterAnimal(brebis("FR1000000001"));
  FichierEnregistrements<EnrAnimLot> lots("\\Identite\\AnimLots.fic");
  EnrAnimLot l = EnrAnimLot::disposition().vierge();
  l.NumNational = "FR1000000001";
  ASSERT_TRUE(lots.ecrire(1, l));
  ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 1));
  ASSERT_TRUE(supprimerAnimal(doublon));
  EXPECT_EQ(lots.lire(1).NumNational, "FR1000000001");
}

}  // namespace
}  // namespace korvel
