#pragma once
// The fixture of the growth tests: the growth window opened through the main window's item, and
// the helpers that read its grids (the clicks: Grilles.h).
#include <QAction>
#include <QTest>
#include <vector>

#include "Agenda.h"
#include "Chemins.h"
#include "Essai.h"
#include "Grilles.h"
#include "Grille.h"
#include "Modules.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Viande.h"

namespace korvel::test {

class EssaiViande : public EssaiFenetres {
 protected:
  EssaiViande() {
    app::enregistrerModules();
    partage::DateDuJour = "15/03/2010";  // the period runs from 16/03/2009
  }

  // The growth window, opened by the main window's item.
  croissance::Viande* ouvrir() {
    auto* agenda = ui::charger<app::Agenda>("Agenda");
    EXPECT_NE(agenda, nullptr);
    // The main window's loading sets today's date and the farm's caption suffix.
    partage::DateDuJour = "15/03/2010";
    if (!suffixe_.isEmpty()) partage::SuffixeTitre = suffixe_;
    QAction* item = action(agenda, "MenuViande");
    EXPECT_TRUE(item && item->isEnabled());
    EXPECT_EQ(item->text(), "[Croissance - Engraissement]");
    item->trigger();
    traiterEvenements();
    auto* f = qobject_cast<croissance::Viande*>(ui::fenetre("Viande"));
    EXPECT_NE(f, nullptr);
    return f;
  }

  QString suffixe_;

  // The record numbers of column 0, row after row (empty rows left out).
  static std::vector<int> numeros(ui::Grille* g) { return numerosGrille(g); }
  static std::vector<int> numeros(croissance::Viande* f) { return numeros(f->grille1()); }

  static void ecrireParametres(const std::vector<int>& valeurs) {
    std::vector<ValeurParametre> v;
    for (int x : valeurs) v.push_back(ValeurParametre::nombre(x));
    ASSERT_TRUE(korvel::ecrireParametres(chemins::ViandeParametres, v));
  }
};

}  // namespace korvel::test
