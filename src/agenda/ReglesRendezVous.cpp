#include "ReglesRendezVous.h"

#include <algorithm>
#include <utility>

#include "AjoutEnregistrement.h"
#include "Chemins.h"
#include "ListesEntree.h"
#include "Lots.h"
#include "ListeTriee.h"
#include "Listes.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::rendezvous {
namespace {

// The items in the order of the grid sorts.
std::vector<std::string> itemsTries(std::vector<std::string> items) {
  std::vector<std::string> tries;
  tries.reserve(items.size());
  for (const std::uint32_t i : ordreCollation(items)) tries.push_back(std::move(items[i]));
  return tries;
}

}  // namespace

const std::array<Genre, 6>& genres() {
  using F = FormeAnimal;
  static const std::array<Genre, 6> g = {{
      {ui::noms::kIdentAgenda, "Trevane - Korvel - Agenda Identification", 0x006496, 5535, 3735, genresAgenda::Identification,
       chemins::AgendaIdent, F::NumeroBande, true, ui::noms::kPropAgendaIdent, "Trevane - Korvel - Ident - Agenda", 0x000080,
       0x0000FF},
      {ui::noms::kMvtsAgenda, "Trevane - Korvel - Agenda Mouvements de Lots", 0xDCFFDC, 5580, 3780, genresAgenda::Mouvements,
       chemins::AgendaMvts, F::CodePays, false, ui::noms::kPropAgendaMvts, "Trevane - Korvel - Mouvements - Agenda", 0xC0FFC0,
       0x00C000},
      {ui::noms::kSanitaireAgenda, "Trevane - Korvel - Agenda Sanitaire", 0x006496, 5550, 3690, genresAgenda::Sanitaire,
       chemins::AgendaSanitaire, F::NumeroBande, false, ui::noms::kPropAgendaSanitaire, "Trevane - Korvel - Sanitaire - Agenda",
       0x000080, 0x0000FF},
      {ui::noms::kLaitAgenda, "Trevane - Korvel - Agenda Lait", 0xFFFFDC, 5505, 3705, genresAgenda::Lait, chemins::AgendaLait,
       F::CodePays, false, ui::noms::kPropAgendaLait, "Trevane - Korvel - Lait - Agenda", 0xFFFFDC, 0xD5B49F},
      {ui::noms::kViandeAgenda, "Trevane - Korvel - Agenda Croissance", 0x800000, 5520, 3735, genresAgenda::Viande,
       chemins::AgendaViande, F::NumeroBande, false, ui::noms::kPropAgendaViande, "Trevane - Korvel - Viande - Agenda",
       0xC00000, 0x800000},
      {ui::noms::kDiversAgenda, "Trevane - Korvel - Agenda Divers", 0x404040, 5535, 3735, genresAgenda::Divers,
       chemins::AgendaDivers, F::NumeroBande, false, ui::noms::kPropAgendaDivers, "Trevane - Korvel - Divers - Agenda", 0x404040,
       0x000000},
  }};
  return g;
}

std::string texteAnimal(const EnrIdentite& i, FormeAnimal forme) {
  if (forme == FormeAnimal::CodePays) return completerA(i.CodePays, 2) + " " + rogner(i.NumNational);
  std::string t = rogner(i.NumNational);
  if (i.Bande > 0) {
    // " %02d": two digits at least.
    t += ' ';
    if (i.Bande < 10) t += '0';
    t += std::to_string(i.Bande);
  }
  return t;
}

std::vector<std::string> objets(const Genre& g) { return lireLibelles(g.liste); }

std::vector<std::string> animaux(FormeAnimal forme) { return itemsTries(animauxLus(forme)); }

std::vector<std::string> lots() { return itemsTries(lotsLus()); }

bool ItemsTries::mettreAJour(std::vector<std::string> lus) {
  // The items read are those of the last call when each is the sorted item at its place.
  if (!premier_ && lus.size() == rangs_.size()) {
    bool memes = true;
    for (std::size_t i = 0; memes && i < lus.size(); ++i) memes = lus[i] == tries_[rangs_[i]];
    if (memes) return false;
  }
  premier_ = false;
  ++version_;
  const std::vector<std::uint32_t> ordre = ordreCollation(lus);
  rangs_.assign(lus.size(), 0);
  tries_.clear();
  tries_.reserve(lus.size());
  for (const std::uint32_t i : ordre) {
    rangs_[i] = static_cast<std::uint32_t>(tries_.size());
    tries_.push_back(std::move(lus[i]));
  }
  return true;
}

std::vector<std::string> animauxLus(FormeAnimal forme) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(std::max(0, nombreLisible(compteurs::Identites))));
  parcourirCompte<EnrIdentite>(
      compteurs::Identites,
      [&](int, const EnrIdentite& i) {
        if (!estSupprime(i.NumNational)) items.push_back(texteAnimal(i, forme));
      },
      dispositionReduite<EnrIdentite>({"CodePays", "NumNational", "Bande"}));
  return items;
}

std::vector<std::string> lotsLus() {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(dernierLot()));
  parcourirTextesLots([&](std::string_view texte, int) { items.emplace_back(texte); });
  return items;
}

EnrAgenda entreeAgenda(const Saisie& s, const Genre& g, int numero) {
  EnrAgenda e = EnrAgenda::disposition().vierge();
  e.NumEnr = static_cast<std::int16_t>(numero);
  e.DateRdv = s.date;
  e.Genre = g.genre;
  e.NumActe = 0;
  e.Objet = s.objet;
  e.Animal = s.animal;
  e.Lot = s.lot;
  e.Observation = s.note;
  return e;
}

Resultat enregistrer(const Saisie& s, const Genre& g, int& numero) {
  return ajouterEnregistrement<EnrAgenda>(compteurs::Agenda, [&](int n) { return entreeAgenda(s, g, n); }, numero);
}

}  // namespace korvel::rendezvous
