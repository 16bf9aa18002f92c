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

// The numbers among `numeros` from 1 to `dernier`, each marked at its place (`voulu[n]`), and the
// highest of them (0 when there is none).
struct NumerosVoulus {
  std::vector<char> voulu;
  int plusHaut = 0;
  bool operator[](int n) const { return voulu[static_cast<std::size_t>(n)] != 0; }
};
inline NumerosVoulus numerosVoulus(const std::vector<int>& numeros, int dernier) {
  NumerosVoulus v{std::vector<char>(static_cast<std::size_t>(std::max(0, dernier)) + 1, 0)};
  for (int n : numeros)
    if (n >= 1 && n <= dernier) {
      v.voulu[static_cast<std::size_t>(n)] = 1;
      v.plusHaut = std::max(v.plusHaut, n);
    }
  return v;
}

// Visits the bytes of the records of the file `c` counts whose numbers are listed (any order, each
// once), in the order of the file, as `visiter(n, slot)` (the whole slot, valid during the call). A
// number past the count or the file's end names nothing. A few records are read by their numbers
// with the file opened once, many in one pass.
template <class T, class Visiteur>
void parcourirNumerosOctets(const Compteur& c, const std::vector<int>& numeros, Visiteur&& visiter) {
  const NumerosVoulus voulu = numerosVoulus(numeros, nombreLisible(c));
  const int plusHaut = voulu.plusHaut;
  if (plusHaut == 0) return;
  const FichierEnregistrements<T> f{std::string(c.fichier)};
  // Reading a record alone costs about what sixteen cost in one pass.
  if (numeros.size() <= 32 || numeros.size() * 16 <= static_cast<std::size_t>(plusHaut)) {
    std::vector<int> dansLOrdre;
    for (int n = 1; n <= plusHaut; ++n)
      if (voulu[n]) dansLOrdre.push_back(n);
    f.parcourirOctetsNumeros(dansLOrdre, visiter);
    return;
  }
  f.parcourirOctets(plusHaut, [&](int n, const char* slot) {
    if (voulu[n]) visiter(n, slot);
  });
}

// Visits the records of the file `c` counts whose numbers are listed (any order, each once), in
// the order of the file, as `visiter(n, record)`, decoding only the fields of `d`. A number past
// the count or the file's end names nothing. A few records are read by their numbers with the file
// opened once, many in one pass.
template <class T, class Visiteur>
void parcourirNumeros(const Compteur& c, const std::vector<int>& numeros, Visiteur&& visiter,
                      const Disposition<T>& d = T::disposition()) {
  T r{};
  parcourirNumerosOctets<T>(c, numeros, [&](int n, const char* slot) {
    d.decoder(slot, r);
    visiter(n, static_cast<const T&>(r));
  });
}

}  // namespace korvel
