/*
 * Checks how agenda entries are painted, listed by day or by period, and deleted. One table of
 * cases serves two tests, first on entries built in memory, then on the same entries written to
 * the agenda file and walked there, so both routes must give the same paint. The tests that use
 * the file prepare their own data folder first, which is why they can count on record numbers
 * starting at 1.
 */
#include <gtest/gtest.h>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Initialisation.h"
#include "ReglesAgenda.h"

namespace korvel {
namespace {

using namespace app;

// An empty colonne means the entry gets no paint at all; rgb and lettre are then not compared.
struct Cas {
  const char* genre;
  const char* objet;
  std::optional<int> colonne;
  std::uint32_t rgb;
  char lettre;
};

// Order matters: the case at index i is written as record i + 1. Spaces around a kind or subject
// don't count, but near matches do: "Traitements" falls to the other health column, "PSX" is
// painted like "PSP", and "P" or "Reproduction" not at all.
const Cas kCas[] = {
    {"Identification", "", ColIdentification, 0x00FFFF, 'I'},
    {"Mouvements      ", "", ColMouvements, 0x0000FF, 'M'},
    {"  Divers", "", ColDivers, 0x00B400, 'D'},
    {"Sanitaire", "Prophylaxie", ColSanitaire, 0x00A0A0, 'S'},
    {"Sanitaire", "  Traitement  ", ColSanitaire, 0x0000A0, 'S'},
    {"Sanitaire", "Rémanence", ColRemanence, 0x00C8FF, 'R'},
    {"Sanitaire", "Rappel", ColSanitaireAutre, 0xA0A0A0, 'A'},
    {"Sanitaire", "Traitements", ColSanitaireAutre, 0xA0A0A0, 'A'},
    {"Viande", "15 Aliment 1", ColViande, 0xFF0000, 'V'},
    {"Divers", "", ColDivers, 0x00B400, 'D'},
    {"Repro", "Chaleurs", ColRepro, 0xFF00FF, 'R'},
    {"PSG", "", ColPSG, 0xFF8000, 'G'},
    {"PSP", "10 Amputation queue", ColPSP, 0x800080, 'P'},
    {"PSX", "", ColPSP, 0x800080, 'P'},
    {"PSS", "", ColPSS, 0xC8A000, 'S'},
    {"Lait", "Contrôle", std::nullopt, 0, ' '},
    {"@@@", "", std::nullopt, 0, ' '},
    {"@@@Viande", "", std::nullopt, 0, ' '},
    {"Autre", "", std::nullopt, 0, ' '},
    {"P", "", std::nullopt, 0, ' '},
    {"Reproduction", "", std::nullopt, 0, ' '},
    {"", "", std::nullopt, 0, ' '},
};

TEST(ReglesAgenda, EachKindIsPaintedInItsColumnWithItsColour) {
  for (const auto& c : kCas) {
    EnrAgenda e;
    e.Genre = c.genre;
    e.Objet = c.objet;
    const auto p = peinture(e);
    // Stops the test on a mismatch, so that *c.colonne below is never read when empty.
    ASSERT_EQ(p.has_value(), c.colonne.has_value()) << c.genre << " " << c.objet;
    if (p) {
      EXPECT_EQ(p->colonne, *c.colonne) << c.genre << " " << c.objet;
      EXPECT_EQ(p->rgb, c.rgb) << c.genre << " " << c.objet;
      EXPECT_EQ(p->lettre, c.lettre) << c.genre << " " << c.objet;
    }
  }
}

TEST(ReglesAgenda, TheYearsPaintReadFromTheFileIsEachEntrysPaint) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(preparerDonnees());
  for (const auto& c : kCas) test::ajouterEntreeAgenda("07/03/2009", c.genre, c.objet);
  std::vector<int> vus;
  parcourirPeintures([&](int n, std::string_view date, const Peinture& p) {
    ASSERT_GE(n, 1);
    ASSERT_LE(n, static_cast<int>(std::size(kCas)));
    // Records count from 1 and the table from 0; the two bounds checked above keep this index
    // inside the table.
    const Cas& c = kCas[n - 1];
    vus.push_back(n);
    EXPECT_EQ(date, "07/03/2009");
    ASSERT_TRUE(c.colonne.has_value()) << c.genre << " " << c.objet;
    EXPECT_EQ(p.colonne, *c.colonne) << c.genre << " " << c.objet;
    EXPECT_EQ(p.rgb, c.rgb) << c.genre << " " << c.objet;
    EXPECT_EQ(p.lettre, c.lettre) << c.genre << " " << c.objet;
  });
  std::vector<int> peints;
  for (std::size_t i = 0; i < std::size(kCas); ++i)
    if (kCas[i].colonne) peints.push_back(static_cast<int>(i) + 1);
  // Comparing the whole list catches an entry skipped, repeated or out of order, which the checks
  // inside the callback can't see. Here it is 1 to 15, the unpainted cases being the last seven.
  EXPECT_EQ(vus, peints);
}

TEST(ReglesAgenda, DayListSkipsDeletedEntriesAndDeletionKeepsTheOtherFields) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(preparerDonnees());
  const int a = test::ajouterEntreeAgenda("07/03/2009", "Viande", "15 Aliment 1", "FR1234", "0001 Brebis", "note");
  test::ajouterEntreeAgenda("08/03/2009", "Divers", "Rendez-vous");
  const int c = test::ajouterEntreeAgenda("07/03/2009", "Lait", "Contrôle");
  auto jour = entreesDuJour("07/03/2009");
  ASSERT_EQ(jour.size(), 2u);
  EXPECT_EQ(jour[0].first, a);
  EXPECT_EQ(jour[1].first, c);

  FichierEnregistrements<EnrAgenda> f("\\Agendas\\Agenda.fic");
  const std::string avant = EnrAgenda::disposition().encoderNeuf(f.lire(a));
  ASSERT_TRUE(supprimerEntree(a));
  const std::string apres = EnrAgenda::disposition().encoderNeuf(f.lire(a));
  // The kind fills 20 bytes from offset 12: deletion overwrites it with the mark padded by spaces,
  // and the bytes on either side must stay as they were.
  EXPECT_EQ(apres.substr(12, 20), "@@@                 ");
  EXPECT_EQ(apres.substr(0, 12), avant.substr(0, 12));
  EXPECT_EQ(apres.substr(32), avant.substr(32));
  ASSERT_EQ(entreesDuJour("07/03/2009").size(), 1u);
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 3);  // the slot stays
  // Three records exist, so 0 and 4 are the nearest numbers outside the range.
  EXPECT_FALSE(supprimerEntree(0));
  EXPECT_FALSE(supprimerEntree(4));
}

TEST(ReglesAgenda, PeriodIsOrderedByDate) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(preparerDonnees());
  test::ajouterEntreeAgenda("01/02/2009", "Divers", "b");
  test::ajouterEntreeAgenda("31/12/2008", "Divers", "a");
  test::ajouterEntreeAgenda("02/02/2009", "Divers", "hors");
  test::ajouterEntreeAgenda("          ", "Divers", "sans date");
  // Both bounds are included. Compared as text, "01/02/2009" would come before "31/12/2008", so
  // the order expected here needs real dates.
  const auto p = entreesDeLaPeriode("31/12/2008", "01/02/2009");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].second.Objet, "a");
  EXPECT_EQ(p[1].second.Objet, "b");
}

}  // namespace
}  // namespace korvel
