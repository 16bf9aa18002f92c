// The rows of the animal lists kept as the animal files give them: the widths measured from their
// bytes are the widths of the texts the rows show.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Ferme.h"
#include "Initialisation.h"
#include "LignesEnregistrements.h"
#include "LignesListe.h"
#include "Suppression.h"

namespace korvel::mouvements {
namespace {

constexpr const char* kJour = "15/12/2026";

// Character widths in whole 64ths of a pixel, as a font's advances are, and widths in other
// fractions of a pixel: every character its own width, wide ones and narrow ones.
qreal avance64(char16_t u) { return 3 + static_cast<qreal>(u * 7 % 13) + static_cast<qreal>(u % 5) / 64; }
qreal avanceReelle(char16_t u) {
  return 2.3 + static_cast<qreal>(u * 7 % 13) * 0.37 + static_cast<qreal>(u % 3) * 0.011;
}

// A flock whose cells take every form a row's bytes give them.
class LignesListeTest : public testing::Test {
 protected:
  LignesListeTest() {
    EXPECT_TRUE(preparerDonnees());
    const auto animal = [](const std::string& pays, const std::string& numero) {
      test::Animal a = test::animalVierge(numero);
      a.identite.CodePays = pays;
      return a;
    };
    // The national number: beginning with the country code, without it (shown after it), without
    // a country code, with blanks before it, empty, with an accented letter; a country code in
    // small letters.
    test::Animal a = animal("FR", "FR4000000001");
    a.identite.Bande = 7;
    a.identite.Ordre = "Biscotte";
    a.identite.Sexe = "F";
    a.identite.Race = "Lacaune Lait";
    a.identite.Categorie = "Brebis lait";
    a.identite.Lot = "0001 Brebis";
    a.identite.Localisation1 = "Le Pré Haut";
    a.identite.Localisation2 = "Bergerie 1";
    a.identite.TypeEntree = "N  Entrée Naissance";
    a.identite.DateEntree = "01/02/2025";
    a.identite.Origine = "EARL des Causses";
    a.identite.Observation = "Achetée au marché, boiterie légère";
    a.identite.DateNaissance = "10/10/2024";
    a.identite.Intervenant = "Vétérinaire Dr Martin";
    a.identite.ObservationNaissance = "Née double";
    a.identite.Notification = 1;
    a.identite.DateNotification = "12/10/2024";
    a.genea.Ascendant[0].NumNational = "FR4000000100";
    a.genea.Ascendant[0].Nom = "Églantine";
    a.genea.Ascendant[0].Race = "Île-de-France";
    a.genea.Ascendant[1].NumNational = "FR4000000200";
    a.genea.Ascendant[1].Nom = "Hercule";
    a.genea.Ascendant[1].Race = "Texel";
    test::ajouterAnimal(a);

    a = animal("FR", "4000000002");
    a.identite.Bande = -12;
    a.identite.Ordre = "  Capucine  ";
    a.identite.Sexe = "M";
    a.identite.Race = "Œil-de-perdrix";
    a.identite.Destination = 1;
    a.identite.Reserve1 = 1;
    a.identite.Sevre = 1;
    a.identite.DateNaissance = "01/12/2026";  // 14 days
    a.identite.Observation = "Achetée au marché, boiterie légère";
    a.identite.ObservationNaissance = "Née double";
    a.sortie.CategorieSortie = "M  Sortie Mort";
    a.sortie.DateSortie = "03/03/2026";
    a.sortie.DateNotification = "__/__/____";
    a.sortie.DatePasseport = "00/00/0000";
    a.sortie.Destination = "Négoce Bessière";
    a.sortie.Observation = "Bon état, classement R3";
    test::ajouterAnimal(a);

    a = animal("  ", "BE1234567");
    a.identite.Bande = 12345;
    a.identite.DateNaissance = "          ";
    a.identite.Notification = 0;
    a.identite.DateNotification = "05/05/2025";
    a.identite.Reserve3 = "   x";  // the first picture
    a.identite.Observation = "   vue de loin, à revoir";
    a.sortie.DateSortie = "  /  /    ";
    a.sortie.DatePasseport = "28/02/2017";
    a.sortie.Observation = "Bon état, classement R3";
    test::ajouterAnimal(a);

    a = animal("FR", "");
    a.identite.DateNaissance = "00/00/0000";
    a.identite.Observation = std::string(199, 'W') + "i";
    a.sortie.DateNotification = "16/04/2021";
    test::ajouterAnimal(a);

    a = animal("FR", "  FR77");
    a.identite.DateNaissance = "3/1/2020";
    a.identite.Observation = "Achetée au marché, boiterie légère et toux";
    test::ajouterAnimal(a);

    a = animal("fr", "FR4000000006");
    a.identite.DateNaissance = "29/02/2000";  // many months
    a.identite.Lot = "0002 Agnelles de renouvellement";
    a.identite.Observation = "Achetée au marché, boiterie légère";
    test::ajouterAnimal(a);

    a = animal("FR", "FRÉ0000007");
    a.identite.DateNaissance = "15/06/2026";
    a.identite.Categorie = "Agneaux > 60 jours";
    a.identite.Reserve3 = "photo7.jpg";
    test::ajouterAnimal(a);

    // A deleted animal, listed by no list.
    a = animal("FR", std::string(kMarqueSupprime) + "WWWWWWWWWWWWWWWWW");
    a.identite.Ordre = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    test::ajouterAnimal(a);
  }

  // Every column of the rows `lignes` holds the same widest text in pixels as the same rows, in the
  // same order, measured from the texts they show; the columns not in `mesurees` none.
  static void verifierLargeurs(const std::shared_ptr<ui::LignesEnregistrements>& lignes,
                               const ColonnesMesurees& mesurees, const std::function<qreal(char16_t)>& avance,
                               const std::string& cas) {
    auto d = std::make_shared<ui::DescriptionLignes>(lignes->description());
    d->mesurer = {};
    d->plan = {};
    ui::LignesEnregistrements textes(d);
    ASSERT_TRUE(textes.reprendreRangees(*lignes, lignes->numerosAffiches())) << cas;
    ASSERT_EQ(textes.lignes(), lignes->lignes()) << cas;
    for (int c = 0; c < kColonnesListe; ++c) {
      if (mesurees[static_cast<std::size_t>(c)])
        EXPECT_EQ(lignes->textesLesPlusLargesEnPixels(c, avance), textes.textesLesPlusLargesEnPixels(c, avance))
            << cas << ", column " << c;
      else
        EXPECT_TRUE(lignes->textesLesPlusLargesEnPixels(c, avance).isEmpty()) << cas << ", column " << c;
    }
  }

  test::DossierTemporaire dossier_;
};

TEST_F(LignesListeTest, TheWidthsMeasuredFromTheBytesAreThoseOfTheTextsShown) {
  const LectureAnimaux lecture{{"NumNational"}, {}, {}};
  ColonnesMesurees quelques{};
  for (int c : {1, 4, 5, 6, 16, 17, 18, 22, 27, 29, 34}) quelques[static_cast<std::size_t>(c)] = true;
  const std::vector<std::pair<std::function<qreal(char16_t)>, const char*>> avances = {{avance64, "64ths"},
                                                                                       {avanceReelle, "fractions"}};
  for (const auto& [avance, nomAvance] : avances)
    for (const ColonnesMesurees& mesurees : {toutesLesColonnes(), quelques})
      for (const FormatTravail travail : {FormatTravail::Simple, FormatTravail::QuatreChiffres}) {
        const std::string cas = std::string(nomAvance) + (mesurees == quelques ? ", some columns" : ", every column") +
                                (travail == FormatTravail::Simple ? ", plain work numbers" : ", four digits");
        // Measured as the rows are read, and rows read without the grid's widths measured when asked.
        auto lignes = lignesListe(lecture, animalDuTroupeau, kJour, travail, {}, avance, mesurees);
        ASSERT_EQ(lignes->lignes(), 7) << cas;
        verifierLargeurs(lignes, mesurees, avance, cas + ", as read");
        auto sansMesure = lignesListe(lecture, animalDuTroupeau, kJour, travail, {}, {}, mesurees);
        verifierLargeurs(sansMesure, mesurees, avance, cas + ", measured when asked");
      }
  // The rows of a sort, read again from the files.
  auto triees = lignesListeTriees({7, 6, 5, 4, 3, 2, 1}, 23, true, kJour, {}, avance64, toutesLesColonnes());
  ASSERT_GT(triees->lignes(), 0);
  verifierLargeurs(triees, toutesLesColonnes(), avance64, "sorted");
}

}  // namespace
}  // namespace korvel::mouvements
