#include "Animaux.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

// One record file read forwards in pieces of whole records of at most 64 KiB (the size the kernel
// copies fastest), handing over each record's bytes. A file not read, a missing file, or records
// past its end hand over blank records.
template <class T>
class FluxOctets {
 public:
  FluxOctets(const char* chemin, bool lire) : l_(static_cast<std::size_t>(T::disposition().longueur())) {
    const std::string& vierge = T::disposition().imageVierge();
    vierge_ = vierge.data();
    if (!lire) return;
    lecture_.emplace(chemin);
    piece_ = l_ * std::max<std::size_t>(1, 65536 / l_);
  }
  FluxOctets(const FluxOctets&) = delete;
  FluxOctets& operator=(const FluxOctets&) = delete;

  const char* suivant() {
    if (!lecture_ || fini_) return vierge_;
    if (pos_ + l_ > lus_.size()) {
      if (pos_ < lus_.size()) {
        // A short last record: completed with blanks.
        dernier_ = T::disposition().completer(lus_.substr(pos_));
        fini_ = true;
        return dernier_.data();
      }
      pos_ = 0;
      lus_ = lecture_->lire(position_, piece_);
      position_ += lus_.size();
      if (lus_.empty()) {
        fini_ = true;
        return vierge_;
      }
      if (lus_.size() < l_) return suivant();
    }
    const char* r = lus_.data() + pos_;
    pos_ += l_;
    return r;
  }

 private:
  std::size_t l_, piece_ = 0;
  std::optional<LectureBlocs> lecture_;
  const char* vierge_ = nullptr;
  std::string_view lus_;  // the piece read last, in lecture_'s storage
  std::string dernier_;
  std::uint64_t position_ = 0;
  std::size_t pos_ = 0;
  bool fini_ = false;
};

}  // namespace

std::optional<long> ageJours(const Animal& a, const std::string& dateDuJour) {
  return ageJours(a.identite.DateNaissance, dateDuJour);
}

std::string numeroAvecPays(const EnrIdentite& i) { return rogner(i.CodePays + " " + rogner(i.NumNational)); }

Animal lireAnimal(int n) {
  return {FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n), FichierEnregistrements<EnrGenea>(chemins::Genea).lire(n),
          FichierEnregistrements<EnrSortie>(chemins::Sorties).lire(n)};
}

int dernierAnimal() { return dernierEnregistrement(compteurs::Identites); }

bool estAnimal(int n) {
  if (n < 1 || n > dernierAnimal()) return false;
  return !estSupprime(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n).NumNational);
}

// --- Reading the whole flock --------------------------------------------------------------------

void parcourirAnimauxOctets(int dernier, const LectureAnimaux& lecture,
                            const std::function<void(int, const char*, const char*, const char*)>& visiter) {
  dernier = std::min(dernier, kNumeroMax);
  if (dernier < 1) return;
  FluxOctets<EnrIdentite> identites(chemins::Identites, !lecture.identite.empty());
  FluxOctets<EnrGenea> genea(chemins::Genea, !lecture.genea.empty());
  FluxOctets<EnrSortie> sorties(chemins::Sorties, !lecture.sortie.empty());
  for (int n = 1; n <= dernier; ++n) {
    const char* i = identites.suivant();
    const char* g = genea.suivant();
    const char* s = sorties.suivant();
    visiter(n, i, g, s);
  }
}

void parcourirAnimaux(int dernier, const LectureAnimaux& lecture, const std::function<void(int, const Animal&)>& visiter) {
  const auto& di = dispositionReduite<EnrIdentite>(lecture.identite);
  const auto& dg = dispositionReduite<EnrGenea>(lecture.genea);
  const auto& ds = dispositionReduite<EnrSortie>(lecture.sortie);
  Animal a{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
  parcourirAnimauxOctets(dernier, lecture, [&](int n, const char* i, const char* g, const char* s) {
    di.decoder(i, a.identite);
    dg.decoder(g, a.genea);
    ds.decoder(s, a.sortie);
    visiter(n, a);
  });
}

void parcourirAnimauxNumerosOctets(const std::vector<int>& numeros, const LectureAnimaux& lecture,
                                   const std::function<void(int, const char*, const char*, const char*)>& visiter) {
  std::vector<int> tries;
  for (int n : numeros)
    if (n >= 1 && n <= kNumeroMax) tries.push_back(n);
  std::sort(tries.begin(), tries.end());
  tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
  const int compte = dernierAnimal();
  while (!tries.empty() && tries.back() > compte) tries.pop_back();
  if (tries.empty()) return;
  if (tries.size() <= 32) {
    // A few animals: each one's records read on their own.
    const auto lire = [](const char* fichier, const auto& d, bool lu, int n) {
      const auto l = static_cast<std::size_t>(d.longueur());
      return d.completer(lu ? lireBloc(fichier, static_cast<std::uint64_t>(n - 1) * l, l) : std::string());
    };
    for (int n : tries) {
      const std::string i = lire(chemins::Identites, EnrIdentite::disposition(), !lecture.identite.empty(), n);
      const std::string g = lire(chemins::Genea, EnrGenea::disposition(), !lecture.genea.empty(), n);
      const std::string s = lire(chemins::Sorties, EnrSortie::disposition(), !lecture.sortie.empty(), n);
      visiter(n, i.data(), g.data(), s.data());
    }
    return;
  }
  std::vector<char> liste(static_cast<std::size_t>(tries.back()) + 1, 0);
  for (int n : tries) liste[static_cast<std::size_t>(n)] = 1;
  parcourirAnimauxOctets(tries.back(), lecture, [&](int n, const char* i, const char* g, const char* s) {
    if (liste[static_cast<std::size_t>(n)]) visiter(n, i, g, s);
  });
}

}  // namespace korvel
