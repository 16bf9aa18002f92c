// The weighing sheet driven offscreen from the growth window on small farms: the bytes of the
// weighings a save appends and of the count file (also under a decimal-comma locale), the rows the
// sheet keeps whatever "Animaux concernés" becomes, the figures and estimates in the boxes, the
// refusals and the computations that cannot be made, the deletion, the chart, a full file and a
// failed write; then the performances view and the growth chart window.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <clocale>

#include "Champs.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EssaiBoites.h"
#include "EssaiViande.h"
#include "Ferme.h"
#include "Fichiers.h"
#include "Graphique.h"
#include "Listes.h"
#include "OctetsAttendus.h"
#include "Pesees.h"
#include "ViandeConsultation.h"
#include "ViandeGraph.h"
#include "ViandePesee.h"

namespace korvel {
namespace {

using croissance::Viande;
using croissance::Viande_Pesee;

// One row of "Animaux concernés", as the pick list writes it.
struct Rangee {
  QString numero, identification, bande, ordre, categorie, nb, lot, poidsNaissance, age;
};
const Rangee kRosette = {"3", "FR1000000001", "07", "Rosette", "Agneaux < 60 jours", "1", "0004 Agneaux", "4.5", "45 jours"};
const Rangee kBouclette = {"5", "FR1000000002", "08", "Bouclette", "Agneaux < 1 an", "1", "0005 Lot B", "4.6", "2 mois"};
const Rangee kFrisette = {"9", "FR1000000009", "09", "Frisette", "Agneaux < 1 an", "1", "0006 Lot C", "5", "90 jours"};

class PeseeFenetre : public test::EssaiViande {
 protected:
  // Puts the rows into "Animaux concernés".
  static void poser(Viande* f, const std::vector<Rangee>& rangees) {
    ui::Grille* g = f->grille2();
    croissance::InitialiserGrilleViande(*g);
    g->setLignes(std::max<int>(2, static_cast<int>(rangees.size()) + 1));
    for (int l = 1; l <= static_cast<int>(rangees.size()); ++l) {
      const Rangee& r = rangees[static_cast<std::size_t>(l - 1)];
      const QString cellules[][2] = {{"0", r.numero}, {"1", r.identification}, {"2", r.bande}, {"3", r.ordre},
                                     {"4", r.categorie}, {"6", r.nb}, {"7", r.lot}, {"8", r.poidsNaissance},
                                     {"9", r.age}};
      for (const auto& c : cellules) g->setTexte(l, c[0].toInt(), c[1]);
    }
  }

  // The right button on "Animaux concernés": the sheet.
  static Viande_Pesee* ouvrirPesee(Viande* f) {
    ui::Grille* g = f->grille2();
    test::boutonDroitCellule(g, 1, 1);
    test::traiterEvenements();
    return qobject_cast<Viande_Pesee*>(ui::fenetre(croissance::kPesee));
  }

  static QLineEdit* boite(QWidget* p, const QString& nom) { return test::controle<QLineEdit>(p, nom); }
  static ui::BoiteMasquee* date(QWidget* p, int k) {
    return test::controle<ui::BoiteMasquee>(p, QString("MaskEdBoxDate_%1").arg(k));
  }
  static QString texte(QWidget* p, const QString& nom) { return test::texteBoite(test::controle(p, nom)); }
  static QComboBox* liste(QWidget* p, int k) { return test::controle<QComboBox>(p, QString("Combo1_%1").arg(k)); }

  static std::string viande() { return test::octets(compteurs::Viande.fichier); }
  static std::string compte() { return test::octets(compteurs::Viande.chemin); }

  // The bytes of a weighing the sheet saves for `r`, with the figures of a total of 40 kg for the
  // two lambs Rosette and Bouclette on 15/03/2010 (`datePesee`: the text of the weighing date box).
  static std::string octetsPesee(int n, const Rangee& r, const std::string& aptitude, int niveau,
                                 const std::string& observation, const std::string& datePesee = "15/03/2010") {
    return test::Octets()
        .e(n).t(r.identification.toStdString(), 20).e(r.bande.toInt()).t(r.ordre.toStdString(), 20)
        .t(r.categorie.toStdString(), 40).t(r.lot.toStdString(), 40).t(aptitude, 40).e(niveau)
        .t("", 200).t("", 20)
        .t(datePesee, 10).e(52).t("4.55", 10).t("40", 10).e(1).t("40", 10)
        .t("681", 10).t("+401", 10).t("35.45", 10).t("+14", 10)
        .t(observation, 200)
        .t("681", 10).t("__/__/____", 10).t("", 10).t("", 10).t("__/__/____", 10)
        .e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40)
        .str();
  }

  // Two lambs weighed together on the sheet: a total of 40 kg, an aptitude, a level and a note,
  // then "Enregistrer". Checks every byte the save appends and the sheet built again.
  void enregistrerDeuxAgneaux() {
    Viande* f = ouvrir();
    poser(f, {kRosette, kBouclette});
    Viande_Pesee* p = ouvrirPesee(f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(texte(p, "TextGris0_0"), "52") << "ages 45 and 60 days, 52.5 to the even 52";
    EXPECT_EQ(texte(p, "TextGris0_7"), "4.55");
    EXPECT_EQ(texte(p, "TextGris0_1"), "1");
    EXPECT_EQ(texte(p, "Combo1_0"), "060");
    test::saisir(boite(p, "TextNb_0"), "40");
    EXPECT_EQ(texte(p, "TextGris0_2"), "40");
    EXPECT_EQ(texte(p, "TextGris0_5"), "35.45");
    EXPECT_EQ(texte(p, "TextGris0_3"), "681");
    EXPECT_EQ(texte(p, "TextGris0_4"), "+401");
    EXPECT_EQ(texte(p, "TextGris0_6"), "+14");
    EXPECT_EQ(texte(p, "TextNb_1"), "681");
    ASSERT_TRUE(test::choisir(liste(p, 1), "Muscle"));
    test::saisir(boite(p, "TextNb_3"), "3");
    test::controle<QTextEdit>(p, "RichTextBox_0")->setPlainText("Belle\npesée");
    ASSERT_TRUE(test::cliquer(p, "Command1"));

    EXPECT_EQ(viande(), octetsPesee(1, kRosette, "Muscle", 3, "Belle\r\npesée") +
                            octetsPesee(2, kBouclette, "Muscle", 3, "Belle\r\npesée"));
    EXPECT_EQ(compte(), "2\r\n");
    EXPECT_TRUE(textesAffiches().isEmpty()) << textesAffiches().join("|").toStdString();
    // The sheet is built again: the first animal's new weighing listed, the figures cleared, today.
    ui::Grille* g = p->grille();
    EXPECT_EQ(g->texte(1, 0), "1");
    EXPECT_EQ(g->texte(1, 1), "15/03/2010");
    EXPECT_EQ(g->texte(1, 5), "52 jours");
    EXPECT_EQ(g->texte(1, 6), "40");
    EXPECT_EQ(g->texte(1, 7), "+14");
    EXPECT_EQ(g->texte(1, 10), "Muscle");
    EXPECT_EQ(g->texte(1, 12), "Belle\r\npesée");
    EXPECT_EQ(texte(p, "TextNb_0"), "");
    EXPECT_EQ(texte(p, "TextGris0_3"), "");
    EXPECT_EQ(texte(p, "TextNb_3"), "");
    EXPECT_EQ(texte(p, "Combo1_1"), "");
    EXPECT_EQ(texte(p, "RichTextBox_0"), "");
    EXPECT_EQ(texte(p, "MaskEdBoxDate_0"), "15/03/2010");
    EXPECT_TRUE(p->isVisible());
  }
};

// --- The save ----------------------------------------------------------------------------------------------

TEST_F(PeseeFenetre, ATwoRowSaveAppendsOneWeighingPerAnimal) { enregistrerDeuxAgneaux(); }

TEST_F(PeseeFenetre, ATwoRowSaveWritesTheSameBytesUnderADecimalCommaLocale) {
  // The C library's numbers and Qt's both in French for the length of the test, put back after it
  // (a failed assertion too).
  struct LocaleRemise {
    const QLocale qt;
    const std::string numerique = std::setlocale(LC_NUMERIC, nullptr) ? std::setlocale(LC_NUMERIC, nullptr) : "C";
    ~LocaleRemise() {
      std::setlocale(LC_NUMERIC, numerique.c_str());
      QLocale::setDefault(qt);
    }
  } remise;
  if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "the system has no fr_FR.UTF-8 locale (on Debian: locales, then locale-gen fr_FR.UTF-8)";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the French locale writes numbers with a comma";
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  enregistrerDeuxAgneaux();
}

TEST_F(PeseeFenetre, EstimatesAndLeftBoxesAreStoredAsTheyStand) {
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  test::saisir(boite(p, "TextNb_0"), "20");
  test::saisir(date(p, 1), "14042010");  // 30 days later: 20 + 30 x 0.344
  EXPECT_EQ(texte(p, "TextGris2_0"), "30");
  test::saisir(boite(p, "TextNb_2"), "40");  // 58 days (58.1)
  EXPECT_EQ(texte(p, "MaskEdBoxDate_2"), "12/05/2010");
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  const EnrViande v = FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).lire(1);
  EXPECT_EQ(v.DatePesee, "15/03/2010");
  EXPECT_EQ(v.AgeMoyen, 45);
  EXPECT_EQ(v.PoidsNaissance, "4.5");
  EXPECT_EQ(v.Gain, "15.5");
  EXPECT_EQ(v.Gmq, "344");
  EXPECT_EQ(v.EcartGmq, "+64");
  EXPECT_EQ(v.EcartPoids, "-8");
  EXPECT_EQ(v.GmqEstimation, "344");
  EXPECT_EQ(v.DateObjectif, "14/04/2010");
  EXPECT_EQ(v.PoidsEstime, "30");
  EXPECT_EQ(v.PoidsObjectif, "40");
  EXPECT_EQ(v.DateEstimee, "12/05/2010");
  // An aptitude left unchosen is blank and a level left empty 0.
  EXPECT_EQ(test::enregistrement(std::string(compteurs::Viande.fichier), 1, 824).substr(124, 42),
            std::string(40, ' ') + std::string(2, '\0'));

  // The sheet checks no box: a save with nothing typed stores the boxes as they stand.
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  const EnrViande vide = FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).lire(2);
  EXPECT_EQ(vide.PoidsTotal, "");
  EXPECT_EQ(vide.PoidsIndividuel, "");
  EXPECT_EQ(vide.DateObjectif, "__/__/____");
  EXPECT_EQ(vide.DateEstimee, "__/__/____");
  EXPECT_EQ(compte(), "2\r\n");
}

// --- The rows the sheet was built with ---------------------------------------------------------------------

TEST_F(PeseeFenetre, TheSaveWeighsTheRowsTheSheetWasBuiltWith) {
  Viande* f = ouvrir();
  poser(f, {kRosette, kBouclette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  test::saisir(boite(p, "TextNb_0"), "40");
  // "Animaux concernés" changes while the sheet is open: another animal, one row fewer.
  poser(f, {kFrisette});
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(compte(), "2\r\n");
  const FichierEnregistrements<EnrViande> fichier(std::string(compteurs::Viande.fichier));
  EXPECT_EQ(fichier.lire(1).NumNational, "FR1000000001");
  EXPECT_EQ(fichier.lire(2).NumNational, "FR1000000002");
  EXPECT_EQ(fichier.lire(2).Lot, "0005 Lot B");
  // The sheet built again after the save reads the grid anew.
  EXPECT_EQ(texte(p, "LabelTitre_1"), "FR1000000009");
  EXPECT_EQ(texte(p, "TextGris0_0"), "90");
  EXPECT_EQ(p->animaux().size(), 1u);
}

TEST_F(PeseeFenetre, ElevageAfterLoadingChangesNothingOfTheSave) {
  Viande* f = ouvrir();
  poser(f, {kRosette, kBouclette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(test::cliquer(f, "Command0_0"));  // "Elevage" empties "Animaux concernés"
  test::traiterEvenements();
  EXPECT_EQ(f->grille2()->texte(1, 0), "");
  test::saisir(boite(p, "TextNb_0"), "40");
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(compte(), "2\r\n");
  EXPECT_EQ(viande().substr(2, 12), "FR1000000001");
  EXPECT_EQ(viande().substr(824 + 2, 12), "FR1000000002");
  // Built again from the emptied grid: no animal, and a save says so and writes nothing.
  EXPECT_EQ(texte(p, "LabelTitre_1"), "");
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(compte(), "2\r\n");
  EXPECT_EQ(viande().size(), 2u * 824u);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.startsWith("Aucun animal à peser")) << messages().journal[0].texte.toStdString();
}

// The sheet checks nothing before a save: an impossible date (emptied by the box, with its beeps) or
// none is stored as the empty box's text, the figures worked out before it was emptied kept.
TEST_F(PeseeFenetre, AWeighingWithoutADateStoresTheEmptyBox) {
  Viande* f = ouvrir();
  poser(f, {kRosette, kBouclette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  test::activer(p);
  std::string attendu;
  int n = 0;
  for (const char* tape : {"31022025", "00000000", ""}) {
    SCOPED_TRACE(tape);
    test::saisir(boite(p, "TextNb_0"), "40");
    test::saisir(boite(p, "MaskEdBoxDate_0"), tape);
    EXPECT_EQ(texte(p, "MaskEdBoxDate_0"), "__/__/____");
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(p, "Command1"));
    test::traiterEvenements();
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    attendu += octetsPesee(n + 1, kRosette, "", 0, "", "__/__/____");
    attendu += octetsPesee(n + 2, kBouclette, "", 0, "", "__/__/____");
    n += 2;
    EXPECT_EQ(viande(), attendu);
    EXPECT_EQ(compte(), std::to_string(n) + "\r\n");
    // The sheet is built again on today's date; the weighing listed shows its empty date.
    EXPECT_EQ(texte(p, "MaskEdBoxDate_0"), "15/03/2010");
    EXPECT_EQ(p->grille()->texte(1, 0), QString::number(n - 1));
  }
}

TEST_F(PeseeFenetre, ARowNamingNoAnimalIsNotWeighed) {
  Viande* f = ouvrir();
  Rangee sansNumero = kBouclette;
  sansNumero.numero = "";
  poser(f, {kRosette, sansNumero});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(compte(), "1\r\n");
  EXPECT_EQ(viande().size(), 824u);
  EXPECT_EQ(viande().substr(2, 12), "FR1000000001");
}

TEST_F(PeseeFenetre, ShowingTheOpenSheetAgainOnlyBringsItForward) {
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  test::saisir(boite(p, "TextNb_0"), "20");
  poser(f, {kFrisette});
  EXPECT_EQ(ouvrirPesee(f), p);
  EXPECT_EQ(texte(p, "LabelTitre_1"), "FR1000000001");
  EXPECT_EQ(texte(p, "TextNb_0"), "20");
  EXPECT_EQ(partage::IdentAnimalCourant, "FR1000000001");
  EXPECT_EQ(partage::NbAnimalCourant, 7);
}

// --- Figures in the boxes ----------------------------------------------------------------------------------

TEST_F(PeseeFenetre, TheLoadingShowsTheNearestReferenceAgeAndADateMovesTheAge) {
  struct Cas {
    const char* age;
    const char* reference;
    const char* poids;
    const char* gmq;
  };
  const Cas cas[] = {{"45 jours", "060", "24", "280"}, {"80 jours", "100", "39", "320"}, {"30 jours", "001", "4", "240"},
                     {"31 jours", "060", "24", "280"}, {"", "001", "4", "240"},          {"5 mois", "100", "39", "320"}};
  Viande* f = ouvrir();
  for (const Cas& c : cas) {
    Rangee r = kRosette;
    r.age = c.age;
    poser(f, {r});
    Viande_Pesee* p = ouvrirPesee(f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(texte(p, "Combo1_0"), c.reference) << c.age;
    EXPECT_EQ(texte(p, "TextGris1_0"), c.poids) << c.age;
    EXPECT_EQ(texte(p, "TextGris1_1"), c.gmq) << c.age;
    ui::decharger(croissance::kPesee);
  }

  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  test::saisir(boite(p, "TextNb_0"), "20");
  EXPECT_EQ(texte(p, "TextGris0_3"), "344");
  // Typing a date changes nothing until it is complete; 15 days back: 30 days, reference age 1.
  ui::BoiteMasquee* d = date(p, 0);
  d->vider();
  test::taper(d, "28020");
  EXPECT_EQ(texte(p, "TextGris0_0"), "45");
  test::taper(d, "28022010");
  EXPECT_EQ(texte(p, "TextGris0_0"), "30");
  EXPECT_EQ(texte(p, "Combo1_0"), "001");
  EXPECT_EQ(texte(p, "TextGris1_0"), "4");
  EXPECT_EQ(texte(p, "TextGris0_3"), "344") << "the figures stay until the total is left again";
  EXPECT_EQ(texte(p, "TextGris0_4"), "+64");
  // Left again: the new age and reference.
  test::saisir(boite(p, "TextNb_0"), "20");
  EXPECT_EQ(texte(p, "TextGris0_3"), "516") << "15.5 kg over 30 days";
  EXPECT_EQ(texte(p, "TextGris0_4"), "+276");
  EXPECT_EQ(texte(p, "TextGris0_6"), "+1060") << "(20 - 40) - (4 - 40) / 1 x 30";
  // A day picked in the calendar moves it as well: 10 days later.
  ASSERT_TRUE(test::cliquer(p, "CommandDate_0"));
  emit test::controle<ui::FrameCalendrier>(p, "FrameCalendrier")->calendrier()->clicked(QDate(2010, 3, 10));
  EXPECT_EQ(texte(p, "MaskEdBoxDate_0"), "10/03/2010");
  EXPECT_EQ(texte(p, "TextGris0_0"), "40");
  EXPECT_EQ(texte(p, "Combo1_0"), "060");
}

// The figures as the breeder sees them, with the first-run reference points (1, 60 and 100 days):
// the animals weighed, a weighing date moved or not, the total typed, then an objective date and a
// target weight; each case gives every box the figures fill. Today is 15/03/2010.
TEST_F(PeseeFenetre, TheSheetsFiguresAndEstimatesForEachCase) {
  struct Animal {
    const char *age, *naissance;
  };
  struct Cas {
    const char* nom;
    std::vector<Animal> animaux;
    const char* nb;
    const char* datePesee;  // typed before the total; "" keeps today
    const char* total;
    const char* dateObjectif;  // "" types none
    const char* poidsObjectif;  // "" types none
    // Expected: " Age", " Pds Naiss", the reference age, weight and daily gain, the weight per
    // animal, the gain, the GMQ and its deviation, the weight's deviation, "avec GMQ (gr)", the
    // weight estimated at the objective date, the date estimated for the target, the message.
    const char *age, *poidsNaissance, *reference, *poidsType, *gmqType;
    const char *poids, *gain, *gmq, *ecartGmq, *ecartPoids, *avecGmq;
    const char *poidsEstime, *dateEstimee;
    bool datesNonConcordantes;
  };
  const Cas cas[] = {
      {"one lamb of 45 days", {{"45 jours", "4.5"}}, "1", "", "20", "14/04/2010", "40",
       "45", "4.5", "060", "24", "280", "20", "15.5", "344", "+64", "-8", "344", "30", "12/05/2010", false},
      {"a row of two lambs of 80 days, the dates exchanged", {{"80 jours", "5"}}, "2", "", "50", "01/02/2010", "15",
       "80", "5", "100", "39", "320", "25", "20", "250", "-70", "-14", "250", "36", "03/02/2010", true},
      {"two rows, 12.5 kg each to the even 12", {{"45 jours", "4.5"}, {"2 mois", "4.6"}}, "2", "", "25", "", "",
       "52", "4.55", "060", "24", "280", "12", "7.45", "143", "-137", "-14", "143", "", "__/__/____", false},
      {"two rows, 13.5 kg each to the even 14", {{"45 jours", "4.5"}, {"2 mois", "4.6"}}, "2", "", "27", "", "",
       "52", "4.55", "060", "24", "280", "14", "9.45", "181", "-99", "-12", "181", "", "__/__/____", false},
      {"a mean age of 0 shows 0 and divides by 1", {{"", "4.5"}}, "1", "", "20", "", "",
       "0", "4.5", "001", "4", "240", "20", "15.5", "15500", "+15260", "-20", "15500", "", "__/__/____", false},
      {"deviations of 0 without sign", {{"100 jours", "7"}}, "1", "", "39", "15/03/2010", "39",
       "100", "7", "100", "39", "320", "39", "32", "320", "0", "0", "320", "39", "15/03/2010", false},
      {"30 days takes the age 1", {{"30 jours", "4"}}, "1", "", "10", "", "",
       "30", "4", "001", "4", "240", "10", "6", "200", "-40", "+1050", "200", "", "__/__/____", false},
      {"5 months takes 100, a deviation of 6.5 to the even 6", {{"5 mois", "5"}}, "1", "", "45", "", "",
       "150", "5", "100", "39", "320", "45", "40", "266", "-54", "+6", "266", "", "__/__/____", false},
      {"the weighing date 10 days back", {{"45 jours", "4.5"}}, "1", "05/03/2010", "20", "04/04/2010", "40",
       "35", "4.5", "060", "24", "280", "20", "15.5", "442", "+162", "-11", "442", "33", "19/04/2010", false},
  };
  Viande* f = ouvrir();
  auto chiffres = [](const char* date) { return QString(date).remove('/'); };
  for (const Cas& c : cas) {
    Rangee modele = kRosette;
    std::vector<Rangee> rangees;
    for (const Animal& a : c.animaux) {
      modele.age = a.age;
      modele.poidsNaissance = a.naissance;
      modele.nb = c.nb;
      rangees.push_back(modele);
    }
    poser(f, rangees);
    Viande_Pesee* p = ouvrirPesee(f);
    ASSERT_NE(p, nullptr) << c.nom;
    const std::size_t messagesAvant = messages().journal.size();
    if (*c.datePesee) test::saisir(date(p, 0), chiffres(c.datePesee));
    test::saisir(boite(p, "TextNb_0"), c.total);
    if (*c.dateObjectif) test::saisir(date(p, 1), chiffres(c.dateObjectif));
    if (*c.poidsObjectif) test::saisir(boite(p, "TextNb_2"), c.poidsObjectif);
    const std::pair<const char*, const char*> attendus[] = {
        {"TextGris0_0", c.age},         {"TextGris0_7", c.poidsNaissance}, {"Combo1_0", c.reference},
        {"TextGris1_0", c.poidsType},   {"TextGris1_1", c.gmqType},        {"TextGris0_2", c.poids},
        {"TextGris0_5", c.gain},        {"TextGris0_3", c.gmq},            {"TextGris0_4", c.ecartGmq},
        {"TextGris0_6", c.ecartPoids},  {"TextNb_1", c.avecGmq},           {"TextGris2_0", c.poidsEstime},
        {"MaskEdBoxDate_2", c.dateEstimee}};
    for (const auto& [nom, valeur] : attendus) EXPECT_EQ(texte(p, nom), valeur) << c.nom << ": " << nom;
    EXPECT_EQ(messages().journal.size() - messagesAvant, c.datesNonConcordantes ? 1u : 0u) << c.nom;
    ui::decharger(croissance::kPesee);
  }
}

TEST_F(PeseeFenetre, DatesNonConcordantesAndTheEstimateMadeAllTheSame) {
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  test::saisir(boite(p, "TextNb_0"), "20");
  test::saisir(date(p, 1), "13022010");  // 30 days before the weighing
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
  EXPECT_EQ(messages().journal[0].titre, "Estimations de croissance");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_EQ(texte(p, "TextGris2_0"), "30");
  // Leaving "avec GMQ (gr)" estimates again with its own daily gain.
  test::saisir(boite(p, "TextNb_1"), "500");
  EXPECT_EQ(texte(p, "TextGris2_0"), "35");
  EXPECT_EQ(messages().journal.size(), 2u);
}

TEST_F(PeseeFenetre, ComputationsThatCannotBeMadeLeaveTheirBoxEmpty) {
  // A reference list whose only age reads as 0: the weight's deviation cannot be made.
  ASSERT_TRUE(ecrireListe(chemins::CroissViande, {ligneListe("000", "10", 1, 200)}));
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(texte(p, "Combo1_0"), "000") << "a single point is always the nearest";
  test::saisir(boite(p, "TextNb_0"), "20");
  EXPECT_EQ(texte(p, "TextGris0_3"), "344");
  EXPECT_EQ(texte(p, "TextGris0_4"), "+144");
  EXPECT_EQ(texte(p, "TextGris0_6"), "");
  // No daily gain for the estimates: the date estimate cannot be made.
  test::saisir(date(p, 2), "01052010");
  test::saisir(boite(p, "TextNb_1"), "0");
  test::saisir(boite(p, "TextNb_2"), "40");
  EXPECT_EQ(texte(p, "MaskEdBoxDate_2"), "__/__/____");
  EXPECT_TRUE(messages().journal.empty());
  ui::decharger(croissance::kPesee);

  // No reference point at all: the reference boxes and both deviations stay empty.
  ASSERT_TRUE(ecrireListe(chemins::CroissViande, {}));
  p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(liste(p, 0)->count(), 0);
  EXPECT_EQ(texte(p, "TextGris1_0"), "");
  test::saisir(boite(p, "TextNb_0"), "20");
  EXPECT_EQ(texte(p, "TextGris0_3"), "344");
  EXPECT_EQ(texte(p, "TextGris0_4"), "");
  EXPECT_EQ(texte(p, "TextGris0_6"), "");
  EXPECT_TRUE(p->graphique()->etiquettes().isEmpty());
}

TEST_F(PeseeFenetre, NumbersThatDoNotFitTheirFieldsAreRefused) {
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  test::activer(p);
  // The level where it is typed.
  test::saisir(boite(p, "TextNb_3"), "40000");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Niveau incorrect : il doit être un nombre entier de -32768 à 32767");
  test::traiterEvenements();
  EXPECT_EQ(QApplication::focusWidget(), boite(p, "TextNb_3"));
  // A click on "Enregistrer" that takes the focus from the refused level saves nothing, says nothing more.
  QPushButton* enregistrer = test::controle<QPushButton>(p, "Command1");
  test::taper(boite(p, "TextNb_3"), "50000");
  QTest::mouseClick(enregistrer, Qt::LeftButton);
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 2u) << textesAffiches().join("|").toStdString();
  EXPECT_TRUE(messages().journal[1].texte.startsWith("Niveau incorrect :"));
  EXPECT_EQ(viande(), "");
  EXPECT_EQ(QApplication::focusWidget(), boite(p, "TextNb_3"));
  messages().journal.pop_back();
  // The save refuses it too, nothing written.
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(messages().journal[1].texte.startsWith("Niveau incorrect")) << messages().journal[1].texte.toStdString();
  EXPECT_EQ(viande(), "");
  EXPECT_EQ(compte(), "0\r\n");
  // An age past two bytes (a year typed wrong) is refused too.
  boite(p, "TextNb_3")->clear();
  test::saisir(date(p, 0), "01012100");
  EXPECT_EQ(texte(p, "TextGris0_0"), "32844");
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_TRUE(messages().journal.back().texte.startsWith("Age incorrect")) << messages().journal.back().texte.toStdString();
  EXPECT_EQ(viande(), "");
  // A band that does not fit.
  Rangee grande = kRosette;
  grande.bande = "70000";
  poser(f, {grande});
  ui::decharger(croissance::kPesee);
  p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_TRUE(messages().journal.back().texte.startsWith("Bande incorrecte")) << messages().journal.back().texte.toStdString();
  EXPECT_EQ(viande(), "");
}

// The figures of a total that is emptied (or that gives no weight) are cleared with it, and the
// estimates made from them: the weighing saved then holds none of the weight typed before.
TEST_F(PeseeFenetre, AnEmptiedTotalSavesNoFigureOfTheWeightTypedBefore) {
  // Rosette alone, 45 days old, born at 4.5 kg, on 15/03/2010.
  auto octetsRosette = [](const std::string& total, const std::string& gmqEstimation, const std::string& poidsObjectif) {
    const Rangee& r = kRosette;
    return test::Octets()
        .e(1).t(r.identification.toStdString(), 20).e(r.bande.toInt()).t(r.ordre.toStdString(), 20)
        .t(r.categorie.toStdString(), 40).t(r.lot.toStdString(), 40).t("", 40).e(0)
        .t("", 200).t("", 20)
        .t("15/03/2010", 10).e(45).t("4.5", 10).t(total, 10).e(1).t("", 10)
        .t("", 10).t("", 10).t("", 10).t("", 10)
        .t("", 200)
        .t(gmqEstimation, 10).t("14/04/2010", 10).t("", 10).t(poidsObjectif, 10).t("__/__/____", 10)
        .e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40)
        .str();
  };
  struct Cas {
    const char* quoi;
    const char* total;            // typed over the total of 40
    const char* avecGmq;          // typed in "avec GMQ (gr)" after the figures ("": left as they made it)
    const char* gmqEstimationEcrit;
  };
  const Cas cas[] = {
      {"emptied", "", "", ""},
      {"a total of 0", "0", "", ""},
      {"blanks", "   ", "", ""},
      {"a daily gain the breeder typed stays", "", "300", "300"},
  };
  Viande* f = ouvrir();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    test::poser(compteurs::Viande.fichier, "");
    test::poser(compteurs::Viande.chemin, "0\r\n");
    poser(f, {kRosette});
    Viande_Pesee* p = ouvrirPesee(f);
    ASSERT_NE(p, nullptr);
    test::saisir(boite(p, "TextNb_0"), "40");
    ASSERT_EQ(texte(p, "TextGris0_2"), "40");
    ASSERT_EQ(texte(p, "TextGris0_3"), "788");
    if (*c.avecGmq) test::saisir(boite(p, "TextNb_1"), c.avecGmq);
    test::saisir(date(p, 1), "14042010");
    test::saisir(boite(p, "TextNb_2"), "50");
    ASSERT_NE(texte(p, "TextGris2_0"), "");
    ASSERT_NE(texte(p, "MaskEdBoxDate_2"), "__/__/____");

    test::saisir(boite(p, "TextNb_0"), c.total);
    for (const char* nom : {"TextGris0_2", "TextGris0_3", "TextGris0_4", "TextGris0_5", "TextGris0_6", "TextGris2_0"})
      EXPECT_EQ(texte(p, nom), "") << nom;
    EXPECT_EQ(texte(p, "MaskEdBoxDate_2"), "__/__/____");
    EXPECT_EQ(texte(p, "TextNb_1"), c.gmqEstimationEcrit);
    ASSERT_TRUE(test::cliquer(p, "Command1"));
    EXPECT_EQ(viande(), octetsRosette(c.total, c.gmqEstimationEcrit, "50"));
    EXPECT_EQ(compte(), "1\r\n");
    EXPECT_TRUE(textesAffiches().isEmpty()) << textesAffiches().join("|").toStdString();
    ui::decharger(croissance::kPesee);
  }
}

// No sheep weighs more than 250 kg: a total that gives more per animal is refused where it is
// typed, its figures cleared, and by the save.
TEST_F(PeseeFenetre, AWeightPerAnimalAbove250KgIsRefused) {
  const QString message = QStringLiteral(
      "Poids incorrect : le poids par animal (le poids total divisé par le nombre d'animaux) ne peut pas dépasser "
      "250 kg");
  struct Cas {
    const char* total;
    const char* nb;
    bool refuse;
    const char* poids;  // the weight per animal shown when taken
  };
  const Cas cas[] = {
      {"250", "1", false, "250"}, {"250.4", "1", false, "250"}, {"251", "1", true, ""},
      {"99999", "1", true, ""},   {"501", "2", false, "250"},   {"503", "2", true, ""},  // 251.5 to the even 252
  };
  Viande* f = ouvrir();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.total) + " for " + c.nb);
    messages().journal.clear();
    Rangee r = kRosette;
    r.nb = c.nb;
    poser(f, {r});
    Viande_Pesee* p = ouvrirPesee(f);
    ASSERT_NE(p, nullptr);
    test::activer(p);
    test::saisir(boite(p, "TextNb_0"), "40");
    test::saisir(boite(p, "TextNb_0"), c.total);
    test::traiterEvenements();
    EXPECT_EQ(texte(p, "TextGris0_2"), c.poids);
    if (!c.refuse) {
      EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
      ui::decharger(croissance::kPesee);
      continue;
    }
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(messages().journal[0].texte, message);
    EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
    EXPECT_EQ(texte(p, "TextGris0_3"), "") << "the figures of the 40 kg cleared";
    EXPECT_EQ(texte(p, "TextNb_1"), "");
    EXPECT_EQ(texte(p, "TextNb_0"), c.total) << "kept, to be corrected";
    EXPECT_EQ(QApplication::focusWidget(), boite(p, "TextNb_0"));
    // The click on "Enregistrer" that takes the focus from the refused total saves nothing and
    // shows the refusal once more, where the box is left.
    QTest::mouseClick(test::controle<QPushButton>(p, "Command1"), Qt::LeftButton);
    test::traiterEvenements();
    ASSERT_EQ(messages().journal.size(), 2u) << textesAffiches().join("|").toStdString();
    EXPECT_EQ(messages().journal[1].texte, message);
    EXPECT_EQ(viande(), "");
    // The save refuses it too, nothing written.
    ASSERT_TRUE(test::cliquer(p, "Command1"));
    ASSERT_EQ(messages().journal.size(), 3u);
    EXPECT_EQ(messages().journal[2].texte, message + ". Rien n'a été enregistré.");
    EXPECT_EQ(viande(), "");
    EXPECT_EQ(compte(), "0\r\n");
    ui::decharger(croissance::kPesee);
  }
}

TEST_F(PeseeFenetre, NumberBoxesTakeDigitsAndAPoint) {
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  QLineEdit* total = boite(p, "TextNb_0");
  test::saisir(total, "20,5");
  EXPECT_EQ(total->text(), "20.5");
  EXPECT_EQ(texte(p, "TextGris0_2"), "20") << "20.5 to the even 20";
  test::saisir(total, "2a");
  EXPECT_EQ(total->text(), "");
  test::saisir(total, "21");
  EXPECT_EQ(texte(p, "TextGris0_2"), "21");
  // An emptied total leaves no figure.
  test::saisir(total, "");
  EXPECT_EQ(texte(p, "TextGris0_2"), "");
}

// --- Deletion -------------------------------------------------------------------------------------------------

TEST_F(PeseeFenetre, AKeyInTheListDeletesTheWeighingOfTheSelectedRow) {
  auto pesee = [](const std::string& num, int bande, const std::string& poids) {
    EnrViande v = test::peseeVierge(num, "01/03/2010", poids);
    v.Bande = static_cast<std::int16_t>(bande);
    return v;
  };
  test::ajouterPesee(pesee("FR1000000001", 7, "10"));  // 1
  test::ajouterPesee(pesee("FR1000000001", 8, "11"));  // 2: another band
  test::ajouterPesee(pesee("FR1000000002", 7, "12"));  // 3: another animal
  test::ajouterPesee(pesee("FR1000000001", 7, "13"));  // 4
  test::ajouterPesee(pesee("FR1000000001", 7, "14"));  // 5
  ASSERT_TRUE(supprimerPesee(5));
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  ui::Grille* g = p->grille();
  EXPECT_EQ(numeros(g), (std::vector<int>{4, 1}));
  const std::string avant = viande();

  // No: nothing changes.
  g->setLigne(1);
  g->setColonne(1);
  test::touche(g, Qt::Key_Delete);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un enregistrement sanitaire");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  EXPECT_TRUE(messages().journal[0].question);
  EXPECT_EQ(messages().bips, 0);
  EXPECT_EQ(viande(), avant);

  // Any key, an arrow too, asks; Yes deletes the weighing of the row where the selection ends.
  messages().reponses = {true};
  test::touche(g, Qt::Key_Down);
  EXPECT_EQ(messages().journal.size(), 2u);
  EXPECT_EQ(test::enregistrement(std::string(compteurs::Viande.fichier), 1, 824), slotPeseeSupprimee());
  EXPECT_EQ(viande().substr(824), avant.substr(824));
  EXPECT_EQ(compte(), "5\r\n");
  EXPECT_EQ(numeros(g), (std::vector<int>{4})) << "the sheet is built again";

  // The empty row deletes nothing.
  messages().reponses = {true, true};
  g->setLigne(1);
  test::touche(g, Qt::Key_Delete);
  EXPECT_EQ(numeros(g), std::vector<int>{});
  const std::string apres = viande();
  test::touche(g, Qt::Key_Delete);
  EXPECT_EQ(viande(), apres);
  EXPECT_EQ(g->lignes(), 2);
}

// The animal's weighing history: an empty estimated date (the empty box a save stores) shows empty,
// a date as stored; the weighings keep their bytes.
TEST_F(PeseeFenetre, TheHistoryShowsAnEmptyEstimatedDateEmpty) {
  EnrViande estimee = test::peseeVierge("FR1000000001", "01/03/2010", "10");
  estimee.Bande = 7;
  estimee.DateEstimee = "20/04/2010";
  EnrViande sans = test::peseeVierge("FR1000000001", "08/03/2010", "12");  // "__/__/____"
  sans.Bande = 7;
  test::ajouterPesee(estimee);
  test::ajouterPesee(sans);
  const std::string avant = viande();
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  ui::Grille* g = p->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{2, 1}));
  EXPECT_EQ(g->texte(0, 13), "Date Prév");
  EXPECT_EQ(test::textesColonne(g, 13), (QStringList{"", "20/04/2010"}));
  EXPECT_EQ(test::textesColonne(g, 1), (QStringList{"08/03/2010", "01/03/2010"}));
  EXPECT_EQ(viande(), avant);
}

// --- The chart -----------------------------------------------------------------------------------------------

TEST_F(PeseeFenetre, TheChartShowsTheAnimalAgainstTheReference) {
  auto pesee = [](int age, const std::string& poids, const std::string& gmq) {
    EnrViande v = test::peseeVierge("FR1000000001", "01/03/2010", poids);
    v.Bande = 7;
    v.AgeMoyen = static_cast<std::int16_t>(age);
    v.Gmq = gmq;
    return v;
  };
  test::ajouterPesee(pesee(10, "7", "250"));
  test::ajouterPesee(pesee(50, "20", "320"));
  test::ajouterPesee(pesee(90, "35", "300"));
  // The reference list in another order on file: shown sorted, each age with its own figures.
  ASSERT_TRUE(ecrireListe(chemins::CroissViande,
                          {ligneListe("100", "39", 1, 320), ligneListe("001", "4", 1, 240), ligneListe("060", "24", 1, 280)}));
  Viande* f = ouvrir();
  poser(f, {kRosette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  QComboBox* ages = liste(p, 0);
  ASSERT_EQ(ages->count(), 3);
  EXPECT_EQ(ages->itemText(0), "001");
  EXPECT_EQ(ages->itemText(2), "100");
  ASSERT_TRUE(test::choisir(ages, "100"));
  EXPECT_EQ(texte(p, "TextGris1_0"), "39");
  EXPECT_EQ(texte(p, "TextGris1_1"), "320");

  ui::Graphique* graphe = p->graphique();
  EXPECT_EQ(graphe->objectName(), "Graph1");
  EXPECT_EQ(graphe->etiquettes(), (QStringList{"1", "60", "100"}));
  const auto series = graphe->series();
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].legende, "Type");
  EXPECT_EQ(series[0].valeurs, (std::vector<double>{4, 24, 39}));
  EXPECT_EQ(series[1].legende, "Animal");
  ASSERT_EQ(series[1].valeurs.size(), 3u);
  EXPECT_DOUBLE_EQ(series[1].valeurs[0], 35 - 300 * 89 / 1000.0);
  EXPECT_DOUBLE_EQ(series[1].valeurs[1], 26);
  EXPECT_DOUBLE_EQ(series[1].valeurs[2], 0);
  EXPECT_EQ(graphe->titreHorizontal(), "Age (jours)");
  EXPECT_EQ(graphe->titreVertical(), "Poids (kg)");
}

// --- Full file, failed writes ----------------------------------------------------------------------------------

TEST_F(PeseeFenetre, AFullFileAndAFailedWriteLeaveBothFilesAsTheyWere) {
  Viande* f = ouvrir();
  poser(f, {kRosette, kBouclette});
  Viande_Pesee* p = ouvrirPesee(f);
  ASSERT_NE(p, nullptr);
  test::saisir(boite(p, "TextNb_0"), "40");

  // A count of 32,766: the two weighings cannot both be held.
  test::poser(compteurs::Viande.chemin, "32766\r\n");
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("est plein")) << messages().journal[0].texte.toStdString();
  EXPECT_EQ(compte(), "32766\r\n");
  EXPECT_EQ(viande(), "");
  EXPECT_EQ(texte(p, "TextGris0_3"), "681") << "the sheet keeps what was typed";

  // Each write of the save fails in turn: the two weighings, then the count.
  test::poser(compteurs::Viande.chemin, "0\r\n");
  for (int k = 1; k <= 3; ++k) {
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(p, "Command1"));
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), static_cast<std::size_t>(1 + k));
    const QString m = messages().journal.back().texte;
    EXPECT_TRUE(m.contains(k == 3 ? "\\Production\\CourViande.fic" : "\\Production\\Viande.fic")) << m.toStdString();
    EXPECT_TRUE(m.contains("rien n'a été enregistré")) << m.toStdString();
    EXPECT_EQ(viande(), "") << k;
    EXPECT_EQ(compte(), "0\r\n") << k;
    EXPECT_EQ(texte(p, "TextNb_0"), "40") << "nothing reported saved, the sheet as it was";
  }
  // Then a sound save.
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(compte(), "2\r\n");
  EXPECT_EQ(viande().size(), 2u * 824u);
}

// --- Opening the sheet ------------------------------------------------------------------------------------------

TEST_F(PeseeFenetre, VoirLaFicheCompleteAndThePerformancesViewOpenTheSheet) {
  EnrViande v = test::peseeVierge("FR1000000001", "05/03/2010", "18");
  v.Bande = 7;
  v.AgeMoyen = 45;
  const int n = test::ajouterPesee(v);
  Viande* f = ouvrir();
  ui::Grille* g1 = f->grille1();
  test::doubleCliquerCellule(g1, 1, 1);
  f->menuFlot()->hide();
  QAction* fiche = test::action(f, "MenuFlotFiche");
  ASSERT_TRUE(fiche && fiche->isEnabled());
  fiche->trigger();
  test::traiterEvenements();
  auto* p = qobject_cast<Viande_Pesee*>(ui::fenetre(croissance::kPesee));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->windowTitle(), "Trevane - Korvel Croissance - Pesées - Aptitudes" + partage::SuffixeTitre);
  EXPECT_EQ(texte(p, "LabelTitre_1"), "FR1000000001");
  EXPECT_EQ(texte(p, "TextGris0_0"), "55") << "the weighing's age brought up to today";
  EXPECT_EQ(numeros(p->grille()), std::vector<int>{n});
  ui::decharger(croissance::kPesee);

  // The performances view: "Enregistrer Pesée" shows the sheet for the same animals.
  QWidget* vue = ui::afficher(croissance::kConsultation);
  ASSERT_NE(vue, nullptr);
  ASSERT_TRUE(test::cliquer(vue, "MenuPesée"));
  EXPECT_TRUE(ui::estChargee(croissance::kPesee));
  // Each "+" shows the breeding and production parameters, by name; the sheet stays as it is.
  p = qobject_cast<Viande_Pesee*>(ui::fenetre(croissance::kPesee));
  ASSERT_NE(p, nullptr);
  const int ages = liste(p, 0)->count();
  for (const char* plus : {"CommandPlus_0", "CommandPlus_1"}) {
    EXPECT_TRUE(test::cliquer(p, plus));
    test::traiterEvenements();
    EXPECT_TRUE(ui::estChargee(ui::kEditeurViande)) << plus;
    ui::decharger(ui::kEditeurViande);
  }
  EXPECT_TRUE(ui::estChargee(croissance::kPesee));
  EXPECT_EQ(liste(p, 0)->count(), ages);
}

// --- The performances view and the chart window -----------------------------------------------------------------

TEST_F(PeseeFenetre, ThePerformancesViewPreparesItsGridsTitles) {
  partage::SuffixeTitre = " - GAEC des Sources";
  auto* vue = qobject_cast<croissance::Viande_Consultation*>(ui::afficher(croissance::kConsultation));
  ASSERT_NE(vue, nullptr);
  EXPECT_EQ(vue->windowTitle(), "Trevane - Korvel - Performances Croissance - Engraissement - GAEC des Sources");
  // At the top left corner of the screen, its frame inside it once the desktop has drawn it.
  test::traiterEvenements();
  EXPECT_EQ(vue->frameGeometry().topLeft(), QPoint(0, 0)) << "at the top left corner of the screen";
  EXPECT_TRUE(vue->windowFlags() & Qt::WindowStaysOnTopHint);
  ui::Grille* pesees = test::grille(vue, "ViandePeséeMSFlexGrid1");
  ui::Grille* aptitudes = test::grille(vue, "ViandeAptitudesMSFlexGrid1");
  ASSERT_TRUE(pesees && aptitudes);
  const QStringList titresPesees = {"Date", "Poids", "Ecart", "GMQ", "Ecart", "Observation"};
  const int largeursPesees[] = {1000, 1000, 1000, 1000, 1000, 2000};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(pesees->texte(0, c), titresPesees[c]);
    EXPECT_EQ(pesees->largeurColonne(c), largeursPesees[c]);
  }
  const QStringList titresAptitudes = {"Date", "Aptitude", "Niveau", "Observation", "", ""};
  const int largeursAptitudes[] = {1000, 2000, 1000, 2000};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(aptitudes->texte(0, c), titresAptitudes[c]);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(aptitudes->largeurColonne(c), largeursAptitudes[c]);
  for (ui::Grille* g : {pesees, aptitudes}) {
    EXPECT_EQ(g->lignes(), 2);
    EXPECT_EQ(g->colonnes(), 6);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g->texte(1, c), "");
  }
  EXPECT_EQ(texte(vue, "Viande_ConsLabel1"), "Pesées");
  EXPECT_EQ(texte(vue, "Viande_ConsLabel2"), "Aptitudes et Performances");
  QStringList menus;
  for (QAction* a : vue->barreMenus()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"Fermer", "Enregistrer Pesée", "Enregistrer Aptitude", "Aide"}));
  // "Aide" and "Enregistrer Aptitude" do nothing; "Fermer" closes the view alone.
  const QStringList avant = ui::fenetresChargees();
  ASSERT_TRUE(test::cliquer(vue, "MenuAide"));
  ASSERT_TRUE(test::cliquer(vue, "MenuAptitude"));
  EXPECT_EQ(ui::fenetresChargees(), avant);
  ASSERT_TRUE(test::cliquer(vue, "MenuFermer"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(croissance::kConsultation));
}

TEST_F(PeseeFenetre, TheGrowthChartWindowDrawsItsFixedSeries) {
  partage::SuffixeTitre = " - GAEC des Sources";
  auto* w = qobject_cast<croissance::Viande_Graph*>(ui::afficher(croissance::kGraphique));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Trevane - Korvel - Croissance - Engraissement") << "no farm suffix";
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  ui::Graphique* g = w->graphique();
  EXPECT_EQ(g->objectName(), "Graph1");
  EXPECT_EQ(g->etiquettes().size(), 4);
  EXPECT_EQ(g->series(), (std::vector<ui::SerieGraphique>{{"Type", {45, 90, 120, 150}}, {"Animal", {60, 100, 130, 180}}}));
  EXPECT_EQ(g->titreHorizontal(), "Age (jours)");
  EXPECT_EQ(g->titreVertical(), "Poids (kg)");
  EXPECT_EQ(g->size(), QSize(9255 / 15, 5415 / 15)) << "the chart keeps its designed size";
  // Each opening draws the same chart.
  ui::decharger(croissance::kGraphique);
  w = qobject_cast<croissance::Viande_Graph*>(ui::afficher(croissance::kGraphique));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->graphique()->series().size(), 2u);
}

}  // namespace
}  // namespace korvel
