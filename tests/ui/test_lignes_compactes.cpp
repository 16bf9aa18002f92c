// Rows whose long stored texts are kept compact (trimmed of their padding blanks, in one buffer the
// rows share) read as the same rows kept whole: bytes, cells, widths, sorts, filters, rows completed
// after their adding and widths carried over from an earlier fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ColonneRegistre.h"
#include "LignesComparees.h"
#include "LignesEnregistrements.h"
#include "LignesTableau.h"

namespace korvel::ui {
namespace {

// A row of 132 bytes: texts of 20 bytes at 0, of 70 at 22, a field of 20 at 102 shown by a rule
// that counts its blanks (the padding is part of what it shows), a text of 10 at 122; an Integer at
// 20, a date at 92; the record number in column 0.
constexpr int kOctets = 132;
struct Champ {
  int position, largeur;
};
constexpr Champ kCourt{0, 20}, kLong{22, 70}, kRegle{102, 20}, kDix{122, 10};

std::vector<PlaceCellule> places() {
  std::vector<PlaceCellule> p(7);
  p[0].tri = Tri::Numero;
  p[1] = {kCourt.position, kCourt.largeur, false, Tri::Texte};
  p[2] = {20, 2, true, Tri::Nombre};
  p[3] = {kLong.position, kLong.largeur, false, Tri::Texte};
  p[4] = {92, 10, false, Tri::Date, true};
  p[5] = {kRegle.position, kRegle.largeur,
          false,           Tri::Texte,
          false,           [](const char* o, int l) { return std::to_string(std::count(o, o + l, ' ')) + "b"; }};
  p[6] = {kDix.position, kDix.largeur, false, Tri::Texte};
  return p;
}

const std::shared_ptr<const DescriptionLignes>& compacte() {
  static const auto d = descriptionDesPlaces(places(), kOctets);
  return d;
}

// The bytes of a field of `largeur` bytes in each shape a file may hold, the rest blanks.
std::vector<std::pair<std::string, std::string>> formes(int largeur) {
  const auto w = static_cast<std::size_t>(largeur);
  const auto champ = [w](std::string debut) {
    debut.resize(w, ' ');
    return debut;
  };
  return {
      {"blank", champ("")},
      {"short", champ("ab")},
      {"one byte longer", champ("abc")},
      {"as long, the last byte other", champ("abd")},
      {"leading and inner blanks", champ("  a  b")},
      {"full width", std::string(w, 'x')},
      {"the last byte alone", std::string(w - 1, ' ') + "z"},
      {"control bytes", champ("\x01\t\x7f")},
      {"zeros after the text", champ(std::string("ab\0\0", 4))},
      {"zeros only (never written)", std::string(w, '\0')},
      {"bytes from 0x80", champ("\xe9t\xe9 \x80")},
      {"a high byte last", std::string(w - 1, ' ') + "\xff"},
      {"blanks then zeros", std::string(w - 2, ' ') + std::string(2, '\0')},
  };
}

// The bytes of row k: each long field takes the shapes in its own turn (the 70-byte field each
// shape on two rows in turn, as a text repeated from the row before), the other fields vary.
std::string rangee(int k) {
  const auto courts = formes(kCourt.largeur), longs = formes(kLong.largeur), regles = formes(kRegle.largeur);
  std::string o(kOctets, ' ');
  const auto poser = [&o](Champ c, const std::string& octets) {
    o.replace(static_cast<std::size_t>(c.position), octets.size(), octets);
  };
  poser(kCourt, courts[static_cast<std::size_t>(k) % courts.size()].second);
  poser(kLong, longs[static_cast<std::size_t>(k / 2) % longs.size()].second);
  poser(kRegle, regles[static_cast<std::size_t>(k * 7) % regles.size()].second);
  const std::int16_t entier = static_cast<std::int16_t>(k * 37 - 500);
  std::memcpy(o.data() + 20, &entier, 2);
  const char* dates[] = {"05/03/2010", "          ", "31/12/1999", "  /  /    "};
  o.replace(92, 10, dates[k % 4]);
  o.replace(static_cast<std::size_t>(kDix.position), 3, "t" + std::to_string(k % 10) + (k % 3 ? "\xe9" : "e"));
  return o;
}

constexpr int kRangees = 3 * 13 + 5;  // every shape in every field, more rows than images kept

// The same rows, compact and whole.
struct Paire {
  LignesEnregistrements compactes{compacte()}, entieres{test::gardeeEntiere(compacte())};
  explicit Paire(bool mesurerEnAjoutant) {
    if (mesurerEnAjoutant) {
      compactes.mesurerEnAjoutant(test::avancePolice());
      entieres.mesurerEnAjoutant(test::avancePolice());
    }
  }
  void ajouter(int n, const std::string& octets) {
    std::memcpy(compactes.ajouter(n), octets.data(), octets.size());
    std::memcpy(entieres.ajouter(n), octets.data(), octets.size());
  }
  void remplir() {
    for (int k = 0; k < kRangees; ++k) ajouter(100 + k, rangee(k));
  }
};

TEST(LignesCompactes, TheRegistersDescriptionsKeepTheirLongTextsCompact) {
  const std::vector<DescriptionLignes::TexteLong>& t = compacte()->textesLongs;
  ASSERT_EQ(t.size(), 3u) << "the texts of 20 bytes and more; the Integer, the date and the text of 10 kept whole";
  EXPECT_EQ(t[0].position, kCourt.position);
  EXPECT_EQ(t[1].position, kLong.position);
  EXPECT_EQ(t[2].position, kRegle.position);
  EXPECT_EQ(t[1].largeur, kLong.largeur);
}

// The end of a stored text, for every width and every place of its last byte that is not a blank
// (a blank field: 0), whatever bytes come before it; and where it starts.
TEST(LignesCompactes, ATextEndsAfterItsLastByteThatIsNotABlank) {
  for (std::size_t largeur = 1; largeur <= 140; ++largeur)
    for (std::size_t fin = 0; fin <= largeur; ++fin)
      for (const char avant : {' ', 'a', '\0'}) {
        // Read from a copy of the field alone, at its exact size: nothing past it is read.
        std::string champ(largeur, ' ');
        for (std::size_t i = 0; i + 1 < fin; ++i) champ[i] = i % 3 ? avant : ' ';
        if (fin > 0) champ[fin - 1] = fin % 2 ? '\x80' : 'z';
        const std::unique_ptr<char[]> p(new char[largeur]);
        std::memcpy(p.get(), champ.data(), largeur);
        EXPECT_EQ(mesure::finTexte(p.get(), largeur), fin) << largeur << " " << fin << " " << int(avant);
        // The measure's look at the same field ends there too, and starts at its first byte that
        // is not a blank.
        const mesure::EntreBlancs e = mesure::entreBlancs(p.get(), largeur);
        EXPECT_EQ(e.fin, fin) << largeur << " " << fin << " " << int(avant);
        EXPECT_EQ(e.debut, fin == 0 ? 0 : champ.find_first_not_of(' ')) << largeur << " " << fin << " " << int(avant);
      }
}

// Rows made before their description is known (a store kept for later fills) take it when started
// again.
TEST(LignesCompactes, RowsWithoutADescriptionTakeOneWhenStartedAgain) {
  LignesEnregistrements l(nullptr);
  l.recommencer(nullptr);
  l.recommencer(compacte());
  for (int k = 0; k < kRangees; ++k) std::memcpy(l.ajouter(k + 1), rangee(k).data(), kOctets);
  for (int k = 0; k < kRangees; ++k) EXPECT_EQ(std::string(l.octetsDeRangee(k), kOctets), rangee(k)) << k;
}

// Every shape of field a file may hold, damaged ones included: the bytes read back, the cells, the
// widest texts (measured as the rows are added, or over the rows shown), and rows taken again.
TEST(LignesCompactes, FieldsOfEveryShapeReadBackAsTheyWereWritten) {
  for (const bool enAjoutant : {true, false}) {
    Paire p(enAjoutant);
    p.remplir();
    for (int k = 0; k < kRangees; ++k)
      ASSERT_EQ(std::string(p.compactes.octetsDeRangee(k), kOctets), rangee(k)) << "row " << k;
    if (!enAjoutant) {
      p.compactes.inverser();
      p.entieres.inverser();
    }
    test::attendreMemesLignes(p.compactes, p.entieres, enAjoutant ? "measured as added" : "reversed, measured after");

    // Rows taken again from rows kept compact, some refused.
    std::vector<int> numeros;
    for (int k = kRangees - 1; k >= 0; k -= 3) numeros.push_back(100 + k);
    const auto garder = [](const char* o) { return o[kLong.position] != 'x'; };
    LignesEnregistrements reprises(compacte()), reprisesEntieres(test::gardeeEntiere(compacte()));
    ASSERT_TRUE(reprises.reprendreRangees(p.compactes, numeros, garder));
    ASSERT_TRUE(reprisesEntieres.reprendreRangees(p.entieres, numeros, garder));
    test::attendreMemesLignes(reprises, reprisesEntieres, "rows taken again");
  }
}

// A text of every length in fields of several widths, each on two rows in a row and then changed in
// its last byte alone, or shortened by one byte, after a text of another length that starts alike:
// a row kept compact takes the text of the row before only when the two are the same bytes.
TEST(LignesCompactes, ARowTakesTheTextOfTheRowBeforeOnlyWhenItIsTheSame) {
  for (const int largeur : {20, 31, 32, 33, 40, 70}) {
    // The long text at 2, an Integer before it and a short text after it.
    const int octets = largeur + 8;
    std::vector<PlaceCellule> p(3);
    p[0] = {2, largeur, false, Tri::Texte};
    p[1] = {0, 2, true, Tri::Nombre};
    p[2] = {largeur + 2, 6, false, Tri::Texte};
    const auto d = descriptionDesPlaces(p, octets);
    ASSERT_EQ(d->textesLongs.size(), 1u) << largeur;
    LignesEnregistrements compactes(d), entieres(test::gardeeEntiere(d));
    std::vector<std::string> attendues;
    const auto ajouter = [&](const std::string& texte) {
      std::string o(static_cast<std::size_t>(octets), ' ');
      o.replace(2, texte.size(), texte);
      const auto k = static_cast<std::int16_t>(attendues.size());
      std::memcpy(o.data(), &k, 2);
      o.replace(static_cast<std::size_t>(largeur) + 2, 2, "r" + std::to_string(k % 10));
      std::memcpy(compactes.ajouter(k + 1), o.data(), o.size());
      std::memcpy(entieres.ajouter(k + 1), o.data(), o.size());
      attendues.push_back(o);
    };
    for (int n = 0; n <= largeur; ++n) {
      std::string t;
      for (int i = 0; i < n; ++i) t.push_back(static_cast<char>('a' + (i * 7) % 26));
      ajouter(n < largeur ? t + "q" : t.substr(0, t.size() - 1) + "q");
      ajouter(t);
      ajouter(t);
      if (n > 0) {
        std::string autre = t;
        autre.back() = autre.back() == 'z' ? 'y' : 'z';
        ajouter(autre);
        ajouter(t.substr(0, t.size() - 1));
      }
    }
    for (std::size_t k = 0; k < attendues.size(); ++k)
      ASSERT_EQ(std::string(compactes.octetsDeRangee(static_cast<int>(k)), static_cast<std::size_t>(octets)),
                attendues[k])
          << "width " << largeur << ", row " << k;
    test::attendreMemesLignes(compactes, entieres, "width " + std::to_string(largeur));
  }
}

// A row's bytes given to a reader stay as they are while it reads a few other rows.
TEST(LignesCompactes, ARowsBytesStayWhileOtherRowsAreRead) {
  Paire p(false);
  p.remplir();
  const char* premiere = p.compactes.octetsDeRangee(3);
  const char* derniere = p.compactes.octetsDeRangee(kRangees - 1);
  for (int k = 4; k < 4 + static_cast<int>(LignesEnregistrements::kImages) - 1; ++k) p.compactes.octetsDeRangee(k);
  EXPECT_EQ(std::string(premiere, kOctets), rangee(3));
  EXPECT_EQ(std::string(derniere, kOctets), rangee(kRangees - 1));
}

// The sort on every column's key, each way, and a filter: the same rows in the same order.
TEST(LignesCompactes, SortsAndFiltersOrderTheRowsAsRowsKeptWhole) {
  const std::vector<PlaceCellule> p = places();
  for (std::size_t c = 1; c < p.size(); ++c) {
    Paire x(true);
    x.remplir();
    const PlaceCellule place = p[c];
    test::attendreMemesTris(
        x.compactes, x.entieres,
        [place, cellule = std::string()](const char* o, const int* n) mutable {
          ecrireCellule(place, o, n[0], cellule);
          return cleDeTri(place.tri, cellule);
        },
        "column " + std::to_string(c));
    test::attendreMemesLignes(x.compactes, x.entieres, "sorted on column " + std::to_string(c));
  }
  // A key of the long field's bytes as stored, padding included.
  Paire x(false);
  x.remplir();
  test::attendreMemesTris(
      x.compactes, x.entieres,
      [](const char* o, const int*) {
        return std::optional<std::string>(std::string(o + kLong.position, static_cast<std::size_t>(kLong.largeur)));
      },
      "the long field's bytes");
}

// Rows completed after their adding (a join's second file): a row kept compact already, completed
// twice, and the row just added, then rows added after them.
TEST(LignesCompactes, ARowCompletedAfterItsAddingShowsItsNewBytes) {
  Paire p(true);
  p.remplir();
  const std::string large(static_cast<std::size_t>(kLong.largeur), 'W');
  for (LignesEnregistrements* l : {&p.compactes, &p.entieres}) {
    std::memcpy(l->octetsGardes(1) + kLong.position, large.data(), large.size());
    std::memcpy(l->octetsGardes(kRangees - 1) + kCourt.position, "completed", 9);
  }
  // Read between the completions: an image made before is not what the row shows after.
  EXPECT_EQ(p.compactes.cellule(1, 3).toStdString(), large);
  for (LignesEnregistrements* l : {&p.compactes, &p.entieres}) {
    std::memcpy(l->octetsGardes(1) + kRegle.position, "  r", 3);
    std::memcpy(l->octetsGardes(1) + kLong.position + 2, "  ", 2);
  }
  for (int k = 0; k < 3; ++k) p.ajouter(900 + k, rangee(k));
  std::string attendue = rangee(1);
  attendue.replace(static_cast<std::size_t>(kLong.position), large.size(), large);
  attendue.replace(static_cast<std::size_t>(kLong.position) + 2, 2, "  ");
  attendue.replace(static_cast<std::size_t>(kRegle.position), 3, "  r");
  EXPECT_EQ(std::string(p.compactes.octetsDeRangee(1), kOctets), attendue);
  test::attendreMemesLignes(p.compactes, p.entieres, "rows completed");
  EXPECT_EQ(p.compactes.cellule(kRangees - 1, 1).toStdString(), "completed");
}

// Rows copied whole from other rows (compact or whole, into rows laid out alike or otherwise) read as
// the rows copied, a row completed after its adding and the last rows kept whole included; bytes
// written in place after (between the long texts of a row kept compact, inside a long text, in the
// rows kept whole) show, and rows added after the copy follow them. Rows of other bytes per row are
// not copied.
TEST(LignesCompactes, RowsCopiedWholeReadAsTheRowsCopiedAndTakeBytesWrittenInPlace) {
  Paire source(true);
  source.remplir();
  const std::string large(static_cast<std::size_t>(kLong.largeur), 'W');
  for (LignesEnregistrements* l : {&source.compactes, &source.entieres})
    std::memcpy(l->octetsGardes(2) + kLong.position, large.data(), large.size());
  source.compactes.inverser();
  struct Cas {
    const char* nom;
    const LignesEnregistrements& de;
    std::shared_ptr<const DescriptionLignes> vers;
  };
  const Cas cas[] = {{"compact into compact", source.compactes, compacte()},
                     {"compact into whole", source.compactes, test::gardeeEntiere(compacte())},
                     {"whole into compact", source.entieres, compacte()},
                     {"whole into whole", source.entieres, test::gardeeEntiere(compacte())}};
  for (const Cas& c : cas) {
    LignesEnregistrements copie(c.vers);
    std::memcpy(copie.ajouter(1), rangee(0).data(), kOctets);
    ASSERT_TRUE(copie.copierRangees(c.de)) << c.nom;
    ASSERT_EQ(copie.lignesGardees(), kRangees) << c.nom;
    std::vector<int> enOrdre(kRangees);
    for (int k = 0; k < kRangees; ++k) enOrdre[static_cast<std::size_t>(k)] = 100 + k;
    EXPECT_EQ(copie.numerosAffiches(), enOrdre) << c.nom << ": every row, in adding order";
    test::attendreMemesLignes(copie, source.entieres, c.nom);

    // Bytes written: the Integer and the date between the long texts, a long text, the text of 10,
    // on a row kept compact (read before, so that an image of it is held), a completed one, the last.
    LignesEnregistrements attendues(test::gardeeEntiere(compacte()));
    ASSERT_TRUE(attendues.copierRangees(source.entieres));
    copie.octetsDeRangee(5);
    for (LignesEnregistrements* l : {&copie, &attendues}) {
      l->ecrireOctets(5, 20, "", 2);
      l->ecrireOctets(5, 92, "01/01/2001", 10);
      l->ecrireOctets(7, static_cast<std::size_t>(kLong.position) + 1, "zz", 2);
      l->ecrireOctets(2, static_cast<std::size_t>(kDix.position), "dix", 3);
      l->ecrireOctets(kRangees - 1, 20, "", 2);
    }
    EXPECT_EQ(std::string(copie.octetsDeRangee(5) + 92, 10), "01/01/2001") << c.nom;
    for (int k = 0; k < 3; ++k)
      for (LignesEnregistrements* l : {&copie, &attendues}) std::memcpy(l->ajouter(900 + k), rangee(k).data(), kOctets);
    test::attendreMemesLignes(copie, attendues, std::string(c.nom) + ", bytes written, rows added");
  }
  auto autre = std::make_shared<DescriptionLignes>(*compacte());
  autre->octets = kOctets + 1;
  autre->textesLongs.clear();
  LignesEnregistrements autres(autre);
  EXPECT_FALSE(autres.copierRangees(source.compactes));
  EXPECT_EQ(autres.lignesGardees(), 0);
}

// Rows filled again keep the widths measured on the fill before for the rows unchanged: a row whose
// long text changed, even to another of the same length, is measured again.
TEST(LignesCompactes, WidthsCarriedOverMeasureAgainARowWhoseLongTextChanged) {
  const auto avance = test::avancePolice();
  const auto remplir = [](Paire& p, const char* troisieme) {
    const char* textes[] = {"ab", "abc", troisieme, "a", "abd"};
    int n = 1;
    for (const char* t : textes) {
      std::string o = rangee(0);
      std::string champ(t);
      champ.resize(static_cast<std::size_t>(kLong.largeur), ' ');
      o.replace(static_cast<std::size_t>(kLong.position), champ.size(), champ);
      p.ajouter(n++, o);
    }
  };
  Paire avant(false), apres(false);
  remplir(avant, "abcd");
  for (int c = 0; c < compacte()->colonnes; ++c) {
    avant.compactes.textesLesPlusLargesEnPixels(c, avance);
    avant.entieres.textesLesPlusLargesEnPixels(c, avance);
  }
  ASSERT_EQ(avant.compactes.textesLesPlusLargesEnPixels(3, avance), QStringList{"abcd"});
  remplir(apres, "WWWW");
  apres.compactes.reprendreLargeurs(avant.compactes);
  apres.entieres.reprendreLargeurs(avant.entieres);
  EXPECT_EQ(apres.compactes.textesLesPlusLargesEnPixels(3, avance), QStringList{"WWWW"});
  test::attendreMemesLignes(apres.compactes, apres.entieres, "widths carried over");
}

}  // namespace
}  // namespace korvel::ui
