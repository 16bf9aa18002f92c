/*
 * Turns the table membresCarnet() into menu items, each opening its editor by window name, and
 * gives the list editeursCarnet() to the module window twice: as its child windows, and at loading
 * as the windows to open.
 */
#include "PropTiers.h"

#include <QAction>
#include <QMenuBar>

#include "CarnetAdresses.h"
#include "Partage.h"

namespace korvel::references {

PropTiers::PropTiers(QWidget* parent) : ui::FenetreModule(parent) {
  setWindowTitle(kTitreCarnet);
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("Fond"));
  ui::colorerFond(fond, QColor(255, 192, 128));
  setCentralWidget(fond);

  ajouterMenuGeneral();
  for (const MembreCarnet& m : membresCarnet()) {
    QAction* a = menuBar()->addAction(QString::fromUtf8(m.legendeMenu));
    a->setObjectName(QString::fromUtf8(m.nomMenu));
    // The lambda keeps its own copy of the name, so the item stays usable once the loop is over.
    const QString editeur = QString::fromUtf8(m.formulaire);
    connect(a, &QAction::triggered, this, [editeur] { ui::OuvrirFenetre(editeur); });
  }
  ajouterAide();

  setFenetresFilles(editeursCarnet());
}

void PropTiers::chargement() {
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  ui::OuvrirFenetresFilles(editeursCarnet());
}

}  // namespace korvel::references
