// The milk register apart from its window: the sort keys of every column, the search rules, the
// columns of the printed register and the reading of a damaged control file.
#include <gtest/gtest.h>

#include <cstring>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "LignesComparees.h"
#include "ReglesLait.h"

namespace korvel {
namespace {

using namespace lait;

EnrLait controle() {
  EnrLait l = test::controleVierge("FR 1000000001", 2, 10, "05/03/2010", "412.5");
  l.NumTravail = 12;
  l.Nom = "Rosette";
  l.Age = "14 mois";
  l.Lot = "0001 Brebis en lactation";
  l.DateAgnelage = "01/02/2010";
  l.Sanitaire = "";
  l.ProdJour = "2";
  l.Tb = "65.5";
  l.Tp = "-3.5";
  l.Germes = "12500";
  l.Cellules = " 1 250";
  l.Observation = "Mamelle chaude";
  return l;
}

TEST(ReglesLait, SortKeysOfEveryColumn) {
  const EnrLait l = controle();
  struct Cas {
    int colonne;
    std::optional<std::string> cle;
  };
  const Cas cas[] = {
      {ColNumero, std::nullopt},
      {ColNational, "FR 1000000001"},
      {ColTravail, "0012"},
      {ColNom, "Rosette"},
      {ColAge, "0014"},  // the leading number, whatever the unit
      {ColLot, "0001 Brebis en lactation"},
      {ColAgnelage, "20100201"},
      {ColLactation, "0002"},
      {ColDuree, "0030"},
      {ColSanitaire, std::nullopt},  // no date: no key, the row is left out
      {ColControle, "0010"},
      {ColDateControle, "20100305"},
      {ColProdJour, "0002"},
      {ColTb, "0066"},    // halves away from zero
      {ColTp, "-0004"},
      {ColGermes, "12500"},
      {ColCellules, "1250"},  // blanks inside the figure ignored
      {ColSpores, "0000"},
      {ColObservation, std::nullopt},
  };
  // The keys are taken from the cells of the control's row.
  Ligne cellules;
  ecrireLigne(l, 7, cellules);
  for (const Cas& c : cas)
    EXPECT_EQ(cleTri(c.colonne, cellules[static_cast<std::size_t>(c.colonne)]), c.cle) << c.colonne;
  EnrLait m = l;
  m.DateAgnelage = "__/__/____";
  m.Sanitaire = "02/03/2010";
  ecrireLigne(m, 7, cellules);
  EXPECT_EQ(cleTri(ColAgnelage, cellules[ColAgnelage]), std::nullopt);
  EXPECT_EQ(cleTri(ColSanitaire, cellules[ColSanitaire]), "20100302");
  EXPECT_FALSE(colonneTriable(0));
  EXPECT_FALSE(colonneTriable(20));
  EXPECT_TRUE(colonneTriable(1));
  EXPECT_TRUE(colonneTriable(19));
}

Critere critere(int colonne, const std::string& texte, const std::string& debut = "", const std::string& fin = "") {
  Critere c;
  c.colonne = colonne;
  c.texte = texte;
  c.debut = debut;
  c.fin = fin;
  return c;
}

TEST(ReglesLait, SearchRules) {
  const EnrLait l = controle();
  struct Cas {
    const char* nom;
    Critere c;
    bool retenu;
  };
  const Cas cas[] = {
      {"national number", critere(ColNational, "FR 1000000001"), true},
      {"national number typed with blanks around", critere(ColNational, " FR 1000000001 "), true},
      {"another country", critere(ColNational, "BE 1000000001"), false},
      {"working number in four digits", critere(ColTravail, "0012"), true},
      {"working number as typed", critere(ColTravail, "12"), false},
      {"name", critere(ColNom, "Rosette"), true},
      {"name in capitals", critere(ColNom, "ROSETTE"), false},
      {"beginning of a name", critere(ColNom, "Ros"), false},
      {"lot", critere(ColLot, "0001 Brebis en lactation"), true},
      {"another lot", critere(ColLot, "0002 Taries"), false},
      {"lambing inside", critere(ColAgnelage, "", "20100101", "20100201"), true},
      {"lambing after", critere(ColAgnelage, "", "20100202", "20100301"), false},
      {"control with an open end", critere(ColDateControle, "", "20100305", "________"), true},
      {"control before", critere(ColDateControle, "", "20100306", "________"), false},
      {"a column without search", critere(ColAge, "14 mois"), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(retenu(l, c.c), c.retenu) << c.nom;
  // A blank date is never inside a period, even an open one.
  EnrLait m = l;
  m.DateAgnelage = "";
  EXPECT_FALSE(retenu(m, critere(ColAgnelage, "", "00000000", "________")));
  m.DateAgnelage = "__/__/____";
  EXPECT_FALSE(retenu(m, critere(ColAgnelage, "", "00000000", "________")));
  // The working number 12500 has five digits: a four-character criterion never finds it.
  m.NumTravail = 12500;
  EXPECT_FALSE(retenu(m, critere(ColTravail, "2500")));
  EXPECT_EQ(messageRienEnFichier(critere(ColNom, "Rosette")), "Rosette\r Rien en fichier");
  EXPECT_EQ(messageRienEnFichier(critere(ColAgnelage, "")), "\r Rien en fichier");
}

TEST(ReglesLait, PrintedColumns) {
  const auto& c = colonnesImprimees();
  ASSERT_EQ(c.size(), 19u);
  int largeur = 0, parts = 0;
  for (const auto& col : c) {
    largeur += col.largeur;
    parts += static_cast<int>(ui::arrondiPair(100LL * col.largeur, kLargeurImpression));
  }
  EXPECT_EQ(largeur, 15600);
  EXPECT_EQ(parts, 109) << "the shares of the grid's width add up to 109 %";
  EXPECT_EQ(c[0].titre, "     N° NATIONAL");
  EXPECT_EQ(c[18].titre, "                  Observation");
  EXPECT_EQ(c[17].titre, "  I");
  // The text columns are cut, the figures printed whole.
  for (int i : {0, 2, 3, 4, 7, 9, 18}) EXPECT_TRUE(c[static_cast<std::size_t>(i)].couper) << i;
  for (int i : {1, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17}) EXPECT_FALSE(c[static_cast<std::size_t>(i)].couper) << i;
  const int sources[19] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  for (int i = 0; i < 19; ++i) EXPECT_EQ(c[static_cast<std::size_t>(i)].source, sources[i]) << i;
}

TEST(ReglesLait, RegisterListsTheLiveControlsOfTheWholeRecords) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(preparerDonnees());
  const int n1 = test::ajouterControle(controle());
  EnrLait efface = controle();
  efface.NumNational = "@@@";
  const int n2 = test::ajouterControle(efface);
  const int n3 = test::ajouterControle(controle());
  // A count ahead of its file, and a last record cut short.
  ASSERT_TRUE(ecrireCompteur(compteurs::Lait, 9));
  std::vector<int> vus;
  parcourirRegistre([&](int n, const EnrLait& l) {
    vus.push_back(n);
    EXPECT_EQ(l.Nom, "Rosette");
  });
  EXPECT_EQ(vus, (std::vector<int>{n1, n3}));
  EXPECT_NE(n2, 0);
  std::string octets = lireBloc(chemins::Lait, 0, static_cast<std::size_t>(tailleFichier(chemins::Lait)));
  octets.resize(octets.size() - 100);
  ASSERT_TRUE(ecrireFichierEntier(chemins::Lait, octets));
  vus.clear();
  parcourirRegistre([&](int n, const EnrLait&) { vus.push_back(n); });
  EXPECT_EQ(vus, (std::vector<int>{n1}));
  vus.clear();
  parcourirControles({n3, 0, -1, 40000, n1, n1}, [&](int n, const EnrLait&) { vus.push_back(n); });
  EXPECT_EQ(vus, (std::vector<int>{n1}));
  EXPECT_FALSE(planifierSuppression(n3)) << "a record the file does not hold whole is not erased";
  EXPECT_FALSE(planifierSuppression(n2)) << "nor a deleted one";
  EXPECT_FALSE(planifierSuppression(0));
}

// The register's long texts are kept compact in its rows: a damaged file shows the same cells,
// widths and orders as with its rows kept whole.
TEST(ReglesLait, DamagedTextsShowTheSameRowsAsRowsKeptWhole) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(preparerDonnees());
  std::vector<std::pair<int, int>> champs;
  for (const char* nom : {"NumNational", "Nom", "Lot", "Observation", "Sanitaire"})
    champs.emplace_back(champ<EnrLait>(nom).position, champ<EnrLait>(nom).largeur);
  const FichierEnregistrements<EnrLait> fichier(chemins::Lait);
  int n = 0;
  for (std::string slot : test::enregistrementsEndommages(EnrLait::disposition().encoderNeuf(controle()), champs)) {
    const auto numero = static_cast<std::int16_t>(++n);
    std::memcpy(slot.data(), &numero, sizeof numero);
    ASSERT_TRUE(fichier.ecrireOctets(n, slot));
  }
  ASSERT_TRUE(ecrireCompteur(compteurs::Lait, n));
  ASSERT_FALSE(descriptionRegistre()->textesLongs.empty());
  for (const bool enAjoutant : {true, false}) {
    ui::LignesEnregistrements compactes(descriptionRegistre()), entieres(test::gardeeEntiere(descriptionRegistre()));
    if (enAjoutant) {
      compactes.mesurerEnAjoutant(test::avancePolice());
      entieres.mesurerEnAjoutant(test::avancePolice());
    }
    remplirRegistre(compactes);
    remplirRegistre(entieres);
    ASSERT_GT(compactes.lignes(), 100);
    test::attendreMemesLignes(compactes, entieres, "the register");
    for (int c = 1; c < kColonnes; ++c)
      test::attendreMemesTris(compactes, entieres, cleTriLignes(c, n), "column " + std::to_string(c));
  }
}

// The register's rows are not blanked before the record's bytes are copied in: a control read
// after records whose every byte is other shows its own cells alone, in the rows of the whole
// register (kept compact or whole) as in those of a search.
TEST(ReglesLait, AControlReadAfterRecordsOfOtherBytesShowsItsOwnCells) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(preparerDonnees());
  const FichierEnregistrements<EnrLait> fichier(chemins::Lait);
  const std::string plein(static_cast<std::size_t>(EnrLait::disposition().longueur()), '\xee');
  for (int n = 1; n <= 8; ++n)
    ASSERT_TRUE(n == 5 ? fichier.ecrire(n, controle()) : fichier.ecrireOctets(n, plein));
  ASSERT_TRUE(ecrireCompteur(compteurs::Lait, 8));
  Ligne attendue;
  ecrireLigne(controle(), 5, attendue);
  const std::vector<std::string> cellules(attendue.begin(), attendue.end());
  const auto ligneDe = [](const ui::LignesEnregistrements& l, int n) {
    for (int i = 0; i < l.lignes(); ++i)
      if (l.numero(i) == n) return i;
    return -1;
  };
  ui::LignesEnregistrements entieres(test::gardeeEntiere(descriptionRegistre()));
  remplirRegistre(entieres);
  const std::shared_ptr<ui::LignesEnregistrements> registre = lignesRegistre();
  const std::shared_ptr<ui::LignesEnregistrements> controles = lignesControles({1, 2, 3, 4, 5, 6, 7, 8});
  for (const ui::LignesEnregistrements* l : {registre.get(), &entieres, controles.get()}) {
    ASSERT_EQ(l->lignes(), 8);
    const int i = ligneDe(*l, 5);
    ASSERT_GE(i, 0);
    EXPECT_EQ(l->textesLigne(i), cellules);
  }
}

}  // namespace
}  // namespace korvel
