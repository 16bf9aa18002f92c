#pragma once
// What the first start writes into the data tree: its folders, and every count file, settings
// file and reference list with its first contents, as bytes.
#include <string>
#include <vector>

namespace korvel {

struct FichierInitial {
  std::string chemin;  // as written in the data tree, "\Propos\Animaux\Races.fic"
  std::string octets;  // exact content
};

// The folders of the data tree, parents first.
const std::vector<std::string>& dossiersDonnees();

// Every file the first-run creation writes (\Init.fic excepted, written last), in writing order.
const std::vector<FichierInitial>& fichiersInitiaux();

// The first-run file at `chemin`, or nullptr.
const FichierInitial* fichierInitial(const std::string& chemin);

}  // namespace korvel
