// The lots and their stays in the store: lot texts, the records that name a lot or a stay, the
// animals of a lot, the move of a lot and the correction of a stay with their refusals and their
// failures half-way, the places offered to a lot and the columns of the lot animal lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "ColonnesLots.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "FichierEnregistrements.h"
#include "Ferme.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "Lieux.h"
#include "LimiteFichiers.h"
#include "Lots.h"

namespace korvel {
namespace {

using test::octets;
using test::poser;

const std::string kLots = "\\Identite\\Lots.fic";
const std::string kSejours = "\\Identite\\MvtLots.fic";
const std::string kIdentites = "\\Identite\\Identites.fic";
const std::string kCompteSejours = "\\Identite\\CourMvtLots.fic";

class LotsEnStock : public testing::Test {
 protected:
  LotsEnStock() { EXPECT_TRUE(preparerDonnees()); }

  static EnrLot lot(int n) { return FichierEnregistrements<EnrLot>(kLots).lire(n); }
  static EnrLot sejour(int n) { return FichierEnregistrements<EnrLot>(kSejours).lire(n); }
  static EnrIdentite animal(int n) { return FichierEnregistrements<EnrIdentite>(kIdentites).lire(n); }

  static int animalDuLot(const std::string& numero, const std::string& lot, const std::string& statut = " ") {
    auto a = test::animalVierge(numero);
    a.identite.Lot = lot;
    a.identite.Statut = statut;
    a.identite.Localisation1 = "Ancien pré";
    return test::ajouterAnimal(a);
  }

  // Lots 1 to k deleted, written without any stay, so that the next lot's number runs ahead of
  // the stays' numbers.
  static void lotsSupprimes(int k) {
    for (int n = 1; n <= k; ++n) {
      EnrLot r = EnrLot::disposition().vierge();
      r.NumEnr = r.NumLot = static_cast<std::int16_t>(n);
      r.NomLot = "@@@";
      ASSERT_TRUE(FichierEnregistrements<EnrLot>(kLots).ecrire(n, r));
    }
    ASSERT_TRUE(ecrireCompteur(compteurs::Lots, k));
  }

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
    return {octets(kLots), octets(kSejours), octets(kCompteSejours), octets(kIdentites), octets("\\Identite\\CourLots.fic")};
  }

  test::DossierTemporaire dossier_;
};

// --- Texts and records --------------------------------------------------------------------------

TEST(TexteLot, FourDigitsABlankAndTheTrimmedName) {
  EXPECT_EQ(texteLot(12, "  Brebis  "), "0012 Brebis");
  EXPECT_EQ(texteLot(0, ""), "0000 ");
  EXPECT_EQ(texteLot(12345, "Agneaux"), "12345 Agneaux");
  EXPECT_EQ(texteLot(-3, "X"), "-0003 X");
}

TEST(TexteLot, TheNumberOfALotTextIsItsDigitsBeforeTheFirstBlank) {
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
  EXPECT_FALSE(lireSejour(2)) << "the deleted lot's stay bears its deleted name";
  EXPECT_FALSE(lireSejour(3));
  // A count ahead of the file names no record past its end.
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 9));
  EXPECT_EQ(dernierLot(), 2);
  EXPECT_FALSE(lireLot(5));
}

TEST_F(LotsEnStock, TheWalksPassOverDeletedLotsAndStopAtTheCount) {
  test::ajouterLot("Brebis");
  test::ajouterLot("@@@Ancien");
  test::ajouterLot("Béliers");
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 2));
  std::vector<int> vus;
  parcourirLots([&](int n, const EnrLot&) { vus.push_back(n); });
  EXPECT_EQ(vus, std::vector<int>{1});
  vus.clear();
  parcourirLotsBruts([&](int n, const char* slot) {
    vus.push_back(n);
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
  const int dernier = animalDuLot("FR06", "1 Brebis");
  EXPECT_EQ(animauxDuLot(1), (std::vector<int>{a, sorti, dernier}));
  EXPECT_TRUE(animauxDuLot(0).empty());
}

// --- Moving a lot ----------------------------------------------------------------------------------

TEST_F(LotsEnStock, AMoveWhoseLotNamesNoStayClosesNone) {
  const int l = test::ajouterLot("Brebis", "Le Pré Haut");
  const int autre = test::ajouterLot("Béliers", "Les Vergnes");
  // The lot names stay 0, a deleted stay, then a stay past the count: no stay is closed.
  for (int renvoi : {0, autre, 40}) {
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

  ASSERT_TRUE(ecrireCompteur(compteurs::MvtLots, kNumeroMax));
  const auto plein = fichiers();
  b = deplacerLot(deplacement(l));
  EXPECT_FALSE(b.resultat);
  EXPECT_NE(b.resultat.message.find("est plein"), std::string::npos) << b.resultat.message;
  EXPECT_EQ(fichiers(), plein);
  EXPECT_EQ(b.sejour, 0);
}

TEST_F(LotsEnStock, AStayFileThatCannotBeWrittenLeavesEveryFileAsItWas) {
  const int l = test::ajouterLot("Brebis");
  animalDuLot("FR01", "0001 Brebis");
  const auto avant = fichiers();
  // The new stay is the second record: writes from its first byte on fail.
  const test::LimiteFichiers limite(398);
  const BilanDeplacement b = deplacerLot(deplacement(l));
  EXPECT_FALSE(b.resultat);
  EXPECT_NE(b.resultat.message.find("MvtLots.fic"), std::string::npos) << b.resultat.message;
  EXPECT_NE(b.resultat.message.find("Rien n'a été enregistré"), std::string::npos);
  EXPECT_EQ(fichiers(), avant);
}

TEST_F(LotsEnStock, ACountThatCannotBeWrittenNeverNamesAStayAndTheLotStays) {
  const int l = test::ajouterLot("Brebis");
  std::filesystem::remove(chemin(kCompteSejours));
  std::filesystem::create_directory(chemin(kCompteSejours));
  const std::string lots = octets(kLots);
  const BilanDeplacement b = deplacerLot(deplacement(l));
  EXPECT_FALSE(b.resultat);
  EXPECT_EQ(b.sejour, 2);
  EXPECT_NE(b.resultat.message.find("CourMvtLots.fic"), std::string::npos) << b.resultat.message;
  EXPECT_NE(b.resultat.message.find("Le nouveau séjour N° 2 reste écrit"), std::string::npos) << b.resultat.message;
  EXPECT_EQ(octets(kLots), lots);
  EXPECT_FALSE(b.lot);
}

TEST_F(LotsEnStock, ALotRecordThatCannotBeWrittenIsSaidAndTheAnimalsKeepTheirStay) {
  // Lot 3 sits past the limit; the new stay (record 2) and the count are below it.
  lotsSupprimes(2);
  const int l = test::ajouterLot("Béliers");
  const int a = animalDuLot("FR01", "0003 Béliers");
  const std::string animaux = octets(kIdentites);
  const std::string sejours = octets(kSejours);
  {
    const test::LimiteFichiers limite(2 * 398);
    const BilanDeplacement b = deplacerLot(deplacement(l));
    EXPECT_FALSE(b.resultat);
    EXPECT_NE(b.resultat.message.find("Lots.fic"), std::string::npos) << b.resultat.message;
    EXPECT_NE(b.resultat.message.find("le lot n'a pas été déplacé"), std::string::npos) << b.resultat.message;
  }
  EXPECT_EQ(lireCompteur(compteurs::MvtLots), 2);
  EXPECT_EQ(octets(kSejours).substr(0, sejours.size()), sejours) << "the lot's stay is not closed";
  EXPECT_EQ(lot(l).NumRenvoi, 1);
  EXPECT_EQ(octets(kIdentites), animaux);
  EXPECT_EQ(animal(a).Localisation1, "Ancien pré");
}

TEST_F(LotsEnStock, AnAnimalThatCannotBeWrittenStopsTheMoveAndSaysHowFarItGot) {
  const int l = test::ajouterLot("Brebis");
  const int premier = animalDuLot("FR01", "0001 Brebis");
  animalDuLot("FR02", "0002 Agnelles");
  const int troisieme = animalDuLot("FR03", "0001 Brebis");
  const int quatrieme = animalDuLot("FR04", "0001 Brebis");
  BilanDeplacement b;
  {
    // Animal 3 and beyond cannot be written; the lot and stay files stay below the limit.
    const test::LimiteFichiers limite(2 * 1288);
    b = deplacerLot(deplacement(l));
  }
  EXPECT_FALSE(b.resultat);
  EXPECT_EQ(b.animaux, 3);
  EXPECT_EQ(b.animauxReecrits, 1);
  EXPECT_NE(b.resultat.message.find("Identites.fic"), std::string::npos) << b.resultat.message;
  EXPECT_NE(b.resultat.message.find("1 animaux sur 3 ont reçu le nouveau séjour"), std::string::npos)
      << b.resultat.message;
  EXPECT_EQ(animal(premier).Localisation1, "La Combe");
  EXPECT_EQ(animal(troisieme).Localisation1, "Ancien pré");
  EXPECT_EQ(animal(quatrieme).Localisation1, "Ancien pré");
  // What was written before stays: the lot moved, its former stay closed.
  EXPECT_EQ(lot(l).NumRenvoi, 2);
  EXPECT_EQ(sejour(1).Au, "09/03/2025");
  ASSERT_TRUE(b.lot);
}

// --- Correcting a stay ------------------------------------------------------------------------------

TEST_F(LotsEnStock, ACorrectionRewritesTheLotOnlyForItsCurrentStay) {
  const int l = test::ajouterLot("Brebis", "Le Pré Haut");
  ASSERT_TRUE(deplacerLot(deplacement(l)).resultat);
  const Sejour corrige{"Les Vergnes", "Tunnel", "11/03/2025", "20/03/2025", "Corrigé"};
  const std::string lots = octets(kLots);
  BilanCorrection b = corrigerSejour(1, corrige);
  ASSERT_TRUE(b.resultat) << b.resultat.message;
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
  for (int n : {0, 1, 2}) {
    const BilanCorrection b = corrigerSejour(n, {"A", "B", "01/01/2025", "__/__/____", ""});
    EXPECT_FALSE(b.resultat) << n;
    EXPECT_FALSE(b.sejour) << n;
  }
  EXPECT_EQ(fichiers(), avant);
}

TEST_F(LotsEnStock, ALotRecordThatCannotBeWrittenLeavesTheStayCorrected) {
  // Lot 2, past the limit, has stay 1, below it.
  lotsSupprimes(1);
  const int l = test::ajouterLot("Agnelles");
  BilanCorrection b;
  {
    const test::LimiteFichiers limite(398);
    b = corrigerSejour(1, {"La Combe", "", "01/01/2025", "__/__/____", ""});
  }
  EXPECT_FALSE(b.resultat);
  EXPECT_NE(b.resultat.message.find("Le séjour N° 1 reste corrigé"), std::string::npos) << b.resultat.message;
  EXPECT_EQ(sejour(1).Localisation1, "La Combe");
  EXPECT_EQ(lot(l).Localisation1, "");
}

// --- Places and columns ----------------------------------------------------------------------------

TEST_F(LotsEnStock, PlacesAreTheLiveCardsUpToTheCountInRecordOrder) {
  test::ajouterCarte(compteurs::ExplParcelles, "  Le Pré Haut ");
  test::ajouterCarte(compteurs::ExplParcelles, "@@@La Combe");
  test::ajouterCarte(compteurs::ExplParcelles, "Les Vergnes");
  test::ajouterCarte(compteurs::ExplParcelles, "Champ du moulin");
  ASSERT_TRUE(ecrireCompteur(compteurs::ExplParcelles, 3));
  EXPECT_EQ(lireParcelles(), (std::vector<Lieu>{{"Le Pré Haut", 1}, {"Les Vergnes", 3}}));
  EXPECT_TRUE(lireBatiments().empty());
  // A count ahead of the file stops at its last record.
  test::ajouterCarte(compteurs::ExplBat, "Bergerie");
  ASSERT_TRUE(ecrireCompteur(compteurs::ExplBat, 12));
  EXPECT_EQ(lireBatiments(), (std::vector<Lieu>{{"Bergerie", 1}}));
}

TEST_F(LotsEnStock, TheColumnsOfTheLotListsReadMissingValuesAsShown) {
  ColonnesLots v = lireColonnesLots();
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(v[7], 0);
  EXPECT_EQ(v[34], 1);
  const std::string premier = octets("\\Propos\\Paramètres\\MvtsParamètres.fic");
  ASSERT_TRUE(ecrireColonnesLots(v));
  EXPECT_EQ(octets("\\Propos\\Paramètres\\MvtsParamètres.fic"), premier);

  poser("\\Propos\\Paramètres\\MvtsParamètres.fic", "0,0,2\r\n");
  v = lireColonnesLots();
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[3], 2);
  EXPECT_EQ(v[4], 1);
  EXPECT_EQ(v[34], 1);
  std::filesystem::remove(chemin("\\Propos\\Paramètres\\MvtsParamètres.fic"));
  v = lireColonnesLots();
  for (int i = 1; i <= kColonnesLots; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], 1) << i;
}

}  // namespace
}  // namespace korvel
