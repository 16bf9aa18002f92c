// The growth figures apart from any window, as tables of inputs and the texts of the boxes they give:
// the means of the animals weighed, the nearest reference age, the figures of a total weight
// (rounding, deviations, the missing reference, divisions that cannot be made), the shift of the age
// with the weighing date, the two estimates and the series of the growth chart.
#include <gtest/gtest.h>

#include "FiguresCroissance.h"

namespace korvel {
namespace {

// Feeds tables of texts to the growth calculations and compares the texts they return, with no
// window or file involved. The mean age and birth weight of the animals weighed, with the nearest
// reference age, are the kind of input that the figures of a total weight need; the daily gain
// from those figures then serves both estimates. Numbers are read from the start of a text up to
// the first character that does not fit, and an input that cannot be used gives an empty text, no
// value or an index of -1.
TEST(FiguresCroissance, MeansOfTheAnimalsWeighed) {
  struct Cas {
    std::vector<CellulesAnimal> animaux;
    const char* age;
    long long ageJours;
    const char* poidsNaissance;
  };
  // A mean of 4.3335 is shown as 4.33. An empty list gives empty texts but still an age of 1, so
  // that a later division has a divisor.
  const Cas cas[] = {
      {{{"45 jours", "4.5"}}, "45", 45, "4.5"},
      {{{"45 jours", "4.5"}, {"2 mois", "4.6"}}, "52", 52, "4.55"},  // 52.5 to the even 52; months of 30 days
      {{{"  45 jours ", "4.5"}, {"3 mois", "4.5"}}, "68", 68, "4.5"},  // 67.5 to 68
      {{{"", "4.333"}, {"", "4.334"}}, "0", 1, "4.33"},               // a mean of 0 shows 0 and divides by 1
      {{{"1.5 mois", "3,5"}}, "45", 45, "3"},                          // a comma ends the number
      {{}, "", 1, ""},
  };
  for (const Cas& c : cas) {
    const Moyennes m = moyennes(c.animaux);
    EXPECT_EQ(m.texteAge, c.age) << c.age;
    EXPECT_EQ(m.ageJours, c.ageJours) << c.age;
    EXPECT_EQ(m.textePoidsNaissance, c.poidsNaissance) << c.age;
  }
}

TEST(FiguresCroissance, NearestReferenceAge) {
  const std::vector<double> premierDemarrage = {1, 60, 100};
  // The distance decides: 30 is 29 away from 1 and 30 from 60, so index 0; 31 is 30 and 29 away,
  // so index 1. At 80, as far from 60 as from 100, the later point wins.
  const std::pair<double, int> cas[] = {{45, 1}, {80, 2}, {30, 0}, {31, 1}, {75, 1}, {150, 2}, {0, 0}, {1, 0}, {-5, 0}};
  for (const auto& [age, k] : cas) EXPECT_EQ(ageReferenceProche(premierDemarrage, age), k) << age;
  EXPECT_EQ(ageReferenceProche(std::vector<double>{60}, 500), 0) << "a single point is always the nearest";
  EXPECT_EQ(ageReferenceProche(std::vector<double>{}, 45), -1);
  // The labels are read as numbers; the list's order is text order.
  const auto points = ordreListe({{"100", "39", 320}, {"060", "24", 280}, {"5", "2", 200}, {"001", "4", 240}});
  std::vector<std::string> libelles;
  for (const PointReference& p : points) libelles.push_back(p.libelle);
  EXPECT_EQ(libelles, (std::vector<std::string>{"001", "060", "100", "5"}));
  EXPECT_EQ(points[1].poids, "24") << "each age keeps its own weight and daily gain";
  EXPECT_EQ(points[1].gmq, 280);
  // The distances are 44, 15, 55 and 40, so the label 060 at index 1 wins, whatever place the text
  // order gives to 5.
  EXPECT_EQ(ageReferenceProche(points, 45), 1);
}

TEST(FiguresCroissance, FiguresOfATotalWeight) {
  struct Cas {
    const char* nom;
    BaseFigures base;
    const char *poids, *gain, *gmq, *ecartGmq, *ecartPoids;
  };
  auto base = [](const char* total, long long nb, long long age, float naissance, const char* ageAffiche,
                 const char* ageRef, const char* poidsRef, const char* gmqRef) {
    BaseFigures b;
    b.total = total;
    b.nbAnimaux = nb;
    b.ageJours = age;
    b.poidsNaissance = naissance;
    b.ageAffiche = ageAffiche;
    b.reference = ageRef != nullptr;
    if (ageRef) {
      b.ageReference = ageRef;
      b.poidsReference = poidsRef;
      b.gmqReference = gmqRef;
    }
    return b;
  };
  // In the first row 20 - 4.5 = 15.5 is gained, 15.5 / 45 * 1000 = 344.4 is cut to 344, and 344 -
  // 280 = +64. The weight per head is rounded with halves to the even number, and the gain starts
  // from that rounded weight: 25 / 2 gives 12, then 7.5, then 166.67 cut to 166. For 49 shared by
  // 2, 237.5 gives 237, again a cut. A reference age of 0 empties the weight deviation alone.
  const Cas cas[] = {
      {"one lamb of 45 days", base("20", 1, 45, 4.5f, "45", "060", "24", "280"), "20", "15.5", "344", "+64", "-8"},
      {"two lambs of 80 days", base("50", 2, 80, 5.0f, "80", "100", "39", "320"), "25", "20", "250", "-70", "-14"},
      {"a half to the even 12", base("25", 2, 45, 4.5f, "45", "060", "24", "280"), "12", "7.5", "166", "-114", "-16"},
      {"a half to the even 14", base("27", 2, 45, 4.5f, "45", "060", "24", "280"), "14", "9.5", "211", "-69", "-14"},
      {"49 for 2", base("49", 2, 80, 5.0f, "80", "100", "39", "320"), "24", "19", "237", "-83", "-15"},
      {"51 for 2", base("51", 2, 80, 5.0f, "80", "100", "39", "320"), "26", "21", "262", "-58", "-13"},
      {"deviations of 0 without sign", base("40", 1, 100, 5.5f, "100", "100", "40", "345"), "40", "34.5", "345", "0",
       "0"},
      {"a mean age of 0 divides by 1", base("20", 1, 0, 4.5f, "0", "001", "4", "240"), "20", "15.5", "15500", "+15260",
       "-20"},
      {"a decimal birth weight", base("20", 1, 45, 4.55f, "45", "060", "24", "280"), "20", "15.45", "343", "+63", "-8"},
      {"no reference point", base("20", 1, 45, 4.5f, "45", nullptr, nullptr, nullptr), "20", "15.5", "344", "", ""},
      {"a reference age read as 0", base("20", 1, 45, 4.5f, "45", "000", "24", "280"), "20", "15.5", "344", "+64", ""},
      {"a weight past two bytes", base("99999999", 1, 45, 4.5f, "45", "060", "24", "280"), "99999999", "99999990",
       "2222222000", "+2222221720", "+99999971"},
      {"a comma ends the total", base("20,9", 1, 45, 4.5f, "45", "060", "24", "280"), "20", "15.5", "344", "+64", "-8"},
  };
  for (const Cas& c : cas) {
    const auto f = figuresDuTotal(c.base);
    ASSERT_TRUE(f) << c.nom;
    EXPECT_EQ(f->poidsIndividuel, c.poids) << c.nom;
    EXPECT_EQ(f->gain, c.gain) << c.nom;
    EXPECT_EQ(f->gmq, c.gmq) << c.nom;
    EXPECT_EQ(f->ecartGmq, c.ecartGmq) << c.nom;
    EXPECT_EQ(f->ecartPoids, c.ecartPoids) << c.nom;
    EXPECT_EQ(f->gmqEstimation, c.gmq) << c.nom << ": the estimates start from the daily gain";
  }
  // No total above 0, or no animal: no figure.
  for (const auto& [total, nb] : std::vector<std::pair<const char*, long long>>{{"", 1}, {"0", 1}, {"20", 0}, {"20", -1}})
    EXPECT_FALSE(figuresDuTotal(base(total, nb, 45, 4.5f, "45", "060", "24", "280"))) << total << " " << nb;
}

TEST(FiguresCroissance, ANewWeighingDateShiftsTheAge) {
  struct Cas {
    const char *date, *dateAge, *age;
    std::optional<std::string> nouvelAge;
  };
  // The days between the two dates are added to the age: 10 more turn 45 into 55. An unchanged,
  // unfinished or impossible date gives no value rather than the old age. An empty age counts as
  // 0, which gives 365 after a year.
  const Cas cas[] = {
      {"11/03/2010", "01/03/2010", "45", "55"},
      {"19/02/2010", "01/03/2010", "45", "35"},  // 10 days back
      {"01/03/2010", "01/03/2010", "45", std::nullopt},
      {"01/03/201_", "01/03/2010", "45", std::nullopt},  // still being typed
      {"31/04/2010", "01/03/2010", "45", std::nullopt},
      {"30/02/2010", "01/03/2010", "45", std::nullopt},
      {"01/13/2010", "01/03/2010", "45", std::nullopt},
      {"01/03/1899", "01/03/2010", "45", std::nullopt},
      {"__/__/____", "01/03/2010", "45", std::nullopt},
      {"01/03/2011", "01/03/2010", "", "365"},
      {"01/01/2100", "01/01/2010", "45", "32917"},  // past two bytes: shown, refused by the save
  };
  for (const Cas& c : cas) {
    const auto a = deplacerAge(c.date, c.dateAge, c.age);
    ASSERT_EQ(a.has_value(), c.nouvelAge.has_value()) << c.date;
    if (a) {
      EXPECT_EQ(a->texteAge, *c.nouvelAge) << c.date;
      EXPECT_EQ(std::to_string(a->ageJours), *c.nouvelAge) << c.date;
    }
  }
}

TEST(FiguresCroissance, EstimatesOfAWeightAndOfADate) {
  struct CasPoids {
    const char *datePesee, *dateObjectif, *poids, *gmq, *attendu;
    bool message;
  };
  // Days times the daily gain in grams, added to the weight: 20 + 30 * 344 / 1000 = 30.32, shown
  // as 30. With the target date before the weighing the days still count as positive and the
  // message flag is raised; an unfinished date gives an empty weight without it.
  const CasPoids poids[] = {
      {"01/03/2024", "31/03/2024", "20", "344", "30", false},  // 30.32
      {"31/03/2024", "01/03/2024", "20", "344", "30", true},   // the dates exchanged: same days without sign
      {"01/03/2005", "31/03/2005", "25", "250", "32", false},  // 32.5 to the even 32
      {"01/03/2005", "01/02/2005", "25", "250", "32", true},   // 28 days
      {"01/03/2005", "01/03/2005", "25", "250", "25", false},
      {"01/03/2005", "31/03/2005", "25", "0", "25", false},
      {"01/03/2005", "__/__/____", "25", "250", "", false},
      {"1_/03/2005", "31/03/2005", "25", "250", "", false},
  };
  for (const CasPoids& c : poids) {
    const EstimationPoids e = estimerPoids(c.datePesee, c.dateObjectif, c.poids, c.gmq);
    EXPECT_EQ(e.poids, c.attendu) << c.datePesee << " " << c.dateObjectif;
    EXPECT_EQ(e.datesNonConcordantes, c.message) << c.datePesee << " " << c.dateObjectif;
  }
  struct CasDate {
    const char *datePesee, *objectif, *poids, *gmq, *attendu;
  };
  // The missing weight is divided by the daily gain: 20000 / 344 = 58.1, so 58 days later. With 15
  // aimed at from 20, -5000 / 250 = -20 days, which goes back from 1 March to 9 February.
  const CasDate dates[] = {
      {"01/03/2024", "40", "20", "344", "28/04/2024"},  // 58 days (58.1)
      {"01/03/2005", "40", "25", "250", "30/04/2005"},  // 60 days
      {"01/03/2005", "15", "20", "250", "09/02/2005"},  // a target below the weight: before the weighing
      {"01/03/2005", "40", "25", "", ""},               // no daily gain: no date
      {"01/03/2005", "40", "25", "0", ""},
      {"01/03/2005", "40000", "25", "0.001", ""},       // beyond the calendar
      {"__/__/____", "40", "25", "250", ""},
  };
  for (const CasDate& c : dates) EXPECT_EQ(estimerDate(c.datePesee, c.objectif, c.poids, c.gmq), c.attendu) << c.objectif;
}

TEST(FiguresCroissance, CompleteDates) {
  // Each part has its limits: a year from 1900 on, a month from 1 to 12, a day within the month.
  // February takes 29 days even in 2009, which is not a leap year.
  const std::pair<const char*, bool> cas[] = {
      {"01/03/2010", true},  {"29/02/2009", true},  {"30/02/2010", false}, {"31/06/2010", false}, {"31/07/2010", true},
      {"00/03/2010", false}, {"01/00/2010", false}, {"32/01/2010", false}, {"01/03/1899", false}, {"01/03/1900", true},
      {"1_/03/2010", false}, {"__/__/____", false}, {"", false}};
  for (const auto& [texte, complete] : cas) EXPECT_EQ(dateComplete(texte), complete) << texte;
}

TEST(FiguresCroissance, SeriesOfTheGrowthChart) {
  const std::vector<PointReference> points = {{"001", "4", 240}, {"060", "24", 280}, {"100", "39", 320}};
  // Newest weighing first.
  const std::vector<PeseeListee> pesees = {{"90 jours", "35", "300"}, {"50 jours", "20", "320"}, {"10 jours", "7", "250"}};
  // For each reference age the first weighing of the list that is old enough is taken back in time
  // by its daily gain. At 60 days that is the one of 90 days: 35 - 300 * 30 / 1000 = 26. At 1 day
  // it is the same one, not the nearer weighing of 10 days.
  const SeriesCroissance s = seriesCroissance(points, pesees);
  EXPECT_EQ(s.etiquettes, (std::vector<std::string>{"1", "60", "100"}));
  EXPECT_EQ(s.type, (std::vector<double>{4, 24, 39}));
  ASSERT_EQ(s.animal.size(), 3u);
  EXPECT_DOUBLE_EQ(s.animal[0], 35 - 300 * 89 / 1000.0) << "the newest weighing at that age or later decides";
  EXPECT_DOUBLE_EQ(s.animal[1], 26);
  EXPECT_DOUBLE_EQ(s.animal[2], 0) << "no weighing that old";
  // Without weighings the animal's series keeps one 0 per point, so it stays as long as the
  // labels.
  EXPECT_EQ(seriesCroissance(points, {}).animal, (std::vector<double>{0, 0, 0}));
  EXPECT_TRUE(seriesCroissance({}, pesees).etiquettes.empty());
}

}  // namespace
}  // namespace korvel
