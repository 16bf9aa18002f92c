#include "MemoireLarge.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace korvel::ui {
namespace {

constexpr std::size_t kPageLarge = std::size_t{2} << 20;

constexpr std::size_t enPagesLarges(std::size_t octets) { return (octets + kPageLarge - 1) / kPageLarge * kPageLarge; }

}  // namespace

#if defined(__linux__) && defined(MADV_HUGEPAGE)

void* allouerLarge(std::size_t octets) {
  if (octets < kPageLarge) return ::operator new(octets);
  const std::size_t garde = enPagesLarges(octets);
  // One large page more than kept, so that a boundary lies within; the bytes before it and after
  // the kept ones are given back at once.
  void* carte = ::mmap(nullptr, garde + kPageLarge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (carte == MAP_FAILED) throw std::bad_alloc();
  const auto debut = reinterpret_cast<std::uintptr_t>(carte);
  const std::uintptr_t aligne = (debut + kPageLarge - 1) & ~(kPageLarge - 1);
  if (aligne > debut) ::munmap(carte, aligne - debut);
  if (const std::uintptr_t fin = debut + garde + kPageLarge; fin > aligne + garde)
    ::munmap(reinterpret_cast<void*>(aligne + garde), fin - aligne - garde);
  // A kernel that gives no large pages refuses the advice: the mapping serves as it is.
  ::madvise(reinterpret_cast<void*>(aligne), garde, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligne);
}

void libererLarge(void* p, std::size_t octets) noexcept {
  if (!p) return;
  if (octets < kPageLarge) {
    ::operator delete(p);
    return;
  }
  ::munmap(p, enPagesLarges(octets));
}

#else

void* allouerLarge(std::size_t octets) { return ::operator new(octets); }
void libererLarge(void* p, std::size_t) noexcept { ::operator delete(p); }

#endif

}  // namespace korvel::ui
