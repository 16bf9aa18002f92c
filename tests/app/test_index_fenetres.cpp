// The window index (docs/fenetres.md) names every window the program registers, and every file it
// names exists: an engineer given a window name from a complaint finds it there, and what the index
// points to is there.
#include <QFile>
#include <QRegularExpression>
#include <filesystem>
#include <string>
#include <vector>

#include "Essai.h"
#include "Modules.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

// The checkout's top folder: this file is tests/app/test_index_fenetres.cpp under it.
std::filesystem::path racineDepot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

QString lireIndex() {
  QFile f(QString::fromStdString((racineDepot() / "docs" / "fenetres.md").string()));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

TEST(IndexFenetres, NamesEveryRegisteredWindow) {
  const test::OubliFenetres oubli;  // every module's windows for this test only
  app::enregistrerModules();
  const QString index = lireIndex();
  ASSERT_FALSE(index.isEmpty()) << "docs/fenetres.md cannot be read under " << racineDepot().string();
  const QStringList noms = ui::fenetresEnregistrees();
  ASSERT_GT(noms.size(), 100);
  // A window has its row when a table row begins with its name: "| `Repro_Sevrage` | ...".
  const auto aSaLigne = [&index](const QString& nom) {
    return index.contains(QStringLiteral("\n| `") + nom + QStringLiteral("` |"));
  };
  QStringList absentes;
  for (const QString& nom : noms)
    if (!aSaLigne(nom)) absentes << nom;
  // The day note is registered when a note is opened, not with the modules.
  if (!aSaLigne(QStringLiteral("NoteDuJour"))) absentes << QStringLiteral("NoteDuJour");
  EXPECT_TRUE(absentes.isEmpty()) << "windows missing from docs/fenetres.md: "
                                  << absentes.join(QStringLiteral(", ")).toStdString();
}

TEST(IndexFenetres, EveryFileItNamesExists) {
  const QString index = lireIndex();
  ASSERT_FALSE(index.isEmpty());
  // Paths of the checkout (src/..., tests/..., bench/..., docs/...), and relative links between docs.
  static const QRegularExpression chemin(QStringLiteral(R"((?<![\w/.])((?:src|tests|bench|scripts|docs)/[\w.-]+(?:/[\w.-]+)*))"));
  static const QRegularExpression lien(QStringLiteral(R"(\]\(([^)#:\s]+)(?:#[^)]*)?\))"));
  QStringList manquants;
  int vus = 0;
  for (auto it = chemin.globalMatch(index); it.hasNext();) {
    const QString p = it.next().captured(1);
    ++vus;
    if (!std::filesystem::exists(racineDepot() / p.toStdString())) manquants << p;
  }
  for (auto it = lien.globalMatch(index); it.hasNext();) {
    const QString p = it.next().captured(1);
    ++vus;
    if (!std::filesystem::exists(racineDepot() / "docs" / p.toStdString())) manquants << p;
  }
  EXPECT_GT(vus, 100);
  manquants.removeDuplicates();
  EXPECT_TRUE(manquants.isEmpty()) << "files named in docs/fenetres.md that do not exist: "
                                   << manquants.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace korvel
