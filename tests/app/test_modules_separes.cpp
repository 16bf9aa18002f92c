// No module folder includes another module's headers: what two modules share lives in src/store or
// src/ui, and a module reaches another's windows by name. The module libraries do not link each
// other, so such an include does not build; this test also catches one written as a relative path
// ("../repro/Repro.h") and names the file that does it.
#include <QString>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "Essai.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

fs::path racineDepot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// The folders whose headers every module may include.
bool estPartage(const std::string& dossier) { return dossier == "store" || dossier == "ui"; }

TEST(ModulesSepares, NoModuleIncludesAnotherModulesHeaders) {
  const fs::path src = racineDepot() / "src";
  ASSERT_TRUE(fs::is_directory(src));
  // Which folder each header belongs to.
  std::map<std::string, std::set<std::string>> dossiersDeFichier;
  for (const auto& e : fs::recursive_directory_iterator(src))
    if (e.is_regular_file() && e.path().extension() == ".h")
      dossiersDeFichier[e.path().filename().string()].insert(e.path().parent_path().filename().string());
  static const std::regex inclusion(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::string fautes;
  int lus = 0;
  for (const auto& dossier : fs::directory_iterator(src)) {
    const std::string module = dossier.path().filename().string();
    if (!dossier.is_directory() || estPartage(module) || module == "app") continue;
    for (const auto& e : fs::recursive_directory_iterator(dossier.path())) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++lus;
      std::ifstream f(e.path());
      std::string ligne;
      while (std::getline(f, ligne)) {
        std::smatch m;
        if (!std::regex_search(ligne, m, inclusion)) continue;
        const fs::path inclus(m[1].str());
        // A path naming a folder names it; a bare name is the header of that name wherever it lives
        // (the include path of a module holds its own folder and the shared ones).
        std::set<std::string> dossiers;
        if (inclus.has_parent_path()) {
          dossiers.insert(inclus.parent_path().filename().string());
        } else if (auto it = dossiersDeFichier.find(inclus.filename().string()); it != dossiersDeFichier.end()) {
          if (it->second.count(module)) continue;  // its own header
          dossiers = it->second;
        }
        for (const std::string& d : dossiers)
          if (d != module && !estPartage(d) && fs::is_directory(src / d))
            fautes += fs::relative(e.path(), racineDepot()).string() + " includes " + m[1].str() + " of src/" + d + "\n";
      }
    }
  }
  EXPECT_GT(lus, 100);
  EXPECT_TRUE(fautes.empty()) << fautes;
}

}  // namespace
}  // namespace korvel
