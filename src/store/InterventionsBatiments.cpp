#include "InterventionsBatiments.h"

#include <string_view>

#include "AjoutEnregistrement.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "EffacementEnregistrement.h"
#include "FichesTiers.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "ListeTriee.h"
#include "Listes.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

// A text field as the list shows it: up to its first zero byte, without blanks on either side;
// `haut` tells whether it holds a byte of 0x80 or above (an accented letter to convert).
std::string_view champAffiche(const char* slot, const Champ<EnrBatiment>& c, bool& haut) {
  std::string_view t(slot + c.position, analyserTexte(slot + c.position, static_cast<std::size_t>(c.largeur), haut));
  if (const auto zero = t.find('\0'); zero != std::string_view::npos) {
    t = t.substr(0, zero);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  }
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  return t;
}

// The fields of the cells 1 to 5.
const std::array<const Champ<EnrBatiment>*, kColonnesInterventionsBatiments - 1>& champsCellules() {
  static const std::array<const Champ<EnrBatiment>*, kColonnesInterventionsBatiments - 1> c = {
      &champ<EnrBatiment>("DateInter"), &champ<EnrBatiment>("Batiment"), &champ<EnrBatiment>("Intervention"),
      &champ<EnrBatiment>("Cout"), &champ<EnrBatiment>("Observation")};
  return c;
}

}  // namespace

void parcourirInterventionsBatimentsOctets(const std::function<void(int n, const char* slot)>& visiter) {
  const Champ<EnrBatiment>& batiment = champ<EnrBatiment>("Batiment");
  FichierEnregistrements<EnrBatiment>(std::string(compteurs::Batiments.fichier))
      .parcourirOctets(dernierEnregistrement(compteurs::Batiments), [&](int n, const char* slot) {
        if (!estSupprime(texteStocke(slot, batiment))) visiter(n, slot);
      });
}

void ecrireCelluleInterventionBatiment(int n, const char* octets, int colonne, std::string& cellule) {
  if (colonne <= 0) {
    cellule = std::to_string(n);
    return;
  }
  if (colonne >= kColonnesInterventionsBatiments) {
    cellule.clear();
    return;
  }
  bool haut = false;
  const std::string_view t = champAffiche(octets, *champsCellules()[static_cast<std::size_t>(colonne - 1)], haut);
  if (haut)
    depuisCp1252Dans(t, cellule);
  else
    cellule.assign(t.data(), t.size());
}

void ecrireCellulesInterventionBatiment(int n, const char* octets, std::string* cellules) {
  for (int c = 0; c < kColonnesInterventionsBatiments; ++c) ecrireCelluleInterventionBatiment(n, octets, c, cellules[c]);
}

EnrBatiment interventionBatiment(const SaisieInterventionBatiment& saisie) {
  EnrBatiment e{};
  e.Batiment = saisie.batiment;
  e.Intervention = saisie.intervention;
  e.DateInter = saisie.date;
  e.Cout = saisie.cout;
  e.Observation = saisie.observation;
  e.ReserveEntier1 = 0;
  return e;
}

Resultat enregistrerInterventionBatiment(const SaisieInterventionBatiment& saisie, int& numero) {
  const EnrBatiment e = interventionBatiment(saisie);
  return ajouterEnregistrement<EnrBatiment>(compteurs::Batiments, [&](int) { return e; }, numero);
}

std::string slotInterventionBatimentEffacee() { return slotEnregistrementEfface<EnrBatiment>("Batiment"); }

Resultat effacerInterventionBatiment(int n) {
  if (n < 1 || n > dernierEnregistrement(compteurs::Batiments))
    return Resultat::echec("L'intervention n° " + std::to_string(n) + " n'est pas dans le fichier " +
                           nomAffiche(compteurs::Batiments.fichier) + " : rien n'a été supprimé.");
  return FichierEnregistrements<EnrBatiment>(std::string(compteurs::Batiments.fichier))
      .ecrireOctets(n, slotInterventionBatimentEffacee());
}

std::vector<BatimentSanitaire> lireBatimentsSanitaire() {
  std::vector<BatimentSanitaire> lus;
  parcourirFichesTiers(compteurs::ExplBat,
                       [&](const EnrTiers& t) { lus.push_back({rogner(t.Libelle) + rogner(t.Nom), t.Numero}); });
  std::vector<std::string> textes;
  textes.reserve(lus.size());
  for (const auto& b : lus) textes.push_back(b.texte);
  std::vector<BatimentSanitaire> tries;
  tries.reserve(lus.size());
  for (std::uint32_t i : ordreCollation(textes)) tries.push_back(std::move(lus[i]));
  return tries;
}

std::vector<LibelleInterventionBatiment> lireLibellesInterventionsBatiments() {
  std::vector<LibelleInterventionBatiment> libelles;
  for (const EnrProposition& p : lireListe(chemins::InterventionsBatiments))
    libelles.push_back({completerA(p.Libelle, 40), p.Numero});
  return libelles;
}

}  // namespace korvel
