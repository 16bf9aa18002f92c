// The rules of the exits kept in the store: the batch counters of EtatGroupe and the save of a
// grouped exit that stops half-way.
#include "Compteur.h"
#include "EnrIdentite.h"
#include "EssaiSorties.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "SortiesAnimaux.h"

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

}  // namespace
}  // namespace korvel
