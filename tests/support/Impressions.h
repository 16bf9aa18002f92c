#pragma once
// Printing and grids in tests: a print command prints into a PDF file whose text is read back,
// and the cells of a window's grid are read by the grid's name.
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "Impression.h"

class QWidget;

namespace korvel::ui {
class Grille;
}

namespace korvel::test {

// Runs `commande` with the printing service answering the printer dialog by a PDF file in a
// temporary folder, then returns the text of that file as pdftotext reads it with its layout
// (pages separated by a form feed, ligatures such as "ﬁ" given back as their letters, runs of
// blanks inside a line possibly read as one), or an empty text when nothing was printed (a cancelled
// command). The service in place before is put back. Fails the test when pdftotext (Debian package
// poppler-utils) is missing. Every title and cell a grid prints is checked to lie inside its column
// (a text wider than its column is printed narrowed to it): one that runs past fails the test.
QString imprimerEnTexte(const std::function<void()>& commande);

// A word of a printed PDF file where pdftotext -bbox finds it: its page (from 1) and its box, in
// twips from the page's top left corner.
struct MotImprime {
  QString texte;
  int page = 0;
  QRectF boite;
};

// A print read back: the text of its PDF file, every text the grids drew, where they drew it, and
// the file's words with their places (the width of its pages in twips).
struct ImpressionLue {
  QString texte;
  std::vector<ui::TexteImprime> textes;
  std::vector<MotImprime> mots;
  double largeurPage = 0;
};
// As imprimerEnTexte, keeping every text the grids drew and the words of the file.
ImpressionLue imprimerEnTextes(const std::function<void()>& commande);
// Checks that two prints give the same file text and draw the same texts at the same places.
void attendreMemeImpression(const ImpressionLue& obtenue, const ImpressionLue& attendue);

// How many times a text occurs in another.
int occurrences(const QString& texte, const QString& cherche);

// The grid named `nom` under `racine`, or nullptr.
ui::Grille* grille(QWidget* racine, const QString& nom);
// Text of a cell of the grid named `nom` under `racine` (row 0: the titles); empty when there is
// no such grid or cell.
QString celluleGrille(QWidget* racine, const QString& nom, int ligne, int colonne);

}  // namespace korvel::test
