#include "RegistresMouvements.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "Conversions.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrIdentite.h"
#include "EnrLot.h"
#include "EnrRotCulture.h"
#include "FichesTiers.h"
#include "FichierEnregistrements.h"
#include "ListeTriee.h"
#include "Listes.h"
#include "Lots.h"
#include "Suppression.h"
#include "Texte.h"
#include "TextesPartages.h"

namespace korvel::mouvements {
namespace {

// Stored texts (Windows-1252 bytes) as keys, found from a view of a record's bytes without a copy.
struct HachageOctets {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using TableOctets = std::unordered_map<std::string, V, HachageOctets, std::equal_to<>>;

// A stored text field without its blanks on either side, as its bytes.
template <class T>
std::string_view rogneBrut(const char* slot, const Champ<T>& c) {
  return texteBrut(slot, c, true);
}
std::string_view rognerVue(std::string_view s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::string texteDe(std::string_view octets) { return depuisCp1252(octets); }

// The cells of the occupation registers as indices into the register's texts, each text decoded
// once however many cells show it (0: the empty text).
class CellulesLieux {
 public:
  explicit CellulesLieux(std::vector<std::string>& textes) : textes_(textes) {
    if (textes_.empty()) textes_.emplace_back();
  }
  // A trimmed stored text.
  std::uint32_t texte(std::string_view octets) { return indice(stockes_, rognerVue(octets), texteDe); }
  // A date, trimmed when its day is above 0, else an empty cell.
  std::uint32_t date(std::string_view octets) {
    const std::string_view t = rognerVue(octets);
    return valeurNumerique(t) > 0 ? indice(dates_, t, texteDe) : 0;
  }
  // An area "####.00" from the number the stored text begins with.
  std::uint32_t superficie(std::string_view octets) {
    return indice(surfaces_, rognerVue(octets), [](std::string_view t) { return deuxDecimalesSansZero(valeurNumerique(t)); });
  }
  // A number with at least three digits.
  std::uint32_t numero(int n) {
    const std::string t = troisChiffres(n);
    return indice(nombres_, t, [](std::string_view x) { return std::string(x); });
  }

 private:
  template <class F>
  std::uint32_t indice(TableOctets<std::uint32_t>& table, std::string_view cle, F&& faire) {
    const auto it = table.find(cle);
    if (it != table.end()) return it->second;
    const auto n = static_cast<std::uint32_t>(textes_.size());
    textes_.push_back(faire(cle));
    table.emplace(std::string(cle), n);
    return n;
  }

  std::vector<std::string>& textes_;
  TableOctets<std::uint32_t> stockes_, dates_, nombres_, surfaces_;
};

// --- The stays of a period, shared out by the place they name ------------------------------------

struct SejourListe {
  std::uint32_t numLot, nom, du, au, observation;
};

struct SejoursParLieu {
  std::vector<SejourListe> sejours;
  TableOctets<std::vector<int>> parLieu;  // trimmed place (stored bytes) -> stays, recording order
};

// One pass over the stays: those not deleted that overlap the period, by their trimmed parcel
// (`champLieu` "Localisation1") or building ("Localisation2"). A stay in no place is kept for none.
SejoursParLieu sejoursParLieu(const char* champLieu, const std::string& cleDebut, const std::string& cleFin,
                              CellulesLieux& cellules) {
  const Champ<EnrLot>& lieu = champ<EnrLot>(champLieu);
  const Champ<EnrLot>& numLot = champ<EnrLot>("NumLot");
  const Champ<EnrLot>& nom = champ<EnrLot>("NomLot");
  const Champ<EnrLot>& du = champ<EnrLot>("Du");
  const Champ<EnrLot>& au = champ<EnrLot>("Au");
  const Champ<EnrLot>& observation = champ<EnrLot>("Observation");
  SejoursParLieu s;
  parcourirSejoursBruts([&](int, const char* slot) {
    const std::string_view place = rogneBrut(slot, lieu);
    if (place.empty()) return;
    const std::string_view debut = texteStocke(slot, du), fin = texteStocke(slot, au);
    if (!dansLaPeriode(debut, fin, cleDebut, cleFin)) return;
    auto it = s.parLieu.find(place);
    if (it == s.parLieu.end()) it = s.parLieu.emplace(std::string(place), std::vector<int>{}).first;
    it->second.push_back(static_cast<int>(s.sejours.size()));
    s.sejours.push_back({cellules.numero(entierBrut(slot, numLot)), cellules.texte(rogneBrut(slot, nom)),
                         cellules.date(debut), cellules.date(fin), cellules.texte(rogneBrut(slot, observation))});
  });
  return s;
}

// Appends a row: `cellules` from column `premiere` on, the other cells empty.
void ajouterLigne(RegistreLieux& r, bool lieu, int premiere, std::initializer_list<std::uint32_t> cellules) {
  const int apres = r.colonnes - premiere - static_cast<int>(cellules.size());
  r.cellules.resize(r.cellules.size() + static_cast<std::size_t>(premiere), 0);
  for (std::uint32_t c : cellules) r.cellules.push_back(c);
  r.cellules.resize(r.cellules.size() + static_cast<std::size_t>(apres), 0);
  r.lieux.push_back(lieu ? 1 : 0);
}

// The stay rows of `place`: the stay's five cells from column `premiere` on.
void ajouterSejours(RegistreLieux& r, const SejoursParLieu& s, std::string_view place, int premiere) {
  const auto it = s.parLieu.find(place);
  if (it == s.parLieu.end()) return;
  for (int i : it->second) {
    const SejourListe& sejour = s.sejours[static_cast<std::size_t>(i)];
    ajouterLigne(r, false, premiere, {sejour.numLot, sejour.nom, sejour.du, sejour.au, sejour.observation});
  }
}

}  // namespace

// --- Formats ------------------------------------------------------------------------------------

std::string troisChiffres(int n) {
  std::string t = std::to_string(n < 0 ? -static_cast<long>(n) : static_cast<long>(n));
  if (t.size() < 3) t.insert(0, 3 - t.size(), '0');
  return n < 0 ? "-" + t : t;
}

std::string deuxDecimalesSansZero(double v) {
  // Halves away from zero, as a number of hundredths.
  const double centiemes = std::round(v * 100.0);
  if (!std::isfinite(centiemes) || std::fabs(centiemes) > 1e17) return ".00";
  if (centiemes == 0) return ".00";
  std::string t = deuxDecimales(centiemes / 100.0);
  const bool negatif = !t.empty() && t[0] == '-';
  const std::size_t chiffres = negatif ? 1 : 0;
  if (t.compare(chiffres, 2, "0.") == 0) t.erase(chiffres, 1);
  return t;
}

std::string dateRemplie(std::string_view date) {
  const std::string t = rogner(date);
  return valeurNumerique(t) > 0 ? t : std::string();
}

// --- Head counts --------------------------------------------------------------------------------

Effectifs compterEffectifs() {
  Effectifs e;

  // The category columns: the labels in alphabetical order, the first nine.
  std::vector<std::string> libelles;
  for (const EnrProposition& c : lireListe(chemins::Categories)) libelles.push_back(rogner(c.Libelle));
  const std::vector<std::uint32_t> ordre = ordreCollation(libelles);
  std::vector<std::pair<std::string, int>> colonnes;  // stored bytes of a title -> its column
  for (std::size_t k = 0; k < ordre.size() && k < static_cast<std::size_t>(kCategoriesEffectifs); ++k) {
    e.categories[k] = libelles[ordre[k]];
    if (!e.categories[k].empty()) colonnes.emplace_back(versCp1252(e.categories[k]), static_cast<int>(k));
  }

  // The lots, with the text by which an animal names each ("0012 name", stored bytes). Lots that
  // share a text count the same animals.
  const Champ<EnrLot>& numLot = champ<EnrLot>("NumLot");
  const Champ<EnrLot>& nomLot = champ<EnrLot>("NomLot");
  const Champ<EnrLot>& observation = champ<EnrLot>("Observation");
  std::vector<LotEffectifs> lots;
  std::vector<int> groupeDuLot;
  TableOctets<int> groupes;
  parcourirLotsBruts([&](int, const char* slot) {
    const int n = entierBrut(slot, numLot);
    const std::string_view nom = rogneBrut(slot, nomLot);
    const auto [it, nouveau] = groupes.try_emplace(texteLot(n, nom), static_cast<int>(groupes.size()));
    groupeDuLot.push_back(it->second);
    lots.push_back({n, texteDe(nom), texteDe(rogneBrut(slot, observation)), {}});
  });

  // The animals, in one pass, counted by lot text and category.
  std::vector<std::array<int, kCategoriesEffectifs + 1>> comptes(groupes.size());
  if (!groupes.empty() && !colonnes.empty()) {
    const Champ<EnrIdentite>& numero = champ<EnrIdentite>("NumNational");
    const Champ<EnrIdentite>& statut = champ<EnrIdentite>("Statut");
    const Champ<EnrIdentite>& categorie = champ<EnrIdentite>("Categorie");
    const Champ<EnrIdentite>& lot = champ<EnrIdentite>("Lot");
    FichierEnregistrements<EnrIdentite>(chemins::Identites)
        .parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int, const char* slot) {
          // Present: the status one blank; deleted and never-written animals are no animal.
          if (texteStocke(slot, statut) != " " || estSupprime(texteStocke(slot, numero))) return;
          const auto g = groupes.find(rogneBrut(slot, lot));
          if (g == groupes.end()) return;
          const std::string_view c = rogneBrut(slot, categorie);
          auto& compte = comptes[static_cast<std::size_t>(g->second)];
          for (const auto& [titre, k] : colonnes)
            if (titre == c) {
              ++compte[static_cast<std::size_t>(k)];
              ++compte[kCategoriesEffectifs];
            }
        });
  }

  // Rows in the descending alphabetical order of the names: the sorted list walked backwards, so
  // that lots of the same name come the later record first.
  std::vector<std::string> noms;
  noms.reserve(lots.size());
  for (const LotEffectifs& l : lots) noms.push_back(l.nom);
  const std::vector<std::uint32_t> ordreLots = ordreCollation(noms);
  e.lots.reserve(lots.size());
  for (auto i = ordreLots.rbegin(); i != ordreLots.rend(); ++i) {
    LotEffectifs l = std::move(lots[*i]);
    l.nombres = comptes[static_cast<std::size_t>(groupeDuLot[*i])];
    for (std::size_t k = 0; k < l.nombres.size(); ++k) e.totaux[k] += l.nombres[k];
    e.lots.push_back(std::move(l));
  }
  return e;
}

// --- Parcels ------------------------------------------------------------------------------------

RegistreLieux occupationParcelles(const std::string& cleDebut, const std::string& cleFin) {
  RegistreLieux r;
  r.colonnes = kColonnesParcelles;
  // The parcels that are not deleted, in file order, by their card number.
  std::vector<int> parcelles;
  parcourirSlotsTiers(compteurs::ExplParcelles, [&](std::string_view slot) { parcelles.push_back(numeroSlotTiers(slot)); });
  if (parcelles.empty()) return r;

  // The crops of the period of the listed parcels, in recording order. Numbers are 2-byte
  // Integers: each has its place in tables of 65,536.
  constexpr int kDecalage = 32768;
  constexpr std::size_t kNombres = 65536;
  const auto place = [](int n) { return static_cast<std::size_t>(n + kDecalage); };
  std::vector<char> listee(kNombres, 0);
  for (int p : parcelles) listee[place(p)] = 1;
  struct Culture {
    int parcelle;
    std::size_t nom, longueurNom;     // the trimmed parcel name as stored, in `noms`, for the stays
    std::array<std::uint32_t, 7> cellules;  // columns 1 to 6 and 11
  };
  CellulesLieux cellules(r.textes);
  std::vector<Culture> cultures;
  std::string noms;
  {
    const Champ<EnrRotCulture>& numParcelle = champ<EnrRotCulture>("NumParcelle");
    const Champ<EnrRotCulture>& ilot = champ<EnrRotCulture>("Ilot");
    const Champ<EnrRotCulture>& parcelle = champ<EnrRotCulture>("Parcelle");
    const Champ<EnrRotCulture>& superficie = champ<EnrRotCulture>("Superficie");
    const Champ<EnrRotCulture>& culture = champ<EnrRotCulture>("Culture");
    const Champ<EnrRotCulture>& du = champ<EnrRotCulture>("Du");
    const Champ<EnrRotCulture>& au = champ<EnrRotCulture>("Au");
    const Champ<EnrRotCulture>& observation = champ<EnrRotCulture>("Observation");
    FichierEnregistrements<EnrRotCulture>(std::string(compteurs::RotCultures.fichier))
        .parcourirOctets(dernierEnregistrement(compteurs::RotCultures), [&](int, const char* slot) {
          // Crops are never deleted; a slot never written is no crop.
          if (jamaisEcrit(texteStocke(slot, parcelle))) return;
          const int n = entierBrut(slot, numParcelle);
          if (!listee[place(n)]) return;
          const std::string_view debut = texteStocke(slot, du), fin = texteStocke(slot, au);
          if (!dansLaPeriode(debut, fin, cleDebut, cleFin)) return;
          const std::string_view nom = rogneBrut(slot, parcelle);
          cultures.push_back({n,
                              noms.size(),
                              nom.size(),
                              {cellules.numero(entierBrut(slot, ilot)), cellules.texte(nom),
                               cellules.superficie(texteStocke(slot, superficie)),
                               cellules.texte(rogneBrut(slot, culture)), cellules.date(debut), cellules.date(fin),
                               cellules.texte(rogneBrut(slot, observation))}});
          noms.append(nom);
        });
  }
  if (cultures.empty()) return r;
  // The crops grouped by parcel, recording order kept within a parcel.
  std::vector<int> debut(kNombres + 1, 0);
  for (const Culture& c : cultures) ++debut[place(c.parcelle) + 1];
  for (std::size_t i = 1; i < debut.size(); ++i) debut[i] += debut[i - 1];
  std::vector<int> parParcelle(cultures.size());
  {
    std::vector<int> suivante(debut.begin(), debut.end() - 1);
    for (std::size_t i = 0; i < cultures.size(); ++i)
      parParcelle[static_cast<std::size_t>(suivante[place(cultures[i].parcelle)]++)] = static_cast<int>(i);
  }

  const SejoursParLieu sejours = sejoursParLieu("Localisation1", cleDebut, cleFin, cellules);
  r.cellules.reserve((cultures.size() + sejours.sejours.size() + 1) * static_cast<std::size_t>(r.colonnes));
  for (int p : parcelles) {
    const int premiere = debut[place(p)], fin = debut[place(p) + 1];
    if (premiere == fin) continue;
    for (int k = premiere; k < fin; ++k) {
      const Culture& c = cultures[static_cast<std::size_t>(parParcelle[static_cast<std::size_t>(k)])];
      const auto& t = c.cellules;
      ajouterLigne(r, true, 1, {t[0], t[1], t[2], t[3], t[4], t[5], 0, 0, 0, 0, t[6]});
    }
    // The stays of the parcel as its last crop of the period names it.
    const Culture& derniere = cultures[static_cast<std::size_t>(parParcelle[static_cast<std::size_t>(fin - 1)])];
    ajouterSejours(r, sejours, std::string_view(noms).substr(derniere.nom, derniere.longueurNom), 7);
  }
  return r;
}

// --- Buildings ----------------------------------------------------------------------------------

RegistreLieux occupationBatiments(const std::string& cleDebut, const std::string& cleFin) {
  RegistreLieux r;
  r.colonnes = kColonnesBatiments;
  if (dernierSejour() < 1) return r;  // no stay recorded: not even the buildings
  CellulesLieux cellules(r.textes);
  const SejoursParLieu sejours = sejoursParLieu("Localisation2", cleDebut, cleFin, cellules);
  const PlaceChamp reference = placeChampTiers(&EnrTiers::Reference);
  const PlaceChamp libelle = placeChampTiers(&EnrTiers::Libelle);
  const PlaceChamp surface = placeChampTiers(&EnrTiers::CodePostal);
  const PlaceChamp situation = placeChampTiers(&EnrTiers::Nom);
  r.cellules.reserve((static_cast<std::size_t>(nombreLisible(compteurs::ExplBat)) + sejours.sejours.size() + 1) *
                     static_cast<std::size_t>(r.colonnes));
  parcourirSlotsTiers(compteurs::ExplBat, [&](std::string_view slot) {
    const std::string_view label = rognerVue(libelle.dans(slot));
    ajouterLigne(r, true, 1,
                 {cellules.texte(reference.dans(slot)), cellules.texte(label), cellules.texte(surface.dans(slot)),
                  cellules.texte(situation.dans(slot))});
    ajouterSejours(r, sejours, label, 5);
  });
  return r;
}

}  // namespace korvel::mouvements
