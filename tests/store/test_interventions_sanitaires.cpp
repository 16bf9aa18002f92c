// The rules of the health interventions: the scan that skips deleted and never-written records and
// stops at the file's end, the numbers of an intervention on several animals, the summary of its
// prescription lines, and the two deletion marks with their exact bytes.
#include <gtest/gtest.h>

#include <tuple>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "OctetsAttendus.h"
#include "PlanEcriture.h"

namespace korvel {
namespace {

using test::octets;
using test::poser;

// Exercises the health interventions on files placed by hand: the scans over whole records, the
// choice of new numbers, the summary drawn from prescription lines, and two ways of marking a
// record deleted. A save goes in steps whose order matters: numerosInterventions names the first
// free number and writes nothing, ecrireIntervention fills each slot, and the count is advanced
// last. Expected files are composed from 788-byte slots, so comparing a whole file also shows what
// was left untouched.
const char* const kMedic = "\\Sanitaire\\Medic.fic";
const char* const kCourMedic = "\\Sanitaire\\CourMedic.fic";

// The record number is left blank, since slot or ecrireIntervention supplies it. The many filled
// fields matter to the deletion tests, which have to show what each mark wipes or keeps.
EnrMedic intervention(const std::string& numero, int animal, const std::string& objet = "Piétin") {
  EnrMedic e = EnrMedic::disposition().vierge();
  e.NumAnimal = static_cast<std::int16_t>(animal);
  e.NumNational = numero;
  e.Bande = 7;
  e.Nom = "Rosette";
  e.Lot = "0001 Brebis";
  e.DateInter = "05/03/2010";
  e.TypeInter = 1;
  e.Intervenant = "Dr Martin";
  e.Objet = objet;
  e.NumOrdonnance = "0012";
  e.Observation = "Boiterie avant gauche";
  e.DebutTraitement = "05/03/2010";
  e.FinTraitement = "09/03/2010";
  e.Rappel = "Non";
  e.RemanenceLait = "3";
  return e;
}

// Works on a copy, so the caller's record is unchanged. The number stored in the record has to
// match its position for the bytes to equal those of ecrireIntervention.
std::string slot(int n, const EnrMedic& e) {
  EnrMedic x = e;
  x.NumEnr = static_cast<std::int16_t>(n);
  return EnrMedic::disposition().encoderNeuf(x);
}

std::vector<int> listees() {
  std::vector<int> n;
  parcourirInterventions([&](int k, const EnrMedic&) { n.push_back(k); });
  return n;
}

// --- The scan -------------------------------------------------------------------------------------

TEST(InterventionsSanitaires, TheScanSkipsDeletedAndUnwrittenRecordsAndStopsAtTheFilesEnd) {
  test::DossierTemporaire dossier;
  EnrMedic efface = intervention("FR1", 1);
  efface.NumNational = "@@@";
  // Record 1 is live, 2 deleted, 3 all zeros, 4 live, and 5 is cut after 400 of its 788 bytes, so
  // the file has four whole records.
  poser(kMedic, slot(1, intervention("FR1", 1)) + slot(2, efface) + std::string(788, '\0') +
                    slot(4, intervention("FR4", 4)) + slot(5, intervention("FR5", 5)).substr(0, 400));
  poser(kCourMedic, "0\r\n");
  EXPECT_TRUE(listees().empty()) << "a count of 0 lists nothing";

  poser(kCourMedic, "4\r\n");
  EXPECT_EQ(listees(), (std::vector<int>{1, 4}));
  // The count now runs past the file. The smaller of the two bounds the scan, min(9, 4) = 4, so
  // the cut record 5 is not read.
  poser(kCourMedic, "9\r\n");
  EXPECT_EQ(derniereIntervention(), 4) << "a count ahead of a short file names nothing past its whole records";
  EXPECT_EQ(listees(), (std::vector<int>{1, 4}));

  // Reading one record follows the same rules as the scan and gives no value, rather than a blank
  // record, for a number that holds nothing live.
  EXPECT_FALSE(lireIntervention(0));
  EXPECT_FALSE(lireIntervention(2)) << "deleted";
  EXPECT_FALSE(lireIntervention(3)) << "never written";
  EXPECT_FALSE(lireIntervention(5)) << "past the file's whole records";
  ASSERT_TRUE(lireIntervention(4));
  EXPECT_EQ(lireIntervention(4)->NumNational, "FR4");

  // The listed ones, in file order, each once.
  std::vector<int> vus;
  // The request is out of order and holds a repeat, a deleted record and numbers below 1 or past
  // the end; these are dropped without an error.
  parcourirInterventions({4, 2, 0, 1, 4, 9, -3}, [&](int k, const EnrMedic& e) {
    vus.push_back(k);
    EXPECT_EQ(e.NumNational, k == 1 ? "FR1" : "FR4");
  });
  EXPECT_EQ(vus, (std::vector<int>{1, 4}));
}

TEST(InterventionsSanitaires, EachAnimalsLastInterventionByRecordNumberInOneReadingFromTheEnd) {
  test::DossierTemporaire dossier;
  EnrMedic efface = intervention("@@@", 2);
  EnrMedic ancienne = intervention("FR2", 2, "Mammite");
  ancienne.DateInter = "01/01/2011";
  // Animal 2: record 1 dated later than record 3, which is its last; record 4 deleted. Animal 5:
  // record 2. Animal 7: nothing. A slot never written, a record of animal 0.
  poser(kMedic, slot(1, ancienne) + slot(2, intervention("FR5", 5)) + slot(3, intervention("FR2", 2, "Piétin")) +
                    slot(4, efface) + std::string(788, '\0') + slot(6, intervention("FR0", 0)));
  poser(kCourMedic, "6\r\n");
  std::vector<std::tuple<int, int, std::string>> vus;
  // Animal 2 is asked for twice but handed over once, with record 3: record 4 is deleted, and
  // record 1 is lower whatever its date. Animal 7 has no record, 0 is not taken as an animal even
  // though record 6 carries it, and 40000 fits no 16-bit animal number.
  parcourirDernieresInterventions({2, 7, 5, 2, 0, 40000}, [&](int animal, int n, const EnrMedic& e) {
    vus.emplace_back(animal, n, e.Objet);
  });
  EXPECT_EQ(vus, (std::vector<std::tuple<int, int, std::string>>{{2, 3, "Piétin"}, {5, 2, "Piétin"}}));
  vus.clear();
  // With no animal asked for there is no visit, although the file holds live records.
  parcourirDernieresInterventions({}, [&](int a, int n, const EnrMedic&) { vus.emplace_back(a, n, ""); });
  EXPECT_TRUE(vus.empty());
}

// --- Numbers of a save ---------------------------------------------------------------------------------

TEST(InterventionsSanitaires, NumbersOfTheAnimalsOfOneIntervention) {
  struct Cas {
    const char* nom;
    int compte;       // CourMedic.fic
    int enregistres;  // whole records in Medic.fic
    int animaux;
    int premier;      // 0: refused
  };
  // The first number is one past the larger of the count and the whole records, so that no
  // existing record is overwritten: count 2 with 4 records gives 5, count 7 with 5 records gives
  // 8. The whole batch must fit below 32768: after 32765, two animals take 32766 and 32767; after
  // 32766, the second would need 32768 and both are refused.
  const Cas cas[] = {
      {"empty file", 0, 0, 3, 1},
      {"count and file agree", 5, 5, 2, 6},
      {"count behind its file", 2, 4, 1, 5},
      {"count ahead of its file", 7, 5, 2, 8},
      {"the last two slots", 32765, 0, 2, 32766},
      {"one too many", 32766, 0, 2, 0},
  };
  for (const Cas& c : cas) {
    test::DossierTemporaire dossier;
    std::string fichier;
    for (int n = 1; n <= c.enregistres; ++n) fichier += slot(n, intervention("FR" + std::to_string(n), n));
    poser(kMedic, fichier);
    poser(kCourMedic, std::to_string(c.compte) + "\r\n");
    // No valid number is -1, so a success that did not set the result would show.
    int premier = -1;
    const Resultat r = numerosInterventions(c.animaux, premier);
    if (c.premier == 0) {
      EXPECT_FALSE(r) << c.nom;
      EXPECT_NE(r.message.find("plein"), std::string::npos) << c.nom << ": " << r.message;
    } else {
      EXPECT_TRUE(r) << c.nom << ": " << r.message;
      EXPECT_EQ(premier, c.premier) << c.nom;
    }
    EXPECT_EQ(octets(kMedic), fichier) << c.nom << ": taking numbers writes nothing";
  }
}

TEST(InterventionsSanitaires, ThreeAnimalsMakeThreeRecordsAndDeletingTheSecondLeavesTheOthers) {
  test::DossierTemporaire dossier;
  poser(kCourMedic, "0\r\n");
  int premier = 0;
  ASSERT_TRUE(numerosInterventions(3, premier));
  ASSERT_EQ(premier, 1);
  // Each animal of the intervention gets a record of its own, at consecutive numbers from premier.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ecrireIntervention(premier + i, intervention("FR" + std::to_string(i + 1), i + 1)));
  // The count moves once, to the last number written, 1 + 2 = 3. Until then the scan does not
  // reach the new records, so a save interrupted before this step lists none of them.
  ASSERT_TRUE(avancerCompteur(compteurs::Medic, premier + 2));
  EXPECT_EQ(octets(kMedic), slot(1, intervention("FR1", 1)) + slot(2, intervention("FR2", 2)) + slot(3, intervention("FR3", 3)));
  EXPECT_EQ(octets(kCourMedic), "3\r\n");

  ASSERT_TRUE(effacerIntervention(2));
  EXPECT_EQ(listees(), (std::vector<int>{1, 3}));
  // Deletion leaves the count alone; lowering it to 2 would hide the live record 3.
  EXPECT_EQ(octets(kCourMedic), "3\r\n");
  ASSERT_TRUE(numerosInterventions(1, premier));
  EXPECT_EQ(premier, 4) << "a deleted record keeps its number";
}

// --- Summary of the prescription lines -------------------------------------------------------------------

EnrOrdo ligne(const std::string& debut, const std::string& fin, const std::string& rappel = "__/__/____",
              const std::string& lait = "", const std::string& viande = "", const std::string& traites = "") {
  // The values are set as texts: a date left empty may be "__/__/____" or "", and quantities stay
  // text until the summary compares them.
  EnrOrdo o = EnrOrdo::disposition().vierge();
  o.Nom = "Oxytétracycline";
  o.DebutTraitement = debut;
  o.FinTraitement = fin;
  o.DateRappel = rappel;
  o.RemanenceLait = lait;
  o.RemanenceViande = viande;
  o.TraitesEliminees = traites;
  return o;
}

TEST(InterventionsSanitaires, SummaryOfThePrescriptionLines) {
  struct Cas {
    const char* nom;
    std::string date;
    std::vector<EnrOrdo> lignes;
    ResumeOrdonnance attendu;
  };
  // The day of the intervention, from which both the start and the end of the treatment are first
  // taken.
  const std::string d = "10/03/2010";
  // The start is the earliest and the end the latest among the intervention's date and the lines'
  // dates, compared as dates: as text, "20/03/2010" would beat "05/01/2011". A reminder date on
  // one line is enough for "Oui". Quantities are compared as numbers but copied as typed, and a
  // later line must be strictly larger to replace an earlier one: "12" stays against "12.0", and
  // "0" leaves the text empty.
  const Cas cas[] = {
      {"no line", d, {}, {d, d, "Non", "", "", ""}},
      {"a line inside the intervention's day", d, {ligne(d, d)}, {d, d, "Non", "", "", ""}},
      {"a start before the date moves the start back; an end before it leaves the date",
       d, {ligne("02/03/2010", "08/03/2010")}, {"02/03/2010", d, "Non", "", "", ""}},
      {"the latest end of the lines, across a year", d,
       {ligne(d, "20/03/2010"), ligne(d, "05/01/2011"), ligne(d, "31/12/2010")}, {d, "05/01/2011", "Non", "", "", ""}},
      {"a line without end date does not move the end", d, {ligne("__/__/____", "__/__/____"), ligne(d, "")},
       {d, d, "Non", "", "", ""}},
      {"a reminder date typed on one line", d, {ligne(d, d), ligne(d, d, "10/04/2010")}, {d, d, "Oui", "", "", ""}},
      {"milk 3 and 12: the larger as a number", d, {ligne(d, d, "__/__/____", "3"), ligne(d, d, "__/__/____", "12")},
       {d, d, "Non", "12", "", ""}},
      {"equal values keep the first line's text", d,
       {ligne(d, d, "__/__/____", "12", "7", "4"), ligne(d, d, "__/__/____", "12.0", "7.0", "04")},
       {d, d, "Non", "12", "7", "4"}},
      {"each quantity from its own line", d,
       {ligne(d, d, "__/__/____", "2.5", "28", ""), ligne(d, d, "__/__/____", "", "30", "6"), ligne(d, d, "", "0", "9", "")},
       {d, d, "Non", "2.5", "30", "6"}},
      {"values of 0 leave the summary empty", d, {ligne(d, d, "__/__/____", "0", "0", "")}, {d, d, "Non", "", "", ""}},
      {"an intervention without date takes the lines' dates", "__/__/____",
       {ligne("06/03/2010", "09/03/2010"), ligne("04/03/2010", "07/03/2010")}, {"04/03/2010", "09/03/2010", "Non", "", "", ""}},
  };
  for (const Cas& c : cas) {
    const ResumeOrdonnance r = resumerOrdonnance(c.date, c.lignes);
    // Each field is checked apart, so that a failure names both the case and the field.
    EXPECT_EQ(r.DebutTraitement, c.attendu.DebutTraitement) << c.nom;
    EXPECT_EQ(r.FinTraitement, c.attendu.FinTraitement) << c.nom;
    EXPECT_EQ(r.Rappel, c.attendu.Rappel) << c.nom;
    EXPECT_EQ(r.RemanenceLait, c.attendu.RemanenceLait) << c.nom;
    EXPECT_EQ(r.RemanenceViande, c.attendu.RemanenceViande) << c.nom;
    EXPECT_EQ(r.TraitesEliminees, c.attendu.TraitesEliminees) << c.nom;
  }
  EnrMedic e = intervention("FR1", 1);
  // The values go by position: start, end, reminder, milk, meat, milkings. All are texts, so two
  // of them swapped would still compile. The "Non" and "3" set by the helper have to be
  // overwritten here.
  appliquerResume(e, {"01/03/2010", "12/03/2010", "Oui", "5", "28", "10"});
  EXPECT_EQ(e.DebutTraitement, "01/03/2010");
  EXPECT_EQ(e.FinTraitement, "12/03/2010");
  EXPECT_EQ(e.Rappel, "Oui");
  EXPECT_EQ(e.RemanenceLait, "5");
  EXPECT_EQ(e.RemanenceViande, "28");
  EXPECT_EQ(e.TraitesEliminees, "10");
}

// --- Deletion marks ----------------------------------------------------------------------------------------

TEST(InterventionsSanitaires, TheRegistersMarkEmptiesTheSlotButForTheMark) {
  test::DossierTemporaire dossier;
  const std::string un = slot(1, intervention("FR1", 1)), trois = slot(3, intervention("FR3", 3));
  poser(kMedic, un + slot(2, intervention("FR2", 2)) + trois);
  poser(kCourMedic, "3\r\n");
  ASSERT_TRUE(effacerIntervention(2));
  // 4 + 20 + 764 = 788 bytes. The record number at the front goes to zero with the rest, so a
  // record deleted this way is known by its mark and its position, not by its stored number.
  const std::string marque = std::string(4, '\0') + "@@@" + std::string(17, ' ') + std::string(764, '\0');
  EXPECT_EQ(octets(kMedic), un + marque + trois);
  EXPECT_EQ(octets(kCourMedic), "3\r\n");
}

TEST(InterventionsSanitaires, TheAnimalsMarkKeepsTheOtherFields) {
  test::DossierTemporaire dossier;
  EnrMedic sansAnimal = intervention("FR0001", 0);
  EnrMedic autreAnimal = intervention("FR0001", 5);
  EnrMedic autreNumero = intervention("FR0002", 3);
  EnrMedic dejaEfface = intervention("@@@", 3);
  // Numbers are compared without their outer blanks, which is why record 6 matches. Record 3 has
  // the right number but belongs to animal 5, record 4 has the right animal but another number,
  // and record 5 is already deleted. Record 2, tied to no animal, is taken on its number alone.
  const std::string avant = slot(1, intervention("FR0001", 3)) + slot(2, sansAnimal) + slot(3, autreAnimal) +
                            slot(4, autreNumero) + slot(5, dejaEfface) + slot(6, intervention("  FR0001  ", 3, "Mammite"));
  poser(kMedic, avant);
  poser(kCourMedic, "6\r\n");
  PlanEcriture plan;
  // The marks go through the plan, so executer has to succeed before the file can be compared.
  planifierMarqueInterventionsAnimal(plan, " FR0001 ", 3);
  ASSERT_TRUE(plan.executer());

  // Records 1, 2 and 6 marked: "@@@" and 17 blanks in the national number, every other byte kept.
  std::string attendu = avant;
  // The national number of record n starts at (n - 1) * 788 + 4: byte 4 for record 1, 792 for
  // record 2, 3944 for record 6. Unlike effacerIntervention, this mark leaves the treatment itself
  // readable in the file.
  for (int n : {1, 2, 6}) attendu.replace(static_cast<std::size_t>(n - 1) * 788 + 4, 20, "@@@" + std::string(17, ' '));
  EXPECT_EQ(octets(kMedic), attendu);
  EXPECT_EQ(octets(kCourMedic), "6\r\n");
}

}  // namespace
}  // namespace korvel
