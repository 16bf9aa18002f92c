#pragma once
// The label-only editors of the health lists: PropSanitProphylaxie (prophylaxes and vaccinations),
// PropSanitAffections (affections and interventions on animals) and PropSanitBatiments (the
// interventions on buildings), one class for the three windows. Each is the small list editor:
// the rows live in the window, its closing rewrites the whole file. The affections keep the number
// each row was read with (0 for a row added here); the two others number their rows by position.
// Opened by a "+" button that named it in FormAppelante, an editor closes itself after an
// addition; nobody names the building interventions' editor, so it never does.
#include <vector>

#include "EditeurListe.h"

namespace korvel::references {

struct MembreSanitaire {
  const char* nom;    // registry name and objectName
  const char* titre;  // caption, with nothing appended
  const char* liste;  // list file
  int gaucheTwips, hautTwips;
  NumerotationListe numerotation;
};

// The three members in the order the health hub shows them: prophylaxes, affections, buildings.
const std::vector<MembreSanitaire>& membresSanitaires();

class PropSanitListe : public ui::EditeurListe {
  Q_OBJECT
 public:
  explicit PropSanitListe(const MembreSanitaire& membre, QWidget* parent = nullptr);
};

}  // namespace korvel::references
