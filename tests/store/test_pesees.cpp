// The weighing file as every writer and reader uses it: the batch append of one weighing per animal
// (numbers after the count read at the save, NumEnr set, the count rewritten once; a full file and a
// failed write leaving Viande.fic and CourViande.fic as they were), the deletion record and the
// weighings of one animal, newest first. Also the number texts the weighings are written with.
#include <gtest/gtest.h>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "EnrViande.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "OctetsAttendus.h"
#include "Pesees.h"
#include "Texte.h"

namespace korvel {
namespace {

using test::octets;
using test::poser;

// Starts from the blank record of the layout so that the fields not set here have their blank
// values. NumEnr is left alone, because ajouterPesees is what numbers a record.
EnrViande pesee(const std::string& num, int bande, const std::string& poids) {
  EnrViande v = EnrViande::disposition().vierge();
  v.NumNational = num;
  v.Bande = static_cast<std::int16_t>(bande);
  v.DatePesee = "01/03/2010";
  v.PoidsIndividuel = poids;
  return v;
}

// The bytes expected at place n of Viande.fic: the same weighing with NumEnr already set to n.
// Joining slots in order gives the whole file to compare with.
std::string slot(int n, const std::string& num, int bande, const std::string& poids) {
  EnrViande v = pesee(num, bande, poids);
  v.NumEnr = static_cast<std::int16_t>(n);
  return EnrViande::disposition().encoderNeuf(v);
}

TEST(Pesees, ABatchTakesTheNumbersAfterTheCountAndRewritesItOnce) {
  test::DossierTemporaire dossier;
  poser(compteurs::Viande.chemin, "0\r\n");
  int premier = 0;
  ASSERT_TRUE(ajouterPesees({pesee("FR1", 1, "20")}, premier));
  EXPECT_EQ(premier, 1);
  EXPECT_EQ(octets(compteurs::Viande.chemin), "1\r\n");
  // Passing 0 makes no write fail but restarts the count of writes; the record and count written
  // by the first batch would otherwise be included in the 4 checked below.
  essai::echouerALEcriture(0);
  ASSERT_TRUE(ajouterPesees({pesee("FR2", 2, "21"), pesee("FR3", 3, "22"), pesee("FR4", 4, "23")}, premier));
  EXPECT_EQ(essai::ecrituresComptees(), 4) << "three records, then the count once";
  EXPECT_EQ(premier, 2);
  EXPECT_EQ(octets(compteurs::Viande.chemin), "4\r\n");
  EXPECT_EQ(octets(compteurs::Viande.fichier),
            slot(1, "FR1", 1, "20") + slot(2, "FR2", 2, "21") + slot(3, "FR3", 3, "22") + slot(4, "FR4", 4, "23"));
}

// Numbers stop at 32767, the largest a two-byte NumEnr holds. After 32766 one of the two weighings
// would still fit, yet neither is written. The count decides, not the file, which holds a single
// record here.
TEST(Pesees, ABatchTheFileCannotHoldWholeIsRefusedWithNothingWritten) {
  for (const char* compte : {"32766\r\n", "32767\r\n"}) {
    test::DossierTemporaire dossier;
    poser(compteurs::Viande.chemin, compte);
    poser(compteurs::Viande.fichier, slot(1, "FR1", 1, "20"));
    // Starts at a value no outcome below expects, so that the 0 checked afterwards can only come
    // from the call.
    int premier = 9;
    const Resultat r = ajouterPesees({pesee("FR2", 2, "21"), pesee("FR3", 3, "22")}, premier);
    EXPECT_FALSE(r) << compte;
    EXPECT_NE(r.message.find("est plein"), std::string::npos) << r.message;
    EXPECT_EQ(premier, 0);
    EXPECT_EQ(octets(compteurs::Viande.chemin), compte);
    EXPECT_EQ(octets(compteurs::Viande.fichier), slot(1, "FR1", 1, "20"));
  }
}

TEST(Pesees, AWriteThatFailsLeavesBothFilesAsTheyWere) {
  // Each of the four writes of a batch of three fails in turn: the three records, then the count.
  for (int k = 1; k <= 4; ++k) {
    test::DossierTemporaire dossier;
    const std::string avant = slot(1, "FR1", 1, "20") + slot(2, "FR1", 1, "25");
    poser(compteurs::Viande.chemin, "2\r\n");
    poser(compteurs::Viande.fichier, avant);
    essai::echouerALEcriture(k);
    int premier = 9;
    const Resultat r = ajouterPesees({pesee("FR2", 2, "21"), pesee("FR3", 3, "22"), pesee("FR4", 4, "23")}, premier);
    essai::echouerALEcriture(0);
    EXPECT_FALSE(r) << k;
    EXPECT_EQ(premier, 0) << k;
    // The message names the file whose write failed: the count for the fourth write, the records
    // for the first three.
    const std::string fichier(k == 4 ? compteurs::Viande.chemin : compteurs::Viande.fichier);
    EXPECT_NE(r.message.find(nomAffiche(fichier)), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("rien n'a été enregistré"), std::string::npos) << r.message;
    // From k = 2 on, records of the batch were already written when the failure came, and at k = 4
    // all three were; the file must still be back to its two records.
    EXPECT_EQ(octets(compteurs::Viande.fichier), avant) << k;
    EXPECT_EQ(octets(compteurs::Viande.chemin), "2\r\n") << k;
    // The next save is one sound batch.
    ASSERT_TRUE(ajouterPesees({pesee("FR2", 2, "21")}, premier));
    // The failed batch used up no number: the count is still 2, so the next weighing is number 3.
    EXPECT_EQ(premier, 3);
    EXPECT_EQ(octets(compteurs::Viande.fichier), avant + slot(3, "FR2", 2, "21"));
  }
}

TEST(Pesees, TheDeletionRecordIsTheMarkThenZeroBytes) {
  test::DossierTemporaire dossier;
  poser(compteurs::Viande.chemin, "3\r\n");
  poser(compteurs::Viande.fichier, slot(1, "FR1", 1, "20") + slot(2, "FR2", 2, "21") + slot(3, "FR3", 3, "22"));
  ASSERT_TRUE(supprimerPesee(2));
  // Two zero bytes for NumEnr, a 20-byte NumNational holding the mark padded with blanks, then
  // zeros to the end: 2 + 3 + 17 + 802 = 824, the size of one record. The record is overwritten in
  // place, so the later ones keep their numbers and the count stays at 3.
  const std::string attendu = std::string(2, '\0') + "@@@" + std::string(17, ' ') + std::string(802, '\0');
  ASSERT_EQ(attendu.size(), 824u);
  EXPECT_EQ(slotPeseeSupprimee(), attendu);
  EXPECT_EQ(octets(compteurs::Viande.fichier), slot(1, "FR1", 1, "20") + attendu + slot(3, "FR3", 3, "22"));
  EXPECT_EQ(octets(compteurs::Viande.chemin), "3\r\n");
  const EnrViande lu = FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).lire(2);
  EXPECT_EQ(lu.NumEnr, 0);
  EXPECT_EQ(lu.NumNational, "@@@");
  // A number that names no record writes nothing.
  for (int n : {0, -1, 4, 32767}) {
    EXPECT_FALSE(supprimerPesee(n)) << n;
    EXPECT_EQ(test::octets(compteurs::Viande.fichier).size(), 3u * 824u) << n;
  }
}

TEST(Pesees, AnAnimalsWeighingsShareItsNumberAndBandNewestFirst) {
  test::DossierTemporaire dossier;
  // Of the eight places only 1, 3, 6 and 8 answer for FR1 in band 5. Place 2 is in another band, 3
  // matches once its blanks are ignored, 4 differs by its lower case, 5 is deleted below, and 7 is
  // all zero bytes, which must be passed over without ending the reading.
  std::string f = slot(1, "FR1", 5, "10") + slot(2, "FR1", 6, "11") + slot(3, " FR1  ", 5, "12") +
                  slot(4, "fr1", 5, "13") + slot(5, "FR1", 5, "14") + slot(6, "FR1", 5, "15") +
                  std::string(824, '\0') + slot(8, "FR1", 5, "16");
  poser(compteurs::Viande.chemin, "9\r\n");  // ahead of the file: slot 9 is no record
  poser(compteurs::Viande.fichier, f);
  ASSERT_TRUE(supprimerPesee(5));
  std::vector<int> numeros;
  std::vector<std::string> poids;
  for (const PeseeNumerotee& p : peseesAnimal("FR1 ", 5)) {
    numeros.push_back(p.numero);
    poids.push_back(p.pesee.PoidsIndividuel);
  }
  EXPECT_EQ(numeros, (std::vector<int>{8, 6, 3, 1}));
  EXPECT_EQ(poids, (std::vector<std::string>{"16", "15", "12", "10"}));
  EXPECT_TRUE(peseesAnimal("FR2", 5).empty());
  // A count behind the file stops the reading at the count.
  poser(compteurs::Viande.chemin, "3\r\n");
  numeros.clear();
  for (const PeseeNumerotee& p : peseesAnimal("FR1", 5)) numeros.push_back(p.numero);
  // Places 6 and 8 still match in the file but lie past the count of 3, and place 2 is in band 6.
  EXPECT_EQ(numeros, (std::vector<int>{3, 1}));
}

TEST(Texte, RoundingToTheEvenNeighbourAndTwoByteIntegers) {
  // A value halfway between two integers goes to the even one, whatever its sign: 52.5 gives 52,
  // 53.5 gives 54, -2.5 gives -2. Other values go to the nearest.
  const std::pair<double, double> arrondis[] = {{52.5, 52}, {53.5, 54}, {-2.5, -2}, {-3.5, -4}, {12.49, 12},
                                                {12.51, 13}, {0.5, 0},  {1.5, 2},   {-0.4, 0}};
  for (const auto& [v, a] : arrondis) EXPECT_EQ(arrondiAuPair(v), a) << v;
  // The range is checked on the rounded value: -32768.5 rounds to the even -32768 and fits, while
  // 32767.5 rounds to 32768 and is refused.
  EXPECT_EQ(entierDeuxOctets(32767.4), std::optional<std::int16_t>(32767));
  EXPECT_EQ(entierDeuxOctets(-32768.5), std::optional<std::int16_t>(-32768));
  EXPECT_EQ(entierDeuxOctets(32767.5), std::nullopt);
  EXPECT_EQ(entierDeuxOctets(-32769), std::nullopt);
  EXPECT_EQ(entierDeuxOctets(std::nan("")), std::nullopt);
}

TEST(Texte, NumbersAreWrittenWithAPoint) {
  EXPECT_EQ(texteNombre(12), "12");
  EXPECT_EQ(texteNombre(-8), "-8");
  EXPECT_EQ(texteNombre(15.5), "15.5");
  // Negative zero loses its sign.
  EXPECT_EQ(texteNombre(-0.0), "0");
  EXPECT_EQ(texteReel(15.5f), "15.5");
  // The float difference is not exactly 15.45; texteReel keeps seven significant digits, which
  // hides the error. The same limit turns 99999992 into 99999990 and 1234567.8 into 1234568, with
  // zeros filling the places up to the point.
  EXPECT_EQ(texteReel(20.0f - 4.55f), "15.45");
  EXPECT_EQ(texteReel(4.0f), "4");
  EXPECT_EQ(texteReel(-3.25f), "-3.25");
  EXPECT_EQ(texteReel(4.57f), "4.57");
  EXPECT_EQ(texteReel(1e8f), "100000000") << "never an exponent, which a reader would stop at";
  EXPECT_EQ(texteReel(99999992.0f), "99999990");
  EXPECT_EQ(texteReel(0.00001f), "0.00001");
  EXPECT_EQ(texteReel(1234567.8f), "1234568");
  EXPECT_EQ(texteReel(0.0f), "0");
}

}  // namespace
}  // namespace korvel
