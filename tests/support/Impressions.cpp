#include "Impressions.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Grille.h"
#include "Impression.h"

namespace korvel::test {

QString imprimerEnTexte(const std::function<void()>& commande) {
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
  if (!QFile::exists(pdf)) return {};

  const QString programme = QStandardPaths::findExecutable("pdftotext");
  if (programme.isEmpty()) {
    ADD_FAILURE() << "pdftotext est introuvable : installer le paquet poppler-utils";
    return {};
  }
  QProcess p;
  p.start(programme, {"-layout", "-enc", "UTF-8", pdf, "-"});
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext a échoué : " << p.readAllStandardError().toStdString();
    return {};
  }
  // Ligatures of the type ("ﬁ") read back as their letters.
  return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

int occurrences(const QString& texte, const QString& cherche) { return static_cast<int>(texte.count(cherche)); }

ui::Grille* grille(QWidget* racine, const QString& nom) {
  if (!racine) return nullptr;
  if (racine->objectName() == nom) return qobject_cast<ui::Grille*>(racine);
  return racine->findChild<ui::Grille*>(nom);
}

QString celluleGrille(QWidget* racine, const QString& nom, int ligne, int colonne) {
  const ui::Grille* g = grille(racine, nom);
  return g ? g->texte(ligne, colonne) : QString();
}

ImpressionLue imprimerEnTextes(const std::function<void()>& commande) {
  ImpressionLue lue;
  lue.texte = imprimerEnTexte([&] {
    auto ancien = ui::installerObservateurImpression([&](const ui::TexteImprime& t) { lue.textes.push_back(t); });
    commande();
    ui::installerObservateurImpression(std::move(ancien));
  });
  return lue;
}

void attendreMemeImpression(const ImpressionLue& obtenue, const ImpressionLue& attendue) {
  EXPECT_EQ(obtenue.texte, attendue.texte);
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
