#pragma once
// Ident_Sorties_Gr: the exit of every animal listed by the group entry consultation
// (Ident_Entrées_Engr_Cons), whose list it takes over when it loads before closing that window. One
// save writes the same exit data for each animal and marks each exited.
#include <string>
#include <utility>
#include <vector>

#include "FicheSortie.h"

namespace korvel::sorties {

class Ident_Sorties_Gr : public FicheSortie {
  Q_OBJECT
 public:
  explicit Ident_Sorties_Gr(QWidget* parent = nullptr);
  void chargement() override;
  void enregistrer() override;

 private:
  // The listed animals: record number and national number as listed.
  std::vector<std::pair<int, std::string>> animaux_;
};

}  // namespace korvel::sorties
