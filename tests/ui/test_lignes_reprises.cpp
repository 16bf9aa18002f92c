// Rows taken again from rows kept: each named record's row copied, bytes and record numbers, in the
// order named, without the files being read.
#include <gtest/gtest.h>

#include <cstring>

#include "LignesEnregistrements.h"

namespace korvel::ui {
namespace {

// Rows of four bytes and two record numbers; column 0 the first number, 1 the bytes, 2 the second.
std::shared_ptr<const DescriptionLignes> descriptionReprise(int octets = 4, int numeros = 2) {
  auto d = std::make_shared<DescriptionLignes>();
  d->colonnes = 3;
  d->octets = octets;
  d->numeros = numeros;
  d->ecrire = [octets](const char* o, const int* n, std::string* c) {
    c[0] = std::to_string(n[0]);
    c[1].assign(o, strnlen(o, static_cast<std::size_t>(octets)));
    c[2] = std::to_string(n[1]);
  };
  return d;
}

void ajouterReprise(LignesEnregistrements& l, int n, const char* texte, int second) {
  std::memcpy(l.ajouter({n, second}), texte, std::min<std::size_t>(4, std::strlen(texte)));
}

// Per row shown: its three cells, end to end.
std::vector<std::string> cellulesReprises(const LignesEnregistrements& l) {
  std::vector<std::string> t;
  for (int i = 0; i < l.lignes(); ++i) {
    const auto& c = l.textesLigne(i);
    t.push_back(c[0] + "|" + c[1] + "|" + c[2]);
  }
  return t;
}

TEST(LignesReprises, EachRowNamedIsCopiedInTheOrderNamed) {
  const auto d = descriptionReprise();
  LignesEnregistrements gardees(d);
  ajouterReprise(gardees, 5, "cinq", 50);
  ajouterReprise(gardees, 2, "deux", 20);
  ajouterReprise(gardees, 9, "neuf", 0);
  ajouterReprise(gardees, 2, "DEUX", 21);  // the row added last for a number shown twice
  gardees.inverser();                      // the order shown does not matter

  struct Cas {
    const char* nom;
    std::vector<int> numeros;
    bool femelles;  // rows whose bytes begin with a capital letter refused
    bool repris;
    std::vector<std::string> cellules;
  };
  const std::vector<Cas> cas = {
      {"in the order named", {9, 5, 2}, false, true, {"9|neuf|0", "5|cinq|50", "2|DEUX|21"}},
      {"named twice, copied twice", {5, 5}, false, true, {"5|cinq|50", "5|cinq|50"}},
      {"nothing named", {}, false, true, {}},
      {"refused by the filter", {2, 9}, true, true, {"9|neuf|0"}},
      {"a number without row", {5, 7}, false, false, {}},
      {"a number past every row", {5, 40000}, false, false, {}},
      {"no record", {0}, false, false, {}},
      {"a negative number", {-2}, false, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    LignesEnregistrements lignes(d);
    const auto garder = [&](const char* o) { return !c.femelles || !(o[0] >= 'A' && o[0] <= 'Z'); };
    EXPECT_EQ(lignes.reprendreRangees(gardees, c.numeros, garder), c.repris);
    EXPECT_EQ(lignes.lignesGardees(), static_cast<int>(c.cellules.size())) << "nothing added when refused";
    EXPECT_EQ(cellulesReprises(lignes), c.cellules);
  }
}

TEST(LignesReprises, RowsLaidOutOtherwiseOrTheRowsThemselvesAreRefused) {
  LignesEnregistrements gardees(descriptionReprise());
  ajouterReprise(gardees, 1, "un", 10);
  LignesEnregistrements plusLongues(descriptionReprise(6));
  EXPECT_FALSE(plusLongues.reprendreRangees(gardees, {1}));
  LignesEnregistrements unNumero(descriptionReprise(4, 1));
  EXPECT_FALSE(unNumero.reprendreRangees(gardees, {1}));
  EXPECT_EQ(plusLongues.lignesGardees() + unNumero.lignesGardees(), 0);
  EXPECT_FALSE(gardees.reprendreRangees(gardees, {1}));
  EXPECT_EQ(gardees.lignesGardees(), 1);
  // Rows already there stay first.
  LignesEnregistrements lignes(descriptionReprise());
  ajouterReprise(lignes, 3, "tro", 30);
  ASSERT_TRUE(lignes.reprendreRangees(gardees, {1}));
  EXPECT_EQ(cellulesReprises(lignes), (std::vector<std::string>{"3|tro|30", "1|un|10"}));
}

}  // namespace
}  // namespace korvel::ui
