#include "ReglesAgenda.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::agenda {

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

}  // namespace

std::optional<Peinture> peinture(std::string_view genreStocke, std::string_view objetStocke) {
  if (estSupprime(genreStocke)) return std::nullopt;
  const std::string_view genre = rognee(genreStocke);
  // The letter of each column, from the legend, looked up once.
  static const auto lettres = [] {
    std::array<char, NombreColonnes> l{};
    for (const auto& x : legende()) l[static_cast<std::size_t>(x.colonne)] = x.lettre;
    return l;
  }();
  auto de = [](int colonne, std::uint32_t rgb) -> std::optional<Peinture> {
    return Peinture{colonne, rgb, lettres[static_cast<std::size_t>(colonne)]};
  };
  if (est(genre, genresAgenda::Identification)) return de(ColIdentification, 0x00FFFF);
  if (est(genre, genresAgenda::Mouvements)) return de(ColMouvements, 0x0000FF);
  if (est(genre, genresAgenda::Sanitaire)) {
    const std::string_view objet = rognee(objetStocke);
    if (est(objet, "Prophylaxie")) return de(ColSanitaire, 0x00A0A0);
    if (est(objet, "Traitement")) return de(ColSanitaire, 0x0000A0);
    if (est(objet, "Rémanence")) return de(ColRemanence, 0x00C8FF);
    return de(ColSanitaireAutre, 0xA0A0A0);
  }
  if (est(genre, genresAgenda::Viande)) return de(ColViande, 0xFF0000);
  if (est(genre, genresAgenda::Divers)) return de(ColDivers, 0x00B400);
  if (est(genre, "Repro")) return de(ColRepro, 0xFF00FF);
  if (est(genre, "PSG")) return de(ColPSG, 0xFF8000);
  if (est(genre, "PSS")) return de(ColPSS, 0xC8A000);
  if (genre.size() >= 2 && genre[0] == 'P' && genre[1] == 'S') return de(ColPSP, 0x800080);
  return std::nullopt;  // "Lait" and any kind the agenda does not paint
}

void parcourirEntrees(const std::function<void(int, const EnrAgenda&)>& visiter) {
  FichierEnregistrements<EnrAgenda> f(std::string(compteurs::Agenda.fichier));
  f.parcourir(lireCompteur(compteurs::Agenda), [&](int n, const EnrAgenda& e) {
    if (!estSupprime(e.Genre)) visiter(n, e);
  });
}

void parcourirPeintures(const std::function<void(int, std::string_view, const Peinture&)>& visiter) {
  FichierEnregistrements<EnrAgenda> f(std::string(compteurs::Agenda.fichier));
  const auto& d = EnrAgenda::disposition();
  const Champ<EnrAgenda>& genre = *d.champ("Genre");
  const Champ<EnrAgenda>& date = *d.champ("DateRdv");
  // The object is decoded only for the health entries, whose paint depends on it.
  const auto& objet = dispositionReduite<EnrAgenda>({"Objet"});
  EnrAgenda e = d.vierge();
  f.parcourirOctets(lireCompteur(compteurs::Agenda), [&](int n, const char* slot) {
    const std::string_view g = rognee(std::string_view(slot + genre.position, static_cast<std::size_t>(genre.largeur)));
    const bool sanitaire = est(g, genresAgenda::Sanitaire);
    if (sanitaire) objet.decoder(slot, e);
    if (const auto p = peinture(g, sanitaire ? std::string_view(e.Objet) : std::string_view()))
      visiter(n, std::string_view(slot + date.position, static_cast<std::size_t>(date.largeur)), *p);
  });
}

std::vector<std::pair<int, EnrAgenda>> entreesDuJour(const std::string& date) {
  std::vector<std::pair<int, EnrAgenda>> r;
  const std::string jour = rogner(date);
  parcourirEntrees([&](int n, const EnrAgenda& e) {
    if (rogner(e.DateRdv) == jour) r.emplace_back(n, e);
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

}  // namespace korvel::agenda
