// The litter weighing sheet driven offscreen: opened on a litter handed as the consultation sheet
// hands it, and from the lambing consultation sheet's "Pesées de la portée"; the boxes it starts
// from, the figures and estimates as the breeder types, the exact bytes of a saved weighing and the
// count, the litter it keeps whatever the consultation sheet becomes, the weighings it lists, the
// chart, the deletion, and the refusals.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "Champs.h"
#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrRepro.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "EssaiCarriere.h"
#include "Ferme.h"
#include "Fichiers.h"
#include "Graphique.h"
#include "Grille.h"
#include "Grilles.h"
#include "IdentPesee.h"
#include "Listes.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "Partage.h"
#include "Pesees.h"
#include "PeseePortee.h"
#include "AnnuaireFenetres.h"
#include "ReglesPeseePortee.h"
#include "ReproEntreesCons.h"

namespace korvel {
namespace {

using carriere::Ident_Pesee;

const std::string kBrebis = "FR_012_345_67890";

// A litter of two lambs born 80 days before today (15/03/2010), 5 kg each.
ui::PorteePesee litiere() {
  ui::PorteePesee p;
  p.brebis = kBrebis;
  p.rang = "3";
  p.comptes = {"2", "1", "1", "0", "0"};
  p.poidsTotal = "10";
  p.poidsIndividuel = "5";
  p.vivants = "";
  p.categorie = "Agneaux < 60 jours";
  p.lot = "0004 Agneaux";
  p.dateAgnelage = "25/12/2009";
  return p;
}

class PeseePortee : public test::EssaiFenetres {
 protected:
  PeseePortee() {
    app::enregistrerModules();
    partage::DateDuJour = "15/03/2010";
  }

  static Ident_Pesee* ouvrirSur(const ui::PorteePesee& p) {
    ui::ouvrirPeseePortee(p);
    test::traiterEvenements();
    return qobject_cast<Ident_Pesee*>(ui::fenetre(ui::kPeseePortee));
  }

  static QString texte(QWidget* p, const QString& nom) { return test::texteBoite(test::controle(p, nom)); }
  static QLineEdit* boite(QWidget* p, const QString& nom) { return test::controle<QLineEdit>(p, nom); }
  static ui::BoiteMasquee* date(QWidget* p, int k) {
    return test::controle<ui::BoiteMasquee>(p, QString("MaskEdBoxDate_%1").arg(k));
  }
  static QString titre(QWidget* p, int k) { return test::controle<QLabel>(p, QString("LabelTitre_%1").arg(k))->text(); }

  static std::string viande() { return test::octets(compteurs::Viande.fichier); }
  static std::string compte() { return test::octets(compteurs::Viande.chemin); }

  static EnrViande pesee(const std::string& num, int bande, int age, const std::string& poids, const std::string& gmq) {
    EnrViande v = test::peseeVierge(num, "01/03/2010", poids);
    v.Bande = static_cast<std::int16_t>(bande);
    v.AgeMoyen = static_cast<std::int16_t>(age);
    v.Gmq = gmq;
    return v;
  }
};

// --- Opening ------------------------------------------------------------------------------------------------

TEST_F(PeseePortee, TheSheetOpensOnTheLitterItIsHanded) {
  struct Cas {
    const char* nom;
    void (*changer)(ui::PorteePesee&);
    const char *age, *nombre, *naissance, *classe, *poidsType, *gmqType;
  };
  const Cas cas[] = {
      {"the lambs of the lambing, 80 days old", [](ui::PorteePesee&) {}, "80", "2", "5", "100", "39", "320"},
      {"\"Vivants\" above 0 counts", [](ui::PorteePesee& p) { p.vivants = "3"; }, "80", "3", "5", "100", "39", "320"},
      {"\"Vivants\" 0 leaves the lambs", [](ui::PorteePesee& p) { p.vivants = "0"; }, "80", "2", "5", "100", "39", "320"},
      {"28 days old", [](ui::PorteePesee& p) { p.dateAgnelage = "15/02/2010"; }, "28", "2", "5", "001", "4", "240"},
      {"75 days old", [](ui::PorteePesee& p) { p.dateAgnelage = "30/12/2009"; }, "75", "2", "5", "060", "24", "280"},
      {"a lambing after today", [](ui::PorteePesee& p) { p.dateAgnelage = "01/04/2010"; }, "1", "2", "5", "001", "4", "240"},
      {"a light lamb", [](ui::PorteePesee& p) { p.poidsIndividuel = "0.5"; }, "80", "2", "1", "100", "39", "320"},
      {"empty boxes",
       [](ui::PorteePesee& p) {
         p.comptes[0] = "";
         p.poidsIndividuel = "";
         p.dateAgnelage = "";
       },
       "1", "1", "1", "001", "4", "240"},
  };
  for (const Cas& c : cas) {
    ui::PorteePesee p = litiere();
    c.changer(p);
    Ident_Pesee* f = ouvrirSur(p);
    ASSERT_NE(f, nullptr) << c.nom;
    EXPECT_EQ(f->objectName(), "Ident_Pesée");
    EXPECT_EQ(f->windowTitle(), "Trevane - Korvel Croissance - Pesées - Aptitudes" + partage::SuffixeTitre);
    EXPECT_EQ(titre(f, 0), "0004 Agneaux") << c.nom;
    EXPECT_EQ(titre(f, 1), QString::fromStdString(kBrebis)) << c.nom;
    EXPECT_EQ(titre(f, 2), "3") << c.nom;
    EXPECT_EQ(titre(f, 3), "") << c.nom;
    EXPECT_EQ(texte(f, "MaskEdBoxDate_0"), "15/03/2010") << c.nom;
    EXPECT_EQ(texte(f, "TextGris0_0"), c.age) << c.nom;
    EXPECT_EQ(texte(f, "TextGris0_1"), c.nombre) << c.nom;
    EXPECT_EQ(texte(f, "TextGris0_7"), c.naissance) << c.nom;
    EXPECT_EQ(texte(f, "Combo1_0"), c.classe) << c.nom;
    EXPECT_EQ(texte(f, "TextGris1_0"), c.poidsType) << c.nom;
    EXPECT_EQ(texte(f, "TextGris1_1"), c.gmqType) << c.nom;
    ui::decharger(ui::kPeseePortee);
  }
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(PeseePortee, TheSameLitterBringsTheSheetForwardAnotherLoadsItAgain) {
  Ident_Pesee* f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  test::saisir(boite(f, "TextNb_0"), "50");
  // The same ewe and rank: the sheet as it stands.
  ui::PorteePesee meme = litiere();
  meme.vivants = "1";
  EXPECT_EQ(ouvrirSur(meme), f);
  EXPECT_EQ(texte(f, "TextNb_0"), "50");
  EXPECT_EQ(texte(f, "TextGris0_1"), "2");
  // Another rank: built again on it.
  ui::PorteePesee autre = litiere();
  autre.rang = "4";
  autre.lot = "0005 Lot B";
  EXPECT_EQ(ouvrirSur(autre), f);
  EXPECT_EQ(titre(f, 2), "4");
  EXPECT_EQ(titre(f, 0), "0005 Lot B");
  EXPECT_EQ(texte(f, "TextNb_0"), "");
  ASSERT_TRUE(f->portee());
  EXPECT_EQ(f->portee()->rang, "4");
  // The current animal line is left alone.
  EXPECT_EQ(partage::IdentAnimalCourant, "");
  EXPECT_EQ(partage::NbAnimalCourant, 0);
}

// --- Figures and estimates -----------------------------------------------------------------------------------

TEST_F(PeseePortee, LeavingTheTotalWorksOutTheFigures) {
  struct Cas {
    const char *naissance, *total;
    const char *poids, *gain, *gmq, *ecartGmq, *ecartPoids;
  };
  // Two lambs 80 days old: the nearest class is 100 days, 39 kg and 320 g/day; the weight line
  // runs from 40 kg, so it expects 0.8 kg less at 80 days.
  const Cas cas[] = {
      {"5", "50", "25", "20", "250", "-70", "-14"},
      {"5", "49", "24", "19", "237", "-83", "-15"},   // 24.5 to the even 24
      {"5", "51", "26", "21", "262", "-58", "-13"},   // 25.5 to the even 26, 262.5 rounded down
      {"5", "90", "45", "40", "500", "+180", "+6"},   // signs
      {"4.4", "60", "30", "25.6", "320", "0", "-9"},  // no sign before 0
  };
  for (const Cas& c : cas) {
    ui::PorteePesee p = litiere();
    p.poidsIndividuel = c.naissance;
    Ident_Pesee* f = ouvrirSur(p);
    ASSERT_NE(f, nullptr);
    test::saisir(boite(f, "TextNb_0"), c.total);
    EXPECT_EQ(texte(f, "TextGris0_2"), c.poids) << c.total;
    EXPECT_EQ(texte(f, "TextGris0_5"), c.gain) << c.total;
    EXPECT_EQ(texte(f, "TextGris0_3"), c.gmq) << c.total;
    EXPECT_EQ(texte(f, "TextGris0_4"), c.ecartGmq) << c.total;
    EXPECT_EQ(texte(f, "TextGris0_6"), c.ecartPoids) << c.total;
    EXPECT_EQ(texte(f, "TextNb_1"), c.gmq) << "the daily gain of the estimates";
    // An emptied total leaves no figure behind.
    test::saisir(boite(f, "TextNb_0"), "");
    EXPECT_EQ(texte(f, "TextGris0_2"), "");
    EXPECT_EQ(texte(f, "TextGris0_3"), "");
    EXPECT_EQ(texte(f, "TextNb_1"), "");
    ui::decharger(ui::kPeseePortee);
  }
  EXPECT_EQ(messages().bips, 0);
}

TEST_F(PeseePortee, TheTwoEstimatesAndDatesNonConcordantes) {
  Ident_Pesee* f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  test::saisir(boite(f, "TextNb_0"), "50");  // 25 kg a lamb, 250 g/day
  // 30 days later: 25 + 7.5, 32.5 to the even 32.
  test::saisir(date(f, 1), "14042010");
  EXPECT_EQ(texte(f, "TextGris2_0"), "32");
  // 40 kg: 15 kg at 0.25 kg a day, 60 days.
  test::saisir(boite(f, "TextNb_2"), "40");
  EXPECT_EQ(texte(f, "MaskEdBoxDate_2"), "14/05/2010");
  // Below the weight per lamb: a date before the weighing, no message.
  test::saisir(boite(f, "TextNb_2"), "20");
  EXPECT_EQ(texte(f, "MaskEdBoxDate_2"), "23/02/2010");
  EXPECT_TRUE(messages().journal.empty());
  // A target date before the weighing: the message, then the estimate over 30 days.
  test::saisir(date(f, 1), "13022010");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
  EXPECT_EQ(messages().journal[0].titre, "Estimations de croissance");
  EXPECT_EQ(texte(f, "TextGris2_0"), "32");
  // A daily gain of 0: leaving it changes nothing; a new target date gives the weight per lamb.
  test::saisir(boite(f, "TextNb_1"), "0");
  EXPECT_EQ(texte(f, "TextGris2_0"), "32");
  test::saisir(date(f, 1), "14042010");
  EXPECT_EQ(texte(f, "TextGris2_0"), "25");
  // A daily gain so small that the date would lie beyond the year 9999: left empty.
  test::saisir(boite(f, "TextNb_1"), "0.001");
  test::saisir(boite(f, "TextNb_2"), "40");
  EXPECT_EQ(texte(f, "MaskEdBoxDate_2"), "__/__/____");
  EXPECT_EQ(messages().journal.size(), 1u) << "the second target date lies after the weighing";
}

TEST_F(PeseePortee, TheWeighingDateMovesTheAgeAndTheClass) {
  Ident_Pesee* f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  ui::BoiteMasquee* d = date(f, 0);
  // Nothing until the date is complete; then 10 days back: 70 days, class 060.
  d->vider();
  test::taper(d, "0503201");
  EXPECT_EQ(texte(f, "TextGris0_0"), "80");
  test::taper(d, "05032010");
  EXPECT_EQ(texte(f, "TextGris0_0"), "70");
  EXPECT_EQ(texte(f, "Combo1_0"), "060");
  EXPECT_EQ(texte(f, "TextGris1_0"), "24");
  // The weight figures follow the new age when the total is left.
  test::saisir(boite(f, "TextNb_0"), "50");
  EXPECT_EQ(texte(f, "TextGris0_3"), "285");  // 20 kg over 70 days
  // Back to the day of birth: age 0, the daily gain over 1 day.
  test::saisir(d, "25122009");
  EXPECT_EQ(texte(f, "TextGris0_0"), "0");
  test::saisir(boite(f, "TextNb_0"), "50");
  EXPECT_EQ(texte(f, "TextGris0_3"), "20000");
  EXPECT_EQ(messages().bips, 0);
}

TEST_F(PeseePortee, AnAgeBeyondItsFieldBeepsAndAWeightAbove250KgIsRefused) {
  Ident_Pesee* f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  test::saisir(boite(f, "TextNb_0"), "50");
  // A century later: more than 32767 days.
  test::saisir(date(f, 0), "15032100");
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(texte(f, "TextGris0_0"), "80");
  EXPECT_EQ(texte(f, "Combo1_0"), "100");
  // The date the age refers to stays: back to today changes nothing more.
  test::saisir(date(f, 0), "15032010");
  EXPECT_EQ(texte(f, "TextGris0_0"), "80");
  // 50,000 kg a lamb: more than any sheep weighs, refused with the weight's message and its
  // figures cleared.
  test::saisir(boite(f, "TextNb_0"), "100000");
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(texte(f, "TextGris0_2"), "");
  EXPECT_EQ(texte(f, "TextGris0_3"), "");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte,
            "Poids incorrect : le poids par animal (le poids total divisé par le nombre d'animaux) ne peut pas "
            "dépasser 250 kg");
}

TEST_F(PeseePortee, WithoutAClassTheDeviationsStayEmpty) {
  struct Cas {
    const char* nom;
    std::vector<EnrProposition> lignes;
    const char *classe, *ecartGmq, *ecartPoids;
  };
  const Cas cas[] = {
      {"no class", {}, "", "", ""},
      {"a single class, not selected", {ligneListe("060", "24", 1, 280)}, "", "", ""},
      {"a class of age 0", {ligneListe("000", "10", 1, 200), ligneListe("500", "90", 2, 300)}, "000", "+50", ""},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(ecrireListe(chemins::CroissViande, c.lignes));
    ui::PorteePesee p = litiere();
    p.dateAgnelage = "15/02/2010";  // 28 days
    Ident_Pesee* f = ouvrirSur(p);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(texte(f, "Combo1_0"), c.classe) << c.nom;
    test::saisir(boite(f, "TextNb_0"), "24");  // 12 kg, 7 kg in 28 days
    EXPECT_EQ(texte(f, "TextGris0_3"), "250") << c.nom;
    EXPECT_EQ(texte(f, "TextGris0_4"), c.ecartGmq) << c.nom;
    EXPECT_EQ(texte(f, "TextGris0_6"), c.ecartPoids) << c.nom;
    ui::decharger(ui::kPeseePortee);
  }
}

// --- The save ------------------------------------------------------------------------------------------------

TEST_F(PeseePortee, TheSaveAppendsTheWeighingOfTheLitter) {
  ui::PorteePesee p = litiere();
  p.comptes = {"3", "2", "1", "0", "0"};
  p.vivants = "3";
  p.poidsTotal = "12.5";
  p.poidsIndividuel = "4.17";
  p.dateAgnelage = "01/02/2010";  // 42 days: class 060
  Ident_Pesee* f = ouvrirSur(p);
  ASSERT_NE(f, nullptr);
  test::saisir(boite(f, "TextNb_0"), "36");
  EXPECT_EQ(texte(f, "TextGris0_2"), "12");
  EXPECT_EQ(texte(f, "TextGris0_5"), "7.83");
  ASSERT_TRUE(test::choisir(test::controle<QComboBox>(f, "Combo1_1"), "Muscle"));
  test::saisir(boite(f, "TextNb_3"), "2");
  test::controle<QTextEdit>(f, "RichTextBox_0")->setPlainText("Belle\nportée");
  test::saisir(date(f, 1), "14042010");
  ASSERT_TRUE(test::cliquer(f, "Command1"));

  const std::string attendu = test::Octets()
                                  .e(1).t(kBrebis, 20).e(3).t("03/02/01/00/00/12.50", 20)
                                  .t("Agneaux < 60 jours", 40).t("0004 Agneaux", 40).t("Muscle", 40).e(2)
                                  .t("", 200).t("", 20)
                                  .t("15/03/2010", 10).e(42).t("4.17", 10).t("36", 10).e(3).t("12", 10)
                                  .t("186", 10).t("-94", 10).t("7.83", 10).t("-17", 10)
                                  .t("Belle\r\nportée", 200)
                                  .t("186", 10).t("14/04/2010", 10).t("18", 10).t("", 10).t("__/__/____", 10)
                                  .e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40)
                                  .str();
  ASSERT_EQ(attendu.size(), 824u);
  EXPECT_EQ(viande(), attendu);
  EXPECT_EQ(compte(), "1\r\n");
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  // The sheet is built again: the weighing listed, the entry emptied.
  ui::Grille* g = f->grille();
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{1});
  EXPECT_EQ(g->texte(1, 1), "15/03/2010");
  EXPECT_EQ(g->texte(1, 2), "3");
  EXPECT_EQ(g->texte(1, 5), "42 jours");
  EXPECT_EQ(texte(f, "TextNb_0"), "");
  EXPECT_EQ(texte(f, "TextGris0_1"), "3");

  // The same save again: the next number; nothing typed is stored as it stands.
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(compte(), "2\r\n");
  const EnrViande v = FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).lire(2);
  EXPECT_EQ(v.NumEnr, 2);
  EXPECT_EQ(v.PoidsTotal, "");
  EXPECT_EQ(v.DateObjectif, "__/__/____");
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{2, 1}));
}

// The save checks no box: an impossible date (emptied by the box, with its beeps) or none is stored
// as the empty box's text, the figures worked out before it was emptied kept.
TEST_F(PeseePortee, AWeighingWithoutADateStoresTheEmptyBox) {
  ui::PorteePesee p = litiere();
  p.comptes = {"3", "2", "1", "0", "0"};
  p.vivants = "3";
  p.poidsTotal = "12.5";
  p.poidsIndividuel = "4.17";
  p.dateAgnelage = "01/02/2010";  // 42 days: class 060
  Ident_Pesee* f = ouvrirSur(p);
  ASSERT_NE(f, nullptr);
  test::activer(f);
  std::string attendu;
  int n = 0;
  for (const char* tape : {"31022025", "00000000", ""}) {
    SCOPED_TRACE(tape);
    test::saisir(boite(f, "TextNb_0"), "36");
    test::saisir(date(f, 0), tape);
    EXPECT_EQ(texte(f, "MaskEdBoxDate_0"), "__/__/____");
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    ++n;
    attendu += test::Octets()
                   .e(n).t(kBrebis, 20).e(3).t("03/02/01/00/00/12.50", 20)
                   .t("Agneaux < 60 jours", 40).t("0004 Agneaux", 40).t("", 40).e(0)
                   .t("", 200).t("", 20)
                   .t("__/__/____", 10).e(42).t("4.17", 10).t("36", 10).e(3).t("12", 10)
                   .t("186", 10).t("-94", 10).t("7.83", 10).t("-17", 10)
                   .t("", 200)
                   .t("186", 10).t("__/__/____", 10).t("", 10).t("", 10).t("__/__/____", 10)
                   .e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40)
                   .str();
    EXPECT_EQ(viande(), attendu);
    EXPECT_EQ(compte(), std::to_string(n) + "\r\n");
    // The sheet is built again on today's date; the weighing is listed with its empty date.
    EXPECT_EQ(texte(f, "MaskEdBoxDate_0"), "15/03/2010");
    EXPECT_EQ(f->grille()->texte(1, 0), QString::number(n));
  }
}

TEST_F(PeseePortee, TheLitterSummaryIsCutAtTwentyCharacters) {
  ui::PorteePesee p = litiere();
  EXPECT_EQ(carriere::resumePortee(p), "02/01/01/00/00/10.00");
  p.comptes = {"100", "60", "40", "0", "0"};
  p.poidsTotal = "512.5";
  EXPECT_EQ(carriere::resumePortee(p), "100/60/40/00/00/512.");
  p.comptes = {"3", "", "x", "0", "0"};
  p.poidsTotal = "";
  EXPECT_EQ(carriere::resumePortee(p), "03/00/00/00/00/00.00");
}

TEST_F(PeseePortee, ASaveWithANumberBeyondItsFieldIsRefused) {
  struct Cas {
    const char* nom;
    void (*changer)(ui::PorteePesee&);
    const char* niveau;
    const char* debut;
  };
  const Cas cas[] = {
      {"rank", [](ui::PorteePesee& p) { p.rang = "40000"; }, "", "Rang d'agnelage incorrect"},
      {"level", [](ui::PorteePesee&) {}, "40000", "Niveau incorrect"},
      {"age", [](ui::PorteePesee& p) { p.dateAgnelage = "01/01/1900"; }, "", "Age incorrect"},
      {"count", [](ui::PorteePesee& p) { p.vivants = "40000"; }, "", "Nombre d'animaux incorrect"},
  };
  for (const Cas& c : cas) {
    messages().journal.clear();
    ui::PorteePesee p = litiere();
    c.changer(p);
    Ident_Pesee* f = ouvrirSur(p);
    ASSERT_NE(f, nullptr);
    test::saisir(boite(f, "TextNb_3"), c.niveau);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    ASSERT_EQ(messages().journal.size(), 1u) << c.nom;
    EXPECT_TRUE(messages().journal[0].texte.startsWith(c.debut)) << messages().journal[0].texte.toStdString();
    EXPECT_TRUE(messages().journal[0].texte.contains("Rien n'a été enregistré")) << c.nom;
    EXPECT_EQ(viande(), "") << c.nom;
    EXPECT_EQ(compte(), "0\r\n") << c.nom;
    EXPECT_EQ(texte(f, "TextNb_3"), c.niveau) << "the sheet keeps what was typed";
    ui::decharger(ui::kPeseePortee);
  }
}

TEST_F(PeseePortee, AFailedWriteLeavesBothFilesAsTheyWereAndTheEntry) {
  Ident_Pesee* f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  test::saisir(boite(f, "TextNb_0"), "50");
  for (int k = 1; k <= 2; ++k) {
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), static_cast<std::size_t>(k));
    const QString m = messages().journal.back().texte;
    EXPECT_TRUE(m.contains(k == 2 ? "\\Production\\CourViande.fic" : "\\Production\\Viande.fic")) << m.toStdString();
    EXPECT_EQ(viande(), "") << k;
    EXPECT_EQ(compte(), "0\r\n") << k;
    EXPECT_EQ(texte(f, "TextGris0_3"), "250") << "the sheet keeps its entry";
  }
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(compte(), "1\r\n");
  EXPECT_EQ(viande().size(), 824u);
}

TEST_F(PeseePortee, WithoutALitterTheSheetListsNothingAndRefusesToSave) {
  // A weighing with a blank national number and band 0: what a sheet without a litter must not list.
  test::ajouterPesee(pesee("", 0, 10, "7", "250"));
  ui::afficher(ui::kPeseePortee);
  auto* f = qobject_cast<Ident_Pesee*>(ui::fenetre(ui::kPeseePortee));
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->portee());
  EXPECT_EQ(titre(f, 1), "");
  EXPECT_EQ(texte(f, "TextGris0_1"), "1");
  EXPECT_EQ(texte(f, "TextGris0_0"), "1");
  EXPECT_EQ(f->grille()->lignes(), 2);
  EXPECT_EQ(test::numerosGrille(f->grille()), std::vector<int>{});
  const std::string avant = viande();
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.startsWith("Aucune portée à peser")) << messages().journal[0].texte.toStdString();
  EXPECT_EQ(viande(), avant);
  EXPECT_EQ(compte(), "1\r\n");
}

// --- The list of weighings and the chart ---------------------------------------------------------------------

TEST_F(PeseePortee, TheListShowsTheWeighingsOfTheLitterNewestFirst) {
  test::ajouterPesee(pesee(kBrebis, 3, 179, "30", "140"));    // 1
  test::ajouterPesee(pesee(kBrebis, 2, 60, "20", "250"));     // 2: another rank
  test::ajouterPesee(pesee("FR_000_000_00001", 3, 60, "20", "250"));  // 3: another ewe
  test::ajouterPesee(pesee(kBrebis, 3, 180, "31", "145"));    // 4
  test::ajouterPesee(pesee(kBrebis, 3, 366, "50", "120"));    // 5
  test::ajouterPesee(pesee(kBrebis, 3, 400, "55", "125"));    // 6: deleted
  ASSERT_TRUE(supprimerPesee(6));
  Ident_Pesee* f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  ui::Grille* g = f->grille();
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{5, 4, 1}));
  EXPECT_EQ(g->texte(0, 5), "Age");
  EXPECT_EQ(g->texte(1, 5), "12 mois");
  EXPECT_EQ(g->texte(2, 5), "5 mois");
  EXPECT_EQ(g->texte(3, 5), "179 jours");
  EXPECT_EQ(g->largeurColonne(0), 0);
}

TEST_F(PeseePortee, TheChartSetsTheLitterAgainstTheReference) {
  Ident_Pesee* f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  // No weighing: the empty row gives 0 to the first class only.
  ui::Graphique* graphe = f->graphique();
  EXPECT_EQ(graphe->etiquettes(), (QStringList{"1", "60", "100"}));
  auto series = graphe->series();
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].legende, "Type");
  EXPECT_EQ(series[0].valeurs, (std::vector<double>{4, 24, 39}));
  EXPECT_EQ(series[1].legende, "Animal");
  EXPECT_EQ(series[1].valeurs, (std::vector<double>{0}));
  EXPECT_EQ(graphe->titreHorizontal(), "Age (jours)");
  EXPECT_EQ(graphe->titreVertical(), "Poids (kg)");
  ui::decharger(ui::kPeseePortee);

  // The oldest weighing goes with the first class, the next with the second: brought to the class's
  // age along its daily gain, the product rounded, the thousandth's whole part toward zero.
  test::ajouterPesee(pesee(kBrebis, 3, 10, "7", "250"));   // 7 - 2250 \ 1000 = 5
  test::ajouterPesee(pesee(kBrebis, 3, 50, "20", "320"));  // 20 - (-3200) \ 1000 = 23
  f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  series = f->graphique()->series();
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[1].valeurs, (std::vector<double>{5, 23})) << "the third class has no value";
  ui::decharger(ui::kPeseePortee);

  // Fourteen classes: the chart shows the first twelve, in file order.
  std::vector<EnrProposition> lignes;
  for (int k = 0; k < 14; ++k) {
    char age[8];
    std::snprintf(age, sizeof age, "%03d", 140 - 10 * k);
    lignes.push_back(ligneListe(age, std::to_string(50 - k), k + 1, 300));
  }
  ASSERT_TRUE(ecrireListe(chemins::CroissViande, lignes));
  f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->graphique()->etiquettes().size(), 12);
  EXPECT_EQ(f->graphique()->etiquettes().front(), "140");
  EXPECT_EQ(f->graphique()->etiquettes().back(), "30");
  EXPECT_EQ(test::controle<QComboBox>(f, "Combo1_0")->count(), 14);
  EXPECT_EQ(f->graphique()->series()[0].valeurs.size(), 12u);
}

// --- Deletion ------------------------------------------------------------------------------------------------

TEST_F(PeseePortee, AKeyInTheListDeletesAfterConfirmation) {
  test::ajouterPesee(pesee(kBrebis, 3, 10, "7", "250"));   // 1
  test::ajouterPesee(pesee(kBrebis, 3, 50, "20", "320"));  // 2
  Ident_Pesee* f = ouvrirSur(litiere());
  ASSERT_NE(f, nullptr);
  ui::Grille* g = f->grille();
  ASSERT_EQ(test::numerosGrille(g), (std::vector<int>{2, 1}));
  const std::string avant = viande();

  // No: nothing changes.
  g->setLigne(2);
  g->setColonne(1);
  test::touche(g, Qt::Key_Delete);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un enregistrement sanitaire");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  EXPECT_TRUE(messages().journal[0].question);
  EXPECT_EQ(viande(), avant);

  // Yes, after an arrow key: the weighing of the row where the selection ends (row 1) marked
  // deleted, the count as it was.
  messages().reponses = {true};
  g->setLigne(2);
  test::touche(g, Qt::Key_Up);
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_EQ(test::enregistrement(std::string(compteurs::Viande.fichier), 2, 824), slotPeseeSupprimee());
  EXPECT_EQ(viande().substr(0, 824), avant.substr(0, 824));
  EXPECT_EQ(compte(), "2\r\n");
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{1}) << "the sheet is built again";
}

// --- From the lambing consultation sheet ----------------------------------------------------------------------

class PeseeDepuisAgnelage : public PeseePortee {
 protected:
  // Two lambings of the ewe: rank 3 on 25/12/2009 with lambs 00101 and 00102 of 4.5 kg, rank 4
  // on 01/02/2010 with no lamb listed.
  void SetUp() override {
    PeseePortee::SetUp();
    test::Animal agneau = test::animalVierge("FR_012_345_00101");
    agneau.identite.PoidsNaissance = "4.5";
    test::ajouterAnimal(agneau);
    EnrRepro a = test::carriere::evenement(0, kBrebis, 9, "Agnelage", "25/12/2009");
    a.RangAgnelage = 3;
    a.NbAgneaux = 2;
    a.IdentitesAgneaux = "00101 00102 ";
    a.Lot = "0004 Agneaux";
    a.Categorie = "Agneaux < 60 jours";
    premier_ = test::carriere::ajouter(compteurs::Repro, a);
    EnrRepro b = a;
    b.RangAgnelage = 4;
    b.DateEvenement = "01/02/2010";
    b.IdentitesAgneaux = "";
    b.Lot = "0005 Lot B";
    second_ = test::carriere::ajouter(compteurs::Repro, b);
  }

  repro::Repro_Entrees_Cons* consultation(int numero) {
    partage::NumReproCourant = static_cast<std::int16_t>(numero);
    auto* c = qobject_cast<repro::Repro_Entrees_Cons*>(ui::afficher(repro::kNomAgnelageCons));
    EXPECT_NE(c, nullptr);
    return c;
  }

  Ident_Pesee* peser(repro::Repro_Entrees_Cons* c) {
    EXPECT_TRUE(test::cliquer(c, "CommandPesee"));
    test::traiterEvenements();
    return qobject_cast<Ident_Pesee*>(ui::fenetre(ui::kPeseePortee));
  }

  int premier_ = 0, second_ = 0;
};

TEST_F(PeseeDepuisAgnelage, TheButtonOpensTheSheetOnTheLambingShown) {
  auto* c = consultation(premier_);
  ASSERT_NE(c, nullptr);
  auto* bouton = test::controle<QPushButton>(c, "CommandPesee");
  ASSERT_NE(bouton, nullptr);
  EXPECT_EQ(bouton->text(), "Pesées de la portée");
  EXPECT_TRUE(bouton->isEnabled());
  EXPECT_TRUE(bouton->isVisible());
  Ident_Pesee* f = peser(c);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(titre(f, 0), "0004 Agneaux");
  EXPECT_EQ(titre(f, 1), QString::fromStdString(kBrebis));
  EXPECT_EQ(titre(f, 2), "3");
  EXPECT_EQ(texte(f, "TextGris0_0"), "80");
  EXPECT_EQ(texte(f, "TextGris0_1"), "2");
  EXPECT_EQ(texte(f, "TextGris0_7"), "4.5");
  EXPECT_EQ(texte(f, "Combo1_0"), "100");
  EXPECT_EQ(texte(f, "TextGris1_0"), "39");
  // The "Vivants" count of the block "Etat au", when the exit sheets have set it.
  ui::decharger(ui::kPeseePortee);
  test::controle<QLineEdit>(c, "TextNbGr_0")->setText("1");
  f = peser(c);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(texte(f, "TextGris0_1"), "1");

  // No lambing shown: the button is disabled.
  ui::decharger(repro::kNomAgnelageCons);
  c = consultation(0);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(test::controle<QPushButton>(c, "CommandPesee")->isEnabled());
}

TEST_F(PeseeDepuisAgnelage, TheSaveWeighsTheLitterHandedWhateverTheConsultationShowsSince) {
  for (const bool fermer : {true, false}) {
    auto* c = consultation(premier_);
    ASSERT_NE(c, nullptr);
    Ident_Pesee* f = peser(c);
    ASSERT_NE(f, nullptr);
    test::saisir(boite(f, "TextNb_0"), "20");
    if (fermer)
      ui::decharger(repro::kNomAgnelageCons);
    else
      c->afficherAgnelage(second_);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    const int n = fermer ? 1 : 2;
    EXPECT_EQ(compte(), std::to_string(n) + "\r\n");
    const EnrViande v = FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).lire(n);
    EXPECT_EQ(v.NumNational, kBrebis) << fermer;
    EXPECT_EQ(v.Bande, 3) << fermer;
    EXPECT_EQ(v.Lot, "0004 Agneaux") << fermer;
    EXPECT_EQ(v.Categorie, "Agneaux < 60 jours") << fermer;
    EXPECT_EQ(v.Ordre, "02/00/00/00/00/09.00") << fermer;
    EXPECT_EQ(v.NbAnimaux, 2) << fermer;
    EXPECT_EQ(v.PoidsIndividuel, "10") << fermer;
    // Built again on the same litter: its weighings listed.
    EXPECT_EQ(titre(f, 2), "3");
    EXPECT_EQ(f->grille()->texte(1, 0), QString::number(n));
    ui::dechargerTout();
  }
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
}

TEST_F(PeseeDepuisAgnelage, AnotherLambingLoadsTheOpenSheetAgain) {
  auto* c = consultation(premier_);
  ASSERT_NE(c, nullptr);
  Ident_Pesee* f = peser(c);
  ASSERT_NE(f, nullptr);
  test::saisir(boite(f, "TextNb_0"), "20");
  // The same lambing again: the sheet as it stands.
  EXPECT_EQ(peser(c), f);
  EXPECT_EQ(texte(f, "TextNb_0"), "20");
  // Another lambing: the sheet is built on it.
  c->afficherAgnelage(second_);
  EXPECT_EQ(peser(c), f);
  EXPECT_EQ(titre(f, 2), "4");
  EXPECT_EQ(titre(f, 0), "0005 Lot B");
  EXPECT_EQ(texte(f, "TextGris0_0"), "42");
  EXPECT_EQ(texte(f, "TextNb_0"), "");
}

}  // namespace
}  // namespace korvel
