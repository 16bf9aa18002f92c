#pragma once
// Fixed-length records. A record type is a plain struct with the fields' own names plus one
// layout table (name, offset, width, nature) from which the generic code below encodes and decodes
// the slot: Integers 2-byte little-endian, reals 4-byte IEEE little-endian, texts Windows-1252
// padded with blanks to their width (cut when longer). In memory texts are UTF-8 and hold the
// stored text without the blanks that pad it on the right: writing pads them back, so a record
// read and written again gives the same bytes. `completerA(texte, largeur)` gives the stored form
// where a window shows a text "as stored".
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Codec.h"
#include "Octets.h"

namespace korvel {

enum class Nature : std::uint8_t { Entier, Reel, Texte, Bloc };

template <class T>
struct Champ {
  std::string_view nom;
  int position = 0;
  int largeur = 0;
  Nature nature = Nature::Texte;
  std::int16_t T::*entier = nullptr;
  float T::*reel = nullptr;
  std::string T::*texte = nullptr;
  // Nature::Bloc: a nested record (an element of an array member), coded by its own layout.
  void (*encoderBloc)(const T&, int indice, char*) = nullptr;
  void (*decoderBloc)(const char*, int indice, T&) = nullptr;
  void (*viderBloc)(int indice, T&) = nullptr;
  int indice = 0;
};

template <class T>
class Disposition {
 public:
  // `longueur` is the record length the file is opened with; the fields may end before it, the
  // rest of the slot being spare.
  Disposition(std::string_view nom, int longueur, std::vector<Champ<T>> champs)
      : nom_(nom), longueur_(longueur), champs_(std::move(champs)) {
    for (const auto& c : champs_) longueurChamps_ = std::max(longueurChamps_, c.position + c.largeur);
  }

  // The same record read through the fields named only (in the table's order); the other fields
  // are neither decoded nor written. For readers that look at a few fields of a large record.
  Disposition extraire(std::initializer_list<std::string_view> noms) const {
    std::vector<Champ<T>> choisis;
    for (const auto& c : champs_)
      if (std::find(noms.begin(), noms.end(), c.nom) != noms.end()) choisis.push_back(c);
    return Disposition(nom_, longueur_, std::move(choisis));
  }

  std::string_view nom() const { return nom_; }
  int longueur() const { return longueur_; }
  int longueurChamps() const { return longueurChamps_; }
  bool aDesOctetsLibres() const { return longueurChamps_ < longueur_; }
  const std::vector<Champ<T>>& champs() const { return champs_; }
  // The field of that name (the first element of a block), or nullptr.
  const Champ<T>* champ(std::string_view nom) const {
    for (const auto& c : champs_)
      if (c.nom == nom) return &c;
    return nullptr;
  }
  // The stored bytes of a text field in a slot, undecoded (padding blanks included): for readers
  // that compare a field with plain ASCII words before deciding to decode anything.
  std::string_view octets(const char* slot, std::string_view nom) const {
    const Champ<T>* c = champ(nom);
    return c ? std::string_view(slot + c->position, static_cast<std::size_t>(c->largeur)) : std::string_view();
  }

  // Writes the bytes of every field into `slot` (at least longueurChamps() bytes); spare bytes
  // are left untouched.
  void encoder(const T& r, char* slot) const {
    for (const auto& c : champs_) {
      char* p = slot + c.position;
      switch (c.nature) {
        case Nature::Entier: {
          const auto v = static_cast<std::uint16_t>(r.*c.entier);
          p[0] = static_cast<char>(v & 0xFF);
          p[1] = static_cast<char>(v >> 8);
          break;
        }
        case Nature::Reel: {
          std::uint32_t v;
          std::memcpy(&v, &(r.*c.reel), 4);
          for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
          break;
        }
        case Nature::Texte:
          versCp1252Fixe(r.*c.texte, static_cast<std::size_t>(c.largeur), p);
          break;
        case Nature::Bloc:
          c.encoderBloc(r, c.indice, p);
          break;
      }
    }
  }

  void decoder(const char* slot, T& r) const {
    for (const auto& c : champs_) {
      const char* p = slot + c.position;
      switch (c.nature) {
        case Nature::Entier:
          r.*c.entier = entier16(p);
          break;
        case Nature::Reel: {
          const std::uint32_t v = naturel32(p);
          std::memcpy(&(r.*c.reel), &v, 4);
          break;
        }
        case Nature::Texte:
          decoderTexte(p, c.largeur, r.*c.texte);
          break;
        case Nature::Bloc:
          c.decoderBloc(p, c.indice, r);
          break;
      }
    }
  }

  // The bytes of a whole new slot: the fields, then zeros in the spare bytes.
  std::string encoderNeuf(const T& r) const {
    std::string s(static_cast<std::size_t>(longueur_), '\0');
    encoder(r, s.data());
    return s;
  }

  T decoderSlot(std::string_view octets) const {
    T r{};
    decoder(completer(octets).data(), r);
    return r;
  }

  // A blank record: every text all blanks, every number 0.
  T vierge() const {
    T r{};
    decoder(imageVierge().data(), r);
    return r;
  }

  // The bytes that a blank record encodes to (blanks in texts, zeros elsewhere).
  const std::string& imageVierge() const {
    if (imageVierge_.empty()) {
      imageVierge_.assign(static_cast<std::size_t>(longueur_), '\0');
      remplirVierge(imageVierge_.data());
    }
    return imageVierge_;
  }

  // `octets` completed to a whole slot: missing bytes are those of a blank record.
  std::string completer(std::string_view octets) const {
    std::string s = imageVierge();
    std::memcpy(s.data(), octets.data(), std::min<std::size_t>(octets.size(), s.size()));
    return s;
  }

  void remplirVierge(char* slot) const {
    for (const auto& c : champs_) {
      if (c.nature == Nature::Texte) std::memset(slot + c.position, ' ', static_cast<std::size_t>(c.largeur));
      if (c.nature == Nature::Bloc) {
        T r{};
        c.viderBloc(c.indice, r);
        c.encoderBloc(r, c.indice, slot + c.position);
      }
    }
  }

  // The stored text without its padding blanks, in UTF-8.
  static void decoderTexte(const char* p, int largeur, std::string& texte) {
    bool haut = false;
    const std::size_t n = analyserTexte(p, static_cast<std::size_t>(largeur), haut);
    if (n == 0) texte.clear();
    else if (haut) depuisCp1252Dans(std::string_view(p, n), texte);
    else copierTexte(p, n, texte);
  }

 private:
  std::string_view nom_;
  int longueur_ = 0;
  int longueurChamps_ = 0;
  std::vector<Champ<T>> champs_;
  mutable std::string imageVierge_;
};

// Builders for layout tables.
template <class T>
Champ<T> entier(std::string_view nom, int position, std::int16_t T::*m) {
  Champ<T> c;
  c.nom = nom; c.position = position; c.largeur = 2; c.nature = Nature::Entier; c.entier = m;
  return c;
}

template <class T>
Champ<T> reel(std::string_view nom, int position, float T::*m) {
  Champ<T> c;
  c.nom = nom; c.position = position; c.largeur = 4; c.nature = Nature::Reel; c.reel = m;
  return c;
}

template <class T>
Champ<T> texte(std::string_view nom, int position, int largeur, std::string T::*m) {
  Champ<T> c;
  c.nom = nom; c.position = position; c.largeur = largeur; c.nature = Nature::Texte; c.texte = m;
  return c;
}

// Element `indice` of the array member `Membre`, a nested record B with its own B::disposition().
template <auto Membre, class T>
Champ<T> bloc(std::string_view nom, int position, int indice) {
  using Tableau = std::remove_reference_t<decltype(std::declval<T&>().*Membre)>;
  using B = typename Tableau::value_type;
  Champ<T> c;
  c.nom = nom;
  c.position = position;
  c.largeur = B::disposition().longueur();
  c.nature = Nature::Bloc;
  c.indice = indice;
  c.encoderBloc = [](const T& r, int i, char* p) { B::disposition().encoder((r.*Membre)[static_cast<std::size_t>(i)], p); };
  c.decoderBloc = [](const char* p, int i, T& r) { B::disposition().decoder(p, (r.*Membre)[static_cast<std::size_t>(i)]); };
  c.viderBloc = [](int i, T& r) { (r.*Membre)[static_cast<std::size_t>(i)] = B::disposition().vierge(); };
  return c;
}

}  // namespace korvel
