#pragma once
// Rich-text notes as RTF files: a small writer and a tolerant reader of our own.
//
// The writer gives plain 7-bit RTF (characters beyond ASCII as \'xx in Windows-1252, or \uN? when
// that code page has no such character) that WordPad, LibreOffice and Word open: paragraphs, line
// breaks, tabs, bold, italic, underline, colour and font size.
//
// The reader takes any RTF that another editor wrote and keeps what a note can show: the text with
// those same formats. It passes over what it does not know (font and style tables, document
// information, pictures, any {\*\...} destination), and never fails: a truncated file, unbalanced
// braces or junk bytes are read as far as they are sound. A text that is not RTF at all is read as
// plain Windows-1252 text.
#include <QColor>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

namespace korvel::ui {

// The character format of a run of text.
struct FormatRtf {
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  QColor couleur;        // invalid: the default (automatic) colour
  int demiPoints = 0;    // font size in half points; 0: the document's default size

  bool operator==(const FormatRtf& o) const {
    return gras == o.gras && italique == o.italique && souligne == o.souligne && couleur == o.couleur &&
           demiPoints == o.demiPoints;
  }
};

struct MorceauRtf {
  QString texte;  // line breaks inside a paragraph are QChar::LineSeparator, tabs '\t'
  FormatRtf format;
};

struct ParagrapheRtf {
  std::vector<MorceauRtf> morceaux;
  QString texte() const;
};

struct DocumentRtf {
  std::vector<ParagrapheRtf> paragraphes;  // at least one, possibly empty
  // False when the text was damaged (truncated, unbalanced braces, junk bytes) or was not RTF:
  // what could be read is there all the same.
  bool sain = true;
  bool estRtf = true;  // false when the text did not begin as RTF and was read as plain text
};

// Reads an RTF text (the bytes of a file, read by lireTexte: a byte-order mark at its start is
// no part of them).
DocumentRtf analyserRtf(std::string_view rtf);

// The plain text of an RTF text: paragraphs separated by '\n', line breaks as '\n', tabs kept.
QString texteBrut(std::string_view rtf);

// Writes a document as RTF (7-bit bytes).
std::string ecrireRtf(const DocumentRtf& document, const QString& police = QStringLiteral("Arial"),
                      int demiPointsParDefaut = 20);
std::string ecrireRtf(const QTextDocument& document);

// Fills `document` (emptied first) with what the RTF text holds; returns what was read, so the
// caller can tell a damaged file.
DocumentRtf lireRtf(std::string_view rtf, QTextDocument& document);

// The runs and paragraphs of a document, as the writer sees them.
DocumentRtf depuisDocument(const QTextDocument& document);

}  // namespace korvel::ui
