/*
 * Reads a list file as fixed-length slots decoded through the layout of EnrProposition, and writes
 * one back whole from its rows. lireLibelles goes through lireListe with the default stop rule,
 * and libelleAcceptable applies that rule's byte limit to a label beforehand. ecrireListe writes
 * just the rows it is given, so records past the stop don't survive a rewrite; the count in
 * ArretListe shows how many held something.
 */
#include "Listes.h"

#include <algorithm>

#include "Codec.h"
#include "Fichiers.h"
#include "Texte.h"

namespace korvel {

namespace {

// True when a record's label or code (its first 44 bytes) holds a byte other than a blank or a
// zero byte: a slot never written or written blank is no row to lose.
bool tientQuelqueChose(std::string_view slot) {
  const std::size_t fin = std::min<std::size_t>(slot.size(), 44);
  for (std::size_t i = 0; i < fin; ++i)
    if (slot[i] != ' ' && slot[i] != '\0') return true;
  return false;
}

}  // namespace

std::vector<EnrProposition> lireListe(std::string_view cheminDonnees, FinDeListe fin, ArretListe* arret) {
  std::vector<EnrProposition> lignes;
  if (arret) *arret = {};
  const auto octets = lireFichier(cheminDonnees);
  if (!octets) return lignes;
  const auto& d = EnrProposition::disposition();
  const std::size_t l = static_cast<std::size_t>(d.longueur());
  for (std::size_t pos = 0; pos < octets->size(); pos += l) {
    // Unsigned, or "é" (0xE9) would be negative where char is signed and would end the list.
    const auto premier = static_cast<unsigned char>((*octets)[pos]);
    if (fin == FinDeListe::SousZero ? premier < '0' : premier == 0) {
      if (arret) {
        arret->ligne = static_cast<int>(pos / l) + 1;
        // The count starts at the ending record itself: a label " abc" stops the default reading
        // yet counts as one unread.
        for (std::size_t reste = pos; reste < octets->size(); reste += l)
          if (tientQuelqueChose(std::string_view(*octets).substr(reste, l))) ++arret->nonLues;
      }
      break;
    }
    // A file cut short gives a last slot of fewer than l bytes.
    lignes.push_back(d.decoderSlot(std::string_view(*octets).substr(pos, l)));
  }
  return lignes;
}

Resultat ecrireListe(std::string_view cheminDonnees, const std::vector<EnrProposition>& lignes) {
  const auto& d = EnrProposition::disposition();
  std::string octets;
  octets.reserve(lignes.size() * static_cast<std::size_t>(d.longueur()));
  for (const auto& l : lignes) octets += d.encoderNeuf(l);
  return ecrireFichierEntier(cheminDonnees, octets);
}

EnrProposition ligneListe(std::string libelle, std::string code, int numero, int valeur) {
  EnrProposition p;
  p.Libelle = std::move(libelle);
  p.Code = std::move(code);
  p.Numero = static_cast<std::int16_t>(numero);
  p.Reserve1 = "";
  p.Valeur = static_cast<std::int16_t>(valeur);
  return p;
}

bool libelleAcceptable(std::string_view libelleUtf8) {
  const std::string octets = versCp1252(libelleUtf8);
  return !octets.empty() && static_cast<unsigned char>(octets.front()) >= '0';
}

std::vector<std::string> lireLibelles(std::string_view cheminDonnees) {
  std::vector<std::string> libelles;
  // Pads again to 40, whatever blanks the decoded label kept.
  for (const auto& r : lireListe(cheminDonnees)) libelles.push_back(completerA(r.Libelle, 40));
  return libelles;
}

}  // namespace korvel
