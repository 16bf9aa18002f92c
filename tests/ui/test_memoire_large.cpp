// The large buffers that keep a grid's rows: every byte asked for is there, kept until given back,
// a large buffer given back is not held, and rows kept in buffers that grow past the size of a
// large page read back as they were added, compact or whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "LignesComparees.h"
#include "LignesEnregistrements.h"
#include "LignesTableau.h"
#include "MemoireLarge.h"

namespace korvel::ui {
namespace {

constexpr std::size_t kMio = std::size_t{1} << 20;

TEST(MemoireLarge, EveryByteAskedForIsKeptUntilGivenBack) {
  const std::size_t tailles[] = {1, 4096, 2 * kMio - 1, 2 * kMio, 2 * kMio + 1, 5 * kMio + 123};
  std::vector<std::pair<unsigned char*, std::size_t>> tenus;
  for (const std::size_t t : tailles) {
    auto* p = static_cast<unsigned char*>(allouerLarge(t));
    ASSERT_NE(p, nullptr) << t;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << t;
#if defined(__linux__)
    // A large one starts on a large page's boundary, where the kernel can give it whole pages.
    if (t >= 2 * kMio) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (2 * kMio), 0u) << t;
#endif
    for (std::size_t i = 0; i < t; ++i) p[i] = static_cast<unsigned char>(i * 7 + t);
    tenus.emplace_back(p, t);
  }
  // Each still holds its bytes once the others are written.
  for (const auto& [p, t] : tenus) {
    std::size_t autres = 0;
    for (std::size_t i = 0; i < t; ++i) autres += p[i] != static_cast<unsigned char>(i * 7 + t);
    EXPECT_EQ(autres, 0u) << t;
    libererLarge(p, t);
  }
}

#if defined(__linux__)
// The program's mapped memory in KiB (VmSize).
long tailleVirtuelle() {
  std::ifstream statut("/proc/self/status");
  for (std::string ligne; std::getline(statut, ligne);)
    if (ligne.rfind("VmSize:", 0) == 0) return std::stol(ligne.substr(7));
  return -1;
}

TEST(MemoireLarge, ALargeBufferGivenBackIsNotHeld) {
  // A buffer given back whole, its first and last bytes touched, asked for again and again: one
  // held for good each time, or a part of it, would add up to hundreds of MiB.
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer holds the memory given back for a while, by design (its leak check stands here)";
#endif
  const long avant = tailleVirtuelle();
  ASSERT_GT(avant, 0);
  for (int k = 0; k < 200; ++k) {
    const std::size_t t = 3 * kMio + static_cast<std::size_t>(k) * 4099;
    auto* p = static_cast<char*>(allouerLarge(t));
    p[0] = 1;
    p[t - 1] = 2;
    libererLarge(p, t);
  }
  EXPECT_LT(tailleVirtuelle() - avant, 8 * 1024) << "KiB still mapped";
}
#endif

// Rows of 400 bytes, a long text in the middle: 20,000 of them take 8 MB kept whole and over 2 MB
// kept compact, each buffer grown from the heap to large pages on the way (nothing reserved).
constexpr int kOctetsRangee = 400;

std::shared_ptr<const DescriptionLignes> descriptionLarge() {
  std::vector<PlaceCellule> p(3);
  p[0].tri = Tri::Numero;
  p[1] = {0, 40, false, Tri::Texte};
  p[2] = {40, 360, false, Tri::Texte};
  return descriptionDesPlaces(std::move(p), kOctetsRangee);
}

std::string rangeeLarge(int k) {
  std::string o(kOctetsRangee, ' ');
  const std::string court = "animal " + std::to_string(k);
  o.replace(0, court.size(), court);
  // A text of its own on most rows (kept again), the one before's on every third.
  const auto texteDe = [](int j) { return "observation " + std::to_string(j) + std::string(j % 97, 'x'); };
  const std::string texte = texteDe(k > 0 && k % 3 == 0 ? k - 1 : k);
  o.replace(40, texte.size(), texte);
  return o;
}

TEST(MemoireLarge, RowsKeptInBuffersGrownPastALargePageReadBackAsAdded) {
  constexpr int kRangees = 20000;
  LignesEnregistrements compactes(descriptionLarge()), entieres(test::gardeeEntiere(descriptionLarge()));
  for (int k = 0; k < kRangees; ++k) {
    const std::string o = rangeeLarge(k);
    std::memcpy(compactes.ajouter(k + 1), o.data(), o.size());
    std::memcpy(entieres.ajouter(k + 1), o.data(), o.size());
  }
  ASSERT_EQ(compactes.lignes(), kRangees);
  int differentes = 0;
  for (int r = 0; r < kRangees; ++r) {
    const std::string o = rangeeLarge(r);
    differentes += std::memcmp(compactes.octetsDeRangee(r), o.data(), o.size()) != 0;
    differentes += std::memcmp(entieres.octetsDeRangee(r), o.data(), o.size()) != 0;
    differentes += compactes.numeroDeRangee(r) != r + 1;
  }
  EXPECT_EQ(differentes, 0);
  EXPECT_EQ(compactes.textesLigne(kRangees - 1)[1], "animal 19999");
}

}  // namespace
}  // namespace korvel::ui
