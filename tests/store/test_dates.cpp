#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dates.h"
#include "Texte.h"

namespace korvel {
namespace {

TEST(Dates, KeysAndPresence) {
  EXPECT_EQ(cleDate("07/03/2009"), "20090307");
  EXPECT_EQ(cleDate(" 31/12/2008 "), "20081231");
  EXPECT_LT(cleDate("31/12/2008"), cleDate("01/01/2009"));
  // The key written into a buffer is the key made, for every text a date field may hold.
  for (const char* t : {"07/03/2009", " 31/12/2008 ", "", "          ", "__/__/____", "1/1/2009", "01/02/03",
                        "01/02/2009 12:00", "\xC3\xA91/02/2009", "  ab/cd/efgh  ", "01/02/2009\t"}) {
    char cle[8];
    EXPECT_EQ(cleDateDans(t, cle), cleDate(t)) << t;
  }
  EXPECT_TRUE(datePresente("01/01/2009"));
  for (const char* absente : {"", "          ", "__/__/____", "00/01/2009", "ab/01/2009"})
    EXPECT_FALSE(datePresente(absente)) << absente;
}

TEST(Dates, KeysOfAnyText) {
  const std::pair<const char*, const char*> cas[] = {
      {"07/03/2009", "20090307"}, {" 31/12/2008 ", "20081231"}, {"__/__/____", "________"}, {"", ""},
      {"          ", ""},          {"Oui", "OuiOu"},             {"Non", "NonNo"},          {"1/3/2010", "2010/21/"},
      {"Été", "ÉtéÉt"},
  };
  for (const auto& [texte, cle] : cas) EXPECT_EQ(cleDateLibre(texte), cle) << texte;
  // The words of a reminder column sort after every date and before an empty box.
  EXPECT_GT(cleDateLibre("Non"), cleDateLibre("31/12/2099"));
  EXPECT_LT(cleDateLibre("Oui"), cleDateLibre("__/__/____"));
}

TEST(Texte, BandsAndLastCharacters) {
  const std::pair<int, const char*> bandes[] = {{0, "00"}, {5, "05"}, {12, "12"}, {112, "112"}, {-3, "-03"}, {-32768, "-32768"}};
  for (const auto& [bande, texte] : bandes) EXPECT_EQ(texteBande(bande), texte) << bande;
  EXPECT_EQ(derniersCaracteres("FR4000012345", 5), "12345");
  EXPECT_EQ(derniersCaracteres("Fé", 5), "Fé");
  EXPECT_EQ(derniersCaracteres("abcdéf", 2), "éf");
  EXPECT_EQ(derniersCaracteres("", 5), "");
}

TEST(Dates, DayArithmeticRollsOver) {
  struct Cas {
    const char* date;
    long jours;
    const char* attendu;
  };
  const Cas cas[] = {
      {"28/02/2009", 1, "01/03/2009"},  {"28/02/2008", 1, "29/02/2008"}, {"31/12/2008", 1, "01/01/2009"},
      {"29/02/2009", 0, "01/03/2009"},  // a 29 February of a common year rolls over
      {"31/04/2009", 0, "01/05/2009"},  {"15/01/2009", 145, "09/06/2009"}, {"01/03/2009", -1, "28/02/2009"},
      {"00/03/2009", 0, "28/02/2009"},  {"15/13/2009", 0, "15/01/2010"},
  };
  for (const auto& c : cas) EXPECT_EQ(ajouterJours(c.date, c.jours), c.attendu) << c.date << " + " << c.jours;
  EXPECT_EQ(ajouterJours("__/__/____", 3), "");
  EXPECT_EQ(ecartJours("31/12/2008", "01/01/2009"), 1);
  EXPECT_EQ(ecartJours("01/01/2009", "01/01/2008"), -366);
  EXPECT_FALSE(ecartJours("", "01/01/2008").has_value());
}

TEST(Dates, Ages) {
  struct Cas {
    long jours;
    const char* texte;
  };
  const Cas cas[] = {{0, "0 jours"}, {45, "45 jours"}, {179, "179 jours"}, {180, "5 mois"},
                     {183, "6 mois"}, {200, "6 mois"}, {366, "12 mois"}};
  for (const auto& c : cas) EXPECT_EQ(texteAge(c.jours), c.texte) << c.jours;
  EXPECT_EQ(ageAnimal("01/01/2009", "15/02/2009"), "45 jours");
  EXPECT_EQ(ageAnimal("15/02/2009", "01/01/2009"), "45 jours");
  EXPECT_EQ(ageAnimal("", "15/02/2009"), "");
  EXPECT_EQ(ageAnimal("01/01/2009", ""), "");
  // Sort keys: ages in days and in months compare in days.
  EXPECT_EQ(cleTriAge("45 jours"), "0045");
  EXPECT_EQ(cleTriAge("2 mois"), "0061");
  EXPECT_EQ(cleTriAge("12 mois"), "0366");
  EXPECT_EQ(cleTriAge(""), "0000");
}

TEST(Dates, AgesAtOneDayAreThoseOfEachDayPair) {
  const char* jours[] = {"15/02/2009", "", "__/__/____", "00/00/0000", "31/02/2009", "1/2/2009", "abc", " 01/01/2009 "};
  const char* naissances[] = {"01/01/2009", "15/02/2009", "16/02/2009", "", "__/__/____", "00/00/0000",
                              "29/02/2008", "01/01/1990", "1/2/2009",   "xx/yy/zzzz", " 01/01/2009"};
  for (const char* j : jours) {
    const AgesAuJour ages(j);
    for (const char* n : naissances) {
      EXPECT_EQ(ages.jours(n), ageJours(n, j)) << n << " / " << j;
      EXPECT_EQ(ages.texte(n), ageAnimal(n, j)) << n << " / " << j;
    }
  }
}

TEST(Dates, DayNames) {
  EXPECT_EQ(numeroJourSemaine("17/12/2026"), 5);  // a Thursday
  EXPECT_EQ(numeroJourSemaine("07/03/2009"), 7);  // a Saturday
  EXPECT_EQ(jourSemaine(1), "Dim");
  EXPECT_EQ(jourSemaine(7), "Sam");
  EXPECT_EQ(jourSemaine(0), "");
  EXPECT_EQ(jourSemaine(8), "");
  EXPECT_EQ(nomJourComplet(2), "Lundi ");
  EXPECT_EQ(dateDuJourSysteme().size(), 10u);
}

TEST(Texte, LeadingNumbers) {
  EXPECT_DOUBLE_EQ(nombreEnTete("  12.5kg"), 12.5);
  EXPECT_DOUBLE_EQ(nombreEnTete("3,5"), 3);
  EXPECT_DOUBLE_EQ(nombreEnTete("-2"), -2);
  EXPECT_DOUBLE_EQ(nombreEnTete("abc"), 0);
  EXPECT_DOUBLE_EQ(nombreEnTete("07/03/2009"), 7);
  EXPECT_EQ(entierEnTete(" 0012ab"), 12);
  EXPECT_EQ(rogner("  a b  "), "a b");
  EXPECT_EQ(completerA("é", 3), "é  ");
  EXPECT_EQ(completerA("abcd", 2), "ab");
}

TEST(Dates, StaysOverAPeriodBothDaysIncludedOpenEndsRunningOn) {
  struct Cas {
    const char* du;
    const char* au;
    const char* debut;
    const char* fin;
    bool liste;
  };
  const char* const vide = "__/__/____";
  const Cas cas[] = {
      {"01/01/2010", "31/01/2010", "01/02/2010", "28/02/2010", false},  // ended the day before
      {"01/01/2010", "01/02/2010", "01/02/2010", "28/02/2010", true},   // ends on the first day
      {"28/02/2010", "15/03/2010", "01/02/2010", "28/02/2010", true},   // begins on the last day
      {"01/03/2010", "15/03/2010", "01/02/2010", "28/02/2010", false},  // begins the day after
      {"15/01/2010", "15/03/2010", "01/02/2010", "28/02/2010", true},   // spans the period
      {"01/01/2000", vide, "01/02/2010", "28/02/2010", true},           // still running
      {"01/01/2000", "          ", "01/02/2010", "28/02/2010", true},   // end never written
      {"01/03/2010", vide, "01/02/2010", "28/02/2010", false},          // running, begun after
      {vide, "31/01/2010", "01/02/2010", "28/02/2010", false},          // a start left empty sorts after every date
      {"          ", "31/01/2010", "01/01/2010", "28/02/2010", true},   // a blank start is never too late
      {"01/01/2010", "31/01/2010", vide, "28/02/2010", false},          // empty beginning: only open stays
      {"01/01/2010", vide, vide, "28/02/2010", true},
      {"01/01/2030", "31/01/2030", "01/02/2010", vide, true},           // empty end: nothing left out for its start
      {vide, vide, "01/02/2010", vide, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(dansLaPeriode(c.du, c.au, cleDate(c.debut), cleDate(c.fin)), c.liste)
        << c.du << " - " << c.au << " over " << c.debut << " - " << c.fin;
}

// The period test orders keys as their bytes do, a byte above 127 after every digit, keys of any
// length (an empty box, a short text) as the texts compare.
TEST(Dates, StaysOverAPeriodCompareKeysAsTheirBytes) {
  const auto attendu = [](std::string_view du, std::string_view au, const std::string& debut, const std::string& fin) {
    const std::string finSejour = cleDate(au);
    if (finSejour < debut && entierEnTete(finSejour) > 0) return false;
    return !(cleDate(du) > fin);
  };
  const std::vector<std::string> dates = {"01/02/2010", "28/02/2010", "31/12/1999", "01/01/2011", "__/__/____",
                                          "          ", "", "1/2/2010", " 01/02/2010 ", "99/99/9999",
                                          "\xe9\xe9/02/2010", "01/\xff\xff/2010", "01/02/\xe9" "2010", "00/00/0000",
                                          "01/02/2010x", "a1/02/2010"};
  for (const std::string& du : dates)
    for (const std::string& au : dates)
      for (const std::string& d : dates)
        for (const std::string& f : dates) {
          const std::string debut = cleDate(d), fin = cleDate(f);
          EXPECT_EQ(dansLaPeriode(du, au, debut, fin), attendu(du, au, debut, fin))
              << du << " - " << au << " over " << d << " - " << f;
          // Keys of other lengths than a date's.
          EXPECT_EQ(dansLaPeriode(du, au, d, f), attendu(du, au, d, f)) << du << " - " << au << " over keys " << d << " - " << f;
        }
}

}  // namespace
}  // namespace korvel
