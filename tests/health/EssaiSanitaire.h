#pragma once
// The fixture of the tests of the health window's pick list and booklet: the health window opened
// through the main window's item, and the helpers that read its grids (the clicks: Grilles.h).
#include <QAction>
#include <QTest>
#include <vector>

#include "Agenda.h"
#include "Essai.h"
#include "Grilles.h"
#include "Grille.h"
#include "Modules.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"

namespace korvel::test {

class EssaiSanitaire : public EssaiFenetres {
 protected:
  EssaiSanitaire() {
    app::enregistrerModules();
    partage::DateDuJour = "15/03/2010";
  }

  // The health window, opened by the main window's item.
  sanitaire::Sanitaire* ouvrir() {
    auto* agenda = ui::charger<app::Agenda>("Agenda");
    EXPECT_NE(agenda, nullptr);
    // The main window's loading sets today's date and the farm's caption suffix.
    partage::DateDuJour = "15/03/2010";
    if (!suffixe_.isEmpty()) partage::SuffixeTitre = suffixe_;
    QAction* item = action(agenda, "MenuSanitaire");
    EXPECT_TRUE(item && item->isEnabled());
    item->trigger();
    traiterEvenements();
    auto* f = qobject_cast<sanitaire::Sanitaire*>(ui::fenetre("Sanitaire"));
    EXPECT_NE(f, nullptr);
    return f;
  }

  QString suffixe_;

  // The record numbers of column 0, row after row (empty rows left out).
  static std::vector<int> numeros(ui::Grille* g) { return numerosGrille(g); }
  static QStringList ligne(ui::Grille* g, int r) { return textesLigne(g, r); }
  // The texts of one column, rows 1 to the last.
  static QStringList colonne(ui::Grille* g, int c) { return textesColonne(g, c); }
};

}  // namespace korvel::test
