// The move of a lot and the correction of a stay, driven from the lots window offscreen: the
// sheets as they load, the exact bytes they write into the lot, stay, count and animal files, the
// rows they rewrite, and their refusals and failures.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "Champs.h"
#include "BoiteMasquee.h"
#include "Compteur.h"
#include "Dispositions.h"
#include "EnrIdentite.h"
#include "EssaiBoites.h"
#include "EssaiMouvements.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Fichiers.h"
#include "Mouvements.h"
#include "DeplacementLot.h"
#include "MouvementsLotsCons.h"
#include "MouvementsLotsHisto.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using mouvements::Mouvements;
using test::octets;

// Lots and stays share one record layout, EnrLot, of 398 bytes, so the same reader and the same
// expected-bytes helper serve both files.
const std::string kLots = "\\Identite\\Lots.fic";
const std::string kSejours = "\\Identite\\MvtLots.fic";
const std::string kIdentites = "\\Identite\\Identites.fic";
// The count is held as text: after one move of this farm the file reads "3" followed by a carriage
// return and a line feed.
const std::string kCompteSejours = "\\Identite\\CourMvtLots.fic";

// A remark of 90 characters: the animals keep 80 of them.
const std::string kRemarque =
    "Rentrées pour l'agnelage, paille fraîche, surveiller les boiteries et le foin du râtelier";

// A farm in which lot 1 has two animals and three others must stay untouched by its move. The
// helpers open a sheet, fill it and read raw records, so that a test can compare whole slots
// before and after a save.
class DeplacementLot : public test::EssaiMouvements {
 protected:
  // The order gives the numbers the tests rely on: Brebis is lot 1 with stay 1, Agnelles lot 2
  // with stay 2, so the next stay written is number 3.
  DeplacementLot() {
    ajouterLieux();
    test::ajouterLot("Brebis", "Le Pré Haut", "Bergerie 1", "01/01/2025", "Hiver");
    test::ajouterLot("Agnelles", "La Combe", "Tunnel", "05/01/2025");
    brebis_ = animal("FR0100000001", "0001 Brebis");
    // Belongs to lot 1 by its number alone: the name after "0001" is outdated and the animal is
    // marked as gone, yet a move must still reach it.
    sortie_ = animal("FR0100000002", "0001 Ancien nom", "S");
    agnelle_ = animal("FR0100000003", "0002 Agnelles");
    // Has the name of lot 1 but the number 12, so a match on the name, or on part of the number,
    // would wrongly move it.
    autre_ = animal("FR0100000004", "0012 Brebis");
    sansLot_ = animal("FR0100000005", "");
  }

  // Fills the five stay fields and some neighbours such as Race and Reserve3 with real values, so
  // that a save that spills over or blanks a field shows up in the byte comparison. Returns the
  // record number, which slotAnimal takes.
  static int animal(const std::string& numero, const std::string& lot, const std::string& statut = " ") {
    auto a = test::animalVierge(numero);
    a.identite.Lot = lot;
    a.identite.Statut = statut;
    a.identite.Race = "Lacaune Lait";
    a.identite.Localisation1 = "Le Pré Haut";
    a.identite.Localisation2 = "Bergerie 1";
    a.identite.LotDu = "01/01/2025";
    a.identite.LotAu = "__/__/____";
    a.identite.ObservationLot = "Hiver";
    a.identite.Reserve3 = "photo.jpg";
    return test::ajouterAnimal(a);
  }

  // The sheet of the lot of row `ligne`, opened from the lots window.
  mouvements::DeplacementLot* deplacer(Mouvements* f, int ligne) {
    // The window is registered as Mouvements_Lots although its class is DeplacementLot. The result
    // is null when the window did not open, so each test asserts it before use.
    commande(f, ligne, "MenuFlotDeplacer");
    return qobject_cast<mouvements::DeplacementLot*>(ui::fenetre("Mouvements_Lots"));
  }

  // The new stay of the sheet.
  static void remplir(QWidget* fiche, const QString& fin, const QString& parcelle, const QString& batiment,
                      const QString& du, const QString& au, const std::string& remarque) {
    // A null QString means that the box of the previous stay's end is left alone, as the
    // correction tests need; an empty but non-null string would be typed into it. Dates are given
    // as bare digits: "28022025" becomes 28/02/2025, and "" leaves the mask "__/__/____".
    if (!fin.isNull()) test::saisir(test::controle(fiche, "MaskEdBoxDate_1"), fin);
    // A place missing from the list stops this helper but not the test that called it, which would
    // then save a half-filled sheet.
    ASSERT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_0"), parcelle));
    ASSERT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_1"), batiment));
    test::saisir(test::controle(fiche, "MaskEdBoxDate_2"), du);
    test::saisir(test::controle(fiche, "MaskEdBoxDate_3"), au);
    test::controle<QTextEdit>(fiche, "RichTextBox_1")->setPlainText(QString::fromStdString(remarque));
  }

  // An animal's slot with its five stay fields replaced, every other byte as it was.
  static std::string avecSejour(std::string slot, const std::string& parcelle, const std::string& batiment,
                                const std::string& du, const std::string& au, const std::string& remarque) {
    // Overwrites one field in place. The text is first brought to the field's full width, so the
    // slot keeps its 1288 bytes and the offsets of later fields stay valid.
    const auto poser = [&](const char* champ, const std::string& texte, int largeur) {
      const std::string octets = test::Octets().t(texte, largeur).str();
      slot.replace(static_cast<std::size_t>(test::position<EnrIdentite>(champ)), octets.size(), octets);
    };
    poser("Localisation1", parcelle, 40);
    poser("Localisation2", batiment, 40);
    poser("LotDu", du, 10);
    poser("LotAu", au, 10);
    // The width of 80 is what shortens a long remark here; the lot and stay records are compared
    // with the full remark instead.
    poser("ObservationLot", remarque, 80);
    return slot;
  }

  // The size passed here and in the two helpers below must equal the record's size on disk, 1288
  // for an animal and 398 for a lot or a stay; otherwise record n would be cut from the wrong
  // place. Numbers start at 1.
  static std::string slotAnimal(int n) { return test::enregistrement(kIdentites, n, 1288); }
  static std::string lot(int n) { return test::enregistrement(kLots, n, 398); }
  static std::string sejour(int n) { return test::enregistrement(kSejours, n, 398); }

  // Every data file, as bytes.
  static std::vector<std::string> fichiers() {
    // Compared as a whole before and after a refused save. The count of lots is included although
    // a move adds no lot, so that a stray write there is noticed too.
    return {octets(kLots), octets(kSejours), octets(kCompteSejours), octets(kIdentites), octets("\\Identite\\CourLots.fic")};
  }

  // Record numbers in the identities file, set by the constructor.
  int brebis_ = 0, sortie_ = 0, agnelle_ = 0, autre_ = 0, sansLot_ = 0;
};

// --- Moving a lot ---------------------------------------------------------------------------------

TEST_F(DeplacementLot, TheSheetShowsTheLotsCurrentStayAndTheFirstPlacesOfItsLists) {
  Mouvements* f = ouvrir();
  // Row 2 is lot 1, because the grid lists lot 2 in row 1. The other tests of this fixture that
  // pass row 2 depend on the same order.
  auto* fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche->lot(), 1);
  EXPECT_EQ(fiche->windowTitle(), "Trevane - Korvel - Déplacement de Lot" + partage::SuffixeTitre);
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "Text_0")), "0001 Brebis");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "Text_1")), "Le Pré Haut");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "Text_2")), "Bergerie 1");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_0")), "01/01/2025");
  // The stay is open: it would close yesterday.
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_1")), mouvements::hier());
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "RichTextBox_0")), "Hiver");
  auto* parcelles = test::controle<QComboBox>(fiche, "Combo1_0");
  QStringList offertes;
  for (int i = 0; i < parcelles->count(); ++i) offertes << parcelles->itemText(i);
  EXPECT_EQ(offertes, (QStringList{"Le Pré Haut", "La Combe", "Les Vergnes"})) << "a deleted parcel is not offered";
  EXPECT_EQ(parcelles->currentIndex(), 0);
  // The third entry carries card number 4, since deleted card 3 is skipped. The position in the
  // list therefore does not give the number of the place; the item's data does.
  EXPECT_EQ(parcelles->itemData(2).toInt(), 4);
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "Combo1_1")), "Bergerie 1");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_2")), "15/03/2025");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_3")), "__/__/____");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "RichTextBox_1")), "");
  // The parcels and buildings editors are not built yet.
  EXPECT_EQ(test::controle(fiche, "CommandPlus_0")->isEnabled(), ui::estDisponible("PropExplParc"));
  EXPECT_EQ(test::controle(fiche, "CommandPlus_1")->isEnabled(), ui::estDisponible("PropExplBat"));
}

TEST_F(DeplacementLot, AMoveWritesTheLotBothStaysTheCountAndEveryAnimalOfTheLot) {
  // The slots are copied before the window opens, so that opening the sheet is covered by the
  // comparison as well as saving it.
  const std::string avantBrebis = slotAnimal(brebis_), avantSortie = slotAnimal(sortie_);
  const std::string autres[] = {slotAnimal(agnelle_), slotAnimal(autre_), slotAnimal(sansLot_)};
  const std::string sejour2 = sejour(2), lot2 = lot(2);
  Mouvements* f = ouvrir();
  auto* fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  // The remark of the stay being closed can be edited in the same sheet: it must end up in stay 1,
  // while kRemarque goes to the new stay and the lot.
  test::controle<QTextEdit>(fiche, "RichTextBox_0")->setPlainText("Hiver fini");
  remplir(fiche, "28022025", "La Combe", "Tunnel", "01032025", "", kRemarque);
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee("Mouvements_Lots"));

  // The second number is the lot's current stay, which passes from 1 to 3. The lot record
  // otherwise repeats the place, dates and remark of stay 3.
  EXPECT_EQ(lot(1), test::octetsLot(1, 3, 1, "Brebis", "La Combe", "Tunnel", "01/03/2025", "__/__/____", kRemarque));
  // The closed stay keeps its place and its start; its end and its remark come from the upper part
  // of the sheet.
  EXPECT_EQ(sejour(1), test::octetsLot(1, 1, 1, "Brebis", "Le Pré Haut", "Bergerie 1", "01/01/2025", "28/02/2025", "Hiver fini"));
  EXPECT_EQ(sejour(3), test::octetsLot(3, 0, 1, "Brebis", "La Combe", "Tunnel", "01/03/2025", "__/__/____", kRemarque));
  // Two stays existed, so 3 x 398 = 1194 bytes proves that exactly one record was appended,
  // without a gap or a partial record.
  EXPECT_EQ(octets(kSejours).size(), 3u * 398u);
  EXPECT_EQ(octets(kCompteSejours), "3\r\n");
  EXPECT_EQ(sejour(2), sejour2);
  EXPECT_EQ(lot(2), lot2);
  // The animals of lot 1, the exited one too: five fields changed, the remark cut to 80.
  EXPECT_EQ(slotAnimal(brebis_),
            avecSejour(avantBrebis, "La Combe", "Tunnel", "01/03/2025", "__/__/____", kRemarque));
  EXPECT_EQ(slotAnimal(sortie_),
            avecSejour(avantSortie, "La Combe", "Tunnel", "01/03/2025", "__/__/____", kRemarque));
  // Same lot name, other lot number, or no lot at all: none of these three slots may differ by a
  // byte.
  EXPECT_EQ(slotAnimal(agnelle_), autres[0]);
  EXPECT_EQ(slotAnimal(autre_), autres[1]);
  EXPECT_EQ(slotAnimal(sansLot_), autres[2]);
  // The lot's row shows its new stay.
  const int ligne = ligneDuLot(f->grille(), 1);
  // An open end is stored as "__/__/____" but shown as an empty cell, and the grid shows the
  // remark at its full length.
  EXPECT_EQ(test::EssaiMouvements::ligne(f->grille(), ligne),
            (QStringList{"1", "0001", "Brebis", "La Combe", "Tunnel", "01/03/2025", "", QString::fromStdString(kRemarque)}));
}

// Checks that the second move starts from the stay the lot record now points to: stay 3 gets the
// end 10/03/2025 and keeps the rest, stay 4 is appended, and the lot points to 4.
TEST_F(DeplacementLot, ASecondMoveClosesTheStayTheFirstOneWrote) {
  Mouvements* f = ouvrir();
  auto* fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  remplir(fiche, "28022025", "La Combe", "Tunnel", "01032025", "", "Premier");
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  test::traiterEvenements();
  fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "Text_1")), "La Combe");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_0")), "01/03/2025");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_1")), mouvements::hier());
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "RichTextBox_0")), "Premier");
  remplir(fiche, "10032025", "Les Vergnes", "Bergerie 1", "11032025", "30042025", "Second");
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  test::traiterEvenements();
  EXPECT_EQ(sejour(3), test::octetsLot(3, 0, 1, "Brebis", "La Combe", "Tunnel", "01/03/2025", "10/03/2025", "Premier"));
  EXPECT_EQ(sejour(4), test::octetsLot(4, 0, 1, "Brebis", "Les Vergnes", "Bergerie 1", "11/03/2025", "30/04/2025", "Second"));
  EXPECT_EQ(lot(1), test::octetsLot(1, 4, 1, "Brebis", "Les Vergnes", "Bergerie 1", "11/03/2025", "30/04/2025", "Second"));
  EXPECT_EQ(octets(kCompteSejours), "4\r\n");
  const EnrIdentite b = FichierEnregistrements<EnrIdentite>(kIdentites).lire(brebis_);
  // The animals take the end of the new stay, not the end given to the stay that was closed.
  EXPECT_EQ(b.LotAu, "30/04/2025");
  // A lot whose current stay has an end shows that end unchanged.
  fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_1")), "30/04/2025");
}

TEST_F(DeplacementLot, ARowThatNamesNoLotOpensNoSheet) {
  Mouvements* f = ouvrir();
  // Lot 2 is deleted after the grid was filled.
  FichierEnregistrements<EnrLot> lots(kLots);
  // A name that begins with "@@@" marks a deleted record. Writing it straight to the file leaves
  // the open grid with a row whose lot is gone.
  EnrLot r = lots.lire(2);
  r.NomLot = "@@@Agnelles";
  ASSERT_TRUE(lots.ecrire(2, r));
  ASSERT_TRUE(doubleCliquer(f, 1));
  EXPECT_FALSE(test::action(f, "MenuFlotDeplacer")->isEnabled());
  // Called directly because the disabled menu item can't be clicked: the method has to refuse by
  // itself as well.
  f->DeplacerLot();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Mouvements_Lots"));
  // Shown with no lot chosen, the sheet shows nothing and cannot save.
  partage::NumLotCourant = 0;
  auto* fiche = qobject_cast<mouvements::DeplacementLot*>(ui::afficher("Mouvements_Lots"));
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche->lot(), 0);
  EXPECT_FALSE(test::controle(fiche, "Command1")->isEnabled());
  const auto avant = fichiers();
  // Here too the call goes round the disabled button, to prove that the sheet's own method writes
  // nothing for lot 0.
  fiche->DeplacerLot();
  EXPECT_EQ(fichiers(), avant);
}

TEST_F(DeplacementLot, TheMoveRewritesTheRowOfItsLotNotTheSelectedRow) {
  Mouvements* f = ouvrir();
  auto* fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  // A single click moves the selection to lot 2 meanwhile.
  test::cliquerCellule(f->grille(), 1, 2);
  // Copied after the click, so that the comparison concerns the save alone. The save must look for
  // lot 1 by its number, find row 2 and leave the selected row 1 as it is.
  const QStringList ligneAgnelles = test::EssaiMouvements::ligne(f->grille(), 1);
  remplir(fiche, "28022025", "Les Vergnes", "Tunnel", "01032025", "", "");
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  EXPECT_EQ(test::EssaiMouvements::ligne(f->grille(), 1), ligneAgnelles);
  EXPECT_EQ(f->grille()->texte(2, 3), "Les Vergnes");
  EXPECT_EQ(f->grille()->texte(2, 0), "1");
}

TEST_F(DeplacementLot, AMoveOfALotTheGridNoLongerListsRewritesNoRow) {
  Mouvements* f = ouvrir();
  auto* fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  // Column 0 is what ties a row to its lot. With it blank the search finds no row, and the save
  // must then not fall back on the selected row or on row 2.
  f->grille()->setTexte(2, 0, "");  // the row no longer names the lot
  std::vector<QStringList> avant;
  for (int l = 1; l < f->grille()->lignes(); ++l) avant.push_back(test::EssaiMouvements::ligne(f->grille(), l));
  remplir(fiche, "28022025", "Les Vergnes", "Tunnel", "01032025", "", "");
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  for (int l = 1; l < f->grille()->lignes(); ++l)
    EXPECT_EQ(test::EssaiMouvements::ligne(f->grille(), l), avant[static_cast<std::size_t>(l - 1)]) << l;
  // The parcel starts at byte 46 of a lot record. The move itself went through in the file even
  // though no row could be refreshed.
  EXPECT_EQ(lot(1).substr(46, 11), "Les Vergnes");
}

TEST_F(DeplacementLot, AFullStayFileRefusesTheMoveAndLeavesEveryFileAsItWas) {
  Mouvements* f = ouvrir();
  auto* fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  remplir(fiche, "28022025", "La Combe", "Tunnel", "01032025", "", "");
  // Set once the sheet is open and filled, so that the save is what meets the full file. It must
  // come before the copy of the files, because the count is one of the files compared.
  ASSERT_TRUE(ecrireCompteur(compteurs::MvtLots, kNumeroMax));
  const auto avant = fichiers();
  const QStringList ligne = test::EssaiMouvements::ligne(f->grille(), 2);
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("MvtLots.fic est plein")) << messages().journal[0].texte.toStdString();
  EXPECT_TRUE(messages().journal[0].texte.contains("Rien n'a été enregistré"));
  EXPECT_EQ(fichiers(), avant);
  EXPECT_EQ(test::EssaiMouvements::ligne(f->grille(), 2), ligne);
  // Nothing was written: the sheet stays open and can save again.
  EXPECT_TRUE(ui::estChargee("Mouvements_Lots"));
  EXPECT_TRUE(test::controle(fiche, "Command1")->isEnabled());
}

TEST_F(DeplacementLot, AFailureAmongTheAnimalsSaysHowFarTheMoveGotAndCannotBeRepeated) {
  Mouvements* f = ouvrir();
  auto* fiche = deplacer(f, 2);
  ASSERT_TRUE(fiche);
  remplir(fiche, "28022025", "La Combe", "Tunnel", "01032025", "", "");
  // Writes: the new stay, the count, the lot, the closed stay, then the lot's two animals; the
  // second animal cannot be written.
  essai::echouerALEcriture(6);
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  // Disarms the failure before anything else runs, so that later writes are not hit by it.
  essai::echouerALEcriture(0);
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString m = messages().journal[0].texte;
  EXPECT_TRUE(m.contains("Identites.fic")) << m.toStdString();
  // Of the six writes, four belong to the stays, the count and the lot. The fifth updates the
  // first animal and the sixth fails, hence 1 out of 2.
  EXPECT_TRUE(m.contains("1 animaux sur 2 ont reçu le nouveau séjour")) << m.toStdString();
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  // The lot was moved: its row shows it; the save cannot be made a second time.
  EXPECT_EQ(f->grille()->texte(2, 3), "La Combe");
  // Bytes 2 and 3 hold the current stay, low byte first: 03 00 is stay 3. The explicit length of 2
  // is needed because a C string would end at the zero byte.
  EXPECT_EQ(lot(1).substr(2, 2), std::string("\x03\x00", 2));
  EXPECT_TRUE(ui::estChargee("Mouvements_Lots"));
  // Unlike the refusal for a full file, part of the move is already on disk. A second save would
  // add yet another stay, so the button has to stay disabled.
  EXPECT_FALSE(test::controle(fiche, "Command1")->isEnabled());
}

// --- Correcting a stay ------------------------------------------------------------------------------

class Correction : public DeplacementLot {
 protected:
  // Lot 1 moved once: stays 1 (closed) and 3 (current).
  Correction() {
    // Makes the move through the function itself, without a window, so the tests start with a
    // closed stay 1, a current stay 3 and a count of 3.
    Deplacement d;
    d.lot = 1;
    d.finPrecedente = "28/02/2025";
    d.nouveau = {"La Combe", "Tunnel", "01/03/2025", "__/__/____", "Premier"};
    EXPECT_TRUE(deplacerLot(d).resultat);
  }

  // The lot history of lot 1, then a click on row `ligne`: the correction sheet.
  mouvements::Mouvements_Lots_Cons* corriger(Mouvements* f, int ligne) {
    // Also sets histo_, which the tests read afterwards to check the history's rows. The newest
    // stay comes first: row 1 is stay 3 and row 2 is stay 1.
    commande(f, ligneDuLot(f->grille(), 1), "MenuFlotSuiviLot");
    histo_ = qobject_cast<mouvements::Mouvements_Lots_Histo*>(ui::fenetre("Mouvements_Lots_Histo"));
    // Without this early return the click below would go through a null pointer when the history
    // did not open.
    if (!histo_) return nullptr;
    test::cliquerCellule(histo_->grille(), ligne, 3);
    test::traiterEvenements();
    return qobject_cast<mouvements::Mouvements_Lots_Cons*>(ui::fenetre("Mouvements_Lots_Cons"));
  }

  // Null until corriger has run. The pointer only refers to the window found by name; the fixture
  // does not delete it.
  mouvements::Mouvements_Lots_Histo* histo_ = nullptr;
};

// The only checks are those of the date boxes when they are left: a start " Du" that the box refused
// (emptied, with its beeps) or left empty is stored as the empty box's text, on the correction of a
// stay and on the move of a lot alike, in the stay, the lot and (a move) every animal of the lot.
TEST_F(Correction, AStayWithoutAStartDateIsSavedWithTheEmptyBox) {
  const std::string V = "__/__/____";
  const std::string avantBrebis = slotAnimal(brebis_);
  Mouvements* f = ouvrir();
  // The current stay through the whole loop. The three corrections rewrite stay 3; the three moves
  // that follow then append stays 4, 5 and 6.
  int sejourCourant = 3;
  for (const bool correction : {true, false}) {
    // A day that does not exist, all zeros, and nothing typed: the three must leave the box with
    // the same empty mask.
    for (const char* tape : {"31022025", "00000000", ""}) {
      SCOPED_TRACE(std::string(correction ? "correction " : "move ") + tape);
      // A different remark in each round, so that a record left over from the round before can't
      // pass for a fresh save.
      const std::string remarque = std::string("Sans date ") + tape;
      QWidget* fiche = correction ? static_cast<QWidget*>(corriger(f, 1)) : static_cast<QWidget*>(deplacer(f, 2));
      ASSERT_TRUE(fiche);
      test::activer(fiche);
      remplir(fiche, correction ? QString() : QString("28022025"), "La Combe", "Tunnel", tape, "", remarque);
      EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_2")), "__/__/____");
      messages().journal.clear();
      ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
      test::traiterEvenements();
      EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
      EXPECT_FALSE(ui::estChargee(correction ? "Mouvements_Lots_Cons" : "Mouvements_Lots"));
      // Keeps the stay that was current before this round, since a move closes that one and makes
      // the next number current.
      const int fermee = sejourCourant;
      if (!correction) ++sejourCourant;
      EXPECT_EQ(sejour(sejourCourant),
                test::octetsLot(sejourCourant, 0, 1, "Brebis", "La Combe", "Tunnel", V, V, remarque));
      EXPECT_EQ(lot(1), test::octetsLot(1, sejourCourant, 1, "Brebis", "La Combe", "Tunnel", V, V, remarque));
      // A correction appends nothing, so the count stays at 3; after the moves it reads 4, then 5,
      // then 6.
      EXPECT_EQ(octets(kCompteSejours), std::to_string(correction ? 3 : sejourCourant) + "\r\n");
      if (!correction) {
        EXPECT_EQ(FichierEnregistrements<EnrLot>(kSejours).lire(fermee).Au, "28/02/2025");
        // The copy taken before the loop still serves as the base in each round, because a move
        // changes just the five stay fields that avecSejour replaces.
        EXPECT_EQ(slotAnimal(brebis_), avecSejour(avantBrebis, "La Combe", "Tunnel", V, V, remarque));
      }
    }
  }
}

TEST_F(Correction, CorrectingTheCurrentStayRewritesTheLotAndItsRowButNoAnimal) {
  // Reserved fields the correction empties.
  FichierEnregistrements<EnrLot> sejours(kSejours);
  EnrLot s = sejours.lire(3);
  s.ReserveEntier1 = 7;
  s.ReserveCourt1 = "x";
  s.ReserveLong1 = "y";
  ASSERT_TRUE(sejours.ecrire(3, s));
  // Copied to show where a correction differs from a move: the animals of the lot keep the stay
  // they had.
  const std::string animaux = octets(kIdentites);
  Mouvements* f = ouvrir();
  auto* fiche = corriger(f, 1);
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche->sejour(), 3);
  EXPECT_EQ(test::controle<QGroupBox>(fiche, "Frame1")->title(), "0001 Brebis");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "Combo1_0")), "La Combe");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "Combo1_1")), "Tunnel");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_2")), "01/03/2025");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_3")), "__/__/____");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "RichTextBox_1")), "Premier");
  remplir(fiche, QString(), "Les Vergnes", "Bergerie 1", "02032025", "20032025", "Corrigé");
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_FALSE(ui::estChargee("Mouvements_Lots_Cons"));
  EXPECT_EQ(sejour(3), test::octetsLot(3, 0, 1, "Brebis", "Les Vergnes", "Bergerie 1", "02/03/2025", "20/03/2025", "Corrigé"));
  EXPECT_EQ(lot(1), test::octetsLot(1, 3, 1, "Brebis", "Les Vergnes", "Bergerie 1", "02/03/2025", "20/03/2025", "Corrigé"));
  EXPECT_EQ(octets(kIdentites), animaux);
  const QStringList attendue = {"3", "0001", "Brebis", "Les Vergnes", "Bergerie 1", "02/03/2025", "20/03/2025", "Corrigé"};
  EXPECT_EQ(test::EssaiMouvements::ligne(histo_->grille(), 1), attendue);
  // Both grids show the same stay, but column 0 holds the stay number in the history and the lot
  // number in the lots grid, hence the swap of 3 for 1.
  QStringList ligneLot = attendue;
  ligneLot[0] = "1";
  EXPECT_EQ(test::EssaiMouvements::ligne(f->grille(), ligneDuLot(f->grille(), 1)), ligneLot);
}

// The lot points to stay 3, so a correction of stay 1 must reach the stay file and the history row
// and go no further.
TEST_F(Correction, CorrectingAnEarlierStayLeavesTheLotAndItsRow) {
  const std::string lots = octets(kLots);
  Mouvements* f = ouvrir();
  const QStringList ligneLot = test::EssaiMouvements::ligne(f->grille(), ligneDuLot(f->grille(), 1));
  auto* fiche = corriger(f, 2);
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche->sejour(), 1);
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_3")), "28/02/2025");
  // The empty end reopens a stay that had been closed on 28/02/2025; this is saved as given,
  // although a later stay exists.
  remplir(fiche, QString(), "Le Pré Haut", "Bergerie 1", "02012025", "", "Rouvert");
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  EXPECT_EQ(sejour(1), test::octetsLot(1, 1, 1, "Brebis", "Le Pré Haut", "Bergerie 1", "02/01/2025", "__/__/____", "Rouvert"));
  EXPECT_EQ(octets(kLots), lots);
  EXPECT_EQ(test::EssaiMouvements::ligne(f->grille(), ligneDuLot(f->grille(), 1)), ligneLot);
  EXPECT_EQ(histo_->grille()->texte(2, 6), "");  // open stays: their empty end shows empty
  EXPECT_EQ(histo_->grille()->texte(1, 6), "");
  EXPECT_EQ(histo_->grille()->texte(1, 3), "La Combe");
}

TEST_F(Correction, TheSheetKeepsItsStayAndRewritesThatStaysRow) {
  Mouvements* f = ouvrir();
  auto* fiche = corriger(f, 1);
  ASSERT_TRUE(fiche);
  // A click on another stay only brings the loaded sheet forward.
  test::cliquerCellule(histo_->grille(), 2, 3);
  test::traiterEvenements();
  EXPECT_EQ(partage::NumLotCourant, 1);
  EXPECT_EQ(fiche->sejour(), 3);
  // Copied after the second click, so a difference could come only from the save, which must find
  // the row of stay 3 and not the row last clicked.
  const QStringList autre = test::EssaiMouvements::ligne(histo_->grille(), 2);
  remplir(fiche, QString(), "Les Vergnes", "Tunnel", "01032025", "", "");
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  EXPECT_EQ(test::EssaiMouvements::ligne(histo_->grille(), 2), autre);
  EXPECT_EQ(histo_->grille()->texte(1, 3), "Les Vergnes");
}

TEST_F(Correction, AStoredPlaceThatIsNoEntryOfItsListIsKeptAsItWas) {
  // The stay's parcel was deleted since, its building left blank.
  FichierEnregistrements<EnrLot> sejours(kSejours);
  EnrLot s = sejours.lire(3);
  s.Localisation1 = "Vieux pré";
  s.Localisation2 = "";
  ASSERT_TRUE(sejours.ecrire(3, s));
  // Taken after the direct write above, since the save is expected to give back these same bytes
  // without replacing either place.
  const std::string avant = sejour(3);
  // The direct write touched the stay file alone, so the lot still says La Combe and Tunnel here;
  // the save is what brings it into line with the stay.
  const std::string lotAvant = lot(1);
  Mouvements* f = ouvrir();
  auto* fiche = corriger(f, 1);
  ASSERT_TRUE(fiche);
  auto* parcelles = test::controle<QComboBox>(fiche, "Combo1_0");
  EXPECT_EQ(parcelles->currentText(), "Vieux pré");
  // The three parcels on offer plus the stored name, which was added as an entry of its own.
  // Without it the box would show another parcel and the save would replace the stored one.
  EXPECT_EQ(parcelles->count(), 4);
  EXPECT_EQ(test::controle<QComboBox>(fiche, "Combo1_1")->currentText(), "");
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  EXPECT_EQ(sejour(3), avant);
  // The lot record takes the stay as it is, place for place.
  EXPECT_EQ(lot(1).substr(46, 80), test::Octets().t("Vieux pré", 40).t("", 40).str());
  EXPECT_NE(lot(1), lotAvant);
}

TEST_F(Correction, AfterAPlusTheReloadedListIsBackOnItsFirstEntry) {
  Mouvements* f = ouvrir();
  auto* fiche = corriger(f, 1);
  ASSERT_TRUE(fiche);
  auto* parcelles = test::controle<QComboBox>(fiche, "Combo1_0");
  auto* batiments = test::controle<QComboBox>(fiche, "Combo1_1");
  test::ajouterCarte(compteurs::ExplParcelles, "Champ du moulin");
  // Stands in for a return from the parcels editor: the sheet reads this name when it is activated
  // to decide which of its lists to reload.
  partage::FormAppelante = "PropExplParc";
  QEvent activation(QEvent::WindowActivate);
  // Sent straight to the sheet, so the handler has finished by the next line and the test does not
  // depend on the platform really activating a window.
  QApplication::sendEvent(fiche, &activation);
  EXPECT_EQ(partage::FormAppelante, "");
  EXPECT_EQ(parcelles->count(), 4);
  EXPECT_EQ(parcelles->itemText(3), "Champ du moulin");
  // La Combe, the second entry, was selected before the reload; the selection is not restored.
  EXPECT_EQ(parcelles->currentIndex(), 0);
  EXPECT_EQ(batiments->currentText(), "Tunnel") << "the other list is left";
  // A count of 0 leaves the list and the caller's name.
  ASSERT_TRUE(ecrireCompteur(compteurs::ExplBat, 0));
  partage::FormAppelante = "PropExplBat";
  QApplication::sendEvent(fiche, &activation);
  EXPECT_EQ(partage::FormAppelante, "PropExplBat");
  EXPECT_EQ(batiments->count(), 2);
  EXPECT_EQ(batiments->currentText(), "Tunnel");
  // Any other caller: nothing.
  partage::FormAppelante = "PropAnimLots";
  QApplication::sendEvent(fiche, &activation);
  EXPECT_EQ(partage::FormAppelante, "PropAnimLots");
}

TEST_F(Correction, AStayThatCannotBeWrittenLeavesEveryFileAndTheRows) {
  Mouvements* f = ouvrir();
  auto* fiche = corriger(f, 1);
  ASSERT_TRUE(fiche);
  remplir(fiche, QString(), "Les Vergnes", "Tunnel", "01032025", "", "");
  // Both rows and the files are copied after the sheet is filled, so the failed save is the one
  // thing left that could change them.
  const QStringList histo = test::EssaiMouvements::ligne(histo_->grille(), 1);
  const QStringList ligneLot = test::EssaiMouvements::ligne(f->grille(), ligneDuLot(f->grille(), 1));
  const auto avant = fichiers();
  // Fails the very first write, that of the stay itself, so the lot record must not have been
  // touched when the save gives up.
  essai::echouerALEcriture(1);
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrer"));
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("MvtLots.fic")) << messages().journal[0].texte.toStdString();
  EXPECT_EQ(fichiers(), avant);
  EXPECT_EQ(test::EssaiMouvements::ligne(histo_->grille(), 1), histo);
  EXPECT_EQ(test::EssaiMouvements::ligne(f->grille(), ligneDuLot(f->grille(), 1)), ligneLot);
  // Nothing reached the disk, so the sheet may save again, unlike after a move that stopped among
  // the animals.
  EXPECT_TRUE(test::controle(fiche, "Command1")->isEnabled());
}

}  // namespace
}  // namespace korvel
