#pragma once
// The openings of one file by anyone while it lives, as the system reports them (inotify): a test
// tells whether a window read a file or showed rows it kept.
#include <gtest/gtest.h>

#include <string>

#include <sys/inotify.h>
#include <unistd.h>

namespace korvel::test {

class OuverturesFichier {
 public:
  explicit OuverturesFichier(const std::string& fichier) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(fd_, 0);
    // The closings are watched too: two openings in a row would be reported as one.
    EXPECT_GE(inotify_add_watch(fd_, fichier.c_str(), IN_OPEN | IN_CLOSE), 0) << fichier;
  }
  ~OuverturesFichier() { ::close(fd_); }
  OuverturesFichier(const OuverturesFichier&) = delete;
  OuverturesFichier& operator=(const OuverturesFichier&) = delete;
  // The openings since the last count.
  int compter() {
    int n = 0;
    alignas(inotify_event) char tampon[4096];
    for (ssize_t lu; (lu = ::read(fd_, tampon, sizeof tampon)) > 0;)
      for (const char* p = tampon; p < tampon + lu;
           p += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(p)->len)
        if (reinterpret_cast<const inotify_event*>(p)->mask & IN_OPEN) ++n;
    return n;
  }

 private:
  int fd_;
};

}  // namespace korvel::test
