#include "LimiteFichiers.h"

#include <sys/resource.h>

#include <csignal>

namespace korvel::test {

LimiteFichiers::LimiteFichiers(std::uint64_t octets) {
  rlimit r{};
  if (::getrlimit(RLIMIT_FSIZE, &r) != 0) return;
  avant_ = r.rlim_cur;
  // Past the limit a write fails with EFBIG instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  r.rlim_cur = static_cast<rlim_t>(octets);
  pose_ = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
}

LimiteFichiers::~LimiteFichiers() {
  if (!pose_) return;
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = static_cast<rlim_t>(avant_);
  ::setrlimit(RLIMIT_FSIZE, &r);
}

}  // namespace korvel::test
