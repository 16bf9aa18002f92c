// The breeding-stock record: its layout, and the lists of live ewes and rams read from it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Compteur.h"
#include "Dispositions.h"
#include "DossierTemporaire.h"
#include "EnrReproducteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

using test::DossierTemporaire;

TEST(DispositionReproducteur, FieldsFollowEachOtherUpTo1959OfA2067ByteSlot) {
  test::verifierDisposition<EnrReproducteur>(2067, 1959);
  EXPECT_EQ(EnrReproducteur::disposition().longueurChamps(), 1959);
}

TEST(DispositionReproducteur, EveryFieldSitsAtItsOffset) {
  EnrReproducteur r = EnrReproducteur::disposition().vierge();
  r.Numero = 258;  // 0x0102
  r.NumNational = "FR_123_456_78901";
  r.CodePays = "FR";
  r.Complement = "CPL";
  r.Race = "Texel";
  r.Inscrit = 1;
  r.Origine = "GAEC";
  r.Reserve1 = 3;
  r.Reserve2 = 4;
  r.Reserve3 = "R3";
  r.Reserve4 = "R4";
  r.Ascendant[0].Race = " Lacaune";
  r.Ascendant[0].NumNational = "DAM";
  r.RangPortee = 2;
  r.Ascendant[1].Nom = "SIRE";
  r.Ascendant[2].Inscrit = 1;
  r.Ascendant[13].Nom = "LAST";
  r.Observation = "obs";
  r.ReserveEntier1 = 5;
  r.ReserveEntier2 = 6;
  r.ReserveCourt1 = "C1";
  r.ReserveCourt2 = "C2";
  r.ReserveLong1 = "L1";
  r.ReserveLong2 = "L2";
  const std::string s = EnrReproducteur::disposition().encoderNeuf(r);
  ASSERT_EQ(s.size(), 2067u);
  EXPECT_EQ(s.substr(0, 2), std::string("\x02\x01", 2));
  EXPECT_EQ(s.substr(2, 40), "FR_123_456_78901" + std::string(24, ' '));
  EXPECT_EQ(s.substr(42, 2), "FR");
  EXPECT_EQ(s.substr(44, 15), "CPL" + std::string(12, ' '));
  EXPECT_EQ(s.substr(59, 5), "Texel");
  EXPECT_EQ(s.substr(99, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(101, 4), "GAEC");
  EXPECT_EQ(s.substr(141, 4), std::string("\x03\x00\x04\x00", 4));
  EXPECT_EQ(s.substr(145, 2), "R3");
  EXPECT_EQ(s.substr(185, 2), "R4");
  EXPECT_EQ(s.substr(225, 8), " Lacaune");
  EXPECT_EQ(s.substr(225 + 42, 3), "DAM");
  EXPECT_EQ(s.substr(327, 2), std::string("\x02\x00", 2));
  EXPECT_EQ(s.substr(329 + 62, 4), "SIRE");
  EXPECT_EQ(s.substr(431 + 40, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(1553 + 62, 4), "LAST");
  EXPECT_EQ(s.substr(1655, 3), "obs");
  EXPECT_EQ(s.substr(1855, 4), std::string("\x05\x00\x06\x00", 4));
  EXPECT_EQ(s.substr(1859, 2), "C1");
  EXPECT_EQ(s.substr(1869, 2), "C2");
  EXPECT_EQ(s.substr(1879, 2), "L1");
  EXPECT_EQ(s.substr(1919, 2), "L2");
  EXPECT_EQ(s.substr(1959), std::string(108, '\0'));

  const EnrReproducteur relu = EnrReproducteur::disposition().decoderSlot(s);
  EXPECT_EQ(relu.Numero, 258);
  EXPECT_EQ(relu.Ascendant[0].Race, " Lacaune");
  EXPECT_EQ(relu.Ascendant[13].Nom, "LAST");
  EXPECT_EQ(relu.RangPortee, 2);
  EXPECT_EQ(EnrReproducteur::disposition().encoderNeuf(relu), s);
}

TEST(DispositionReproducteur, FromOffset225ItIsLaidOutAsThePedigreeFromOffset66) {
  // The ancestors, the litter rank, the remark and the reserves of both records.
  EnrReproducteur r = EnrReproducteur::disposition().vierge();
  EnrGenea g = EnrGenea::disposition().vierge();
  for (int k = 0; k < 14; ++k) {
    const std::string t = "A" + std::to_string(k);
    r.Ascendant[k].Race = g.Ascendant[k].Race = t + "r";
    r.Ascendant[k].NumNational = g.Ascendant[k].NumNational = t + "n";
    r.Ascendant[k].Nom = g.Ascendant[k].Nom = t + "m";
    r.Ascendant[k].Inscrit = g.Ascendant[k].Inscrit = static_cast<std::int16_t>(k % 2);
  }
  r.RangPortee = g.RangPortee = 7;
  r.Observation = g.Observation = "remarque";
  const std::string sr = EnrReproducteur::disposition().encoderNeuf(r);
  const std::string sg = EnrGenea::disposition().encoderNeuf(g);
  EXPECT_EQ(sr.substr(225, 1959 - 225), sg.substr(66, 1800 - 66));
}

class RegistresReproducteurs : public testing::Test {
 protected:
  RegistresReproducteurs() { EXPECT_TRUE(creerDossier("\\Propos\\Animaux")); }

  DossierTemporaire dossier_;

  static void ecrire(const Compteur& c, int n, const std::string& num, const std::string& race, int numero = -1) {
    EnrReproducteur r = EnrReproducteur::disposition().vierge();
    r.Numero = static_cast<std::int16_t>(numero < 0 ? n : numero);
    r.NumNational = num;
    r.Race = race;
    ASSERT_TRUE(FichierEnregistrements<EnrReproducteur>(std::string(c.fichier)).ecrire(n, r));
  }
};

TEST_F(RegistresReproducteurs, ListsTheLiveAnimalsUpToTheCountInRecordOrder) {
  ecrire(compteurs::ReproFem, 1, "  FR100  ", " Texel ");
  ecrire(compteurs::ReproFem, 2, "@@@FR200", "Lacaune");
  ecrire(compteurs::ReproFem, 3, "FR300", "Suffolk", 9);  // the stored number is the one kept
  ecrire(compteurs::ReproFem, 4, "FR400", "Texel");       // beyond the count
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 3));
  const auto liste = listerReproducteurs(compteurs::ReproFem);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].numero, 1);
  EXPECT_EQ(liste[0].numNational, "FR100");
  EXPECT_EQ(liste[0].race, "Texel");
  EXPECT_EQ(liste[1].numero, 9);
  EXPECT_EQ(liste[1].numNational, "FR300");
  EXPECT_TRUE(listerReproducteurs(compteurs::ReproMales).empty());

  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 0));
  EXPECT_TRUE(listerReproducteurs(compteurs::ReproFem).empty()) << "a count of 0 lists nothing";
}

// The list read from the slots' bytes holds what the records decoded whole give, trimmed: accented
// numbers and breeds between blanks, a number beginning with zero bytes, a number of zero bytes
// only (never written: left out), and a count past the end of the file (blank records).
TEST_F(RegistresReproducteurs, TheListIsWhatTheDecodedRecordsGive) {
  ecrire(compteurs::ReproFem, 1, "  Bélier Ève 12  ", "  Île-de-France ");
  ecrire(compteurs::ReproFem, 2, "FR_120_001_00002", "Rouge de l'Ouest");
  ecrire(compteurs::ReproFem, 3, std::string(2, '\0') + "FR3", "Texel");
  ecrire(compteurs::ReproFem, 4, std::string(40, '\0'), "Lacaune");
  ecrire(compteurs::ReproFem, 5, "@@@", "Suffolk");
  ecrire(compteurs::ReproFem, 6, "Œ€ 6", "");
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 8));
  std::vector<ReproducteurListe> attendu;
  for (const EnrReproducteur& r : FichierEnregistrements<EnrReproducteur>(std::string(compteurs::ReproFem.fichier)).lireJusqua(8))
    if (!estSupprime(r.NumNational)) attendu.push_back({r.Numero, rogner(r.NumNational), rogner(r.Race)});
  ASSERT_EQ(attendu.size(), 6u);
  EXPECT_EQ(attendu[0].numNational, "Bélier Ève 12");
  const auto liste = listerReproducteurs(compteurs::ReproFem);
  ASSERT_EQ(liste.size(), attendu.size());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    EXPECT_EQ(liste[i].numero, attendu[i].numero) << i;
    EXPECT_EQ(liste[i].numNational, attendu[i].numNational) << i;
    EXPECT_EQ(liste[i].race, attendu[i].race) << i;
  }
}

TEST_F(RegistresReproducteurs, ReadingRecordZeroOrPastTheEndGivesABlankRecord) {
  ecrire(compteurs::ReproMales, 1, "FR9", "Texel");
  EXPECT_EQ(lireReproducteur(compteurs::ReproMales, 1).NumNational, "FR9");
  EXPECT_EQ(lireReproducteur(compteurs::ReproMales, 0).NumNational, "");
  EXPECT_EQ(lireReproducteur(compteurs::ReproMales, 5).Numero, 0);
}

TEST_F(RegistresReproducteurs, TheAppendFollowsTheCountAndTheWritersRefuseRecordZero) {
  // After a re-initialisation (count 0) the first append overwrites record 1.
  ecrire(compteurs::ReproFem, 1, "OLD", "Texel");
  ecrire(compteurs::ReproFem, 2, "OLD2", "Texel");
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 0));
  EnrReproducteur r = EnrReproducteur::disposition().vierge();
  r.NumNational = "FR_123_456_78901";
  r.Numero = 99;
  int n = 0;
  ASSERT_TRUE(ajouterReproducteur(compteurs::ReproFem, r, n));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(lireReproducteur(compteurs::ReproFem, 1).Numero, 1);
  EXPECT_EQ(lireReproducteur(compteurs::ReproFem, 1).NumNational, "FR_123_456_78901");
  EXPECT_EQ(test::octets(compteurs::ReproFem.chemin), "1\r\n");

  const std::string avant = test::octets(compteurs::ReproFem.fichier);
  EXPECT_FALSE(reecrireReproducteur(compteurs::ReproFem, 0, r));
  EXPECT_FALSE(supprimerReproducteur(compteurs::ReproFem, 0, {}));
  EXPECT_EQ(test::octets(compteurs::ReproFem.fichier), avant);

  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, kNumeroMax));
  EXPECT_FALSE(ajouterReproducteur(compteurs::ReproFem, r, n));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(test::octets(compteurs::ReproFem.fichier), avant);
}

// The list of a register is kept between calls while its files stay as they were read: the same list
// is handed again; a write of the register or of its count by this program (even in place, at the
// same size, within the same tick of the clock), or a file rewritten by another program (another
// time of modification), is listed again.
TEST_F(RegistresReproducteurs, TheKeptListFollowsEveryChangeOfTheRegistersFiles) {
  ecrire(compteurs::ReproFem, 1, "FR100", "Texel");
  ecrire(compteurs::ReproFem, 2, "FR200", "Lacaune");
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 2));
  const auto premiere = listerReproducteursPartages(compteurs::ReproFem);
  ASSERT_EQ(premiere->size(), 2u);
  EXPECT_EQ(listerReproducteursPartages(compteurs::ReproFem), premiere) << "nothing changed: the kept list";
  EXPECT_NE(listerReproducteursPartages(compteurs::ReproMales), premiere);

  // This program rewrites a record in place: same size, same file.
  EnrReproducteur r = lireReproducteur(compteurs::ReproFem, 2);
  r.NumNational = "FR201";
  ASSERT_TRUE(reecrireReproducteur(compteurs::ReproFem, 2, r));
  auto liste = listerReproducteursPartages(compteurs::ReproFem);
  ASSERT_EQ(liste->size(), 2u);
  EXPECT_EQ((*liste)[1].numNational, "FR201");

  // Its count file.
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 1));
  EXPECT_EQ(listerReproducteursPartages(compteurs::ReproFem)->size(), 1u);
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 2));
  EXPECT_EQ(listerReproducteursPartages(compteurs::ReproFem)->size(), 2u);

  // Another program rewrites the record file in place, at the same size, at another time.
  const std::filesystem::path p = chemin(compteurs::ReproFem.fichier);
  std::string octets = test::octets(compteurs::ReproFem.fichier);
  const std::size_t o = 2067 + 2;
  ASSERT_EQ(octets.substr(o, 5), "FR201");
  octets.replace(o, 5, "FR202");
  const auto heure = std::filesystem::last_write_time(p);
  {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }
  std::filesystem::last_write_time(p, heure + std::chrono::seconds(1));
  liste = listerReproducteursPartages(compteurs::ReproFem);
  ASSERT_EQ(liste->size(), 2u);
  EXPECT_EQ((*liste)[1].numNational, "FR202");
  EXPECT_EQ(listerReproducteursPartages(compteurs::ReproFem), liste);
}

// A register listed again after a write (its files changed): when it lists the same animals, the
// list read before is handed back; any change of a number, a breed, a stored record number, the
// animals' count or order, at any place of the list, gives a new list, always the one a first
// reading of the files gives.
TEST_F(RegistresReproducteurs, AListReadAgainIsTheOneBeforeWhenItListsTheSameAnimals) {
  struct Cas {
    const char* quoi;
    std::function<void()> ecrire;
    bool memeListe;
  };
  const Compteur& c = compteurs::ReproFem;
  const auto changer = [&c](int n, const std::function<void(EnrReproducteur&)>& f) {
    return [&c, n, f] {
      EnrReproducteur r = lireReproducteur(c, n);
      f(r);
      ASSERT_TRUE(FichierEnregistrements<EnrReproducteur>(std::string(c.fichier)).ecrire(n, r));
    };
  };
  const std::vector<Cas> cas = {
      {"the count written again", [&c] { ASSERT_TRUE(ecrireCompteur(c, lireCompteur(c))); }, true},
      {"a remark", changer(2, [](EnrReproducteur& r) { r.Observation = "Boiterie"; }), true},
      {"a pedigree", changer(3, [](EnrReproducteur& r) { r.Ascendant[0].NumNational = "FR_PERE"; }), true},
      {"blanks around a number", changer(1, [](EnrReproducteur& r) { r.NumNational = "  FR100 "; }), true},
      {"an accented number", changer(3, [](EnrReproducteur& r) { r.NumNational = "Bélier Êve 12"; }), false},
      {"an accented breed", changer(2, [](EnrReproducteur& r) { r.Race = "Ïle-de-France"; }), false},
      {"the first number", changer(1, [](EnrReproducteur& r) { r.NumNational = "FR101"; }), false},
      {"the last breed", changer(4, [](EnrReproducteur& r) { r.Race = "Suffolk"; }), false},
      {"a stored record number", changer(2, [](EnrReproducteur& r) { r.Numero = 12; }), false},
      {"a number one byte longer", changer(4, [](EnrReproducteur& r) { r.NumNational = "FR4000"; }), false},
      {"an animal deleted", changer(2, [](EnrReproducteur& r) { r.NumNational = "@@@"; }), false},
      {"an animal added", [&c] { ASSERT_TRUE(ecrireCompteur(c, 5)); }, false},
      {"the last animal gone", [&c] { ASSERT_TRUE(ecrireCompteur(c, 3)); }, false},
      {"every animal gone", [&c] { ASSERT_TRUE(ecrireCompteur(c, 0)); }, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    ecrire(c, 1, "FR100", "Texel");
    ecrire(c, 2, "Bélier Ève 12", "Île-de-France");
    ecrire(c, 3, "Bélier Ève 12", "Lacaune");
    ecrire(c, 4, "FR400", "Texel");
    ecrire(c, 5, "FR500", "Texel");
    ASSERT_TRUE(ecrireCompteur(c, 4));
    const auto avant = listerReproducteursPartages(c);
    ASSERT_EQ(avant->size(), 4u);
    const std::vector<ReproducteurListe> copieAvant = *avant;
    k.ecrire();
    const auto apres = listerReproducteursPartages(c);
    EXPECT_EQ(apres == avant, k.memeListe);
    std::vector<ReproducteurListe> attendu;
    for (const EnrReproducteur& r : FichierEnregistrements<EnrReproducteur>(std::string(c.fichier)).lireJusqua(lireCompteur(c)))
      if (!estSupprime(r.NumNational)) attendu.push_back({r.Numero, rogner(r.NumNational), rogner(r.Race)});
    ASSERT_EQ(apres->size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) {
      EXPECT_EQ((*apres)[i].numero, attendu[i].numero) << i;
      EXPECT_EQ((*apres)[i].numNational, attendu[i].numNational) << i;
      EXPECT_EQ((*apres)[i].race, attendu[i].race) << i;
    }
    // The list handed before is left as it was.
    ASSERT_EQ(avant->size(), copieAvant.size());
    for (std::size_t i = 0; i < copieAvant.size(); ++i) EXPECT_EQ((*avant)[i].numNational, copieAvant[i].numNational) << i;
  }
}

// The kept list belongs to the folder it was read in: the same register in another folder (another
// farm's data) is read there, and read again back in the first one.
TEST_F(RegistresReproducteurs, TheKeptListIsTheOneOfTheCurrentFolder) {
  ecrire(compteurs::ReproFem, 1, "FR100", "Texel");
  ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 1));
  ASSERT_EQ(listerReproducteurs(compteurs::ReproFem).at(0).numNational, "FR100");
  {
    DossierTemporaire autre;
    ASSERT_TRUE(creerDossier("\\Propos\\Animaux"));
    ecrire(compteurs::ReproFem, 1, "FR900", "Texel");
    ASSERT_TRUE(ecrireCompteur(compteurs::ReproFem, 1));
    EXPECT_EQ(listerReproducteurs(compteurs::ReproFem).at(0).numNational, "FR900");
  }
  EXPECT_EQ(listerReproducteurs(compteurs::ReproFem).at(0).numNational, "FR100");
}

// The writes of one file are counted apart from the others', whatever the spelling of its path.
TEST_F(RegistresReproducteurs, TheWritesOfOneFileAreCountedApart) {
  const std::uint64_t fem = ecrituresDuFichier(compteurs::ReproFem.fichier);
  const std::uint64_t males = ecrituresDuFichier(compteurs::ReproMales.fichier);
  const std::uint64_t toutes = ecrituresDuProgramme();
  ecrire(compteurs::ReproFem, 1, "FR100", "Texel");
  EXPECT_EQ(ecrituresDuFichier(compteurs::ReproFem.fichier), fem + 1);
  EXPECT_EQ(ecrituresDuFichier("\\Propos\\.\\Animaux\\PropReproFem.fic"), fem + 1);
  EXPECT_EQ(ecrituresDuFichier(compteurs::ReproMales.fichier), males);
  EXPECT_EQ(ecrituresDuProgramme(), toutes + 1);
  ASSERT_TRUE(supprimerFichier(compteurs::ReproFem.fichier));
  EXPECT_EQ(ecrituresDuFichier(compteurs::ReproFem.fichier), fem + 2);
}

}  // namespace
}  // namespace korvel
