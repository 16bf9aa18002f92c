#include "ListePropositions.h"

#include "EnrProposition.h"
#include "Listes.h"
#include "Texte.h"

namespace korvel {

std::vector<LigneProposition> lireListePropositions(std::string_view cheminDonnees) {
  std::vector<LigneProposition> lignes;
  for (const auto& r : lireListe(cheminDonnees)) lignes.push_back({r.Libelle, r.Numero});
  return lignes;
}

Resultat ecrireListePropositions(std::string_view cheminDonnees, const std::vector<LigneProposition>& lignes,
                                 NumerotationListe numerotation) {
  std::vector<EnrProposition> enregistrements;
  enregistrements.reserve(lignes.size());
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    EnrProposition p;
    p.Libelle = lignes[i].texte;
    p.Code = std::string(4, '\0');  // never set by the editors
    p.Numero = numerotation == NumerotationListe::Position ? static_cast<std::int16_t>(i + 1) : lignes[i].numero;
    p.Valeur = 0;
    enregistrements.push_back(std::move(p));
  }
  return ecrireListe(cheminDonnees, enregistrements);
}

std::string libelleAStocker(std::string_view saisi) {
  const auto debut = saisi.find_first_not_of(' ');
  return debut == std::string_view::npos ? std::string() : std::string(saisi.substr(debut));
}

RefusLibelle examinerLibelle(std::string_view saisi, const std::vector<std::string>& textesDesLignes,
                             bool modification) {
  const std::string t = rogner(saisi);
  if (t.empty()) return RefusLibelle::Vide;
  if (!libelleAcceptable(libelleAStocker(saisi))) return RefusLibelle::Signe;
  if (!modification)
    for (const auto& l : textesDesLignes)
      if (rogner(l) == t) return RefusLibelle::Doublon;
  return RefusLibelle::Aucun;
}

}  // namespace korvel
