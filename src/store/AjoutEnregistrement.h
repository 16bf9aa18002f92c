#pragma once
// The append of one record to a counted file, as a save of a single record makes it: the number is
// the count plus one, read at the moment of the save; the record is written, then the count that
// names it. When the count cannot be rewritten the record is taken back (its slot put back as it
// was), so the count file still names the last record written and the save has left nothing.
// A batch of records (one weighing per animal) is appended the same way as a whole.
#include <cstdint>
#include <string>
#include <vector>

#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Resultat.h"

namespace korvel {

// Writes `enregistrement` at number `n` (a number prochainNumero gave), then the count that names
// it. When the count cannot be rewritten the record is taken back, so that the count file still
// names the last record written; the message then says so.
template <class T>
Resultat ecrireAjout(const Compteur& c, int n, const T& enregistrement) {
  const FichierEnregistrements<T> f{std::string(c.fichier)};
  const auto longueur = static_cast<std::uint64_t>(FichierEnregistrements<T>::longueur());
  const std::uint64_t position = static_cast<std::uint64_t>(n - 1) * longueur;
  const std::uint64_t tailleAvant = tailleFichier(c.fichier);
  const std::string ancien = lireBloc(c.fichier, position, static_cast<std::size_t>(longueur));
  if (Resultat r = f.ecrire(n, enregistrement); !r) return r;
  if (Resultat r = ecrireCompteur(c, n); !r) {
    if (retablirBloc(c.fichier, position, ancien, tailleAvant))
      r.message += "\rL'enregistrement n° " + std::to_string(n) + " a été retiré du fichier " + nomAffiche(c.fichier) +
                   " : rien n'a été enregistré.";
    else
      r.message += "\rL'enregistrement n° " + std::to_string(n) + " n'a pu être retiré du fichier " +
                   nomAffiche(c.fichier) + " : le prochain enregistrement le remplacera.";
    return r;
  }
  return Resultat::reussite();
}

// `fabriquer(n)` makes the record that goes at number n. On success `numero` is n; on a refusal or a
// failure it is 0 and the message says what happened.
template <class T, class Fabrique>
Resultat ajouterEnregistrement(const Compteur& c, Fabrique&& fabriquer, int& numero) {
  numero = 0;
  int n = 0;
  if (Resultat r = prochainNumero(c, n); !r) return r;
  if (Resultat r = ecrireAjout<T>(c, n, fabriquer(n)); !r) return r;
  numero = n;
  return Resultat::reussite();
}

// The append of a batch of `combien` records written one after the other at the numbers that follow
// the count, read at the moment of the save: `fabriquer(n, i)` makes the i-th record (i from 0),
// which goes at number n. Every number is checked before the first write (a file that cannot hold
// the whole batch refuses it, nothing written); the records are written, then the count once,
// naming the last. When a write fails, the records already written are taken back (their slots
// put back as they were, the file cut back to its former length) and the count is left as it was:
// the batch is saved whole or not at all. On success `premier` is the first number; otherwise 0.
template <class T, class Fabrique>
Resultat ajouterEnregistrements(const Compteur& c, int combien, Fabrique&& fabriquer, int& premier) {
  premier = 0;
  if (combien < 1) return Resultat::reussite();
  int n = 0;
  if (Resultat r = prochainsNumeros(c, combien, n); !r) return r;
  std::vector<T> lot;
  lot.reserve(static_cast<std::size_t>(combien));
  for (int i = 0; i < combien; ++i) lot.push_back(fabriquer(n + i, i));
  const FichierEnregistrements<T> f{std::string(c.fichier)};
  const auto longueur = static_cast<std::uint64_t>(FichierEnregistrements<T>::longueur());
  const std::uint64_t position = static_cast<std::uint64_t>(n - 1) * longueur;
  const std::uint64_t tailleAvant = tailleFichier(c.fichier);
  const std::string ancien =
      lireBloc(c.fichier, position, static_cast<std::size_t>(longueur * static_cast<std::uint64_t>(combien)));
  const auto retirer = [&](Resultat r) {
    if (retablirBloc(c.fichier, position, ancien, tailleAvant))
      r.message += "\rLe fichier " + nomAffiche(c.fichier) + " est resté tel qu'il était : rien n'a été enregistré.";
    else
      r.message += "\rLes enregistrements n° " + std::to_string(n) + " à " + std::to_string(n + combien - 1) +
                   " n'ont pu être retirés du fichier " + nomAffiche(c.fichier) +
                   " : le prochain enregistrement les remplacera.";
    return r;
  };
  for (int i = 0; i < combien; ++i)
    if (Resultat r = f.ecrire(n + i, lot[static_cast<std::size_t>(i)]); !r) return retirer(r);
  if (Resultat r = ecrireCompteur(c, n + combien - 1); !r) return retirer(r);
  premier = n;
  return Resultat::reussite();
}

}  // namespace korvel
