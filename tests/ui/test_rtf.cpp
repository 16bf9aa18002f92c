// The day-note RTF reader and writer: what we write reads back with its formats and opens in other
// editors (7-bit RTF); what other editors write reads back; damaged input never crashes and gives
// its sound part.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <random>

#include "Rtf.h"

namespace korvel {
namespace {

using ui::DocumentRtf;
using ui::FormatRtf;

// Runs of equal format merged, a size left to the default written as that default: two documents
// that show the same thing compare equal.
std::vector<std::vector<ui::MorceauRtf>> normaliser(const DocumentRtf& d, int demiPointsParDefaut) {
  std::vector<std::vector<ui::MorceauRtf>> r;
  for (const auto& p : d.paragraphes) {
    std::vector<ui::MorceauRtf> ms;
    for (auto m : p.morceaux) {
      if (m.texte.isEmpty()) continue;
      if (m.format.demiPoints == 0) m.format.demiPoints = demiPointsParDefaut;
      if (!ms.empty() && ms.back().format == m.format)
        ms.back().texte += m.texte;
      else
        ms.push_back(m);
    }
    r.push_back(ms);
  }
  return r;
}

// The format of the run holding `mot`.
FormatRtf formatDe(const DocumentRtf& d, const QString& mot) {
  for (const auto& p : d.paragraphes)
    for (const auto& m : p.morceaux)
      if (m.texte.contains(mot)) return m.format;
  ADD_FAILURE() << "no run holds " << mot.toStdString();
  return {};
}

std::string brut(std::string_view rtf) { return ui::texteBrut(rtf).toStdString(); }

TEST(Rtf, FormattedDocumentReadsBackAsItWasWritten) {
  QTextDocument doc;
  QFont police("Arial");
  police.setPointSize(10);
  doc.setDefaultFont(police);
  QTextCursor c(&doc);
  auto inserer = [&c](const QString& t, auto&& regler) {
    QTextCharFormat f;
    regler(f);
    c.insertText(t, f);
  };
  const auto rien = [](QTextCharFormat&) {};
  inserer("Agnelage ", rien);
  inserer("gras", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
  inserer(" ", rien);
  inserer("italique", [](QTextCharFormat& f) { f.setFontItalic(true); });
  inserer(" ", rien);
  inserer("souligné", [](QTextCharFormat& f) { f.setFontUnderline(true); });
  inserer(" ", rien);
  inserer("rouge", [](QTextCharFormat& f) { f.setForeground(QColor(200, 0, 0)); });
  inserer(" ", rien);
  inserer("grand", [](QTextCharFormat& f) { f.setFontPointSize(18); });
  inserer(" ", rien);
  inserer("tout", [](QTextCharFormat& f) {
    f.setFontWeight(QFont::Bold);
    f.setFontItalic(true);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 255));
    f.setFontPointSize(9);
  });
  c.insertBlock();
  inserer(QString::fromUtf8("Brebis née à Noël — 5 € ; 中 😀 {a\\b}\tfin") + QChar(QChar::LineSeparator) + "suite",
          rien);
  c.insertBlock();  // an empty paragraph
  c.insertBlock();
  inserer("dernier", [](QTextCharFormat& f) { f.setForeground(QColor(200, 0, 0)); });

  const std::string rtf = ui::ecrireRtf(doc);
  ASSERT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
  for (const unsigned char octet : rtf) ASSERT_LT(octet, 0x80) << "RTF must be 7-bit";
  EXPECT_NE(rtf.find("n\\'e9e \\'e0 No\\'ebl \\'97 5 \\'80"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\u20013?"), std::string::npos);
  EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos);  // a surrogate pair
  EXPECT_NE(rtf.find("\\{a\\\\b\\}"), std::string::npos);
  // One colour table entry per colour, red used twice.
  EXPECT_NE(rtf.find("{\\colortbl ;\\red200\\green0\\blue0;\\red0\\green0\\blue255;}"), std::string::npos);

  QTextDocument relu;
  const DocumentRtf lu = ui::lireRtf(rtf, relu);
  EXPECT_TRUE(lu.sain);
  EXPECT_EQ(relu.toPlainText(), doc.toPlainText());
  ASSERT_EQ(relu.blockCount(), 4);
  const auto attendu = normaliser(ui::depuisDocument(doc), 20);
  const auto obtenu = normaliser(ui::depuisDocument(relu), 20);
  ASSERT_EQ(obtenu.size(), attendu.size());
  for (std::size_t p = 0; p < attendu.size(); ++p) {
    ASSERT_EQ(obtenu[p].size(), attendu[p].size()) << "paragraph " << p;
    for (std::size_t m = 0; m < attendu[p].size(); ++m) {
      EXPECT_EQ(obtenu[p][m].texte, attendu[p][m].texte);
      EXPECT_TRUE(obtenu[p][m].format == attendu[p][m].format) << obtenu[p][m].texte.toStdString();
    }
  }
  const FormatRtf tout = formatDe(lu, "tout");
  EXPECT_TRUE(tout.gras && tout.italique && tout.souligne);
  EXPECT_EQ(tout.couleur, QColor(0, 0, 255));
  EXPECT_EQ(tout.demiPoints, 18);
  EXPECT_EQ(formatDe(lu, "grand").demiPoints, 36);
  EXPECT_FALSE(formatDe(lu, "Agnelage").gras);
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"), std::string::npos);
  // Read and written again, the note gives the same bytes.
  QTextDocument encore;
  ui::lireRtf(ui::ecrireRtf(relu), encore);
  EXPECT_EQ(ui::ecrireRtf(encore), ui::ecrireRtf(relu));
}

TEST(Rtf, EmptyDocumentWritesAnEmptyNote) {
  QTextDocument doc;
  const std::string rtf = ui::ecrireRtf(doc);
  EXPECT_EQ(brut(rtf), "");
  QTextDocument relu;
  EXPECT_TRUE(ui::lireRtf(rtf, relu).sain);
  EXPECT_TRUE(relu.isEmpty());
}

struct Echantillon {
  const char* editeur;
  std::string rtf;
  std::string texte;
};

const std::vector<Echantillon>& echantillons() {
  using namespace std::string_literals;
  static const std::vector<Echantillon> e = {
      {"WordPad",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1036{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
       "{\\f1\\fnil Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green77\\blue187;}\r\n"
       "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
       "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang12 Vaccination des \\b brebis\\b0  pr\\'e9vue\\par\r\n"
       "\\cf1\\i Attention\\cf0\\i0  : \\ul agneaux\\ulnone  n\\'e9s\\tab\\cf2 lot\\par\r\n}\r\n",
       "Vaccination des brebis prévue\nAttention : agneaux nés\tlot"},
      {"LibreOffice",
       "{\\rtf1\\ansi\\deff4\\adeflang1025\n\\ansicpg1252\\uc1 \\adeff31507\\deff0\\stshfdbch31505\\stshfloch31506\n"
       "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}\n"
       "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue255;}\n"
       "{\\stylesheet{\\s0\\snext0\\dbch\\af5\\langfe2052\\dbch\\af6\\afs24\\loch\\f3\\fs24\\lang1036 Normal;}\n"
       "{\\s15\\sbasedon0\\snext16\\sb240\\sa120\\keepn\\dbch\\af5\\loch\\f4\\fs28 Titre;}\n"
       "}{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}"
       "{\\info{\\creatim\\yr2024\\mo3\\dy12\\hr10\\min5}{\\revtim\\yr2024\\mo3\\dy12\\hr10\\min6}}"
       "{\\*\\userprops}\\deftab709\n\\hyphauto1\\viewscale100\n"
       "{\\*\\pgdsctbl\n{\\pgdsc0\\pgdscuse451\\pgwsxn11906\\pghsxn16838\\pgdscnxt0 Default Page Style;}}\n"
       "\\formshade\\paperh16838\\paperw11906\\sectd\\sbknone\\pgndec\\ftnbj\\ftnstart1\n"
       "{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s0\\dbch\\af5\\langfe2052\\loch\\f3\\fs24\\lang1036"
       "{\\rtlch \\ltrch\\loch\nAgnelage de la brebis n\\u176\\'b0 12 : \\u233\\'e9l\\u232\\'e8ve }"
       "{\\cf2\\b\\rtlch \\ltrch\\loch\\loch\\fs28\nen forme}\n"
       "\\par \\pard\\plain \\s0\\dbch\\af5\\loch\\f3\\fs24\\lang1036{\\rtlch \\ltrch\\loch\n"
       "Co\\u251\\'fbt : 12 \\u8364\\'80}\n\\par }",
       "Agnelage de la brebis n° 12 : élève en forme\nCoût : 12 €"},
      {"Word",
       "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}}\r\n"
       "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext \\'01\\u-3913 ?;}}}}"
       "{\\info{\\title Note}{\\author Jean}{\\operator Jean}}\r\n"
       "\\pard\\plain\\fs24 Voir {\\field{\\*\\fldinst {HYPERLINK \"http://exemple.fr\"}}{\\fldrslt {\\ul\\cf1 le "
       "site}}} ici.{\\*\\bkmkstart b}\\par\r\n"
       "{\\pict\\wmetafile8\\picw100\\pich100\\bin7 "s "\x00\x01}{\\\x02\x03 }\\par\r\n"
       "{\\upr{\\fs24 texte ansi}{\\*\\ud{\\fs24 unicode \\u8364? texte}}}\\par\r\n"
       "{\\pntext\\f0 1.\\tab}Caf\\u233\\'e9 \\uc0\\u233 fin\\line {\\v cach\\'e9}\\ldblquote x\\rdblquote\\par}",
       "Voir le site ici.\n\nunicode € texte\n1.\tCafé éfin\n“x”"},
      {"TextEdit",
       "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n\\cocoatextscaling0\\cocoaplatform0{\\fonttbl\\f0\\fswiss"
       "\\fcharset0 Helvetica;}\n{\\colortbl;\\red255\\green255\\blue255;}\n{\\*\\expandedcolortbl;;}\n"
       "\\paperw11900\\paperh16840\\margl1440\\margr1440\\vieww11520\\viewh8400\\viewkind0\n"
       "\\pard\\tx566\\tx1133\\pardirnatural\\partightenfactor0\n\n\\f0\\fs24 \\cf0 Ligne 1\\\nLigne 2 "
       "\\'e0 revoir}",
       "Ligne 1\nLigne 2 à revoir"},
  };
  return e;
}

TEST(Rtf, WhatOtherEditorsWriteReadsBack) {
  for (const auto& e : echantillons()) {
    SCOPED_TRACE(e.editeur);
    const DocumentRtf d = ui::analyserRtf(e.rtf);
    EXPECT_TRUE(d.estRtf);
    EXPECT_EQ(brut(e.rtf), e.texte);
  }
  const DocumentRtf wordpad = ui::analyserRtf(echantillons()[0].rtf);
  EXPECT_TRUE(wordpad.sain);
  EXPECT_TRUE(formatDe(wordpad, "brebis").gras);
  EXPECT_EQ(formatDe(wordpad, "brebis").demiPoints, 22);
  EXPECT_FALSE(formatDe(wordpad, "prévue").gras);
  EXPECT_TRUE(formatDe(wordpad, "Attention").italique);
  EXPECT_EQ(formatDe(wordpad, "Attention").couleur, QColor(255, 0, 0));
  EXPECT_FALSE(formatDe(wordpad, "nés").couleur.isValid());
  EXPECT_TRUE(formatDe(wordpad, "agneaux").souligne);
  EXPECT_FALSE(formatDe(wordpad, "nés").souligne);
  EXPECT_EQ(formatDe(wordpad, "lot").couleur, QColor(0, 77, 187));

  const DocumentRtf libre = ui::analyserRtf(echantillons()[1].rtf);
  EXPECT_TRUE(libre.sain);
  EXPECT_TRUE(formatDe(libre, "en forme").gras);
  EXPECT_EQ(formatDe(libre, "en forme").couleur, QColor(0, 0, 255));
  EXPECT_EQ(formatDe(libre, "en forme").demiPoints, 28);
  EXPECT_FALSE(formatDe(libre, "Agnelage").gras);
  EXPECT_EQ(formatDe(libre, "Agnelage").demiPoints, 24);

  const DocumentRtf word = ui::analyserRtf(echantillons()[2].rtf);
  EXPECT_TRUE(formatDe(word, "le site").souligne);

  // Into a QTextDocument, as the note window shows it.
  QTextDocument doc;
  ui::lireRtf(echantillons()[0].rtf, doc);
  EXPECT_EQ(doc.toPlainText().toStdString(), echantillons()[0].texte);
  EXPECT_EQ(doc.blockCount(), 2);
}

TEST(Rtf, AccentsAndUnicodeEscapes) {
  const std::pair<std::string, std::string> cas[] = {
      {"{\\rtf1 \\'e9}", "é"},
      {"{\\rtf1 \\'E9t\\'E9}", "été"},
      {"{\\rtf1 \\u233?}", "é"},
      {"{\\rtf1 \\u233\\'e9}", "é"},
      {"{\\rtf1 \\u233 ?}", "é"},                 // the blank is the delimiter, "?" the stand-in
      {"{\\rtf1\\uc2 \\u233??x}", "éx"},
      {"{\\rtf1\\uc2 \\u233\\'e9\\'e9x}", "éx"},
      {"{\\rtf1\\uc0 \\u233 x}", "éx"},
      {"{\\rtf1 {\\uc3 \\u233???}\\u233?x}", "ééx"},  // \uc is kept per group
      {"{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
      {"{\\rtf1 \\u8364?}", "€"},
      {"{\\rtf1 \\'80 \\'9c}", "€ œ"},
      {"{\\rtf1 caf\xe9}", "café"},             // a raw Windows-1252 byte
      {"{\\rtf1 a\\~b}", "a\xc2\xa0" "b"},
      {"{\\rtf1 \\lquote x\\rquote  \\emdash  \\endash  \\bullet}", "‘x’ — – •"},
      {"{\\rtf1 \\u-10179?x}", "x"},            // half a surrogate pair is dropped
  };
  for (const auto& [rtf, texte] : cas) EXPECT_EQ(brut(rtf), texte) << rtf;
}

struct CasAbime {
  std::string rtf;
  std::string texte;
  bool sain;
};

TEST(Rtf, DamagedInputGivesItsSoundPartAndNeverCrashes) {
  using namespace std::string_literals;
  const CasAbime cas[] = {
      {"", "", true},
      {"  \r\n", "", true},
      {"{", "", false},
      {"{\\", "", false},
      {"{\\rt", "", false},
      {"{\\rtf1 abc}", "abc", true},
      {"{\\rtf1 abc", "abc", false},
      {"{\\rtf1 abc\\par", "abc", false},
      {"{\\rtf1 abc\\par def", "abc\ndef", false},
      {"{\\rtf1 abc}}}trailing", "abc", true},
      {"{\\rtf1 {\\b gras} {{{x}", "gras x", false},
      {"{\\rtf1 caf\\'e", "caf", false},
      {"{\\rtf1 caf\\'", "caf", false},
      {"{\\rtf1 caf\\'zz9}", "cafzz9", false},
      {"{\\rtf1 abc\\", "abc", false},
      {"{\\rtf1 abc\\u", "abc", false},
      {"{\\rtf1 abc\\u83", "abc", false},
      {"{\\rtf1 a\\bin5 xyz", "a", false},
      {"{\\rtf1 a\\bin3 \x00\x01}b}"s, "ab", true},
      {"{\\rtf1 ab\x00 cd}"s, "ab", false},
      {"{\\rtf1 a\x01\x02 b}", "a b", false},
      {"{\\rtf1 {\\*\\inconnu {imbriqu\\'e9} texte}visible}", "visible", true},
      {"{\\rtf1 {\\fonttbl{\\f0 Arial;}}x}", "x", true},
      {"{\\rtf1 {\\colortbl ;\\red300\\green-5\\blue99999999999999;}\\cf1 x\\cf99 y\\cf-1 z}", "xyz", true},
      {"{\\rtf1 \\fs99999999999999999999 x\\fs-4 y\\fs0 z}", "xyz", true},
      {"{\\rtf1 \\u99999999?x\\u-99999?y}", "xy", true},
      {"{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnop1 x}", "x", true},
      {"Bonjour\r\nle monde\r\n", "Bonjour\nle monde", false},  // not RTF: plain text
      {"Pr\xe9vu\nsuite", "Prévu\nsuite", false},
      {"Pr\xc3\xa9vu", "Prévu", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.rtf);
    const DocumentRtf d = ui::analyserRtf(c.rtf);
    EXPECT_EQ(brut(c.rtf), c.texte);
    EXPECT_EQ(d.sain, c.sain);
    EXPECT_FALSE(d.paragraphes.empty());
  }
  EXPECT_FALSE(ui::analyserRtf("Bonjour").estRtf);

  // Very deep nesting, and unbalanced closing braces.
  const std::string profond = "{\\rtf1 " + std::string(200000, '{') + "x" + std::string(200000, '}') + "y}";
  EXPECT_EQ(brut(profond), "xy");
  EXPECT_EQ(brut("{\\rtf1 " + std::string(5000, '{') + "x"), "x");
}

TEST(Rtf, ACutFileReadsAsABeginningOfTheWholeText) {
  for (const auto& e : echantillons()) {
    SCOPED_TRACE(e.editeur);
    const QString entier = ui::texteBrut(e.rtf);
    for (std::size_t n = 0; n <= e.rtf.size(); ++n) {
      const QString debut = ui::texteBrut(std::string_view(e.rtf).substr(0, n));
      ASSERT_TRUE(entier.startsWith(debut)) << "cut at " << n << ": " << debut.toStdString();
    }
  }
}

TEST(Rtf, RandomBytesNeverCrash) {
  using namespace std::string_literals;
  std::mt19937 aleas(20240312);
  const std::string alphabet = "{}\\'*uabcdfilnprtv0123456789- ;\r\n\t\x00\x80\xe9\xff"s;
  QTextDocument doc;
  for (int essai = 0; essai < 3000; ++essai) {
    std::string s = essai % 3 == 0 ? "{\\rtf1 " : "";
    const int n = static_cast<int>(aleas() % 300);
    for (int k = 0; k < n; ++k) {
      const unsigned r = aleas();
      s += (r % 8 == 0) ? static_cast<char>(r >> 8) : alphabet[(r >> 8) % alphabet.size()];
    }
    const DocumentRtf d = ui::lireRtf(s, doc);
    ASSERT_FALSE(d.paragraphes.empty());
    ui::texteBrut(s);
  }
  // And every sample with bytes flipped.
  for (const auto& e : echantillons()) {
    for (int essai = 0; essai < 300; ++essai) {
      std::string s = e.rtf;
      for (int k = 0; k < 5; ++k) s[aleas() % s.size()] = static_cast<char>(aleas());
      ui::lireRtf(s, doc);
    }
  }
}

}  // namespace
}  // namespace korvel
