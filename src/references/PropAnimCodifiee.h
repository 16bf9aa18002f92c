#pragma once
// The coded reference-list editors: PropAnimEntrées (entry causes), PropAnimSorties (exit causes),
// PropAnimEspèces (species) and PropAnimTypes (animal types), one class for the four windows. A row
// is a code, its separator and a label ("A  Entrée Achat", "12 Agneau"); the code is typed in the
// code box through its filter (one letter, or two digits for the animal types). The rows live in
// the window: its closing rewrites the whole file (the animal types have no file: their rows are
// gone when the window closes). Opened by a "+" button for its list (its own name in
// FormAppelante), a letter editor closes itself once a new row is saved; closed while the animal
// reference hub is open, it brings back the hub's editors of its member.
#include <QStringList>
#include <vector>

#include "EditeurListe.h"

namespace korvel::references {

struct MembreCodifie {
  const char* nom;      // registry name and objectName
  const char* titre;    // caption, with nothing appended
  const char* liste;    // list file; nullptr: none (the animal types)
  GenreCode code;
  int gaucheTwips, hautTwips, largeurTwips;
  bool fermeApresAjout;  // closes itself after an addition while FormAppelante holds its name
  bool codeAuPlusUn;     // leaving the code box refuses a code whose leading number is above 1
  QStringList editeursReaffiches;
};

// The four members in their order: entry causes, exit causes, species, animal types.
const std::vector<MembreCodifie>& membresCodifies();

class PropAnimCodifiee : public ui::EditeurListe {
  Q_OBJECT
 public:
  explicit PropAnimCodifiee(const MembreCodifie& membre, QWidget* parent = nullptr);
};

}  // namespace korvel::references
