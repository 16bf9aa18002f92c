/*
 * Builds expected file contents from small pieces: text and integers make 88-byte rows, rows make
 * lists, and joined values make settings lines. These go into a table of path and bytes, which can
 * be walked whole or searched by path. The other half reads the real tree back as a map of bytes
 * and a list of folders, with paths spelled as in the table, so that the two sides compare
 * directly. The readers start from the current folder, which must therefore be the root of the
 * data tree when they are called.
 */
#pragma once
// What a first start must leave in the data tree, written out by hand byte for byte so that the
// tests do not lean on the program's own table of first contents.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::test::attendu {

// UTF-8 to Windows-1252 for the Latin-1 letters of the French lists (é, è, â, ô, ï, Î …).
inline std::string cp1252(std::string_view utf8) {
  std::string s;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Taken as unsigned, since a plain char may be signed, and bytes from 0x80 up would then be
    // negative and pass the ASCII test below.
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      s.push_back(static_cast<char>(c));
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      // The increment consumes the second byte of the pair, so the loop does not meet it again as
      // a character of its own.
      const auto suite = static_cast<unsigned char>(utf8[++i]);
      // The lead byte gives the top two bits and the second byte the low six: é is C3 A9, so (3 <<
      // 6) | 0x29 = 0xE9.
      s.push_back(static_cast<char>(((c & 0x03) << 6) | (suite & 0x3F)));
    } else {
      // Reached by other lead bytes, such as the C5 of œ, and by a C2 or C3 that ends the text.
      // Throwing stops a mistyped expectation from being compared as if it were valid.
      throw std::logic_error("expected text outside Latin-1: " + std::string(utf8));
    }
  }
  return s;
}

// A text field: Windows-1252, padded with blanks to its width.
inline std::string texte(std::string_view utf8, std::size_t largeur) {
  std::string s = cp1252(utf8);
  // The width is measured after conversion, so an accented letter counts for one byte. Without
  // this check the resize below would silently cut a long label.
  if (s.size() > largeur) throw std::logic_error("expected text wider than its field: " + std::string(utf8));
  s.resize(largeur, ' ');
  return s;
}

// A 2-byte Integer, little-endian.
inline std::string entier(int v) {
  // Going through int16_t gives negative values their two's complement form: -1 becomes FF FF.
  // Only the low 16 bits are kept.
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  // The braces build a string of exactly two chars, zero bytes included: 1 gives 01 00 and 280
  // (0x0118) gives 18 01.
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// One 88-byte row of a reference list: Libelle 40, Code 4, Numero, Reserve1 40, Valeur.
inline std::string ligne(std::string_view libelle, std::string_view code, int numero, int valeur = 0) {
  // The widths add up to 40 + 4 + 2 + 40 + 2 = 88, which puts Numero at offset 44 and Valeur at
  // offset 86. The numbers are binary, while Code is text even when it holds digits, as in "0.05".
  return texte(libelle, 40) + texte(code, 4) + entier(numero) + std::string(40, ' ') + entier(valeur);
}

// Coded rows ("A  Entrée Achat"): each row's letter in Code, numbered by their position from 1.
inline std::string codifiees(std::initializer_list<std::string_view> libelles) {
  std::string s;
  int n = 0;
  // The code is the first byte of the label, so a label has to start with an ASCII letter. The
  // letter also stays in the label: the second entry "F  Entrée Centre rassemblement" gets code F
  // and number 2.
  for (auto l : libelles) s += ligne(l, l.substr(0, 1), ++n);
  return s;
}

// Rows without code, numbered by their position from 1.
inline std::string parPosition(std::initializer_list<std::string_view> libelles) {
  std::string s;
  int n = 0;
  for (auto l : libelles) s += ligne(l, "", ++n);
  return s;
}

// Rows without code, all carrying the same number.
inline std::string numerotees(int numero, std::initializer_list<std::string_view> libelles) {
  std::string s;
  for (auto l : libelles) s += ligne(l, "", numero);
  return s;
}

// A settings line: the values as written, comma-separated, CR LF at the end.
inline std::string valeurs(const std::vector<std::string>& v) {
  std::string s;
  // Values are neither quoted nor escaped, so a quoted field must carry its own quotes. An empty
  // value still takes its place: "" followed by "1" gives ",1".
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + v[i];
  return s + "\r\n";
}

// n must not be negative: the cast would turn it into a huge size.
inline std::vector<std::string> repete(const std::string& valeur, int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), valeur);
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's. Thirty-four "1" followed by {"0"} make a line of 35 values.
inline std::vector<std::string> suivi(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The content of a count file that counts nothing yet. It is text, unlike the binary integers of
// the rows.
inline const std::string kZero = "0\r\n";

struct Fichier {
  // Starts with a backslash and uses backslashes throughout, the form cheminDonnees() returns, so
  // it can be looked up among the keys of contenu().
  std::string chemin;
  // Exact content; empty for the two long lists whose rows are checked by their structure.
  std::optional<std::string> octets;
};

// GoogleTest finds this overload through the namespace of Fichier and shows the path in its
// messages, in place of a dump of the object.
inline void PrintTo(const Fichier& f, std::ostream* os) { *os << f.chemin; }

// Parents come before their children here, but sousDossiers() follows the order of the disk, so a
// comparison has to ignore order or sort both sides.
inline const std::vector<std::string>& dossiers() {
  static const std::vector<std::string> d = {
      "\\Agendas",       "\\Identite",        "\\Production",      "\\Sanitaire",           "\\Propos",
      "\\Propos\\Admin", "\\Propos\\Agendas", "\\Propos\\Animaux", "\\Propos\\Paramètres", "\\Propos\\Sanitaire"};
  return d;
}

// Every file of the first start except \Init.fic.
inline const std::vector<Fichier>& premierDemarrage() {
  // Built once, at the first call, so an expected text that is too wide or outside Latin-1 throws
  // there. The table then lives until the program ends, which keeps references and pointers to its
  // entries valid. In the rows written with ligne(), the last two arguments are Numero and Valeur:
  // ("060", "24", 1, 280) has code 24, number 1 and value 280.
  static const std::vector<Fichier> f = {
      {"\\ExplAdmin.fic", valeurs(repete("\"\"", 19))},

      {"\\Agendas\\CourAgenda.fic", kZero},

      {"\\Identite\\CourIdentites.fic", kZero},
      {"\\Identite\\CourAnimLots.fic", kZero},
      {"\\Identite\\CourLots.fic", kZero},
      {"\\Identite\\CourMvtLots.fic", kZero},
      {"\\Identite\\CourPortees.fic", kZero},
      {"\\Identite\\CourRotCultures.fic", kZero},

      {"\\Production\\CourViande.fic", kZero},
      {"\\Production\\CourLait.fic", kZero},
      {"\\Production\\CourLacta.fic", kZero},
      {"\\Production\\CourPerf.fic", kZero},

      {"\\Sanitaire\\CourMedic.fic", kZero},
      {"\\Sanitaire\\CourOrdo.fic", kZero},
      {"\\Sanitaire\\CourProvOrdo.fic", kZero},
      {"\\Sanitaire\\CourRepro.fic", kZero},

      {"\\Propos\\Admin\\PropTiersFournAnim.fic", kZero},
      {"\\Propos\\Admin\\PropTiersCliAnim.fic", kZero},
      {"\\Propos\\Admin\\PropTiersSanit.fic", kZero},
      {"\\Propos\\Admin\\PropTiersFournAlim.fic", kZero},
      {"\\Propos\\Admin\\PropTiersFournDiv.fic", kZero},
      {"\\Propos\\Admin\\PropTiersAdmin.fic", kZero},
      {"\\Propos\\Admin\\PropTiersDiv.fic", kZero},
      {"\\Propos\\Admin\\PropExplBat.fic", kZero},
      {"\\Propos\\Admin\\PropExplParcelles.fic", kZero},
      {"\\Propos\\Admin\\Cultures.fic",
       numerotees(1, {"Prairies naturelles (pâture)", "Prairies naturelles (foin)", "Prairies artificielles (pâture)",
                      "Prairies artificielles (foin)", "Maïs ensilage"})},
      {"\\Propos\\Admin\\ExplInter.fic", ligne("Exploitant", "", 1)},

      {"\\Propos\\Animaux\\Entrées.fic",
       codifiees({"A  Entrée Achat", "F  Entrée Centre rassemblement", "G  Entrée Négoce", "L  Entrée Location",
                  "N  Entrée Naissance", "P  Entrée Prêt ou Pension", "X  Autre Entrée"})},
      {"\\Propos\\Animaux\\Sorties.fic",
       codifiees({"B  Sortie Boucherie", "C  Sortie Auto-consommation", "D  Sortie Don",
                  "E  Sortie Elevage ou Vente", "H  Sortie Prêt ou Pension", "L  Sortie Location", "M  Sortie Mort",
                  "S  Sortie Centre rassemblement", "T  Sortie Négoce", "U  Sortie Multipropriété"})},
      {"\\Propos\\Animaux\\Espèces.fic",
       codifiees({"B  Bovin", "C  Caprin", "D  Dinde", "E  Caille", "F  Faisan", "G  Perdrix", "H  Pigeon",
                  "J  Pintade", "K  Canard", "L  Oie", "M  Poule - Poulet", "O  Ovin", "P  Porcin",
                  "V  Volailles (regroupement)", "Z  Petits ruminants"})},
      {"\\Propos\\Animaux\\Catégories.fic",
       ligne("Agneaux < 60 jours", "0.05", 1) + ligne("Agneaux < 1 an", "0.10", 2) +
           ligne("Agnelles Repro", "0.10", 3) + ligne("Moutons", "0.25", 4) + ligne("Brebis viande", "0.25", 5) +
           ligne("Brebis lait", "0.25", 6) + ligne("Béliers", "0.30", 7)},
      {"\\Propos\\Animaux\\PerfViande.fic",
       numerotees(0, {"Naissance", "Allaitement", "Qualités maternelles", "Muscle", "Squelette", "Type race"})},
      {"\\Propos\\Animaux\\CroissViande.fic",
       ligne("001", "4", 1, 240) + ligne("060", "24", 1, 280) + ligne("100", "39", 1, 320)},
      {"\\Propos\\Animaux\\Plan.fic",
       ligne("15 Aliment 1", "15", 1) + ligne("30 Aliment 2", "30", 2) + ligne("60 Aliment 3", "60", 3)},
      {"\\Propos\\Animaux\\Races.fic", std::nullopt},
      {"\\Propos\\Animaux\\Boucles.fic", ligne("", "", 1)},
      {"\\Propos\\Animaux\\PerfLait.fic", parPosition({"Mamelle", "Traite", "Agnelage"})},
      {"\\Propos\\Animaux\\PropViande.fic", valeurs({"145", "250", "8", "17", "60"})},
      {"\\Propos\\Animaux\\PropLait.fic", valeurs({"145", "250", "8", "200", "400", "800", "60", "17"})},
      {"\\Propos\\Animaux\\PropAnimReproFem.fic", kZero},
      {"\\Propos\\Animaux\\PropAnimReproMâles.fic", kZero},

      {"\\Propos\\Sanitaire\\Plans.fic", valeurs({"1", "1", "1", "1"})},
      {"\\Propos\\Sanitaire\\ModeAdministration.fic",
       numerotees(1, {"IMU  Intra-musculaire", "IPE  Intra-péritonéale", "IVE  Intra-veineuse", "SSC  Sous-cutanée",
                      "VOR  Voie orale"})},
      {"\\Propos\\Sanitaire\\Conditionnement.fic",
       numerotees(1, {"Sachets", "Ampoules", "Comprimés", "Flacon", "Tube"})},
      {"\\Propos\\Sanitaire\\Unités.fic",
       numerotees(1, {"cc", "ml", "sachet", "ampoule", "comprimé", "flacon", "goutte"})},
      {"\\Propos\\Sanitaire\\UnitésPar.fic", numerotees(1, {"kg", "100 kg", "Ovin adulte", "Agneau"})},
      {"\\Propos\\Sanitaire\\Prophylaxie.fic", numerotees(1, {"Prise de sang", "Vaccination"})},
      {"\\Propos\\Sanitaire\\Affections.fic", std::nullopt},
      {"\\Propos\\Sanitaire\\PlanSanitaire.fic",
       ligne("10 Amputation queue", "10", 1) + ligne("20 Castration", "20", 1)},
      {"\\Propos\\Sanitaire\\PlanRepro.fic", ligne("12 Retrait éponge", "12", 1) + ligne("13 Chaleurs synchro", "13", 1)},
      {"\\Propos\\Sanitaire\\PlanGestation.fic", ligne("12 Vermifuge - Vitamines A, D et E", "12", 12)},
      {"\\Propos\\Sanitaire\\PropSanitMedic.fic", kZero},

      {"\\Propos\\Agendas\\Ident.fic", numerotees(1, {"Entrée", "Sortie", "Divers"})},
      {"\\Propos\\Agendas\\Mvts.fic", numerotees(1, {"Bâtiment", "Divers"})},
      {"\\Propos\\Agendas\\Sanitaire.fic",
       numerotees(1, {"Prophylaxie", "Intervention", "Divers", "Désinfection bâtiment"})},
      {"\\Propos\\Agendas\\Divers.fic", numerotees(1, {"Rendez-vous", "Livraison", "Divers"})},
      {"\\Propos\\Agendas\\Viande.fic", numerotees(1, {"Pesée", "Divers"})},
      {"\\Propos\\Agendas\\Lait.fic", numerotees(1, {"Contrôle", "Divers"})},

      // Display settings: number length 10 (value 2), default breed 14 (value 5), default
      // destination 0 (value 7); the six values the settings window keeps for itself start at 0.
      {"\\Propos\\Paramètres\\Affichages.fic", valeurs({"0", "10", "0", "0", "14", "0", "0", "0", "0"})},
      {"\\Propos\\Paramètres\\IdentParamètres.fic", valeurs(suivi(repete("1", 34), {"0"}))},
      {"\\Propos\\Paramètres\\ReproParamètres.fic", valeurs(suivi({""}, repete("1", 17)))},
      {"\\Propos\\Paramètres\\SanitaireParamètres.fic", valeurs(repete("1", 16))},
      {"\\Propos\\Paramètres\\ViandeParamètres.fic", valeurs(repete("1", 18))},
      {"\\Propos\\Paramètres\\MvtsParamètres.fic",
       valeurs({"1", "1", "1", "1", "1", "1", "0", "0", "0", "0", "0", "0", "1", "1", "1", "1", "1",
                "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "1"})},
  };
  return f;
}

// Looks for an exact match, case and accents included. An entry that is found may still have no
// octets, so callers test both the pointer and the optional.
inline const Fichier* premierDemarrage(std::string_view chemin) {
  for (const auto& f : premierDemarrage())
    if (f.chemin == chemin) return &f;
  // Also the answer for \Init.fic, which the table leaves out.
  return nullptr;
}

// The data path ("\Propos\Animaux\Races.fic") of a path under the current folder.
inline std::string cheminDonnees(const std::filesystem::path& p) {
  // The generic form has forward slashes on every platform, so one replacement is enough:
  // Agendas/Agenda.fic becomes \Agendas\Agenda.fic.
  std::string s = std::filesystem::relative(p, std::filesystem::current_path()).generic_string();
  for (char& c : s)
    if (c == '/') c = '\\';
  return "\\" + s;
}

// A file at the root, such as \ExplAdmin.fic, gives "", which contenu() takes as the whole tree.
inline std::string dossierDe(std::string_view chemin) {
  return std::string(chemin.substr(0, chemin.rfind('\\')));
}

// Every regular file under a data folder ("" for the whole tree), with its bytes.
inline std::map<std::string, std::string> contenu(std::string_view dossier = "") {
  namespace fs = std::filesystem;
  // Backslashes become slashes because POSIX systems treat them as ordinary characters of a name.
  // Leading slashes are then dropped: joined to the current folder, an absolute path would replace
  // it.
  std::string relatif(dossier);
  for (char& c : relatif)
    if (c == '\\') c = '/';
  while (!relatif.empty() && relatif.front() == '/') relatif.erase(relatif.begin());
  const fs::path base = fs::current_path() / relatif;
  std::map<std::string, std::string> m;
  std::error_code ec;
  // A missing folder gives an empty map rather than an exception, which the iterator below would
  // throw.
  if (!fs::is_directory(base, ec)) return m;
  for (const auto& e : fs::recursive_directory_iterator(base)) {
    if (!e.is_regular_file()) continue;
    // Binary mode keeps CR LF as two bytes on platforms that translate line ends in text mode.
    std::ifstream in(e.path(), std::ios::binary);
    // The stream buffer iterators copy every byte, blanks and zeros included, where formatted
    // reading would skip white space.
    m[cheminDonnees(e.path())] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return m;
}

// Every folder of the tree, as data paths.
inline std::vector<std::string> sousDossiers() {
  // Holds the folders at every depth but not the root itself, in an order the standard library
  // leaves unspecified.
  std::vector<std::string> v;
  for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::current_path()))
    if (e.is_directory()) v.push_back(cheminDonnees(e.path()));
  return v;
}

}  // namespace korvel::test::attendu
