#pragma once
// The one way the program starts a thread: a task handed to `enFond` runs on a thread of its own
// while the caller goes on, and its result (or what it threw) is got from the future it returns.
// Where it gets no thread (none allowed, none to be had from the system), the same task runs on the
// calling thread when its result is asked for: the caller is written once for both.
#include <chrono>
#include <future>
#include <system_error>
#include <type_traits>

namespace korvel {

// Where the tasks run: on threads of their own (Toujours), or each on the calling thread, when its
// result is asked for (Jamais). At start, the environment variable KORVEL_FILS decides ("jamais";
// anything else or unset: Toujours); a test or a measure may change it with fixerFils.
enum class Fils { Toujours, Jamais };
void fixerFils(Fils f);
Fils fils();

// Whether a task takes a thread of its own now (the choice of fils()).
bool filPropre();

// `faire()` on a thread of its own when `propre` (filPropre()) and the system gives one; otherwise
// run on the calling thread by the future's get() or wait().
template <class Faire>
auto enFond(Faire faire, bool propre = filPropre()) -> std::future<std::invoke_result_t<Faire&>> {
  if (propre) {
    try {
      return std::async(std::launch::async, faire);
    } catch (const std::system_error&) {
    }
  }
  return std::async(std::launch::deferred, std::move(faire));
}

// Whether the task of `f` runs on a thread of its own (else it waits for its result to be asked).
template <class T>
bool surUnFil(const std::future<T>& f) {
  return f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::deferred;
}
// Waits for the end of the task of `f` where it runs on a thread of its own; a task left for the
// calling thread is not run.
template <class T>
void attendreFin(const std::future<T>& f) {
  if (surUnFil(f)) f.wait();
}

}  // namespace korvel
