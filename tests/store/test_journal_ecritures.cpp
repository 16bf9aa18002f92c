// A save cut short by a power cut (or the program killed) before any of its writes is undone whole
// at the next start, from the journal its plan wrote before its first write; the drafts of
// whole-file writes left by a cut are removed; a folder without either opens as it is.
#include <gtest/gtest.h>

#include <filesystem>

#include "Chemins.h"
#include "Compteur.h"
#include "Coupures.h"
#include "DossierTemporaire.h"
#include "EnrAgenda.h"
#include "EnrLacta.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "JournalEcritures.h"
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

// A farm with two agenda entries, a lactation and no hand-off file (its folder there).
void poserFerme() {
  fs::create_directories("Identite");
  poser(kAgenda, slot(1, "a") + slot(2, "b"));
  poser(kCourAgenda, "2\r\n");
  poser(kLacta, EnrLacta::disposition().encoderNeuf(lactation("FR0000000001")));
}

// Each kind of write a plan holds, in both modes of the executor.
struct PlanCoupe {
  const char* nom;
  std::function<PlanEcriture()> plan;
};

const std::vector<PlanCoupe>& plans() {
  using R = PlanEcriture::Reprise;
  static const std::vector<PlanCoupe> p = {
      {"records rewritten and appended, their count, a record of another file, a hand-off file made",
       [] {
         PlanEcriture p(R::ToutReprendre);
         p.enregistrement(kAgenda, 2, entree(2, "b corrigée"));
         p.enregistrement(kAgenda, 3, entree(3, "c"));
         p.enregistrement(kAgenda, 4, entree(4, "d"));
         p.compteur(compteurs::Agenda, 4, PlanEcriture::kSansPartie, true);
         p.enregistrement(kLacta, 1, lactation("FR0000000002"));
         p.ecriture(Emplacement::fichierEntier(kRemise), [] { return ecrireFichierEntier(kRemise, "\"4\"\r\n"); });
         return p;
       }},
      {"the same in a plan that goes on (records of one file written together)",
       [] {
         PlanEcriture p(R::Poursuivre);
         p.enregistrement(kAgenda, 2, entree(2, "b corrigée"));
         p.enregistrement(kAgenda, 3, entree(3, "c"));
         p.enregistrement(kAgenda, 4, entree(4, "d"));
         p.compteur(compteurs::Agenda, 4);
         p.enregistrement(kLacta, 1, lactation("FR0000000002"));
         p.ecriture(Emplacement::fichierEntier(kRemise), [] { return ecrireFichierEntier(kRemise, "\"4\"\r\n"); });
         return p;
       }},
      {"appends with their counts, at a number planned and at the number the count gives",
       [] {
         PlanEcriture p(R::Poursuivre);
         p.ajout(compteurs::Agenda, 3, entree(3, "c"));
         p.ajoutAuCompte<EnrAgenda>(
             compteurs::Agenda, [](int n) { return entree(n, "d"); }, nullptr);
         p.ajoutAuCompte<EnrAgenda>(
             compteurs::Agenda, [](int n) { return entree(n, "e"); }, nullptr);
         p.enregistrement(kLacta, 2, lactation("FR0000000003"));
         return p;
       }},
      {"a record file and a count file made by the save",
       [] {
         PlanEcriture p(R::ToutReprendre);
         p.enregistrement(compteurs::Viande.fichier, 1, entree(1, "x"));
         p.compteur(compteurs::Viande, 1, PlanEcriture::kSansPartie, true);
         return p;
       }},
  };
  return p;
}

TEST(JournalEcritures, ACutBeforeAnyWriteOfAPlanLeavesTheFolderAsBeforeTheSaveOnceStartedAgain) {
  for (const PlanCoupe& c : plans()) {
    SCOPED_TRACE(c.nom);
    test::DossierTemporaire dossier;
    poserFerme();
    const test::BilanCoupures b = test::couperChaqueEcriture([] {}, [&] { ASSERT_TRUE(c.plan().executer()); });
    EXPECT_GE(b.ecritures, 2);
    EXPECT_EQ(b.fautes, std::vector<std::string>{});
    EXPECT_FALSE(existe(chemins::Journal));
  }
}

TEST(JournalEcritures, TheJournalIsThereDuringTheSaveOnlyAndTheRecordFilesGetTheirBytesAsWithoutIt) {
  test::DossierTemporaire dossier;
  poserFerme();
  bool pendant = false;
  PlanEcriture p(PlanEcriture::Reprise::ToutReprendre);
  p.enregistrement(kAgenda, 3, entree(3, "c"));
  p.ecriture(Emplacement::fichierEntier(kRemise), [&] {
    pendant = existe(chemins::Journal);
    return ecrireFichierEntier(kRemise, "\"3\"\r\n");
  });
  p.compteur(compteurs::Agenda, 3, PlanEcriture::kSansPartie, true);
  ASSERT_TRUE(p.executer());
  EXPECT_TRUE(pendant);
  EXPECT_FALSE(existe(chemins::Journal));
  EXPECT_EQ(octets(kAgenda), slot(1, "a") + slot(2, "b") + slot(3, "c"));
  EXPECT_EQ(octets(kCourAgenda), "3\r\n");
  EXPECT_EQ(octets(kRemise), "\"3\"\r\n");
}

// A save under its journal flushes each file it wrote once, at its end: a count file written three
// times by the save once (its former content is in the journal), the record file once. A whole
// file written outside any save is flushed by its own write.
TEST(JournalEcritures, EachFileASaveWritesIsFlushedOnceAtItsEnd) {
  for (const auto reprise : {PlanEcriture::Reprise::ToutReprendre, PlanEcriture::Reprise::Poursuivre}) {
    test::DossierTemporaire dossier;
    poserFerme();
    PlanEcriture p(reprise);
    for (int n = 3; n <= 5; ++n) {
      p.enregistrement(kAgenda, n, entree(n, "e"));
      p.compteur(compteurs::Agenda, n, PlanEcriture::kSansPartie, true);
    }
    const std::uint64_t compte = vidagesDuFichier(kCourAgenda), agenda = vidagesDuFichier(kAgenda);
    ASSERT_TRUE(p.executer());
    EXPECT_EQ(vidagesDuFichier(kCourAgenda) - compte, 1u);
    EXPECT_EQ(vidagesDuFichier(kAgenda) - agenda, 1u);
    EXPECT_EQ(octets(kCourAgenda), "5\r\n");
    EXPECT_EQ(octets(kAgenda), slot(1, "a") + slot(2, "b") + slot(3, "e") + slot(4, "e") + slot(5, "e"));

    const std::uint64_t remise = vidagesDuFichier(kRemise);
    ASSERT_TRUE(ecrireFichierEntier(kRemise, "\"5\"\r\n"));
    EXPECT_EQ(vidagesDuFichier(kRemise) - remise, 1u);
  }
}

TEST(JournalEcritures, AFailedSaveLeavesNoJournalWhateverItsMode) {
  for (const auto reprise : {PlanEcriture::Reprise::ToutReprendre, PlanEcriture::Reprise::Poursuivre}) {
    test::DossierTemporaire dossier;
    poserFerme();
    PlanEcriture p(reprise);
    p.enregistrement(kAgenda, 3, entree(3, "c"));
    p.compteur(compteurs::Agenda, 3, PlanEcriture::kSansPartie, true);
    essai::echouerALEcriture(2);
    EXPECT_FALSE(p.executer());
    essai::echouerALEcriture(0);
    EXPECT_FALSE(existe(chemins::Journal));
    // Taken back, or kept to be gone on from: as the executor's mode says.
    EXPECT_EQ(octets(kAgenda).size(),
              (reprise == PlanEcriture::Reprise::Poursuivre ? 3u : 2u) * EnrAgenda::disposition().longueur());
  }
}

TEST(JournalEcritures, AJournalCutWhileBeingWrittenIsRemovedAndTouchesNoFile) {
  test::DossierTemporaire dossier;
  poserFerme();
  const auto avant = test::contenuDossier();
  JournalEcritures j;
  j.noter(Emplacement::enregistrement(kAgenda, 1, static_cast<int>(EnrAgenda::disposition().longueur())));
  j.noter(Emplacement::fichierEntier(kCourAgenda));
  const std::string entier = j.octets();
  // Files that a whole journal would put back, changed after it was cut.
  poser(kCourAgenda, "9\r\n");
  const auto change = test::contenuDossier();
  for (std::size_t longueur : {std::size_t{0}, std::size_t{5}, entier.size() / 2, entier.size() - 1}) {
    SCOPED_TRACE(longueur);
    poser(chemins::Journal, entier.substr(0, longueur));
    ASSERT_TRUE(reprendreEcrituresInterrompues());
    EXPECT_EQ(test::contenuDossier(), change);
  }
  // A byte changed inside: its checksum tells it.
  std::string abime = entier;
  abime[entier.size() / 2] ^= 0x20;
  poser(chemins::Journal, abime);
  ASSERT_TRUE(reprendreEcrituresInterrompues());
  EXPECT_EQ(test::contenuDossier(), change);
  // The whole journal puts the count back.
  poser(chemins::Journal, entier);
  ASSERT_TRUE(reprendreEcrituresInterrompues());
  EXPECT_EQ(test::contenuDossier(), avant);
}

TEST(JournalEcritures, TheDraftsOfWholeFileWritesLeftByACutAreRemovedAtStart) {
  test::DossierTemporaire dossier;
  poserFerme();
  const auto avant = test::contenuDossier();
  poser("\\Agendas\\CourAgenda.fic.a1B2c3.tmp~", "3\r");
  poser("\\Init.fic.Zz9yX8.tmp~", "");
  poser("\\Identite\\Identites.fic.qwerty.tmp~", std::string(100, 'x'));
  ASSERT_TRUE(reprendreEcrituresInterrompues());
  EXPECT_EQ(test::contenuDossier(), avant);
}

TEST(JournalEcritures, AFolderWithoutJournalNorDraftOpensAsItIs) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(preparerDonnees());
  poserFerme();
  // A file of the breeder's own whose name looks like ours but is not a draft.
  poser("\\Agendas\\notes.tmp", "à garder");
  poser("\\Agendas\\.tmp~", "à garder");
  const auto avant = test::contenuDossier();
  ASSERT_TRUE(reprendreEcrituresInterrompues());
  EXPECT_EQ(test::contenuDossier(), avant);
}

}  // namespace
}  // namespace korvel
