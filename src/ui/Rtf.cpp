#include "Rtf.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace korvel::ui {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page defines no character.
constexpr std::array<char16_t, 32> kCp1252Haut = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// 0x80 gives U+20AC; an undefined byte such as 0x81 gives 0, which caractere and lireTexteSimple
// both drop as a control character.
char16_t depuisCp1252(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return kCp1252Haut[c - 0x80];
  return c;
}

// The Windows-1252 byte of a character, or -1 when the code page has none.
int versCp1252(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  // The code is the place in the table plus 0x80: U+0153 is at 28, so it gives 0x9C. The holes are
  // skipped because their 0 stands for no character.
  for (std::size_t k = 0; k < kCp1252Haut.size(); ++k)
    if (kCp1252Haut[k] != 0 && kCp1252Haut[k] == u) return static_cast<int>(0x80 + k);
  return -1;
}

constexpr char16_t kSautDeLigne = 0x2028;  // QChar::LineSeparator

bool estLettre(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool estChiffre(unsigned char c) { return c >= '0' && c <= '9'; }
int valeurHexa(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Groups whose content is never text of the note.
bool destinationIgnoree(std::string_view mot) {
  static constexpr std::string_view kIgnorees[] = {
      "fonttbl",    "stylesheet",   "info",          "pict",         "header",      "headerl",
      "headerr",    "headerf",      "footer",        "footerl",      "footerr",     "footerf",
      "footnote",   "fldinst",      "object",        "objdata",      "datastore",   "themedata",
      "colorschememapping",         "latentstyles",  "listtable",    "listoverridetable",
      "rsidtbl",    "generator",    "xmlnstbl",      "pgdsctbl",     "revtbl",      "filetbl",
      "template",   "author",       "operator",      "title",        "subject",     "keywords",
      "comment",    "doccomm",      "company",       "creatim",      "revtim",      "printim",
      "buptim",     "nonshppict",   "shppict",       "shpinst",      "annotation",  "atnid",
      "atnauthor",  "txe",          "xe",            "tc",           "userprops",   "docvar",
      "upr",        "blipuid",      "mmathPr",       "wgrffmtfilter"};
  return std::find(std::begin(kIgnorees), std::end(kIgnorees), mot) != std::end(kIgnorees);
}

bool motDeSoulignement(std::string_view mot) {
  static constexpr std::string_view kSoulignes[] = {
      "ul",       "uld",        "uldash",   "uldashd",  "uldashdd",  "uldb",     "ulhwave",
      "ulldash",  "ulth",       "ulthd",    "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
      "ululdbwave", "ulw",      "ulwave"};
  return std::find(std::begin(kSoulignes), std::end(kSoulignes), mot) != std::end(kSoulignes);
}

// Where the characters of the current group go: into the note, nowhere, or into the colour table.
enum class Destination : std::uint8_t { Texte, Ignoree, TableCouleurs };

// What a group inherits from the one around it and gives back when it closes. The pending skip,
// the colours and the current paragraph are kept outside, in Lecteur, because they outlive a
// group.
struct Etat {
  FormatRtf format;
  bool cache = false;  // hidden text (\v)
  int uc = 1;          // characters standing in for each \uN
  Destination destination = Destination::Texte;
};

// Removes a half surrogate pair left alone by a damaged \uN sequence.
void retirerDemiPaires(QString& t) {
  QString propre;
  propre.reserve(t.size());
  for (qsizetype k = 0; k < t.size(); ++k) {
    const QChar c = t.at(k);
    if (c.isHighSurrogate()) {
      // Both halves are taken together and ++k passes the second. U+D83D followed by U+DE00 stays;
      // either of them alone is dropped.
      if (k + 1 < t.size() && t.at(k + 1).isLowSurrogate()) {
        propre.append(c);
        propre.append(t.at(++k));
      }
    } else if (!c.isLowSurrogate()) {
      propre.append(c);
    }
  }
  t = propre;
}

// One pass over the bytes: i_ is the next byte, etat_ the state in force and pile_ the states to
// return to. Serves for a single reading, as lire moves doc_ out, and the bytes must outlive it
// because s_ is only a view.
class Lecteur {
 public:
  explicit Lecteur(std::string_view s) : s_(s) {}

  DocumentRtf lire(std::size_t debut) {
    i_ = debut;
    while (i_ < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '{') {
        ++i_;
        aSauter_ = 0;
        ouvrirGroupe();
      } else if (c == '}') {
        ++i_;
        aSauter_ = 0;
        if (!fermerGroupe()) break;
      } else if (c == '\\') {
        lireControle();
      } else if (c == 0) {
        doc_.sain = false;  // a NUL byte never belongs to RTF: what follows is junk
        break;
      } else {
        ++i_;
        if (c == '\r' || c == '\n') continue;
        if (aSauter_ > 0) {
          --aSauter_;
          continue;
        }
        if (c < 0x20 && c != '\t') {
          doc_.sain = false;
          continue;
        }
        caractere(depuisCp1252(c));
      }
    }
    // Reached without the closing brace of the outermost group, so the file was cut short.
    if (!racineFermee_) doc_.sain = false;
    terminer();
    return std::move(doc_);
  }

 private:
  static constexpr std::size_t kProfondeurMax = 1024;

  void ouvrirGroupe() {
    // Beyond this depth the state is not saved, which bounds the memory used. The group is only
    // counted, so that its closing brace is matched with it and not with an outer group.
    if (pile_.size() >= kProfondeurMax) {
      ++groupesPerdus_;
      return;
    }
    pile_.push_back(etat_);
  }

  // False when the outermost group closed: the document ends there.
  bool fermerGroupe() {
    // The uncounted-for groups are the innermost ones, so their braces come first.
    if (groupesPerdus_ > 0) {
      --groupesPerdus_;
      return true;
    }
    // Before the state is restored, while the table is still known to be open: a last colour
    // without its ";" is kept.
    if (etat_.destination == Destination::TableCouleurs) finirCouleur(false);
    if (pile_.empty()) return false;
    etat_ = pile_.back();
    pile_.pop_back();
    if (pile_.empty()) {
      racineFermee_ = true;
      return false;
    }
    return true;
  }

  // Called with i_ on the backslash. Letters start a control word, an apostrophe a byte in two
  // hexadecimal digits, and other characters are symbols of one character.
  void lireControle() {
    ++i_;  // the backslash
    if (i_ >= s_.size()) {
      doc_.sain = false;
      return;
    }
    const auto c = static_cast<unsigned char>(s_[i_]);
    if (estLettre(c)) {
      lireMot();
      return;
    }
    if (c == '\'') {
      if (i_ + 2 >= s_.size()) {
        // "\'" or "\'x" at the very end: a truncated escape
        doc_.sain = false;
        i_ = s_.size();
        return;
      }
      const int h = valeurHexa(static_cast<unsigned char>(s_[i_ + 1]));
      const int l = valeurHexa(static_cast<unsigned char>(s_[i_ + 2]));
      if (h < 0 || l < 0) {
        doc_.sain = false;
        // Passes only the apostrophe, so the characters after a bad escape are read as ordinary
        // text: "\'zz" leaves "zz".
        ++i_;
        return;
      }
      i_ += 3;
      if (aSauter_ > 0) {
        --aSauter_;
        return;
      }
      caractere(depuisCp1252(static_cast<unsigned char>(h * 16 + l)));
      return;
    }
    ++i_;
    // An escaped line end is left out of the count because it is a paragraph mark, handled below.
    if (aSauter_ > 0 && c != '\r' && c != '\n') {
      --aSauter_;
      return;
    }
    switch (c) {
      case '\\': case '{': case '}': caractere(c); break;
      case '~': caractere(0x00A0); break;
      case '_': caractere(u'-'); break;
      case '*': etat_.destination = Destination::Ignoree; break;
      case '\r': case '\n': nouveauParagraphe(); break;
      case 0: doc_.sain = false; i_ = s_.size(); break;
      default: break;  // "\-" optional hyphen, "\:", "\|" and unknown symbols
    }
  }

  void lireMot() {
    const std::size_t debut = i_;
    while (i_ < s_.size() && estLettre(static_cast<unsigned char>(s_[i_]))) ++i_;
    // i_ passes the whole word but 32 letters are enough to compare: the longest word known here,
    // "colorschememapping", has 18.
    const std::string_view mot = s_.substr(debut, std::min<std::size_t>(i_ - debut, 32));
    bool avecParametre = false;
    long long parametre = 0;
    bool negatif = false;
    // A hyphen belongs to the word only when a digit follows; in "\b-" it is text.
    if (i_ < s_.size() && s_[i_] == '-' && i_ + 1 < s_.size() && estChiffre(static_cast<unsigned char>(s_[i_ + 1]))) {
      negatif = true;
      ++i_;
    }
    int chiffres = 0;
    while (i_ < s_.size() && estChiffre(static_cast<unsigned char>(s_[i_]))) {
      // Ten digits fit easily in a long long; the others are passed over without being added.
      // 9999999999 is then brought down to 2147483647 by the clamp.
      if (chiffres < 10) parametre = parametre * 10 + (s_[i_] - '0');
      ++chiffres;
      ++i_;
      avecParametre = true;
    }
    if (i_ >= s_.size()) {
      // No delimiter: the file was cut inside this control word, which is dropped.
      doc_.sain = false;
      return;
    }
    // One blank ends the word and is part of it. A second one is text: "\b  x" shows " x".
    if (s_[i_] == ' ') ++i_;
    if (negatif) parametre = -parametre;
    parametre = std::clamp<long long>(parametre, INT32_MIN, INT32_MAX);
    motControle(mot, avecParametre, static_cast<int>(parametre));
  }

  // The order of the tests matters: \bin first, since its bytes must be passed even inside a skip,
  // then the skip, then the colour table, and last the words that act on the text.
  void motControle(std::string_view mot, bool avecParametre, int p) {
    if (mot == "bin") {
      // Binary data of the given length follows; it is passed over whatever the group.
      const std::size_t n = p > 0 ? static_cast<std::size_t>(p) : 0;
      // Compared with what is left rather than by adding to i_, so a huge length cannot overflow.
      // The bytes passed may hold braces or backslashes, which must not be read as RTF.
      if (n > s_.size() - i_) {
        doc_.sain = false;
        i_ = s_.size();
      } else {
        i_ += n;
      }
      if (aSauter_ > 0) --aSauter_;
      return;
    }
    if (aSauter_ > 0) {
      --aSauter_;
      return;
    }
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool actif = !avecParametre || p != 0;

    if (etat_.destination == Destination::TableCouleurs) {
      // Inside the table a word can only set a component; composantes_ then tells a real colour
      // from an empty entry.
      int* composante = mot == "red" ? &rouge_ : mot == "green" ? &vert_ : mot == "blue" ? &bleu_ : nullptr;
      if (composante) {
        *composante = std::clamp(p, 0, 255);
        composantes_ = true;
      }
      return;
    }
    if (mot == "u") {
      long code = p;
      if (code < 0) code += 65536;
      if (code > 0 && code <= 0xFFFF) caractere(static_cast<char16_t>(code));
      aSauter_ = etat_.uc;
      return;
    }
    if (mot == "uc") {
      etat_.uc = std::clamp(p, 0, 16);
      return;
    }
    if (mot == "ud") {  // the Unicode twin inside \upr: this one is shown
      etat_.destination = Destination::Texte;
      return;
    }
    if (destinationIgnoree(mot)) {
      etat_.destination = Destination::Ignoree;
      return;
    }
    if (mot == "colortbl") {
      etat_.destination = Destination::TableCouleurs;
      // Emptied so that \cf numbers count from the start of this table.
      couleurs_.clear();
      rouge_ = vert_ = bleu_ = 0;
      composantes_ = false;
      return;
    }
    if (mot == "par" || mot == "sect" || mot == "page" || mot == "row" || mot == "nestrow") {
      nouveauParagraphe();
    } else if (mot == "line") {
      caractere(kSautDeLigne);
    } else if (mot == "tab" || mot == "cell" || mot == "nestcell") {
      // A table row thus becomes one paragraph with a tab after each cell.
      caractere(u'\t');
    } else if (mot == "plain") {
      etat_.format = FormatRtf{};
      etat_.cache = false;
    } else if (mot == "b") {
      etat_.format.gras = actif;
    } else if (mot == "i") {
      etat_.format.italique = actif;
    } else if (mot == "v") {
      etat_.cache = actif;
    } else if (mot == "ulnone") {
      etat_.format.souligne = false;
    } else if (motDeSoulignement(mot)) {
      etat_.format.souligne = actif;
    } else if (mot == "cf") {
      // With "{\colortbl ;\red255\green0\blue0;}" entry 0 is the default and \cf1 is red. Number
      // 0, or one past the table, gives an invalid colour, meaning none of its own.
      etat_.format.couleur =
          p > 0 && static_cast<std::size_t>(p) < couleurs_.size() ? couleurs_[static_cast<std::size_t>(p)] : QColor();
    } else if (mot == "fs") {
      // In half points: \fs23 is 11.5 pt. Without a number 24 is taken, and 0 or less means no
      // size of its own.
      etat_.format.demiPoints = !avecParametre ? 24 : (p > 0 ? std::clamp(p, 2, 3276) : 0);
    } else if (mot == "emdash") {
      caractere(0x2014);
    } else if (mot == "endash") {
      caractere(0x2013);
    } else if (mot == "bullet") {
      caractere(0x2022);
    } else if (mot == "lquote") {
      caractere(0x2018);
    } else if (mot == "rquote") {
      caractere(0x2019);
    } else if (mot == "ldblquote") {
      caractere(0x201C);
    } else if (mot == "rdblquote") {
      caractere(0x201D);
    } else if (mot == "emspace" || mot == "enspace" || mot == "qmspace") {
      caractere(u' ');
    }
    // Every other control word (paragraph layout, fonts, page setup...) changes nothing shown.
  }

  // Called with true at a ";", where an empty entry still takes a number, and with false at the
  // end of a group, where an empty rest must not add one.
  void finirCouleur(bool pointVirgule) {
    if (!pointVirgule && !composantes_) return;
    couleurs_.push_back(composantes_ ? QColor(rouge_, vert_, bleu_) : QColor());
    rouge_ = vert_ = bleu_ = 0;
    composantes_ = false;
  }

  // Text from bytes, escapes and words comes through here, so the filters for destination, hidden
  // text and control characters stand in one place.
  void caractere(char16_t c) {
    if (etat_.destination == Destination::TableCouleurs) {
      if (c == u';') finirCouleur(true);
      return;
    }
    if (etat_.destination != Destination::Texte || etat_.cache) return;
    if ((c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0xFFFC) return;
    auto& morceaux = courant_.morceaux;
    // A new run starts only when the format differs, so braces or words that change nothing do not
    // split the text.
    if (morceaux.empty() || !(morceaux.back().format == etat_.format)) morceaux.push_back({QString(), etat_.format});
    morceaux.back().texte.append(QChar(c));
  }

  void nouveauParagraphe() {
    // Hidden text is not tested: a paragraph mark counts even while \v is on.
    if (etat_.destination != Destination::Texte) return;
    doc_.paragraphes.push_back(std::move(courant_));
    courant_ = ParagrapheRtf{};
  }

  void terminer() {
    bool vide = true;
    for (auto& m : courant_.morceaux) {
      retirerDemiPaires(m.texte);
      if (!m.texte.isEmpty()) vide = false;
    }
    for (auto& para : doc_.paragraphes)
      for (auto& m : para.morceaux) retirerDemiPaires(m.texte);
    // The last paragraph mark ends the last paragraph: nothing after it is an empty paragraph.
    if (!vide || doc_.paragraphes.empty()) doc_.paragraphes.push_back(std::move(courant_));
  }

  std::string_view s_;
  std::size_t i_ = 0;
  std::vector<Etat> pile_;
  Etat etat_;
  // Open groups beyond kProfondeurMax, whose state was not saved.
  int groupesPerdus_ = 0;
  int aSauter_ = 0;
  bool racineFermee_ = false;
  std::vector<QColor> couleurs_;
  int rouge_ = 0, vert_ = 0, bleu_ = 0;
  bool composantes_ = false;
  ParagrapheRtf courant_;
  DocumentRtf doc_;
};

// A text that is not RTF: UTF-8 when it is valid UTF-8, Windows-1252 otherwise; one paragraph a
// line; a NUL byte ends it.
DocumentRtf lireTexteSimple(std::string_view s) {
  DocumentRtf doc;
  doc.sain = false;
  doc.estRtf = false;
  const std::size_t nul = s.find('\0');
  if (nul != std::string_view::npos) s = s.substr(0, nul);
  QString texte;
  QStringDecoder utf8(QStringDecoder::Utf8);
  texte = utf8(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
  // One bad sequence sends the whole text back to be read from its bytes: a lone 0xE9 is not UTF-8
  // and becomes é.
  if (utf8.hasError()) {
    texte.clear();
    for (const char c : s) texte.append(QChar(depuisCp1252(static_cast<unsigned char>(c))));
  }
  // The pairs first, otherwise "\r\n" would end two lines.
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texte.replace(u'\r', u'\n');
  const QStringList lignes = texte.split(u'\n');
  for (qsizetype k = 0; k < lignes.size(); ++k) {
    QString l;
    for (const QChar c : lignes[k])
      if (c == u'\t' || (c.unicode() >= 0x20 && !(c.unicode() >= 0x7F && c.unicode() <= 0x9F))) l.append(c);
    // A final line end opens no paragraph: "a\n" gives one and "a\n\n" two. An empty text keeps
    // its single line, through k > 0.
    if (k == lignes.size() - 1 && l.isEmpty() && k > 0) break;
    ParagrapheRtf p;
    if (!l.isEmpty()) p.morceaux.push_back({l, {}});
    doc.paragraphes.push_back(std::move(p));
  }
  if (doc.paragraphes.empty()) doc.paragraphes.emplace_back();
  return doc;
}

void ajouterEchappe(std::string& sortie, const QString& texte) {
  for (const QChar qc : texte) {
    const char16_t c = qc.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      sortie += '\\';
      sortie += static_cast<char>(c);
    } else if (c == u'\t') {
      // The blank ends the word and lireMot consumes it; without it a following letter would join
      // the word.
      sortie += "\\tab ";
    } else if (c == kSautDeLigne) {
      sortie += "\\line ";
    } else if (c >= 0x20 && c < 0x7F) {
      sortie += static_cast<char>(c);
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFC || c == 0x2029) {
      // control characters and object placeholders are not text of the note
    } else if (const int b = versCp1252(c); b >= 0) {
      static constexpr char kHexa[] = "0123456789abcdef";
      // é, byte 233, is written \'e9: 233 >> 4 is 14 and 233 & 15 is 9.
      sortie += "\\'";
      sortie += kHexa[b >> 4];
      sortie += kHexa[b & 15];
    } else {
      sortie += "\\u";
      sortie += std::to_string(c >= 0x8000 ? static_cast<int>(c) - 65536 : static_cast<int>(c));
      sortie += '?';
    }
  }
}

}  // namespace

QString ParagrapheRtf::texte() const {
  QString t;
  for (const auto& m : morceaux) t += m.texte;
  return t;
}

// Leading blanks do not decide the format. A text of blanks alone gives one empty paragraph, so
// callers find at least one.
DocumentRtf analyserRtf(std::string_view rtf) {
  std::size_t debut = 0;
  while (debut < rtf.size() && (rtf[debut] == ' ' || rtf[debut] == '\t' || rtf[debut] == '\r' || rtf[debut] == '\n'))
    ++debut;
  const std::string_view reste = rtf.substr(debut);
  if (reste.empty()) {
    DocumentRtf vide;
    vide.paragraphes.emplace_back();
    return vide;
  }
  // "{\" opens RTF (a cut "{" alone too); anything else is read as plain text.
  if (reste.substr(0, 2) == "{\\" || reste == "{") return Lecteur(rtf).lire(debut);
  return lireTexteSimple(reste);
}

QString texteBrut(std::string_view rtf) {
  const DocumentRtf doc = analyserRtf(rtf);
  QString t;
  for (std::size_t k = 0; k < doc.paragraphes.size(); ++k) {
    if (k > 0) t += u'\n';
    t += doc.paragraphes[k].texte();
  }
  // Line breaks within a paragraph can no longer be told from paragraph ends: "a\line b\par c"
  // gives three lines.
  t.replace(QChar(kSautDeLigne), u'\n');
  return t;
}

std::string ecrireRtf(const DocumentRtf& document, const QString& police, int demiPointsParDefaut) {
  if (demiPointsParDefaut <= 0) demiPointsParDefaut = 20;
  // Collected in a first pass because the table is written before the text that refers to it.
  // QColor(rgb()) leaves out transparency, and the search further down must do the same to find
  // its entry.
  std::vector<QColor> couleurs;
  for (const auto& p : document.paragraphes)
    for (const auto& m : p.morceaux)
      if (m.format.couleur.isValid() &&
          std::find(couleurs.begin(), couleurs.end(), QColor(m.format.couleur.rgb())) == couleurs.end())
        couleurs.push_back(QColor(m.format.couleur.rgb()));

  std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl{\\f0\\fnil\\fcharset0 ";
  QString nomPolice = police.isEmpty() ? QStringLiteral("Arial") : police;
  // A ";" would end the name in the font table.
  nomPolice.replace(u';', u' ');
  ajouterEchappe(s, nomPolice);
  s += ";}}\r\n";
  if (!couleurs.empty()) {
    // The empty first entry is number 0, the default colour, so the first colour collected is
    // \cf1.
    s += "{\\colortbl ;";
    for (const QColor& c : couleurs)
      s += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
           std::to_string(c.blue()) + ";";
    s += "}\r\n";
  }
  s += "{\\*\\generator Korvel;}\\viewkind4\r\n";
  const std::string taille = "\\fs" + std::to_string(demiPointsParDefaut);
  for (const auto& p : document.paragraphes) {
    // Starts each paragraph from a known format. As the size is stated here, runs without their
    // own come back from analyserRtf with this one.
    s += "\\pard\\plain\\f0" + taille + " ";
    for (const auto& m : p.morceaux) {
      if (m.texte.isEmpty()) continue;
      const FormatRtf& f = m.format;
      std::string mots;
      if (f.gras) mots += "\\b";
      if (f.italique) mots += "\\i";
      if (f.souligne) mots += "\\ul";
      if (f.couleur.isValid()) {
        const auto it = std::find(couleurs.begin(), couleurs.end(), QColor(f.couleur.rgb()));
        mots += "\\cf" + std::to_string(it - couleurs.begin() + 1);
      }
      if (f.demiPoints > 0) mots += "\\fs" + std::to_string(f.demiPoints);
      if (mots.empty()) {
        ajouterEchappe(s, m.texte);
      } else {
        // The braces confine the format to this run, so nothing has to be switched off after it.
        s += "{" + mots + " ";
        ajouterEchappe(s, m.texte);
        s += "}";
      }
    }
    // The last paragraph is closed as well; terminer adds none for the nothing that follows.
    s += "\\par\r\n";
  }
  s += "}\r\n";
  return s;
}

DocumentRtf depuisDocument(const QTextDocument& document) {
  DocumentRtf doc;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    ParagrapheRtf para;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      const QTextCharFormat cf = frag.charFormat();
      FormatRtf f;
      // DemiBold and heavier count as bold, and are written back simply as bold.
      f.gras = cf.fontWeight() > QFont::Medium;
      f.italique = cf.fontItalic();
      f.souligne = cf.fontUnderline();
      // A colour or size is kept only when set on the text itself, so text in the document's
      // default look stays free of both.
      if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
        f.couleur = QColor(cf.foreground().color().rgb());
      if (cf.hasProperty(QTextFormat::FontPointSize) && cf.fontPointSize() > 0)
        f.demiPoints = std::clamp(static_cast<int>(std::lround(cf.fontPointSize() * 2)), 2, 3276);
      QString t = frag.text();
      // Images stand in the text as this character and have no place in the note.
      t.remove(QChar(QChar::ObjectReplacementCharacter));
      if (t.isEmpty()) continue;
      // Fragments may differ only in properties not kept here; they are joined into one run.
      if (!para.morceaux.empty() && para.morceaux.back().format == f)
        para.morceaux.back().texte += t;
      else
        para.morceaux.push_back({t, f});
    }
    doc.paragraphes.push_back(std::move(para));
  }
  if (doc.paragraphes.empty()) doc.paragraphes.emplace_back();
  return doc;
}

std::string ecrireRtf(const QTextDocument& document) {
  const QFont police = document.defaultFont();
  const double pt = police.pointSizeF();
  // pointSizeF gives -1 for a font sized in pixels; 20 half points, or 10 pt, are then used.
  const int demiPoints = pt > 0 ? static_cast<int>(std::lround(pt * 2)) : 20;
  return ecrireRtf(depuisDocument(document), police.family(), demiPoints);
}

// Replaces the document's content and returns what was parsed, so the caller can still consult
// `sain` and `estRtf`.
DocumentRtf lireRtf(std::string_view rtf, QTextDocument& document) {
  DocumentRtf lu = analyserRtf(rtf);
  document.clear();
  QTextCursor curseur(&document);
  curseur.beginEditBlock();
  for (std::size_t k = 0; k < lu.paragraphes.size(); ++k) {
    // A cleared document already holds one block, which takes the first paragraph. The blank
    // formats keep a paragraph from inheriting those of the one before.
    if (k > 0) curseur.insertBlock(QTextBlockFormat(), QTextCharFormat());
    for (const auto& m : lu.paragraphes[k].morceaux) {
      QTextCharFormat cf;
      if (m.format.gras) cf.setFontWeight(QFont::Bold);
      if (m.format.italique) cf.setFontItalic(true);
      if (m.format.souligne) cf.setFontUnderline(true);
      if (m.format.couleur.isValid()) cf.setForeground(m.format.couleur);
      if (m.format.demiPoints > 0) cf.setFontPointSize(m.format.demiPoints / 2.0);
      curseur.insertText(m.texte, cf);
    }
  }
  curseur.endEditBlock();
  // After the edit block is closed, so that loading cannot be undone and does not count as a
  // change by the user.
  document.clearUndoRedoStacks();
  document.setModified(false);
  return lu;
}

}  // namespace korvel::ui
