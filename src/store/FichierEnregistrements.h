#pragma once
// A random-access file of fixed-length records: record n sits at byte (n - 1) x length. Each call
// opens the file, reads or writes, and closes it: nothing is cached between calls, so a reader
// always sees what is on disk. A short or damaged file is read as far as it is sound; the bytes
// past its end read as a blank record.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Enregistrement.h"
#include "Fichiers.h"
#include "Resultat.h"

namespace korvel {

// The record numbers are 2-byte signed Integers: a file holds at most this many records.
inline constexpr int kNumeroMax = 32767;

Resultat verifierNumero(std::string_view cheminDonnees, int numero);

template <class T>
class FichierEnregistrements {
 public:
  explicit FichierEnregistrements(std::string cheminDonnees) : chemin_(std::move(cheminDonnees)) {}

  const std::string& cheminDonnees() const { return chemin_; }
  static int longueur() { return T::disposition().longueur(); }

  // Number of whole records the file holds.
  int nombreEnregistrements() const {
    const auto n = tailleFichier(chemin_) / static_cast<std::uint64_t>(longueur());
    return n > static_cast<std::uint64_t>(kNumeroMax) ? kNumeroMax : static_cast<int>(n);
  }

  // Record n; a blank record when n is not a record number or lies past the end of the file.
  T lire(int n) const {
    const auto& d = T::disposition();
    if (n < 1 || n > kNumeroMax) return d.vierge();
    return d.decoderSlot(lireBloc(chemin_, position(n), static_cast<std::size_t>(longueur())));
  }

  // Visits records 1 to `dernier` in order, read in one pass, as `visiter(n, record)`; the record
  // handed over is only valid during the call (it is decoded into the same place each time).
  // Past the end of the file the records are blank. `d` may be a layout that decodes only some
  // fields (dispositionReduite in ParcoursCompte.h).
  template <class Visiteur>
  void parcourir(int dernier, Visiteur&& visiter) const {
    parcourir(dernier, visiter, T::disposition());
  }

  // The same, decoding only the fields named (the others stay empty or 0 in the record handed
  // over): a reader that needs three fields of a large record reads at the pace of the disk.
  template <class Visiteur>
  void parcourirChamps(int dernier, std::initializer_list<std::string_view> noms, Visiteur&& visiter) const {
    parcourir(dernier, visiter, T::disposition().extraire(noms));
  }

  // Records 1 to `dernier` (blank where the file is short).
  std::vector<T> lireJusqua(int dernier) const {
    std::vector<T> tous;
    tous.reserve(static_cast<std::size_t>(std::clamp(dernier, 0, kNumeroMax)));
    parcourir(dernier, [&](int, const T& r) { tous.push_back(r); });
    return tous;
  }

  // Writes record n. An existing slot keeps its spare bytes; a new one gets zeros there.
  Resultat ecrire(int n, const T& r) const {
    if (Resultat v = verifierNumero(chemin_, n); !v) return v;
    const auto& d = T::disposition();
    std::string slot;
    if (d.aDesOctetsLibres()) {
      // Keep the spare bytes already on disk; bytes never written before are zeros.
      slot = lireBloc(chemin_, position(n), static_cast<std::size_t>(longueur()));
      slot.resize(static_cast<std::size_t>(longueur()), '\0');
      d.encoder(r, slot.data());
    } else {
      slot = d.encoderNeuf(r);
    }
    return ecrireBloc(chemin_, position(n), slot);
  }

  // Writes the records given (number, record) in that order, the file opened once: as ecrire()
  // writes each. Every number is checked before the first write. `faits` receives the number of
  // records written before a failure stopped the others.
  Resultat ecrirePlusieurs(const std::vector<std::pair<int, const T*>>& enregistrements, int& faits) const {
    faits = 0;
    for (const auto& [n, r] : enregistrements)
      if (Resultat v = verifierNumero(chemin_, n); !v) return v;
    const auto& d = T::disposition();
    const std::size_t l = static_cast<std::size_t>(longueur());
    std::string tampon(l * enregistrements.size(), '\0');
    std::vector<std::pair<std::uint64_t, std::string_view>> blocs;
    blocs.reserve(enregistrements.size());
    if (d.aDesOctetsLibres()) {
      // Keep the spare bytes already on disk, all read with the file opened once; bytes never
      // written before stay zeros.
      std::vector<std::uint64_t> positions;
      positions.reserve(enregistrements.size());
      for (const auto& e : enregistrements) positions.push_back(position(e.first));
      struct Tampon {
        char* debut;
        std::size_t l;
      } t{tampon.data(), l};
      lireBlocs(chemin_, positions, l,
                [](void* c, std::size_t i, const char* octets, std::size_t taille) {
                  const auto& x = *static_cast<Tampon*>(c);
                  std::copy(octets, octets + taille, x.debut + i * x.l);
                },
                &t);
    }
    for (std::size_t i = 0; i < enregistrements.size(); ++i) {
      char* slot = tampon.data() + i * l;
      const int n = enregistrements[i].first;
      if (d.aDesOctetsLibres()) {
        d.encoder(*enregistrements[i].second, slot);
      } else {
        const std::string neuf = d.encoderNeuf(*enregistrements[i].second);
        neuf.copy(slot, l);
      }
      blocs.emplace_back(position(n), std::string_view(slot, l));
    }
    std::size_t ecrits = 0;
    Resultat r = ecrireBlocs(chemin_, blocs, ecrits);
    faits = static_cast<int>(ecrits);
    return r;
  }

  // Visits the bytes of the records whose numbers are listed, in that order, the file opened once,
  // as `visiter(n, slot)` (the slot as parcourirOctets gives it: past the end of the file, and in a
  // short last record, completed with the bytes of a blank record). Numbers outside 1 to 32767 are
  // passed over.
  template <class Visiteur>
  void parcourirOctetsNumeros(const std::vector<int>& numeros, Visiteur&& visiter) const {
    const auto& d = T::disposition();
    std::vector<int> gardes;
    std::vector<std::uint64_t> positions;
    for (int n : numeros)
      if (n >= 1 && n <= kNumeroMax) {
        gardes.push_back(n);
        positions.push_back(position(n));
      }
    if (gardes.empty()) return;
    struct Contexte {
      const Disposition<T>& d;
      std::size_t l;
      const std::vector<int>& gardes;
      Visiteur& visiter;
    } ctx{d, static_cast<std::size_t>(longueur()), gardes, visiter};
    const bool lu = lireBlocs(chemin_, positions, ctx.l,
                              [](void* c, std::size_t i, const char* octets, std::size_t taille) {
                                auto& x = *static_cast<Contexte*>(c);
                                if (taille == x.l) {
                                  x.visiter(x.gardes[i], octets);
                                } else {
                                  const std::string complet = x.d.completer(std::string_view(octets, taille));
                                  x.visiter(x.gardes[i], static_cast<const char*>(complet.data()));
                                }
                              },
                              &ctx);
    if (!lu)
      for (int n : gardes) visiter(n, static_cast<const char*>(d.imageVierge().data()));
  }

  // Writes the bytes of a whole slot as they are given (a record whose fields cannot be encoded
  // from a record, such as a deletion record holding zero bytes): `slot` must be one record long.
  Resultat ecrireOctets(int n, std::string_view slot) const {
    if (Resultat v = verifierNumero(chemin_, n); !v) return v;
    if (slot.size() != static_cast<std::size_t>(longueur()))
      return Resultat::echec("Enregistrement de " + std::to_string(slot.size()) + " octets refusé dans le fichier " +
                             nomAffiche(chemin_) + ".");
    return ecrireBloc(chemin_, position(n), slot);
  }

  template <class Visiteur>
  void parcourir(int dernier, Visiteur&& visiter, const Disposition<T>& d) const {
    T r{};
    parcourirOctets(dernier, [&](int n, const char* slot) {
      d.decoder(slot, r);
      visiter(n, static_cast<const T&>(r));
    });
  }

  // Visits the bytes of records 1 to `dernier` in order, read in one pass, as `visiter(n, slot)`:
  // the record's whole slot, valid during the call. Past the end of the file (and in a short last
  // record) the bytes are those of a blank record. A reader that tests a few fields before it
  // decodes the others decodes them from the slot with layouts of its own (dispositionReduite).
  template <class Visiteur>
  void parcourirOctets(int dernier, Visiteur&& visiter) const {
    if (dernier < 1) return;
    dernier = std::min(dernier, kNumeroMax);
    const auto& d = T::disposition();
    const std::size_t l = static_cast<std::size_t>(longueur());
    struct Contexte {
      const Disposition<T>& d;
      std::size_t l;
      Visiteur& visiter;
      int n = 0;
    } ctx{d, l, visiter};
    const std::size_t piece = l * std::max<std::size_t>(1, 65536 / l);
    lireParPieces(chemin_, piece, static_cast<std::uint64_t>(l) * static_cast<std::uint64_t>(dernier),
                  [](void* c, const char* octets, std::size_t taille) {
                    auto& x = *static_cast<Contexte*>(c);
                    std::size_t pos = 0;
                    for (; pos + x.l <= taille; pos += x.l) x.visiter(++x.n, octets + pos);
                    if (pos < taille) {
                      const std::string complet = x.d.completer(std::string_view(octets + pos, taille - pos));
                      x.visiter(++x.n, complet.data());
                    }
                  },
                  &ctx);
    while (ctx.n < dernier) visiter(++ctx.n, d.imageVierge().data());
  }

  // Visits the bytes of records `dernier` down to 1, the last record first, as `visiter(n, slot)`
  // (the slots as parcourirOctets gives them: those past the end of the file, and a short last
  // record, completed with the bytes of a blank record), read from the end of the file in pieces
  // of whole records; the visit ends when `visiter` returns false. A reader that wants the newest record of each
  // of many keys reads the file once and stops when it has them all.
  template <class Visiteur>
  void parcourirOctetsDepuisLaFin(int dernier, Visiteur&& visiter) const {
    if (dernier < 1) return;
    dernier = std::min(dernier, kNumeroMax);
    const auto& d = T::disposition();
    const std::size_t l = static_cast<std::size_t>(longueur());
    const int entiers = std::min(nombreEnregistrements(), dernier);
    for (int n = dernier; n > entiers; --n) {
      // A slot the file does not hold whole: what it holds of it, then blank bytes.
      const std::string slot = d.completer(n == entiers + 1 ? lireBloc(chemin_, position(n), l) : std::string());
      if (!visiter(n, static_cast<const char*>(slot.data()))) return;
    }
    struct Contexte {
      std::size_t l;
      Visiteur& visiter;
    } ctx{l, visiter};
    // Pieces of whole records, small enough to stay in cache, from the last record of the file down.
    lireParPiecesDepuisLaFin(chemin_, l * std::max<std::size_t>(1, 65536 / l),
                             static_cast<std::uint64_t>(l) * static_cast<std::uint64_t>(entiers),
                             [](void* c, std::uint64_t pos, const char* octets, std::size_t taille) {
                               auto& x = *static_cast<Contexte*>(c);
                               const int premier = static_cast<int>(pos / x.l) + 1;
                               // The records the piece holds whole, the last first.
                               for (std::size_t i = taille / x.l; i-- > 0;)
                                 if (!x.visiter(premier + static_cast<int>(i), octets + i * x.l)) return false;
                               return true;
                             },
                             &ctx);
  }

 private:
  static std::uint64_t position(int n) {
    return static_cast<std::uint64_t>(n - 1) * static_cast<std::uint64_t>(longueur());
  }
  std::string chemin_;
};

}  // namespace korvel
