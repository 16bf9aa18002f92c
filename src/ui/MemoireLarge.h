#pragma once
// Memory for the large buffers a grid's rows are kept in: megabytes written once, from end to end,
// as a register of up to 32,767 records is read. In a program just started every page of such a
// buffer is new, and the kernel gives each 4 KiB page on its first touch: on the full-size farm
// those first touches took a sixth of the health register's fill. A buffer of 2 MiB or more is
// therefore taken from the heap in whole 2 MiB pages, on their boundaries, and the kernel asked to
// give it large pages where it has them (one touch per 2 MiB, the same zeroed bytes). Where it has
// none, or gives such pages to no program, the buffer is made of small pages as any other. Given
// back, it goes back to the heap, which gives it again to the next fill, as it would any memory. A
// smaller buffer comes from the heap as it is.
#include <cstddef>

namespace korvel::ui {

// At least `octets` bytes, aligned for any type; std::bad_alloc when there is no memory left.
void* allouerLarge(std::size_t octets);
// Gives back what allouerLarge gave for the same `octets`.
void libererLarge(void* p, std::size_t octets) noexcept;

}  // namespace korvel::ui
