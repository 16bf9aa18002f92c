#pragma once
// Reading a counted record file as the lists and registers do: records 1 to the number its count
// file holds, never past the last whole record the file really holds (a count ahead of a short
// file names no record), each decoded with only the fields the reader needs.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"

namespace korvel {

// The number of records a reader visits in the file `c` counts.
inline int nombreLisible(const Compteur& c) {
  const std::uint64_t entiers = tailleFichier(c.fichier) / static_cast<std::uint64_t>(c.longueur);
  const int compte = lireCompteur(c);
  return entiers < static_cast<std::uint64_t>(compte) ? static_cast<int>(entiers) : compte;
}

// A layout that decodes only the fields named (same offsets, same record length); the others keep
// what the record held. Nested blocks: only elements 0 and 1 (the dam's and the sire's).
template <class T>
const Disposition<T>& dispositionReduite(const std::vector<std::string_view>& noms) {
  static std::map<std::string, std::unique_ptr<Disposition<T>>> cache;
  std::string cle;
  for (auto n : noms) cle.append(n).push_back(',');
  auto& d = cache[cle];
  if (!d) {
    std::vector<Champ<T>> champs;
    for (const auto& c : T::disposition().champs()) {
      if (std::find(noms.begin(), noms.end(), c.nom) == noms.end()) continue;
      if (c.nature == Nature::Bloc && c.indice > 1) continue;
      champs.push_back(c);
    }
    d = std::make_unique<Disposition<T>>(T::disposition().nom(), T::disposition().longueur(), std::move(champs));
  }
  return *d;
}

// Visits records 1 to nombreLisible(c) of the file `c` counts, as `visiter(n, record)`, decoding
// only the fields of `d` (all of them by default).
template <class T, class Visiteur>
void parcourirCompte(const Compteur& c, Visiteur&& visiter, const Disposition<T>& d = T::disposition()) {
  FichierEnregistrements<T>{std::string(c.fichier)}.parcourir(nombreLisible(c), visiter, d);
}

// Visits the records of these numbers of the file `chemin`, each once and in record order, as
// `visiter(n, record)`: numbers outside 1 to `dernier` name no record and are passed over. A few
// records are read one by one, many in one pass over the file (decoding only the fields of `d`).
// Deleted records are visited too: the caller tells them with its own identifying field.
template <class T, class Visiteur>
void parcourirNumeros(const std::string& chemin, int dernier, std::vector<int> numeros, Visiteur&& visiter,
                      const Disposition<T>& d = T::disposition()) {
  std::erase_if(numeros, [dernier](int n) { return n < 1 || n > dernier; });
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  if (numeros.empty()) return;
  const FichierEnregistrements<T> f{chemin};
  if (numeros.size() <= 32) {
    for (int n : numeros) visiter(n, static_cast<const T&>(f.lire(n)));
    return;
  }
  std::vector<char> voulu(static_cast<std::size_t>(numeros.back()) + 1, 0);
  for (int n : numeros) voulu[static_cast<std::size_t>(n)] = 1;
  f.parcourir(
      numeros.back(),
      [&](int n, const T& r) {
        if (voulu[static_cast<std::size_t>(n)]) visiter(n, r);
      },
      d);
}

}  // namespace korvel
