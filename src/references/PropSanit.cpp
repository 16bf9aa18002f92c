/*
 * Builds the orange, empty hub window whose nine menu items open other windows by name. The
 * constructor wires the menu and gives the base class the names of its child windows; chargement,
 * run later, refreshes the title and opens the editors. Two function-local static lists hold those
 * names, so opening and closing work from names and not from pointers.
 */
#include "PropSanit.h"

#include <QAction>
#include <QMenuBar>

#include "EditeursListes.h"
#include "Partage.h"
#include "PropExplStyle.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::references {

const QStringList& editeursSanitaires() {
  static const QStringList noms = {
      ui::noms::kPropSanitProphylaxie,   ui::noms::kPropSanitAffections,
      ui::noms::kPropSanitBatiments,     ui::noms::kPropSanitAdministration,
      ui::noms::kPropSanitMedicaments,   ui::noms::kPropSanitPlanGestation,
      ui::noms::kPropSanitPlanSanitaire, ui::noms::kPropSanitPlanRepro};
  return noms;
}

// Holds the eight names of editeursSanitaires in the same order, with kEditeurTiersSanit added in
// sixth place. That window is reached from the "Carnet d'adresses" menu item and is not opened at
// loading, hence two lists. An editor added to the hub belongs in both.
const QStringList& fenetresSanitaires() {
  static const QStringList noms = {
      ui::noms::kPropSanitProphylaxie,   ui::noms::kPropSanitAffections,
      ui::noms::kPropSanitBatiments,     ui::noms::kPropSanitAdministration,
      ui::noms::kPropSanitMedicaments,   ui::kEditeurTiersSanit,
      ui::noms::kPropSanitPlanGestation, ui::noms::kPropSanitPlanSanitaire,
      ui::noms::kPropSanitPlanRepro};
  return noms;
}

PropSanit::PropSanit(QWidget* parent) : ui::FenetreModule(parent) {
  setObjectName(ui::noms::kPropSanit);
  setWindowTitle(kTitreSanit);
  // The hub's background: its colour, no picture.
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("Fond"));
  ui::colorerFond(fond, kOrangeCadre);
  setCentralWidget(fond);

  // No milk item in this menu.
  auto menu = ui::menuGeneralStandard();
  ui::retirerElement(menu, QStringLiteral("MenuLait"));
  ajouterMenuGeneral(menu);

  struct Element {
    const char* nom;
    QString legende;
    QString cible;
  };
  const Element elements[] = {
      {"MenuPlanRepro", QStringLiteral("Plan de Reproduction"), ui::noms::kPropSanitPlanRepro},
      {"MenuPlanGestation", QStringLiteral("Plan de Gestation"), ui::noms::kPropSanitPlanGestation},
      {"MenuPlanSanitaire", QStringLiteral("Plan sanitaire général"), ui::noms::kPropSanitPlanSanitaire},
      {"MenuProphylaxie", QStringLiteral("Prophylaxies"), ui::noms::kPropSanitProphylaxie},
      {"MenuIntervention", QStringLiteral("Affections, interventions"), ui::noms::kPropSanitAffections},
      {"MenuAdministration", QStringLiteral("Modes d'administration"), ui::noms::kPropSanitAdministration},
      {"MenuMédicaments", QStringLiteral("Médicaments"), ui::noms::kPropSanitMedicaments},
      {"MenuBatiments", QStringLiteral("Bâtiments"), ui::noms::kPropSanitBatiments},
      {"MenuTiers", QStringLiteral("Carnet d'adresses"), ui::kEditeurTiersSanit},
  };
  // An editor not built yet: its item does nothing.
  for (const Element& e : elements) {
    QAction* a = menuBar()->addAction(e.legende);
    // UTF-8 decoding matters here: "MenuMédicaments" has an accented letter that Latin-1 would
    // split in two.
    a->setObjectName(QString::fromUtf8(e.nom));
    // The name is copied because elements dies with the constructor while the lambda lives on with
    // the connection.
    const QString cible = e.cible;
    connect(a, &QAction::triggered, this, [cible] { ui::OuvrirFenetre(cible); });
  }
  ajouterAide();

  setFenetresFilles(fenetresSanitaires());
}

void PropSanit::chargement() {
  setWindowTitle(kTitreSanit + partage::SuffixeTitre);
  ui::OuvrirFenetresFilles(editeursSanitaires());
}

}  // namespace korvel::references
