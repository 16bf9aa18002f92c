// The medicines catalogue: a new medicine's exact bytes and count, the number taken from the count
// read at the save (a catalogue emptied meanwhile starts again at 1), the full catalogue refused,
// a modification of the loaded number, a deletion under "@@@" keeping the count, and the list of
// live medicines sorted by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "OctetsAttendus.h"

namespace korvel {
namespace {

using test::octets;
using test::poser;

const char* const kCatalogue = "\\Propos\\Sanitaire\\PropMedic.fic";
const char* const kCompte = "\\Propos\\Sanitaire\\PropSanitMedic.fic";

EnrPropMedic medicament(const std::string& nom) {
  EnrPropMedic m = EnrPropMedic::disposition().vierge();
  m.Nom = nom;
  m.MatiereActive = "Oxytétracycline";
  m.Administration = "IMU  Intra-musculaire";
  m.Conditionnement = "Flacon";
  m.Quantite = "1";
  m.Unite = "ml";
  m.Par = "kg";
  m.FoisParJour = "2";
  m.ModeFrequence = 1;
  m.Jours = "3";
  m.RemanenceLait = "7";
  m.RemanenceViande = "28";
  m.TraitesEliminees = "14";
  m.Usage = 1;
  m.Indications = "Piétin";
  m.Observations = "Agiter avant emploi";
  m.Fournisseur = "Cabinet vétérinaire";
  m.Facture = "F-2031";
  m.DateAchat = "12/03/2025";
  m.CoutUnitaire = "12.50";
  m.QuantiteTotale = "250";
  m.Peremption = "__/__/____";
  return m;
}

std::string octetsMedicament(int numero, const std::string& nom) {
  return test::Octets()
      .e(numero)
      .t(nom, 40)
      .t("Oxytétracycline", 40)
      .t("IMU  Intra-musculaire", 40)
      .t("Flacon", 40)
      .t("1", 10)
      .t("ml", 10)
      .t("kg", 20)
      .t("2", 10)
      .e(1)
      .t("3", 10)
      .t("7", 10)
      .t("28", 10)
      .t("14", 10)
      .e(1)
      .t("Piétin", 40)
      .t("Agiter avant emploi", 200)
      .t("Cabinet vétérinaire", 40)
      .t("F-2031", 20)
      .t("12/03/2025", 10)
      .t("12.50", 10)
      .t("250", 10)
      .t("__/__/____", 10)
      .t("", 40)
      .t("", 40)
      .t("", 10)
      .t("", 10)
      .str();
}

class Catalogue : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier_;
};

TEST_F(Catalogue, ANewMedicineIsWrittenWholeThenItsCount) {
  poser(kCompte, "0\r\n");
  int numero = 0;
  ASSERT_TRUE(ajouterMedicament(medicament("Oxytet LA"), numero));
  EXPECT_EQ(numero, 1);
  EXPECT_EQ(octets(kCatalogue), octetsMedicament(1, "Oxytet LA"));
  EXPECT_EQ(octets(kCatalogue).size(), 696u);
  EXPECT_EQ(octets(kCompte), "1\r\n");
}

TEST_F(Catalogue, TheNumberIsTheCountReadAtTheSave) {
  poser(kCompte, "0\r\n");
  int numero = 0;
  ASSERT_TRUE(ajouterMedicament(medicament("A"), numero));
  ASSERT_TRUE(ajouterMedicament(medicament("B"), numero));
  EXPECT_EQ(numero, 2);
  // The lists re-initialised: the catalogue emptied and its count back to 0.
  poser(kCatalogue, "");
  poser(kCompte, "0\r\n");
  ASSERT_TRUE(ajouterMedicament(medicament("C"), numero));
  EXPECT_EQ(numero, 1);
  EXPECT_EQ(octets(kCatalogue), octetsMedicament(1, "C"));
}

TEST_F(Catalogue, AFullCatalogueRefusesTheNextMedicine) {
  poser(kCompte, "32767\r\n");
  int numero = 5;
  const Resultat r = ajouterMedicament(medicament("Trop"), numero);
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(numero, 0);
  EXPECT_EQ(octets(kCompte), "32767\r\n");
  EXPECT_EQ(octets(kCatalogue), "");
}

// The list in one block holds the same names and numbers in the same order as the list of strings:
// names compared on their UTF-8 bytes (capitals before small letters, an accented capital last),
// one name in number order, a deleted medicine left out.
TEST_F(Catalogue, TheListInOneBlockIsTheListOfStrings) {
  poser(kCompte, "0\r\n");
  int numero = 0;
  for (const char* nom : {"zinc", "Éther", "Amox", "amox", "Amox", "Retiré"})
    ASSERT_TRUE(ajouterMedicament(medicament(nom), numero));
  ASSERT_TRUE(supprimerMedicament(6, medicament("Retiré")));
  const CatalogueEnBloc bloc = lireCatalogueEnBloc();
  const std::vector<MedicamentCatalogue> liste = lireCatalogue();
  const std::vector<std::pair<std::string, int>> attendu = {{"Amox", 3}, {"Amox", 5}, {"amox", 4}, {"zinc", 1}, {"Éther", 2}};
  ASSERT_EQ(bloc.taille(), attendu.size());
  ASSERT_EQ(liste.size(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(bloc.nom(i), attendu[i].first) << i;
    EXPECT_EQ(bloc.numero(i), attendu[i].second) << i;
    EXPECT_EQ(liste[i].nom, attendu[i].first) << i;
    EXPECT_EQ(liste[i].numero, attendu[i].second) << i;
  }
}

// The catalogue read in one block is these names and numbers, in the order of a sort of the pairs
// (names by their bytes, one name in number order).
void listeAttendue(std::vector<std::pair<std::string, int>> attendu) {
  std::sort(attendu.begin(), attendu.end());
  const CatalogueEnBloc bloc = lireCatalogueEnBloc();
  ASSERT_EQ(bloc.taille(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    ASSERT_EQ(bloc.nom(i), attendu[i].first) << i;
    ASSERT_EQ(bloc.numero(i), attendu[i].second) << i;
  }
}

// Names that differ only past their sixteenth byte, a name that begins a longer one, a blank and
// an accented letter at the sixteenth byte: the list's order is still the order of the names'
// bytes (one name in number order).
TEST_F(Catalogue, NamesAlikeInTheirFirstBytesAreSortedOnTheWholeName) {
  poser(kCompte, "0\r\n");
  const std::vector<std::string> noms = {"Oxytetracycline 20", "Oxytetracycline 2",  "Oxytetracycline",
                                         "Oxytetracycline 1",  "Oxytetracyclinf",    "Oxytetracyclineé",
                                         "Oxytetracycline 20", "Oxytetracyclin",     "Oxytetracycline 10"};
  int numero = 0;
  for (const std::string& nom : noms) ASSERT_TRUE(ajouterMedicament(medicament(nom), numero));
  std::vector<std::pair<std::string, int>> attendu;
  for (std::size_t i = 0; i < noms.size(); ++i) attendu.emplace_back(noms[i], static_cast<int>(i) + 1);
  listeAttendue(std::move(attendu));
}

// A catalogue of a few thousand medicines, many sharing long beginnings (past sixteen and thirty-two
// bytes), names of every length up to the field's forty characters, accented letters, names met
// several times and deleted medicines: the list is every live name in the order of its bytes, one
// name in number order, as a sort of the names and numbers gives it.
TEST_F(Catalogue, AManyNamesCatalogueIsSortedAsItsNamesAndNumbers) {
  poser(kCompte, "0\r\n");
  const std::vector<std::string> debuts = {"", "Vaccin entérotoxémie ", "Oxytétracycline LA ", "Ivermectine",
                                           "Vaccin entérotoxémie Vaccin entérotox", "A", "é"};
  const std::vector<std::string> lettres = {"a", "b", "A", "é", "É", " ", "z", "0", "9", "~"};
  std::uint32_t graine = 12345;
  const auto hasard = [&graine](std::uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 8) % n;
  };
  const FichierEnregistrements<EnrPropMedic> f{kCatalogue};
  std::vector<std::pair<std::string, int>> attendu;
  const int total = 3000;
  for (int n = 1; n <= total; ++n) {
    std::string nom = debuts[hasard(static_cast<std::uint32_t>(debuts.size()))];
    // Characters (not bytes) up to the field's forty.
    std::size_t caracteres = 0;
    for (char c : nom) caracteres += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const std::size_t ajout = hasard(8);
    for (std::size_t k = 0; k < ajout && caracteres < 40; ++k, ++caracteres)
      nom += lettres[hasard(static_cast<std::uint32_t>(lettres.size()))];
    if (n % 7 == 0) nom = attendu.empty() ? nom : attendu[hasard(static_cast<std::uint32_t>(attendu.size()))].first;
    while (!nom.empty() && nom.back() == ' ') nom.pop_back();
    if (nom.empty()) nom = "x";
    const bool supprime = n % 13 == 0;
    EnrPropMedic m = medicament(supprime ? "@@@" + debuts[1] : nom);
    m.Numero = static_cast<std::int16_t>(n);
    const Resultat r = f.ecrire(n, m);
    ASSERT_TRUE(r) << n << " " << nom << " " << r.message;
    if (!supprime) attendu.emplace_back(nom, n);
  }
  ASSERT_TRUE(ecrireCompteur(compteurs::SanitMedic, total));
  listeAttendue(std::move(attendu));
}

TEST_F(Catalogue, ModificationAndDeletionActOnTheLoadedNumber) {
  poser(kCompte, "0\r\n");
  int numero = 0;
  for (const char* nom : {"Vermifuge", "Antibiotique", "Vermifuge", "Collyre"})
    ASSERT_TRUE(ajouterMedicament(medicament(nom), numero));
  const std::vector<MedicamentCatalogue> liste = lireCatalogue();
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(liste[0].nom, "Antibiotique");
  EXPECT_EQ(liste[1].nom, "Collyre");
  EXPECT_EQ(liste[2].numero, 1);
  EXPECT_EQ(liste[3].numero, 3) << "two medicines of one name, each its own number";

  EnrPropMedic m;
  ASSERT_TRUE(lireMedicament(2, m));
  const std::string avant = octets(kCatalogue);
  ASSERT_TRUE(reecrireMedicament(2, m));
  EXPECT_EQ(octets(kCatalogue), avant) << "a medicine saved unchanged keeps its bytes";

  ASSERT_TRUE(supprimerMedicament(2, medicament("Antibiotique")));
  EXPECT_EQ(octets(kCatalogue).substr(696, 696), octetsMedicament(2, "@@@Antibiotique"));
  EXPECT_EQ(octets(kCompte), "4\r\n");
  EXPECT_FALSE(lireMedicament(2, m));
  EXPECT_EQ(lireCatalogue().size(), 3u);
  ASSERT_TRUE(ajouterMedicament(medicament("Pommade"), numero));
  EXPECT_EQ(numero, 5) << "a deleted slot is never reused";

  EXPECT_FALSE(reecrireMedicament(9, m)) << "past the count";
  EXPECT_FALSE(reecrireMedicament(0, m));
  EXPECT_EQ(octets(kCatalogue).size(), 5u * 696);
}

// The list read is served again while its files are as they were: a medicine saved, the catalogue
// or its count written by another program, another folder, each have it read again.
TEST_F(Catalogue, TheListKeptFollowsEveryChangeOfItsFiles) {
  poser(kCompte, "0\r\n");
  int numero = 0;
  ASSERT_TRUE(ajouterMedicament(medicament("Vermifuge"), numero));
  ASSERT_EQ(lireCatalogue().size(), 1u);
  ASSERT_EQ(lireCatalogueEnBloc().taille(), 1u);
  EXPECT_EQ(lireCatalogueEnBloc().nom(0), "Vermifuge");

  ASSERT_TRUE(ajouterMedicament(medicament("Antibiotique"), numero));
  std::vector<MedicamentCatalogue> liste = lireCatalogue();
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].nom, "Antibiotique");
  EXPECT_EQ(liste[0].numero, 2);

  // Another program writes the catalogue and its count.
  poser(kCatalogue, octetsMedicament(1, "Collyre"));
  poser(kCompte, "1\r\n");
  liste = lireCatalogue();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].nom, "Collyre");

  // Another program changes the count alone.
  poser(kCatalogue, octetsMedicament(1, "Collyre") + octetsMedicament(2, "Pommade"));
  ASSERT_EQ(lireCatalogue().size(), 1u);
  poser(kCompte, "2\r\n");
  liste = lireCatalogue();
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[1].nom, "Pommade");

  // Another folder, its own catalogue.
  {
    test::DossierTemporaire autre;
    poser(kCompte, "1\r\n");
    poser(kCatalogue, octetsMedicament(1, "Vaccin"));
    liste = lireCatalogue();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].nom, "Vaccin");
  }
  EXPECT_EQ(lireCatalogue().size(), 2u) << "back in the first folder";
}

TEST(CodageMedicament, UsageAndFrequencyAsWrittenAndReadBack) {
  struct Cas {
    bool preventif, curatif;
    std::int16_t usage;
    bool luPreventif, luCuratif;  // the boxes ticked when the stored value is read back
  };
  const Cas cas[] = {
      {true, false, 0, true, false},
      {false, true, 1, false, true},
      {true, true, 2, true, true},
      {false, false, 1, false, true},  // neither box ticked is stored as curative
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.preventif) + std::to_string(k.curatif));
    EXPECT_EQ(codeUsage(k.preventif, k.curatif), k.usage);
    EXPECT_EQ(usagePreventif(k.usage), k.luPreventif);
    EXPECT_EQ(usageCuratif(k.usage), k.luCuratif);
  }
  // A value outside the coding ticks neither box.
  EXPECT_FALSE(usagePreventif(3));
  EXPECT_FALSE(usageCuratif(-1));
  EXPECT_EQ(codeModeFrequence(false), 0);
  EXPECT_EQ(codeModeFrequence(true), 1);
  for (std::int16_t v : {1, 2, -1}) EXPECT_TRUE(frequenceTousLes(v)) << v;
  EXPECT_FALSE(frequenceTousLes(0));
}

}  // namespace
}  // namespace korvel
