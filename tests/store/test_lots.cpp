// The lots and their stays in the store: lot texts, the records that name a lot or a stay, the
// animals of a lot, the move of a lot and the correction of a stay with their refusals and their
// failures half-way, the places offered to a lot and the columns of the lot animal lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "ColonnesLots.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "FichierEnregistrements.h"
#include "Ferme.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "FichesTiers.h"
#include "Lots.h"
#include "Texte.h"

namespace korvel {
namespace {

using test::octets;
using test::poser;

// Runs the lot functions on real files in a temporary folder and checks records, messages and raw
// bytes. The data is tied together in three ways: a lot's NumRenvoi names its current stay, a
// stay's NumLot names its lot, and an animal carries the lot text, from which its number is read.
// Refusals are tested by comparing file bytes before and after, so an unwanted write shows up even
// if decoded values look the same. Interrupted operations are simulated with
// essai::echouerALEcriture, which is armed after the setup and must be set back to 0.
const std::string kLots = "\\Identite\\Lots.fic";
const std::string kSejours = "\\Identite\\MvtLots.fic";
const std::string kIdentites = "\\Identite\\Identites.fic";
const std::string kCompteSejours = "\\Identite\\CourMvtLots.fic";

// Gives each test its own folder with the starting files. dossier_ is a member, so it is built
// before the constructor's body runs, and preparerDonnees therefore works inside the temporary
// folder.
class LotsEnStock : public testing::Test {
 protected:
  LotsEnStock() { EXPECT_TRUE(preparerDonnees()); }

  // Reads the record directly, without the checks of lireLot, so a test can look at deleted or
  // altered records. Stays are read with the same record type as lots, from their own file.
  static EnrLot lot(int n) { return FichierEnregistrements<EnrLot>(kLots).lire(n); }
  static EnrLot sejour(int n) { return FichierEnregistrements<EnrLot>(kSejours).lire(n); }
  static EnrIdentite animal(int n) { return FichierEnregistrements<EnrIdentite>(kIdentites).lire(n); }

  // Adds an animal and returns its record number. A number beginning with "@@@" makes a deleted
  // animal. The place "Ancien pré" is a marker: it remains on the animals that a move has not
  // reached.
  static int animalDuLot(const std::string& numero, const std::string& lot, const std::string& statut = " ") {
    auto a = test::animalVierge(numero);
    a.identite.Lot = lot;
    a.identite.Statut = statut;
    a.identite.Localisation1 = "Ancien pré";
    return test::ajouterAnimal(a);
  }

  // The previous stay ends on 09/03/2025, the day before the new one starts. The mask "__/__/____"
  // stands for an end date not filled in.
  static Deplacement deplacement(int lot) {
    Deplacement d;
    d.lot = lot;
    d.finPrecedente = "09/03/2025";
    d.observationPrecedente = "Herbe rase";
    d.nouveau = {"La Combe", "Bergerie 2", "10/03/2025", "__/__/____", "Rentrées pour l'agnelage"};
    return d;
  }

  // Every file the move or the correction may write, as bytes.
  static std::vector<std::string> fichiers() {
    // Tests compare this list before and after a refused operation, so a write to any one of the
    // five files makes them fail.
    return {octets(kLots), octets(kSejours), octets(kCompteSejours), octets(kIdentites), octets("\\Identite\\CourLots.fic")};
  }

  test::DossierTemporaire dossier_;
};

// --- Texts and records --------------------------------------------------------------------------

TEST(TexteLot, FourDigitsABlankAndTheTrimmedName) {
  // The number is padded to at least four digits, never cut, and a minus sign comes in addition to
  // the four digits. The blank after the number stays even when the name is empty.
  EXPECT_EQ(texteLot(12, "  Brebis  "), "0012 Brebis");
  EXPECT_EQ(texteLot(0, ""), "0000 ");
  EXPECT_EQ(texteLot(12345, "Agneaux"), "12345 Agneaux");
  EXPECT_EQ(texteLot(-3, "X"), "-0003 X");
}

TEST(TexteLot, MadeIntoAStringInUseItHoldsTheLotTextAlone) {
  // The string starts longer than the texts written into it and is reused for each case, so
  // leftovers from an earlier text would show at the end of a shorter one.
  std::string t = "99999 un nom de lot bien plus long";
  for (const auto& [numero, nom, attendu] : {std::tuple{5, "  Ab ", "0005 Ab"},
                                             {-12, "Béliers", "-0012 Béliers"},
                                             {123456, "", "123456 "},
                                             {7, "Agnelles de printemps 2024", "0007 Agnelles de printemps 2024"}}) {
    texteLotDans(numero, nom, t);
    EXPECT_EQ(t, attendu);
    EXPECT_EQ(t, texteLot(numero, nom));
  }
}

TEST(TexteLot, TheNumberOfALotTextIsItsDigitsBeforeTheFirstBlank) {
  // Reading stops at the first character that is not a digit, so "12ab cd" gives 12 and "0003 12
  // agneaux" gives 3. A leading blank or a letter leaves no digits and gives 0, the number that
  // names no lot.
  const std::pair<const char*, int> cas[] = {{"0012 Brebis", 12}, {"0012", 12},  {"12ab cd", 12}, {" 0012 Brebis", 0},
                                             {"", 0},             {"Brebis", 0}, {"0000 x", 0},   {"0003 12 agneaux", 3}};
  for (const auto& [texte, numero] : cas) EXPECT_EQ(numeroLotDuTexte(texte), numero) << texte;
}

TEST_F(LotsEnStock, ALotOrAStayIsReadOnlyWhenItNamesARecord) {
  const int un = test::ajouterLot("Brebis");
  const int deux = test::ajouterLot("@@@Supprimé");
  EXPECT_EQ(lireLot(un)->NomLot, "Brebis");
  EXPECT_FALSE(lireLot(0));
  EXPECT_FALSE(lireLot(deux)) << "deleted";
  EXPECT_FALSE(lireLot(3)) << "past the count";
  EXPECT_TRUE(lireSejour(un));
  // ajouterLot also creates a stay bearing the lot's name, so the deleted mark on lot 2 hides stay
  // 2 as well.
  EXPECT_FALSE(lireSejour(2)) << "the deleted lot's stay bears its deleted name";
  EXPECT_FALSE(lireSejour(3));
  // A count ahead of the file names no record past its end.
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 9));
  // The file holds two lot records, so a count of 9 is limited to 2 and lot 5 is refused although
  // it is below the count.
  EXPECT_EQ(dernierLot(), 2);
  EXPECT_FALSE(lireLot(5));
}

TEST_F(LotsEnStock, TheWalksPassOverDeletedLotsAndStopAtTheCount) {
  test::ajouterLot("Brebis");
  test::ajouterLot("@@@Ancien");
  test::ajouterLot("Béliers");
  // Only the count of lots is lowered. Lot 3 drops out of the lot walks, while the walks over
  // stays, which follow their own count, still reach stay 3.
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 2));
  std::vector<int> vus;
  parcourirLots([&](int n, const EnrLot&) { vus.push_back(n); });
  EXPECT_EQ(vus, std::vector<int>{1});
  vus.clear();
  parcourirLotsBruts([&](int n, const char* slot) {
    vus.push_back(n);
    // The raw walk hands over the undecoded slot, in which the name starts at byte 6. It must pass
    // over the same lots as the decoding walk.
    EXPECT_EQ(std::string(slot + 6, 6), "Brebis");
  });
  EXPECT_EQ(vus, std::vector<int>{1});
  vus.clear();
  parcourirSejours([&](int n, const EnrLot&) { vus.push_back(n); });
  EXPECT_EQ(vus, (std::vector<int>{1, 3}));
  vus.clear();
  parcourirSejoursBruts([&](int n, const char*) { vus.push_back(n); });
  EXPECT_EQ(vus, (std::vector<int>{1, 3}));
}

TEST_F(LotsEnStock, TheAnimalsOfALotAreFoundByItsNumberAlone) {
  const int a = animalDuLot("FR01", "0001 Brebis");
  const int sorti = animalDuLot("FR02", "0001 Ancien nom", "S");
  animalDuLot("FR03", "0002 Béliers");
  animalDuLot("@@@", "0001 Brebis");
  animalDuLot("FR05", "");
  // The match is on the number read from the text, so "1 Brebis" belongs to lot 1 just like "0001
  // Ancien nom". The animal with status "S" is included, the deleted one is not.
  const int dernier = animalDuLot("FR06", "1 Brebis");
  EXPECT_EQ(animauxDuLot(1), (std::vector<int>{a, sorti, dernier}));
  // The animal with an empty lot text would read as lot 0, so 0 has to be refused as a lot number
  // and not searched for.
  EXPECT_TRUE(animauxDuLot(0).empty());
}

// --- Creating and rewriting a lot ------------------------------------------------------------------

TEST_F(LotsEnStock, ACreationTakesTheNumbersPastEveryRecordAndNeverSetsACountBack) {
  test::ajouterLot("Brebis");
  test::ajouterLot("Agneaux");
  test::ajouterLot("@@@Caché");
  // Counts behind their files: the records past them are kept.
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 1));
  ASSERT_TRUE(ecrireCompteur(compteurs::MvtLots, 2));
  const std::string lots = octets(kLots), sejours = octets(kSejours);
  EXPECT_EQ(prochainLotCree(), 4);
  CreationLot c;
  int n = 0;
  // The fourth field, the end date, is not taken from the caller: the new lot gets the empty mask
  // and its stay an empty text, as checked below.
  ASSERT_TRUE(creerLot("Béliers", {"La Combe", "Tunnel", "01/03/2025", "ignoré", "Foin"}, c, n));
  EXPECT_EQ(n, 4);
  EXPECT_FALSE(c.enPartie());
  // The earlier bytes must be a prefix of the new file, which shows that the creation appended its
  // record without rewriting the ones before it, deleted or uncounted.
  EXPECT_EQ(octets(kLots).substr(0, lots.size()), lots);
  EXPECT_EQ(octets(kSejours).substr(0, sejours.size()), sejours);
  EXPECT_EQ(lot(4).NumRenvoi, 4);
  EXPECT_EQ(lot(4).Au, "__/__/____");
  EXPECT_EQ(sejour(4).NumRenvoi, 4);
  EXPECT_EQ(sejour(4).Au, "");
  EXPECT_EQ(lireCompteur(compteurs::Lots), 4);
  EXPECT_EQ(lireCompteur(compteurs::MvtLots), 4);
  EXPECT_EQ(prochainLotCree(), 5);
}

TEST_F(LotsEnStock, ANameThatWouldHideTheLotIsRefusedWithNothingWritten) {
  const int l = test::ajouterLot("Brebis");
  const std::vector<std::string> avant = fichiers();
  // A blank name or one starting with "@@@" would make the lot vanish from the lists as soon as it
  // was stored. Creation and rewriting must both refuse it, and a refusal does not count as a
  // partial creation.
  for (const char* nom : {"", "   ", "@@@Caché"}) {
    CreationLot c;
    int n = 0;
    EXPECT_FALSE(creerLot(nom, {}, c, n)) << nom;
    EXPECT_FALSE(reecrireLot(l, 1, nom, {})) << nom;
    EXPECT_FALSE(c.enPartie());
  }
  EXPECT_EQ(fichiers(), avant);
  // The mark counts only at the start of the name as stored.
  CreationLot c;
  int n = 0;
  // The blank before the mark is kept in the stored name, so the name does not begin with "@@@"
  // and lireLot finds the lot.
  EXPECT_TRUE(creerLot(" @@@ pas caché", {}, c, n));
  EXPECT_EQ(lireLot(n)->NomLot, " @@@ pas caché");
}

TEST_F(LotsEnStock, ARewriteKeepsWhatTheBoxesDoNotHoldAndReopensTheCurrentStay) {
  const int l = test::ajouterLot("Brebis", "Le Pré Haut", "Bergerie", "01/01/2025");
  EnrLot r = lot(l);
  // These values are put in the record directly because the rewrite does not take them as
  // arguments. The end date has to be cleared by the rewrite, while the two reserve fields must
  // survive it.
  r.Au = "01/02/2025";
  r.ReserveEntier1 = 7;
  r.ReserveLong1 = "réservé";
  ASSERT_TRUE(FichierEnregistrements<EnrLot>(kLots).ecrire(l, r));
  const std::string compteLots = octets("\\Identite\\CourLots.fic"), compteSejours = octets(kCompteSejours);
  ASSERT_TRUE(reecrireLot(l, 1, "Brebis 2025", {"La Combe", "Tunnel", "02/01/2025", "ignoré", "Vu"}));
  EXPECT_EQ(lot(l).NomLot, "Brebis 2025");
  EXPECT_EQ(lot(l).Au, "__/__/____");
  EXPECT_EQ(lot(l).ReserveEntier1, 7);
  EXPECT_EQ(lot(l).ReserveLong1, "réservé");
  EXPECT_EQ(sejour(1).Localisation1, "La Combe");
  EXPECT_EQ(sejour(1).Au, "");
  // A rewrite adds no record, so both count files must keep their exact bytes.
  EXPECT_EQ(octets("\\Identite\\CourLots.fic"), compteLots);
  EXPECT_EQ(octets(kCompteSejours), compteSejours);
}

TEST_F(LotsEnStock, ARewriteWritesTheLotAloneWhenItsCurrentStayIsNoStayOfTheFile) {
  const int l = test::ajouterLot("Brebis");
  test::ajouterLot("@@@Caché");  // its stay 2 bears the deleted name
  const std::string sejours = octets(kSejours);
  // Stay 0 is no stay, 2 bears a deleted name, 3 is past the end and -1 is negative. In each case
  // the lot is still rewritten and keeps the number given in NumRenvoi, but the stay file is not
  // touched.
  for (int renvoi : {0, 2, 3, -1}) {
    ASSERT_TRUE(reecrireLot(l, renvoi, "Brebis " + std::to_string(renvoi), {"La Combe", "", "", "", ""})) << renvoi;
    EXPECT_EQ(lot(l).NumRenvoi, renvoi);
    EXPECT_EQ(lot(l).NomLot, "Brebis " + std::to_string(renvoi));
    EXPECT_EQ(octets(kSejours), sejours) << renvoi;
  }
}

TEST_F(LotsEnStock, ARewriteOfALotThatIsNoLotOfTheFileWritesNothing) {
  test::ajouterLot("Brebis");
  test::ajouterLot("@@@Caché");
  const std::vector<std::string> avant = fichiers();
  // The lot numbers are zero, a deleted lot, one past the end and a negative one. Unlike an
  // unusable stay number, an unusable lot number stops the rewrite entirely.
  for (int l : {0, 2, 3, -4}) {
    const Resultat r = reecrireLot(l, 1, "Brebis", {});
    EXPECT_FALSE(r) << l;
    EXPECT_NE(r.message.find("Rien n'a été enregistré"), std::string::npos) << r.message;
  }
  EXPECT_EQ(fichiers(), avant);
}

// --- Moving a lot ----------------------------------------------------------------------------------

TEST_F(LotsEnStock, AMoveWhoseLotNamesNoStayClosesNone) {
  const int l = test::ajouterLot("Brebis", "Le Pré Haut");
  const int autre = test::ajouterLot("Béliers", "Les Vergnes");
  // The lot names stay 0, a deleted stay, then a stay past the count: no stay is closed.
  for (int renvoi : {0, autre, 40}) {
    // Each successful move points the lot at its new stay, so the unusable number has to be put
    // back into the record at every round before the next move.
    EnrLot r = lot(l);
    r.NumRenvoi = static_cast<std::int16_t>(renvoi);
    ASSERT_TRUE(FichierEnregistrements<EnrLot>(kLots).ecrire(l, r));
    if (renvoi == autre) {
      EnrLot s = sejour(autre);
      s.NomLot = "@@@Béliers";
      ASSERT_TRUE(FichierEnregistrements<EnrLot>(kSejours).ecrire(autre, s));
    }
    const std::string avant = octets(kSejours);
    const BilanDeplacement b = deplacerLot(deplacement(l));
    ASSERT_TRUE(b.resultat) << b.resultat.message;
    const int n = b.sejour;
    // The old content must be an unchanged prefix: the move only appends its new stay. Closing a
    // wrongly named stay would alter bytes before that point.
    EXPECT_EQ(octets(kSejours).substr(0, avant.size()), avant) << "no stay rewritten for " << renvoi;
    EXPECT_EQ(lot(l).NumRenvoi, n);
    EXPECT_EQ(sejour(n).NumLot, l);
  }
}

TEST_F(LotsEnStock, AMoveOfALotThatNoLongerExistsOrIntoAFullStayFileWritesNothing) {
  const int l = test::ajouterLot("Brebis");
  animalDuLot("FR01", "0001 Brebis");
  const auto avant = fichiers();
  BilanDeplacement b = deplacerLot(deplacement(0));
  EXPECT_FALSE(b.resultat);
  b = deplacerLot(deplacement(5));
  EXPECT_FALSE(b.resultat);
  EXPECT_NE(b.resultat.message.find("Rien n'a été enregistré"), std::string::npos);
  EXPECT_EQ(fichiers(), avant);

  // The stay file itself holds one record; setting the count to kNumeroMax is enough for the move
  // to find no free number. The refusal must come before the first write, and sejour stays 0.
  ASSERT_TRUE(ecrireCompteur(compteurs::MvtLots, kNumeroMax));
  const auto plein = fichiers();
  b = deplacerLot(deplacement(l));
  EXPECT_FALSE(b.resultat);
  EXPECT_NE(b.resultat.message.find("est plein"), std::string::npos) << b.resultat.message;
  EXPECT_EQ(fichiers(), plein);
  EXPECT_EQ(b.sejour, 0);
}

// A full disk at each write of the move in turn: writes 1 the new stay, 2 the stay count, 3 the lot
// record, 4 the closed stay, 5 to 7 the three animals of the lot.
class DeplacementInterrompu : public LotsEnStock, public testing::WithParamInterface<int> {
 protected:
  // The failure setting does not belong to the test object, so it is cleared here even if a test
  // ends early; a setting left armed could break a later test.
  ~DeplacementInterrompu() override { essai::echouerALEcriture(0); }
};

TEST_P(DeplacementInterrompu, StopsAtTheFailedWriteAndSaysWhatStays) {
  const int k = GetParam();
  const int l = test::ajouterLot("Brebis", "Le Pré Haut");
  const int animaux[] = {animalDuLot("FR01", "0001 Brebis"), animalDuLot("FR02", "0001 Brebis"),
                         animalDuLot("FR03", "0001 Brebis")};
  const std::string lots = octets(kLots), sejours = octets(kSejours), compte = octets(kCompteSejours);
  const std::string identites = octets(kIdentites);
  // Armed only after the lot, its animals and the saved bytes are in place, so that write 1 is the
  // first write of the move itself.
  essai::echouerALEcriture(k);
  const BilanDeplacement b = deplacerLot(deplacement(l));
  essai::echouerALEcriture(0);
  ASSERT_FALSE(b.resultat) << k;
  const std::string& m = b.resultat.message;
  // The count never names a stay that was not written.
  const int n = lireCompteur(compteurs::MvtLots);
  // A stay record is 398 bytes, so the count times 398 may not exceed the file size. This holds
  // because the stay is written before the count: a failure between the two leaves an extra
  // record, not a count naming nothing.
  EXPECT_LE(static_cast<std::uint64_t>(n) * 398u, octets(kSejours).size()) << k;
  // The lot is the third write and the closing of stay 1 the fourth, so the lot has changed from k
  // = 4 on and the old stay is closed from k = 5 on.
  EXPECT_EQ(octets(kLots) == lots, k <= 3) << k;
  EXPECT_EQ(sejour(1).Au == "09/03/2025", k >= 5) << k;
  switch (k) {
    case 1:
      EXPECT_EQ(octets(kSejours), sejours);
      EXPECT_EQ(octets(kCompteSejours), compte);
      EXPECT_NE(m.find("MvtLots.fic"), std::string::npos) << m;
      EXPECT_NE(m.find("Rien n'a été enregistré"), std::string::npos) << m;
      break;
    case 2:
    case 3:
      // In both cases the new stay 2 is already in the file but the lot does not point to it, so
      // the lot is still in its old place. Only the count differs: unwritten when k is 2, written
      // when k is 3.
      EXPECT_NE(m.find(k == 2 ? "CourMvtLots.fic" : "Lots.fic"), std::string::npos) << m;
      EXPECT_NE(m.find("Le nouveau séjour N° 2 reste écrit"), std::string::npos) << m;
      EXPECT_NE(m.find("le lot n'a pas été déplacé"), std::string::npos) << m;
      EXPECT_EQ(octets(kCompteSejours) == compte, k == 2);
      break;
    case 4:
      // The lot already names the new stay, so the move has taken effect; what is missing is the
      // end date of stay 1, and the message must say so.
      EXPECT_EQ(lot(l).NumRenvoi, 2);
      EXPECT_NE(m.find("son séjour précédent N° 1 n'a pas été clos"), std::string::npos) << m;
      break;
    default:
      EXPECT_NE(m.find("Identites.fic"), std::string::npos) << m;
      // Writes 5, 6 and 7 are the animals, so k - 5 of them were done before the failure: with k =
      // 7, two out of three.
      EXPECT_NE(m.find(std::to_string(k - 5) + " animaux sur 3 ont reçu le nouveau séjour"), std::string::npos) << m;
      EXPECT_EQ(b.animauxReecrits, k - 5);
  }
  // Animals are rewritten in record order, so those before the failed write show the new place and
  // the others keep the marker. For k below 5 the limit is zero or negative and none has changed.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(animal(animaux[i]).Localisation1, i < k - 5 ? "La Combe" : "Ancien pré") << k << " " << i;
  if (k < 5) {
    EXPECT_EQ(octets(kIdentites), identites) << k;
  }
}

// testing::Range leaves out its upper bound, so this runs k from 1 to 7, one case for each write
// of a move with three animals.
INSTANTIATE_TEST_SUITE_P(ChaqueEcriture, DeplacementInterrompu, testing::Range(1, 8));

// --- Correcting a stay ------------------------------------------------------------------------------

TEST_F(LotsEnStock, ACorrectionRewritesTheLotOnlyForItsCurrentStay) {
  const int l = test::ajouterLot("Brebis", "Le Pré Haut");
  // The move makes stay 2 the current one and leaves stay 1 closed, which gives one stay of each
  // kind to correct.
  ASSERT_TRUE(deplacerLot(deplacement(l)).resultat);
  const Sejour corrige{"Les Vergnes", "Tunnel", "11/03/2025", "20/03/2025", "Corrigé"};
  const std::string lots = octets(kLots);
  BilanCorrection b = corrigerSejour(1, corrige);
  ASSERT_TRUE(b.resultat) << b.resultat.message;
  // Stay 1 is no longer named by the lot's NumRenvoi, so its correction must leave the lot file
  // alone. Stay 2 is named by it, so its dates and places are copied to the lot too.
  EXPECT_FALSE(b.lot);
  EXPECT_EQ(octets(kLots), lots);
  EXPECT_EQ(sejour(1).Localisation1, "Les Vergnes");

  b = corrigerSejour(2, corrige);
  ASSERT_TRUE(b.resultat) << b.resultat.message;
  ASSERT_TRUE(b.lot);
  EXPECT_EQ(lot(l).Au, "20/03/2025");
  EXPECT_EQ(lot(l).NumRenvoi, 2);
}

TEST_F(LotsEnStock, ACorrectionOfAStayThatNamesNoRecordWritesNothing) {
  test::ajouterLot("Brebis");
  EnrLot s = sejour(1);
  s.NomLot = "@@@Brebis";
  ASSERT_TRUE(FichierEnregistrements<EnrLot>(kSejours).ecrire(1, s));
  const auto avant = fichiers();
  // Stay 0 is no record, stay 1 has just been given a deleted name and stay 2 is past the end;
  // none may be written.
  for (int n : {0, 1, 2}) {
    const BilanCorrection b = corrigerSejour(n, {"A", "B", "01/01/2025", "__/__/____", ""});
    EXPECT_FALSE(b.resultat) << n;
    EXPECT_FALSE(b.sejour) << n;
  }
  EXPECT_EQ(fichiers(), avant);
}

TEST_F(LotsEnStock, ALotRecordThatCannotBeWrittenLeavesTheStayCorrected) {
  const int l = test::ajouterLot("Agnelles");
  const std::string sejours = octets(kSejours), lots = octets(kLots);
  const Sejour s{"La Combe", "", "01/01/2025", "__/__/____", ""};
  essai::echouerALEcriture(1);
  BilanCorrection b = corrigerSejour(1, s);
  essai::echouerALEcriture(0);
  EXPECT_FALSE(b.resultat);
  EXPECT_NE(b.resultat.message.find("Rien n'a été enregistré"), std::string::npos) << b.resultat.message;
  EXPECT_EQ(octets(kSejours), sejours);
  EXPECT_EQ(octets(kLots), lots);

  // The stay is written first and the lot second, so failing the second write leaves the stay
  // corrected and the lot with its old, empty place. The message has to say what remains, since
  // nothing is undone.
  essai::echouerALEcriture(2);
  b = corrigerSejour(1, s);
  essai::echouerALEcriture(0);
  EXPECT_FALSE(b.resultat);
  EXPECT_NE(b.resultat.message.find("Le séjour N° 1 reste corrigé"), std::string::npos) << b.resultat.message;
  EXPECT_EQ(sejour(1).Localisation1, "La Combe");
  EXPECT_EQ(octets(kLots), lots);
  EXPECT_EQ(lot(l).Localisation1, "");
}

// --- Places and columns ----------------------------------------------------------------------------

TEST_F(LotsEnStock, PlacesAreTheLiveCardsUpToTheCountInRecordOrder) {
  test::ajouterCarte(compteurs::ExplParcelles, "  Le Pré Haut ");
  test::ajouterCarte(compteurs::ExplParcelles, "@@@La Combe");
  test::ajouterCarte(compteurs::ExplParcelles, "Les Vergnes");
  test::ajouterCarte(compteurs::ExplParcelles, "Champ du moulin");
  // The count of 3 hides the fourth card, and the deleted second one is passed over. The numbers 1
  // and 3 show that skipped cards do not shift those that follow.
  ASSERT_TRUE(ecrireCompteur(compteurs::ExplParcelles, 3));
  EXPECT_EQ(lireParcelles(), (std::vector<Lieu>{{"Le Pré Haut", 1}, {"Les Vergnes", 3}}));
  EXPECT_TRUE(lireBatiments().empty());
  // A count ahead of the file stops at its last record.
  test::ajouterCarte(compteurs::ExplBat, "Bergerie");
  ASSERT_TRUE(ecrireCompteur(compteurs::ExplBat, 12));
  EXPECT_EQ(lireBatiments(), (std::vector<Lieu>{{"Bergerie", 1}}));
}

// The places are read from the label and the number of each slot alone: they are what the whole
// cards, decoded, make of the same slots, whatever a slot holds (blanks around an accented label,
// zero bytes after a label or before blanks, a slot never written, a deleted card, a blank label).
TEST_F(LotsEnStock, PlacesAreTheLabelsAndNumbersOfTheWholeCards) {
  const auto& d = EnrTiers::disposition();
  const PlaceChamp libelle = placeChampTiers(&EnrTiers::Libelle);
  const std::vector<std::string> libelles = {
      "  Le Pré Haut ", "Bâtiment œ", "@@@La Combe", "", "Abc", "", "Stabulation", ""};
  std::string octetsFichier;
  for (std::size_t k = 0; k < libelles.size(); ++k) {
    EnrTiers t = d.vierge();
    // Numbers start at 11 so that they differ from the record positions 1 to 8: a reader returning
    // the position instead of the stored number would fail.
    t.Numero = static_cast<std::int16_t>(k + 11);
    t.Libelle = libelles[k];
    std::string slot = d.encoderNeuf(t);
    // Each replacement puts in as many bytes as it takes out, so the fields after the label, the
    // slot's length and the slots behind it stay where they are.
    if (k == 3) slot.replace(libelle.position, libelle.largeur, std::string(libelle.largeur, '\0'));  // never written
    if (k == 4) slot.replace(libelle.position + 3, 5, std::string(5, '\0'));  // zeros after the label
    if (k == 5) slot.replace(libelle.position, 4, std::string(4, '\0'));      // zeros, then blanks
    octetsFichier += slot;
  }
  ASSERT_TRUE(ecrireFichierEntier(compteurs::ExplBat.fichier, octetsFichier));
  ASSERT_TRUE(ecrireCompteur(compteurs::ExplBat, static_cast<int>(libelles.size())));
  std::vector<Lieu> attendus;
  // The expected list comes from decoding whole cards and trimming their labels, so both ways of
  // reading must agree on which slots to drop as well as on the texts. Five of the eight slots
  // remain.
  for (const EnrTiers& t : lireFichesTiers(compteurs::ExplBat)) attendus.push_back({rogner(t.Libelle), t.Numero});
  ASSERT_EQ(attendus.size(), 5u);
  EXPECT_EQ(attendus[1].libelle, "Bâtiment œ");
  EXPECT_EQ(lireBatiments(), attendus);
}

TEST_F(LotsEnStock, TheColumnsOfTheLotListsReadMissingValuesAsShown) {
  // The prepared folder already holds a settings file, in which column 7 is 0. Columns are
  // numbered from 1, and writing back what was read must give the same bytes.
  ColonnesLots v = lireColonnesLots();
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(v[7], 0);
  EXPECT_EQ(v[34], 1);
  const std::string premier = octets("\\Propos\\Paramètres\\MvtsParamètres.fic");
  ASSERT_TRUE(ecrireColonnesLots(v));
  EXPECT_EQ(octets("\\Propos\\Paramètres\\MvtsParamètres.fic"), premier);

  // Three values are given: the 2 is returned as stored and not reduced to 1, and columns 4 to 34,
  // absent from the line, read as 1.
  poser("\\Propos\\Paramètres\\MvtsParamètres.fic", "0,0,2\r\n");
  v = lireColonnesLots();
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[3], 2);
  EXPECT_EQ(v[4], 1);
  EXPECT_EQ(v[34], 1);
  std::filesystem::remove(chemin("\\Propos\\Paramètres\\MvtsParamètres.fic"));
  // With no file at all, each column reads as 1, including column 7, which the prepared file had
  // set to 0.
  v = lireColonnesLots();
  for (int i = 1; i <= kColonnesLots; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], 1) << i;
}

}  // namespace
}  // namespace korvel
