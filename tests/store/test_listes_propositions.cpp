// The farm identity file, the reference lists as their editors read and rewrite them, the checks
// of a typed label or code, the editing of the rows, the last record a count names and the
// two-decimal numbers.
#include <gtest/gtest.h>

#include <functional>

#include "Compteur.h"
#include "EnrIdentite.h"
#include "FichierEnregistrements.h"
#include "DossierTemporaire.h"
#include "Exploitation.h"
#include "ListePropositions.h"
#include "Listes.h"
#include "Parametres.h"
#include "Texte.h"

namespace korvel {
namespace {

// Checks the store's text and list functions against exact file contents: most tests place or
// write bytes in a DossierTemporaire, call the reader, writer or editor, and compare rows or whole
// files. The path "\\ExplAdmin.fic" given to the store and the relative "ExplAdmin.fic" given to
// std::filesystem name the same file, so the folder object must be built before any file is
// touched. Expected list records come from libelle40 and ligneEcrite; a label passed to them must
// be at most 40 bytes, counted in bytes, because a longer one makes 40 - s.size() wrap. The
// ListeEnEdition tests drive its flags through the order press, start, finish.
std::string libelle40(const std::string& s) { return s + std::string(40 - s.size(), ' '); }

// One record as the editors write it: Code four zero bytes, Reserve1 blank, Valeur 0.
std::string ligneEcrite(const std::string& libelle, int numero) {
  // The record is 40 + 4 + 2 + 40 + 2 = 88 bytes. The number goes low byte first, so 4 gives the
  // bytes 04 00. The zero bytes need an explicit count, since a plain literal would end at the
  // first of them.
  return libelle40(libelle) + std::string(4, '\0') + std::string{static_cast<char>(numero & 0xFF), static_cast<char>(numero >> 8)} +
         std::string(40, ' ') + std::string(2, '\0');
}

TEST(ExplAdmin, ReadsNineteenValuesAndMissingOnesAsEmpty) {
  test::DossierTemporaire dossier;
  // Only six of the nineteen values are present, so the others must come back empty. The stored
  // \xE9 is a single byte and is compared below with the UTF-8 text of the source.
  test::poser("\\ExplAdmin.fic", "\"GAEC du Pr\xE9\",\"012345678\",\"\",\"Le Bourg\",\"12000\",\"Rodez\"\r\n");
  const ExplAdmin e = lireExplAdmin();
  EXPECT_EQ(e[ExplAdmin::Intitule], "GAEC du Pré");
  EXPECT_EQ(e[ExplAdmin::Ville], "Rodez");
  EXPECT_EQ(e[ExplAdmin::Plan], "");
  EXPECT_EQ(ligneExploitation(e), "GAEC du Pré - N° exploitation : 012345678  Le Bourg 12000 Rodez");
  std::filesystem::remove("ExplAdmin.fic");
  // The whole set of values is compared with a default-built ExplAdmin, so a missing file must
  // read exactly like a farm with nothing filled in.
  EXPECT_EQ(lireExplAdmin().valeurs, ExplAdmin{}.valeurs);
}

TEST(ExplAdmin, WritesOneLineOfNineteenQuotedValuesAsTheyAre) {
  test::DossierTemporaire dossier;
  ExplAdmin e;
  e[ExplAdmin::Intitule] = " GAEC des Prés ";
  e[ExplAdmin::Obs] = "Deux lignes";
  ASSERT_TRUE(ecrireExplAdmin(e));
  std::string attendu = "\" GAEC des Pr\xE9s \"";
  // The first value plus sixteen empty ones make seventeen; the observation and one last empty
  // value bring the line to nineteen. Blanks around the first value are kept, as this file is
  // written untrimmed.
  for (int i = 1; i < 17; ++i) attendu += ",\"\"";
  attendu += ",\"Deux lignes\",\"\"\r\n";
  EXPECT_EQ(test::octets("\\ExplAdmin.fic"), attendu);

  // Values are enclosed in double quotes, so one that holds a quote refuses the whole write. The
  // file must still hold the line of the earlier write, which means the check comes before the
  // file is replaced.
  e[ExplAdmin::Note2] = "dit \"le haut\"";
  EXPECT_FALSE(ecrireExplAdmin(e));
  EXPECT_EQ(test::octets("\\ExplAdmin.fic"), attendu) << "a refused value writes nothing";
  // A carriage return or a line feed would cut the single line in two, so either one alone is
  // enough for a refusal; commas, apostrophes and accents pass.
  EXPECT_FALSE(texteParametreEcrivable("a\rb"));
  EXPECT_FALSE(texteParametreEcrivable("a\nb"));
  EXPECT_TRUE(texteParametreEcrivable("Pré d'en haut, côté sud"));
}

TEST(ListePropositions, LoadsLabelsAsStoredUpToTheFirstLabelBelowZero) {
  test::DossierTemporaire dossier;
  // The literal is cut after \xE8 because the f of "fle" is a hexadecimal digit and would be taken
  // into the escape. The blank that starts " Sorgho" is 0x20, below '0' at 0x30, so reading stops
  // there and the well-formed "Colza" behind it is not returned.
  test::poser("\\Propos\\Admin\\Cultures.fic",
              ligneEcrite("Luzerne", 4) + ligneEcrite("Tr\xE8" "fle", 9) + ligneEcrite(" Sorgho", 3) + ligneEcrite("Colza", 5));
  const auto l = lireListePropositions("\\Propos\\Admin\\Cultures.fic");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].texte, "Luzerne");
  EXPECT_EQ(l[0].numero, 4);
  EXPECT_EQ(l[0].code, std::string(4, '\0')) << "Code as stored";
  EXPECT_EQ(l[1].texte, "Trèfle");
  EXPECT_TRUE(lireListePropositions("\\Propos\\Admin\\Absent.fic").empty());
}

TEST(ListePropositions, RewritesTheWholeFileNumberedByPositionOrByRow) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories("Propos/Admin");
  // The numbers 7, 0 and 3 differ from the positions 1, 2 and 3, so the two ways of numbering
  // cannot be mistaken for each other. The blanks after "Apprenti" merge into the padding of the
  // 40-byte label.
  const std::vector<LigneProposition> lignes = {{"Exploitant", "", 7}, {"Salarié", "", 0}, {"Apprenti  ", "", 3}};
  ASSERT_TRUE(ecrireListePropositions("\\Propos\\Admin\\ExplInter.fic", lignes, kListeLibelles));
  EXPECT_EQ(test::octets("\\Propos\\Admin\\ExplInter.fic"),
            ligneEcrite("Exploitant", 1) + ligneEcrite("Salari\xE9", 2) + ligneEcrite("Apprenti", 3));
  // Numbering by row writes each row's own number, and the 0 of the second row stays 0 instead of
  // being replaced by its position.
  ASSERT_TRUE(ecrireListePropositions("\\Propos\\Admin\\ExplInter.fic", lignes,
                                      {CodeEcrit::Nul, NumerotationListe::Ligne, false}));
  EXPECT_EQ(test::octets("\\Propos\\Admin\\ExplInter.fic"),
            ligneEcrite("Exploitant", 7) + ligneEcrite("Salari\xE9", 0) + ligneEcrite("Apprenti", 3));
  // Writing no rows leaves an existing file of zero bytes; it neither removes the file nor keeps
  // the earlier records.
  ASSERT_TRUE(ecrireListePropositions("\\Propos\\Admin\\ExplInter.fic", {}, kListeLibelles));
  EXPECT_TRUE(std::filesystem::exists("Propos/Admin/ExplInter.fic"));
  EXPECT_EQ(test::octets("\\Propos\\Admin\\ExplInter.fic"), "");
}

TEST(ListePropositions, WritesCodeAndValueAsTheFormOfTheListSays) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories("Propos/Animaux");
  const char* const f = "\\Propos\\Animaux\\Essai.fic";
  // The first row has a short code and the second a code of four zero bytes, so padding and
  // keeping as stored are both exercised. The row numbers 9 and 0 must not reach the file, since
  // the four forms below number by position.
  const std::vector<LigneProposition> lignes = {{"060", "24", 9, 280}, {"B  Bovin", std::string(4, '\0'), 0, 5}};
  // The code is inserted as given, so callers must pass exactly four bytes. The number fills one
  // byte followed by a zero, enough for 1 and 2. The value is split low byte first: 280 is 0x118
  // and gives 18 01.
  const auto enr = [](const std::string& libelle, const std::string& code, int numero, int valeur) {
    return libelle40(libelle) + code + std::string{static_cast<char>(numero), 0} + std::string(40, ' ') +
           std::string{static_cast<char>(valeur & 0xFF), static_cast<char>(valeur >> 8)};
  };
  // Pairs a form with the full bytes expected from the same two rows. The code field becomes four
  // zero bytes, four blanks, or the row's own code padded to four ("24" gives "24  "), while a
  // code of four zeros is left alone. Only the last form carries Valeur to the file; the others
  // write 0.
  struct Cas {
    FormeListe forme;
    std::string attendu;
  } cas[] = {
      {kListeLibelles, enr("060", std::string(4, '\0'), 1, 0) + enr("B  Bovin", std::string(4, '\0'), 2, 0)},
      {kListeCriteres, enr("060", "    ", 1, 0) + enr("B  Bovin", "    ", 2, 0)},
      {kListeCodifiee, enr("060", "24  ", 1, 0) + enr("B  Bovin", std::string(4, '\0'), 2, 0)},
      {kListeCroissance, enr("060", "24  ", 1, 280) + enr("B  Bovin", std::string(4, '\0'), 2, 5)},
  };
  for (const Cas& c : cas) {
    // The same file is written for each form, so a pass also shows that the new records replace
    // those of the previous form.
    ASSERT_TRUE(ecrireListePropositions(f, lignes, c.forme));
    EXPECT_EQ(test::octets(f), c.attendu);
  }
}

TEST(ListePropositions, ChecksATypedLabel) {
  // The first row carries its label padded to 40 bytes, so the duplicate test has to trim the
  // stored label as well as the typed one.
  const std::vector<LigneProposition> lignes = {{libelle40("Exploitant")}, {"Salarié"}};
  struct Cas {
    const char* saisi;
    bool modification;
    RefusLibelle refus;
  };
  // A first character below '0' is refused because the reader would stop at that row: '-' is 0x2D
  // and '(' is 0x28, while "0 Stagiaire" sits exactly on the limit and passes. "Élève" starts with
  // a byte above 0x7F, which must not be compared as a negative char. The sign is looked at after
  // the leading blanks are removed.
  const Cas cas[] = {
      {"", false, RefusLibelle::Vide},
      {"   ", true, RefusLibelle::Vide},
      {"Apprenti", false, RefusLibelle::Aucun},
      {"  Apprenti", false, RefusLibelle::Aucun},        // the leading blanks are removed
      {"-Apprenti", false, RefusLibelle::Signe},         // would end the list
      {"  (Apprenti)", true, RefusLibelle::Signe},       // in modify mode too
      {"  Exploitant ", false, RefusLibelle::Doublon},   // both trimmed
      {"exploitant", false, RefusLibelle::Aucun},        // letter case counts
      {"Salarie", false, RefusLibelle::Aucun},           // accents count
      {"Exploitant", true, RefusLibelle::Aucun},         // no duplicate test when modifying
      {"Élève", false, RefusLibelle::Aucun},
      {"0 Stagiaire", false, RefusLibelle::Aucun},
  };
  for (const Cas& c : cas) EXPECT_EQ(examinerLibelle(c.saisi, lignes, c.modification), c.refus) << c.saisi;
  // Only the leading blanks go, since they would end the list on the next reading; the trailing
  // ones are harmless and disappear into the padding when the record is written.
  EXPECT_EQ(libelleAStocker("  Apprenti  "), "Apprenti  ");
}

TEST(ListePropositions, CodedRowsTheirCodesAndLabels) {
  struct Cas {
    GenreCode genre;
    const char* code;
    bool accepte;
  } cas[] = {
      {GenreCode::Lettre, "A", true},   {GenreCode::Lettre, "Z", true},        {GenreCode::Lettre, "", false},
      {GenreCode::Lettre, "a", false},  {GenreCode::Lettre, "1", false},       {GenreCode::Lettre, " ", false},
      {GenreCode::Lettre, "AB", false}, {GenreCode::Lettre, "\xC3\x89", false}, {GenreCode::DeuxChiffres, "12", true},
      {GenreCode::DeuxChiffres, "07", true}, {GenreCode::DeuxChiffres, "00", false}, {GenreCode::DeuxChiffres, "1", false},
      {GenreCode::DeuxChiffres, "-1", false}, {GenreCode::DeuxChiffres, "123", false}, {GenreCode::DeuxChiffres, "1a", false},
  };
  // A letter code is one byte from A to Z, so the two-byte "\xC3\x89" fails like "AB". A digit
  // code needs exactly two digits and may not be "00", although "07" is fine.
  for (const Cas& c : cas) EXPECT_EQ(codeAcceptable(c.genre, c.code), c.accepte) << c.code;

  // One letter with two blanks, or two digits with one blank, both put the label at the fourth
  // character. The inverse functions below depend on this fixed width of three.
  EXPECT_EQ(texteLigneCodifiee("B", "  ", "  Sortie Boucherie "), "B  Sortie Boucherie");
  EXPECT_EQ(texteLigneCodifiee("12", " ", "Agneau"), "12 Agneau");
  EXPECT_EQ(libelleLigneCodifiee("B  Sortie Boucherie"), "Sortie Boucherie");
  EXPECT_EQ(libelleLigneCodifiee("12 Agneau"), "Agneau");
  // Skipping three bytes would stop inside the blanks, because the first É takes two bytes in
  // UTF-8. Three characters must be skipped instead.
  EXPECT_EQ(libelleLigneCodifiee("É  Écurie"), "Écurie") << "characters, not bytes";
  // A text shorter than the three-character prefix gives an empty label and must not be cut past
  // its end.
  EXPECT_EQ(libelleLigneCodifiee("AB"), "");
  EXPECT_EQ(codeLigneCodifiee({"B  Sortie Boucherie", "B"}), "B");
  // When the stored code is blank, or made of zero bytes as in the next check, the code is taken
  // from the start of the row's text.
  EXPECT_EQ(codeLigneCodifiee({"B  Sortie Boucherie", ""}), "B") << "an older file's blank code";
  EXPECT_EQ(codeLigneCodifiee({"B  Sortie Boucherie", std::string(4, '\0')}), "B");
  EXPECT_EQ(codeLigneCodifiee({"", ""}), "");
}

TEST(ListePropositions, EditingTheRowsWithTheThreeFlags) {
  // The expected positions below follow from the earlier steps: A B C, then X at 1 gives A X B C,
  // then Y and Z go to the end at 4 and 5. Changing one step shifts the rows that the later calls
  // name.
  ListeEnEdition l({{"A"}, {"B"}, {"C"}});
  // A new row goes before the pressed row, then at the end; a press with no row selected appends.
  EXPECT_EQ(l.placeAjout(1), 3) << "no press yet";
  l.selectionner();
  EXPECT_TRUE(l.LigneChoisie);
  EXPECT_EQ(l.ajouter({"X"}, 1), 1);
  EXPECT_FALSE(l.LigneChoisie) << "the press is used up";
  EXPECT_EQ(l.ajouter({"Y"}, 1), 4);
  l.selectionner();
  EXPECT_EQ(l.ajouter({"Z"}, -1), 5);

  // A double-click on no row starts nothing; on a row it starts a modification.
  EXPECT_FALSE(l.commencerModification(-1));
  EXPECT_FALSE(l.EnModification);
  l.selectionner();
  // Starting a modification uses the press up, and a new press cancels the modification, so
  // LigneChoisie and EnModification do not hold together here.
  EXPECT_TRUE(l.commencerModification(0));
  EXPECT_TRUE(l.EnModification);
  EXPECT_FALSE(l.LigneChoisie);
  l.selectionner();
  EXPECT_FALSE(l.EnModification) << "a press gives the modification up";
  EXPECT_TRUE(l.commencerModification(2));
  const LigneProposition b2{"B2", "Q"};
  // Each way of finishing clears EnModification, even when the row is -1 or the answer is No. That
  // is why commencerModification is called again before each of the next attempts.
  EXPECT_FALSE(l.finirModification(-1, &b2)) << "no row selected: nothing changes";
  EXPECT_FALSE(l.EnModification);
  l.commencerModification(2);
  EXPECT_FALSE(l.finirModification(2, nullptr)) << "No";
  l.commencerModification(2);
  EXPECT_TRUE(l.finirModification(2, &b2));
  EXPECT_EQ(l.ligne(2).texte, "B2");
  EXPECT_EQ(l.ligne(2).code, "Q");

  // The deletion keys act on a selected row after a press, or without one where the list allows.
  EXPECT_FALSE(l.suppressionArmee(0, false));
  // The second argument lifts the need for a press, but not the need for a row: -1 is still
  // refused on the next line.
  EXPECT_TRUE(l.suppressionArmee(0, true));
  EXPECT_FALSE(l.suppressionArmee(-1, true));
  l.selectionner();
  EXPECT_TRUE(l.suppressionArmee(0, false));
  EXPECT_FALSE(l.finirSuppression(0, false));
  EXPECT_FALSE(l.LigneChoisie) << "No uses the press up";
  l.selectionner();
  EXPECT_TRUE(l.finirSuppression(0, true));
  std::vector<std::string> textes;
  for (const auto& x : l.lignes()) textes.push_back(x.texte);
  // Row 0, "A", is gone and "B", which X had pushed to row 2, now reads "B2".
  EXPECT_EQ(textes, (std::vector<std::string>{"X", "B2", "C", "Y", "Z"}));
  l.recharger({});
  EXPECT_EQ(l.taille(), 0);
  EXPECT_FALSE(l.LigneChoisie || l.EnModification || l.ToucheEdition);
}

// Where the reading of a list stopped, and how many of the records left unread hold something: a
// rewriting from the rows would erase them. Slots never written or blank are nothing to lose.
TEST(ListePropositions, TellsWhereTheReadingStoppedAndWhatARewritingWouldErase) {
  test::DossierTemporaire dossier;
  const char* f = "\\Propos\\Admin\\Cultures.fic";
  // Here arret is the row where reading stopped, counted from 1, or 0 when the end was reached.
  // nonLues counts the records that hold something from that row on, the stopping row included:
  // rows 2, 3 and 4 give 3 in the " Sorgho" case.
  struct Cas {
    const char* quoi;
    std::string octets;
    FinDeListe fin;
    std::size_t lignes;
    int arret, nonLues;
  };
  // Two kinds of empty slot: 88 zero bytes, and a record with a blank label and number 0. Both
  // stop the reading under SousZero, yet neither adds to the count of records to lose.
  const std::string vide(88, '\0'), blanche = ligneEcrite("", 0);
  const Cas cas[] = {
      {"read to the end", ligneEcrite("Luzerne", 1) + ligneEcrite("Colza", 2), FinDeListe::SousZero, 2, 0, 0},
      {"a blank first byte in row 2", ligneEcrite("Luzerne", 1) + ligneEcrite(" Sorgho", 2) + ligneEcrite("Colza", 3) +
                                           ligneEcrite("Orge", 4),
       FinDeListe::SousZero, 1, 2, 3},
      {"a first row below \"0\"", ligneEcrite("-Luzerne", 1) + ligneEcrite("Colza", 2), FinDeListe::SousZero, 0, 1, 2},
      {"slots never written after the rows", ligneEcrite("Luzerne", 1) + vide + vide, FinDeListe::SousZero, 1, 2, 0},
      {"a blank slot, then a row", ligneEcrite("Luzerne", 1) + blanche + ligneEcrite("Colza", 3), FinDeListe::SousZero,
       1, 2, 1},
      {"a blank ends only the lists that a blank ends", ligneEcrite("Luzerne", 1) + ligneEcrite(" Sorgho", 2),
       FinDeListe::CaractereNul, 2, 0, 0},
      {"a zero byte ends them", ligneEcrite("Luzerne", 1) + std::string(1, '\0') + ligneEcrite("Sorgho", 2).substr(1) +
                                    ligneEcrite("Colza", 3),
       FinDeListe::CaractereNul, 1, 2, 2},
      {"a code alone is something", ligneEcrite("Luzerne", 1) + std::string(40, ' ') + "31  " + std::string(44, '\0'),
       FinDeListe::SousZero, 1, 2, 1},
  };
  for (const Cas& c : cas) {
    test::poser(f, c.octets);
    const LectureListe l = lireListeEnEdition(f, c.fin);
    EXPECT_EQ(l.lignes.size(), c.lignes) << c.quoi;
    EXPECT_EQ(l.arret.ligne, c.arret) << c.quoi;
    EXPECT_EQ(l.arret.nonLues, c.nonLues) << c.quoi;
    // The plain reader must stop at the same row as the editing one under both end rules;
    // otherwise a list would show rows that its editor does not hold.
    EXPECT_EQ(lireListePropositions(f, c.fin).size(), c.lignes) << c.quoi << ": the reading rule is the same";
  }
  // A missing file gives no rows and no stopping row, so it is not mistaken for a list cut short
  // at its first record.
  const LectureListe absente = lireListeEnEdition("\\Propos\\Admin\\Absent.fic");
  EXPECT_TRUE(absente.lignes.empty());
  EXPECT_EQ(absente.arret.ligne, 0);
}

// An editor writes its list only after a change, and asks first when rows of the file were left
// unread.
TEST(ListePropositions, AListIsWrittenOnlyWhenChangedAndAskedWhenRowsWouldBeErased) {
  // entiere was read to its end; coupee stopped at row 3 with four records left unread. Rows A and
  // B are common to both, so the same gestures on rows 0 and 1 apply to either.
  const LectureListe entiere{{{"A", "A"}, {"B", "B"}, {"C", "C"}}, {}};
  const LectureListe coupee{{{"A", "A"}, {"B", "B"}}, {3, 4}};
  struct Cas {
    const char* quoi;
    std::function<void(ListeEnEdition&)> geste;
    bool modifiee;
  };
  // memeB differs from the loaded row only by trailing blanks and zero bytes and must count as no
  // change. Its code needs the explicit length 4, or the string would stop at the first zero byte.
  const LigneProposition memeB{"B   ", std::string("B\0\0\0", 4)}, autreB{"B2", "B"}, autreCode{"B", "Q"};
  const Cas cas[] = {
      {"loaded", [](ListeEnEdition&) {}, false},
      {"sorted", [](ListeEnEdition& l) { l.trier(); }, false},
      {"a press and a double-click", [](ListeEnEdition& l) { l.selectionner(); l.commencerModification(1); }, false},
      {"a modification answered No", [](ListeEnEdition& l) { l.commencerModification(1); l.finirModification(1, nullptr); },
       false},
      {"a modification to the same row",
       [&](ListeEnEdition& l) { l.commencerModification(1); l.finirModification(1, &memeB); }, false},
      {"a modification of the label", [&](ListeEnEdition& l) { l.commencerModification(1); l.finirModification(1, &autreB); },
       true},
      {"a modification of the code",
       [&](ListeEnEdition& l) { l.commencerModification(1); l.finirModification(1, &autreCode); }, true},
      {"a deletion answered No", [](ListeEnEdition& l) { l.selectionner(); l.finirSuppression(0, false); }, false},
      {"a deletion", [](ListeEnEdition& l) { l.selectionner(); l.finirSuppression(0, true); }, true},
      {"an addition", [](ListeEnEdition& l) { l.ajouter({"D"}, -1); }, true},
      {"a sorted addition", [](ListeEnEdition& l) { l.ajouterTrie({"D"}, -1); }, true},
  };
  for (const Cas& c : cas) {
    for (const LectureListe* lecture : {&entiere, &coupee}) {
      ListeEnEdition l;
      l.rechargerLecture(*lecture);
      c.geste(l);
      EXPECT_EQ(l.modifiee(), c.modifiee) << c.quoi;
      // An unchanged list asks for no write even when rows were left unread. For a changed one,
      // unread rows turn the direct write into one to confirm.
      const EcritureListe attendue = !c.modifiee                 ? EcritureListe::Aucune
                                     : lecture->arret.nonLues > 0 ? EcritureListe::AConfirmer
                                                                  : EcritureListe::Directe;
      EXPECT_EQ(ecritureAFaire(l), attendue) << c.quoi;
      // Marking the list as written clears the change and also forgets the unread rows, which the
      // rewriting has erased. So the addition of "E" asks for a direct write, even for coupee.
      l.marquerEcrite();
      EXPECT_EQ(ecritureAFaire(l), EcritureListe::Aucune) << c.quoi << ": written";
      l.ajouter({"E"}, -1);
      EXPECT_EQ(ecritureAFaire(l), EcritureListe::Directe) << c.quoi << ": nothing left unread once written";
    }
  }
}

TEST(Compteurs, TheLastRecordIsTheCountButNeverPastTheWholeRecordsOfTheFile) {
  test::DossierTemporaire dossier;
  const Compteur c{"\\Identite\\CourEssai.fic", "\\Identite\\Essai.fic", 10};
  // 35 bytes at 10 bytes a record hold three whole records, and the five bytes left over make
  // none. A count of 9 is therefore brought down to 3, while 2 and 0 are kept.
  test::poser(c.fichier, std::string(35, 'x'));
  test::poser(c.chemin, "2\r\n");
  EXPECT_EQ(dernierEnregistrement(c), 2);
  test::poser(c.chemin, "9\r\n");
  EXPECT_EQ(dernierEnregistrement(c), 3);
  test::poser(c.chemin, "0\r\n");
  EXPECT_EQ(dernierEnregistrement(c), 0);
}

TEST(Compteurs, AReaderCanDecodeTheFieldsItNeedsOnly) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories("Identite");
  const FichierEnregistrements<EnrIdentite> f("\\Identite\\Identites.fic");
  EnrIdentite i = EnrIdentite::disposition().vierge();
  i.NumNational = "FR123";
  i.Ordre = "Rosette";
  i.Statut = "S";
  i.Categorie = "Brebis lait";
  ASSERT_TRUE(f.ecrire(1, i));
  std::vector<EnrIdentite> lus;
  // Two records are asked for and one was written, so the second must still reach the callback,
  // blank. "Rosette" is in the file but Ordre is not in the list of names, so it stays empty.
  f.parcourirChamps(2, {"NumNational", "Statut", "Categorie"}, [&](int, const EnrIdentite& r) { lus.push_back(r); });
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].NumNational, "FR123");
  EXPECT_EQ(lus[0].Statut, "S");
  EXPECT_EQ(lus[0].Categorie, "Brebis lait");
  EXPECT_EQ(lus[0].Ordre, "") << "a field not named is not decoded";
  EXPECT_EQ(lus[1].NumNational, "") << "past the end of the file: blank";
}

TEST(Texte, TwoDecimalsWithAPoint) {
  EXPECT_EQ(deuxDecimales(5), "5.00");
  EXPECT_EQ(deuxDecimales(0.25 * 20), "5.00");
  EXPECT_EQ(deuxDecimales(6.2), "6.20");
  // In binary, 0.1 * 12 comes out slightly above 1.2, so the text must be rounded to two decimals
  // and not show the excess.
  EXPECT_EQ(deuxDecimales(0.1 * 12), "1.20");
  EXPECT_EQ(deuxDecimales(-0.5), "-0.50");
  EXPECT_EQ(deuxDecimales(0), "0.00");
}

}  // namespace
}  // namespace korvel
