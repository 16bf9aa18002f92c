#pragma once
// "Viande_Graph", the growth chart window: the weight of an animal against that of the reference
// type over four points of age, two fixed series drawn when the window loads. It reads no file and
// takes nothing from another window; it is known by its name and no command opens it.
#include "FenetresTypes.h"
#include "NomsFenetres.h"

namespace korvel::ui {
class Graphique;
}

namespace korvel::croissance {

inline const QString kGraphique = ui::noms::kViandeGraph;
inline const QString kTitreGraphique = QStringLiteral("Trevane - Korvel - Croissance - Engraissement");

class Viande_Graph : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Viande_Graph(QWidget* parent = nullptr);

  void chargement() override;

  ui::Graphique* graphique() const { return graphique_; }

 private:
  ui::Graphique* graphique_ = nullptr;
};

}  // namespace korvel::croissance
