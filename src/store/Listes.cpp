#include "Listes.h"

#include "Codec.h"
#include "Fichiers.h"
#include "Texte.h"

namespace korvel {

std::vector<EnrProposition> lireListe(std::string_view cheminDonnees, FinDeListe fin) {
  std::vector<EnrProposition> lignes;
  const auto octets = lireFichier(cheminDonnees);
  if (!octets) return lignes;
  const auto& d = EnrProposition::disposition();
  const std::size_t l = static_cast<std::size_t>(d.longueur());
  for (std::size_t pos = 0; pos < octets->size(); pos += l) {
    const auto premier = static_cast<unsigned char>((*octets)[pos]);
    if (fin == FinDeListe::SousZero ? premier < '0' : premier == 0) break;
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
  for (const auto& r : lireListe(cheminDonnees)) libelles.push_back(completerA(r.Libelle, 40));
  return libelles;
}

}  // namespace korvel
