// The milk aptitude sheet: its list of criteria, the records "Valider" appends for the ewes of the
// milk window (bytes and count file), a second press appending again, the level's rounding and
// refusal, an empty grid writing nothing, a full file, and a failed write completed.
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "Coupures.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "EnrProposition.h"
#include "EssaiBoites.h"
#include "EssaiLait.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "LaitAptitudes.h"
#include "Listes.h"

namespace korvel {
namespace {

using lait::LaitAptitudes;

class Aptitudes : public test::EssaiLait {
 protected:
  // The milk window with three ewes, and the aptitude sheet.
  LaitAptitudes* ouvrir(const std::vector<test::LigneBrebis>& brebis = {
                            {"1", "FR 1000000001", "", "", "", "", "", ""},
                            {"2", "FR 1000000002", "", "", "", "", "", ""},
                            {"3", "FR 1000000003", "", "", "", "", "", ""}}) {
    lait::Lait* f = ouvrirLait();
    poserBrebis(f, brebis);
    return qobject_cast<LaitAptitudes*>(ui::afficher(lait::kAptitudes));
  }
  static QListWidget* liste(QWidget* a) { return test::controle<QListWidget>(a, "List1"); }
  static QLineEdit* niveau(QWidget* a) { return test::controle<QLineEdit>(a, "TextNb_0"); }

  static std::string octetsAptitude(int n, const std::string& num, const std::string& date, const std::string& aptitude,
                                    int niveau, const std::string& observation) {
    return test::Octets()
        .e(n).t(num, 30).e(1).t(date, 10).t(aptitude, 40).e(niveau).t(observation, 200).e(0).e(0)
        .t("", 10).t("", 10).t("", 40).t("", 40).str();
  }
};

TEST_F(Aptitudes, TheSheetAndItsListOfCriteria) {
  LaitAptitudes* a = ouvrir();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->windowTitle(), "Trevane - Korvel - Aptitudes Lait");
  EXPECT_EQ(a->pos(), QPoint(3, 22));
  // The designed size; the width may grow so that no caption is cut at the font in use.
  EXPECT_GE(a->width(), 511);
  EXPECT_EQ(a->height(), 210);
  EXPECT_EQ(test::controle<ui::BoiteMasquee>(a, "MaskEdBoxDate_0")->texte(), "15/03/2010");
  ASSERT_EQ(liste(a)->count(), 3);
  EXPECT_EQ(liste(a)->item(0)->text(), "Mamelle");
  EXPECT_EQ(liste(a)->item(2)->text(), "Agnelage");
  EXPECT_FALSE(test::controle<QPushButton>(a, "Command1")->isEnabled()) << "no editor of the criteria";
  auto* choisi = test::controle<QLineEdit>(a, "Text1");
  EXPECT_FALSE(choisi->isEnabled());
  emit liste(a)->itemClicked(liste(a)->item(1));
  EXPECT_EQ(choisi->text(), "Traite");

  // The list is read again at each activation: a blank second row ends it.
  ASSERT_TRUE(ecrireListe(chemins::PerfLait, {ligneListe("Mamelle", "", 1), ligneListe("", "", 2), ligneListe("Traite", "", 3)}));
  a->RemplirAptitudes();
  ASSERT_EQ(liste(a)->count(), 1);
  EXPECT_EQ(choisi->text(), "Traite") << "the boxes keep what they hold";
  // The calendar, and a wrong date refused by its box.
  auto* date = test::controle<ui::BoiteMasquee>(a, "MaskEdBoxDate_0");
  ASSERT_TRUE(test::cliquer(a, "CommandDate_0"));
  emit test::controle<ui::FrameCalendrier>(a, "FrameCalendrier")->calendrier()->clicked(QDate(2010, 3, 2));
  EXPECT_EQ(date->texte(), "02/03/2010");
  test::saisir(date, "31042010");
  EXPECT_EQ(date->texte(), "__/__/____");
  EXPECT_EQ(messages().bips, 2);
  // Shown again, it only comes to the front: the date typed stays.
  test::controle<ui::BoiteMasquee>(a, "MaskEdBoxDate_0")->setTexte("01/03/2010");
  EXPECT_EQ(ui::afficher(lait::kAptitudes), a);
  EXPECT_EQ(test::controle<ui::BoiteMasquee>(a, "MaskEdBoxDate_0")->texte(), "01/03/2010");
}

TEST_F(Aptitudes, ValiderAppendsOneRecordPerEweAndASecondPressAppendsAgain) {
  ASSERT_TRUE(ecrireCompteur(compteurs::Perf, 10));
  LaitAptitudes* a = ouvrir();
  ASSERT_NE(a, nullptr);
  emit liste(a)->itemClicked(liste(a)->item(0));
  test::saisir(niveau(a), "3,5");
  EXPECT_EQ(niveau(a)->text(), "3.5");
  test::controle<QTextEdit>(a, "RichTextBox1")->setPlainText("Trayons écartés\nà suivre");
  ASSERT_TRUE(test::cliquer(a, "Valider"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_TRUE(ui::estChargee(lait::kAptitudes)) << "the sheet stays open";
  const std::string fichier = test::octets(chemins::Performances);
  ASSERT_EQ(fichier.size(), 13u * 390);
  std::string attendu;
  for (int i = 0; i < 3; ++i)
    attendu += octetsAptitude(11 + i, "FR 100000000" + std::to_string(i + 1), "15/03/2010", "Mamelle", 4,
                              "Trayons écartés\r\nà suivre");
  EXPECT_EQ(fichier.substr(10 * 390), attendu);
  EXPECT_EQ(test::octets(compteurs::Perf.chemin), "13\r\n");

  ASSERT_TRUE(test::cliquer(a, "Valider"));
  EXPECT_EQ(test::octets(compteurs::Perf.chemin), "16\r\n");
  EXPECT_EQ(test::octets(chemins::Performances).substr(13 * 390, 390).substr(2), attendu.substr(2, 388))
      << "the same values again";
}

TEST_F(Aptitudes, WhatTheRecordsHoldWhenTheBoxesAreLeftAsTheyAre) {
  struct Cas {
    std::string niveau;
    int stocke;
  };
  const std::string longue(250, 'x');
  for (const Cas& c : {Cas{"", 0}, Cas{"2.5", 2}, Cas{"7.51", 8}, Cas{"32767", 32767}}) {
    SCOPED_TRACE(c.niveau);
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    const std::string numLong = "FR 1234567890123456789012345678901";
    LaitAptitudes* a = ouvrir({{"4", numLong, "", "", "", "", "", ""}});
    ASSERT_NE(a, nullptr);
    test::controle<ui::BoiteMasquee>(a, "MaskEdBoxDate_0")->vider();
    niveau(a)->setText(QString::fromStdString(c.niveau));
    test::controle<QTextEdit>(a, "RichTextBox1")->setPlainText(QString::fromStdString(longue));
    ASSERT_TRUE(test::cliquer(a, "Valider"));
    // No criterion clicked: blank; the number cut to 30, the remark to 200; the emptied date as shown.
    EXPECT_EQ(test::octets(chemins::Performances),
              octetsAptitude(1, numLong.substr(0, 30), "__/__/____", "", c.stocke, longue.substr(0, 200)));
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

TEST_F(Aptitudes, RefusalsAndAnEmptyGridWriteNothing) {
  LaitAptitudes* a = ouvrir();
  ASSERT_NE(a, nullptr);
  // A level an Integer cannot hold: refused where it is typed and at "Valider".
  test::saisir(niveau(a), "40000");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("« 40000 »"));
  ASSERT_TRUE(test::cliquer(a, "Valider"));
  EXPECT_EQ(messages().journal.size(), 2u);
  EXPECT_EQ(test::octets(chemins::Performances), "");
  EXPECT_EQ(test::octets(compteurs::Perf.chemin), "0\r\n");
  niveau(a)->setText("1");

  // A full file.
  ASSERT_TRUE(ecrireCompteur(compteurs::Perf, 32766));
  ASSERT_TRUE(test::cliquer(a, "Valider"));
  ASSERT_EQ(messages().journal.size(), 3u);
  EXPECT_TRUE(messages().journal[2].texte.contains("est plein"));
  EXPECT_EQ(test::octets(chemins::Performances), "");
  ASSERT_TRUE(ecrireCompteur(compteurs::Perf, 0));

  // No ewe: rows without an animal write nothing.
  poserBrebis(qobject_cast<lait::Lait*>(ui::fenetre("Lait")), {{"", "", "", "", "", "", "", ""}, {"0", "FR 9", "", "", "", "", "", ""}});
  ASSERT_TRUE(test::cliquer(a, "Valider"));
  EXPECT_EQ(messages().journal.size(), 3u);
  EXPECT_EQ(test::octets(chemins::Performances), "");
  EXPECT_EQ(test::octets(compteurs::Perf.chemin), "0\r\n");
}

// A power cut before any write of the aptitudes: at the next start the folder is as before the save
// or as after it.
TEST_F(Aptitudes, APowerCutBeforeAnyWriteLeavesTheFolderAsBeforeTheSaveOrAfterIt) {
  LaitAptitudes* a = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        a = ouvrir();
        ASSERT_NE(a, nullptr);
        niveau(a)->setText("2");
      },
      [&] { test::cliquer(a, "Valider"); },
      [] {
        test::traiterEvenements();
        ui::dechargerTout();
      });
  EXPECT_GE(bilan.ecritures, 4);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(Aptitudes, AFailedWriteIsCompletedByTheNextPressWithoutASecondCopy) {
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    LaitAptitudes* a = ouvrir();
    ASSERT_NE(a, nullptr);
    niveau(a)->setText("2");
    messages().journal.clear();
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(a, "Valider"));
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_TRUE(messages().journal[0].texte.contains("Un nouveau clic sur « Valider »"));
    EXPECT_EQ(test::octets(compteurs::Perf.chemin), "0\r\n");
    niveau(a)->setText("5");
    ASSERT_TRUE(test::cliquer(a, "Valider"));
    EXPECT_EQ(messages().journal.size(), 1u);
    const std::string f = test::octets(chemins::Performances);
    ASSERT_EQ(f.size(), 3u * 390);
    EXPECT_EQ(f, octetsAptitude(1, "FR 1000000001", "15/03/2010", "", 2, "") +
                     octetsAptitude(2, "FR 1000000002", "15/03/2010", "", 2, "") +
                     octetsAptitude(3, "FR 1000000003", "15/03/2010", "", 2, ""));
    EXPECT_EQ(test::octets(compteurs::Perf.chemin), "3\r\n");
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

}  // namespace
}  // namespace korvel
