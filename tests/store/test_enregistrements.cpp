/*
 * Checks the store of fixed-length records at the level of bytes: layout tables give each field
 * its offset and width, records are encoded into slots, and files of slots are read back, patched,
 * extended and cut short. Most disk tests write with the store and compare the raw bytes, or place
 * raw bytes and compare what the store reads. Paths beginning with a backslash fall below the
 * current folder, so a disk test declares its DossierTemporaire before it touches a file. The
 * count files and the label lists, which lie on top of the record files, come last.
 */
#include <gtest/gtest.h>

#include "Chemins.h"
#include "Compteur.h"
#include "Dispositions.h"
#include "DossierTemporaire.h"
#include "EnrAgenda.h"
#include "EnrAnimLot.h"
#include "EnrBatiment.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrLacta.h"
#include "EnrLait.h"
#include "EnrMedic.h"
#include "EnrOrdo.h"
#include "EnrPerf.h"
#include "EnrPortee.h"
#include "EnrPropMedic.h"
#include "EnrProposition.h"
#include "EnrRepro.h"
#include "EnrRotCulture.h"
#include "EnrSortie.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Listes.h"
#include "Texte.h"

namespace korvel {
namespace {

using test::DossierTemporaire;
using test::verifierDisposition;
using test::octets;
using test::poser;

// The first figure is the slot length, the second the end of the last field. They differ for two
// records: EnrIdentite leaves 1288 - 1278 = 10 spare bytes and EnrGenea 1804 - 1800 = 4. A field
// added or widened has to move one or both figures.
TEST(Disposition, LayoutTablesAreContiguous) {
  verifierDisposition<EnrProposition>(88, 88);
  verifierDisposition<EnrAgenda>(274, 274);
  verifierDisposition<EnrIdentite>(1288, 1278);
  verifierDisposition<EnrGenea>(1804, 1800);
  verifierDisposition<EnrAscendant>(102, 102);
  verifierDisposition<EnrSortie>(657, 657);
  verifierDisposition<EnrAnimLot>(215, 215);
  verifierDisposition<EnrEtat>(246, 246);
  verifierDisposition<EnrMedic>(788, 788);
  verifierDisposition<EnrRepro>(652, 652);
  verifierDisposition<EnrLacta>(86, 86);
  verifierDisposition<EnrPortee>(529, 529);
  verifierDisposition<EnrOrdo>(746, 746);
  verifierDisposition<EnrBatiment>(352, 352);
  verifierDisposition<EnrLait>(716, 716);
  verifierDisposition<EnrPerf>(390, 390);
  verifierDisposition<EnrPropMedic>(696, 696);
  verifierDisposition<EnrRotCulture>(368, 368);
}

TEST(Disposition, PrescriptionLineRepeatsTheMedicineFields) {
  // A line is filled from the catalogue field by field: from Nom to Peremption both records have
  // the same fields, in the same order and widths, the line's 20 bytes further on.
  const auto& medic = EnrPropMedic::disposition().champs();
  const auto& ligne = EnrOrdo::disposition().champs();
  // Finds a field by its name in a layout table. An unknown name marks the test as failed but
  // still returns 0, so the comparisons that follow then start from the first field and their
  // messages mean little.
  auto indice = [](const auto& champs, std::string_view nom) {
    for (std::size_t i = 0; i < champs.size(); ++i)
      if (champs[i].nom == nom) return i;
    ADD_FAILURE() << nom;
    return std::size_t{0};
  };
  const std::size_t m0 = indice(medic, "Nom"), m1 = indice(medic, "Peremption");
  const std::size_t l0 = indice(ligne, "Nom");
  // Stops the test before the loop when the span is wrong. The indices are unsigned: were
  // Peremption ahead of Nom, m1 - m0 would wrap to a huge number and the loop would run off the
  // tables.
  ASSERT_EQ(m1 - m0 + 1, 22u);  // 22 fields
  for (std::size_t k = 0; k <= m1 - m0; ++k) {
    const auto& a = medic[m0 + k];
    const auto& b = ligne[l0 + k];
    EXPECT_EQ(a.nom, b.nom);
    EXPECT_EQ(a.largeur, b.largeur) << a.nom;
    EXPECT_EQ(a.nature, b.nature) << a.nom;
    // The shift is constant over the whole span, so inserting or widening a field in one record
    // without doing the same in the other breaks this from that field on.
    EXPECT_EQ(b.position, a.position + 20) << a.nom;
  }
}

TEST(FichierEnregistrements, RealsAreFourByteLittleEndianAndReadBackExactly) {
  DossierTemporaire dossier;
  std::filesystem::create_directories("Identite");
  EnrPortee p = EnrPortee::disposition().vierge();
  p.NumEnr = 3;
  p.Compteur13 = -2;
  p.Evenement = "Sortie";
  p.Quantite1 = 2.0f;
  p.Quantite2 = 0.0f;
  p.Quantite3 = 3.5f;
  p.Quantite4 = -1.25f;
  p.Quantite5 = 0.1f;
  p.Lot = "0001 Agneaux de l'année";
  FichierEnregistrements<EnrPortee> f(chemins::Portees);
  ASSERT_TRUE(f.ecrire(1, p));
  const std::string b = octets(chemins::Portees);
  ASSERT_EQ(b.size(), 529u);
  // -2 as a 16-bit two's complement number is 0xFFFE, stored low byte first.
  EXPECT_EQ(b.substr(48, 2), std::string("\xFE\xFF", 2));
  EXPECT_EQ(b.substr(50, 6), "Sortie");
  // Five reals of 4 bytes follow each other from 80 to 99. 3.5 is 0x60 0x40 in its two high bytes
  // because its bits are 0x40600000; 0.1 has no exact binary form and is stored as the nearest
  // float, 0x3DCCCCCD. The length 20 is given because the literal holds zero bytes, at which a
  // plain C string would end.
  EXPECT_EQ(b.substr(80, 20), std::string("\x00\x00\x00\x40"    // 2
                                          "\x00\x00\x00\x00"    // 0
                                          "\x00\x00\x60\x40"    // 3.5
                                          "\x00\x00\xA0\xBF"    // -1.25
                                          "\xCD\xCC\xCC\x3D",   // 0.1
                                          20));
  // An accented letter takes one byte in the file. The literal is split after \xE9 because the
  // following "e" is itself a hexadecimal digit and would be taken into the escape.
  EXPECT_EQ(b.substr(100, 25), "0001 Agneaux de l'ann\xE9" "e  ");
  const EnrPortee relu = f.lire(1);
  EXPECT_EQ(relu.Compteur13, -2);
  EXPECT_EQ(relu.Quantite1, 2.0f);
  EXPECT_EQ(relu.Quantite2, 0.0f);
  EXPECT_EQ(relu.Quantite3, 3.5f);
  EXPECT_EQ(relu.Quantite4, -1.25f);
  // Exact equality is sound here: the four bytes of the float are stored as they are, with no
  // passage through decimal text.
  EXPECT_EQ(relu.Quantite5, 0.1f);
  // Encoding the record just read must give the same 529 bytes, which also covers the fields not
  // compared one by one above.
  EXPECT_EQ(EnrPortee::disposition().encoderNeuf(relu), b);
}

TEST(Disposition, PedigreeBlocksSitAtTheirPositions) {
  // Position 0 at 66, the dam's lambing rank between positions 0 and 1, 1 at 170, k at 272 + 102(k-2).
  EnrGenea g = EnrGenea::disposition().vierge();
  g.Ascendant[0].NumNational = "DAM";
  g.RangPortee = 3;
  g.Ascendant[1].Nom = "SIRE";
  g.Ascendant[13].Inscrit = 1;
  g.Observation = "obs";
  const std::string s = EnrGenea::disposition().encoderNeuf(g);
  ASSERT_EQ(s.size(), 1804u);
  EXPECT_EQ(s.substr(66 + 42, 3), "DAM");
  // Block 0 takes 102 bytes, 66 + 102 = 168, and the rank's two bytes push block 1 to 170.
  EXPECT_EQ(s.substr(168, 2), std::string("\x03\x00", 2));
  EXPECT_EQ(s.substr(170 + 62, 4), "SIRE");
  // For k = 13 the block starts at 272 + 102 * 11 = 1394, and its Inscrit at 1434. The block ends
  // at 1496, where the remark begins.
  EXPECT_EQ(s.substr(272 + 102 * 11 + 40, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(1496, 3), "obs");
  EXPECT_EQ(s.substr(1800), std::string(4, '\0'));
  const EnrGenea relu = EnrGenea::disposition().decoderSlot(s);
  EXPECT_EQ(relu.Ascendant[0].NumNational, "DAM");
  EXPECT_EQ(relu.Ascendant[1].Nom, "SIRE");
  EXPECT_EQ(relu.Ascendant[13].Inscrit, 1);
  EXPECT_EQ(relu.RangPortee, 3);
}

// Sample shared by the tests below, which rely on its values: accented letters, a negative number
// and texts shorter than their fields. Changing one changes the bytes and cuts they expect.
EnrAgenda exempleAgenda() {
  EnrAgenda a;
  a.NumEnr = 7;
  a.DateRdv = "07/03/2009";
  a.Genre = "Viande";
  a.NumActe = -2;
  a.Objet = "15 Aliment 1";
  a.Animal = "FR1234567890";
  a.Lot = "0001 Agnelles";
  a.Observation = "Pesée à l'entrée";
  return a;
}

TEST(FichierEnregistrements, WritesFieldsAtTheirOffsets) {
  DossierTemporaire dossier;
  FichierEnregistrements<EnrAgenda> f("\\Agendas\\Agenda.fic");
  std::filesystem::create_directories("Agendas");
  ASSERT_TRUE(f.ecrire(2, exempleAgenda()));
  const std::string b = octets("\\Agendas\\Agenda.fic");
  // Writing record 2 first makes the file two slots long: record n starts at (n - 1) * 274, and
  // the gap before it is filled.
  ASSERT_EQ(b.size(), 2u * 274u);
  const std::string r = b.substr(274);
  EXPECT_EQ(r.substr(0, 2), std::string("\x07\x00", 2));
  EXPECT_EQ(r.substr(2, 10), "07/03/2009");
  EXPECT_EQ(r.substr(12, 20), "Viande              ");
  EXPECT_EQ(r.substr(32, 2), std::string("\xFE\xFF", 2));
  EXPECT_EQ(r.substr(154, 16), "Pes\xE9" "e \xE0 l'entr\xE9" "e");
  // The remark starts at 154 and takes 16 bytes, so blanks run from 170 to the end of the slot at
  // 274.
  EXPECT_EQ(r.substr(170, 104), std::string(104, ' '));
  // Record 1 was never written: it reads back as zeros, which decode to a record numbered 0.
  EXPECT_EQ(f.lire(1).NumEnr, 0);
  const EnrAgenda relu = f.lire(2);
  EXPECT_EQ(relu.Observation, "Pesée à l'entrée");
  EXPECT_EQ(relu.Genre, "Viande");  // held without its padding blanks
  EXPECT_EQ(relu.NumActe, -2);
}

TEST(FichierEnregistrements, LongTextsAreCutAndUnmappableCharactersBecomeQuestionMarks) {
  DossierTemporaire dossier;
  std::filesystem::create_directories("Agendas");
  FichierEnregistrements<EnrAgenda> f("\\Agendas\\Agenda.fic");
  EnrAgenda a = exempleAgenda();
  a.Genre = "Identification-très-longue-du-genre";
  a.Lot = "Lot \u4E2D";
  ASSERT_TRUE(f.ecrire(1, a));
  const std::string b = octets("\\Agendas\\Agenda.fic");
  // The cut falls on the encoded bytes: 14 for the first word, 1 for the hyphen, 4 for "très" with
  // its accent as one byte, 1 for the second hyphen, 20 in all.
  EXPECT_EQ(b.substr(12, 20), "Identification-tr\xE8s-");
  EXPECT_EQ(b.substr(114, 6), "Lot ? ");
}

TEST(FichierEnregistrements, ShortFileReadsAsFarAsItIsSound) {
  DossierTemporaire dossier;
  EnrAgenda a = exempleAgenda();
  std::string slot = EnrAgenda::disposition().encoderNeuf(a);
  poser("\\Agendas\\Agenda.fic", slot + slot.substr(0, 20));  // record 2 cut after 20 bytes
  FichierEnregistrements<EnrAgenda> f("\\Agendas\\Agenda.fic");
  // Only whole slots count: 294 bytes hold one record of 274, though reading record 2 still gives
  // what is there.
  EXPECT_EQ(f.nombreEnregistrements(), 1);
  // The 20 bytes left cover the number (2), the date (10) and the first 8 of the kind's 20, enough
  // for "Viande" and two blanks.
  const EnrAgenda deux = f.lire(2);
  EXPECT_EQ(deux.NumEnr, 7);
  EXPECT_EQ(deux.DateRdv, "07/03/2009");
  EXPECT_EQ(deux.Genre, "Viande");  // blanks where the file ended
  EXPECT_EQ(deux.Observation, "");
  const EnrAgenda trois = f.lire(3);
  EXPECT_EQ(trois.NumEnr, 0);
  EXPECT_EQ(trois.Objet, "");
  // As many records come back as were asked for, whatever the file holds; record n is at index n -
  // 1.
  const auto tous = f.lireJusqua(3);
  ASSERT_EQ(tous.size(), 3u);
  EXPECT_EQ(tous[0].Objet, "15 Aliment 1");
  EXPECT_EQ(tous[1].DateRdv, "07/03/2009");
  EXPECT_EQ(tous[2].Genre, "");
}

TEST(FichierEnregistrements, ReadFromTheLastRecordDown) {
  DossierTemporaire dossier;
  const auto& d = EnrAgenda::disposition();
  // 600 records (more than a piece of the reading), then 30 bytes of a 601st.
  std::string contenu;
  for (int n = 1; n <= 601; ++n) {
    EnrAgenda a = exempleAgenda();
    a.NumEnr = static_cast<std::int16_t>(n);
    a.Objet = "Objet " + std::to_string(n);
    contenu += d.encoderNeuf(a);
  }
  // The 30 bytes kept of record 601 hold its number, its date and 18 bytes of its kind; the object
  // starts at 34.
  contenu.resize(600u * 274u + 30u);
  poser("\\Agendas\\Agenda.fic", contenu);
  FichierEnregistrements<EnrAgenda> f("\\Agendas\\Agenda.fic");

  // From a count beyond the file: blank records, the short one completed, then every record down.
  std::vector<int> numeros;
  std::vector<std::string> objets;
  // The visitor receives the record number and a bare pointer to its slot, without a length, hence
  // the 274 given below. Returning true asks for the next record down.
  f.parcourirOctetsDepuisLaFin(603, [&](int n, const char* slot) {
    numeros.push_back(n);
    objets.push_back(d.decoderSlot(std::string_view(slot, 274)).Objet);
    return true;
  });
  ASSERT_EQ(numeros.size(), 603u);
  // Index i holds record 603 - i, so objets[3] is record 600 and objets[602] record 1.
  for (std::size_t i = 0; i < numeros.size(); ++i) EXPECT_EQ(numeros[i], 603 - static_cast<int>(i));
  EXPECT_EQ(objets[0], "");
  EXPECT_EQ(objets[1], "");
  EXPECT_EQ(objets[2], "") << "record 601 is cut before its object";
  // Decoding the 30 bytes alone shows that the number survived the cut, so the blank object above
  // comes from the cut and not from a record passed over.
  EXPECT_EQ(d.decoderSlot(std::string_view(contenu).substr(600u * 274u)).NumEnr, 601);
  EXPECT_EQ(objets[3], "Objet 600");
  EXPECT_EQ(objets[602], "Objet 1");

  // A visit that stops; a count below the file's end.
  numeros.clear();
  f.parcourirOctetsDepuisLaFin(300, [&](int n, const char*) {
    numeros.push_back(n);
    // Record 296 is noted before the visitor answers false, so it is the last one in the list.
    return n > 296;
  });
  EXPECT_EQ(numeros, (std::vector<int>{300, 299, 298, 297, 296}));
  numeros.clear();
  FichierEnregistrements<EnrAgenda>("\\Agendas\\Absent.fic").parcourirOctetsDepuisLaFin(2, [&](int n, const char* slot) {
    numeros.push_back(n);
    EXPECT_EQ(d.decoderSlot(std::string_view(slot, 274)).Objet, "");
    return true;
  });
  EXPECT_EQ(numeros, (std::vector<int>{2, 1})) << "a missing file reads as blank records";
}

TEST(FichierEnregistrements, RecordZeroAndPastTheLimitAreRefused) {
  DossierTemporaire dossier;
  std::filesystem::create_directories("Agendas");
  FichierEnregistrements<EnrAgenda> f("\\Agendas\\Agenda.fic");
  for (int n : {0, -1, kNumeroMax + 1}) {
    const Resultat r = f.ecrire(n, exempleAgenda());
    EXPECT_FALSE(r) << n;
    EXPECT_FALSE(r.message.empty());
  }
  // The number is checked before the file is opened for writing: a refusal must not leave an empty
  // file behind.
  EXPECT_FALSE(std::filesystem::exists("Agendas/Agenda.fic"));
  // Reading is more lenient than writing: record 0 gives a blank record, not an error.
  EXPECT_EQ(f.lire(0).NumEnr, 0);
}

TEST(FichierEnregistrements, FailedWriteIsReported) {
  DossierTemporaire dossier;
  // A folder where the file should be: the write cannot happen.
  std::filesystem::create_directories("Agendas/Agenda.fic");
  FichierEnregistrements<EnrAgenda> f("\\Agendas\\Agenda.fic");
  const Resultat r = f.ecrire(1, exempleAgenda());
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("\\Agendas\\Agenda.fic"), std::string::npos);
}

TEST(FichierEnregistrements, RewriteKeepsTheSpareBytesOfTheSlot) {
  // A layout shorter than its record length: the bytes past the fields belong to nobody.
  struct Court {
    std::int16_t Numero = 0;
    std::string Nom;
    static const Disposition<Court>& disposition() {
      // Number at 0 to 1, name at 2 to 5, slot of 10: bytes 6 to 9 belong to no field.
      static const Disposition<Court> d("Court", 10, {entier("Numero", 0, &Court::Numero), texte("Nom", 2, 4, &Court::Nom)});
      return d;
    }
  };
  DossierTemporaire dossier;
  poser("\\Identite\\Court.fic", std::string("\x01\x00" "abcd" "WXYZ", 10));
  FichierEnregistrements<Court> f("\\Identite\\Court.fic");
  Court c = f.lire(1);
  c.Nom = "xy";
  ASSERT_TRUE(f.ecrire(1, c));
  ASSERT_TRUE(f.ecrire(2, c));
  // Record 1 is patched in place and keeps WXYZ; record 2 did not exist, so its spare bytes are
  // zeros.
  EXPECT_EQ(octets("\\Identite\\Court.fic"), std::string("\x01\x00" "xy  " "WXYZ" "\x01\x00" "xy  " "\0\0\0\0", 20));
}

// The record of ten bytes of the batched writes and reads below.
struct Court2 {
  // The fields are filled by position in the test below, as in {7, "xy"}, so their order matters.
  std::int16_t Numero = 0;
  std::string Nom;
  static const Disposition<Court2>& disposition() {
    static const Disposition<Court2> d("Court2", 10, {entier("Numero", 0, &Court2::Numero), texte("Nom", 2, 4, &Court2::Nom)});
    return d;
  }
};

TEST(FichierEnregistrements, ManyRecordsWrittenWithTheFileOpenedOnceAsOneByOne) {
  DossierTemporaire dossier;
  poser("\\Identite\\Court.fic", std::string("\x01\x00" "abcd" "WXYZ" "\x02\x00" "efgh" "1234", 20));
  const FichierEnregistrements<Court2> f("\\Identite\\Court.fic");
  const Court2 a{7, "xy"}, b{8, "z"};
  // Starts at a value no write could give, so that the checks below prove it was set.
  int faits = -1;
  // Out of order, a rewrite, an append past a hole: each slot keeps its spare bytes, a new one zeros.
  ASSERT_TRUE(f.ecrirePlusieurs({{2, &a}, {1, &b}, {4, &a}}, faits));
  EXPECT_EQ(faits, 3);
  // Record 1 now holds b and record 2 holds a, each with its own spare bytes; record 3, the hole,
  // is ten zeros; record 4 is a with zeros after it.
  EXPECT_EQ(octets("\\Identite\\Court.fic"),
            std::string("\x08\x00" "z   " "WXYZ" "\x07\x00" "xy  " "1234", 20) + std::string(10, '\0') +
                std::string("\x07\x00" "xy  " "\0\0\0\0", 10));
  // A number out of range anywhere in the list: nothing written.
  const std::string avant = octets("\\Identite\\Court.fic");
  // Record 5 would be valid by itself: the whole list is checked before the first write.
  EXPECT_FALSE(f.ecrirePlusieurs({{5, &a}, {kNumeroMax + 1, &b}}, faits));
  EXPECT_EQ(faits, 0);
  EXPECT_EQ(octets("\\Identite\\Court.fic"), avant);
  // The records read back by their numbers, in the order asked; past the end a blank record;
  // numbers outside 1 to 32767 passed over.
  std::vector<std::pair<int, std::int16_t>> lus;
  f.parcourirOctetsNumeros({4, 1, 0, 9, kNumeroMax + 1}, [&](int n, const char* slot) {
    Court2 c{};
    Court2::disposition().decoder(slot, c);
    lus.emplace_back(n, c.Numero);
  });
  EXPECT_EQ(lus, (std::vector<std::pair<int, std::int16_t>>{{4, 7}, {1, 8}, {9, 0}}));

  // A disk full at the second of two appends: the first stays, the file ends where it did.
  essai::echouerALEcriture(2);
  const Resultat r = f.ecrirePlusieurs({{5, &b}, {6, &a}}, faits);
  // Put back to 0 ahead of the checks, so that the simulated failure does not reach later writes.
  essai::echouerALEcriture(0);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("\\Identite\\Court.fic"), std::string::npos);
  EXPECT_EQ(faits, 1);
  // The 40 bytes of before plus a complete record 5; no part of record 6 remains.
  EXPECT_EQ(octets("\\Identite\\Court.fic"), avant + std::string("\x08\x00" "z   " "\0\0\0\0", 10));
}

TEST(Compteur, ReadsWritesAndFallsBackToTheRecordCount) {
  DossierTemporaire dossier;
  std::filesystem::create_directories("Agendas");
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 0);  // nothing at all
  poser("\\Agendas\\Agenda.fic", std::string(274 * 3 + 10, 'x'));
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 3);  // missing count file: whole records
  // An empty file, text, a negative number and one above 32767 are each set aside, and the count
  // falls back to the whole records.
  for (const char* contenu : {"", "abc\r\n", "-4\r\n", "99999\r\n"}) {
    poser("\\Agendas\\CourAgenda.fic", contenu);
    EXPECT_EQ(lireCompteur(compteurs::Agenda), 3) << contenu;
  }
  poser("\\Agendas\\CourAgenda.fic", " 12 \r\n");
  // A valid count is taken as it stands, blanks around it allowed, even though the file holds only
  // 3 whole records.
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 12);
  ASSERT_TRUE(ecrireCompteur(compteurs::Agenda, 13));
  EXPECT_EQ(octets("\\Agendas\\CourAgenda.fic"), "13\r\n");
  int n = 0;
  ASSERT_TRUE(prochainNumero(compteurs::Agenda, n));
  // The next number follows the count, 13 + 1, and not the 3 records present.
  EXPECT_EQ(n, 14);
}

TEST(Compteur, AFullFileRefusesTheNextNumber) {
  DossierTemporaire dossier;
  poser("\\Agendas\\CourAgenda.fic", "32767\r\n");
  int n = 0;
  const Resultat r = prochainNumero(compteurs::Agenda, n);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("32767"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("Agendas/Agenda.fic"));
}

TEST(Listes, ReadingStopsAtALabelBelowZeroComparedUnsigned) {
  DossierTemporaire dossier;
  std::filesystem::create_directories("Propos/Animaux");
  // Reading ends at the first label whose first byte is below the character "0" (0x30). "0 zéro"
  // passes, being equal to it; " blanc" starts with 0x20 and ends the list. "É" is a byte above
  // 0x7F, which a signed comparison would take as negative, ending the list at its first row.
  const std::vector<EnrProposition> lignes = {ligneListe("Élevage", "", 1), ligneListe("0 zéro", "", 2),
                                              ligneListe(" blanc", "", 3), ligneListe("après", "", 4)};
  // Writing does not stop at the blank label: all four rows reach the file, as the second reading
  // below shows.
  ASSERT_TRUE(ecrireListe("\\Propos\\Animaux\\Test.fic", lignes));
  const auto lu = lireListe("\\Propos\\Animaux\\Test.fic");
  ASSERT_EQ(lu.size(), 2u);
  EXPECT_EQ(rognerDroite(lu[0].Libelle), "Élevage");
  EXPECT_EQ(lu[1].Numero, 2);
  // The readers that stop only at a character of code 0 read past the blank row.
  EXPECT_EQ(lireListe("\\Propos\\Animaux\\Test.fic", FinDeListe::CaractereNul).size(), 4u);
  // A missing list reads as no rows, unlike a missing record file, which gives blank records.
  EXPECT_TRUE(lireListe("\\Propos\\Animaux\\Absent.fic").empty());
}

// The same threshold as the reading above: a label refused here would hide itself and the rows
// after it. The hyphen is 0x2D, just below "0", and an empty label has no first character to pass
// the test.
TEST(Listes, AcceptableLabels) {
  EXPECT_TRUE(libelleAcceptable("Élevage"));
  EXPECT_TRUE(libelleAcceptable("0 zéro"));
  EXPECT_FALSE(libelleAcceptable(" blanc"));
  EXPECT_FALSE(libelleAcceptable("-tiret"));
  EXPECT_FALSE(libelleAcceptable(""));
}

}  // namespace
}  // namespace korvel
