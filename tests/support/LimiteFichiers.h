#pragma once
// A write that fails on purpose: while a LimiteFichiers lives, no file of the process can be
// written at or past `octets` bytes (the process's file size limit), so a test can make a save
// fail at a chosen record. Set the limit at a record boundary: a write across it would be cut.
#include <cstdint>

namespace korvel::test {

class LimiteFichiers {
 public:
  explicit LimiteFichiers(std::uint64_t octets);
  ~LimiteFichiers();
  LimiteFichiers(const LimiteFichiers&) = delete;
  LimiteFichiers& operator=(const LimiteFichiers&) = delete;

 private:
  std::uint64_t avant_ = 0;
  bool pose_ = false;
};

}  // namespace korvel::test
