/*
 * Checks the rules of the animal register: listing, filtering, sorting, searching, column settings
 * and deletion. The tests build animals with brebisRegles or complete, store them through
 * test::ajouterAnimal, which returns the animal's number, then compare the register functions'
 * results or the raw bytes of the files with expected values. Paths that work on record bytes or
 * read in bulk are held against the same records decoded one by one. Tests on the Registre fixture
 * each work in a temporary folder, while the plain TEST cases use records in memory. Today's date
 * is passed as text, 15/02/2009, so ages do not depend on the clock.
 */
#include <gtest/gtest.h>

#include "Coupures.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrMedic.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "LignesRegistre.h"
#include "Parametres.h"
#include "ReglesRegistre.h"

#include <functional>
#include <string>

namespace korvel {
namespace {

using namespace registre;

// Starts from a blank animal and fills what the register tests look at. Destination 0 is shown as
// "Repro" and 1 as "Engraissement"; an empty exit date means the animal is still present. Changing
// a default here shifts the expected cells, keys and ages of many tests below.
test::Animal brebisRegles(const char* num, int destination = 0, const char* sortie = "") {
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

// Googletest makes a new fixture object for each test, so each one starts from its own prepared
// folder and numbers its animals from 1 again.
class Registre : public testing::Test {
 protected:
  // The member dossier_ is constructed before this body runs, so the data is prepared inside the
  // temporary folder. EXPECT is used because a googletest ASSERT returns from the function, which
  // a constructor does not allow.
  Registre() { EXPECT_TRUE(preparerDonnees()); }
  test::DossierTemporaire dossier_;
};

TEST_F(Registre, RowsOfPresentExitedAndDeletedAnimals) {
  const int present = test::ajouterAnimal(brebisRegles("FR1000000001"));
  const int parti = test::ajouterAnimal(brebisRegles("FR1000000002", 1, "15/02/2009"));
  auto efface = brebisRegles("FR1000000003");
  // The number "@@@" marks a deleted animal. Its slot stays in the file and must be skipped by the
  // listing.
  efface.identite.NumNational = "@@@";
  test::ajouterAnimal(efface);

  // Of the three stored animals, one has left and one is deleted, so leaving out exited animals
  // keeps a single row.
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
  // Born on 01/01/2009 and seen on 15/02/2009: 30 days to the end of January plus 15 make 45.
  EXPECT_EQ(l[27], "45 jours");
  EXPECT_EQ(l[29], "");

  lignes = lignesRegistre(Ensemble, true, "15/02/2009");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0][0], std::to_string(parti));  // newest first
  EXPECT_EQ(lignes[0][13], "Engraissement");
  EXPECT_EQ(lignes[0][29], "15/02/2009");

  // EtatSortis lists the exited animal even though the flag for exited animals is false. The other
  // options do obey the flag: the one fattening animal has left, so Engraissement gives 0 rows
  // without it and 1 with it.
  EXPECT_EQ(lignesRegistre(EtatSortis, false, "15/02/2009").size(), 1u);
  EXPECT_EQ(lignesRegistre(Reproducteurs, true, "15/02/2009").size(), 1u);
  EXPECT_EQ(lignesRegistre(Engraissement, false, "15/02/2009").size(), 0u);
  EXPECT_EQ(lignesRegistre(Engraissement, true, "15/02/2009").size(), 1u);
}

// An animal's three records as the files hold them, and as the store decodes them.
struct Enregistrements {
  std::string identite, genea, sortie;
};
// Encodes the three parts separately, in the layouts of their files, so a test can alter single
// bytes without going through a file.
Enregistrements enregistrements(const test::Animal& a) {
  return {EnrIdentite::disposition().encoderNeuf(a.identite), EnrGenea::disposition().encoderNeuf(a.genea),
          EnrSortie::disposition().encoderNeuf(a.sortie)};
}
// Each part starts as a blank record of its own layout before the bytes are decoded into it. The
// result is the reference that the byte-level paths must agree with.
Animal decode(const Enregistrements& e) {
  Animal a{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
  EnrIdentite::disposition().decoder(e.identite.data(), a.identite);
  EnrGenea::disposition().decoder(e.genea.data(), a.genea);
  EnrSortie::disposition().decoder(e.sortie.data(), a.sortie);
  return a;
}

// Runs passeFiltreOctets on raw bytes and passeFiltre on the decoded animal, and requires the same
// answer. No expected value is written down, so a change to the rule must be made in both
// functions or this test fails.
TEST(FiltreRegistre, TheHerdOptionsReadInTheRecordsBytesKeepTheAnimalsTheyKeepDecoded) {
  std::vector<Enregistrements> cas;
  cas.push_back(enregistrements(brebisRegles("FR1000000001")));
  cas.push_back(enregistrements(brebisRegles("FR1000000002", 1)));
  cas.push_back(enregistrements(brebisRegles("FR1000000003", 0, "15/02/2009")));
  // A leading blank, and on the next case an unfilled date mask, probe what counts as an exit
  // date. A byte-level shortcut that looked just at the first character could differ from the
  // decoded reading here.
  cas.push_back(enregistrements(brebisRegles("FR1000000004", 1, " 15/02/2009")));
  cas.push_back(enregistrements(brebisRegles("FR1000000005", 0, "__/__/____")));
  cas.push_back(enregistrements(brebisRegles("@@@", 0)));
  // Two signs instead of three: close to the deletion mark, but not equal to it.
  cas.push_back(enregistrements(brebisRegles("@@", 1)));
  // Zero bytes, then blanks: the decoded number is made of zero bytes only.
  cas.push_back(enregistrements(brebisRegles(std::string("\0\0", 2).c_str(), 0)));
  auto nuls = brebisRegles("FR1000000006");
  // The explicit length of 3 keeps the zero bytes; built from a plain C string, the number would
  // end at the first one and be empty.
  nuls.identite.NumNational = std::string("\0\0A", 3);
  cas.push_back(enregistrements(nuls));
  // A slot never written: zero bytes only.
  Enregistrements jamais = cas[0];
  // Identity and exit are zeroed because those are the two records passeFiltreOctets receives. The
  // pedigree keeps its bytes, which do not enter the comparison.
  std::fill(jamais.identite.begin(), jamais.identite.end(), '\0');
  std::fill(jamais.sortie.begin(), jamais.sortie.end(), '\0');
  cas.push_back(jamais);
  // Ten cases, four options and both values of the flag give 80 comparisons; the message names the
  // combination that differs.
  for (std::size_t k = 0; k < cas.size(); ++k)
    for (int option : {Ensemble, Reproducteurs, Engraissement, EtatSortis})
      for (bool sortis : {false, true})
        EXPECT_EQ(passeFiltreOctets(cas[k].identite.data(), cas[k].sortie.data(), option, sortis),
                  passeFiltre(decode(cas[k]), option, sortis))
            << "case " << k << ", option " << option << ", sortis " << sortis;
}

// Rows kept from records' bytes show the cells of the decoded records, tell records that differ
// from those they were made of, and give the grid the widest texts in pixels whether measured as
// the rows are added or afterwards.
TEST(LignesDuRegistre, KeptRowsShowTheRecordsCellsAndTheirWidestTextsInPixels) {
  std::vector<Enregistrements> cas;
  auto large = brebisRegles("FR1000000001");
  // With avanceW, "WW" measures 2 × 20.25 = 40.5, more than "Lacaune" at 7 × 5.5 = 38.5, although
  // it has far fewer letters. Counting characters instead of pixels would miss it.
  large.identite.Race = "WW";
  cas.push_back(enregistrements(large));
  auto longue = brebisRegles("FR1000000002");
  longue.identite.Race = "Rouge de l'Ouest  x";
  // 199 letters and a final "z" fill the 200 bytes of the remark, so no blank follows the text and
  // the last byte itself matters.
  longue.identite.Observation = std::string(199, 'o') + "z";
  longue.genea.Ascendant[0].Nom = "Églantine";
  cas.push_back(enregistrements(longue));
  // A nearly blank animal checks rows whose cells have little or no text.
  auto vide = test::animalVierge("FR1000000003");
  cas.push_back(enregistrements(vide));
  auto nul = brebisRegles("FR1000000004");
  // The length of 8 keeps the zero byte at index 6, between "A" and "B". That byte is the one
  // changed further down, at offset 914 + 6.
  nul.identite.Lot = std::string("0001 A\0B", 8);
  nul.sortie.Observation = "sortie";
  nul.identite.ObservationNaissance = std::string(125, 'n') + "e";  // a remark ending past a block of blanks
  cas.push_back(enregistrements(nul));

  const std::string jour = "15/02/2009";
  const auto avanceW = [](char16_t u) -> qreal { return u == u'W' ? 20.25 : 5.5; };
  const auto avanceEgale = [](char16_t) -> qreal { return 5.5; };
  // Measured while added, with the widths the grid then measures with or with others; and not.
  LignesRegistre enAjoutant(LignesRegistre::Cellules::Recharge, jour);
  LignesRegistre autresLargeurs(LignesRegistre::Cellules::Recharge, jour);
  LignesRegistre apres(LignesRegistre::Cellules::Recharge, jour);
  enAjoutant.mesurerEnAjoutant(avanceW);
  autresLargeurs.mesurerEnAjoutant(avanceEgale);
  for (LignesRegistre* l : {&enAjoutant, &autresLargeurs, &apres}) {
    // Room for one row while four are added, so the storage has to grow and the rows already kept
    // must survive it.
    l->reserver(1);  // grown as the rows come
    for (std::size_t k = 0; k < cas.size(); ++k)
      l->ajouter(static_cast<int>(k) + 1, cas[k].identite.data(), cas[k].genea.data(), cas[k].sortie.data());
    // Rows are added in file order and then reversed, to be shown newest first as the register
    // lists them.
    l->inverser();
  }

  ASSERT_EQ(apres.lignes(), 4);
  for (int i = 0; i < apres.lignes(); ++i) {
    // Shown row i holds the record added at position 3 - i: row 0 is the fourth record, row 3 the
    // first.
    const auto k = static_cast<std::size_t>(apres.lignes() - 1 - i);
    Ligne attendue;
    ecrireLigneRecharge(decode(cas[k]), static_cast<int>(k) + 1, jour, attendue);
    for (int c = 0; c < kColonnes; ++c)
      EXPECT_EQ(apres.cellule(i, c), QString::fromStdString(attendue[static_cast<std::size_t>(c)])) << "row " << i << ", column " << c;
    // memesOctets takes the position in which the record was added, not the shown row, so inverser
    // does not change the index to pass. cellule above takes the shown row.
    EXPECT_TRUE(apres.memesOctets(static_cast<int>(k), cas[k].identite.data(), cas[k].genea.data(), cas[k].sortie.data()));
  }
  // A byte past a text, the last of a full remark, a zero byte inside a text: other records.
  auto autre = cas[0];
  // The breed starts at byte 66 and "WW" takes two bytes, so this writes into the blank that
  // follows. The difference must be noticed even though it lies outside the text first kept.
  autre.identite[66 + 2] = 'x';  // past "WW" in the breed
  EXPECT_FALSE(apres.memesOctets(0, autre.identite.data(), autre.genea.data(), autre.sortie.data()));
  autre = cas[1];
  // Byte 199 of the remark is its last one, where the "z" stands. A comparison that stopped one
  // byte short would take the two records for the same.
  autre.identite[672 + 199] = 'y';
  EXPECT_FALSE(apres.memesOctets(1, autre.identite.data(), autre.genea.data(), autre.sortie.data()));
  autre = cas[3];
  // Replaces the zero byte inside the lot. A comparison that ended at the first zero byte, as C
  // string functions do, would not see it.
  autre.identite[914 + 6] = 'C';
  EXPECT_FALSE(apres.memesOctets(3, autre.identite.data(), autre.genea.data(), autre.sortie.data()));
  EXPECT_FALSE(apres.memesOctets(0, cas[1].identite.data(), cas[1].genea.data(), cas[1].sortie.data()));

  // Collects the widest texts of each column. Each list is sorted because the sets may find the
  // same texts in a different order, which is not a difference here.
  const auto textes = [](const LignesRegistre& l, const std::function<qreal(char16_t)>& avance) {
    std::vector<QStringList> t;
    for (int c = 0; c < kColonnes; ++c) {
      QStringList x = l.textesLesPlusLargesEnPixels(c, avance);
      x.sort();
      t.push_back(x);
    }
    return t;
  };
  const auto w = textes(apres, avanceW);
  // The whole text "Rouge de l'Ouest  x" is wider, 19 × 5.5 = 104.5 against 40.5, so finding "WW"
  // shows that the list holds more than the widest whole text.
  EXPECT_TRUE(w[5].contains(QStringLiteral("WW"))) << w[5].join(u'|').toStdString();
  EXPECT_EQ(textes(enAjoutant, avanceW), w);
  EXPECT_EQ(textes(autresLargeurs, avanceW), w);
  // Asking again with other widths must not reuse the earlier measurements: "WW" now measures 11
  // instead of 40.5. For enAjoutant these are not the widths it measured with while adding, for
  // autresLargeurs they are.
  const auto egale = textes(apres, avanceEgale);
  EXPECT_EQ(textes(enAjoutant, avanceEgale), egale);
  EXPECT_EQ(textes(autresLargeurs, avanceEgale), egale);

  // Shown without the widest row: the widest among the rows still shown.
  for (LignesRegistre* l : {&enAjoutant, &autresLargeurs, &apres}) l->montrer(LignesRegistre::Cellules::Tri, {3, 1, 2});
  const auto sansLaLarge = textes(apres, avanceW);
  EXPECT_FALSE(sansLaLarge[5].contains(QStringLiteral("WW")));
  EXPECT_EQ(textes(enAjoutant, avanceW), sansLaLarge);
  EXPECT_EQ(textes(autresLargeurs, avanceW), sansLaLarge);
}

TEST_F(Registre, ACountAheadOfAShortFileListsOnlyTheRecordsThere) {
  test::ajouterAnimal(brebisRegles("FR1000000001"));
  test::ajouterAnimal(brebisRegles("FR1000000002"));
  // The counter says 5 while the identity file holds two records. dernierAnimal must follow the
  // records that exist, or the listing would run past the end of the file.
  ASSERT_TRUE(ecrireCompteur(compteurs::Identites, 5));
  EXPECT_EQ(dernierAnimal(), 2);
  EXPECT_EQ(lignesRegistre(Ensemble, true, "15/02/2009").size(), 2u);
  EXPECT_FALSE(estAnimal(4));
}

// A count ahead of its file: the next animal lands past the count and the slots between were never
// written (zero bytes). They are no animals: not listed, not found, not deleted.
TEST_F(Registre, SlotsNeverWrittenAreNoAnimals) {
  for (const char* n : {"FR1000000001", "FR1000000002", "FR1000000003"}) test::ajouterAnimal(brebisRegles(n));
  // With the counter at 53 and three records written, the next animal takes number 54 and slots 4
  // to 53 are left as a gap of zero bytes.
  ASSERT_TRUE(ecrireCompteur(compteurs::Identites, 53));
  EXPECT_EQ(test::ajouterAnimal(brebisRegles("FR1000000054")), 54);
  EXPECT_EQ(dernierAnimal(), 54);
  std::vector<std::string> listes;
  for (const Ligne& l : lignesRegistre(Ensemble, true, "15/02/2009")) listes.push_back(l[0]);
  EXPECT_EQ(listes, (std::vector<std::string>{"54", "3", "2", "1"}));
  EXPECT_FALSE(estAnimal(4));
  EXPECT_FALSE(estAnimal(53));
  EXPECT_TRUE(estAnimal(54));
  std::vector<int> tous;
  for (int k = 1; k <= 54; ++k) tous.push_back(k);
  Critere c;
  // An empty search text matches an empty cell, so the unwritten slots would all be found here if
  // they counted as animals. The numbers go in ascending and the matches come back newest first.
  c.colonne = 22;  // the observation, empty for every animal here
  c.texte = "";
  EXPECT_EQ(chercherAnimaux(tous, c, "15/02/2009"), (std::vector<int>{54, 3, 2, 1}));
  const std::string avant = test::octets("\\Identite\\Identites.fic");
  // Deleting an unwritten slot succeeds without doing anything. Writing the deletion mark there
  // would turn a gap into a record, so the file must stay identical.
  EXPECT_TRUE(supprimerAnimal(10));
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic"), avant);
}

TEST_F(Registre, SortKeys) {
  auto a = brebisRegles("FR1");
  a.identite.Bande = 7;
  a.identite.NbAnimaux = "10";
  a.identite.Reserve3 = "photo.jpg";
  const Animal x{a.identite, a.genea, a.sortie};
  struct Cas {
    int colonne;
    std::optional<std::string> cle;
  };
  // Keys are texts made to sort properly as texts: the band is padded to two digits (7 gives
  // "07"), the age to four (45 days gives "0045"), and dates are turned round, so 07/03/2009
  // becomes "20090307". The count of animals is padded with blanks to ten characters. No value
  // means the column has no key for this animal, as for its empty exit date.
  const Cas cas[] = {
      {0, std::nullopt},           {1, "FR1"},           {2, "07"},      {13, "0"},
      {15, "10        "},          {20, "20090307"},     {23, "20090101"}, {24, std::nullopt},
      {27, "0045"},                {29, std::nullopt},   {34, "photo.jpg"}, {35, std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(cleTri(x, c.colonne, "15/02/2009"), c.cle) << c.colonne;
  // The age is worked out from today's date, so without that date there is no key.
  EXPECT_EQ(cleTri(x, 27, ""), std::nullopt);
  EXPECT_EQ(ligneTri(x, 1, "15/02/2009")[2], "07");
  auto sansBande = x;
  sansBande.identite.Bande = 0;
  // A band of 0 shows as "00" in the rows of a sort but as an empty cell in the rows of a reload.
  // The two functions are not interchangeable.
  EXPECT_EQ(ligneTri(sansBande, 1, "15/02/2009")[2], "00");
  EXPECT_EQ(ligneRecharge(sansBande, 1, "15/02/2009")[2], "");
}

TEST_F(Registre, ColumnSettings) {
  // Index 0 is not a shown column; columns 1 to 35 match the 35 values of the file in order. With
  // the prepared data, 35 starts hidden and the others visible.
  auto v = lireColonnesVisibles();
  for (int i = 1; i <= 34; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], 1) << i;
  EXPECT_EQ(v[35], 0);
  v[5] = 0;
  v[35] = 1;
  // The written line shows the mapping: the fifth value is the 0 of column 5, and the last is the
  // 1 just given to column 35.
  ASSERT_TRUE(ecrireColonnesVisibles(v));
  EXPECT_EQ(test::octets("\\Propos\\Paramètres\\IdentParamètres.fic"),
            "1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
  test::poser("\\Propos\\Paramètres\\IdentParamètres.fic", "1,0\r\n");  // short file
  // The file now holds two values. Column 2 takes its 0 from it, and column 3, which has no value
  // there, reads as visible.
  v = lireColonnesVisibles();
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(v[3], 1);
}

TEST_F(Registre, DeletionBlanksTheAnimalAndMarksItsPlacementsAndInterventionsOnly) {
  const int garde = test::ajouterAnimal(brebisRegles("FR1000000001"));
  const int n = test::ajouterAnimal(brebisRegles("FR1000000002"));
  // Lot placements and interventions of both animals.
  FichierEnregistrements<EnrAnimLot> lots("\\Identite\\AnimLots.fic");
  FichierEnregistrements<EnrMedic> medic("\\Sanitaire\\Medic.fic");
  const char* numeros[] = {"FR1000000001", "FR1000000002"};
  const int animaux[] = {garde, n};
  for (int k = 1; k <= 2; ++k) {
    // Record 1 of each file belongs to the animal kept and record 2 to the one deleted, so a
    // deletion that marks too much shows up in record 1.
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
  // An identity record takes 1288 bytes, so these are the bytes of the first animal, kept to prove
  // later that they did not change.
  const std::string gardeAvant = test::octets("\\Identite\\Identites.fic").substr(0, 1288);

  ASSERT_TRUE(supprimerAnimal(n));
  // The second record starts at byte 1288. Its number begins at byte 4 of the record, whereas in
  // the pedigree, exit and state files it begins at byte 2, after records of 1804, 657 and 246
  // bytes.
  const std::string id = test::octets("\\Identite\\Identites.fic").substr(1288, 1288);
  EXPECT_EQ(id.substr(0, 2), std::string(2, '\0'));
  EXPECT_EQ(id.substr(4, 20), "@@@                 ");
  EXPECT_EQ(id.substr(26, 80), std::string(80, ' '));
  EXPECT_EQ(test::octets("\\Identite\\Généa.fic").substr(1804 + 2, 20), "@@@                 ");
  EXPECT_EQ(test::octets("\\Identite\\Sorties.fic").substr(657 + 2, 20), "@@@                 ");
  EXPECT_EQ(test::octets("\\Identite\\Etat.fic").substr(246 + 2, 20), "@@@                 ");
  // A placement or an intervention keeps its content; just the animal's number is replaced by the
  // mark. The lot and the purpose must still be readable.
  EXPECT_EQ(lots.lire(2).NumNational, "@@@");
  EXPECT_EQ(lots.lire(2).Lot, "0001 Brebis");
  EXPECT_EQ(medic.lire(2).NumNational, "@@@");
  EXPECT_EQ(medic.lire(2).Objet, "Piétin");
  // The other animal is untouched.
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic").substr(0, 1288), gardeAvant);
  EXPECT_EQ(lots.lire(1).NumNational, "FR1000000001");
  EXPECT_EQ(medic.lire(1).NumNational, "FR1000000001");
  // The counter does not go down: the slot stays in place, so the numbers of the other animals do
  // not move.
  EXPECT_EQ(lireCompteur(compteurs::Identites), 2);
  // Deleting again, or a number naming no animal, does nothing.
  const std::string apres = test::octets("\\Identite\\Identites.fic");
  ASSERT_TRUE(supprimerAnimal(n));
  ASSERT_TRUE(supprimerAnimal(0));
  ASSERT_TRUE(supprimerAnimal(9));
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic"), apres);
}

// The deletion writes the identity, pedigree, exit and state slots, then the placements, then the
// interventions: a write that fails stops it there, its message naming the file; what was written
// before stays, nothing after it is written.
TEST_F(Registre, AFailedWriteStopsTheDeletionThere) {
  // One expected write: the file that the error message must name, and a test telling whether the
  // deletion mark has reached that record.
  struct Ecriture {
    std::string fichier;
    std::function<bool()> marquee;
  };
  // Checks the size before comparing, so a file too short to hold the mark counts as not marked.
  const auto tranche = [](const char* f, std::size_t debut) {
    const std::string o = test::octets(f);
    return o.size() >= debut + 3 && o.compare(debut, 3, "@@@") == 0;
  };
  FichierEnregistrements<EnrAnimLot> lots("\\Identite\\AnimLots.fic");
  FichierEnregistrements<EnrMedic> medic("\\Sanitaire\\Medic.fic");
  // The order of this list is the expected order of the writes, and the checks below depend on it.
  // Two placements and two interventions appear so that a failure can also fall between two
  // records of the same file.
  const std::vector<Ecriture> ecritures = {
      {"\\Identite\\Identites.fic", [&] { return tranche("\\Identite\\Identites.fic", 1288 + 4); }},
      {"\\Identite\\Généa.fic", [&] { return tranche("\\Identite\\Généa.fic", 1804 + 2); }},
      {"\\Identite\\Sorties.fic", [&] { return tranche("\\Identite\\Sorties.fic", 657 + 2); }},
      {"\\Identite\\Etat.fic", [&] { return tranche("\\Identite\\Etat.fic", 246 + 2); }},
      {"\\Identite\\AnimLots.fic", [&] { return lots.lire(2).NumNational == "@@@"; }},
      {"\\Identite\\AnimLots.fic", [&] { return lots.lire(3).NumNational == "@@@"; }},
      {"\\Sanitaire\\Medic.fic", [&] { return medic.lire(2).NumNational == "@@@"; }},
      {"\\Sanitaire\\Medic.fic", [&] { return medic.lire(3).NumNational == "@@@"; }}};
  for (std::size_t k = 1; k <= ecritures.size(); ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " fails");
    // Each pass starts again in a folder of its own, since the previous pass left a deletion half
    // done.
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    const int garde = test::ajouterAnimal(brebisRegles("FR1000000001"));
    const int n = test::ajouterAnimal(brebisRegles("FR1000000002"));
    for (int r = 1; r <= 3; ++r) {
      EnrAnimLot l = EnrAnimLot::disposition().vierge();
      l.NumEnr = static_cast<std::int16_t>(r);
      // Record 1 belongs to the animal kept, records 2 and 3 to the one deleted. That gives 4
      // slots + 2 placements + 2 interventions = 8 writes, one pass for each.
      l.NumNational = r == 1 ? "FR1000000001" : "FR1000000002";
      ASSERT_TRUE(lots.ecrire(r, l));
      EnrMedic m = EnrMedic::disposition().vierge();
      m.NumEnr = static_cast<std::int16_t>(r);
      m.NumAnimal = static_cast<std::int16_t>(r == 1 ? garde : n);
      m.NumNational = l.NumNational;
      ASSERT_TRUE(medic.ecrire(r, m));
    }
    ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 3));
    ASSERT_TRUE(ecrireCompteur(compteurs::Medic, 3));
    // Armed after the setup, so that the writes preparing the data are not counted and k refers to
    // the deletion's own writes.
    essai::echouerALEcriture(static_cast<int>(k));
    const Resultat r = supprimerAnimal(n);
    // Reset before the assertion that follows: a failed ASSERT leaves the test at once, and the
    // simulated failure would stay active for the tests after it.
    essai::echouerALEcriture(0);
    ASSERT_FALSE(r.ok);
    // Searching backwards from position 0 can match just at the start, so this checks that the
    // message begins with the text; what follows the colon may vary.
    EXPECT_EQ(r.message.rfind("Écriture impossible dans le fichier " + ecritures[k - 1].fichier + " : ", 0), 0u)
        << r.message;
    // Writes before the failing one are done, that one and the later ones are not. For k = 3,
    // identity and pedigree are marked (i = 0 and 1) and the exit record is not.
    for (std::size_t i = 0; i < ecritures.size(); ++i) EXPECT_EQ(ecritures[i].marquee(), i + 1 < k) << i;
  }
}

// A power cut before any write of the deletion of an animal: at the next start the folder is as
// before it or as after it.
TEST_F(Registre, APowerCutBeforeAnyWriteOfTheDeletionLeavesTheFolderAsBeforeItOrAfterIt) {
  test::ajouterAnimal(brebisRegles("FR1000000001"));
  const int n = test::ajouterAnimal(brebisRegles("FR1000000002"));
  FichierEnregistrements<EnrAnimLot> lots("\\Identite\\AnimLots.fic");
  for (int r = 1; r <= 2; ++r) {
    EnrAnimLot l = EnrAnimLot::disposition().vierge();
    l.NumNational = "FR1000000002";
    ASSERT_TRUE(lots.ecrire(r, l));
  }
  ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 2));
  const test::BilanCoupures bilan = test::couperChaqueEcriture([] {}, [&] { ASSERT_TRUE(supprimerAnimal(n)); });
  // Four slots of the animal and two placements; no interventions are stored here, so there are
  // six writes to cut at.
  EXPECT_EQ(bilan.ecritures, 6);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

// The first animal still bears the number after its double is deleted. Marking the placement would
// take it away from an animal that is still in the register.
TEST_F(Registre, PlacementsOfAnotherAnimalWithTheSameNumberAreLeft) {
  test::ajouterAnimal(brebisRegles("FR1000000001"));
  const int doublon = test::ajouterAnimal(brebisRegles("FR1000000001"));
  FichierEnregistrements<EnrAnimLot> lots("\\Identite\\AnimLots.fic");
  EnrAnimLot l = EnrAnimLot::disposition().vierge();
  l.NumNational = "FR1000000001";
  ASSERT_TRUE(lots.ecrire(1, l));
  ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 1));
  ASSERT_TRUE(supprimerAnimal(doublon));
  EXPECT_EQ(lots.lire(1).NumNational, "FR1000000001");
}


// Every field the register shows filled, to compare the bulk read with the records read one by one.
test::Animal complete(const char* num, int k) {
  auto a = brebisRegles(num, k % 2, k % 3 ? "" : "20/01/2009");
  auto& i = a.identite;
  i.Bande = static_cast<std::int16_t>(k);
  i.Ordre = "Ordre " + std::to_string(k);
  i.TypeEntree = "A  Entrée Achat";
  i.Notification = 1;
  i.DateNotification = "02/01/2009";
  i.Intervenant = "Vétérinaire";
  i.ObservationNaissance = "Née seule, bonne mère";
  i.Origine = "FR12345";
  i.Sexe = "F";
  i.Observation.assign(150, 'o');
  i.Observation.append("é");
  i.Sevre = static_cast<std::int16_t>(k % 2);
  i.Lot = "0002 Agnelles";
  i.Localisation1 = "Parcelle du haut";
  i.Localisation2 = "Bergerie 2";
  i.Reserve3 = k % 2 ? "photo.jpg" : "";
  for (int p = 0; p < 14; ++p) {
    a.genea.Ascendant[static_cast<std::size_t>(p)].NumNational = "FR00000000" + std::to_string(p);
    a.genea.Ascendant[static_cast<std::size_t>(p)].Nom = "Ascendant " + std::to_string(p);
    a.genea.Ascendant[static_cast<std::size_t>(p)].Race = "Race " + std::to_string(p);
  }
  a.sortie.CategorieSortie = "B  Sortie Boucherie";
  a.sortie.Destination = "Abattoir";
  a.sortie.DateNotification = "21/01/2009";
  a.sortie.DatePasseport = "22/01/2009";
  a.sortie.Observation = "Bon état";
  return a;
}

TEST_F(Registre, TheBulkReadGivesTheCellsOfTheRecordsReadOneByOne) {
  std::vector<int> n;
  // The temporary string behind c_str() lives until the end of the whole statement, so the pointer
  // stays valid while complete copies the number.
  for (int k = 1; k <= 70; ++k) n.push_back(test::ajouterAnimal(complete(("FR10000000" + std::to_string(k)).c_str(), k)));
  const auto lignes = lignesRegistre(Ensemble, true, "15/02/2009");
  ASSERT_EQ(lignes.size(), 70u);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // Rows come newest first, so row 0 is the last animal added and row 69 the first.
    const int k = n[n.size() - 1 - i];
    EXPECT_EQ(lignes[i], ligneRecharge(lireAnimal(k), k, "15/02/2009")) << k;
  }
  // Each column's own read gives the same keys as the whole records.
  for (int c = 0; c <= kColonnes; ++c) {
    std::vector<std::optional<std::string>> cles;
    // lectureColonne(c) asks for what the key of column c needs. If it left out a field that
    // cleTri uses, the key would differ from the one of the fully read animal below. The callback
    // must come in record order, as cles[k - 1] is taken to be animal k.
    parcourirAnimaux(70, lectureColonne(c), [&](int, const Animal& a) { cles.push_back(cleTri(a, c, "15/02/2009")); });
    for (int k = 1; k <= 70; ++k)
      EXPECT_EQ(cles[static_cast<std::size_t>(k - 1)], cleTri(lireAnimal(k), c, "15/02/2009")) << c << " " << k;
  }
}

TEST_F(Registre, ShortFilesReadAsBlankRecords) {
  test::ajouterAnimal(brebisRegles("FR1000000001"));
  test::ajouterAnimal(brebisRegles("FR1000000002"));
  // The count says 4; the pedigree and exit files are cut inside record 2.
  ASSERT_TRUE(ecrireCompteur(compteurs::Identites, 4));
  // Keeps the first pedigree whole and 150 bytes of the second. Fields before the cut are still
  // read and those after it come out blank: animal 2 keeps its mother's number but loses the breed
  // of its second ascendant.
  test::poser("\\Identite\\Généa.fic", test::octets("\\Identite\\Généa.fic").substr(0, 1804 + 150));
  test::poser("\\Identite\\Sorties.fic", test::octets("\\Identite\\Sorties.fic").substr(0, 657 + 150));
  std::vector<std::string> numeros, meres, races;
  parcourirAnimaux(4, lectureRegistre(), [&](int, const Animal& a) {
    numeros.push_back(a.identite.NumNational);
    meres.push_back(a.genea.Ascendant[0].NumNational);
    races.push_back(a.genea.Ascendant[1].Race);
  });
  // Four calls are made for a count of 4, although the identity file holds two records; numbers 3
  // and 4 arrive as blank animals instead of being skipped.
  EXPECT_EQ(numeros, (std::vector<std::string>{"FR1000000001", "FR1000000002", "", ""}));
  EXPECT_EQ(meres, (std::vector<std::string>{"FR0000000001", "FR0000000001", "", ""}));
  EXPECT_EQ(races, (std::vector<std::string>{"Texel", "", "", ""}));
  // Blank slots past the end are no animals.
  EXPECT_TRUE(estAnimal(2));
  EXPECT_FALSE(estAnimal(3));
  EXPECT_FALSE(estAnimal(0));
  // The register lists only the records the identity file holds.
  EXPECT_EQ(lignesRegistre(Ensemble, true, "15/02/2009").size(), 2u);
}

TEST(RechercheRegistre, PanelOfEachColumn) {
  EXPECT_EQ(panneauRecherche(0), Panneau::Aucun);
  EXPECT_EQ(panneauRecherche(1), Panneau::Numero);
  EXPECT_EQ(panneauRecherche(2), Panneau::Bande);
  for (int c : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 25, 26, 28, 30, 33, 34})
    EXPECT_EQ(panneauRecherche(c), Panneau::Texte) << c;
  // These columns hold dates and are searched by a period; column 27, the age, has a panel of its
  // own.
  for (int c : {20, 23, 24, 29, 31, 32}) EXPECT_EQ(panneauRecherche(c), Panneau::Periode) << c;
  EXPECT_EQ(panneauRecherche(27), Panneau::Age);
  EXPECT_EQ(panneauRecherche(35), Panneau::Aucun);
}

TEST(RechercheRegistre, ChecksOfThePanels) {
  struct Cas {
    Critere c;
    std::optional<Refus> attendu;
  };
  const Refus numero{kNumeroIncorrect, ""}, bande{kBandeIncorrecte, ""}, dates{kDatesNonConcordantes, kTitreDates},
      age{kAgeIncorrect, ""};
  // Builds a criterion for one column and lets the given function fill in the fields that its case
  // needs, leaving the rest at their defaults.
  auto critere = [](int col, auto f) {
    Critere c;
    c.colonne = col;
    f(c);
    return c;
  };
  // The length asked for is 10, and underscores count towards it. A band may have leading zeros
  // but must be a whole number in range: 40000 is over 32767, the most a 16-bit field holds. A
  // period may have equal bounds or an open end, but not an open start. An age range may be open
  // on either side, but not reversed, as 10 to 5 is.
  const Cas cas[] = {
      {critere(1, [](Critere& c) { c.numero = "1234567890"; }), std::nullopt},
      {critere(1, [](Critere& c) { c.numero = "123456789"; }), numero},
      {critere(1, [](Critere& c) { c.numero = "12345678901"; }), numero},
      {critere(1, [](Critere& c) { c.numero = ""; }), numero},
      {critere(1, [](Critere& c) { c.numero = "12_456_890"; }), std::nullopt},
      {critere(2, [](Critere& c) { c.bande = "12"; }), std::nullopt},
      {critere(2, [](Critere& c) { c.bande = "0012"; }), std::nullopt},
      {critere(2, [](Critere& c) { c.bande = ""; }), bande},
      {critere(2, [](Critere& c) { c.bande = "1.5"; }), bande},
      {critere(2, [](Critere& c) { c.bande = "40000"; }), bande},
      {critere(5, [](Critere& c) { c.texte = ""; }), std::nullopt},
      {critere(20, [](Critere& c) { c.debut = "01/01/2009"; c.fin = "31/12/2008"; }), dates},
      {critere(20, [](Critere& c) { c.debut = "31/12/2008"; c.fin = "01/01/2009"; }), std::nullopt},
      {critere(20, [](Critere& c) { c.debut = "01/01/2009"; c.fin = "01/01/2009"; }), std::nullopt},
      {critere(20, [](Critere& c) { c.debut = "__/__/____"; c.fin = "01/01/2009"; }), dates},
      {critere(20, [](Critere& c) { c.debut = "01/01/2009"; c.fin = "__/__/____"; }), std::nullopt},
      {critere(27, [](Critere& c) { c.ageDe = "10"; c.ageA = "5"; }), age},
      {critere(27, [](Critere& c) { c.ageDe = "10"; c.ageA = ""; }), std::nullopt},
      {critere(27, [](Critere& c) { c.ageDe = ""; c.ageA = "5"; }), std::nullopt},
  };
  for (const Cas& x : cas) EXPECT_EQ(verifierCritere(x.c, 10), x.attendu) << x.c.colonne << " " << x.c.numero << x.c.bande;
  // No length in the settings: any number but an empty one.
  EXPECT_EQ(verifierCritere(critere(1, [](Critere& c) { c.numero = "123"; }), 0), std::nullopt);
  // A single blank counts as an empty number, so it is refused even when no length is required.
  EXPECT_EQ(verifierCritere(critere(1, [](Critere& c) { c.numero = " "; }), 0), numero);
}

TEST(RechercheRegistre, MatchingRules) {
  Animal a{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
  a.identite.CodePays = "FR";
  // The stored number carries underscores and the country code. The search must ignore the
  // separators, whether they are in the record or in what was typed.
  a.identite.NumNational = "FR_123_456_78901";
  a.identite.Bande = 12;
  a.identite.Race = "Lacaune Lait";
  a.identite.Sevre = 0;
  a.identite.Ordre = "Rosette";
  a.identite.DateEntree = "07/03/2009";
  a.identite.DateNaissance = "01/01/2009";
  // The notification is not ticked but has a date. The search on column 24 goes by the date alone,
  // so the period case below still matches.
  a.identite.Notification = 0;
  a.identite.DateNotification = "05/01/2009";
  a.genea.Ascendant[0].Nom = "Mère";
  a.sortie.DateSortie = "";
  struct Cas {
    const char* nom;
    int colonne;
    std::function<void(Critere&)> remplir;
    bool attendu;
  };
  // Texts are trimmed but must then match in full, with the same case. Period bounds are included,
  // an open end accepts later dates, and a missing date does not match. The age of 45 days is 1
  // month, inside 1 to 2, but not yet 1 year. Column 3 compares the weaning text, or the order
  // "Rosette" when the cells are those of a sort.
  const std::vector<Cas> cas = {
      {"numéro avec séparateurs", 1, [](Critere& c) { c.pays = "FR"; c.numero = "12345678901"; }, true},
      {"numéro tapé avec _", 1, [](Critere& c) { c.pays = "FR"; c.numero = "123_456_78901"; }, true},
      {"autre pays", 1, [](Critere& c) { c.pays = "BE"; c.numero = "12345678901"; }, false},
      {"pays en minuscules", 1, [](Critere& c) { c.pays = "fr"; c.numero = "12345678901"; }, false},
      {"autre numéro", 1, [](Critere& c) { c.pays = "FR"; c.numero = "12345678902"; }, false},
      {"bande", 2, [](Critere& c) { c.bande = "012"; }, true},
      {"autre bande", 2, [](Critere& c) { c.bande = "13"; }, false},
      {"race rognée", 5, [](Critere& c) { c.texte = "  Lacaune Lait "; }, true},
      {"race en partie", 5, [](Critere& c) { c.texte = "Lacaune"; }, false},
      {"race casse", 5, [](Critere& c) { c.texte = "lacaune lait"; }, false},
      {"sevrage", 3, [](Critere& c) { c.texte = "AS"; }, true},
      {"ordre après un tri", 3, [](Critere& c) { c.texte = "Rosette"; c.cellulesTri = true; }, true},
      {"nom mère", 8, [](Critere& c) { c.texte = "Mère"; }, true},
      {"texte vide", 17, [](Critere& c) { c.texte = ""; }, true},
      {"période", 20, [](Critere& c) { c.debut = "01/03/2009"; c.fin = "31/03/2009"; }, true},
      {"bornes comprises", 20, [](Critere& c) { c.debut = "07/03/2009"; c.fin = "07/03/2009"; }, true},
      {"hors période", 20, [](Critere& c) { c.debut = "08/03/2009"; c.fin = "31/03/2009"; }, false},
      {"fin ouverte", 20, [](Critere& c) { c.debut = "01/01/2000"; c.fin = "__/__/____"; }, true},
      {"date absente", 29, [](Critere& c) { c.debut = "01/01/2000"; c.fin = "__/__/____"; }, false},
      {"notification non cochée", 24, [](Critere& c) { c.debut = "01/01/2009"; c.fin = "31/01/2009"; }, true},
      {"âge en jours", 27, [](Critere& c) { c.ageDe = "45"; c.ageA = "45"; }, true},
      {"âge trop petit", 27, [](Critere& c) { c.ageDe = "46"; }, false},
      {"âge en mois", 27, [](Critere& c) { c.ageDe = "1"; c.ageA = "2"; c.uniteAge = Mois; }, true},
      {"âge en années", 27, [](Critere& c) { c.ageDe = "1"; c.uniteAge = Annees; }, false},
      {"colonne 0", 0, [](Critere&) {}, false},
  };
  for (const Cas& x : cas) {
    Critere c;
    c.colonne = x.colonne;
    x.remplir(c);
    EXPECT_EQ(correspond(a, c, "15/02/2009"), x.attendu) << x.nom;
  }
  // Without today's date no age is known; a deleted animal never matches.
  Critere age;
  age.colonne = 27;
  EXPECT_FALSE(correspond(a, age, ""));
  Critere race;
  race.colonne = 5;
  race.texte = "Lacaune Lait";
  // Set last because the cases above share this animal. The breed would match otherwise, so the
  // mark alone explains the refusal.
  a.identite.NumNational = "@@@";
  EXPECT_FALSE(correspond(a, race, "15/02/2009"));
}

TEST(RechercheRegistre, TextOfTheCriterion) {
  // The same criterion is reused without clearing it: the column decides which field is read, so
  // the number typed earlier does not appear in the text for the breed. A period column gives no
  // text.
  Critere c;
  c.colonne = 1;
  c.pays = "FR";
  c.numero = " 1234567890 ";
  EXPECT_EQ(texteCritere(c), "FR 1234567890");
  c.colonne = 5;
  c.texte = " Texel ";
  EXPECT_EQ(texteCritere(c), "Texel");
  c.colonne = 20;
  EXPECT_EQ(texteCritere(c), "");
}

TEST_F(Registre, SearchLooksAmongTheListedAnimalsNewestFirst) {
  const int n1 = test::ajouterAnimal(brebisRegles("FR1000000001"));
  const int n2 = test::ajouterAnimal(brebisRegles("FR1000000002"));
  auto c = brebisRegles("FR1000000003");
  // The deleted animal has the breed searched for, so its absence from the result comes from the
  // mark alone.
  c.identite.NumNational = "@@@";
  const int n3 = test::ajouterAnimal(c);
  const int n4 = test::ajouterAnimal(brebisRegles("FR1000000004"));
  Critere race;
  race.colonne = 5;
  race.texte = "Lacaune Lait";
  // The result goes from the highest number down although the list was given in ascending order.
  EXPECT_EQ(chercherAnimaux({n1, n2, n3, n4}, race, "15/02/2009"), (std::vector<int>{n4, n2, n1}));
  EXPECT_EQ(chercherAnimaux({n4, n1}, race, "15/02/2009"), (std::vector<int>{n4, n1}));
  // Numbers that name no animal, here zero, one past the last and a negative one, are passed over
  // without spoiling the search for the rest.
  EXPECT_EQ(chercherAnimaux({0, 99, -3, n2}, race, "15/02/2009"), (std::vector<int>{n2}));
  EXPECT_TRUE(chercherAnimaux({}, race, "15/02/2009").empty());
  EXPECT_EQ(longueurNumeroNational(), 10);
}

}  // namespace
}  // namespace korvel
