#pragma once
// What the yearly agenda shows, kept apart from its window: the columns of the month grids, the
// colour and letter that paint each kind of entry, the entries of a day and the deletion of one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EnrAgenda.h"
#include "Resultat.h"

namespace korvel::app {

// Columns of a month grid: the hidden date, the day, one column per painted kind, the note.
enum Colonne : int {
  ColDate = 0,        // "dd/mm/yyyy", hidden: the entries find their row by it
  ColJour,            // "Sam 07"
  ColIdentification,
  ColMouvements,
  ColSanitaire,       // prophylaxes and treatments
  ColRemanence,       // withdrawal periods
  ColSanitaireAutre,  // reminders and any other health entry
  ColViande,
  ColDivers,
  ColRepro,
  ColPSG,
  ColPSP,
  ColPSS,
  ColNote,            // first 15 characters of the day note
  NombreColonnes
};

struct Peinture {
  int colonne = 0;
  std::uint32_t rgb = 0;  // 0xRRGGBB
  char lettre = ' ';
  bool operator==(const Peinture&) const = default;
};

struct Legende {
  int colonne;
  const char* titre;   // column title in the month grids
  const char* libelle; // text of the colour legend
  std::uint32_t rgb;
  char lettre;
};

// The painted kinds, in column order, with their colours (the legend of the main window).
const std::vector<Legende>& legende();

// How an entry is painted, or nothing ("Lait", deleted entries, unknown kinds).
std::optional<Peinture> peinture(const EnrAgenda& e);
// The same from the entry's kind and object (padding blanks allowed). The kinds are plain ASCII
// words, so a kind may be given as stored, undecoded; the object must be decoded.
std::optional<Peinture> peinture(std::string_view genre, std::string_view objet);

// Visits every entry of the agenda that is not deleted, with its record number.
void parcourirEntrees(const std::function<void(int numero, const EnrAgenda&)>& visiter);

// Visits every entry the month grids paint, with its record number, its date as stored (its ten
// bytes, undecoded: a date is plain ASCII) and its paint. Only what the paint reads is looked at:
// the kind, and the object of a health entry.
void parcourirPeintures(const std::function<void(int numero, std::string_view date, const Peinture&)>& visiter);

// A painted entry on its day, as the month grids show it.
struct JourPeint {
  int annee = 0, mois = 0, jour = 0;
  Peinture peinture;
  bool operator==(const JourPeint&) const = default;
};
// Every painted entry (parcourirPeintures) whose date reads as a day written "dd/mm/yyyy", in
// record order.
std::vector<JourPeint> joursPeints();

// Entries of one day ("dd/mm/yyyy"), every kind, in record order.
std::vector<std::pair<int, EnrAgenda>> entreesDuJour(const std::string& date);

// Marks entry n deleted: "@@@" in its kind, every other field kept; the slot stays.
Resultat supprimerEntree(int numero);

// Entries whose date lies between `debut` and `fin` (inclusive), ordered by date then number.
std::vector<std::pair<int, EnrAgenda>> entreesDeLaPeriode(const std::string& debut, const std::string& fin);

}  // namespace korvel::app
