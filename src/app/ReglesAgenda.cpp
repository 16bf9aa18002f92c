#include "ReglesAgenda.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "ChampsBruts.h"
#include "Codec.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::app {

const std::vector<Legende>& legende() {
  static const std::vector<Legende> l = {
      {ColIdentification, "Id", "Identification", 0x00FFFF, 'I'},
      {ColMouvements, "Mv", "Mouvements", 0x0000FF, 'M'},
      {ColSanitaire, "Sa", "Sanitaire : prophylaxie (traitement plus foncé)", 0x00A0A0, 'S'},
      {ColRemanence, "Ré", "Sanitaire : rémanence", 0x00C8FF, 'R'},
      {ColSanitaireAutre, "Rp", "Sanitaire : rappel et autres", 0xA0A0A0, 'A'},
      {ColViande, "Vi", "Viande", 0xFF0000, 'V'},
      {ColDivers, "Di", "Divers", 0x00B400, 'D'},
      {ColRepro, "Re", "Reproduction", 0xFF00FF, 'R'},
      {ColPSG, "PG", "Plan sanitaire gestation", 0xFF8000, 'G'},
      {ColPSP, "PP", "Plan sanitaire général", 0x800080, 'P'},
      {ColPSS, "PS", "Plan de reproduction", 0xC8A000, 'S'},
  };
  return l;
}

std::optional<Peinture> peinture(const EnrAgenda& e) { return peinture(e.Genre, e.Objet); }

namespace {

// `texte` is the word `mot` (a word known when the program is built: the compiler writes the
// comparison inline).
inline bool est(std::string_view texte, std::string_view mot) {
  return texte.size() == mot.size() && std::memcmp(texte.data(), mot.data(), mot.size()) == 0;
}

// The colour and the letter of each column, from the legend.
struct Teintes {
  std::array<std::uint32_t, NombreColonnes> rgb{};
  std::array<char, NombreColonnes> lettres{};
};

const Teintes& teintes() {
  static const Teintes t = [] {
    Teintes x;
    for (const auto& l : legende()) {
      x.rgb[static_cast<std::size_t>(l.colonne)] = l.rgb;
      x.lettres[static_cast<std::size_t>(l.colonne)] = l.lettre;
    }
    return x;
  }();
  return t;
}

// The column that paints a kind (without its padding blanks), found by its first letter and one
// comparison; ColSanitaire for every health entry (its object chooses the column); -1 for a kind
// the agenda does not paint ("Lait", an unknown or deleted kind). Read for every entry of the
// agenda when the year is painted.
inline int colonneDuGenre(std::string_view genre) {
  if (genre.empty()) return -1;
  switch (genre[0]) {
    case 'I': return est(genre, genresAgenda::Identification) ? ColIdentification : -1;
    case 'M': return est(genre, genresAgenda::Mouvements) ? ColMouvements : -1;
    case 'S': return est(genre, genresAgenda::Sanitaire) ? ColSanitaire : -1;
    case 'V': return est(genre, genresAgenda::Viande) ? ColViande : -1;
    case 'D': return est(genre, genresAgenda::Divers) ? ColDivers : -1;
    case 'R': return est(genre, "Repro") ? ColRepro : -1;
    case 'P':
      if (genre.size() < 2 || genre[1] != 'S') return -1;
      if (est(genre, "PSG")) return ColPSG;
      if (est(genre, "PSS")) return ColPSS;
      return ColPSP;  // every other plan kind ("PSP"...)
    default: return -1;
  }
}

// The paint of a column; a health entry's from its object (without its padding blanks), given with
// the word "Rémanence" in the same encoding (UTF-8 once decoded, Windows-1252 as stored).
inline Peinture peintureDe(int colonne, std::string_view objet, std::string_view remanence) {
  const Teintes& t = teintes();
  if (colonne == ColSanitaire) {
    if (est(objet, "Traitement")) return {ColSanitaire, 0x0000A0, t.lettres[ColSanitaire]};
    if (!est(objet, "Prophylaxie")) colonne = est(objet, remanence) ? ColRemanence : ColSanitaireAutre;
  }
  const auto c = static_cast<std::size_t>(colonne);
  return {colonne, t.rgb[c], t.lettres[c]};
}

}  // namespace

std::optional<Peinture> peinture(std::string_view genreStocke, std::string_view objetStocke) {
  if (estSupprime(genreStocke)) return std::nullopt;
  const int colonne = colonneDuGenre(rognee(genreStocke));
  if (colonne < 0) return std::nullopt;
  return peintureDe(colonne, colonne == ColSanitaire ? rognee(objetStocke) : std::string_view(), "Rémanence");
}

void parcourirEntrees(const std::function<void(int, const EnrAgenda&)>& visiter) {
  FichierEnregistrements<EnrAgenda> f(std::string(compteurs::Agenda.fichier));
  f.parcourir(lireCompteur(compteurs::Agenda), [&](int n, const EnrAgenda& e) {
    if (!estSupprime(e.Genre)) visiter(n, e);
  });
}

void parcourirPeintures(const std::function<void(int, std::string_view, const Peinture&)>& visiter) {
  FichierEnregistrements<EnrAgenda> f(std::string(compteurs::Agenda.fichier));
  const Champ<EnrAgenda>& genre = champ<EnrAgenda>("Genre");
  const Champ<EnrAgenda>& date = champ<EnrAgenda>("DateRdv");
  const Champ<EnrAgenda>& objet = champ<EnrAgenda>("Objet");
  // Kinds and objects are compared as stored: the words they are compared with are plain ASCII
  // but one, taken to the file's encoding once.
  const std::string remanence = versCp1252("Rémanence");
  f.parcourirOctets(lireCompteur(compteurs::Agenda), [&](int n, const char* slot) {
    if (estSupprime(texteStocke(slot, genre))) return;
    const int colonne = colonneDuGenre(texteBrut(slot, genre, true));
    if (colonne < 0) return;
    // The object only for the health entries, whose paint depends on it.
    const std::string_view o = colonne == ColSanitaire ? rognee(texteStocke(slot, objet)) : std::string_view();
    visiter(n, texteStocke(slot, date), peintureDe(colonne, o, remanence));
  });
}

std::vector<JourPeint> joursPeints() {
  std::vector<JourPeint> jours;
  parcourirPeintures([&](int, std::string_view date, const Peinture& p) {
    const std::string_view t = rognee(date).substr(0, 10);
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return;
    if (const auto d = lireDate(t)) jours.push_back({d->annee, d->mois, d->jour, p});
  });
  return jours;
}

std::vector<std::pair<int, EnrAgenda>> entreesDuJour(const std::string& date) {
  std::vector<std::pair<int, EnrAgenda>> r;
  const std::string jour = rogner(date);
  // The day is looked for in the stored bytes; only the entries of that day are decoded.
  const std::string jourStocke = versCp1252(jour);
  const auto& d = EnrAgenda::disposition();
  const Champ<EnrAgenda>& genre = champ<EnrAgenda>("Genre");
  const Champ<EnrAgenda>& dateRdv = champ<EnrAgenda>("DateRdv");
  FichierEnregistrements<EnrAgenda> f(std::string(compteurs::Agenda.fichier));
  f.parcourirOctets(lireCompteur(compteurs::Agenda), [&](int n, const char* slot) {
    if (estSupprime(texteStocke(slot, genre)) || rognee(texteStocke(slot, dateRdv)) != jourStocke) return;
    EnrAgenda e;
    d.decoder(slot, e);
    if (rogner(e.DateRdv) == jour) r.emplace_back(n, std::move(e));
  });
  return r;
}

Resultat supprimerEntree(int numero) {
  if (numero < 1 || numero > lireCompteur(compteurs::Agenda))
    return Resultat::echec("L'entrée " + std::to_string(numero) + " n'existe pas dans l'agenda.");
  FichierEnregistrements<EnrAgenda> f(std::string(compteurs::Agenda.fichier));
  EnrAgenda e = f.lire(numero);
  if (estSupprime(e.Genre)) return Resultat::reussite();
  e.Genre = std::string(kMarqueSupprime);
  return f.ecrire(numero, e);
}

std::vector<std::pair<int, EnrAgenda>> entreesDeLaPeriode(const std::string& debut, const std::string& fin) {
  const std::string a = cleDate(debut), b = cleDate(fin);
  std::vector<std::pair<int, EnrAgenda>> r;
  parcourirEntrees([&](int n, const EnrAgenda& e) {
    const std::string c = cleDate(e.DateRdv);
    if (datePresente(e.DateRdv) && c >= a && c <= b) r.emplace_back(n, e);
  });
  std::stable_sort(r.begin(), r.end(),
                   [](const auto& x, const auto& y) { return cleDate(x.second.DateRdv) < cleDate(y.second.DateRdv); });
  return r;
}

}  // namespace korvel::app
