/*
 * Runs a print command with the printing service swapped for one that writes a PDF, then has
 * pdftotext read that file back. Both public print functions go through imprimer, which installs
 * the service and an observer of the drawn texts, runs the command, puts the former ones back and
 * only then reads the file. The grid helpers look a grid up by its object name.
 */
#include "Impressions.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Grille.h"
#include "Impression.h"

namespace korvel::test {

namespace {

// The text pdftotext reads from `pdf` with `options`; empty (the test failed) when it cannot.
QString lirePdf(const QString& pdf, const QStringList& options) {
  const QString programme = QStandardPaths::findExecutable("pdftotext");
  if (programme.isEmpty()) {
    ADD_FAILURE() << "pdftotext est introuvable : installer le paquet poppler-utils";
    return {};
  }
  QProcess p;
  p.start(programme, options + QStringList{"-enc", "UTF-8", pdf, "-"});
  // A run over 30 seconds, a crash and a non-zero exit code all count as failure; the empty text
  // returned then looks like a print that never happened, so the recorded failure is what tells
  // them apart.
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext a échoué : " << p.readAllStandardError().toStdString();
    return {};
  }
  // Ligatures of the type ("ﬁ") read back as their letters.
  return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The words of the pages pdftotext -bbox gives (an XHTML page of <page> and <word> elements, in
// points).
void lireMots(const QString& bbox, ImpressionLue& lue) {
  // One pattern for two elements: group 1 is filled for a page, groups 2 to 6 for a word, so an
  // empty group 1 means a word. Matches come in file order, which gives each word the number of
  // the last page opened before it.
  static const QRegularExpression element(QStringLiteral(
      R"re(<page width="([0-9.]+)"|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
  // A point is 1/72 inch and a twip 1/1440, so an xMin of 36 points becomes 720 twips.
  constexpr double kTwipsParPoint = 20;
  int page = 0;
  for (auto it = element.globalMatch(bbox); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      ++page;
      // Each page overwrites the width, so the last page's remains.
      lue.largeurPage = m.captured(1).toDouble() * kTwipsParPoint;
      continue;
    }
    QString mot = m.captured(6);
    // &amp; is decoded last: done first, "&amp;lt;" would become "&lt;" and then "<" instead of
    // staying "&lt;".
    mot.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
    lue.mots.push_back({mot, page,
                        QRectF(QPointF(m.captured(2).toDouble(), m.captured(3).toDouble()) * kTwipsParPoint,
                               QPointF(m.captured(4).toDouble(), m.captured(5).toDouble()) * kTwipsParPoint)});
  }
}

// Runs the command on a PDF file as imprimerEnTexte tells; with `lue`, keeps the file's words too.
QString imprimer(const std::function<void()>& commande, ImpressionLue* lue) {
  QTemporaryDir dossier;
  if (!dossier.isValid()) {
    ADD_FAILURE() << "dossier temporaire impossible";
    return {};
  }
  const QString pdf = dossier.filePath("impression.pdf");
  auto ancien = ui::installerServiceImpression(std::make_unique<ui::ImpressionVersPdf>(pdf));
  // Every title and cell of a printed grid stays inside its column.
  QStringList debordements;
  auto observateur = ui::installerObservateurImpression([&](const ui::TexteImprime& t) {
    // Half a twip is allowed for rounding: in a column ending at 500, a text ending at 500.4
    // passes and one ending at 500.6 is reported. Columns without width are not checked.
    if (t.place.width() > 0 && (t.dessin.left() < t.place.left() - 0.5 || t.dessin.right() > t.place.right() + 0.5))
      debordements << QStringLiteral("ligne %1, colonne %2 : « %3 » (%4 twips pour %5)")
                          .arg(t.ligne)
                          .arg(t.colonne)
                          .arg(t.texte)
                          .arg(t.dessin.width(), 0, 'f', 0)
                          .arg(t.place.width(), 0, 'f', 0);
  });
  commande();
  ui::installerObservateurImpression(std::move(observateur));
  ui::installerServiceImpression(std::move(ancien));
  EXPECT_TRUE(debordements.isEmpty()) << "texts printed past their column:\n"
                                      << debordements.join(QLatin1Char('\n')).toStdString();
  // A cancelled command leaves no file; returning here keeps pdftotext from failing the test over
  // it. The file must be read before this function returns, since the temporary folder is deleted
  // with dossier.
  if (!QFile::exists(pdf)) return {};
  if (lue) lireMots(lirePdf(pdf, {"-bbox"}), *lue);
  return lirePdf(pdf, {"-layout"});
}

}  // namespace

QString imprimerEnTexte(const std::function<void()>& commande) { return imprimer(commande, nullptr); }

// Overlapping occurrences count too: "aa" occurs twice in "aaa".
int occurrences(const QString& texte, const QString& cherche) { return static_cast<int>(texte.count(cherche)); }

ui::Grille* grille(QWidget* racine, const QString& nom) {
  if (!racine) return nullptr;
  // findChild searches only below racine, so racine itself is tested first.
  if (racine->objectName() == nom) return qobject_cast<ui::Grille*>(racine);
  return racine->findChild<ui::Grille*>(nom);
}

QString celluleGrille(QWidget* racine, const QString& nom, int ligne, int colonne) {
  const ui::Grille* g = grille(racine, nom);
  return g ? g->texte(ligne, colonne) : QString();
}

ImpressionLue imprimerEnTextes(const std::function<void()>& commande) {
  ImpressionLue lue;
  lue.texte = imprimer(
      [&] {
        // Installed inside the command, after imprimer's own observer, and taken out before the
        // command ends, so that imprimer finds its own in place when it restores the former one.
        auto ancien = ui::installerObservateurImpression([&](const ui::TexteImprime& t) { lue.textes.push_back(t); });
        commande();
        ui::installerObservateurImpression(std::move(ancien));
      },
      &lue);
  return lue;
}

void attendreMemeImpression(const ImpressionLue& obtenue, const ImpressionLue& attendue) {
  EXPECT_EQ(obtenue.texte, attendue.texte);
  // Stops here when the counts differ, as the loop indexes both lists by the expected size. The
  // words and the page width are not compared.
  ASSERT_EQ(obtenue.textes.size(), attendue.textes.size());
  for (std::size_t i = 0; i < attendue.textes.size(); ++i) {
    EXPECT_EQ(obtenue.textes[i].texte, attendue.textes[i].texte) << i;
    EXPECT_EQ(obtenue.textes[i].ligne, attendue.textes[i].ligne) << i;
    EXPECT_EQ(obtenue.textes[i].colonne, attendue.textes[i].colonne) << i;
    EXPECT_EQ(obtenue.textes[i].place, attendue.textes[i].place) << i;
    EXPECT_EQ(obtenue.textes[i].dessin, attendue.textes[i].dessin) << i;
  }
}

}  // namespace korvel::test
