/*
 * Builds the farm module's menu and opens its windows, working from window names alone. One list
 * of names is registered with the base class, then walked at loading to open those available. Menu
 * states are recomputed after building, after loading and at each activation.
 */
#include "PropExpl.h"

#include <QEvent>

#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::references {

const QStringList& fenetresExploitation() {
  // Built once at the first call, so the returned reference stays valid afterwards. This is the
  // opening order; the menu entries keep an order of their own.
  static const QStringList noms = {ui::noms::kPropExplAdmin, ui::noms::kPropExplAnim,
                                   ui::noms::kPropExplParc, ui::noms::kPropExplBat,
                                   ui::noms::kPropExplCultures};
  return noms;
}

PropExpl::PropExpl(QWidget* parent) : ui::FenetreModule(parent) {
  setObjectName(ui::noms::kPropExpl);
  setWindowTitle(kTitreExpl);
  auto menu = ui::menuGeneralStandard();
  ui::renommerElement(menu, QStringLiteral("MenuViande"), QStringLiteral("Production Viande"));
  ajouterMenuGeneral(menu);
  setFenetresFilles(fenetresExploitation());

  // Each item enabled while its window is built (actualiserMenus).
  ajouterEntrees({
      {QStringLiteral("MenuFiche"), QStringLiteral("Fiche d'exploitation"), ui::noms::kPropExplAdmin},
      {QStringLiteral("MenuAnimaux"), QStringLiteral("Animaux présents"), ui::noms::kPropExplAnim},
      {QStringLiteral("MenuCultures"), QStringLiteral("Prairies et Cultures fourragères"), ui::noms::kPropExplCultures},
      {QStringLiteral("MenuAssol"), QStringLiteral("Assolement fourrager"), ui::noms::kPropExplParc},
      {QStringLiteral("MenuBat"), QStringLiteral("Bâtiments d'élevage"), ui::noms::kPropExplBat},
  });
  ajouterAide();
  actualiserMenus();
}

void PropExpl::chargement() {
  setWindowTitle(kTitreExpl + partage::SuffixeTitre);
  // A window already loaded (the summary opened from the register) only comes forward.
  for (const QString& nom : fenetresExploitation())
    if (ui::estDisponible(nom)) ui::OuvrirFenetre(nom);
  actualiserMenus();
}

bool PropExpl::event(QEvent* e) {
  // The event still goes on to the base class: activation is observed here, not consumed.
  if (e->type() == QEvent::WindowActivate) actualiserMenus();
  return ui::FenetreModule::event(e);
}

}  // namespace korvel::references
