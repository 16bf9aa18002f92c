// The one executor of the saves' write plans: every check before the first write, the writes in the
// plan's order, and what a failure at any write leaves: in a plan that takes everything back, the
// files byte for byte as they were; in a plan that goes on, what was written, completed by the same
// plan run again from where it stopped, into the files of one sound save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "EnrAgenda.h"
#include "EnrLacta.h"
#include "Fichiers.h"
#include "PlanEcriture.h"
#include "PlansEssai.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using test::octets;
using test::poser;

using test::entree;
using test::kAgenda;
using test::kCourAgenda;
using test::kLacta;
using test::kRemise;
using test::lactation;
using test::slot;

// The files a plan writes, read back.
struct Fichiers {
  std::string agenda, courAgenda, lacta, remise;
  bool remiseExiste = false;
  static Fichiers lire() {
    return {octets(kAgenda), octets(kCourAgenda), octets(kLacta), octets(kRemise), existe(kRemise)};
  }
  bool operator==(const Fichiers&) const = default;
};

// A farm with two agenda entries, a lactation and no hand-off file (its folder there).
void poserFerme() {
  fs::create_directories("Identite");
  poser(kAgenda, slot(1, "a") + slot(2, "b"));
  poser(kCourAgenda, "2\r\n");
  poser(kLacta, EnrLacta::disposition().encoderNeuf(lactation("FR0000000001")));
}

// Two parts: part 0 an agenda entry rewritten and two new ones, then the count naming them; part 1 a
// lactation rewritten and the hand-off file. Six writes.
PlanEcriture planDeDeux(PlanEcriture::Reprise reprise) {
  PlanEcriture p(reprise);
  p.enregistrement(kAgenda, 2, entree(2, "b corrigée"), 0, "rendez-vous");
  p.enregistrement(kAgenda, 3, entree(3, "c"), 0, "rendez-vous");
  p.enregistrement(kAgenda, 4, entree(4, "d"), 0, "rendez-vous");
  p.compteur(compteurs::Agenda, 4, 0);
  p.enregistrement(kLacta, 1, lactation("FR0000000002"), 1, "lactation");
  p.ecriture(Emplacement::fichierEntier(kRemise), [] { return ecrireFichierEntier(kRemise, "\"4\"\r\n"); }, 1);
  return p;
}

Fichiers apresUneSaine() {
  test::DossierTemporaire dossier;
  poserFerme();
  EXPECT_TRUE(planDeDeux(PlanEcriture::Reprise::Poursuivre).executer());
  return Fichiers::lire();
}

struct RemiseAZero {
  ~RemiseAZero() { essai::echouerALEcriture(0); }
};

TEST(PlanEcriture, WritesEveryWriteInTheOrderOfThePlan) {
  const Fichiers saine = apresUneSaine();
  EXPECT_EQ(saine.agenda, slot(1, "a") + slot(2, "b corrigée") + slot(3, "c") + slot(4, "d"));
  EXPECT_EQ(saine.courAgenda, "4\r\n");
  EXPECT_EQ(saine.lacta, EnrLacta::disposition().encoderNeuf(lactation("FR0000000002")));
  EXPECT_EQ(saine.remise, "\"4\"\r\n");
  // Both modes write the same bytes.
  test::DossierTemporaire dossier;
  poserFerme();
  ASSERT_TRUE(planDeDeux(PlanEcriture::Reprise::ToutReprendre).executer());
  EXPECT_EQ(Fichiers::lire(), saine);
}

// A save that makes another save's writes its own: they come in their order, in the part given,
// and write what the other plan writes.
TEST(PlanEcriture, TheWritesOfAnotherPlanJoinInTheirOrderInThePartGiven) {
  const Fichiers saine = apresUneSaine();
  test::DossierTemporaire dossier;
  poserFerme();
  PlanEcriture p(PlanEcriture::Reprise::ToutReprendre);
  p.ecriture(Emplacement::fichierEntier(kRemise), [] { return ecrireFichierEntier(kRemise, "\"1\"\r\n"); }, 0);
  const PlanEcriture autre = planDeDeux(PlanEcriture::Reprise::Poursuivre);
  p.ajouterPlan(autre, 5);
  ASSERT_EQ(p.taille(), 1 + autre.taille());
  for (std::size_t k = 0; k < autre.taille(); ++k) {
    EXPECT_EQ(p[k + 1].fichier, autre[k].fichier) << k;
    EXPECT_EQ(p[k + 1].numero, autre[k].numero) << k;
    EXPECT_EQ(p[k + 1].partie, 5) << k;
  }
  ASSERT_TRUE(p.executer());
  EXPECT_EQ(Fichiers::lire(), saine);
}

TEST(PlanEcriture, AFailureAtAnyWriteOfAPlanThatTakesEverythingBackLeavesTheFilesAsTheyWere) {
  RemiseAZero remise;
  const Fichiers saine = apresUneSaine();
  // Six writes: a failure at each.
  for (int k = 1; k <= 6; ++k) {
    test::DossierTemporaire dossier;
    poserFerme();
    const Fichiers avant = Fichiers::lire();
    const PlanEcriture plan = planDeDeux(PlanEcriture::Reprise::ToutReprendre);
    essai::echouerALEcriture(k);
    PlanEcriture::Arret arret;
    int faites = 3;
    const Resultat r = plan.executer(faites, &arret);
    essai::echouerALEcriture(0);
    ASSERT_FALSE(r) << k;
    EXPECT_NE(r.message.find("le disque est plein"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(plan[arret.ecriture].fichier), std::string::npos) << r.message;
    EXPECT_EQ(arret.ecriture, static_cast<std::size_t>(k - 1)) << k;
    EXPECT_EQ(faites, 0) << k;
    EXPECT_TRUE(arret.toutRepris()) << k;
    ASSERT_EQ(arret.reprises.size(), static_cast<std::size_t>(k)) << k;
    for (bool repris : arret.reprises) EXPECT_TRUE(repris) << k;
    EXPECT_EQ(Fichiers::lire(), avant) << k;
    EXPECT_FALSE(plan.partieEnregistree(0, arret)) << k;
    EXPECT_FALSE(plan.partieCommencee(0, arret)) << k;
    EXPECT_FALSE(plan.partieEnregistree(1, arret)) << k;
    // The next click makes one sound save.
    ASSERT_TRUE(plan.executer()) << k;
    EXPECT_EQ(Fichiers::lire(), saine) << k;
  }
}

// The disk fills up at one write and stays full, the take-back's writes included: what still holds
// its former bytes (the write that failed, an append cut back) is taken back without a write, so
// the report names exactly the files that keep part of the save, and none when the disk was full
// from the first write.
TEST(PlanEcriture, ADiskFullFromAnyWriteOnReportsExactlyTheFilesThatKeepPartOfThePlan) {
  RemiseAZero remise;
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    test::DossierTemporaire dossier;
    poserFerme();
    const Fichiers avant = Fichiers::lire();
    const PlanEcriture plan = planDeDeux(PlanEcriture::Reprise::ToutReprendre);
    essai::remplirDisqueALEcriture(k);
    PlanEcriture::Arret arret;
    const Resultat r = plan.executer(&arret);
    const int ecrites = essai::ecrituresComptees();
    essai::echouerALEcriture(0);
    ASSERT_FALSE(r);
    EXPECT_EQ(arret.ecriture, static_cast<std::size_t>(k - 1));
    const Fichiers apres = Fichiers::lire();
    std::vector<std::string> changes;
    if (apres.agenda != avant.agenda) changes.push_back(nomAffiche(kAgenda));
    if (apres.courAgenda != avant.courAgenda) changes.push_back(nomAffiche(kCourAgenda));
    if (apres.lacta != avant.lacta) changes.push_back(nomAffiche(kLacta));
    if (apres.remise != avant.remise || apres.remiseExiste != avant.remiseExiste) changes.push_back(nomAffiche(kRemise));
    std::vector<std::string> nonRepris = arret.fichiersNonRepris;
    std::sort(changes.begin(), changes.end());
    std::sort(nonRepris.begin(), nonRepris.end());
    EXPECT_EQ(nonRepris, changes);
    EXPECT_EQ(arret.toutRepris(), apres == avant);
    if (k == 1) {
      EXPECT_TRUE(arret.toutRepris());
      EXPECT_EQ(ecrites, 1) << "the failed write only: nothing to write back";
    }
  }
}

TEST(PlanEcriture, AFailureAtAnyWriteOfAPlanThatGoesOnKeepsWhatWasWrittenAndTheSamePlanCompletesIt) {
  RemiseAZero remise;
  const Fichiers saine = apresUneSaine();
  for (int k = 1; k <= 6; ++k) {
    test::DossierTemporaire dossier;
    poserFerme();
    const PlanEcriture plan = planDeDeux(PlanEcriture::Reprise::Poursuivre);
    essai::echouerALEcriture(k);
    PlanEcriture::Arret arret;
    int faites = 0;
    const Resultat r = plan.executer(faites, &arret);
    essai::echouerALEcriture(0);
    ASSERT_FALSE(r) << k;
    EXPECT_NE(r.message.find(plan[arret.ecriture].fichier), std::string::npos) << r.message;
    // The writes before the k-th stay, and nothing after it is written.
    EXPECT_EQ(faites, k - 1) << k;
    EXPECT_EQ(arret.ecriture, static_cast<std::size_t>(k - 1)) << k;
    const Fichiers apres = Fichiers::lire();
    EXPECT_EQ(apres.courAgenda, k <= 4 ? "2\r\n" : "4\r\n") << k;  // no count names a record not written
    EXPECT_EQ(apres.agenda.size(), (k <= 2 ? 2u : static_cast<std::size_t>(std::min(k, 4))) * EnrAgenda::disposition().longueur()) << k;
    EXPECT_EQ(apres.remiseExiste, false) << k;
    EXPECT_EQ(plan.partieEnregistree(0, arret), k > 4) << k;
    EXPECT_EQ(plan.partieCommencee(0, arret), k > 1) << k;
    EXPECT_EQ(plan.partieCommencee(1, arret), k > 5) << k;
    // Run again from where it stopped: one sound save, no second copy.
    ASSERT_TRUE(plan.executer(faites)) << k;
    EXPECT_EQ(faites, 6) << k;
    EXPECT_EQ(Fichiers::lire(), saine) << k;
  }
}

TEST(PlanEcriture, ANumberPastTheLastRecordRefusesThePlanWithNothingWritten) {
  RemiseAZero remise;
  test::DossierTemporaire dossier;
  poserFerme();
  const Fichiers avant = Fichiers::lire();
  for (auto reprise : {PlanEcriture::Reprise::Poursuivre, PlanEcriture::Reprise::ToutReprendre}) {
    PlanEcriture plan(reprise);
    plan.enregistrement(kAgenda, 3, entree(3, "c"));
    plan.enregistrement(kAgenda, 32768, entree(1, "trop"));
    plan.compteur(compteurs::Agenda, 32768);
    essai::echouerALEcriture(0);
    const Resultat r = plan.executer();
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("plein"), std::string::npos) << r.message;
    EXPECT_EQ(essai::ecrituresComptees(), 0);
    EXPECT_EQ(Fichiers::lire(), avant);
  }
}

TEST(PlanEcriture, ACountWrittenBeforeARecordItNamesIsAFaultOfTheProgramAndWritesNothing) {
  RemiseAZero remise;
  test::DossierTemporaire dossier;
  poserFerme();
  const Fichiers avant = Fichiers::lire();
  PlanEcriture plan;
  plan.enregistrement(kAgenda, 3, entree(3, "c"));
  plan.compteur(compteurs::Agenda, 4);
  plan.enregistrement(kAgenda, 4, entree(4, "d"));
  essai::echouerALEcriture(0);
  EXPECT_THROW(plan.executer(), std::logic_error);
  EXPECT_EQ(essai::ecrituresComptees(), 0);
  EXPECT_EQ(Fichiers::lire(), avant);
  // A record past the count may follow it (the next part's records).
  PlanEcriture suite;
  suite.enregistrement(kAgenda, 3, entree(3, "c"));
  suite.compteur(compteurs::Agenda, 3);
  suite.enregistrement(kAgenda, 4, entree(4, "d"));
  suite.compteur(compteurs::Agenda, 4);
  EXPECT_TRUE(suite.executer());
  EXPECT_EQ(octets(kAgenda), slot(1, "a") + slot(2, "b") + slot(3, "c") + slot(4, "d"));
}

TEST(PlanEcriture, AFailedWriteWhoseMessageDoesNotNameItsFileIsToldTheFile) {
  test::DossierTemporaire dossier;
  for (auto reprise : {PlanEcriture::Reprise::Poursuivre, PlanEcriture::Reprise::ToutReprendre}) {
    PlanEcriture plan(reprise);
    plan.ecriture(Emplacement::fichierEntier(kRemise), [] { return Resultat::echec("Refusé."); });
    const Resultat r = plan.executer();
    EXPECT_EQ(r.message, "Refusé.\rFichier : " + nomAffiche(kRemise));
  }
}

TEST(PlanEcriture, WhatCouldNotBeTakenBackIsReported) {
  RemiseAZero remise;
  test::DossierTemporaire dossier;
  poserFerme();
  PlanEcriture plan(PlanEcriture::Reprise::ToutReprendre);
  plan.enregistrement(kAgenda, 2, entree(2, "b corrigée"), 0);
  // Once written, the agenda file gives way to a folder: its slot can no longer be put back.
  plan.ecriture(Emplacement::fichierEntier(kRemise), [] {
    fs::remove(fs::path("Agendas") / "Agenda.fic");
    fs::create_directories(fs::path("Agendas") / "Agenda.fic" / "occupé");
    return Resultat::echec("Refusé " + nomAffiche(kRemise));
  }, 1);
  PlanEcriture::Arret arret;
  EXPECT_FALSE(plan.executer(&arret));
  EXPECT_FALSE(arret.toutRepris());
  EXPECT_EQ(arret.fichiersNonRepris, std::vector<std::string>{nomAffiche(kAgenda)});
  EXPECT_EQ(arret.reprises, (std::vector<bool>{false, true}));
  EXPECT_TRUE(plan.partieEnregistree(0, arret));
  EXPECT_FALSE(plan.partieEnregistree(1, arret));
}

}  // namespace
}  // namespace korvel
