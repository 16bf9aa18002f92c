/*
 * Finds the prescription lines that carry one number, and wipes a line by its record number. The
 * search filters on the stored bytes and decodes only the matches. The `numero` it returns with a
 * line is what the deletion takes, and a slot wiped here is passed over by the next search.
 */
#include "LignesOrdonnance.h"

#include <set>
#include <string>
#include <tuple>

#include "ChampsBruts.h"
#include "Codec.h"
#include "Compteur.h"
#include "EffacementEnregistrement.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

std::vector<LigneOrdonnance> lignesOrdonnance(std::string_view numero, bool uneFoisChacune) {
  std::vector<LigneOrdonnance> lignes;
  // The number is compared with the stored bytes, so that only the lines of that number are decoded.
  const std::string cle = versCp1252(numero);
  static const Champ<EnrOrdo>& champNumero = champ<EnrOrdo>("NumOrdonnance");
  const auto& d = EnrOrdo::disposition();
  using Cle = std::tuple<std::string, std::string, std::string>;
  // Seeded with the empty triple, so that a line whose three texts are all blank fails the
  // insertion just as a repeat does.
  std::set<Cle> dejaPris{Cle{}};
  FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier))
      .parcourirOctets(nombreLisible(compteurs::Ordo), [&](int n, const char* slot) {
        if (estSupprime(texteStocke(slot, champNumero))) return;
        if (texteBrut(slot, champNumero, true) != cle) return;
        LigneOrdonnance l;
        l.numero = n;
        d.decoder(slot, l.ligne);
        if (uneFoisChacune &&
            !dejaPris.emplace(rogner(l.ligne.Nom), rogner(l.ligne.FinTraitement), rogner(l.ligne.Quantite)).second)
          return;
        lignes.push_back(std::move(l));
      });
  return lignes;
}

Resultat supprimerLigneOrdonnance(int n, bool* ecrit) {
  // Cleared first, so that an out-of-range number, which also returns success, can be told from a
  // slot really written.
  if (ecrit) *ecrit = false;
  if (n < 1 || n > lireCompteur(compteurs::Ordo)) return Resultat::reussite();
  static const std::string slot = slotEnregistrementEfface<EnrOrdo>("NumOrdonnance");
  if (Resultat r = FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).ecrireOctets(n, slot); !r)
    return r;
  if (ecrit) *ecrit = true;
  return Resultat::reussite();
}

}  // namespace korvel
