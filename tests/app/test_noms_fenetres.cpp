// Every window the program registers has its name among the constants of NomsFenetres.h, and every
// constant there names a registered window: callers name windows through those constants only.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <filesystem>

#include "AnnuaireFenetres.h"
#include "Essai.h"
#include "Modules.h"
#include "NomsFenetres.h"

namespace korvel {
namespace {

TEST(NomsFenetres, EveryRegisteredWindowHasItsConstantAndEveryConstantAWindow) {
  const test::OubliFenetres oubli;  // every module's windows for this test only
  app::enregistrerModules();
  const auto racine = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  QFile f(QString::fromStdString((racine / "src" / "ui" / "NomsFenetres.h").string()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texte = QString::fromUtf8(f.readAll());
  static const QRegularExpression constante(QStringLiteral(R"re(inline constexpr char k\w+\[\] = "([^"]+)";)re"));
  QSet<QString> constantes;
  for (auto it = constante.globalMatch(texte); it.hasNext();) constantes.insert(it.next().captured(1));
  const QStringList noms = ui::fenetresEnregistrees();
  QSet<QString> enregistrees(noms.begin(), noms.end());
  // The day note is registered when a note is opened, not with the modules.
  enregistrees.insert(QString::fromUtf8(ui::noms::kNoteDuJour));
  ASSERT_GT(enregistrees.size(), 100);
  QStringList sansConstante, sansFenetre;
  for (const QString& n : enregistrees)
    if (!constantes.contains(n)) sansConstante << n;
  for (const QString& n : constantes)
    if (!enregistrees.contains(n)) sansFenetre << n;
  EXPECT_TRUE(sansConstante.isEmpty()) << "registered without a constant: " << sansConstante.join(u", ").toStdString();
  EXPECT_TRUE(sansFenetre.isEmpty()) << "constants naming no window: " << sansFenetre.join(u", ").toStdString();
}

}  // namespace
}  // namespace korvel
