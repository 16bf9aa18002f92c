#pragma once
// Rows whose long texts are kept compact against the same rows kept whole (the same description
// without its long texts): a grid reads the same of both, row bytes, cells, widest texts, sorts.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LignesEnregistrements.h"

namespace korvel::test {

// The same description, its rows kept whole.
inline std::shared_ptr<const ui::DescriptionLignes> gardeeEntiere(
    const std::shared_ptr<const ui::DescriptionLignes>& d) {
  auto e = std::make_shared<ui::DescriptionLignes>(*d);
  e->textesLongs.clear();
  return e;
}

// The widths of the characters at the default font.
inline std::function<qreal(char16_t)> avancePolice() {
  auto fm = std::make_shared<QFontMetricsF>(QFont{});
  return [fm](char16_t u) { return fm->horizontalAdvance(QChar(u)); };
}

// A stored text field of `largeur` bytes (at least 4) in the shapes a file may hold it, damaged
// ones included: blank, a short text, blanks before and inside, its whole width, a byte at its end
// alone, control bytes, zeros after the text, zeros only, bytes from 0x80, a high byte at its end.
inline std::vector<std::string> formesDeChamp(int largeur) {
  const auto w = static_cast<std::size_t>(largeur);
  const auto champ = [w](std::string debut) {
    debut.resize(w, ' ');
    return debut;
  };
  return {champ(""),
          champ("Ab"),
          champ("  a  b"),
          std::string(w, 'M'),
          std::string(w - 1, ' ') + "z",
          champ("\x01\t\x7f"),
          champ(std::string("ab\0\0", 4)),
          std::string(w, '\0'),
          champ("\xe9t\xe9 \x80"),
          std::string(w - 1, ' ') + "\xff",
          std::string(w - 2, ' ') + std::string(2, '\0')};
}

// The records of `base` (a whole record's bytes), with each field of `champs` (place, width) in
// turn in each of its shapes (formesDeChamp), each twice: a text as the one of the row before.
inline std::vector<std::string> enregistrementsEndommages(const std::string& base,
                                                          const std::vector<std::pair<int, int>>& champs) {
  std::vector<std::string> r;
  for (const auto& [position, largeur] : champs)
    for (const std::string& forme : formesDeChamp(largeur))
      for (int fois = 0; fois < 2; ++fois) {
        r.push_back(base);
        r.back().replace(static_cast<std::size_t>(position), forme.size(), forme);
      }
  return r;
}

// Every row of `compactes` as `entieres` holds it: its bytes and numbers by adding place, the cells
// of the rows shown, and each column's widest texts.
inline void attendreMemesLignes(const ui::LignesEnregistrements& compactes, const ui::LignesEnregistrements& entieres,
                                const std::string& contexte) {
  ASSERT_EQ(compactes.lignesGardees(), entieres.lignesGardees()) << contexte;
  ASSERT_EQ(compactes.lignes(), entieres.lignes()) << contexte;
  const auto octets = static_cast<std::size_t>(entieres.description().octets);
  for (int r = 0; r < entieres.lignesGardees(); ++r) {
    EXPECT_EQ(std::string(compactes.octetsDeRangee(r), octets), std::string(entieres.octetsDeRangee(r), octets))
        << contexte << ", row added " << r;
    for (int k = 0; k < std::max(1, entieres.description().numeros); ++k)
      EXPECT_EQ(compactes.numeroDeRangee(r, k), entieres.numeroDeRangee(r, k)) << contexte << ", row added " << r;
  }
  const int colonnes = entieres.description().colonnes;
  for (int i = 0; i < entieres.lignes(); ++i) {
    EXPECT_EQ(std::string(compactes.octets(i), octets), std::string(entieres.octets(i), octets))
        << contexte << ", row " << i;
    for (int c = 0; c < colonnes; ++c)
      EXPECT_EQ(compactes.cellule(i, c).toStdString(), entieres.cellule(i, c).toStdString())
          << contexte << ", row " << i << ", column " << c;
  }
  const auto avance = avancePolice();
  for (int c = 0; c < colonnes; ++c) {
    EXPECT_EQ(compactes.textesLesPlusLargesEnPixels(c, avance), entieres.textesLesPlusLargesEnPixels(c, avance))
        << contexte << ", column " << c;
    EXPECT_EQ(compactes.textesLesPlusLarges(c), entieres.textesLesPlusLarges(c)) << contexte << ", column " << c;
  }
}

// Both sorted on `cle` each way, then filtered on it: the same rows in the same order.
inline void attendreMemesTris(ui::LignesEnregistrements& compactes, ui::LignesEnregistrements& entieres,
                              const std::function<std::optional<std::string>(const char*, const int*)>& cle,
                              const std::string& contexte) {
  for (const bool croissant : {true, false}) {
    compactes.trier(cle, croissant);
    entieres.trier(cle, croissant);
    EXPECT_EQ(compactes.numerosAffiches(), entieres.numerosAffiches())
        << contexte << (croissant ? ", ascending" : ", descending");
  }
  const auto garder = [&cle](const char* o, const int* n) {
    const std::optional<std::string> k = cle(o, n);
    return k && !k->empty() && ((*k)[0] & 1);
  };
  compactes.filtrer(garder);
  entieres.filtrer(garder);
  EXPECT_EQ(compactes.numerosAffiches(), entieres.numerosAffiches()) << contexte << ", filtered";
}

}  // namespace korvel::test
