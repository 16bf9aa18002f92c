// The lambing consultation sheet Repro_Entrées_Cons, opened as "Fiche d'agnelage" of the
// reproduction window opens it, on a lambing saved by the lambing sheet and on hand-made records:
// the boxes it shows, the edge cases of the lamb list and the weights, another lambing chosen
// while it is open, the litter counters kept, nothing written. Then the lamb pedigree sheet
// Repro_Généalogie, opened through the registry: its prefill, its save into the animal the
// hand-off file names, its refusals and the windows it closes.
#include <QCheckBox>
#include <QTextEdit>
#include <memory>

#include "EssaiAgnelage.h"
#include "ModuleSorties.h"
#include "ReproEntreesCons.h"
#include "ReproGenealogie.h"
#include "EnregistrementsAnimal.h"

namespace korvel {
namespace agnelage_essai {

using repro::Repro_Entrees_Cons;
using repro::Repro_Genealogie;

// Fixture of the consultation tests. fiche() goes through the window's own menu entry, so the
// lambing number reaches the sheet by the shared variable and not as an argument. agnelage() and
// agneau() put hand-made records behind it, and lus() gives the bytes to compare before and after.
class AgnelageCons : public Agnelage {
 protected:
  // The reproduction window, and "Fiche d'agnelage" chosen on lambing `numero`.
  Repro_Entrees_Cons* fiche(int numero) {
    // The window is shown once and reused, so a second call in the same test clicks the menu with
    // the first consultation sheet possibly still loaded.
    if (!repro_) repro_ = qobject_cast<Repro*>(ui::afficher("Repro"));
    test::traiterEvenements();
    // Must be set before the click, which takes no number of its own. The cast narrows to 16 bits,
    // so 32767 is the largest number a test can pass unchanged.
    partage::NumReproCourant = static_cast<std::int16_t>(numero);
    EXPECT_TRUE(test::cliquer(repro_, "MenuFlotFiche"));
    test::traiterEvenements();
    // The sheet is looked up by name, not created here: the result is null when the click loaded
    // nothing, which is why callers assert it first.
    return qobject_cast<Repro_Entrees_Cons*>(ui::fenetre(repro::kNomAgnelageCons));
  }

  // A lambing record of the ewe `animal` listing `agneaux` (IdentitesAgneaux as stored).
  static int agnelage(int animal, const std::string& agneaux, const std::string& lot = "0002 Agneaux") {
    // The 9 makes the event a lambing for the sheet. A record made with 1 instead is treated as no
    // lambing at all by the test of the numbers that name none.
    auto e = test::evenementRepro(animal, kBrebis, 9, "05/02/2024");
    e.Lot = lot;
    e.Categorie = "Brebis lait";
    e.RangAgnelage = 3;
    e.NumNationalPere = kBelier;
    e.RacePere = "Manech";
    e.Intervenant = "Dr Etcheverry";
    e.Observation = "Nuit calme";
    // Fixed at 2 whatever the list holds. The count box repeats this field, while the total weight
    // follows the lambs listed: three listed lambs at 3.5 give 10.5, not 7.
    e.NbAgneaux = 2;
    // Kept exactly as given: slots of six characters, five digits and a blank, so a text of 40
    // holds six full slots and a cut seventh.
    e.IdentitesAgneaux = agneaux;
    return test::ajouterEvenementRepro(e);
  }

  // The last five digits of `numero` are what a lambing's list must carry for this birth weight to
  // be found, as "00021" for "FR_123_456_00021".
  static void agneau(const std::string& numero, const std::string& poids) {
    auto a = test::animalVierge(numero);
    a.identite.PoidsNaissance = poids;
    test::ajouterAnimal(a);
  }

  // Texts in list order, so a comparison checks the order of the lambs as well as their presence.
  static QStringList liste(QWidget* f) {
    QStringList l;
    auto* w = test::controle<QListWidget>(f, "ListAgneaux");
    for (int i = 0; i < w->count(); ++i) l << w->item(i)->text();
    return l;
  }

  // Every file of the data folder's records the sheet reads.
  static std::string lus() {
    // The bar after each file keeps the boundaries apart: a byte gone from the end of one file and
    // added to the next still changes the result.
    std::string o;
    for (std::string_view f : {std::string_view(compteurs::Repro.fichier), std::string_view(compteurs::Repro.chemin),
                               std::string_view(chemins::Identites), std::string_view(compteurs::Identites.chemin),
                               std::string_view(compteurs::Lots.fichier), std::string_view(compteurs::Lots.chemin),
                               std::string_view(chemins::Races), std::string_view(chemins::Categories),
                               std::string_view(compteurs::TiersSanit.fichier), std::string_view(compteurs::TiersSanit.chemin),
                               std::string_view(chemins::Affichages)})
      o += test::octets(std::string(f)) + "|";
    return o;
  }
};

// --- The consultation -------------------------------------------------------------------------------

TEST_F(AgnelageCons, ALambingSavedByTheLambingSheetIsShownAndNothingIsWritten) {
  const int b = brebis();
  belier();
  saillie(b, 3, kBelier, "Lacaune", "Bélier A");
  Repro_Entrees* s = ouvrir({b});
  ASSERT_TRUE(s);
  // Read before the save, which appends the record and moves the counter; read afterwards, the
  // same sum would name a record that does not exist.
  const int r = lireCompteur(compteurs::Repro) + 1;
  // The consultation is later expected to show 4 for each lamb and 8 in all, 2 times 4, and not
  // the 7.5 typed here: numbering the two lambs reworks the weights.
  test::taper(nb(s, 6), "7.5");
  numeroter(s, "00012", 0);
  numeroter(s, "00013", 1);
  test::controle<QTextEdit>(s, "RichTextBox_0")->setPlainText("Mise bas facile");
  test::cliquer(s, "Command1");
  test::traiterEvenements();
  // The sheet closes when its save succeeds. If it were still loaded, `r` would name no record and
  // the rest would test nothing.
  ASSERT_FALSE(ui::fenetre("Repro_Entrées"));
  // Taken after the save, so that the final comparison covers the consultation alone.
  const std::string avant = donnees() + lus();

  partage::LotCourant = "0001 Brebis";
  Repro_Entrees_Cons* f = fiche(r);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Agnelage - Consultation");
  EXPECT_EQ(f->agnelage(), r);
  EXPECT_EQ(boite(f, "Text_0"), QString::fromStdString(kBrebis));
  EXPECT_EQ(boite(f, "TextNb_0"), "1");
  EXPECT_EQ(liste(f), QStringList({"00012", "00013"}));
  EXPECT_EQ(boite(f, "TextNb_7"), "4") << "the unit weight as the numbering left it";
  EXPECT_EQ(boite(f, "TextNb_6"), "8");
  EXPECT_EQ(boite(f, "TextNb_1"), "2");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_0"), "01/03/2024");
  EXPECT_EQ(boite(f, "Text_4"), QString::fromStdString(kBelier));
  EXPECT_EQ(combo(f, 0)->currentText().trimmed(), "Lacaune");
  EXPECT_EQ(combo(f, 1)->currentText(), "Manech") << "the default breed";
  EXPECT_EQ(combo(f, 5)->currentText().trimmed(), "0001 Brebis");
  // Disabling a frame disables the boxes inside it, which is how the sheet is kept read-only
  // without touching each box.
  for (const char* nom : {"XFrame_0", "Frame2", "XFrame_1", "XFrame_2"}) EXPECT_FALSE(test::controle(f, nom)->isEnabled()) << nom;
  EXPECT_FALSE(test::controle(f, "Command1")->isVisible());
  // Hidden but still filled: the count of 2 checked above was read from this box.
  EXPECT_FALSE(test::controle(f, "TextNb_1")->isVisible());
  for (int k = 0; k < 12; ++k) EXPECT_EQ(boite(f, QStringLiteral("TextNbGr_%1").arg(k)), "");
  // Unloaded before the comparison, so that a write made on closing would be caught too.
  ui::decharger(repro::kNomAgnelageCons);
  EXPECT_EQ(donnees() + lus(), avant);
}

TEST_F(AgnelageCons, TheLambListAndTheWeightsAsATable) {
  const int b = brebis();
  agneau("FR_123_456_00021", "3.5");
  agneau("FR_123_456_00022", "4");
  // The "@@@" at the head of the number marks a deleted animal. Its weight of 9 is there to be
  // ignored: a list starting with 00031 must show no weight.
  auto supprime = test::animalVierge("@@@_123_456_00031");
  supprime.identite.PoidsNaissance = "9";
  test::ajouterAnimal(supprime);
  struct Cas {
    const char* nom;
    std::string agneaux;
    QStringList liste;
    QString unitaire, total;
  };
  // The unit weight comes from the first slot alone and the total is that weight times the lambs
  // listed: 00021 weighs 3.5, so three lambs give 10.5 and six give 21. When the first slot is
  // 00000, unknown or deleted, both weights stay empty, even though 00021 or 00022 follows with a
  // weight of its own. A 00000 slot is left out of the list, whereas an unknown or deleted lamb is
  // still listed.
  const std::vector<Cas> cas = {
      {"no lambs", std::string(40, ' '), {}, "", ""},
      {"3.5 times three lambs", "00021 00022 00023 ", {"00021", "00022", "00023"}, "3.5", "10.5"},
      {"seven lambs: six listed", "00021 00002 00003 00004 00005 00006 0000", {"00021", "00002", "00003", "00004", "00005", "00006"}, "3.5", "21"},
      {"00000 first", "00000 00021 00022 ", {"00021", "00022"}, "", ""},
      {"first lamb missing", "00041 00021 ", {"00041", "00021"}, "", ""},
      {"first lamb deleted", "00031 00022 ", {"00031", "00022"}, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The record is added before the snapshot, otherwise the test's own write would count as the
    // sheet's.
    const int r = agnelage(b, c.agneaux);
    const std::string avant = lus();
    Repro_Entrees_Cons* f = fiche(r);
    ASSERT_TRUE(f);
    EXPECT_EQ(liste(f), c.liste);
    EXPECT_EQ(f->agneaux(), c.liste);
    EXPECT_EQ(boite(f, "TextNb_7"), c.unitaire);
    EXPECT_EQ(boite(f, "TextNb_6"), c.total);
    ui::decharger(repro::kNomAgnelageCons);
    EXPECT_EQ(lus(), avant);
  }
}

TEST_F(AgnelageCons, TheRecordBoxesAndTheLotNamedByLotCourant) {
  const int b = brebis();
  agneau("FR_123_456_00021", "3.5");
  const int r = agnelage(b, "00021 ");
  partage::LotCourant = "0001 Brebis";  // another lot than the record's
  Repro_Entrees_Cons* f = fiche(r);
  ASSERT_TRUE(f);
  // Two sources meet here. The boxes down to TextNb_17 belong to the lambing, and the last three
  // to the lot that LotCourant names. agnelage() sets no hour, so that box shows its bare mask.
  const std::vector<std::pair<const char*, QString>> boites = {
      {"Text_0", QString::fromStdString(kBrebis)},
      {"TextNb_0", "3"},
      {"Text_4", QString::fromStdString(kBelier)},
      {"MaskEdBoxDate_0", "05/02/2024"},
      {"MaskEdBoxHeure", "__:__"},
      {"TextNb_1", "2"},
      {"TextNb_16", ""},
      {"TextNb_17", ""},
      {"Text_1", "Parc 1"},
      {"Text_2", "Bergerie"},
      {"MaskEdBoxDate_1", "01/01/2024"},
  };
  for (const auto& [nom, texte] : boites) EXPECT_EQ(boite(f, nom), texte) << nom;
  EXPECT_EQ(combo(f, 0)->currentText(), "Manech");
  EXPECT_EQ(combo(f, 3)->currentText(), "Dr Etcheverry");
  EXPECT_EQ(combo(f, 4)->currentText(), "Brebis lait");
  EXPECT_EQ(combo(f, 5)->currentText(), "0002 Agneaux") << "the record's lot";
  EXPECT_EQ(test::controle<QTextEdit>(f, "RichTextBox_0")->toPlainText().trimmed(), "Nuit calme");
  EXPECT_EQ(test::controle<QTextEdit>(f, "RichTextBox_1")->toPlainText(), "Lot d'hiver") << "LotCourant's lot";
  EXPECT_EQ(combo(f, 5)->count(), 2);
  ui::decharger(repro::kNomAgnelageCons);

  // A LotCourant naming no lot leaves the lot's details empty.
  partage::LotCourant = "0009 Aucun";
  // Opened afresh, because the unload ended the first sheet and its pointer must not be used
  // again.
  f = fiche(r);
  ASSERT_TRUE(f);
  for (const char* nom : {"Text_1", "Text_2"}) EXPECT_EQ(boite(f, nom), "") << nom;
  EXPECT_EQ(boite(f, "MaskEdBoxDate_1"), "__/__/____");
  EXPECT_EQ(test::controle<QTextEdit>(f, "RichTextBox_1")->toPlainText(), "");
}

TEST_F(AgnelageCons, ANumberNamingNoLiveLambingLeavesEveryRecordBoxEmpty) {
  const int b = brebis();
  const int r = agnelage(b, "00021 ");
  const int chaleurs = test::ajouterEvenementRepro(test::evenementRepro(b, kBrebis, 1, "01/01/2024"));
  // Added last on purpose: `supprime + 1` below is then one past the end of the file.
  const int supprime = agnelage(b, "00022 ");
  auto e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(supprime);
  // Only the first three characters are replaced, so the number keeps its length, and the record
  // is read back first so that its other fields stay as they were. It remains a lambing in
  // everything but the mark.
  e.NumNational = "@@@" + e.NumNational.substr(3);
  ASSERT_TRUE(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).ecrire(supprime, e));
  partage::LotCourant = "";
  // No record number for 0 and -1, one past the last record, the largest 16-bit value, a deleted
  // lambing, and a live event that is not a lambing: all must end as lambing 0.
  for (int n : {0, supprime + 1, 32767, -1, supprime, chaleurs}) {
    SCOPED_TRACE(n);
    const std::string avant = lus();
    Repro_Entrees_Cons* f = fiche(n);
    // A bad number does not stop the sheet from opening; it opens empty.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->agnelage(), 0);
    for (const char* nom : {"Text_0", "TextNb_0", "Text_4", "TextNb_1", "TextNb_6", "TextNb_7"}) EXPECT_EQ(boite(f, nom), "") << nom;
    EXPECT_EQ(boite(f, "MaskEdBoxDate_0"), "__/__/____");
    EXPECT_TRUE(liste(f).isEmpty());
    EXPECT_EQ(combo(f, 4)->currentText(), "Agneaux < 60 jours");
    EXPECT_EQ(combo(f, 3)->count(), 0);
    ui::decharger(repro::kNomAgnelageCons);
    EXPECT_EQ(lus(), avant);
  }
  // The live lambing `r` is in the file throughout, so the empty boxes cannot be put down to a
  // file without lambings.
  EXPECT_GT(r, 0);
}

TEST_F(AgnelageCons, AnotherLambingChosenWhileOpenIsShownAndTheCountersAreKept) {
  const int b = brebis();
  agneau("FR_123_456_00021", "3.5");
  const int a = agnelage(b, "00021 00022 ");
  // Its only lamb is not registered, so the weights of the first lambing, 3.5 and 7, have to be
  // cleared and not left standing.
  const int c = agnelage(b, "00023 ", "0001 Brebis");
  Repro_Entrees_Cons* f = fiche(a);
  ASSERT_TRUE(f);
  EXPECT_EQ(liste(f), QStringList({"00021", "00022"}));
  // What a batch exit keeps in the counters while the sheet is open.
  for (int k = 9; k < 12; ++k) f->findChild<QLineEdit*>(QStringLiteral("TextNbGr_%1").arg(k))->setText(QStringLiteral("0%1").arg(k - 8));
  // Comparing the pointers shows that the menu refreshed the loaded sheet in place. A new sheet
  // would have lost the counters set above.
  EXPECT_EQ(fiche(c), f) << "the same sheet, not loaded again";
  EXPECT_EQ(f->agnelage(), c);
  EXPECT_EQ(liste(f), QStringList({"00023"}));
  EXPECT_EQ(boite(f, "TextNb_7"), "");
  EXPECT_EQ(boite(f, "TextNb_6"), "");
  EXPECT_EQ(combo(f, 5)->currentText().trimmed(), "0001 Brebis");
  for (int k = 9; k < 12; ++k) EXPECT_EQ(boite(f, QStringLiteral("TextNbGr_%1").arg(k)), QStringLiteral("0%1").arg(k - 8));
}

TEST_F(AgnelageCons, TheActivationReloadsTheListItsEditorNamesAndTheClosingForgetsIt) {
  const int b = brebis();
  Repro_Entrees_Cons* f = fiche(agnelage(b, "00021 "));
  ASSERT_TRUE(f);
  // Added on screen only and present in no file, so its disappearance shows that the list was
  // emptied and rebuilt from the data.
  combo(f, 6)->addItem("adoptée");
  test::ajouterLot(3, "Antenaises");
  // The name of the editor just left chooses what is reloaded: here the lots, two before and three
  // now, together with combo 6. The reload then empties the name, so that the next activation does
  // not repeat it.
  partage::FormAppelante = "PropAnimLots";
  f->RechargerListes();
  EXPECT_EQ(combo(f, 5)->count(), 3);
  EXPECT_EQ(combo(f, 6)->count(), 0);
  EXPECT_EQ(partage::FormAppelante, "");
  partage::FormAppelante = "PropAnimRaces";
  f->RechargerListes();
  EXPECT_EQ(combo(f, 1)->itemText(0), QString::fromStdString(completerA("Lacaune", 40))) << "labels as stored";
  // The chosen breed survives the reload, now at the stored width of 40 characters.
  EXPECT_EQ(combo(f, 1)->currentText(), QString::fromStdString(completerA("Manech", 40)));
  // A name the sheet does not handle is left in place by the activation; only the closing below
  // empties it.
  partage::FormAppelante = "Autre";
  f->RechargerListes();
  EXPECT_EQ(partage::FormAppelante, "Autre");
  ui::decharger(repro::kNomAgnelageCons);
  EXPECT_EQ(partage::FormAppelante, "");
}

TEST_F(AgnelageCons, ABatchExitWritesTheThreeCountersWhileTheSheetIsOpenAndAnotherLambingKeepsThem) {
  const test::OubliFenetres oubli;  // the exit windows for this test only
  sorties::enregistrerFenetres();
  const int b = brebis();
  agneau("FR_123_456_00021", "3.5");
  const int a = agnelage(b, "00021 00022 ");
  const int c = agnelage(b, "00023 ");
  // A batch of lambs: none out yet, two males and three females remaining.
  auto lot = test::animalVierge("FR_123_456_00030");
  // The batch counts five animals, two males and three females, and the counters expected below
  // are worked out from these.
  lot.identite.EtatGroupe = "05/02/03/00/00/00/00/05/00/00/02/03/";
  const int n = test::ajouterAnimal(lot);
  Repro_Entrees_Cons* f = fiche(a);
  ASSERT_TRUE(f);
  // Joins the twelve boxes in order. Eleven bars alone mean all are empty, and nine leading bars
  // mean that only boxes 9 to 11 are filled.
  const auto compteurs = [&] {
    QStringList l;
    for (int k = 0; k < 12; ++k) l << boite(f, QStringLiteral("TextNbGr_%1").arg(k));
    return l.join("|");
  };
  EXPECT_EQ(compteurs(), "|||||||||||");

  // The exit window takes its animal from this variable, so it must be set before the window is
  // shown.
  partage::NumAnimalCourant = static_cast<std::int16_t>(n);
  QWidget* sortie = ui::afficher("Ident_Sorties_Engr");
  ASSERT_TRUE(sortie);
  // The sheet proposes the whole batch (two males, three females): one male of them leaves.
  test::saisir(test::controle(sortie, "TextNb_10"), "1");
  // Out, males left, females left. With one male and the three proposed females leaving: 1 + 3 = 4
  // out, 2 - 1 = 1 male and 3 - 3 = 0 females left.
  EXPECT_EQ(compteurs(), "|||||||||04|01|00") << "written as the count is left";
  test::saisir(test::controle(sortie, "TextNb_11"), "2");  // and two females
  // Now 1 + 2 = 3 out, 2 - 1 = 1 male and 3 - 2 = 1 female left.
  EXPECT_EQ(compteurs(), "|||||||||03|01|01");
  test::saisir(test::controle(sortie, "MaskEdBoxDate_0"), "10/03/2024");
  ASSERT_TRUE(test::cliquer(sortie, "Command1"));
  test::traiterEvenements();
  // No message and a closed window together show that the save was accepted; the texts are printed
  // if it was refused.
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee("Ident_Sorties_Engr"));
  EXPECT_EQ(compteurs(), "|||||||||03|01|01") << "and again by the save";
  EXPECT_EQ(f->agnelage(), a);

  EXPECT_EQ(fiche(c), f);
  EXPECT_EQ(f->agnelage(), c);
  EXPECT_EQ(compteurs(), "|||||||||03|01|01") << "kept when another lambing is shown";
}

// --- The lamb pedigree sheet --------------------------------------------------------------------------

class GenealogieAgnelage : public Agnelage {
 protected:
  // The reproduction window with the ewes of `femelles` in Grid2, row `ligne` selected (0 none),
  // the hand-off file naming the lamb `agneau`, and the pedigree sheet loaded.
  Repro_Genealogie* ouvrirFeuille(const std::vector<int>& femelles, int ligne, int agneau, const std::string& numero) {
    repro_ = qobject_cast<Repro*>(ui::afficher("Repro"));
    test::traiterEvenements();
    // The ewes pass through a scratch grid whose rows, from 1 to the number of ewes, are all
    // selected, and that selection is then appended to Grid2. With no ewe there is nothing to
    // select, so the append is skipped.
    ui::Grille liste;
    liste.setColonnes(kColonnesFemelles);
    ui::afficherFemelles(liste, lignesFemelles(femelles, partage::DateDuJour.toStdString()));
    liste.setLigne(1);
    liste.setLigneSel(static_cast<int>(femelles.size()));
    if (!femelles.empty()) ui::AjouterASelection(liste, *repro_->grille2(), {14, 15});
    // Both ends of the selection are put on the same row, so exactly one ewe is chosen. This comes
    // after the append, once the row exists.
    repro_->grille2()->setLigne(ligne);
    repro_->grille2()->setLigneSel(ligne);
    // Written before the load, since the sheet takes the lamb from this file. The "07" and
    // "Agnelle" must match what lamb() stores.
    EXPECT_TRUE(ecrireCourAnimal(std::to_string(agneau), numero, "07", "Agnelle"));
    return ui::charger<Repro_Genealogie>(repro::kNomGenealogieAgnelage);
  }

  // Frames go by even numbers: ancestor k has frame 2k, with its national number in box 2k and its
  // name in box 2k + 1. Ancestor 13 is thus frame 26, boxes 26 and 27.
  static QString titre(Repro_Genealogie* f, int i) { return f->cadre(i)->title(); }
  static QComboBox* boiteArbre(Repro_Genealogie* f, int i) { return f->combo(i); }

  static int lamb(const std::string& numero = "FR_123_456_00012") {
    auto a = test::animalVierge(numero);
    a.identite.Bande = 7;
    a.identite.Ordre = "Agnelle";
    return test::ajouterAnimal(a);
  }
};

TEST_F(GenealogieAgnelage, ThePrefillTheTitlesAndTheLists) {
  const int b = brebis();
  belier();
  // A second ram, so that the sire lists must hold two entries and not just the one used in the
  // mating.
  belier("FR_900_000_00008");
  saillie(b, 3, kBelier, "Lacaune", "Bélier A");
  const int l = lamb();
  Repro_Genealogie* f = ouvrirFeuille({b}, 1, l, "FR_123_456_00012");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Généalogie  FR_123_456_00012  07  Agnelle");
  EXPECT_EQ(titre(f, 0), "Mère Lacaune") << "the dam with one blank";
  EXPECT_EQ(boiteArbre(f, 0)->currentText(), QString::fromStdString(kBrebis));
  EXPECT_EQ(boiteArbre(f, 1)->currentText(), "Rosette");
  EXPECT_EQ(test::texteBoite(f->rang()), "2");
  EXPECT_EQ(titre(f, 2), "Père  Lacaune");
  EXPECT_EQ(boiteArbre(f, 2)->currentText(), QString::fromStdString(kBelier));
  EXPECT_EQ(boiteArbre(f, 3)->currentText(), "Bélier A");
  EXPECT_FALSE(f->inscr(0)->isChecked());
  EXPECT_FALSE(f->inscr(2)->isChecked());
  EXPECT_EQ(titre(f, 4), "Mère  Race0");
  EXPECT_EQ(boiteArbre(f, 6)->currentText(), "FR7000000001");
  EXPECT_TRUE(f->inscr(6)->isChecked());
  EXPECT_EQ(titre(f, 8), "Mère  RB0");
  EXPECT_EQ(boiteArbre(f, 26)->currentText(), "FR8000000005");
  EXPECT_EQ(boiteArbre(f, 27)->currentText(), "Bel5");
  // Every sire box lists every ram, on one list; the dam boxes none.
  for (int i = 2; i < 28; i += 4) {
    EXPECT_EQ(boiteArbre(f, i)->count(), 2) << i;
    // All sire boxes share one model but show different texts, so the prefilled text is written
    // into the box and no entry is selected: the index stays at -1.
    EXPECT_EQ(boiteArbre(f, i)->model(), boiteArbre(f, 2)->model()) << i;
    EXPECT_EQ(boiteArbre(f, i)->currentIndex(), -1) << i;
  }
  for (int i = 0; i < 28; i += 4) EXPECT_EQ(boiteArbre(f, i)->count(), 0) << i;
  EXPECT_EQ(f->listeRaces()->count(), 3) << "the breeds of Races.fic";
}

TEST_F(GenealogieAgnelage, ARamOutsideTheRegisterNoMatingAndNoEweRow) {
  const int b = brebis();
  // No belier() here: the ram is known only from the mating record, which still gives his number,
  // breed and name.
  saillie(b, 4, kBelier, "Lacaune", "Bélier A");
  const int l = lamb();
  Repro_Genealogie* f = ouvrirFeuille({b}, 1, l, "FR_123_456_00012");
  ASSERT_TRUE(f);
  EXPECT_EQ(boiteArbre(f, 2)->currentText(), QString::fromStdString(kBelier));
  EXPECT_EQ(titre(f, 2), "Père  Lacaune");
  // The six frames of the ram's own ancestors, 4, 5 and 10 to 13 doubled. Only the register could
  // fill them, so they keep their designed captions.
  for (int i : {8, 10, 20, 22, 24, 26}) {
    EXPECT_EQ(titre(f, i), ui::legendeDessin(i)) << i;
    EXPECT_EQ(boiteArbre(f, i)->currentText(), "") << i;
  }
  ui::dechargerTout();
  // The window went with the others, so the pointer is dropped before the sheet is opened again.
  repro_ = nullptr;

  // No mating: the sire as designed; no selected row: the whole tree as designed.
  const int c = brebis("FR_400_000_00002");
  f = ouvrirFeuille({c}, 1, l, "FR_123_456_00012");
  ASSERT_TRUE(f);
  EXPECT_EQ(titre(f, 0), "Mère Lacaune");
  EXPECT_EQ(titre(f, 2), "Père");
  EXPECT_EQ(boiteArbre(f, 2)->currentText(), "");
  ui::dechargerTout();
  repro_ = nullptr;
  f = ouvrirFeuille({}, 0, l, "FR_123_456_00012");
  ASSERT_TRUE(f);
  for (int i = 0; i < 28; i += 2) {
    EXPECT_EQ(titre(f, i), ui::legendeDessin(i)) << i;
    EXPECT_EQ(boiteArbre(f, i)->currentText(), "") << i;
  }
  EXPECT_EQ(test::texteBoite(f->rang()), "");
}

TEST_F(GenealogieAgnelage, TheSaveWritesTheHandOffAnimalAndClosesTheThreeSheets) {
  const int b = brebis();
  belier();
  saillie(b, 3, kBelier, "Lacaune", "Bélier A");
  // The flag set to 0, then to -1: only -1 must open Repro_Interventions after the save.
  for (int intervention : {0, -1}) {
    SCOPED_TRACE(intervention);
    ui::enregistrerFenetre("Repro_Interventions", [] { return new ui::Feuille; });
    // A shared_ptr calls its deleter even on a null pointer, so the window is unregistered at the
    // end of each pass, and also when an ASSERT leaves the test early.
    const std::shared_ptr<void> oubli(nullptr, [](void*) { ui::retirerFenetre("Repro_Interventions"); });
    // Each pass has its own lamb, because the first pass has already written a pedigree for the
    // other one.
    const int l = lamb(intervention ? "FR_123_456_00014" : "FR_123_456_00012");
    const std::string numero = intervention ? "FR_123_456_00014" : "FR_123_456_00012";
    Repro_Entrees* s = ouvrir({b});
    ASSERT_TRUE(s);
    ASSERT_TRUE(ui::estChargee("Repro_Saisie"));
    ASSERT_TRUE(ecrireCourAnimal(std::to_string(l), numero, "07", "Agnelle"));
    auto* f = ui::charger<Repro_Genealogie>(repro::kNomGenealogieAgnelage);
    ASSERT_TRUE(f);
    // An animal registered since: untouched by the save.
    const int autre = lamb(intervention ? "FR_123_456_00015" : "FR_123_456_00013");
    // This animal has a higher number than `l`, so a save aimed at the newest record and not at
    // the one in the hand-off file would change these bytes.
    const std::string autreAvant = enr(chemins::Genea, 1804, autre);
    // Expected in the record as 3: the leading digits are read and the rest is dropped.
    f->rang()->setText("3a");
    // The breed is saved from the caption, so a bare "Père" must give the sire an empty breed
    // although his number and name remain.
    f->cadre(2)->setTitle("Père");
    f->observation()->setPlainText("Jumelle");
    partage::AvecInterventionSanitaire = static_cast<std::int16_t>(intervention);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    EXPECT_TRUE(messages().journal.empty());

    EnrGenea attendu = EnrGenea::disposition().vierge();
    attendu.NumAnimal = static_cast<std::int16_t>(l);
    attendu.NumNational = numero;
    attendu.Bande = 7;
    attendu.Ordre = "Agnelle";
    const auto ascendant = [](const std::string& race, int inscrit, const std::string& n, const std::string& nom) {
      EnrAscendant a = EnrAscendant::disposition().vierge();
      a.Race = race;
      a.Inscrit = static_cast<std::int16_t>(inscrit);
      a.NumNational = n;
      a.Nom = nom;
      return a;
    };
    attendu.Ascendant[0] = ascendant("Lacaune", 0, kBrebis, "Rosette");
    attendu.Ascendant[1] = ascendant("", 0, kBelier, "Bélier A");
    // Positions in the record of the dam's six ancestors and the sire's six, after the dam at 0
    // and the sire at 1. Doubled, they give the frames of the sheet.
    const int mere[] = {2, 3, 6, 7, 8, 9}, pere[] = {4, 5, 10, 11, 12, 13};
    for (int p = 0; p < 6; ++p) {
      // The leading blank is expected: the caption "Mère  Race0" has two blanks and only the first
      // is cut as the separator, whereas "Mère Lacaune" has one and gives "Lacaune".
      attendu.Ascendant[static_cast<std::size_t>(mere[p])] =
          ascendant(" Race" + std::to_string(p), p % 2, "FR700000000" + std::to_string(p), "Anc" + std::to_string(p));
      attendu.Ascendant[static_cast<std::size_t>(pere[p])] =
          ascendant(" RB" + std::to_string(p), 0, "FR800000000" + std::to_string(p), "Bel" + std::to_string(p));
    }
    attendu.RangPortee = 3;
    attendu.Observation = "Jumelle";
    // The whole record is compared as bytes, so padding and the fields left blank count as much as
    // those filled in.
    EXPECT_EQ(enr(chemins::Genea, 1804, l), EnrGenea::disposition().encoderNeuf(attendu));
    EXPECT_EQ(enr(chemins::Genea, 1804, autre), autreAvant);

    EXPECT_FALSE(ui::estChargee(repro::kNomGenealogieAgnelage));
    EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
    EXPECT_FALSE(ui::estChargee("Repro_Entrées"));
    EXPECT_EQ(ui::estChargee("Repro_Interventions"), intervention == -1);
    ui::dechargerTout();
    repro_ = nullptr;
  }
}

TEST_F(GenealogieAgnelage, TheRefusalsWriteNothingAndCloseNothing) {
  const int b = brebis();
  const int l = lamb();
  auto parti = test::animalVierge("@@@_123_456_00013");
  // Registered last, so `supprime + 1` in the table lies past the end of the register.
  const int supprime = test::ajouterAnimal(parti);
  struct Cas {
    const char* nom;
    std::string numero, national, bande, rang;
    QString message;
  };
  // Each row breaks one condition and keeps the others valid. The deleted animal's hand-off number
  // equals the stored one, so only its mark can refuse it; the next row names a live record under
  // another number. 40000 and 32768 both exceed 32767, the last by one.
  const std::vector<Cas> cas = {
      {"record 0", "0", "FR_123_456_00012", "07", "1", "Aucun animal n'est désigné"},
      {"past the register", std::to_string(supprime + 1), "FR_123_456_00012", "07", "1", "Aucun animal n'est désigné"},
      {"a deleted animal", std::to_string(supprime), "@@@_123_456_00013", "07", "1", "n'est pas dans le registre"},
      {"another animal at the number", std::to_string(l), "FR_123_456_00099", "07", "1", "n'est pas dans le registre"},
      {"a band beyond an Integer", std::to_string(l), "FR_123_456_00012", "40000", "1", "Numéro de bande incorrect"},
      {"a rank beyond an Integer", std::to_string(l), "FR_123_456_00012", "07", "32768", "Rang agnelage incorrect"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    messages().journal.clear();
    const std::string avant = test::octets(chemins::Genea);
    repro_ = qobject_cast<Repro*>(ui::afficher("Repro"));
    ASSERT_TRUE(ecrireCourAnimal(c.numero, c.national, c.bande, "Agnelle"));
    auto* f = ui::charger<Repro_Genealogie>(repro::kNomGenealogieAgnelage);
    ASSERT_TRUE(f);
    f->rang()->setText(QString::fromStdString(c.rang));
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    ASSERT_FALSE(messages().journal.empty());
    EXPECT_TRUE(textesAffiches().join("|").contains(c.message)) << textesAffiches().join("|").toStdString();
    EXPECT_EQ(test::octets(chemins::Genea), avant);
    // A refusal leaves the sheet open with its entries, so they can be corrected.
    EXPECT_TRUE(ui::estChargee(repro::kNomGenealogieAgnelage));
    ui::dechargerTout();
  }
  EXPECT_GT(b, 0);
}

TEST_F(GenealogieAgnelage, TheDamsPlusReloadsHerPairAtEveryLaterActivation) {
  const int b = brebis();
  const int l = lamb();
  Repro_Genealogie* f = ouvrirFeuille({b}, 1, l, "FR_123_456_00012");
  ASSERT_TRUE(f);
  // Added after the sheet was loaded, so the dam's list can only show this ewe if it is read
  // again.
  auto r = EnrReproducteur::disposition().vierge();
  r.NumNational = kBrebis;
  int n = 0;
  ASSERT_TRUE(ajouterReproducteur(compteurs::ReproFem, r, n));
  ui::enregistrerFenetre("PropAnimReproFem", [] { return new ui::Feuille; });
  const std::shared_ptr<void> oubli(nullptr, [](void*) { ui::retirerFenetre("PropAnimReproFem"); });
  // The plus button opens the editor and notes which pair asked for it; the reload then relies on
  // that index alone.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_0"));
  EXPECT_EQ(f->indexComboPlus(), 0);
  f->RechargerReproducteurs();
  EXPECT_EQ(boiteArbre(f, 0)->count(), 1);
  // Another dam's box, left empty: only the pair whose button was pressed is reloaded.
  EXPECT_EQ(boiteArbre(f, 4)->count(), 0);
  // As the index is not reset, each later activation reloads the same pair again.
  EXPECT_EQ(f->indexComboPlus(), 0) << "kept after the ewes' reload";
}

}  // namespace agnelage_essai
}  // namespace korvel
