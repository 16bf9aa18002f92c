// The rules of the exits kept in the store: the batch counters of EtatGroupe and the save of a
// grouped exit that stops half-way.
#include "Compteur.h"
#include "Coupures.h"
#include "EnrIdentite.h"
#include "EssaiSorties.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "SortiesAnimaux.h"
#include "DossierTemporaire.h"

namespace korvel {
namespace {

TEST(CompteursLot, ReadsTheTwoCharactersOfEachCounter) {
  const std::string etat = "01/02/03/04/05/06/07/08/09/10/11/12/    ";
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(compteurEtat(etat, k), k);
  EXPECT_EQ(compteurEtat("", 11), 0);
  EXPECT_EQ(compteurEtat(std::string(40, ' '), 12), 0);
  EXPECT_EQ(etatLot("00/00/00/00/00/00/00/00/00/04/ 3/xx/"), (EtatLot{4, 3, 0}));
}

struct CasEtat {
  std::string stocke;
  EtatLot nouveau;
  std::string attendu;
};

class EtatAvecSorties : public testing::TestWithParam<CasEtat> {};

TEST_P(EtatAvecSorties, ReplacesOnlyCounters10To12InTheirPlaces) {
  EXPECT_EQ(etatAvecSorties(GetParam().stocke, GetParam().nouveau), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EtatAvecSorties,
    testing::Values(
        CasEtat{"01/02/03/04/05/06/07/08/09/10/11/12/abcd", {13, 4, 5}, "01/02/03/04/05/06/07/08/09/13/04/05/abcd"},
        CasEtat{"", {2, 1, 0}, "00/00/00/00/00/00/00/00/00/02/01/00/    "},
        CasEtat{"01/  /03/", {0, 0, 0}, "01/00/03/00/00/00/00/00/00/00/00/00/    "},
        // Never a counter outside 0..99: the counters after it would move.
        CasEtat{"01/02/03/04/05/06/07/08/09/95/11/12/    ", {120, -3, 7}, "01/02/03/04/05/06/07/08/09/99/00/07/    "}));

TEST(CompteursLot, TwoDigitsKeepTheSign) {
  EXPECT_EQ(deuxChiffres(0), "00");
  EXPECT_EQ(deuxChiffres(7), "07");
  EXPECT_EQ(deuxChiffres(123), "123");
  EXPECT_EQ(deuxChiffres(-3), "-03");
}

class SortiesGroupeesStockage : public test::EssaiSorties {};

TEST_F(SortiesGroupeesStockage, AFailureHalfWaySaysWhichAnimalsStayExited) {
  const int a = animal("FR1000000001");
  const int b = animal("FR1000000002");
  EnrSortie modele = EnrSortie::disposition().vierge();
  modele.DateSortie = kAujourdhui;
  essai::echouerALEcriture(3);  // the second animal's exit record
  const Resultat r = enregistrerSortiesGroupees({{a, "FR1000000001"}, {b, "FR1000000002"}}, modele);
  essai::echouerALEcriture(0);
  ASSERT_FALSE(r);
  EXPECT_NE(r.message.find("Sorties.fic"), std::string::npos);
  EXPECT_NE(r.message.find("le premier animal de la liste reste sorti"), std::string::npos);
  const FichierEnregistrements<EnrIdentite> identites{"\\Identite\\Identites.fic"};
  EXPECT_EQ(identites.lire(a).Statut, "S");
  EXPECT_NE(identites.lire(b).Statut, "S");
}

constexpr const char* kIdentitesGroupe = "\\Identite\\Identites.fic";
constexpr const char* kSortiesGroupe = "\\Identite\\Sorties.fic";
constexpr int kLongueurIdentiteGroupe = 1288, kLongueurSortieGroupe = 657;

// Puts back every file of the data folder as the snapshot holds it.
void remettreFichiers(const std::map<std::string, std::string>& fichiers) {
  for (const auto& [chemin, o] : fichiers) test::poser(chemin, o);
}

// A grouped exit of three animals writes six records, each animal's exit record then its identity
// marked exited. A failure at any of them leaves the records written before it, says which animals
// stay exited (and that the failed animal's exit record is written when its identity failed), and
// the same save made again ends in the bytes of a save that never failed.
TEST_F(SortiesGroupeesStockage, AFailureAtEachWriteLeavesTheAnimalsBeforeItAndASecondSaveCompletesIt) {
  const int n[3] = {animal("FR1000000001"), animal("FR1000000002"), animal("FR1000000003")};
  const std::vector<std::pair<int, std::string>> liste = {
      {n[0], "FR1000000001"}, {n[1], "FR1000000002"}, {n[2], "FR1000000003"}};
  EnrSortie modele = EnrSortie::disposition().vierge();
  modele.DateSortie = kAujourdhui;
  const auto avant = instantane();
  std::string identitesAvant[3], sortiesAvant[3];
  for (int i = 0; i < 3; ++i) {
    identitesAvant[i] = test::octetsEnregistrement(kIdentitesGroupe, n[i], kLongueurIdentiteGroupe);
    sortiesAvant[i] = test::octetsEnregistrement(kSortiesGroupe, n[i], kLongueurSortieGroupe);
  }
  ASSERT_TRUE(enregistrerSortiesGroupees(liste, modele));
  const auto saine = instantane();
  std::string identitesSaines[3], sortiesSaines[3];
  for (int i = 0; i < 3; ++i) {
    identitesSaines[i] = test::octetsEnregistrement(kIdentitesGroupe, n[i], kLongueurIdentiteGroupe);
    sortiesSaines[i] = test::octetsEnregistrement(kSortiesGroupe, n[i], kLongueurSortieGroupe);
  }

  struct Cas {
    int ecriture;       // the write that fails (1: the first animal's exit record)
    int sortis;         // the animals before it, which stay exited
    bool ficheSeule;    // the failed animal's exit record is written, its identity not
    const char* suite;  // what the message says of the animals that stay exited (nullptr: nothing)
  };
  const Cas cas[] = {
      {1, 0, false, nullptr},
      {2, 0, true, nullptr},
      {3, 1, false, "le premier animal de la liste reste sorti."},
      {4, 1, true, "le premier animal de la liste reste sorti."},
      {5, 2, false, "les 2 premiers animaux de la liste restent sortis."},
      {6, 2, true, "les 2 premiers animaux de la liste restent sortis."},
  };
  for (const Cas& k : cas) {
    remettreFichiers(avant);
    essai::echouerALEcriture(k.ecriture);
    const Resultat r = enregistrerSortiesGroupees(liste, modele);
    essai::echouerALEcriture(0);
    ASSERT_FALSE(r) << k.ecriture;
    EXPECT_NE(r.message.find(k.ecriture % 2 == 1 ? "Sorties.fic" : "Identites.fic"), std::string::npos) << k.ecriture;
    for (int i = 0; i < 3; ++i) {
      const bool sorti = i < k.sortis;
      const bool fiche = sorti || (i == k.sortis && k.ficheSeule);
      EXPECT_EQ(test::octetsEnregistrement(kIdentitesGroupe, n[i], kLongueurIdentiteGroupe),
                sorti ? identitesSaines[i] : identitesAvant[i])
          << k.ecriture << " " << i;
      EXPECT_EQ(test::octetsEnregistrement(kSortiesGroupe, n[i], kLongueurSortieGroupe), fiche ? sortiesSaines[i] : sortiesAvant[i])
          << k.ecriture << " " << i;
    }
    const std::string fiche = "La fiche de sortie de l'animal " + liste[static_cast<std::size_t>(k.sortis)].second +
                              " est enregistrée.";
    EXPECT_EQ(r.message.find(fiche) != std::string::npos, k.ficheSeule) << k.ecriture << ": " << r.message;
    if (k.suite)
      EXPECT_NE(r.message.find(std::string("\rL'enregistrement s'est arrêté à ce fichier : ") + k.suite),
                std::string::npos)
          << k.ecriture << ": " << r.message;
    else
      EXPECT_EQ(r.message.find("L'enregistrement s'est arrêté"), std::string::npos) << k.ecriture << ": " << r.message;

    ASSERT_TRUE(enregistrerSortiesGroupees(liste, modele)) << k.ecriture;
    EXPECT_EQ(instantane(), saine) << k.ecriture;
  }
}

// The cancelling of an exit writes two records: the exit record emptied but the animal's identity,
// then its identity made present again. A failure at the first leaves every file as it was; at the
// second the exit record stays emptied and the message says so; the cancelling made again ends in
// the bytes of one that never failed.
TEST_F(SortiesGroupeesStockage, TheCancellingOfAnExitStoppedAtEachWriteSaysWhatStaysAndIsCompletedByASecondOne) {
  const int a = animal("FR1000000001", "F", 3);
  EnrSortie modele = EnrSortie::disposition().vierge();
  modele.DateSortie = kAujourdhui;
  ASSERT_TRUE(enregistrerSortiesGroupees({{a, "FR1000000001"}}, modele));
  const EnrSortie identiteSortie = FichierEnregistrements<EnrSortie>(kSortiesGroupe).lire(a);
  const auto sortie = instantane();
  const std::string sortieAvant = test::octetsEnregistrement(kSortiesGroupe, a, kLongueurSortieGroupe);
  ASSERT_TRUE(annulerSortie(a, identiteSortie));
  const auto annulee = instantane();
  const std::string sortieVidee = test::octetsEnregistrement(kSortiesGroupe, a, kLongueurSortieGroupe);
  ASSERT_NE(sortieVidee, sortieAvant);

  remettreFichiers(sortie);
  essai::echouerALEcriture(1);
  Resultat r = annulerSortie(a, identiteSortie);
  essai::echouerALEcriture(0);
  ASSERT_FALSE(r);
  EXPECT_NE(r.message.find("Sorties.fic"), std::string::npos);
  EXPECT_EQ(r.message.find("reste effacée"), std::string::npos);
  EXPECT_EQ(instantane(), sortie) << "nothing written";

  essai::echouerALEcriture(2);
  r = annulerSortie(a, identiteSortie);
  essai::echouerALEcriture(0);
  ASSERT_FALSE(r);
  EXPECT_NE(r.message.find("Identites.fic"), std::string::npos);
  EXPECT_NE(r.message.find(std::string("\rL'enregistrement s'est arrêté à ce fichier : la fiche de sortie ") +
                           kSortiesGroupe + " reste effacée."),
            std::string::npos)
      << r.message;
  EXPECT_EQ(test::octetsEnregistrement(kSortiesGroupe, a, kLongueurSortieGroupe), sortieVidee);
  EXPECT_EQ(FichierEnregistrements<EnrIdentite>(kIdentitesGroupe).lire(a).Statut, "S");

  ASSERT_TRUE(annulerSortie(a, identiteSortie));
  EXPECT_EQ(instantane(), annulee);
}

TEST_F(SortiesGroupeesStockage, AFullJournalRefusesTheExitBeforeAnyWrite) {
  const int a = animal("FR1000000001");
  ASSERT_TRUE(ecrireCompteur(compteurs::Portees, 32767));
  const auto avant = instantane();
  PlanSortie plan;
  plan.animal = a;
  plan.sortie.DateSortie = kAujourdhui;
  plan.evenement = [](const EnrPortee*, const EnrIdentite& id) -> std::optional<EnrPortee> {
    return evenementSortie(nullptr, id.NumNational, id.Bande, {1, 0, 0});
  };
  EXPECT_FALSE(enregistrerSortie(plan));
  EXPECT_EQ(instantane(), avant);
}

// A power cut before any write of a grouped exit, or of the cancelling of an exit: at the next start
// the folder is as before the save or as after it.
TEST_F(SortiesGroupeesStockage, APowerCutBeforeAnyWriteOfAGroupedExitOrOfItsCancellingLeavesTheFolderAsBeforeOrAfter) {
  const int a = animal("FR1000000001", "F", 3);
  const int b = animal("FR1000000002");
  const int c = animal("FR1000000003");
  EnrSortie modele = EnrSortie::disposition().vierge();
  modele.DateSortie = kAujourdhui;
  const std::vector<std::pair<int, std::string>> liste = {{a, "FR1000000001"}, {b, "FR1000000002"}, {c, "FR1000000003"}};
  test::BilanCoupures bilan =
      test::couperChaqueEcriture([] {}, [&] { ASSERT_TRUE(enregistrerSortiesGroupees(liste, modele)); });
  EXPECT_EQ(bilan.ecritures, 6);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});

  const EnrSortie identiteSortie = FichierEnregistrements<EnrSortie>(kSortiesGroupe).lire(a);
  bilan = test::couperChaqueEcriture([] {}, [&] { ASSERT_TRUE(annulerSortie(a, identiteSortie)); });
  EXPECT_GE(bilan.ecritures, 2);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

}  // namespace
}  // namespace korvel
