// The lambing sheet Repro_Entrées opened offscreen as the event sheet's save of a lambing opens it,
// on a small farm: the loaded boxes and the prefilled pedigree, the numbering of the lambs and the
// weight boxes, the exact bytes of a two-lamb save, the refusals that leave every file as it was,
// and the faults the sheet mends (the ewe kept at loading, the prefix, no ewe, blank unassigned
// fields, "Etat au" at the save, full files).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "Champs.h"
#include "Coupures.h"
#include "EssaiBoites.h"
#include "Lisibilite.h"
#include "EssaiAgnelage.h"
#include "Pesees.h"

namespace korvel {
namespace agnelage_essai {

// --- Loading --------------------------------------------------------------------------------------

TEST_F(Agnelage, TheSheetOpensOnTheEweWithTheEventTheListsAndThePrefilledPedigree) {
  const int b = brebis();
  belier();
  saillie(b, 3, kBelier, "Lacaune", "Bélier A");
  saillie(b, 2, "FR_900_000_00099", "Manech", "Ancien");  // a later record wins whatever its date
  saillie(b, 3, kBelier, "Lacaune", "Bélier A");
  test::ajouterEvenementRepro(test::evenementRepro(b, kBrebis, 6, "01/12/2023"));  // a check does not stop it
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Agnelage");
  EXPECT_EQ(boite(f, "Text_0"), QString::fromStdString(kBrebis));
  EXPECT_EQ(boite(f, "TextNb_0"), "01");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_0"), "01/03/2024");
  EXPECT_EQ(combo(f, 1)->currentText(), "Manech");  // code "02" reads as the default breed 2
  EXPECT_EQ(combo(f, 1)->count(), 3);
  EXPECT_EQ(combo(f, 4)->currentText(), "Agneaux < 60 jours");
  EXPECT_EQ(combo(f, 5)->currentText(), "0001 Brebis");
  EXPECT_EQ(boite(f, "Text_1"), "Parc 1");
  EXPECT_EQ(boite(f, "Text_2"), "Bergerie");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_1"), "01/01/2024");
  EXPECT_EQ(test::controle<QTextEdit>(f, "RichTextBox_1")->toPlainText(), "Lot d'hiver");
  EXPECT_EQ(boite(f, "TextIdent"), QString::fromStdString(kPrefixe));
  EXPECT_EQ(boite(f, "ComboOrdre"), "00012");
  EXPECT_EQ(boite(f, "TextNb_1"), "0");
  EXPECT_EQ(f->legendeEtat(), "Etat au 01/03/2024");
  EXPECT_EQ(f->numeroOrdreSuivant(), 12);

  const repro::PanneauGenealogie& g = f->genealogie();
  EXPECT_EQ(g.ascendants[0].legende, "Mère  Lacaune");
  EXPECT_EQ(g.ascendants[0].numero, kBrebis);
  EXPECT_EQ(g.ascendants[0].nom, "Rosette");
  EXPECT_EQ(g.ascendants[1].legende, "Père  Lacaune");
  EXPECT_EQ(g.ascendants[1].numero, kBelier);
  EXPECT_EQ(g.ascendants[1].nom, "Bélier A");
  const int mere[] = {2, 3, 6, 7, 8, 9}, pere[] = {4, 5, 10, 11, 12, 13};
  for (int p = 0; p < 6; ++p) {
    const auto& a = g.ascendants[static_cast<std::size_t>(mere[p])];
    EXPECT_EQ(a.legende, std::string(mere[p] % 2 ? "Père" : "Mère") + "  Race" + std::to_string(p));
    EXPECT_EQ(a.numero, "FR700000000" + std::to_string(p));
    EXPECT_EQ(a.nom, "Anc" + std::to_string(p));
    EXPECT_EQ(a.inscrit, p % 2);
    const auto& r = g.ascendants[static_cast<std::size_t>(pere[p])];
    EXPECT_EQ(r.legende, std::string(pere[p] % 2 ? "Père" : "Mère") + "  RB" + std::to_string(p));
    EXPECT_EQ(r.numero, "FR800000000" + std::to_string(p));
  }
  EXPECT_EQ(g.rangPortee, "2");
}

// The ewe's number reads whole in its box, from its country code on (it showed "00_00001").
TEST_F(Agnelage, TheEwesWholeNumberIsInSight) {
  const int b = brebis();
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  test::activer(f);
  auto* boiteBrebis = test::controle<QLineEdit>(f, "Text_0");
  ASSERT_TRUE(boiteBrebis);
  EXPECT_EQ(boiteBrebis->text(), QString::fromStdString(kBrebis));
  EXPECT_EQ(boiteBrebis->cursorPosition(), 0);
  for (const QString& c : test::legendesCoupees(f)) EXPECT_FALSE(c.startsWith("Text_0")) << c.toStdString();
}

TEST_F(Agnelage, ARamMissingFromTheRegisterFillsOnlyTheSireAndNoMatingLeavesTheSireAsDesigned) {
  const int b = brebis();
  saillie(b, 4, kBelier, "Lacaune", "Bélier A");
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->genealogie().ascendants[1].numero, kBelier);
  for (int k : {4, 5, 10, 11, 12, 13}) EXPECT_EQ(f->genealogie().ascendants[static_cast<std::size_t>(k)], repro::PanneauGenealogie().ascendants[static_cast<std::size_t>(k)]);
  ui::dechargerTout();

  const int c = brebis("FR_400_000_00002");
  repro::BrebisAgnelage sans{{std::to_string(c), "FR_400_000_00002", "03", "Rosette", "", ""}, "Lacaune"};
  const repro::PanneauGenealogie p = repro::PreremplirGenealogieAgnelage(sans, " ");
  EXPECT_EQ(p.ascendants[0].legende, "Mère Lacaune");  // the lamb pedigree sheet's single blank
  EXPECT_EQ(p.ascendants[1].legende, "Père");
  EXPECT_EQ(p.ascendants[1].numero, "");
}

// --- Numbering ------------------------------------------------------------------------------------

TEST_F(Agnelage, NumberingAsATableOfClicksAndKeys) {
  const int b = brebis();
  auto x = test::animalVierge(kPrefixe + "_00020");  // an animal of the register, left or not
  test::ajouterAnimal(x);
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  struct Pas {
    const char* action;  // "M", "F": a click with the text; "D": Delete on the text; "B": Backspace on a button
    const char* texte;
    const char* total;
    const char* males;
    const char* femelles;
    const char* proposition;
    int entrees;
    int messages;
    int bips;
  };
  const Pas pas[] = {
      {"M", "00012", "1", "1", "", "00013", 1, 0, 0},
      {"F", "00013", "2", "1", "1", "00014", 2, 0, 0},
      {"M", "0014", "2", "1", "1", "0014", 2, 0, 1},             // four characters: a beep
      {"F", "00012", "2", "1", "1", "", 2, 1, 1},                // already in the list
      {"F", "00020", "2", "1", "1", "", 2, 2, 1},                // already in the register
      {"D", "FR_123_456_00012-M", "1", "0", "1", "", 1, 2, 2},   // a lamb picked, then Delete
      {"M", "00030", "2", "1", "1", "00031", 2, 2, 2},
      {"B", "FR_123_456_00013-F", "1", "1", "0", "", 1, 2, 2},   // Backspace on a button: no beep
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(std::string(p.action) + " " + p.texte);
    const std::string a = p.action;
    if (a == "M" || a == "F") {
      numeroter(f, p.texte, a == "M" ? 0 : 1);
    } else if (a == "D") {
      ordre(f)->setText(p.texte);
      ordre(f)->setFocus();
      test::touche(ordre(f), Qt::Key_Delete);
    } else {
      ordre(f)->setText(p.texte);
      auto* bouton = test::controle<QPushButton>(f, "CommandOrdre_0");
      bouton->setFocus();
      test::touche(bouton, Qt::Key_Backspace);
    }
    EXPECT_EQ(boite(f, "TextNb_1"), p.total);
    EXPECT_EQ(boite(f, "TextNb_2"), p.males);
    EXPECT_EQ(boite(f, "TextNb_3"), p.femelles);
    EXPECT_EQ(boite(f, "ComboOrdre"), p.proposition);
    EXPECT_EQ(agneaux(f).size(), p.entrees);
    EXPECT_EQ(static_cast<int>(messages().journal.size()), p.messages);
    EXPECT_EQ(messages().bips, p.bips);
  }
  EXPECT_EQ(agneaux(f), QStringList({"FR_123_456_00030-M"}));
  EXPECT_EQ(messages().journal.front().texte, QString::fromUtf8(repro::kNumeroExiste));
  EXPECT_EQ(f->numeroOrdreSuivant(), 31);  // a removed lamb never gives its number back

  // The order box's key filter: digits only, five at most.
  ordre(f)->clear();
  ordre(f)->setFocus();
  for (QChar c : QStringLiteral("12a3456")) test::touche(ordre(f), c.unicode(), QString(c));
  EXPECT_EQ(boite(f, "ComboOrdre"), "12345");
}

TEST_F(Agnelage, APrefixOfOtherThanTenCharactersRefusesTheNumbering) {
  ExplAdmin e = lireExplAdmin();
  e[ExplAdmin::IndicatifEDE] = "";
  ASSERT_TRUE(ecrireExplAdmin(e));
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  numeroter(f, "00012", 0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal.front().texte, QString::fromUtf8(repro::kPrefixeIncorrect));
  EXPECT_TRUE(agneaux(f).isEmpty());
  EXPECT_EQ(boite(f, "TextNb_1"), "0");
}

// The box of the farm's EDE indicator is greyed on the lambing sheet: the refusal and the box's
// tooltip say where the indicator is set.
TEST_F(Agnelage, TheRefusedPrefixSaysWhereTheIndicatorIsSet) {
  ExplAdmin e = lireExplAdmin();
  e[ExplAdmin::IndicatifEDE] = "FR123456";
  ASSERT_TRUE(ecrireExplAdmin(e));
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  numeroter(f, "00012", 1);
  ASSERT_EQ(messages().journal.size(), 1u);
  const QStringList lignes = messages().journal.front().texte.split('\r');
  ASSERT_EQ(lignes.size(), 4);
  EXPECT_EQ(lignes.mid(0, 3), QStringList({"NUMERO NATIONAL D'IDENTIFICATION", "Ident EDE incorrect (??_###_###)",
                                           "Enregistrement impossible"}));
  EXPECT_EQ(lignes[3], "L'indicatif EDE se saisit dans la fiche d'exploitation (MENU GENERAL > Propositions > "
                       "Exploitation, case « Indicatif EDE »).");
  auto* ident = test::controle<QLineEdit>(f, "TextIdent");
  ASSERT_TRUE(ident);
  EXPECT_FALSE(ident->isEnabled());
  EXPECT_EQ(ident->toolTip(), lignes[3]);
  EXPECT_TRUE(agneaux(f).isEmpty());
}

TEST_F(Agnelage, AProposalPast99999IsRefusedByBothButtons) {
  ASSERT_TRUE(ecrireListe(chemins::Boucles, {ligneListe("99999", "", 1)}));
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  test::cliquer(f, "CommandOrdre_0");
  EXPECT_EQ(boite(f, "ComboOrdre"), "100000");
  test::cliquer(f, "CommandOrdre_0");
  test::cliquer(f, "CommandOrdre_1");
  EXPECT_EQ(agneaux(f).size(), 1);
  EXPECT_EQ(messages().bips, 2);
}

TEST_F(Agnelage, TheWeightBoxesAsATable) {
  struct Cas {
    const char* nom;
    const char* total;     // typed before numbering ("" none)
    int lambs;
    const char* unitaireApresNumerotation;
    int quitte;            // the box left afterwards (6 or 7), or -1
    const char* unitaire;  // typed in the unit box (quitte 7)
    const char* totalFinal;
    const char* unitaireFinal;
    bool uniteActive;
    bool totalActif;
  };
  const Cas cas[] = {
      {"total then three lambs", "9.6", 3, "3", 6, "", "9.60", "3.20", false, true},
      {"total with a comma", "7,5", 2, "4", 6, "", "7.50", "3.75", false, true},
      {"unit weight", "", 2, "", 7, "3.5", "7.00", "3.50", true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Repro_Entrees* f = ouvrir({brebis("FR_400_000_0000" + std::to_string(1 + (&c - cas)))});
    ASSERT_TRUE(f);
    if (*c.total) test::taper(nb(f, 6), c.total);
    for (int i = 0; i < c.lambs; ++i) test::cliquer(f, i % 2 ? "CommandOrdre_1" : "CommandOrdre_0");
    EXPECT_EQ(boite(f, "TextNb_7"), c.unitaireApresNumerotation);
    if (c.quitte == 7) {
      test::cliquer(f, "OptionPoids_1");
      EXPECT_TRUE(nb(f, 7)->isEnabled());
      EXPECT_FALSE(nb(f, 6)->isEnabled());
      test::taper(nb(f, 7), c.unitaire);
    } else {
      nb(f, 6)->setFocus();
    }
    test::quitter(nb(f, c.quitte));
    EXPECT_EQ(boite(f, "TextNb_6"), c.totalFinal);
    EXPECT_EQ(boite(f, "TextNb_7"), c.unitaireFinal);
    EXPECT_EQ(nb(f, 7)->isEnabled(), c.uniteActive);
    EXPECT_EQ(nb(f, 6)->isEnabled(), c.totalActif);
    EXPECT_EQ(f->etat()[0], QString::number(c.lambs));  // "Etat au" follows the counters
    ui::dechargerTout();
  }
}

TEST_F(Agnelage, BackspaceInTheTotalBoxEmptiesItAndEnablesTheUnitWeightAgain) {
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  test::taper(nb(f, 6), "6");
  test::cliquer(f, "CommandOrdre_0");
  test::quitter(nb(f, 6));
  EXPECT_FALSE(nb(f, 7)->isEnabled());
  nb(f, 6)->setFocus();
  test::touche(nb(f, 6), Qt::Key_Backspace);
  EXPECT_EQ(boite(f, "TextNb_6"), "");
  EXPECT_TRUE(nb(f, 7)->isEnabled());
  EXPECT_TRUE(test::controle<QRadioButton>(f, "OptionPoids_1")->isEnabled());
}

// --- The save -------------------------------------------------------------------------------------

TEST_F(Agnelage, ATwoLambSaveWritesEveryRecordByteForByte) {
  const int b = brebis();
  belier();
  saillie(b, 3, kBelier, "Lacaune", "Bélier A");
  // Forty animals in the register before the lambs, the ewe among them.
  for (int i = 2; i <= 40; ++i) test::ajouterAnimal(test::animalVierge("FR_500_000_" + std::to_string(10000 + i)));
  const int r = lireCompteur(compteurs::Repro) + 1;
  const int a0 = lireCompteur(compteurs::Agenda);
  const int m0 = lireCompteur(compteurs::AnimLots);
  const int v0 = lireCompteur(compteurs::Viande);
  const int rf = lireCompteur(compteurs::ReproFem);
  const std::string identiteBrebis = enr(chemins::Identites, 1288, b), etatBrebis = enr(chemins::Etat, 246, b);
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  test::taper(nb(f, 6), "7.5");
  numeroter(f, "00012", 0);
  numeroter(f, "00013", 1);
  test::saisir(test::controle(f, "MaskEdBoxHeure"), "06:30");
  test::controle<QTextEdit>(f, "RichTextBox_0")->setPlainText("Mise bas facile");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_FALSE(ui::fenetre("Repro_Entrées"));
  EXPECT_FALSE(ui::fenetre("Repro_Saisie"));
  EXPECT_EQ(partage::NumAnimalCourant, 42);

  // The ewe's own records, written by this save: her category, a new lactation, her state "in
  // lactation" from the lambing, her planned weaning (its act the lambing record) and her record in
  // the breeding-ewe list, from her identity and pedigree.
  const auto avec = [](std::string octets, std::string_view champ, const std::string& nouveau, auto type) {
    octets.replace(static_cast<std::size_t>(test::position<decltype(type)>(champ)), nouveau.size(), nouveau);
    return octets;
  };
  EXPECT_EQ(enr(chemins::Identites, 1288, b), avec(identiteBrebis, "Categorie", test::Octets().t("Brebis lait", 40).str(), EnrIdentite{}));
  std::string etatAttendu = avec(etatBrebis, "Lactation", test::Octets().e(1).str(), EnrEtat{});
  etatAttendu = avec(etatAttendu, "NumLactation", test::Octets().e(1).str(), EnrEtat{});
  etatAttendu = avec(etatAttendu, "DateAgnelage", test::Octets().t("01/03/2024", 10).str(), EnrEtat{});
  EXPECT_EQ(enr(chemins::Etat, 246, b), etatAttendu);
  EXPECT_EQ(enr(compteurs::Lacta.fichier, 86, 1), test::Octets().e(1).t(kBrebis, 20).e(1).e(0).t("", 10).t("01/03/2024", 10)
                                                      .t("", 10).t("16/03/2024", 10).t("", 10).t("", 10).str());
  EXPECT_EQ(lireCompteur(compteurs::Lacta), 1);
  const std::string sevrage = ajouterJours("01/03/2024", lirePropViande().AgeSevrage);
  EXPECT_EQ(enr(chemins::Agenda, 274, a0 + 1), test::Octets().e(a0 + 1).t(sevrage, 10).t("Repro", 20).e(r).t("Sevrage", 40)
                                                   .t(kBrebis, 40).t("0001 Brebis", 40).t("", 120).str());
  EnrReproducteur inscrite = EnrReproducteur::disposition().vierge();
  inscrite.Numero = static_cast<std::int16_t>(rf + 1);
  inscrite.NumNational = kBrebis;
  inscrite.CodePays = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(b).CodePays;
  inscrite.Complement = kBrebis.substr(0, 15);
  inscrite.Race = "Lacaune";
  inscrite.Origine = "GAEC du Pic";
  inscrite.Ascendant = FichierEnregistrements<EnrGenea>(chemins::Genea).lire(b).Ascendant;
  inscrite.RangPortee = 1;
  EXPECT_EQ(enr(compteurs::ReproFem.fichier, 2067, rf + 1), EnrReproducteur::disposition().encoderNeuf(inscrite));
  EXPECT_EQ(lireCompteur(compteurs::ReproFem), rf + 1);

  const std::string composition = "02/01/01/00/00/07.50";
  const std::string etat = "02/01/01/00/00/00/00/02/00/00/01/01/";
  const std::string bande = "03";
  // The lambing record.
  const std::string lambing = test::Octets()
      .e(r).e(b).t(kBrebis, 20).e(3).t("Rosette", 20).t("0001 Brebis", 40).t("Brebis lait", 40)
      .e(9).t("Agnelage", 40).e(1).t("01/03/2024", 10).t(ajouterJours("01/03/2024", lirePropViande().AgeSevrage), 10)
      .t("__/__/____", 10).t(kBelier, 20).t("", 40).t("Lacaune", 40).t("", 40).t("", 200)
      .e(2).e(9).e(0).e(0).e(0).e(0).t("", 10).t("", 10).t("00012 00013 ", 40).t("", 40).str();
  EXPECT_EQ(enr(compteurs::Repro.fichier, 652, r), lambing);
  EXPECT_EQ(lireCompteur(compteurs::Repro), r);

  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const int n = 41 + i;
    const std::string nat = kPrefixe + (i == 0 ? "_00012" : "_00013");
    const EnrIdentite id = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n);
    EXPECT_EQ(id.NumAnimal, n);
    EXPECT_EQ(rogner(id.NumNational), nat);
    EXPECT_EQ(rogner(id.Ordre), composition);
    EXPECT_EQ(rogner(id.Race), "Manech");
    EXPECT_EQ(enr(chemins::Identites, 1288, n)[static_cast<std::size_t>(test::position<EnrIdentite>("Statut"))], ' ');
    EXPECT_EQ(id.DateNaissance, "01/03/2024");
    EXPECT_EQ(id.DateEntree, "01/03/2024");
    EXPECT_EQ(rogner(id.HeureNaissance), "06:30");
    EXPECT_EQ(rogner(id.PoidsNaissance), "3.75");  // the unit weight as shown when the total box was left
    EXPECT_EQ(rogner(id.PoidsAchat), "7.50");
    EXPECT_EQ(rogner(id.NbAnimaux), "2");
    EXPECT_EQ(rogner(id.Origine), kPrefixe);
    EXPECT_EQ(rogner(id.Sexe), i == 0 ? "M" : "F");
    EXPECT_EQ(rogner(id.Categorie), "Agneaux < 60 jours");
    EXPECT_EQ(rogner(id.Lot), "0001 Brebis");
    EXPECT_EQ(rogner(id.Localisation1), "Parc 1");
    EXPECT_EQ(id.LotDu, "01/01/2024");
    EXPECT_EQ(rogner(id.ObservationNaissance), "Mise bas facile");
    EXPECT_EQ(rogner(id.EtatGroupe), etat);
    // The fields the save leaves unassigned: blank or 0, never zero bytes.
    const std::string octetsId = enr(chemins::Identites, 1288, n);
    EXPECT_EQ(octetsId.find('\0', 2), static_cast<std::size_t>(test::position<EnrIdentite>("Bande") + 0))
        << "the first zero byte is the band's";
    EXPECT_EQ(octetsId.substr(static_cast<std::size_t>(test::position<EnrIdentite>("Observation")), 200), std::string(200, ' '));

    EXPECT_EQ(enr(chemins::Etat, 246, n), test::Octets().e(n).t(nat, 20).e(0).t(composition, 40).e(0).e(0).e(0).e(0)
                                               .t("", 10).t("", 40).t("", 10).t("", 10).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40).str());
    const EnrGenea g = FichierEnregistrements<EnrGenea>(chemins::Genea).lire(n);
    EXPECT_EQ(rogner(g.NumNational), nat);
    EXPECT_EQ(g.Ascendant[0].Race, " Lacaune");  // one leading blank kept
    EXPECT_EQ(rogner(g.Ascendant[0].NumNational), kBrebis);
    EXPECT_EQ(rogner(g.Ascendant[1].NumNational), kBelier);
    EXPECT_EQ(rogner(g.Ascendant[1].Nom), "Bélier A");
    EXPECT_EQ(rogner(g.Ascendant[2].NumNational), "FR7000000000");
    EXPECT_EQ(g.Ascendant[3].Inscrit, 1);
    EXPECT_EQ(rogner(g.Ascendant[4].NumNational), "FR8000000000");
    EXPECT_EQ(g.RangPortee, 2);
    const EnrSortie so = FichierEnregistrements<EnrSortie>(chemins::Sorties).lire(n);
    EXPECT_EQ(rogner(so.NumNational), nat);
    EXPECT_EQ(rogner(so.Race), "Manech");
    EXPECT_EQ(rogner(so.DateSortie), "");
    EXPECT_EQ(enr(chemins::AnimLots, 215, m0 + 1 + i),
              test::Octets().e(m0 + 1 + i).t(nat, 30).t("0001 Brebis", 40).t("N", 1).t("01/01/2024", 10).t("Parc 1", 40)
                  .t("Bergerie", 40).e(0).t("", 10).t("", 40).str());
    const EnrViande v = FichierEnregistrements<EnrViande>(chemins::Viande).lire(v0 + 1 + i);
    EXPECT_EQ(v.NumEnr, v0 + 1 + i);
    EXPECT_EQ(v.Bande, 0) << "the lamb's own band, as its identity holds it";
    EXPECT_EQ(rogner(v.Ordre), composition);
    EXPECT_EQ(v.AgeMoyen, 1);
    EXPECT_EQ(v.NbAnimaux, 2);
    EXPECT_EQ(rogner(v.PoidsTotal), "7.50");
    EXPECT_EQ(rogner(v.PoidsIndividuel), "3.75");
    EXPECT_EQ(v.DatePesee, "01/03/2024");
  }
  EXPECT_EQ(lireCompteur(compteurs::Identites), 42);
  EXPECT_EQ(lireCompteur(compteurs::AnimLots), m0 + 2);
  EXPECT_EQ(lireCompteur(compteurs::Viande), v0 + 2);
  EXPECT_EQ(test::octets(chemins::CourAnimal), "\"42\",\"" + kPrefixe + "_00013\",\"\",\"" + composition + "\",\r\n");

  // The agenda, after the ewe's planned weaning: per lamb, the two health rows then the three
  // production rows.
  const std::vector<EnrProposition> sanitaire = lireListe(chemins::PlanSanitaire), production = lireListe(chemins::Plan);
  ASSERT_EQ(sanitaire.size(), 2u);
  ASSERT_EQ(production.size(), 3u);
  int a = a0 + 1;
  for (int i = 0; i < 2; ++i) {
    const std::string nat = kPrefixe + (i == 0 ? "_00012" : "_00013");
    for (const auto* plan : {&sanitaire, &production})
      for (const EnrProposition& p : *plan) {
        ++a;
        const bool psp = plan == &sanitaire;
        EXPECT_EQ(enr(chemins::Agenda, 274, a),
                  test::Octets().e(a).t(ajouterJours("01/03/2024", std::lround(valeurNumerique(p.Code))), 10)
                      .t(psp ? "PSP" : "Viande", 20).e(r).t(p.Libelle, 40).t(nat, 40).t(psp ? "0001 Brebis" : "", 40)
                      .t("Mise bas facile", 120).str());
      }
  }
  EXPECT_EQ(lireCompteur(compteurs::Agenda), a0 + 11);
  EXPECT_EQ(enr(chemins::Boucles, 88, 1), test::Octets().t("00014", 40).zeros(4).e(1).t("", 40).e(0).str());
}

// The three checks of the save are its only ones: a lot's " Du" that its box refused (emptied, with
// its beeps) or left empty is stored as the empty box's text in the lamb's identity and in its lot
// placement, and the lambing is saved whole.
TEST_F(Agnelage, AnEmptyLotDateIsStoredAsTheEmptyBox) {
  for (const char* tape : {"31022025", "00000000", ""}) {
    SCOPED_TRACE(tape);
    Repro_Entrees* f = ouvrir({brebis()});
    ASSERT_TRUE(f);
    test::activer(f);
    test::cliquer(f, "CommandOrdre_0");
    test::saisir(test::controle(f, "MaskEdBoxDate_0"), "01032024");
    nb(f, 6)->setText("5");
    combo(f, 4)->setEditText("Agneaux < 60 jours");
    auto* du = test::controle(f, "MaskEdBoxDate_1");
    test::saisir(du, tape);
    EXPECT_EQ(test::texteBoite(du), "__/__/____");
    messages().journal.clear();
    test::cliquer(f, "Command1");
    test::traiterEvenements();
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    EXPECT_FALSE(ui::fenetre("Repro_Entrées"));
    EXPECT_FALSE(ui::fenetre("Repro_Saisie"));
    const int agneau = lireCompteur(compteurs::Identites);
    const EnrIdentite id = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(agneau);
    EXPECT_EQ(rogner(id.Lot), "0001 Brebis");
    const auto lotDu = static_cast<std::size_t>(test::position<EnrIdentite>("LotDu"));
    EXPECT_EQ(enr(chemins::Identites, 1288, agneau).substr(lotDu, 10), "__/__/____");
    EXPECT_EQ(id.DateNaissance, "01/03/2024");
    const int m = lireCompteur(compteurs::AnimLots);
    EXPECT_EQ(enr(chemins::AnimLots, 215, m),
              test::Octets().e(m).t(rogner(id.NumNational), 30).t("0001 Brebis", 40).t("N", 1).t("__/__/____", 10)
                  .t("Parc 1", 40).t("Bergerie", 40).e(0).t("", 10).t("", 40).str());
  }
}

TEST_F(Agnelage, TheChecksLeaveEveryFileAsItWas) {
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  test::cliquer(f, "CommandOrdre_0");
  const std::string avant = donnees();
  struct Cas {
    const char* nom;
    const char* date;
    const char* poids;
    const char* categorie;
    std::vector<bool> reponses;
    int messagesAttendus;
  };
  const Cas cas[] = {
      {"no birth date, No", "", "5", "Agneaux < 60 jours", {false}, 1},
      {"no weight, No", "01/03/2024", "", "Agneaux < 60 jours", {false}, 1},
      {"no category after two Yes", "", "", "", {true, true}, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    messages().journal.clear();
    if (*c.date) test::saisir(test::controle(f, "MaskEdBoxDate_0"), c.date);
    else test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0")->vider();
    nb(f, 6)->setText(c.poids);
    combo(f, 4)->setEditText(c.categorie);
    for (bool r : c.reponses) messages().reponses.push_back(r);
    test::cliquer(f, "Command1");
    EXPECT_EQ(static_cast<int>(messages().journal.size()), c.messagesAttendus);
    EXPECT_EQ(donnees(), avant);
    EXPECT_TRUE(ui::fenetre("Repro_Entrées"));
  }
  EXPECT_EQ(messages().journal.back().texte, "Catégorie - Veuillez choisir la catégorie");
}

TEST_F(Agnelage, TheSaveActsOnTheEweLoadedAndOnTheEventKeptWhenTheEventSheetIsClosed) {
  const int b = brebis();
  const int c = brebis("FR_400_000_00002");
  Repro_Entrees* f = ouvrir({b, c}, 1);
  ASSERT_TRUE(f);
  // The breeder clicks another ewe and closes the event sheet before saving.
  repro_->grille2()->setLigneSel(2);
  ui::decharger("Repro_Saisie");
  test::taper(nb(f, 6), "4");
  test::cliquer(f, "CommandOrdre_1");
  test::saisir(test::controle(f, "MaskEdBoxDate_0"), "02/03/2024");
  test::quitter(test::controle(f, "MaskEdBoxDate_0"));
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  const EnrRepro e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(lireCompteur(compteurs::Repro));
  EXPECT_EQ(e.NumAnimal, b);
  EXPECT_EQ(rogner(e.NumNational), kBrebis);
  EXPECT_EQ(e.TypeEvenement, 9);
  EXPECT_EQ(e.DateEvenement, "02/03/2024");
  const EnrGenea g = FichierEnregistrements<EnrGenea>(chemins::Genea).lire(lireCompteur(compteurs::Identites));
  EXPECT_EQ(rogner(g.Ascendant[0].NumNational), kBrebis);
}

TEST_F(Agnelage, WithoutAUsableEweTheSaveIsRefused) {
  const int b = brebis();
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  ui::dechargerTout();
  // Column 0 no longer names a live animal.
  f = ouvrir({b});
  ASSERT_TRUE(f);
  ui::decharger("Repro_Entrées");
  repro_->grille2()->setTexte(1, 0, "0");
  f = qobject_cast<Repro_Entrees*>(ui::afficher("Repro_Entrées"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->genealogie(), repro::PanneauGenealogie());
  const std::string avant = donnees();
  test::taper(nb(f, 6), "4");
  test::cliquer(f, "CommandOrdre_0");
  test::cliquer(f, "Command1");
  ASSERT_FALSE(messages().journal.empty());
  EXPECT_EQ(messages().journal.back().texte, QString::fromUtf8(repro::kAucuneBrebis));
  EXPECT_EQ(donnees(), avant);
}

TEST_F(Agnelage, AMissingEweIsRegisteredOnceWithBlankFieldsAndAZeroByteOriginReadAsEmpty) {
  const int b = brebis();
  // An earlier lambing left zero bytes in her purchase origin.
  FichierEnregistrements<EnrIdentite> ids{chemins::Identites};
  EnrIdentite id = ids.lire(b);
  id.OrigineAchat = std::string(40, '\0');
  ASSERT_TRUE(ids.ecrire(b, id));
  // No state record of hers: the event's own writes do not register her, the litter's do.
  test::ecrireEtat(b, EnrEtat::disposition().vierge());
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  ASSERT_EQ(lireCompteur(compteurs::ReproFem), 0);
  test::taper(nb(f, 6), "8");
  test::cliquer(f, "CommandOrdre_0");
  test::cliquer(f, "CommandOrdre_1");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_EQ(lireCompteur(compteurs::ReproFem), 1);
  const std::string attendu = test::Octets().e(1).t(kBrebis, 40).t("FR", 2).t("", 15).t("Lacaune", 40).e(0)
                                  .t("GAEC du Pic", 40).e(0).e(0).t("", 40).t("", 40).str();
  EXPECT_EQ(enr(compteurs::ReproFem.fichier, 2067, 1).substr(0, attendu.size()), attendu);
  EXPECT_EQ(enr(compteurs::ReproFem.fichier, 2067, 2), "");
}

TEST_F(Agnelage, EtatAuIsCopiedFromTheCountersAtTheSave) {
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  // Numbered after the last number box was left.
  test::taper(nb(f, 6), "9");
  test::quitter(nb(f, 6));
  for (int i = 0; i < 3; ++i) test::cliquer(f, i < 2 ? "CommandOrdre_0" : "CommandOrdre_1");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  const EnrIdentite id = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(lireCompteur(compteurs::Identites));
  EXPECT_EQ(rogner(id.EtatGroupe), "03/02/01/00/00/00/00/03/00/00/02/01/");
}

TEST_F(Agnelage, AFullFileRefusesTheSaveWithNothingWritten) {
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  test::taper(nb(f, 6), "8");
  test::cliquer(f, "CommandOrdre_0");
  test::cliquer(f, "CommandOrdre_1");
  ASSERT_TRUE(ecrireCompteur(compteurs::Viande, 32766));
  const std::string avant = donnees();
  test::cliquer(f, "Command1");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal.front().texte.contains("Viande.fic"));
  EXPECT_EQ(donnees(), avant);
  EXPECT_TRUE(ui::fenetre("Repro_Entrées"));
}

TEST_F(Agnelage, AWriteThatFailsNamesTheFileAndTheLambsTakesTheLambingBackAndANewClickSavesIt) {
  const int b = brebis();
  const std::string avant = donnees();
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  test::taper(nb(f, 6), "8");
  test::cliquer(f, "CommandOrdre_0");
  test::cliquer(f, "CommandOrdre_1");
  // The thirteenth write fails as on a full disk: the ewe's eight writes, the lambing record and its
  // count, the hand-off file and the first lamb's identity are written, its state record is not.
  essai::echouerALEcriture(13);
  test::cliquer(f, "Command1");
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal.front().texte,
            "Écriture impossible dans le fichier \\Identite\\Etat.fic : le disque est plein.\r"
            "Rien n'a été enregistré dans ce fichier.\r"
            "L'agnelage n'est pas enregistré : ce qui en avait été écrit a été repris, les fichiers sont tels qu'ils étaient.\r"
            "Agneaux enregistrés : aucun.\r"
            "Agneaux non enregistrés : FR_123_456_00012, FR_123_456_00013.\r"
            "Un nouveau clic sur « Enregistrement » enregistre l'agnelage.");
  EXPECT_EQ(donnees(), avant);
  EXPECT_TRUE(ui::fenetre("Repro_Entrées"));
  EXPECT_TRUE(test::controle<QPushButton>(f, "Command1")->isEnabled());
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_FALSE(ui::fenetre("Repro_Entrées"));
  EXPECT_EQ(lireCompteur(compteurs::Lacta), 1);
  EXPECT_EQ(lireCompteur(compteurs::Identites), 3);
}

TEST_F(Agnelage, AnEmptyListWritesTheLambingRecordOnlyAndClosingWritesNothing) {
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  const std::string avant = donnees();
  ui::decharger("Repro_Entrées");
  EXPECT_EQ(donnees(), avant);
  EXPECT_TRUE(partage::FormAppelante.isEmpty());

  f = qobject_cast<Repro_Entrees*>(ui::afficher("Repro_Entrées"));
  ASSERT_TRUE(f);
  const int identites = lireCompteur(compteurs::Identites);
  const std::string boucles = test::octets(chemins::Boucles);
  test::taper(nb(f, 6), "1");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  const EnrRepro e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(lireCompteur(compteurs::Repro));
  EXPECT_EQ(e.TypeEvenement, 9);
  EXPECT_EQ(e.NbAgneaux, 0);
  EXPECT_EQ(rogner(e.IdentitesAgneaux), "");
  EXPECT_EQ(lireCompteur(compteurs::Identites), identites);
  EXPECT_EQ(test::octets(chemins::Boucles), boucles);
  EXPECT_FALSE(ui::fenetre("Repro_Entrées"));
}

TEST_F(Agnelage, TheBirthDateLeftGoesBackToTheEventSheetAnEmptyOneDoesNot) {
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  auto* saisie = qobject_cast<Repro_Saisie*>(ui::fenetre("Repro_Saisie"));
  ASSERT_TRUE(saisie);
  test::saisir(test::controle(f, "MaskEdBoxDate_0"), "28/02/2024");
  test::quitter(test::controle(f, "MaskEdBoxDate_0"));
  EXPECT_EQ(saisie->date(0)->texte(), "28/02/2024");
  test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0")->vider();
  test::controle(f, "MaskEdBoxDate_0")->setFocus();
  test::quitter(test::controle(f, "MaskEdBoxDate_0"));
  EXPECT_EQ(saisie->date(0)->texte(), "28/02/2024");
}

TEST_F(Agnelage, AListIsReloadedAtTheFirstActivationAfterItsPlusButton) {
  Repro_Entrees* f = ouvrir({brebis()});
  ASSERT_TRUE(f);
  ASSERT_TRUE(ecrireListe(chemins::Races, {ligneListe("Lacaune", "1", 1), ligneListe("Manech", "02", 2),
                                           ligneListe("Basco", "3", 3), ligneListe("Texel", "4", 4)}));
  partage::FormAppelante = "PropAnimRaces";
  f->RechargerListesSaisie();
  EXPECT_EQ(combo(f, 1)->count(), 4);
  EXPECT_EQ(combo(f, 1)->currentText(), "Manech");
  EXPECT_TRUE(partage::FormAppelante.isEmpty());
  test::ajouterLot(3, "Béliers");
  partage::FormAppelante = "Autre";
  f->RechargerListesSaisie();
  EXPECT_EQ(combo(f, 5)->count(), 2);
  EXPECT_EQ(partage::FormAppelante, "Autre");
  partage::FormAppelante = "PropAnimLots";
  f->RechargerListesSaisie();
  EXPECT_EQ(combo(f, 5)->count(), 3);
  test::cliquer(f, "CommandPlus_2");  // the hidden " Type" opens nothing
  EXPECT_TRUE(partage::FormAppelante.isEmpty());
}

TEST_F(Agnelage, ThePlansDecideTheAppointmentsAndSevenLambsFillTheLambListToFortyCharacters) {
  struct Cas {
    const char* nom;
    bool sanitaire, production;
    bool date;
    int rendezVous;
    bool compteRecrit;
  };
  const Cas cas[] = {
      {"both plans", true, true, true, 35, true},
      {"production only", false, true, true, 21, true},
      {"none", false, false, true, 0, false},
      {"no birth date", true, true, false, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(ecrirePlans({true, c.sanitaire, c.production, true}));
    const std::string k = std::to_string(1 + (&c - cas));  // each litter its own numbers
    ASSERT_TRUE(ecrireListe(chemins::Boucles, {ligneListe(k + "0012", "", 1)}));
    Repro_Entrees* f = ouvrir({brebis("FR_400_000_0000" + std::to_string(1 + (&c - cas)))});
    ASSERT_TRUE(f);
    ASSERT_TRUE(supprimerFichier(compteurs::Agenda.chemin));
    // The save writes the ewe's planned weaning first, then the lambs' appointments.
    const int a0 = lireCompteur(compteurs::Agenda) + 1;
    const std::string agenda = test::octets(chemins::Agenda);
    test::taper(nb(f, 6), "20");
    for (int i = 0; i < 7; ++i) test::cliquer(f, "CommandOrdre_0");
    if (!c.date) {
      test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0")->vider();
      messages().reponses.push_back(true);
    }
    test::cliquer(f, "Command1");
    test::traiterEvenements();
    ASSERT_FALSE(ui::fenetre("Repro_Entrées"));
    EXPECT_EQ(lireCompteur(compteurs::Agenda), a0 + c.rendezVous);
    // The count, rewritten for the ewe's planned weaning, names it when the lambs have no appointment.
    EXPECT_TRUE(existe(compteurs::Agenda.chemin));
    if (!c.compteRecrit) {
      EXPECT_EQ(lireCompteur(compteurs::Agenda), a0);
    }
    if (!c.rendezVous) {
      EXPECT_EQ(test::octets(chemins::Agenda).substr(0, agenda.size()), agenda);
      EXPECT_EQ(test::octets(chemins::Agenda).size(), agenda.size() + 274);
    }
    const EnrRepro e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(lireCompteur(compteurs::Repro));
    EXPECT_EQ(e.IdentitesAgneaux, k + "0012 " + k + "0013 " + k + "0014 " + k + "0015 " + k + "0016 " + k + "0017 " + k + "001");
    EXPECT_EQ(e.NbAgneaux, 7);
    ui::dechargerTout();
  }
}

// --- One save for the whole lambing ---------------------------------------------------------------

// The data folder copied aside, to be put back as it was.
class Instantane {
 public:
  Instantane() : dossier_(std::filesystem::current_path()), copie_(dossier_.string() + ".instantane") {
    std::filesystem::remove_all(copie_);
    std::filesystem::copy(dossier_, copie_, std::filesystem::copy_options::recursive);
  }
  ~Instantane() { std::filesystem::remove_all(copie_); }
  void retablir() const {
    for (const auto& e : std::filesystem::directory_iterator(dossier_)) std::filesystem::remove_all(e.path());
    std::filesystem::copy(copie_, dossier_, std::filesystem::copy_options::recursive);
  }

 private:
  std::filesystem::path dossier_, copie_;
};

// The live "Sevrage" entries of the agenda planned for `animal`.
int sevragesPrevus(const std::string& animal) {
  int n = 0;
  const FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
  for (int i = 1; i <= lireCompteur(compteurs::Agenda); ++i) {
    const EnrAgenda e = agenda.lire(i);
    if (rogner(e.Genre) == "Repro" && rogner(e.Objet) == "Sevrage" && rogner(e.Animal) == animal) ++n;
  }
  return n;
}

TEST_F(Agnelage, ALambingSheetLeftWithoutSavingLeavesEveryFileAsItWasAndTheLambingIsRecordedOnceLater) {
  const int b = brebis();
  const std::string avant = donnees();
  struct Sortie {
    const char* nom;
    std::function<void(Repro_Entrees*)> quitter;
  };
  const Sortie sorties[] = {
      {"Escape", [](Repro_Entrees* f) { QTest::keyClick(f, Qt::Key_Escape); }},
      {"close box", [](Repro_Entrees* f) { f->close(); }},
      {"event sheet closed, then the lambing sheet", [](Repro_Entrees* f) {
         ui::decharger("Repro_Saisie");
         f->close();
       }},
      {"reload of the reproduction window", [this](Repro_Entrees*) { repro_->Recharge(); }},
      {"reproduction window closed", [](Repro_Entrees*) { ui::decharger("Repro"); }},
  };
  for (const Sortie& x : sorties) {
    SCOPED_TRACE(x.nom);
    Repro_Entrees* f = ouvrir({b});
    ASSERT_TRUE(f);
    test::taper(nb(f, 6), "4");
    numeroter(f, "00012", 0);
    x.quitter(f);
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee("Repro_Entrées"));
    EXPECT_EQ(donnees(), avant);
    EXPECT_EQ(FichierEnregistrements<EnrEtat>(chemins::Etat).lire(b).Lactation, 0);
    ui::dechargerTout();
  }

  // Entered again and saved: one lactation, one planned weaning, one breeding-ewe record.
  Repro_Entrees* f = ouvrir({b});
  ASSERT_TRUE(f);
  test::taper(nb(f, 6), "4");
  numeroter(f, "00012", 0);
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(lireCompteur(compteurs::Lacta), 1);
  EXPECT_EQ(FichierEnregistrements<EnrEtat>(chemins::Etat).lire(b).Lactation, 1);
  EXPECT_EQ(sevragesPrevus(kBrebis), 1);
  EXPECT_EQ(lireCompteur(compteurs::ReproFem), 1);
  EXPECT_EQ(lireCompteur(compteurs::Repro), 1);
  EXPECT_EQ(lireCompteur(compteurs::Identites), 2);
  ui::dechargerTout();

  // Her next lambing: a second lactation, no second breeding-ewe record.
  f = ouvrir({b});
  ASSERT_TRUE(f);
  test::taper(nb(f, 6), "4");
  numeroter(f, "00020", 1);
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(lireCompteur(compteurs::Lacta), 2);
  EXPECT_EQ(lireCompteur(compteurs::ReproFem), 1);
  EXPECT_EQ(lireCompteur(compteurs::Repro), 2);
}

TEST_F(Agnelage, AFullFileRefusesTheWholeLambingTheEwesWritesIncluded) {
  const int b = brebis();
  struct Cas {
    const Compteur* compteur;
    int valeur;  // past it, the records to append do not fit
  };
  const Cas cas[] = {
      {&compteurs::Identites, kNumeroMax - 1}, {&compteurs::AnimLots, kNumeroMax - 1}, {&compteurs::Viande, kNumeroMax - 1},
      {&compteurs::Agenda, kNumeroMax - 10},   {&compteurs::Lacta, kNumeroMax},        {&compteurs::Repro, kNumeroMax},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.compteur->fichier));
    Repro_Entrees* f = ouvrir({b});
    ASSERT_TRUE(f);
    test::taper(nb(f, 6), "8");
    numeroter(f, "00012", 0);
    numeroter(f, "00013", 1);
    const int ancien = lireCompteur(*c.compteur);
    ASSERT_TRUE(ecrireCompteur(*c.compteur, c.valeur));
    const std::string avant = donnees();
    messages().journal.clear();
    test::cliquer(f, "Command1");
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_TRUE(messages().journal.front().texte.contains(QString::fromStdString(std::string(c.compteur->fichier))))
        << messages().journal.front().texte.toStdString();
    EXPECT_EQ(donnees(), avant);
    EXPECT_EQ(FichierEnregistrements<EnrEtat>(chemins::Etat).lire(b).Lactation, 0);
    EXPECT_TRUE(ui::fenetre("Repro_Entrées"));
    ASSERT_TRUE(ecrireCompteur(*c.compteur, ancien));
    ui::dechargerTout();
  }
}

TEST_F(Agnelage, AWriteFailingAtAnyPlaceLeavesNoDuplicateNoUncountedNorHalfMadeRecord) {
  const int b = brebis();
  belier();
  saillie(b, 3, kBelier, "Lacaune", "Bélier A");
  test::ajouterEntreeAgenda("23/02/2024", "Repro", "Agnelage", kBrebis, "0001 Brebis");  // cancelled by the lambing
  const auto preparer = [&] { return deuxAgneaux(b); };
  const std::string avant = donnees();
  const Instantane instantane;

  // A save that meets no failure: the bytes it leaves and its number of writes.
  Repro_Entrees* f = preparer();
  ASSERT_TRUE(f);
  const int ecritures = enregistrerSansEchec(f);
  ASSERT_TRUE(messages().journal.empty());
  ASSERT_FALSE(ui::fenetre("Repro_Entrées"));
  const std::string apres = donnees();
  ASSERT_GT(ecritures, 40);

  for (int k = 1; k <= ecritures; ++k) {
    SCOPED_TRACE(k);
    ui::dechargerTout();
    instantane.retablir();
    messages().journal.clear();
    f = preparer();
    ASSERT_TRUE(f);
    essai::echouerALEcriture(k);
    test::cliquer(f, "Command1");
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u);
    const QString m = messages().journal.front().texte;
    EXPECT_TRUE(m.contains("L'agnelage n'est pas enregistré : ce qui en avait été écrit a été repris")) << m.toStdString();
    EXPECT_TRUE(m.contains("Agneaux enregistrés : aucun.\rAgneaux non enregistrés : FR_123_456_00012, FR_123_456_00013."))
        << m.toStdString();
    // Every file as it was: no record written and left uncounted, no count naming a record not
    // written, no ewe's record without her lambing.
    EXPECT_EQ(donnees(), avant);
    ASSERT_TRUE(test::controle<QPushButton>(f, "Command1")->isEnabled());
    // A new click saves the lambing once, as the save that met no failure.
    test::cliquer(f, "Command1");
    test::traiterEvenements();
    EXPECT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(donnees(), apres);
  }
}

// The disk fills up at one write of the save and stays full, its take-back included: a write that
// failed changed nothing and is not written again, so a disk full from the first write leaves every
// file as it was and says so, the button left for a new click; a disk that fills up later may keep
// what the take-back could not write again, and the message says which files, the button greyed.
TEST_F(Agnelage, ADiskFullFromAnyWriteOnSaysWhatStaysAndGreysTheButtonOnlyWhenPartStays) {
  const int b = brebis();
  const auto preparer = [&] { return deuxAgneaux(b); };
  const std::string avant = donnees();
  const Instantane instantane;

  Repro_Entrees* f = preparer();
  ASSERT_TRUE(f);
  const int ecritures = enregistrerSansEchec(f);
  ASSERT_TRUE(messages().journal.empty());
  const std::string apres = donnees();

  int repris = 0, enPartie = 0;
  for (int k = 1; k <= ecritures; ++k) {
    SCOPED_TRACE(k);
    ui::dechargerTout();
    instantane.retablir();
    messages().journal.clear();
    f = preparer();
    ASSERT_TRUE(f);
    essai::remplirDisqueALEcriture(k);
    test::cliquer(f, "Command1");
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u);
    const QString m = messages().journal.front().texte;
    const bool inchange = donnees() == avant;
    if (k == 1) {
      EXPECT_TRUE(inchange);
      EXPECT_TRUE(m.endsWith(
          " : le disque est plein.\r"
          "Rien n'a été enregistré dans ce fichier.\r"
          "L'agnelage n'est pas enregistré : ce qui en avait été écrit a été repris, les fichiers sont tels qu'ils étaient.\r"
          "Agneaux enregistrés : aucun.\r"
          "Agneaux non enregistrés : FR_123_456_00012, FR_123_456_00013.\r"
          "Un nouveau clic sur « Enregistrement » enregistre l'agnelage."))
          << m.toStdString();
    }
    EXPECT_EQ(m.contains("L'agnelage n'est pas enregistré : ce qui en avait été écrit a été repris"), inchange)
        << m.toStdString();
    EXPECT_EQ(m.contains("L'agnelage n'est enregistré qu'en partie"), !inchange) << m.toStdString();
    EXPECT_EQ(test::controle<QPushButton>(f, "Command1")->isEnabled(), inchange);
    if (inchange) ++repris; else ++enPartie;
    if (!inchange) continue;
    // Room again: a new click saves the lambing once.
    test::cliquer(f, "Command1");
    test::traiterEvenements();
    EXPECT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(donnees(), apres);
  }
  // Both outcomes are met: the first writes leave nothing, the later ones part of the lambing.
  EXPECT_GT(repris, 0);
  EXPECT_GT(enPartie, 0);
}

// A power cut before any write of a lambing (the ewe's writes, the lambing, the lambs' records,
// their counts): at the next start the folder is as before the lambing, byte for byte.
TEST_F(Agnelage, APowerCutBeforeAnyWriteOfTheLambingLeavesTheFolderAsBeforeItOrAfterIt) {
  const int b = brebis();
  belier();
  saillie(b, 3, kBelier, "Lacaune", "Bélier A");
  test::ajouterEntreeAgenda("23/02/2024", "Repro", "Agnelage", kBrebis, "0001 Brebis");
  Repro_Entrees* f = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        f = deuxAgneaux(b);
        ASSERT_TRUE(f);
      },
      [&] { test::cliquer(f, "Command1"); },
      [] {
        test::traiterEvenements();
        ui::dechargerTout();
      });
  EXPECT_GT(bilan.ecritures, 40);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(Agnelage, ThePlannedWeaningFollowsTheLambingDateUntilTypedAndIsSavedSo) {
  struct Cas {
    const char* nom;
    const char* sevrageTape;  // typed on the event sheet first
    const char* dateTapee;    // then the event date typed there
    const char* naissance;    // then the birth date typed on the lambing sheet
    bool saisieFermee;        // the event sheet closed before the birth date is typed
    const char* date;
    const char* sevrage;
    const char* sevrageBrebis;  // the ewe's "Sevrage" entry: from the event as "Enregistrer" read it
  };
  const Cas cas[] = {
      {"nothing typed", "", "", "", false, "01/03/2024", "30/04/2024", "30/04/2024"},
      {"the real date typed after the choice", "", "05032024", "", false, "05/03/2024", "04/05/2024", "04/05/2024"},
      {"the weaning typed, then the date", "20052024", "05032024", "", false, "05/03/2024", "20/05/2024", "20/05/2024"},
      {"the birth date typed on the lambing sheet", "", "", "06032024", false, "06/03/2024", "05/05/2024",
       "30/04/2024"},
      {"the same, the event sheet closed", "", "", "06032024", true, "06/03/2024", "05/05/2024", "30/04/2024"},
      {"the weaning typed, then the birth date", "20052024", "", "06032024", true, "06/03/2024", "20/05/2024",
       "20/05/2024"},
  };
  int k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ++k;
    const std::string nat = "FR_400_000_0000" + std::to_string(k);
    const int b = brebis(nat);
    Repro_Entrees* f = ouvrir({b}, 1, [&](Repro_Saisie* s) {
      if (*c.sevrageTape) test::saisir(s->date(1), c.sevrageTape);
      if (*c.dateTapee) test::saisir(s->date(0), c.dateTapee);
    });
    ASSERT_TRUE(f);
    if (c.saisieFermee) ui::decharger("Repro_Saisie");
    if (*c.naissance) test::saisir(test::controle(f, "MaskEdBoxDate_0"), c.naissance);
    if (!c.saisieFermee) {
      EXPECT_EQ(qobject_cast<Repro_Saisie*>(ui::fenetre("Repro_Saisie"))->date(1)->texte(), c.sevrage);
    }
    test::taper(nb(f, 6), "4");
    numeroter(f, QStringLiteral("%1").arg(k * 10 + 12, 5, 10, QChar('0')), 0);
    const int r = lireCompteur(compteurs::Repro) + 1;
    test::cliquer(f, "Command1");
    test::traiterEvenements();
    ASSERT_TRUE(messages().journal.empty());
    // The lambing record, dated by the lambing sheet, and the ewe's "Sevrage" entry, whose act is
    // that record, dated by the event as the event sheet saved it.
    const EnrRepro e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(r);
    EXPECT_EQ(e.DateEvenement, c.date);
    EXPECT_EQ(e.DateVoir, c.sevrage);
    const std::vector<int> trouvees = entreesSevrage(nat);
    for (const int i : trouvees)
      EXPECT_EQ(enr(chemins::Agenda, 274, i), test::Octets().e(i).t(c.sevrageBrebis, 10).t("Repro", 20).e(r)
                                                  .t("Sevrage", 40).t(nat, 40).t("0001 Brebis", 40).t("", 120).str());
    EXPECT_EQ(trouvees.size(), 1u);
    ui::dechargerTout();
  }
}

TEST_F(Agnelage, TheEwesDatesAreTheEventsWhateverBirthDateTheLambingSheetKeeps) {
  // The ewe's state, her lactation with its dry-off (15 days with the first-run delays) and her
  // planned weaning take the event's date as the event sheet's "Enregistrer" read it; the lambing
  // record and the lambs take the birth date typed on the lambing sheet.
  struct Cas {
    const char* nom;
    const char* evenement;  // typed on the event sheet after "Agnelage"
    bool saisieFermee;      // the event sheet closed before the birth date is typed
    const char* date;       // the ewe's lambing date
    const char* tarissement;
    const char* sevrage;
  };
  const Cas cas[] = {
      {"the event sheet open", "", false, "01/03/2024", "16/03/2024", "30/04/2024"},
      {"the event sheet closed", "", true, "01/03/2024", "16/03/2024", "30/04/2024"},
      {"the event's date typed", "05032024", false, "05/03/2024", "20/03/2024", "04/05/2024"},
  };
  int k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ++k;
    const std::string nat = "FR_400_000_0000" + std::to_string(k);
    const int b = brebis(nat);
    Repro_Entrees* f = ouvrir({b}, 1, [&](Repro_Saisie* s) {
      if (*c.evenement) test::saisir(s->date(0), c.evenement);
    });
    ASSERT_TRUE(f);
    if (c.saisieFermee) ui::decharger("Repro_Saisie");
    test::saisir(test::controle(f, "MaskEdBoxDate_0"), "27022024");
    test::taper(nb(f, 6), "4");
    numeroter(f, QStringLiteral("%1").arg(k * 10 + 12, 5, 10, QChar('0')), 0);
    const int r = lireCompteur(compteurs::Repro) + 1;
    test::cliquer(f, "Command1");
    test::traiterEvenements();
    ASSERT_TRUE(messages().journal.empty());
    EXPECT_EQ(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(r).DateEvenement,
              "27/02/2024");
    EXPECT_EQ(
        FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(lireCompteur(compteurs::Identites)).DateNaissance,
        "27/02/2024");
    EXPECT_EQ(FichierEnregistrements<EnrEtat>(chemins::Etat).lire(b).DateAgnelage, c.date);
    const EnrLacta l =
        FichierEnregistrements<EnrLacta>(std::string(compteurs::Lacta.fichier)).lire(lireCompteur(compteurs::Lacta));
    EXPECT_EQ(rogner(l.NumNational), nat);
    EXPECT_EQ(l.DateAgnelage, c.date);
    EXPECT_EQ(l.DateTarissement, c.tarissement);
    const FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
    const std::vector<int> trouvees = entreesSevrage(nat);
    for (const int i : trouvees) {
      const EnrAgenda a = agenda.lire(i);
      EXPECT_EQ(a.DateRdv, c.sevrage);
      EXPECT_EQ(a.NumActe, r);
    }
    EXPECT_EQ(trouvees.size(), 1u);
    ui::dechargerTout();
  }
}

TEST_F(Agnelage, TheLambsBirthWeighingIsDatedWithTheirBirthDateHoweverTheDateWasGiven) {
  struct Cas {
    const char* nom;
    const char* evenement;   // typed on the event sheet after "Agnelage"
    const char* naissance;   // typed on the lambing sheet
    bool saisieFermee;       // the event sheet closed first
    const char* date;
  };
  const Cas cas[] = {
      {"the event's date", "", "", false, "01/03/2024"},
      {"the real date typed on the event sheet", "25022024", "", false, "25/02/2024"},
      {"the birth date typed on the lambing sheet", "", "24022024", false, "24/02/2024"},
      {"the same, the event sheet closed", "", "23022024", true, "23/02/2024"},
  };
  int k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ++k;
    const int b = brebis("FR_400_000_0000" + std::to_string(k));
    Repro_Entrees* f = ouvrir({b}, 1, [&](Repro_Saisie* s) {
      if (*c.evenement) test::saisir(s->date(0), c.evenement);
    });
    ASSERT_TRUE(f);
    if (c.saisieFermee) ui::decharger("Repro_Saisie");
    if (*c.naissance) test::saisir(test::controle(f, "MaskEdBoxDate_0"), c.naissance);
    test::taper(nb(f, 6), "4");
    const QString court = QStringLiteral("%1").arg(k * 10 + 12, 5, 10, QChar('0'));
    numeroter(f, court, 0);
    const int v = lireCompteur(compteurs::Viande) + 1;
    test::cliquer(f, "Command1");
    test::traiterEvenements();
    ASSERT_TRUE(messages().journal.empty());
    ASSERT_EQ(lireCompteur(compteurs::Viande), v);
    const std::string nat = kPrefixe + "_" + court.toStdString();
    EXPECT_EQ(enr(chemins::Viande, 824, v),
              test::Octets().e(v).t(nat, 20).e(0).t("01/01/00/00/00/04.00", 20).t("Agneaux < 60 jours", 40)
                  .t("0001 Brebis", 40).t("", 40).e(0).t("", 200).t("", 20).t(c.date, 10).e(1).t("4", 10).t("4", 10)
                  .e(1).t("4", 10).t("", 10).t("", 10).t("", 10).t("", 10).t("", 200).t("", 10).t("", 10).t("", 10)
                  .t("", 10).t("", 10).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40).str());
    const EnrIdentite agneau = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(lireCompteur(compteurs::Identites));
    EXPECT_EQ(agneau.DateNaissance, c.date);
    // The growth windows and the weighing sheet take an animal's weighings by its number and its
    // band: the birth weighing is the lamb's first, with its date.
    const std::vector<PeseeNumerotee> pesees = peseesAnimal(agneau.NumNational, agneau.Bande);
    ASSERT_EQ(pesees.size(), 1u);
    EXPECT_EQ(pesees[0].numero, v);
    EXPECT_EQ(pesees[0].pesee.DatePesee, c.date);
    ui::dechargerTout();
  }
}

TEST_F(Agnelage, TheLitterTextsAndFormats) {
  EXPECT_EQ(repro::texteComposition({"3", "2", "1", "", ""}, ""), "03/02/01/00/00/00.00");
  EXPECT_EQ(repro::texteComposition({"2", "1", "1", "", ""}, "7.5"), "02/01/01/00/00/07.50");
  EXPECT_EQ(repro::texteEtat({"3", "2", "1", "", "", "", "", "", "", "", "2", "1"}), "03/02/01/00/00/00/00/00/00/00/02/01/");
  EXPECT_EQ(repro::formatDieses(2.5), "3");
  EXPECT_EQ(repro::formatDieses(0), "");
  EXPECT_EQ(repro::formatDecimales(3.2), "3.20");
  EXPECT_EQ(repro::format0(0), "0");
}

}  // namespace agnelage_essai
}  // namespace korvel
