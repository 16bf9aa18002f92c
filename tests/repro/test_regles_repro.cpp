// The reproduction register apart from its window: the period and herd tests, the cells of an event
// row, the sort keys, the column settings, and the deletion of an event with the exact bytes of
// every record it touches.
#include <QFont>
#include <QFontMetricsF>
#include <filesystem>
#include <map>

#include "Codec.h"
#include "Coupures.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrAgenda.h"
#include "EnrGenea.h"
#include "Essai.h"
#include "EtatFemelles.h"
#include "Ferme.h"
#include "Fichiers.h"
#include "LignesEnregistrements.h"
#include "FichierEnregistrements.h"
#include "Parametres.h"
#include "ChampsBruts.h"
#include "ReglesRepro.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

using namespace repro;

// Base of the tests that need data files. Its one helper fills the animal file, and the cell tests
// below name these animals by their number in that file.
class ReglesRepro : public test::EssaiFenetres {
 protected:
  // Two ewes: 1, of band 7, named with leading blanks; 2, of band 12, whose national number starts
  // with a blank and holds a letter beyond ASCII, named `nom2`.
  static void deuxBrebis(const std::string& nom2) {
    // The numbers 1 and 2 come from the order of insertion, so this must run before a test adds an
    // animal of its own. Tests that write NumAnimal 1 or 2 into events depend on it.
    auto a = test::brebisVierge("FR4000012345");
    a.identite.Bande = 7;
    a.identite.Ordre = "  Rosette";
    test::ajouterAnimal(a);  // 1
    auto b = test::brebisVierge(" FR40000é6789");
    b.identite.Bande = 12;
    b.identite.Ordre = nom2;
    test::ajouterAnimal(b);  // 2
  }
};

// --- The period -----------------------------------------------------------------------------------

TEST(PeriodeRepro, ReferenceDateOfAnEvent) {
  // `quoi` labels the case in a failure, `date`, `voir` and `terme` are the three dates given to
  // the event, and `liste` is the answer expected of dansPeriode.
  struct Cas {
    const char* quoi;
    const char* date;
    const char* voir;
    const char* terme;
    bool liste;
  };
  // The period 17/03/2023 to 15/03/2024.
  const std::vector<Cas> cas = {
      {"inside", "01/06/2023", "18/06/2023", "__/__/____", true},
      {"after the end, its heat check inside", "20/03/2024", "01/03/2024", "__/__/____", false},
      {"a mating before, its heat check inside", "01/03/2023", "18/03/2023", "__/__/____", true},
      {"the same with its term before the period", "01/03/2023", "18/03/2023", "10/03/2023", false},
      {"the same with its term inside", "01/03/2023", "18/03/2023", "24/07/2023", true},
      {"before, heat check empty: the mask sorts after every date", "01/01/2020", "__/__/____", "__/__/____", true},
      {"before, heat check and term blank", "01/01/2020", "", "", false},
      {"inside, heat check and term blank", "01/01/2024", "", "", true},
      {"on the first day", "17/03/2023", "__/__/____", "__/__/____", true},
      {"on the last day", "15/03/2024", "__/__/____", "__/__/____", true},
      {"the day before the first, blank heat check", "16/03/2023", "", "", false},
  };
  for (const Cas& c : cas) {
    // The bounds are year-month-day keys, so they order as text. A date past the end is refused
    // even when the heat check is inside. Before the start, a heat check of 18/03/2023 brings in a
    // mating of 01/03/2023, unless its term is a date before the start, as 10/03/2023 is. Both end
    // days count as inside.
    EnrRepro e = test::evenementRepro(1, "FR1", 2, c.date, c.voir, c.terme);
    EXPECT_EQ(dansPeriode(e, "20230317", "20240315"), c.liste) << c.quoi;
  }
}

// The reload tests the period on the dates as stored, the decoded records giving the same answer
// (dansPeriode), whatever their blanks, masks and characters, and whatever the bounds.
TEST_F(ReglesRepro, TheReloadTestsThePeriodOnTheStoredDatesAsOnTheDecodedRecords) {
  // The three raw dates of one event. They are stored as given, so malformed texts reach the files
  // too.
  struct Dates {
    const char* date;
    const char* voir;
    const char* terme;
  };
  // The first ten are the situations of the previous test. The others are shapes a careless parser
  // would read differently from stored bytes and from decoded text: a leading blank, a date cut
  // short, day 00, shifted digits, a letter in place of a digit, a character beyond ASCII, years
  // at the far end.
  const std::vector<Dates> dates = {
      {"01/06/2023", "18/06/2023", "__/__/____"},
      {"20/03/2024", "01/03/2024", "__/__/____"},
      {"01/03/2023", "18/03/2023", "10/03/2023"},
      {"01/03/2023", "18/03/2023", "24/07/2023"},
      {"01/01/2020", "__/__/____", "__/__/____"},
      {"01/01/2020", "", ""},
      {"01/01/2024", "", ""},
      {"17/03/2023", "__/__/____", "__/__/____"},
      {"15/03/2024", "__/__/____", "__/__/____"},
      {"16/03/2023", "", ""},
      {" 1/06/2023", "18/06/2023", ""},
      {"01/06/2023", "18/06/202", "24/07/2023"},
      {"01/03/2023", "18/03/2023", "00/03/2023"},
      {"01/03/2023", "18/03/2023", "  10/03/20"},
      {"01/03/2023", "18/03/2023", "0010/03/20"},
      {"01/03/2023", "18/03/2023", "3"},
      {"01/03/2023", "18/03/2023", "x1/01/2000"},
      {"01/03/2023", "é8/03/2023", "10/03/2023"},
      {"01/0é/2023", "", ""},
      {"", "", ""},
      {"01/06/2023", "31/12/2999", "31/12/2999"},
      {"9/06/9999 ", "__/__/____", ""},
      {" 9/06/9999", "__/__/____", ""},
  };
  for (std::size_t k = 0; k < dates.size(); ++k) {
    // Starting at 10 keeps the suffix at two digits, so the numbers run from FR0000000010 to
    // FR0000000032 with one length.
    const std::string numero = "FR00000000" + std::to_string(10 + k);
    const int a = test::ajouterAnimal(test::brebisVierge(numero));
    // One animal and one event are added per turn, so event n carries dates[n - 1]. The loops
    // below count on this when they read events 1 to dates.size().
    test::ajouterEvenementRepro(test::evenementRepro(a, numero, 2, dates[k].date, dates[k].voir, dates[k].terme));
  }
  const FichierEnregistrements<EnrRepro> evenements{std::string(compteurs::Repro.fichier)};
  // Besides the usual period these bounds cover a missing start, a missing end, neither, a start
  // of seven characters, an end holding a letter beyond ASCII, and a start later than the end.
  const std::vector<std::pair<std::string, std::string>> bornes = {
      {"20230317", "20240315"}, {"", "20240315"},         {"20230317", ""},        {"", ""},
      {"2023031", "20240315"},  {"20230317", "2024031é"}, {"20240315", "20230317"}};
  // For one pair of bounds the decoded records give the expected list, then the visiting path and
  // the row-keeping path must both return it. The vectors are compared whole, so record order and
  // repeats count as well.
  for (const auto& [debut, fin] : bornes) {
    std::vector<int> attendus, listes;
    for (int n = 1; n <= static_cast<int>(dates.size()); ++n)
      if (dansPeriode(evenements.lire(n), debut, fin)) attendus.push_back(n);
    // Option 0 and `false` set the herd and exited filters. The animals are plain blank ewes, so
    // the dates alone are meant to decide.
    parcourirPeriode(debut, fin, 0, false, [&](int n, const LigneEvenement&) { listes.push_back(n); });
    EXPECT_EQ(listes, attendus) << debut << " - " << fin;
    ui::LignesEnregistrements lignes(descriptionEvenements());
    garderPeriode(lignes, debut, fin, 0, false);
    EXPECT_EQ(lignes.numerosAffiches(), attendus) << debut << " - " << fin;
  }
  // Some events in, some out.
  std::vector<int> periode;
  parcourirPeriode("20230317", "20240315", 0, false, [&](int n, const LigneEvenement&) { periode.push_back(n); });
  // Guards the comparisons above: they would prove little if the usual period listed nothing, or
  // if it listed the whole file.
  EXPECT_FALSE(periode.empty());
  EXPECT_LT(periode.size(), dates.size());
}

// Events listed by the reload, by female and filters.
TEST_F(ReglesRepro, HerdAndExitedFiltersOfTheReload) {
  // The animal fields that decide whether her events are listed: Reserve1 for the herd, Statut
  // with NbAnimaux for an exit, Sexe, and the national number for a deletion.
  struct Femelle {
    const char* numero;
    int reserve1;
    const char* statut;
    const char* nbAnimaux;
    const char* sexe;
  };
  const std::vector<Femelle> femelles = {
      {"FR0000000001", 0, " ", "1", "F"},    // 1 dairy, present
      {"FR0000000002", 1, " ", "1", "F"},    // 2 suckler, present
      {"FR0000000003", 0, "S", "", "F"},     // 3 exited
      {"FR0000000004", 0, "S", "1", "F"},    // 4 exited but counted as one animal
      {"FR0000000005", 0, " ", "1", "FF"},   // 5
      {"FR0000000006", 0, " ", "1", "FM"},   // 6
      {"FR0000000007", 0, " ", "1", "MF"},   // 7 not a female
      {"@@@", 0, " ", "1", "F"},             // 8 deleted
  };
  for (const Femelle& f : femelles) {
    auto a = test::brebisVierge(f.numero);
    a.identite.Reserve1 = static_cast<std::int16_t>(f.reserve1);
    a.identite.Statut = f.statut;
    a.identite.NbAnimaux = f.nbAnimaux;
    a.identite.Sexe = f.sexe;
    test::ajouterAnimal(a);
  }
  // Event n belongs to animal n here, so the lists expected below can be read as event numbers or
  // as animal numbers. The date lies well inside the period, which leaves the decision to the
  // filters.
  for (int n = 1; n <= 8; ++n) test::ajouterEvenementRepro(test::evenementRepro(n, "FR", 1, "01/06/2023"));
  test::ajouterEvenementRepro(test::evenementRepro(0, "FR", 1, "01/06/2023"));      // 9 names no female
  test::ajouterEvenementRepro(test::evenementRepro(1, "@@@", 1, "01/06/2023"));     // 10 deleted
  test::ajouterEvenementRepro(test::evenementRepro(40, "FR", 1, "01/06/2023"));     // 11 past the animal file

  // Runs the reload with a herd option and the exited switch, and returns the event numbers in the
  // order visited.
  const auto listes = [](int option, bool sortis) {
    std::vector<int> r;
    parcourirPeriode("20230317", "20240315", option, sortis, [&](int n, const LigneEvenement&) { r.push_back(n); });
    return r;
  };
  // Animal 3 is dropped for its status S with a blank count, while animal 4 has the same status
  // but a count of 1 and stays. 7 fails on its sex, 8 is deleted, and 9 to 11 have no usable
  // animal or event.
  EXPECT_EQ(listes(0, false), (std::vector<int>{1, 2, 4, 5, 6}));
  // Asking for exited animals adds only event 3. Deleted records and animals that are not female
  // stay out.
  EXPECT_EQ(listes(0, true), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Option 1 keeps the animals whose Reserve1 is 0 and option 2 those at 1. An option outside the
  // known ones, such as 3, lists nothing rather than everything.
  EXPECT_EQ(listes(1, false), (std::vector<int>{1, 4, 5, 6}));
  EXPECT_EQ(listes(2, true), (std::vector<int>{2}));
  EXPECT_TRUE(listes(3, true).empty());
}

// The reload reads the animals' and the events' fields on their stored bytes: it lists the events
// the decoded records would, whatever those bytes.
TEST_F(ReglesRepro, TheReloadListsTheEventsOfTheDecodedRecordsWhateverTheirBytes) {
  // One field to overwrite and the bytes to put there.
  struct Cas {
    const char* champ;  // of the animal's record, or "Evenement" for the event's NumNational
    std::string octets;
  };
  // Built by count because a NUL inside a plain literal would end the string when it is converted
  // from a C string.
  const std::string nul(1, '\0');
  // The texts are written at the full width of their field, for example 20 bytes for a national
  // number, padded here by hand. A shorter text would leave old bytes behind it, a longer one
  // would run into the next field.
  const std::vector<Cas> cas = {
      {"Sexe", "F  "},
      {"Sexe", " F "},
      {"Sexe", "  F"},
      {"Sexe", nul + "F "},
      {"Sexe", "f  "},
      {"Sexe", "   "},
      {"Sexe", " M "},
      {"Statut", nul},
      {"Statut", "S"},
      {"Statut", " "},
      {"NumNational", std::string(20, '\0')},
      {"NumNational", nul + "FR4000000001" + std::string(7, ' ')},
      {"NumNational", "@@@" + std::string(17, ' ')},
      {"NumNational", "@@ FR4000000001" + std::string(5, ' ')},
      {"Evenement", std::string(20, '\0')},
      {"Evenement", nul + "FR" + std::string(17, ' ')},
      {"Evenement", "@@@FR" + std::string(15, ' ')},
      {"Evenement", " @@@" + std::string(16, ' ')},
  };
  // Record lengths, used to turn a record number into a file offset: (number - 1) * length +
  // position of the field.
  const int animal = FichierEnregistrements<EnrIdentite>::longueur();
  const int evenement = FichierEnregistrements<EnrRepro>::longueur();
  for (const Cas& c : cas) {
    auto a = test::brebisVierge("FR4000000001");
    // A blank count lets a filled status really take the animal out. With a count of 1 the status
    // S would be ignored, as the previous test shows, and the Statut cases would check nothing.
    a.identite.NbAnimaux = "";
    const int n = test::ajouterAnimal(a);
    const int e = test::ajouterEvenementRepro(test::evenementRepro(n, "FR4000000001", 1, "01/06/2023", "18/06/2023"));
    // The view makes this a comparison of characters; two const char pointers would be compared by
    // address.
    const bool duFichierAnimaux = std::string_view(c.champ) != "Evenement";
    const int position =
        duFichierAnimaux ? champ<EnrIdentite>(c.champ).position : champ<EnrRepro>("NumNational").position;
    // Writes the bytes straight into the file, past the encoding of records, since setting the
    // decoded field could not be relied on to store a NUL or a leading blank as such.
    ASSERT_TRUE(ecrireBloc(duFichierAnimaux ? chemins::Identites : chemins::Repro,
                           static_cast<std::uint64_t>((duFichierAnimaux ? n : e) - 1) *
                                   static_cast<std::uint64_t>(duFichierAnimaux ? animal : evenement) +
                               static_cast<std::uint64_t>(position),
                           c.octets));
  }
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  const FichierEnregistrements<EnrRepro> evenements{std::string(compteurs::Repro.fichier)};
  for (bool sortis : {false, true}) {
    // The listing rule written out again on decoded records: the event is not deleted, the trimmed
    // sex starts with a capital F, the animal is not deleted, and she has no status unless exited
    // animals are wanted. The count of animals needs no test because it is blank in these records.
    std::vector<int> attendus;
    for (int n = 1; n <= static_cast<int>(cas.size()); ++n) {
      const EnrRepro e = evenements.lire(n);
      if (estSupprime(e.NumNational)) continue;
      const EnrIdentite f = identites.lire(e.NumAnimal);
      const std::string sexe = rogner(f.Sexe);
      if (sexe.empty() || sexe[0] != 'F' || estSupprime(f.NumNational)) continue;
      if (!sortis && !rogner(f.Statut).empty()) continue;
      attendus.push_back(n);
    }
    ui::LignesEnregistrements lignes(descriptionEvenements());
    garderPeriode(lignes, "20230101", "20231231", 0, sortis);
    std::vector<int> listes = lignes.numerosAffiches();
    // Only which events are listed matters here, not their order.
    std::sort(listes.begin(), listes.end());
    EXPECT_EQ(listes, attendus) << sortis;
    // With 18 cases the expected list must hold between 5 and 13 events, so neither an empty list
    // nor a full one can make the test pass.
    EXPECT_GT(attendus.size(), 4u);
    EXPECT_LT(attendus.size(), cas.size() - 4);
  }
}

// --- The cells of a row -----------------------------------------------------------------------------

TEST_F(ReglesRepro, CellsOfAnEventOfEachKind) {
  // The female is passed to the row writer directly, so no file is read and the event's animal
  // number 4 need not exist.
  EnrIdentite f = EnrIdentite::disposition().vierge();
  f.NumNational = "FR4000012345";
  f.Bande = 3;
  f.Ordre = "Rosette";
  // What differs from one kind of event to another: the date columns filled, by column number, and
  // which of the two dates shown in red applies.
  struct Cas {
    int type;
    std::map<int, std::string> dates;  // column -> text
    bool rouge8, rouge14;
  };
  // The event's own date moves with its kind: column 7 for 1 and 5, column 9 for 2 to 4, then 11
  // to 15 for 6 to 10. Column 14 holds the expected term of kinds 2 to 4, in red, but the real
  // date of kind 9, which is not red.
  const std::vector<Cas> cas = {
      {1, {{7, "01/06/2023"}, {8, "18/06/2023"}}, true, false},
      {5, {{7, "01/06/2023"}, {8, "18/06/2023"}}, true, false},
      {2, {{9, "01/06/2023"}, {8, "18/06/2023"}, {14, "24/10/2023"}}, true, true},
      {3, {{9, "01/06/2023"}, {8, "18/06/2023"}, {14, "24/10/2023"}}, true, true},
      {4, {{9, "01/06/2023"}, {8, "18/06/2023"}, {14, "24/10/2023"}}, true, true},
      {6, {{11, "01/06/2023"}}, false, false},
      {7, {{12, "01/06/2023"}}, false, false},
      {8, {{13, "01/06/2023"}}, false, false},
      {9, {{14, "01/06/2023"}}, false, false},
      {10, {{15, "01/06/2023"}}, false, false},
  };
  for (const Cas& c : cas) {
    // Kinds 2 to 4 alone receive a term, and kinds 1 to 5 a heat check. The others get the empty
    // mask, which must show as an empty cell and not as underscores.
    const bool saillie = c.type >= 2 && c.type <= 4;
    const bool voir = c.type <= 5;
    EnrRepro e = test::evenementRepro(4, "FR4000012345", c.type, "01/06/2023", voir ? "18/06/2023" : "__/__/____",
                                      saillie ? "24/10/2023" : "__/__/____");
    e.Lot = "0001 Brebis";
    e.Categorie = "Brebis lait";
    e.Observation = "Echographie positive";
    e.NumMedic = 2;
    LigneEvenement l;
    ecrireLigneEvenement(e, 12, f, l);
    // The braces make the cells empty at first, so a column not filled below is required to be
    // empty. That covers column 10 and the date columns foreign to this kind.
    std::array<std::string, kColonnesEvenements> attendu{};
    attendu[0] = "12";
    attendu[1] = "4";
    attendu[2] = "FR4000012345";
    // Band 3 is shown on two digits, as 03.
    attendu[3] = "03";
    attendu[4] = "Rosette";
    attendu[5] = "0001 Brebis";
    attendu[6] = "Brebis lait";
    for (const auto& [col, t] : c.dates) attendu[static_cast<std::size_t>(col)] = t;
    attendu[16] = "Echographie positive";
    // A NumMedic of 2 shows as Oui: the cell tells whether there is a number, not which one. The
    // event is given no NumOrdo, hence Non in the next column.
    attendu[17] = "Oui";
    attendu[18] = "Non";
    EXPECT_EQ(l.cellules, attendu) << "kind " << c.type;
    EXPECT_EQ(l.colonne8Rouge, c.rouge8) << "kind " << c.type;
    EXPECT_EQ(l.colonne14Rouge, c.rouge14) << "kind " << c.type;
  }
}

// The rows kept as the files' bytes show, cell by cell, what the rule writes of the decoded records;
// a cell read straight from the bytes (the sort's keys) and the red dates agree with it; the second
// number of a row is its female's, 0 for an event naming no animal of the files.
TEST_F(ReglesRepro, KeptRowsShowTheCellsOfTheirEvents) {
  deuxBrebis("Éole");
  struct Cas {
    int animal, type;
    const char *voir, *terme, *lot;
  };
  // Twelve events, numbered 1 to 12 in this order. They cover the ten kinds with dates, masks and
  // blanks mixed; the last two name animal 40, past the two in the file, and animal -3.
  const std::vector<Cas> cas = {
      {1, 1, "18/06/2023", "__/__/____", "0001 Brebis"},
      {2, 2, "18/06/2023", "24/10/2023", " Génisses "},
      {1, 3, "__/__/____", "", ""},
      {2, 4, "18/06/2023", "24/10/2023", "0002"},
      {1, 5, "", "24/10/2023", "0001"},
      {2, 6, "__/__/____", "__/__/____", "0001"},
      {1, 7, "18/06/2023", "24/10/2023", "0001"},
      {2, 8, "", "", "0001"},
      {1, 9, "18/06/2023", "24/10/2023", "0001"},
      {2, 10, "", "", "0001"},
      {40, 9, "", "", "0001"},
      {-3, 2, "18/06/2023", "24/10/2023", "0003"},
  };
  for (const Cas& c : cas) {
    EnrRepro e = test::evenementRepro(c.animal, "FR", c.type, "01/06/2023", c.voir, c.terme);
    e.Lot = c.lot;
    e.Categorie = "Brebis lait";
    // Remarks, NumMedic and NumOrdo vary with the kind so that both outcomes of their columns
    // occur: kind 3 gives a NumMedic of 0 and kind 4 gives 1.
    e.Observation = c.type % 2 ? "Echographie positive" : "";
    e.NumMedic = static_cast<std::int16_t>(c.type % 3);
    e.NumOrdo = static_cast<std::int16_t>(c.type % 2);
    test::ajouterEvenementRepro(e);
  }
  test::ajouterEvenementRepro(test::evenementRepro(1, "@@@", 1, "01/06/2023"));  // 13 deleted

  ui::LignesEnregistrements lignes(descriptionEvenements());
  // Neither sorted nor unique on purpose: the rows must follow the order requested, repeats
  // included.
  const std::vector<int> numeros = {13, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 99};
  garderEvenements(lignes, numeros, false);
  ASSERT_EQ(lignes.lignes(), 13);  // 13 deleted and 99 past the count give none, 3 is shown twice
  const FichierEnregistrements<EnrRepro> evenements{std::string(compteurs::Repro.fichier)};
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  // The event numbers expected row by row, that is `numeros` without 13 and 99.
  const std::vector<int> montres = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3};
  std::string tampon, cellule;
  for (int i = 0; i < lignes.lignes(); ++i) {
    const int n = lignes.numero(i);
    EXPECT_EQ(n, montres[static_cast<std::size_t>(i)]);
    const EnrRepro e = evenements.lire(n);
    // Animals 40 and -3 have no record, so their cells are expected as those of a blank identity;
    // reading such a number from the file would not be a valid reference.
    const bool connue = e.NumAnimal == 1 || e.NumAnimal == 2;
    const EnrIdentite f = connue ? identites.lire(e.NumAnimal) : EnrIdentite::disposition().vierge();
    LigneEvenement attendu;
    ecrireLigneEvenement(e, n, f, attendu);
    const std::vector<std::string>& textes = lignes.textesLigne(i);
    for (int c = 0; c < kColonnesEvenements; ++c) {
      EXPECT_EQ(textes[static_cast<std::size_t>(c)], attendu.cellules[static_cast<std::size_t>(c)])
          << "event " << n << ", column " << c;
      // Reading a cell straight from the kept bytes may be declined, but only for the columns that
      // are no sort key: 0, 1, 10 and those from 16 on. A refusal for a text or date column would
      // leave the sort without its key.
      if (celluleGardee(lignes.octets(i), c, tampon, cellule))
        EXPECT_EQ(cellule, attendu.cellules[static_cast<std::size_t>(c)]) << "event " << n << ", column " << c;
      else
        EXPECT_TRUE(c < 2 || c == 10 || c > 15) << "column " << c;
    }
    // The red flags are packed in one byte: bit 1 is for column 8 and bit 2 for column 14.
    const std::uint8_t rouges = rougesEvenement(lignes.octets(i));
    EXPECT_EQ((rouges & 1) != 0, attendu.colonne8Rouge) << "event " << n;
    EXPECT_EQ((rouges & 2) != 0, attendu.colonne14Rouge) << "event " << n;
    // The second number is the animal number as the event stores it when it is at least 1, so
    // animal 40 gives 40 although it has no record, and -3 gives 0.
    EXPECT_EQ(lignes.numero(i, 1), e.NumAnimal >= 1 ? static_cast<int>(e.NumAnimal) : 0) << "event " << n;
  }

  // The reload keeps the rows the period visits, in record order, with the same cells.
  ui::LignesEnregistrements periode(descriptionEvenements());
  garderPeriode(periode, "20230317", "20240315", 0, false);
  std::vector<std::pair<int, LigneEvenement>> visitees;
  // The rows are copied into `visitees` because the callback only receives a reference to the row
  // being visited.
  parcourirPeriode("20230317", "20240315", 0, false,
                   [&](int r, const LigneEvenement& l) { visitees.emplace_back(r, l); });
  ASSERT_EQ(periode.lignes(), static_cast<int>(visitees.size()));
  // Of the 13 events, 11 and 12 have no known female and 13 is deleted, which leaves 10. Their
  // common date, 01/06/2023, is inside the period.
  ASSERT_EQ(periode.lignes(), 10);
  for (int i = 0; i < periode.lignes(); ++i) {
    EXPECT_EQ(periode.numero(i), visitees[static_cast<std::size_t>(i)].first);
    for (int c = 0; c < kColonnesEvenements; ++c)
      EXPECT_EQ(periode.textesLigne(i)[static_cast<std::size_t>(c)],
                visitees[static_cast<std::size_t>(i)].second.cellules[static_cast<std::size_t>(c)]);
  }
}

// Rows kept of events of animals of every sex, put in another order as a sort puts them: with
// `femellesSeulement` the rows of the animals whose sex does not begin with "F" are left out, as
// garderEvenements leaves them out reading the files.
TEST_F(ReglesRepro, RowsKeptPutInOrderLeaveOutTheAnimalsThatAreNoFemales) {
  const std::string nul(1, '\0');
  // Values with F first, after a blank, second, or behind a NUL, along with an empty field and a
  // small f, to tell apart trimming, case and position.
  const std::vector<std::string> sexes = {"F", " F ", "M", "FM", "MF", "", nul + "F ", "f"};
  std::vector<int> evenements;
  for (std::size_t k = 0; k < sexes.size(); ++k) {
    const std::string numero = "FR40000000" + std::to_string(10 + k);
    auto a = test::brebisVierge(numero);
    const int n = test::ajouterAnimal(a);
    // The sex goes in as raw bytes, padded and cut to the 3 bytes of the field, so the blank and
    // the NUL in front are stored as they are.
    ASSERT_TRUE(ecrireBloc(chemins::Identites,
                           static_cast<std::uint64_t>(n - 1) *
                                   static_cast<std::uint64_t>(FichierEnregistrements<EnrIdentite>::longueur()) +
                               static_cast<std::uint64_t>(champ<EnrIdentite>("Sexe").position),
                           (sexes[k] + "   ").substr(0, 3)));
    evenements.push_back(test::ajouterEvenementRepro(test::evenementRepro(n, numero, 1, "01/06/2023")));
  }
  // Two events with no animal record, numbers 0 and 40. They are kept when all events are wanted
  // and must go when only females are.
  evenements.push_back(test::ajouterEvenementRepro(test::evenementRepro(0, "FR1", 1, "01/06/2023")));
  evenements.push_back(test::ajouterEvenementRepro(test::evenementRepro(40, "FR2", 1, "01/06/2023")));
  ui::LignesEnregistrements gardees(descriptionEvenements());
  // Keeps the rows without the female filter, so leaving animals out is entirely the work of
  // rangeesEvenements below.
  garderEvenements(gardees, evenements, false);
  ASSERT_EQ(gardees.lignes(), static_cast<int>(evenements.size()));
  // The reverse of the order kept, so returning the rows in their present order would be noticed.
  std::vector<int> ordre(evenements.rbegin(), evenements.rend());
  for (bool femellesSeulement : {true, false}) {
    // The result is a list of row indexes into `gardees`, not event numbers; numeroDeRangee turns
    // them back into numbers. It may also hold nothing, hence the assertion before it is
    // dereferenced.
    const auto rangees = rangeesEvenements(gardees, ordre, femellesSeulement);
    ASSERT_TRUE(rangees) << femellesSeulement;
    std::vector<int> obtenus;
    for (int r : *rangees) obtenus.push_back(gardees.numeroDeRangee(r));
    ui::LignesEnregistrements lues(descriptionEvenements());
    // The reference: the same numbers read again from the files in the same order and with the
    // same filter.
    garderEvenements(lues, ordre, femellesSeulement);
    EXPECT_EQ(obtenus, lues.numerosAffiches()) << femellesSeulement;
  }
  // Fixes the count as well, since the two paths could agree and both be mistaken. M, MF, the
  // empty sex, the sex behind a NUL, the small f and the two events without an animal are left
  // out.
  const auto femelles = rangeesEvenements(gardees, ordre, true);
  EXPECT_EQ(femelles->size(), 3u);  // "F", " F " and "FM"
}

// The widths the rows' rule measures straight from their bytes are, column by column, those of the
// cells the rule writes, for events of every kind: identities, lots and remarks of every length,
// letters beyond ASCII, dates present or not, bands of one and two digits.
TEST_F(ReglesRepro, TheWidthsMeasuredFromTheBytesAreThoseOfTheCells) {
  deuxBrebis("Éole des prés");
  std::vector<int> numeros;
  for (int type = 1; type <= 10; ++type)
    for (bool terme : {false, true}) {
      // Two events per kind, 20 in all, shared between the two ewes by the parity of the kind. One
      // of the pair has a date with a leading blank and no term, the other a full date and a term.
      EnrRepro e = test::evenementRepro(type % 2 + 1, "FR", type, terme ? "01/06/2023" : " 2/06/2023",
                                        type % 3 ? "18/06/2023" : "__/__/____", terme ? "24/10/2023" : "__/__/____");
      // Lots grow with the kind and remarks run from 3 to 30 letters before their ending, in wide
      // m or narrow i, so a width guessed from the number of characters would not match.
      e.Lot = std::string(static_cast<std::size_t>(type), 'W') + " lot";
      e.Categorie = terme ? "Brebis lait" : "Agnelles";
      e.Observation = std::string(static_cast<std::size_t>(3 * type), terme ? 'i' : 'm') + " à revoir";
      e.NumMedic = static_cast<std::int16_t>(terme);
      e.NumOrdo = static_cast<std::int16_t>(type % 2);
      numeros.push_back(test::ajouterEvenementRepro(e));
    }
  ui::LignesEnregistrements lignes(descriptionEvenements());
  garderEvenements(lignes, numeros, false);
  ASSERT_EQ(lignes.lignes(), static_cast<int>(numeros.size()));

  // The widths of a font's characters, for the texts the rule writes (UTF-8) and for the bytes
  // of the stored ones (Windows-1252).
  const QFontMetricsF fm(QFont{});
  // The measuring tables are filled here from a real font, in the form the rule expects to receive
  // them.
  ui::MesureTextes m;
  m.avance = [&fm](char16_t u) { return fm.horizontalAdvance(QChar(u)); };
  // Adds the advance of the characters one by one. Measuring the whole string at once could apply
  // kerning and give another total than a rule that adds widths per byte.
  const auto largeur = [&m](const std::string& utf8) {
    qreal x = 0;
    for (const QChar ch : QString::fromStdString(utf8)) x += m.avance(ch.unicode());
    return x;
  };
  for (std::size_t u = 0; u < m.table.size(); ++u) {
    // `table` is indexed by character code, `stocke` by stored byte. They differ where
    // Windows-1252 departs from Unicode: byte 0x80 is the euro sign, whose code is 0x20AC.
    m.table[u] = m.avance(static_cast<char16_t>(u));
    if (u < 128) m.asciiLePlusLarge = std::max(m.asciiLePlusLarge, m.table[u]);
    // The byte needs a variable of its own because the view passed to the decoder points to it.
    const char octet = static_cast<char>(u);
    std::string texte;
    depuisCp1252Dans(std::string_view(&octet, 1), texte);
    m.stocke[u] = largeur(texte);
    // The two maxima must cover what their tables hold, ASCII for one and the stored bytes for the
    // other, as they are part of what the rule is given.
    m.stockeLePlusLarge = std::max(m.stockeLePlusLarge, m.stocke[u]);
  }
  const auto& mesurer = descriptionEvenements()->mesurer;
  ASSERT_TRUE(mesurer);
  for (int i = 0; i < lignes.lignes(); ++i) {
    // The event number and the animal number are kept beside the bytes of the row, so they are
    // handed over separately.
    const int nums[2] = {lignes.numero(i, 0), lignes.numero(i, 1)};
    std::array<qreal, kColonnesEvenements> plusLarges{}, l{};
    // `l` receives the widths of this row, which are the ones checked. Both arrays start again at
    // zero for each row, so nothing carries over from the one before.
    mesurer(lignes.octets(i), nums, m, plusLarges.data(), l.data());
    // Compared exactly, with no tolerance: the rule has to add up the same advances as the text it
    // stands for.
    for (int c = 0; c < kColonnesEvenements; ++c)
      EXPECT_EQ(l[static_cast<std::size_t>(c)], largeur(lignes.textesLigne(i)[static_cast<std::size_t>(c)]))
          << "event " << nums[0] << ", column " << c;
  }
}

// Every column of the events grid keys its cells as the register sorts them: the text of the
// identity, lot and category columns, the date of the date columns, nothing elsewhere.
TEST(TriRepro, EachColumnKeysItsCellsByItsKind) {
  // Runs one step past both ends of the columns, -1 and kColonnesEvenements, which must give no
  // key rather than read out of range.
  for (int c = -1; c <= kColonnesEvenements; ++c) {
    const bool texte = c >= 2 && c <= 6;
    // Column 10 lies among the date columns but has no sort key.
    const bool date = c >= 7 && c <= 15 && c != 10;
    const auto cleTexte = cleTriEvenement(c, "Agnelles");
    const auto cleDate = cleTriEvenement(c, "24/10/2023");
    // A text that is no date gets a key in the text columns only; in a date column it gives none.
    EXPECT_EQ(cleTexte.has_value(), texte) << c;
    if (texte) {
      EXPECT_EQ(*cleTexte, "Agnelles") << c;
    }
    // A text column keeps a date as typed and does not turn it round, so 24/10/2023 stays as it is
    // there and becomes 20231024 only in a date column.
    if (texte) {
      EXPECT_EQ(cleDate, "24/10/2023") << c;
    }
    if (date) {
      EXPECT_EQ(cleDate, "20231024") << c;
    }
    if (!texte && !date) {
      EXPECT_FALSE(cleDate) << c;
    }
  }
}

TEST(TriRepro, KeysOfTheCells) {
  EXPECT_EQ(cleTriEvenement(5, "0002 Agnelles"), "0002 Agnelles");
  // An empty cell differs by column: a text column gives an empty key, while an empty date in
  // column 14 gives no key at all.
  EXPECT_EQ(cleTriEvenement(5, ""), "");
  EXPECT_EQ(cleTriEvenement(14, "24/10/2023"), "20231024");
  EXPECT_FALSE(cleTriEvenement(14, ""));
  EXPECT_FALSE(cleTriEvenement(10, "01/01/2023"));
  EXPECT_FALSE(cleTriEvenement(16, "Observation"));
  EXPECT_FALSE(cleTriEvenement(0, "12"));
  // Ages compare in days: 179 jours before 6 mois, 45 jours before 2 mois.
  EXPECT_EQ(cleTriFemelle(7, "179 jours"), "0179");
  // Months are turned into days, 183 for six and 213 for seven, then padded to four digits because
  // keys compare as text. Without the padding, 45 would come after 179.
  EXPECT_EQ(cleTriFemelle(7, "6 mois"), "0183");
  EXPECT_EQ(cleTriFemelle(7, "45 jours"), "0045");
  EXPECT_EQ(cleTriFemelle(7, "7 mois"), "0213");
  // An age left blank keys as zero days, so it compares as the youngest.
  EXPECT_EQ(cleTriFemelle(7, ""), "0000");
  EXPECT_EQ(cleTriFemelle(9, "15/02/2024"), "20240215");
  // In the females' grid an empty date keys as empty text, unlike column 14 of the events, which
  // gives no key.
  EXPECT_EQ(cleTriFemelle(9, ""), "");
  EXPECT_EQ(cleTriFemelle(6, "Brebis lait"), "Brebis lait");
}

// --- Column settings -------------------------------------------------------------------------------

TEST_F(ReglesRepro, ColumnSettingsMissingValuesCountAsShown) {
  auto v = lireColonnesRepro();
  // There is no settings file yet, so the values must come out as 1. They are numbered from 1.
  for (int k = 1; k <= kValeursColonnes; ++k) EXPECT_EQ(v[static_cast<std::size_t>(k)], 1) << k;
  // The line starts with a comma, so its first field is empty and belongs to value 1. The 1, 0 and
  // 2 are therefore values 2, 3 and 4, and the values after them are missing.
  test::poser(chemins::ReproParametres, ",1,0,2\r\n");
  v = lireColonnesRepro();
  EXPECT_EQ(v[3], 0);
  EXPECT_EQ(v[4], 2);
  EXPECT_EQ(v[18], 1);
  // Only 0 hides a column. The 2 of value 4 counts as shown, so the test is not for equality with
  // 1.
  EXPECT_TRUE(colonnesReproMasquees(v, 3));
  EXPECT_FALSE(colonnesReproMasquees(v, 4));
  std::filesystem::remove(chemin(chemins::ReproParametres));
  // With the file gone the defaults are back, but `v` still holds what was read before the removal
  // and is what gets written next.
  EXPECT_EQ(lireColonnesRepro()[5], 1);
  v[5] = 0;
  ASSERT_TRUE(ecrireColonnesRepro(v));
  // Value 1 is written as an empty field, which keeps the leading comma. Values 3 and 4 keep their
  // 0 and 2, value 5 is the 0 just set, and the missing ones are now written out as 1.
  EXPECT_EQ(test::octets(chemins::ReproParametres), ",1,0,2,0,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
}

TEST(ImpressionRepro, PrintedColumns) {
  const auto& c = colonnesImprimees();
  // Stops the test here if the list is shorter, since entry 10 is indexed below.
  ASSERT_EQ(c.size(), 13u);
  int total = 0;
  for (const auto& k : c) total += k.largeur;
  EXPECT_EQ(total, 12900);
  EXPECT_EQ(c[10].titre, QStringLiteral("         OBSERVATION"));
  // `source` is the column of the events grid the printed cell comes from: printed column 10 takes
  // the remark, grid column 16. The two numberings are not the same.
  EXPECT_EQ(c[10].source, 16);
  // A column of width 0 stays in the list, so positions in it are not those of the visible columns
  // alone.
  EXPECT_EQ(c[1].largeur, 0);
}

// --- Deletion ---------------------------------------------------------------------------------------

// `base` with `texte` written at `position`.
std::string avec(std::string base, std::size_t position, const std::string& texte) {
  // Overwrites as many bytes as `texte` has, so the length and the offsets of later records do not
  // move. The range must lie inside `base`; past its end the string would grow or throw.
  base.replace(position, texte.size(), texte);
  return base;
}
std::string entier16(int v) {
  // Gives the two bytes of a 16-bit record field, low byte first: 1 becomes 01 00 and -1 becomes
  // FF FF. Going through the unsigned type keeps the shift from spreading the sign.
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}
// The deletion mark padded with blanks to 20 bytes, the full width of the fields it replaces.
// Comparing the padding too shows that nothing of the old text remains.
const std::string kSupprime20 = "@@@                 ";

// Sets up a farm and one ewe, and offers builders for the records a deletion may reach. The tests
// take the files' bytes before and after, then build the expected files by patching the old bytes,
// so a change anywhere else in these files makes the comparison fail.
class SuppressionRepro : public test::EssaiFenetres {
 protected:
  static constexpr const char* kBrebis = "FR4000000001";

  SuppressionRepro() {
    // The farm's EDE indicator (value 12) has ten characters.
    std::vector<ValeurParametre> ferme(19, ValeurParametre::texte(""));
    // Value 12 is at index 11. The lambs' origin is compared with it: FR12345678 marks a lamb born
    // on the farm, an origin such as Marché one that was bought.
    ferme[11] = ValeurParametre::texte("FR12345678");
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(ecrireParametres(chemins::ExplAdmin, ferme));
    brebis_ = test::ajouterAnimal(test::brebisVierge(kBrebis));
  }

  // An animal born on `naissance` whose origin is `origine` and whose dam is `mere`.
  static int agneau(const std::string& numero, const std::string& naissance, const std::string& origine,
                    const std::string& mere) {
    // Born male, so these animals cannot be mistaken for ewes. The origin, birth date, dam and end
    // of the number are what the lambing test varies to tell her lambs from others.
    auto a = test::animalVierge(numero);
    a.identite.Sexe = "M";
    a.identite.DateNaissance = naissance;
    a.identite.Origine = origine;
    a.genea.Ascendant[0].NumNational = mere;
    return test::ajouterAnimal(a);
  }

  void etat(int lactation, int numLactation, const std::string& dateAgnelage) {
    // Replaces the ewe's state record. Sanitaire is filled only to show that undoing an event
    // leaves the rest of the record alone.
    EnrEtat e = EnrEtat::disposition().vierge();
    e.NumNational = kBrebis;
    e.Lactation = static_cast<std::int16_t>(lactation);
    e.NumLactation = static_cast<std::int16_t>(numLactation);
    e.DateAgnelage = dateAgnelage;
    e.Sanitaire = "Mammite";
    test::ecrireEtat(brebis_, e);
  }

  static int lactation(const std::string& agnelage, const std::string& controleBis = "") {
    // NumLactation is 2 in these records whatever the state says, so the tests tell her lactations
    // apart by their lambing date. Cumul is there to reveal an overwrite beyond the intended
    // field.
    EnrLacta l = EnrLacta::disposition().vierge();
    l.NumNational = kBrebis;
    l.NumLactation = 2;
    l.DateAgnelage = agnelage;
    l.DateControleBis = controleBis;
    l.Cumul = "120.5";
    return test::ajouterLactation(l);
  }

  // An agenda entry of `genre` made by act `acte`.
  static int rappel(const std::string& genre, int acte) {
    // The helper that adds an entry takes no act number, so the entry is read back, completed and
    // written again at the same place.
    const int n = test::ajouterEntreeAgenda("01/04/2024", genre, "Objet");
    FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
    EnrAgenda e = agenda.lire(n);
    e.NumActe = static_cast<std::int16_t>(acte);
    EXPECT_TRUE(agenda.ecrire(n, e));
    return n;
  }

  // The bytes of every file the deletion may touch.
  struct Octets {
    // The order of these members must match the list in lire(), which fills them by position.
    std::string repro, agenda, etat, lacta, identites;
  };
  static Octets lire() {
    return {test::octets(chemins::Repro), test::octets(chemins::Agenda), test::octets(chemins::Etat),
            test::octets(chemins::Lacta), test::octets(chemins::Identites)};
  }

  static Resultat supprimer(int r, GenreLigne genre) {
    // The two steps the program separates: planning reads and decides, executing writes. An event
    // that cannot be planned is reported and returned as a failure, so the optional is not
    // dereferenced empty.
    const auto plan = planifierSuppression(r, genre);
    EXPECT_TRUE(plan.has_value());
    if (!plan) return Resultat::echec("");
    int faites = 0;
    return executerSuppression(*plan, faites);
  }

  int brebis_ = 0;
};

TEST_F(SuppressionRepro, ASimpleEventChangesOnlyItsRecordAndItsReproEntries) {
  etat(1, 2, "01/03/2024");
  lactation("01/03/2024");
  const int r = test::ajouterEvenementRepro(test::evenementRepro(brebis_, kBrebis, 2, "01/06/2024", "18/06/2024", "24/10/2024"));
  // Of the three entries only the first may be cancelled: the second has the right act but another
  // kind, the third the right kind but the next act.
  const int repro = rappel("Repro", r), pss = rappel("PSS", r), autre = rappel("Repro", r + 1);
  (void)pss;
  (void)autre;
  const Octets avant = lire();
  ASSERT_TRUE(supprimer(r, GenreLigne::Simple));
  const Octets apres = lire();
  // Event records are 652 bytes long with the national number at 4, so deleting event 1 changes
  // bytes 4 to 23. Agenda records are 274 bytes with the kind at 12. The rest of each file must be
  // identical.
  EXPECT_EQ(apres.repro, avec(avant.repro, (r - 1) * 652 + 4, kSupprime20));
  EXPECT_EQ(apres.agenda, avec(avant.agenda, (repro - 1) * 274 + 12, kSupprime20));
  // The ewe is in lactation with records present, yet a simple event leaves her state, her
  // lactation and the animals as they were.
  EXPECT_EQ(apres.etat, avant.etat);
  EXPECT_EQ(apres.lacta, avant.lacta);
  EXPECT_EQ(apres.identites, avant.identites);
}

TEST_F(SuppressionRepro, ALambingOfAEweInLactationUndoesItsLactationAndDeletesItsLambs) {
  etat(1, 2, "01/03/2024");
  // An earlier lactation of the same ewe, which must survive: only the one that began on the day
  // of this lambing is deleted.
  lactation("01/03/2023");
  const int courante = lactation("01/03/2024");
  auto e = test::evenementRepro(brebis_, kBrebis, 9, "01/03/2024", "30/04/2024");
  // Each lamb is given by five digits and a blank. 00011 stands for the end of FR4000000011, and
  // also of FR9900000011 and FR5500000011, so the digits alone do not identify a lamb.
  e.IdentitesAgneaux = "00011 00012 ";
  e.NbAgneaux = 2;
  const int r = test::ajouterEvenementRepro(e);
  const int a1 = agneau("FR4000000011", "01/03/2024", "FR12345678", kBrebis);
  // The origin has more text after the farm's indicator and the lamb still counts as born here, so
  // only the start is compared.
  const int a2 = agneau("FR4000000012", "01/03/2024", "FR12345678 GAEC", kBrebis);
  agneau("FR9900000011", "01/01/2020", "FR12345678", "FR0000000099");  // an older ewe
  agneau("FR7700000012", "01/03/2024", "FR12345678", "FR0000000077");  // another ewe's lamb
  agneau("FR5500000011", "01/03/2024", "Marché", kBrebis);             // bought in
  // Only the Repro reminder goes. The PSP and Viande entries of the same act stay, as the agenda
  // comparison below requires.
  const int repro = rappel("Repro", r);
  rappel("PSP", r);
  rappel("Viande", r);

  const Octets avant = lire();
  ASSERT_TRUE(supprimer(r, GenreLigne::Agnelage));
  const Octets apres = lire();
  EXPECT_EQ(apres.repro, avec(avant.repro, (r - 1) * 652 + 4, kSupprime20));
  EXPECT_EQ(apres.agenda, avec(avant.agenda, (repro - 1) * 274 + 12, kSupprime20));
  // State: not in lactation, the lactation number lowered, no lambing date; the rest as it was.
  std::string etat = avant.etat;
  // Lactation, NumLactation and DateAgnelage follow one another from byte 68 of the 246-byte state
  // record: two integers and ten characters, 14 bytes. Here they go from 1, 2 and the date to 0, 1
  // and blanks.
  etat = avec(etat, (brebis_ - 1) * 246 + 68, entier16(0) + entier16(1) + "          ");
  EXPECT_EQ(apres.etat, etat);
  // Lactation records are 86 bytes long with the national number at 2.
  EXPECT_EQ(apres.lacta, avec(avant.lacta, (courante - 1) * 86 + 2, kSupprime20));
  std::string identites = avant.identites;
  // Only the two lambs are marked, in 1288-byte animal records. The older ewe, the other ewe's
  // lamb and the bought one must keep their bytes.
  for (int n : {a1, a2}) identites = avec(identites, (n - 1) * 1288 + 4, kSupprime20);
  EXPECT_EQ(apres.identites, identites);
}

TEST_F(SuppressionRepro, AnOldLambingWhileALaterLactationRunsChangesOnlyTheEvent) {
  // Her state gives a lambing on 01/03/2024, not the event's 01/03/2023. That mismatch stops the
  // undoing, even though a lactation record and a lamb match the old date.
  etat(1, 3, "01/03/2024");
  lactation("01/03/2023");
  lactation("01/03/2024");
  auto e = test::evenementRepro(brebis_, kBrebis, 9, "01/03/2023");
  e.IdentitesAgneaux = "00011 ";
  const int r = test::ajouterEvenementRepro(e);
  agneau("FR4000000011", "01/03/2023", "FR12345678", kBrebis);
  const Octets avant = lire();
  ASSERT_TRUE(supprimer(r, GenreLigne::Agnelage));
  const Octets apres = lire();
  EXPECT_EQ(apres.repro, avec(avant.repro, (r - 1) * 652 + 4, kSupprime20));
  EXPECT_EQ(apres.etat, avant.etat);
  EXPECT_EQ(apres.lacta, avant.lacta);
  EXPECT_EQ(apres.identites, avant.identites);
}

TEST_F(SuppressionRepro, AnAbortionOfAEweInLactationWithoutLactationRecord) {
  etat(1, 1, "10/02/2024");
  const int r = test::ajouterEvenementRepro(test::evenementRepro(brebis_, kBrebis, 7, "10/02/2024"));
  const Octets avant = lire();
  ASSERT_TRUE(supprimer(r, GenreLigne::Avortement));
  const Octets apres = lire();
  // An abortion that opened a lactation is undone like a lambing: the number goes from 1 to 0 and
  // the date to blanks. With no lactation record to delete, the state is still corrected.
  EXPECT_EQ(apres.etat, avec(avant.etat, (brebis_ - 1) * 246 + 68, entier16(0) + entier16(0) + "          "));
  EXPECT_EQ(apres.lacta, avant.lacta);
}

TEST_F(SuppressionRepro, AWeaningIsUndoneOnlyWhenItClosedTheCurrentLactation) {
  // The state a weaning leaves: Lactation at -1 with no lambing date. Undoing the weaning brings
  // the -1 back to 1.
  etat(-1, 2, "");
  const int courante = lactation("01/03/2024", "30/04/2024");
  const int r = test::ajouterEvenementRepro(test::evenementRepro(brebis_, kBrebis, 8, "30/04/2024"));
  Octets avant = lire();
  ASSERT_TRUE(supprimer(r, GenreLigne::Sevrage));
  Octets apres = lire();
  // Only the two bytes of Lactation change. The number that follows them stays at 2, since a
  // weaning does not open or remove a lactation.
  EXPECT_EQ(apres.etat, avec(avant.etat, (brebis_ - 1) * 246 + 68, entier16(1)));
  // DateControleBis, at byte 46, held the weaning date and goes back to ten blanks.
  EXPECT_EQ(apres.lacta, avec(avant.lacta, (courante - 1) * 86 + 46, "          "));

  // A weaning whose date is not in her current lactation (a milk control wrote it since).
  etat(-1, 2, "");
  // The second half reuses the same ewe: the state is set to weaned again, and the lactation added
  // next, with 15/06/2024, does not match the 30/05/2024 of this weaning.
  const int r2 = test::ajouterEvenementRepro(test::evenementRepro(brebis_, kBrebis, 8, "30/05/2024"));
  lactation("01/03/2024", "15/06/2024");
  avant = lire();
  ASSERT_TRUE(supprimer(r2, GenreLigne::Sevrage));
  apres = lire();
  EXPECT_EQ(apres.etat, avant.etat);
  EXPECT_EQ(apres.lacta, avant.lacta);
}

TEST_F(SuppressionRepro, AWeaningOfAEweInLactationAgainChangesNothingElse) {
  // The weaning date matches her lactation record, but the state says she is in lactation again,
  // at 1 and not -1. Undoing it would disturb the lactation now running.
  etat(1, 3, "01/03/2025");
  lactation("01/03/2024", "30/04/2024");
  const int r = test::ajouterEvenementRepro(test::evenementRepro(brebis_, kBrebis, 8, "30/04/2024"));
  const Octets avant = lire();
  ASSERT_TRUE(supprimer(r, GenreLigne::Sevrage));
  const Octets apres = lire();
  EXPECT_EQ(apres.etat, avant.etat);
  EXPECT_EQ(apres.lacta, avant.lacta);
}

TEST_F(SuppressionRepro, AnEventThatIsNoEventIsNotPlanned) {
  const int r = test::ajouterEvenementRepro(test::evenementRepro(brebis_, kBrebis, 1, "01/06/2024"));
  auto supprime = test::evenementRepro(brebis_, "@@@", 1, "01/06/2024");
  const int s = test::ajouterEvenementRepro(supprime);
  // Three numbers that name no event: 0, a record marked deleted, and one past the last.
  EXPECT_FALSE(planifierSuppression(0, GenreLigne::Simple));
  EXPECT_FALSE(planifierSuppression(s, GenreLigne::Simple));
  EXPECT_FALSE(planifierSuppression(s + 1, GenreLigne::Simple));
  // Lowers the count below the event while its bytes stay in the file. The counter decides what
  // exists, not the length of the file.
  ASSERT_TRUE(ecrireCompteur(compteurs::Repro, r - 1));
  EXPECT_FALSE(planifierSuppression(r, GenreLigne::Simple));
}

TEST_F(SuppressionRepro, AFailureHalfWayNamesTheFileAndWhatWasWritten) {
  etat(1, 2, "01/03/2024");
  const int r = test::ajouterEvenementRepro(test::evenementRepro(brebis_, kBrebis, 7, "01/03/2024"));
  rappel("Repro", r);
  const auto plan = planifierSuppression(r, GenreLigne::Avortement);
  // The plan must include a change of state, otherwise the failure prepared below would never be
  // met.
  ASSERT_TRUE(plan && plan->etat);
  // The state file cannot be written any more.
  std::filesystem::remove(chemin(chemins::Etat));
  // A directory in the place of the file makes opening it for writing fail whatever the user's
  // rights, which removing write permission would not ensure.
  std::filesystem::create_directory(chemin(chemins::Etat));
  int faites = 0;
  const Resultat res = executerSuppression(*plan, faites);
  ASSERT_FALSE(res);
  // One write succeeded before the state failed: the agenda entry. The message must name both the
  // file that failed and the work already done, so the user knows where things stand.
  EXPECT_EQ(faites, 1);
  EXPECT_NE(res.message.find("Etat.fic"), std::string::npos) << res.message;
  EXPECT_NE(res.message.find("déjà enregistré : rappel de l'agenda annulé."), std::string::npos) << res.message;
  EXPECT_NE(res.message.find("Un nouveau clic sur « Effacer l'enregistrement » achève cette suppression."),
            std::string::npos);
  // The event itself is written last: it stays until everything it did is undone.
  EXPECT_EQ(test::octets(chemins::Repro).substr(static_cast<std::size_t>(r - 1) * 652 + 4, 3), "FR4");
}

// A power cut before any write of the deletion of a lambing (agenda entries, lambs, lactation, state,
// the event): at the next start the folder is as before it or as after it.
TEST_F(SuppressionRepro, APowerCutBeforeAnyWriteOfTheDeletionLeavesTheFolderAsBeforeItOrAfterIt) {
  etat(1, 2, "01/03/2024");
  lactation("01/03/2024");
  auto e = test::evenementRepro(brebis_, kBrebis, 9, "01/03/2024", "30/04/2024");
  e.IdentitesAgneaux = "00011 00012 ";
  const int r = test::ajouterEvenementRepro(e);
  agneau("FR4000000011", "01/03/2024", "FR12345678", kBrebis);
  agneau("FR4000000012", "01/03/2024", "FR12345678", kBrebis);
  rappel("Repro", r);
  rappel("Repro", r);
  // The deletion is the action cut before each of its writes, and the first function, a
  // preparation, has nothing to do. An ASSERT inside a lambda returns from the lambda only.
  const test::BilanCoupures bilan =
      test::couperChaqueEcriture([] {}, [&] { ASSERT_TRUE(supprimer(r, GenreLigne::Agnelage)); });
  // Fixes the number of writes too: 2 agenda entries, 2 lambs, the lactation, the state and the
  // event. A write added to the deletion changes this number and must keep the guarantee.
  EXPECT_EQ(bilan.ecritures, 7);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

// A full disk at each write of the deletion of a lambing in turn, then the deletion completed:
// the files of one sound deletion.
TEST_F(SuppressionRepro, ADeletionStoppedAtAnyWriteIsCompletedByTheSamePlan) {
  etat(1, 2, "01/03/2024");
  lactation("01/03/2024");
  auto e = test::evenementRepro(brebis_, kBrebis, 9, "01/03/2024", "30/04/2024");
  e.IdentitesAgneaux = "00011 00012 ";
  const int r = test::ajouterEvenementRepro(e);
  agneau("FR4000000011", "01/03/2024", "FR12345678", kBrebis);
  agneau("FR4000000012", "01/03/2024", "FR12345678", kBrebis);
  rappel("Repro", r);
  rappel("Repro", r);
  // Taken before the sound deletion so that the starting files can be put back for each k.
  // `attendu` then holds what a completed deletion has to give.
  const Octets avant = lire();
  ASSERT_TRUE(supprimer(r, GenreLigne::Agnelage));
  const Octets attendu = lire();
  const int ecritures = 7;  // 2 entries, 2 lambs, the lactation, the state, the event
  for (int k = 1; k <= ecritures; ++k) {
    // Puts the five files back as they were, so the rounds do not depend on one another. The pairs
    // hold pointers, which saves copying the contents.
    for (auto [fichier, octets] : {std::pair{chemins::Repro, &avant.repro}, {chemins::Agenda, &avant.agenda},
                                   {chemins::Etat, &avant.etat}, {chemins::Lacta, &avant.lacta},
                                   {chemins::Identites, &avant.identites}})
      test::poser(fichier, *octets);
    // Planned on the restored files, before the failure. The same plan is then run twice, so
    // running it again must not depend on what the first run left undone.
    const auto plan = planifierSuppression(r, GenreLigne::Agnelage);
    ASSERT_TRUE(plan);
    int faites = 0;
    // Makes write number k fail; the 0 given afterwards turns this off, and without it the second
    // run could fail as well.
    essai::echouerALEcriture(k);
    EXPECT_FALSE(executerSuppression(*plan, faites)) << k;
    essai::echouerALEcriture(0);
    // Counts only the writes that succeeded: for k = 3 the two agenda entries are done and
    // `faites` is 2.
    EXPECT_EQ(faites, k - 1);
    // The event is still there until the last write.
    EXPECT_EQ(test::octets(chemins::Repro), avant.repro) << k;
    // The second run starts from the beginning and writes again what was already written. This
    // works because the plan sets values, it does not subtract from what it finds: the lactation
    // number is not lowered twice.
    ASSERT_TRUE(executerSuppression(*plan, faites)) << k;
    const Octets apres = lire();
    EXPECT_EQ(apres.repro, attendu.repro) << k;
    EXPECT_EQ(apres.agenda, attendu.agenda) << k;
    EXPECT_EQ(apres.etat, attendu.etat) << k;
    EXPECT_EQ(apres.lacta, attendu.lacta) << k;
    EXPECT_EQ(apres.identites, attendu.identites) << k;
  }
}

TEST(GenreLigneRepro, TheKindComesFromTheRowsDateColumns) {
  // A row with no dates is a simple event, the kind whose deletion touches only the event and its
  // reminders.
  std::array<std::string, kColonnesEvenements> l{};
  EXPECT_EQ(genreDeLigne(l), GenreLigne::Simple);
  l[14] = "24/10/2023";  // an expected lambing alone
  EXPECT_EQ(genreDeLigne(l), GenreLigne::Agnelage);
  // Column 14 means an expected term when a mating date stands in column 9, and a real lambing
  // when it does not. Taking the first for the second would undo a lactation and delete lambs.
  l[9] = "01/06/2023";   // ... of a mating
  EXPECT_EQ(genreDeLigne(l), GenreLigne::Simple);
  // Cleared between cases, because a date left over from the case before could decide the kind.
  l = {};
  l[12] = "01/06/2023";
  EXPECT_EQ(genreDeLigne(l), GenreLigne::Avortement);
  l = {};
  l[13] = "01/06/2023";
  EXPECT_EQ(genreDeLigne(l), GenreLigne::Sevrage);
}

}  // namespace
}  // namespace korvel
