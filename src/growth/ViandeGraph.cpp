#include "ViandeGraph.h"

#include "Graphique.h"

namespace korvel::croissance {

Viande_Graph::Viande_Graph(QWidget* parent) : ui::Feuille(parent, false) {
  setObjectName(kGraphique);
  setWindowTitle(kTitreGraphique);
  ui::sansReduireNiAgrandir(this);
  ui::colorerFond(this, QColor(252, 248, 228));
  // The chart keeps its designed size in the top left corner, whatever the window's.
  graphique_ = new ui::Graphique(this);
  graphique_->setObjectName(QStringLiteral("Graph1"));
  graphique_->setGeometry(0, 0, ui::twipsEnPixels(9255), ui::twipsEnPixels(5415));
  graphique_->setTitresAxes(QStringLiteral("Age (jours)"), QStringLiteral("Poids (kg)"));
  resize(graphique_->size());
}

void Viande_Graph::chargement() {
  // The caption takes no farm suffix; the window opens maximized.
  setWindowTitle(kTitreGraphique);
  setWindowState(Qt::WindowMaximized);
  graphique_->tracer({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                     {{QStringLiteral("Type"), {45, 90, 120, 150}}, {QStringLiteral("Animal"), {60, 100, 130, 180}}});
}

}  // namespace korvel::croissance
