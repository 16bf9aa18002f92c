/*
 * Finds the newest reproduction event of a female and the newest lactation of a ewe, and packs and
 * unpacks the lamb list of a lambing. Newest means the highest record number: the forward walks
 * let each later match replace the one before, while the search for many ewes walks down from the
 * end and keeps the first match of each. One function cuts the lamb list into slots, two others
 * filter those slots by different rules, and the composer lays out text with the same spacing.
 */
#include "EvenementsRepro.h"

#include <algorithm>

#include "ChampsBruts.h"
#include "Codec.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

std::string nomEvenementRepro(int type) {
  static const char* const kNoms[] = {"Chaleurs", "Insémination", "Lutte libre", "Monte en main", "Retour",
                                      "Gestation", "Avortement",   "Sevrage",     "Agnelage",      "Synchro"};
  // The table must stay in the order of the enum, which starts at 1: Chaleurs (1) reads index 0,
  // Synchro (10) index 9.
  return type >= Chaleurs && type <= Synchro ? kNoms[type - 1] : std::string();
}

int dernierEvenementRepro() { return dernierEnregistrement(compteurs::Repro); }

void parcourirEvenementsRepro(const std::function<void(int, const EnrRepro&)>& visiter) {
  parcourirCompte<EnrRepro>(compteurs::Repro, visiter);
}

std::unordered_map<int, EvenementNumerote> derniersEvenements(const std::vector<int>& animaux) {
  std::unordered_map<int, EvenementNumerote> derniers;
  if (animaux.empty()) return derniers;
  // The females looked for, by record number (the animal files hold at most kNumeroMax records).
  std::vector<char> cherchee(static_cast<std::size_t>(kNumeroMax) + 1, 0);
  // A number out of range is ignored, and a duplicate only sets the same flag again.
  for (int a : animaux)
    if (a >= 1 && a <= kNumeroMax) cherchee[static_cast<std::size_t>(a)] = 1;
  // Walking the file forwards, a later record of a female replaces the one kept.
  parcourirEvenementsRepro([&](int n, const EnrRepro& e) {
    // The lower bound is tested before the number serves as an index. A deleted record is passed
    // over, so with live records 3 and 8 and a deleted 9, event 8 is kept.
    if (e.NumAnimal < 1 || !cherchee[static_cast<std::size_t>(e.NumAnimal)] || estSupprime(e.NumNational)) return;
    EvenementNumerote& d = derniers[e.NumAnimal];
    d.numero = n;
    // A copy is needed, because the visited event is only valid during the call.
    d.evenement = e;
  });
  return derniers;
}

std::optional<EvenementNumerote> dernierEvenement(int animal) {
  auto d = derniersEvenements({animal});
  const auto it = d.find(animal);
  if (it == d.end()) return std::nullopt;
  return std::move(it->second);
}

std::array<std::string, kEmplacementsAgneaux> emplacementsAgneaux(std::string_view identitesAgneaux) {
  std::array<std::string, kEmplacementsAgneaux> emplacements;
  // The last slot ends at character 35 (5 x 6 + 5), within the padded width, so a short list gives
  // blank slots.
  const std::string liste = completerA(identitesAgneaux, 40);
  for (std::size_t k = 0; k < emplacements.size(); ++k) {
    const std::size_t debut = k * 6;
    // Five characters of the stored text (blanks included), as the lambing sheet wrote them.
    std::string& court = emplacements[k];
    std::size_t compte = 0, i = 0;
    // Characters are counted by their first UTF-8 byte, continuation bytes (10xxxxxx) not
    // counting; slot 1 skips six and starts at the seventh.
    for (; i < liste.size() && compte < debut; ++i)
      if ((static_cast<unsigned char>(liste[i]) & 0xC0) != 0x80) ++compte;
    for (compte = 0; i < liste.size(); ++i) {
      const bool debutCaractere = (static_cast<unsigned char>(liste[i]) & 0xC0) != 0x80;
      // Stopping at the start of a sixth character, not after the fifth's first byte, keeps the
      // fifth whole when it takes several bytes.
      if (debutCaractere && compte == 5) break;
      if (debutCaractere) ++compte;
      court.push_back(liste[i]);
    }
  }
  return emplacements;
}

std::vector<std::string> agneauxListes(std::string_view identitesAgneaux) {
  std::vector<std::string> agneaux;
  for (std::string& court : emplacementsAgneaux(identitesAgneaux)) {
    // The first slot without a positive number ends the list: slots 12, blank, 15 give only 12
    // here, but 12 and 15 in agneauxNonSevres.
    if (nombreEnTete(court) <= 0) break;
    agneaux.push_back(std::move(court));
  }
  return agneaux;
}

std::vector<std::string> agneauxNonSevres(std::string_view identitesAgneaux) {
  std::vector<std::string> agneaux;
  for (std::string& court : emplacementsAgneaux(identitesAgneaux))
    if (nombreEnTete(court) > 0) agneaux.push_back(std::move(court));
  return agneaux;
}

std::string composerListeAgneaux(const std::vector<std::string>& agneaux) {
  std::string liste;
  // "12" becomes "12", three blanks and the separator: six characters, the step
  // emplacementsAgneaux reads by.
  for (const std::string& a : agneaux) liste += completerA(a, 5) + " ";
  return liste;
}

std::optional<std::pair<int, EnrLacta>> derniereLactation(std::string_view numNational,
                                                          const std::function<bool(const EnrLacta&)>& accepte) {
  const std::string cherche = rogner(numNational);
  if (cherche.empty()) return std::nullopt;
  std::optional<std::pair<int, EnrLacta>> trouvee;
  // Walking forwards, the last record that matches is the first one met from the count down.
  parcourirCompte<EnrLacta>(compteurs::Lacta, [&](int n, const EnrLacta& l) {
    if (rogner(l.NumNational) != cherche) return;
    if (accepte && !accepte(l)) return;
    // emplace on a filled optional discards the earlier match.
    trouvee.emplace(n, l);
  });
  return trouvee;
}

std::unordered_map<std::string, std::pair<int, EnrLacta>> dernieresLactations(const std::vector<std::string>& numNationaux) {
  std::unordered_map<std::string, std::pair<int, EnrLacta>> trouvees;
  // The numbers looked for as the file stores them (Windows-1252), each with its trimmed text.
  std::unordered_map<std::string, std::string> stockes;
  for (const std::string& n : numNationaux)
    if (std::string r = rogner(n); !r.empty()) stockes.emplace(versCp1252(r), std::move(r));
  if (stockes.empty()) return trouvees;
  // These views and pointers refer into stockes, which must stay unchanged while they are in use.
  std::unordered_map<std::string_view, const std::string*> cherches;
  for (const auto& [stocke, texte] : stockes) cherches.emplace(stocke, &texte);
  const auto& numero = champ<EnrLacta>("NumNational");
  const auto& tout = EnrLacta::disposition();
  EnrLacta l{};
  FichierEnregistrements<EnrLacta>{std::string(compteurs::Lacta.fichier)}.parcourirOctetsDepuisLaFin(
      nombreLisible(compteurs::Lacta), [&](int n, const char* slot) {
        const auto it = cherches.find(texteBrut(slot, numero, true));
        if (it == cherches.end()) return true;
        tout.decoder(slot, l);
        trouvees.emplace(*it->second, std::make_pair(n, l));
        // Once found, a ewe is no longer looked for, so her older records cannot match, and the
        // walk ends when none remain.
        cherches.erase(it);
        return !cherches.empty();
      });
  return trouvees;
}

EnrLacta lactationOuverte(int n, std::string_view numNational, int rang, std::string_view dateAgnelage,
                          int retourChaleurs) {
  // Starting from a blank record leaves every field not set below blank.
  EnrLacta l = EnrLacta::disposition().vierge();
  l.NumEnr = static_cast<std::int16_t>(n);
  l.NumNational = std::string(numNational);
  l.NumLactation = static_cast<std::int16_t>(rang);
  l.NumControle = 0;
  l.DateAgnelage = std::string(dateAgnelage);
  l.DateTarissement = ajouterJours(dateAgnelage, retourChaleurs - 2);
  return l;
}

}  // namespace korvel
