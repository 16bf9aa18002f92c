// The caption clock of the module windows.
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "Essai.h"
#include "Horloge.h"
#include "Partage.h"

namespace korvel {
namespace {

using Horloge = test::EssaiFenetres;

// Checks how the window caption is built and kept current. A caption is title, day name, two
// blanks, date and time, then suffix, and the pure functions are tested with fixed instants. The
// fixture tests then drive the clock object on a real widget, first by calling its refresh
// directly, then by letting its timer fire.
TEST(TitreHorloge, TitleDayNameThreeBlanksDateTimeAndSuffixWithNothingBetween) {
  const QDateTime instant(QDate(2009, 1, 12), QTime(14, 5, 9));
  EXPECT_EQ(ui::formaterTitreHorloge(ui::kTitreHorlogeIdentification, "Lundi ", instant, " - GAEC des Combes"),
            "Trevane - Korvel - Registre d'Identification des animaux  -  Lundi   12/01/2009 14:05:09 - GAEC des Combes");
  // The pieces bring their own spacing: "Dimanche " supplies the first of the three blanks, and an
  // empty suffix leaves nothing after the seconds.
  EXPECT_EQ(ui::formaterTitreHorloge("T", "Dimanche ", QDateTime(QDate(2009, 3, 1), QTime(0, 0, 0)), ""),
            "TDimanche   01/03/2009 00:00:00");
}

TEST(TitreHorloge, TheSixModuleTitles) {
  // The last row expects an empty title.
  const std::pair<const char*, const char*> cas[] = {
      {"Identification", "Trevane - Korvel - Registre d'Identification des animaux  -  "},
      {"Repro", "Trevane - Korvel - Registre Reproduction -  "},
      {"Sanitaire", "Trevane - Korvel - Registre sanitaire -  "},
      {"Mouvements", "Trevane - Korvel - Mouvements -  "},
      {"Viande", "Trevane - Korvel - Production Viande -  "},
      {"Lait", "Trevane - Korvel - Production Lait -  "},
      {"Agenda", ""},
  };
  for (const auto& [fenetre, titre] : cas) EXPECT_EQ(ui::titreHorloge(fenetre), QString::fromUtf8(titre)) << fenetre;
}

TEST(TitreHorloge, DayNamesOfDates) {
  EXPECT_EQ(ui::nomJourDe("12/01/2009"), "Lundi ");
  EXPECT_EQ(ui::nomJourDe("11/01/2009"), "Dimanche ");
  EXPECT_EQ(ui::nomJourDe("17/01/2009"), "Samedi ");
  // An empty date or an unfilled mask gives an empty day name.
  EXPECT_EQ(ui::nomJourDe(""), "");
  EXPECT_EQ(ui::nomJourDe("__/__/____"), "");
}

TEST_F(Horloge, EveryTickRewritesTheCaptionWithTheDayNameOfTheLoad) {
  // Set before the clock is built, which is given no day name here; 12/01/2009 is a Monday.
  partage::DateDuJour = "12/01/2009";
  partage::SuffixeTitre = " - Ferme";
  QWidget fenetre;
  fenetre.setWindowTitle("Trevane - Korvel - Mouvements - Ferme");
  auto* horloge = new ui::HorlogeTitre(&fenetre, ui::kTitreHorlogeMouvements);
  EXPECT_EQ(horloge->minuterie()->objectName(), "Timer1");
  EXPECT_EQ(horloge->minuterie()->interval(), 1000);
  EXPECT_TRUE(horloge->minuterie()->isActive());
  EXPECT_EQ(fenetre.windowTitle(), "Trevane - Korvel - Mouvements - Ferme") << "unchanged until the first tick";

  // The 13th is a Tuesday, so a day name read again at the tick would break the "Lundi" pattern
  // below.
  partage::DateDuJour = "13/01/2009";  // the day name is the one of the load
  horloge->RafraichirTitre();
  // The refresh uses the current time, so only the digits' shape can be matched.
  const QRegularExpression forme(
      "^Trevane - Korvel - Mouvements -  Lundi   \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d - Ferme$");
  EXPECT_TRUE(forme.match(fenetre.windowTitle()).hasMatch()) << qPrintable(fenetre.windowTitle());
  EXPECT_EQ(horloge->titreA(QDateTime(QDate(2009, 1, 12), QTime(14, 5, 9))),
            "Trevane - Korvel - Mouvements -  Lundi   12/01/2009 14:05:09 - Ferme");
}

TEST_F(Horloge, TheTimerTicksItself) {
  QWidget fenetre;
  auto* horloge = new ui::HorlogeTitre(&fenetre, "T", "Mardi ");
  horloge->minuterie()->setInterval(5);
  // qWait runs the event loop, so the 5 ms timer can fire; at 1000 ms no tick would fall within
  // this wait.
  QTest::qWait(50);
  EXPECT_TRUE(fenetre.windowTitle().startsWith("TMardi   ")) << qPrintable(fenetre.windowTitle());
}

}  // namespace
}  // namespace korvel
