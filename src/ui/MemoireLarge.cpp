#include "MemoireLarge.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace korvel::ui {
namespace {

constexpr std::size_t kPageLarge = std::size_t{2} << 20;

constexpr std::size_t enPagesLarges(std::size_t octets) { return (octets + kPageLarge - 1) / kPageLarge * kPageLarge; }

}  // namespace

void* allouerLarge(std::size_t octets) {
  if (octets < kPageLarge) return ::operator new(octets);
  if (octets > std::size_t(-1) - kPageLarge) throw std::bad_alloc();
  // Whole large pages, from the first boundary on: no other buffer shares them.
  const std::size_t pages = enPagesLarges(octets);
  void* p = ::operator new(pages, std::align_val_t{kPageLarge});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // A kernel that gives no large pages refuses the advice: the memory serves as it is.
  ::madvise(p, pages, MADV_HUGEPAGE);
#endif
  return p;
}

void libererLarge(void* p, std::size_t octets) noexcept {
  if (octets < kPageLarge)
    ::operator delete(p);
  else
    ::operator delete(p, enPagesLarges(octets), std::align_val_t{kPageLarge});
}

}  // namespace korvel::ui
