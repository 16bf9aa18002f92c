#include "PropExpl.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>

#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

const char* const kCibleExpl = "korvelCibleExpl";

}  // namespace

const QStringList& fenetresExploitation() {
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

  struct Element {
    const char* nom;
    QString legende;
    const char* cible;
  };
  const Element elements[] = {
      {"MenuFiche", QStringLiteral("Fiche d'exploitation"), ui::noms::kPropExplAdmin},
      {"MenuAnimaux", QStringLiteral("Animaux présents"), ui::noms::kPropExplAnim},
      {"MenuCultures", QStringLiteral("Prairies et Cultures fourragères"), ui::noms::kPropExplCultures},
      {"MenuAssol", QStringLiteral("Assolement fourrager"), ui::noms::kPropExplParc},
      {"MenuBat", QStringLiteral("Bâtiments d'élevage"), ui::noms::kPropExplBat},
  };
  for (const Element& e : elements) {
    QAction* a = menuBar()->addAction(e.legende);
    a->setObjectName(QLatin1String(e.nom));
    const QString cible = QString::fromUtf8(e.cible);
    a->setProperty(kCibleExpl, cible);
    connect(a, &QAction::triggered, this, [cible] { ui::OuvrirFenetre(cible); });
  }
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
  if (e->type() == QEvent::WindowActivate) actualiserMenus();
  return ui::FenetreModule::event(e);
}

void PropExpl::actualiserMenus() {
  for (QAction* a : menuBar()->actions()) {
    const QString cible = a->property(kCibleExpl).toString();
    if (!cible.isEmpty()) a->setEnabled(ui::estDisponible(cible));
    if (a->objectName() == QLatin1String("MenuAide")) a->setEnabled(bool(ui::ouvrirAide));
  }
}

}  // namespace korvel::references
