// What a health intervention plans for each animal: the reminder, the treatment days and the
// milk-withdrawal days of its agenda entries, the last withdrawal day of its health state, the date
// the lines need, and the exact bytes of the agenda and state records written.
#include <gtest/gtest.h>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "FichierEnregistrements.h"
#include "OctetsAttendus.h"
#include "PlanificationSanitaire.h"

namespace korvel {
namespace {

using test::octets;
using test::poser;

// The members are given by position in the tests, all four as text, so swapping two of them would
// still compile and silently change what the cases mean.
struct L {
  std::string debut, fin, rappel, lait;
};

std::vector<EnrOrdo> lignes(const std::vector<L>& l) {
  std::vector<EnrOrdo> v;
  for (const L& x : l) {
    EnrOrdo o = EnrOrdo::disposition().vierge();
    o.DebutTraitement = x.debut;
    o.FinTraitement = x.fin;
    o.DateRappel = x.rappel;
    o.RemanenceLait = x.lait;
    v.push_back(o);
  }
  return v;
}

// The plan written as "objet date" items, for a readable comparison.
std::vector<std::string> lisible(const PlanSanitaire& p) {
  std::vector<std::string> v;
  for (const auto& e : p.entrees) v.push_back(e.objet + " " + e.date);
  return v;
}

// The plan is compared as a whole vector, so the order of the entries counts as well as their
// dates; an empty fin means that no withdrawal day is planned.
struct Cas {
  const char* nom;
  std::string dateInter;
  std::vector<L> lignes;
  std::vector<std::string> plan;
  std::string fin;
};

// The mask of a date left blank: it must count as no date, just as "" does in the case of the
// blank withdrawals.
const std::string V = "__/__/____";

// Treatment days run from the start to the day before the end, and the withdrawal starts the day
// after the end: 10 to 13 March with 3 days gives treatment on 10, 11 and 12, withdrawal on 14, 15
// and 16. Only the last line gives treatment days, while the withdrawal comes from the line whose
// own last day is latest: 8 + 5 = 13 beats 6 + 2 = 8. Without an end date, it counts from the
// intervention date.
TEST(PlanificationSanitaire, PlansTheReminderTheTreatmentDaysAndTheWithdrawalDays) {
  const std::vector<Cas> cas = {
      {"no line", "05/03/2010", {}, {}, ""},
      {"one line, treatment and withdrawal",
       "05/03/2010",
       {{"10/03/2010", "13/03/2010", V, "3"}},
       {"Traitement 10/03/2010", "Traitement 11/03/2010", "Traitement 12/03/2010", "Rémanence 14/03/2010",
        "Rémanence 15/03/2010", "Rémanence 16/03/2010"},
       "16/03/2010"},
      {"start and end on the same day", "05/03/2010", {{"10/03/2010", "10/03/2010", V, ""}}, {}, ""},
      {"end before start", "05/03/2010", {{"12/03/2010", "10/03/2010", V, ""}}, {}, ""},
      {"no end date: the withdrawal follows the intervention date",
       "05/03/2010",
       {{"05/03/2010", V, V, "2"}},
       {"Rémanence 06/03/2010", "Rémanence 07/03/2010"},
       "07/03/2010"},
      {"the reminder of the last line that has one, first",
       "05/03/2010",
       {{V, V, "01/04/2010", ""}, {V, V, "15/04/2010", ""}, {V, V, V, "1"}},
       {"Rappel 15/04/2010", "Rémanence 06/03/2010"},
       "06/03/2010"},
      {"only the last line's treatment days",
       "05/03/2010",
       {{"01/03/2010", "20/03/2010", V, ""}, {"06/03/2010", "08/03/2010", V, ""}},
       {"Traitement 06/03/2010", "Traitement 07/03/2010"},
       ""},
      {"last line shorter: the withdrawal of the line that ends last",
       "05/03/2010",
       {{"05/03/2010", "08/03/2010", V, "5"}, {"05/03/2010", "06/03/2010", V, "2"}},
       {"Traitement 05/03/2010", "Rémanence 09/03/2010", "Rémanence 10/03/2010", "Rémanence 11/03/2010",
        "Rémanence 12/03/2010", "Rémanence 13/03/2010"},
       "13/03/2010"},
      {"equal last days: the later line",
       "05/03/2010",
       {{V, "10/03/2010", V, "6"}, {V, "13/03/2010", V, "3"}},
       {"Rémanence 14/03/2010", "Rémanence 15/03/2010", "Rémanence 16/03/2010"},
       "16/03/2010"},
      {"a last line without withdrawal leaves the earlier line's",
       "05/03/2010",
       {{V, "07/03/2010", V, "2"}, {V, "09/03/2010", V, ""}},
       {"Rémanence 08/03/2010", "Rémanence 09/03/2010"},
       "09/03/2010"},
      {"a fraction adds no day", "05/03/2010", {{V, V, V, "2.5"}}, {"Rémanence 06/03/2010", "Rémanence 07/03/2010"},
       "07/03/2010"},
      {"less than one day plans nothing", "05/03/2010", {{V, V, V, "0.5"}}, {}, ""},
      {"blank withdrawals", "05/03/2010", {{V, V, V, ""}, {"", "", "", " "}}, {}, ""},
      {"a withdrawal across the year's end", "30/12/2009", {{V, V, V, "3"}},
       {"Rémanence 31/12/2009", "Rémanence 01/01/2010", "Rémanence 02/01/2010"}, "02/01/2010"},
      {"a date the box accepted rolls over", "29/02/2009", {{V, V, V, "1"}}, {"Rémanence 02/03/2009"}, "02/03/2009"},
      {"no intervention date and no end: no withdrawal", V, {{V, V, V, "3"}}, {}, ""},
  };
  for (const Cas& c : cas) {
    const PlanSanitaire p = planifierIntervention(c.dateInter, lignes(c.lignes));
    EXPECT_EQ(lisible(p), c.plan) << c.nom;
    EXPECT_EQ(p.finRemanence, c.fin) << c.nom;
  }
}

// 9999999999 does not fit a 32-bit integer, so the day count has to be bounded before it becomes
// one. Agenda numbers stop at 32767: 32768 entries are one too many even for an empty agenda, so
// the numbering refuses them.
TEST(PlanificationSanitaire, AWithdrawalLongerThanTheAgendaStopsAtWhatNoSaveCanWrite) {
  const PlanSanitaire p = planifierIntervention("05/03/2010", lignes({{V, V, V, "9999999999"}}));
  EXPECT_EQ(p.entrees.size(), 32768u);
}

TEST(PlanificationSanitaire, TheDateIsRequiredByLinesWithTreatmentDatesOrAMilkWithdrawal) {
  EXPECT_FALSE(dateInterventionRequise(V, {}));
  EXPECT_FALSE(dateInterventionRequise(V, lignes({{V, V, "01/04/2010", ""}}))) << "a reminder needs no date";
  EXPECT_TRUE(dateInterventionRequise(V, lignes({{"01/03/2010", V, V, ""}})));
  EXPECT_TRUE(dateInterventionRequise(V, lignes({{V, "01/03/2010", V, ""}})));
  // Half a day plans no withdrawal day, yet it makes the date required: what counts is that the
  // field is filled in, not the days it yields.
  EXPECT_TRUE(dateInterventionRequise("", lignes({{V, V, V, "0.5"}})));
  EXPECT_FALSE(dateInterventionRequise("05/03/2010", lignes({{"01/03/2010", "09/03/2010", V, "3"}})));
}

// Both parts are trimmed; a band that is empty or "0" is left out along with its separating blank.
TEST(PlanificationSanitaire, TheAnimalOfAnEntryIsItsNumberFollowedByItsBand) {
  EXPECT_EQ(animalAgenda(" FR1234 ", "07"), "FR1234 07");
  EXPECT_EQ(animalAgenda("FR1234", " 7 "), "FR1234 7");
  EXPECT_EQ(animalAgenda("FR1234", "0"), "FR1234");
  EXPECT_EQ(animalAgenda("FR1234", ""), "FR1234");
}

TEST(PlanificationSanitaire, WritesTheEntriesAndTheStateByteForByte) {
  test::DossierTemporaire dossier;
  poser(std::string(compteurs::Agenda.chemin), "0\r\n");
  // No start date, so no treatment day; the reminder and the single withdrawal day, 6 March + 1,
  // make two entries.
  const PlanSanitaire p = planifierIntervention("05/03/2010", lignes({{V, "06/03/2010", "20/03/2010", "1"}}));
  int premier = 0;
  ASSERT_TRUE(numerosAgenda(static_cast<int>(p.entrees.size()), premier));
  EXPECT_EQ(premier, 1);
  // Ten characters longer than the field: the record must keep the first 120 and not run into the
  // next one.
  const std::string observation(130, 'o');
  const auto entrees = entreesAgendaPlan(p, {12, "FR1234  ", "07", "0001 Brebis"}, observation, premier);
  ASSERT_TRUE(ecrireEntreesAgenda(entrees));
  // The expected record, rebuilt field by field: 2 + 10 + 20 + 2 + 40 + 40 + 40 + 120 = 274 bytes,
  // the numbers taking two bytes each, with no separator between records.
  const auto entree = [&](int n, const std::string& date, const std::string& objet) {
    return test::Octets()
        .e(n)
        .t(date, 10)
        .t("Sanitaire", 20)
        .e(12)
        .t(objet, 40)
        .t("FR1234 07", 40)
        .t("0001 Brebis", 40)
        .t(std::string(120, 'o'), 120)
        .str();
  };
  EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), entree(1, "20/03/2010", "Rappel") + entree(2, "07/03/2010", "Rémanence"));
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 0) << "the count is the save's to raise";

  // The state: three fields changed, every other byte as it was.
  std::string ancien(246 * 2, '\0');
  // Letters that follow the position make a misplaced write visible: 246 leaves 12 when divided by
  // 26, so record 1 starts with A and record 2 with M.
  for (std::size_t i = 0; i < ancien.size(); ++i) ancien[i] = static_cast<char>('A' + i % 26);
  poser("\\Identite\\Etat.fic", ancien);
  poser("\\Identite\\CourIdentites.fic", "2\r\n");
  ASSERT_TRUE(ecrireEtatSanitaire(2, "Mammite", "05/03/2010", p.finRemanence));
  std::string attendu = ancien;
  // Record 2 starts at byte 246, and the three fields sit side by side from its byte 82: 40 + 10 +
  // 10 = 60 bytes replaced, from 328 to 387.
  attendu.replace(246 + 82, 60, test::Octets().t("Mammite", 40).t("05/03/2010", 10).t("07/03/2010", 10).str());
  EXPECT_EQ(octets("\\Identite\\Etat.fic"), attendu);

  // No state record for an animal outside the register.
  EXPECT_FALSE(animalAvecEtat(0));
  // The count file says 2, so 3 is the first number outside the register; 0 is outside too, as
  // records are numbered from 1.
  EXPECT_FALSE(animalAvecEtat(3));
  const Resultat r = ecrireEtatSanitaire(3, "Mammite", "05/03/2010", "07/03/2010");
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("Etat.fic"), std::string::npos) << r.message;
  EXPECT_EQ(octets("\\Identite\\Etat.fic"), attendu);
}

TEST(PlanificationSanitaire, TheAgendaNumbersAreRefusedWholeWhenTheAgendaIsFull) {
  test::DossierTemporaire dossier;
  poser(std::string(compteurs::Agenda.chemin), "32760\r\n");
  int premier = 0;
  // 32760 + 7 = 32767, the last number allowed; with one entry more the whole group is refused, so
  // a plan is not numbered in part.
  EXPECT_TRUE(numerosAgenda(7, premier));
  EXPECT_EQ(premier, 32761);
  const Resultat r = numerosAgenda(8, premier);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("Agenda.fic"), std::string::npos) << r.message;
  EXPECT_TRUE(numerosAgenda(0, premier));
  EXPECT_EQ(premier, 0);
}

}  // namespace
}  // namespace korvel
