// Every register window as its table of columns describes it: each field the table names is a field
// of the register's record, the register grid opens with the table's columns and titles, and each
// column that opens a search panel opens one the window has.
#include <functional>
#include <string>

#include "AnnuaireFenetres.h"
#include "EnrLait.h"
#include "EnrMedic.h"
#include "EnrRepro.h"
#include "EnrViande.h"
#include "Essai.h"
#include "FenetreModule.h"
#include "Grille.h"
#include "Modules.h"
#include "NomsFenetres.h"
#include "PanneauxRecherche.h"
#include "ReglesCroissance.h"
#include "ReglesLait.h"
#include "ReglesMouvements.h"
#include "ReglesRegistre.h"
#include "ReglesRepro.h"
#include "ReglesSanitaire.h"

namespace korvel {
namespace {

class TablesRegistres : public test::EssaiFenetres {
 protected:
  TablesRegistres() { app::enregistrerModules(); }
};

template <class T>
bool estChampDe(std::string_view nom) {
  return T::disposition().champ(nom) != nullptr;
}

struct Registre {
  const char* fenetre;
  const ui::ColonnesRegistre& (*colonnes)();
  bool (*champ)(std::string_view);  // nullptr: the row rule names no field
};

const Registre kRegistres[] = {
    {"Identification", registre::colonnesRegistre, nullptr},
    {"Repro", repro::colonnesRegistre, estChampDe<EnrRepro>},
    {"Sanitaire", sanitaire::colonnesRegistre, estChampDe<EnrMedic>},
    {"Lait", lait::colonnesRegistre, estChampDe<EnrLait>},
    {"Viande", croissance::colonnesRegistre, estChampDe<EnrViande>},
    {"Mouvements", mouvements::colonnesLots, nullptr},
};

TEST_F(TablesRegistres, EachRegisterOpensAsItsTableDescribesIt) {
  for (const Registre& r : kRegistres) {
    SCOPED_TRACE(r.fenetre);
    const ui::ColonnesRegistre& colonnes = r.colonnes();
    for (const ui::ColonneRegistre& c : colonnes) {
      if (c.champ.empty()) continue;
      ASSERT_NE(r.champ, nullptr) << c.titre;
      EXPECT_TRUE(r.champ(c.champ)) << "column " << c.titre << " names " << c.champ;
    }

    auto* f = qobject_cast<ui::FenetreModule*>(ui::afficher(QString::fromUtf8(r.fenetre)));
    ASSERT_NE(f, nullptr);
    auto* g = f->findChild<ui::Grille*>(QStringLiteral("Grid1"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->colonnes(), static_cast<int>(colonnes.size()));
    for (int k = 0; k < static_cast<int>(colonnes.size()); ++k) {
      const ui::ColonneRegistre& c = colonnes[static_cast<std::size_t>(k)];
      EXPECT_EQ(g->texte(0, k), QString::fromUtf8(c.titre)) << "title of column " << k;
      if (c.panneau > 0) {
        ASSERT_NE(f->panneaux(), nullptr) << "column " << k << " opens a search panel";
        EXPECT_NE(f->panneaux()->cadre(c.panneau), nullptr) << "panel " << c.panneau << " of column " << k;
      }
    }
    ui::decharger(QString::fromUtf8(r.fenetre));
    test::traiterEvenements();
  }
}

}  // namespace
}  // namespace korvel
