// The rules of the weighings register apart from its window: numeric values, sort keys, search
// keys and the narrowing of the searches' current set.
#include <gtest/gtest.h>

#include "ChampsBruts.h"
#include "EnrViande.h"
#include "EnsembleRecherche.h"
#include "LignesComparees.h"
#include "ReglesCroissance.h"
#include "Texte.h"

namespace korvel {
namespace {

using namespace croissance;

// The text is read from the left: blanks are skipped even inside the number, and reading stops at
// the first character that cannot continue it. Text with no leading number gives 0 rather than an
// error, so an empty field and a zero field have the same value.
TEST(ValeurNumerique, LeadingNumberWithBlanksInside) {
  struct Cas {
    const char* texte;
    double valeur;
  };
  // "3,5" gives 3 because a comma is not a decimal point, "12/03/2009" stops at the first slash,
  // and "1.2.3" stops at the second point. A sign may be parted from its digits by a blank, as in
  // "- 3".
  const Cas cas[] = {{"", 0},         {"  ", 0},          {"12", 12},          {" 1 250.5", 1250.5}, {"3,5", 3},
                     {"-2.5", -2.5},  {"12/03/2009", 12}, {"__/__/____", 0},   {"abc", 0},           {".5", 0.5},
                     {"4.5kg", 4.5},  {"- 3", -3},        {"1.2.3", 1.2}};
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(valeurNumerique(c.texte), c.valeur) << c.texte;
}

// A half goes up, so 12.5 gives "0013" and not the even neighbour 12. The four digits are a
// minimum: a minus sign comes on top of them, and 12345 keeps its five digits. A negative value
// that rounds to zero loses its sign.
TEST(QuatreChiffres, NearestWholeNumberWithZerosInFront) {
  EXPECT_EQ(quatreChiffres(0), "0000");
  EXPECT_EQ(quatreChiffres(12), "0012");
  EXPECT_EQ(quatreChiffres(12.4), "0012");
  EXPECT_EQ(quatreChiffres(12.5), "0013");
  EXPECT_EQ(quatreChiffres(-3), "-0003");
  EXPECT_EQ(quatreChiffres(-0.4), "0000");
  EXPECT_EQ(quatreChiffres(12345), "12345");
}

// The weighing shared by the tests below. It starts from the layout's blank record, and its values
// are picked for their edge cases: 4.5 is an exact half, -0.02 rounds to zero from below, and the
// estimated date is an unfilled mask.
EnrViande pesee() {
  EnrViande v = EnrViande::disposition().vierge();
  v.NumNational = "FR1000000001";
  v.Bande = 7;
  v.Ordre = "Rosette";
  v.Categorie = "Agneaux < 60 jours";
  v.DatePesee = "05/03/2010";
  v.NbAnimaux = 3;
  v.Lot = "0004 Agneaux";
  v.PoidsNaissance = "4.5";
  v.AgeMoyen = 45;
  v.PoidsIndividuel = "18.6";
  v.EcartPoids = "-1.4";
  v.Gmq = "0.31";
  v.EcartGmq = "-0.02";
  v.Aptitude = "Bonne";
  v.Niveau = 2;
  v.Observation = "Pesée de mars";
  v.DateEstimee = "__/__/____";
  v.PoidsObjectif = "35";
  return v;
}

TEST(CleTri, EachColumnsKey) {
  const EnrViande v = pesee();
  struct Cas {
    int colonne;
    // No value means the column gives no key, which is not the same as an empty key.
    std::optional<std::string> cle;
  };
  // Dates become year, month, day, so that comparing the keys as text follows the calendar:
  // 05/03/2010 gives "20100305". Numbers go through the four-digit form, so -1.4 gives "-0001"
  // while 0.31 and -0.02 both give "0000".
  const Cas cas[] = {{0, std::nullopt},
                     {1, "FR1000000001"},
                     {2, "0007"},
                     {3, "Rosette"},
                     {4, "Agneaux < 60 jours"},
                     {5, "20100305"},
                     {6, "0003"},
                     {7, "0004 Agneaux"},
                     {8, "0005"},  // 4.5 to the nearest whole number
                     {9, "0045"},
                     {10, "0019"},
                     {11, "-0001"},
                     {12, "0000"},
                     {13, "0000"},
                     {14, "Bonne"},
                     {15, "0002"},
                     {16, "Pesée de mars"},
                     {17, std::nullopt},  // the empty mask is no date
                     {18, "0035"},
                     {19, std::nullopt}};
  for (const Cas& c : cas) EXPECT_EQ(cleTri(v, c.colonne), c.cle) << c.colonne;
  EnrViande sansDate = v;
  sansDate.DatePesee = "";
  EXPECT_EQ(cleTri(sansDate, ColDate), std::nullopt);
  EnrViande virgule = v;
  virgule.PoidsIndividuel = "18,6";  // a comma ends the number
  EXPECT_EQ(cleTri(virgule, ColPoids), "0018");
}

// A register's row keeps a weighing's bytes: its cells and its sort keys read from them are the
// weighing's own.
TEST(LignesRegistre, CellsAndSortKeysOfAKeptRowAreTheWeighings) {
  const EnrViande v = pesee();
  const std::string slot = EnrViande::disposition().encoderNeuf(v);
  ui::LignesEnregistrements lignes(descriptionRegistre());
  garderLigne(lignes, 12, slot.data());
  // The same number 12 goes to the kept row and to the expected one, so that a cell showing it
  // agrees on both sides.
  const Ligne attendue = ligne(v, 12);
  for (int c = 0; c < kColonnes; ++c) {
    EXPECT_EQ(lignes.cellule(0, c), QString::fromStdString(attendue[static_cast<std::size_t>(c)])) << c;
    EXPECT_EQ(cleTriLigne(c)(lignes.octets(0), nullptr), cleTri(v, c)) << c;
  }
}

// The register's long texts are kept compact in its rows: damaged fields show the same cells,
// widths and orders as with its rows kept whole.
TEST(LignesRegistre, DamagedTextsShowTheSameRowsAsRowsKeptWhole) {
  std::vector<std::pair<int, int>> champs;
  // Positions and widths are taken from the record's layout, so the damage still lands on these
  // fields if the layout moves.
  for (const char* nom : {"NumNational", "Ordre", "Categorie", "Lot", "Aptitude", "Observation", "PoidsIndividuel"})
    champs.emplace_back(champ<EnrViande>(nom).position, champ<EnrViande>(nom).largeur);
  // Without long texts there would be nothing to keep compact, and the comparison below would
  // prove nothing.
  ASSERT_FALSE(descriptionRegistre()->textesLongs.empty());
  ui::LignesEnregistrements compactes(descriptionRegistre()), entieres(test::gardeeEntiere(descriptionRegistre()));
  // Widths are measured as rows are added, so this has to be set on both before the first row goes
  // in.
  compactes.mesurerEnAjoutant(test::avancePolice());
  entieres.mesurerEnAjoutant(test::avancePolice());
  int n = 0;
  const std::string base = EnrViande::disposition().encoderNeuf(pesee());
  for (const std::string& slot : test::enregistrementsEndommages(base, champs)) {
    // The number goes up here only; the next call reuses it so that both sets hold the same row
    // under the same number.
    garderLigne(compactes, ++n, slot.data());
    garderLigne(entieres, n, slot.data());
  }
  test::attendreMemesLignes(compactes, entieres, "the register");
  // Column 0 is left out because it has no sort key.
  for (int c = 1; c < kColonnes; ++c)
    test::attendreMemesTris(compactes, entieres, cleTriLigne(c), "column " + std::to_string(c));
}

TEST(Recherche, KeysAndMatching) {
  const EnrViande v = pesee();
  // 0 stands for a column without a search panel. Both date columns share panel 8.
  EXPECT_EQ(panneauRecherche(ColIdentification), 1);
  EXPECT_EQ(panneauRecherche(ColBande), 0);
  EXPECT_EQ(panneauRecherche(ColOrdre), 3);
  EXPECT_EQ(panneauRecherche(ColCategorie), 5);
  EXPECT_EQ(panneauRecherche(ColDate), 8);
  EXPECT_EQ(panneauRecherche(ColDatePrevue), 8);
  EXPECT_EQ(panneauRecherche(ColLot), 10);
  EXPECT_EQ(panneauRecherche(ColPoids), 0);
  EXPECT_EQ(cleRecherche(v, ColBande), "0007");
  // Unlike the sort key, the search key of an unfilled date is not missing: the mask loses its
  // slashes and leaves eight underscores.
  EXPECT_EQ(cleRecherche(v, ColDatePrevue), "________");

  Critere c;
  c.colonne = ColIdentification;
  c.texte = "FR1000000001";
  EXPECT_TRUE(retenue(v, c));
  c.texte = "fr1000000001";  // letter case counts
  EXPECT_FALSE(retenue(v, c));
  c.texte = "1000000001";  // a part of the number is not the number
  EXPECT_FALSE(retenue(v, c));

  // Starting from a fresh criterion keeps the text of the previous search from weighing on this
  // one.
  c = {};
  c.colonne = ColCategorie;
  c.categories = {"Brebis", "Agneaux < 60 jours"};
  c.texte = "Agneaux < 60 jours";
  EXPECT_TRUE(retenue(v, c));
  c.categories = {"Brebis"};
  c.texte = "Brebis";
  EXPECT_FALSE(retenue(v, c));

  c = {};
  c.colonne = ColDate;
  c.debut = "20100305";
  c.fin = "20100305";
  EXPECT_TRUE(retenue(v, c)) << "both bounds included";
  c.debut = "20100306";
  // An unfilled end date comes as eight underscores, which sort after digits in ASCII. The
  // weighing of 20100305 is left out here because it falls before the start, 20100306.
  c.fin = "________";
  EXPECT_FALSE(retenue(v, c));
  EnrViande blanc = v;
  blanc.DatePesee = "";
  EXPECT_TRUE(retenue(blanc, c)) << "a blank date is kept whatever the period";

  // A column without a key keeps every weighing.
  c = {};
  c.colonne = ColPoids;
  EXPECT_TRUE(retenue(v, c));
  c.texte = "nothing";
  // The searched text comes first, then a carriage return and a blank before the fixed words.
  EXPECT_EQ(messageRienEnFichier(c), "nothing\r Rien en fichier");
}

// Each step works on what the previous one left, so the order of the calls matters. A search
// returns the kept numbers in the set's current order, then stores them reversed: 9, 7, 3, 1 is
// shown and 1, 3, 7, 9 is stored. The second search shows 3, 7, 9 and stores 9, 7, 3, which the
// last one, finding nothing, neither empties nor reverses.
TEST(EnsembleRecherche, SearchesNarrowAndReverseTheSet) {
  EnsembleRecherche e;
  e.remplacer({9, 7, 5, 3, 1});
  const auto premiere = e.restreindre([](int n) { return n != 5; });
  EXPECT_EQ(premiere, (std::vector<int>{9, 7, 3, 1})) << "shown in the order of the set";
  EXPECT_EQ(e.numeros(), (std::vector<int>{1, 3, 7, 9})) << "the set reversed";
  const auto seconde = e.restreindre([](int n) { return n > 1; });
  EXPECT_EQ(seconde, (std::vector<int>{3, 7, 9})) << "the next search shows them reversed";
  EXPECT_TRUE(e.restreindre([](int) { return false; }).empty());
  EXPECT_EQ(e.numeros(), (std::vector<int>{9, 7, 3})) << "a search that keeps nothing leaves the set";
}

TEST(ColonnesImprimees, FifteenColumnsOfTheRegister) {
  const auto& c = colonnesImprimees();
  // A wrong count ends the test here, before the entries up to index 14 are read.
  ASSERT_EQ(c.size(), 15u);
  int total = 0;
  for (const auto& x : c) total += x.largeur;
  // The widths have a fixed sum, so widening one column means taking as much from the others.
  EXPECT_EQ(total, 15200);
  EXPECT_EQ(c[2].titre, "Nb");
  EXPECT_EQ(c[2].source, ColNb);
  EXPECT_EQ(ui::caracteresImprimables(c[0].largeur), 21);
  EXPECT_EQ(ui::caracteresImprimables(c[14].largeur), 36);
}

}  // namespace
}  // namespace korvel
