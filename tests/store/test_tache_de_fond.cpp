// The one way the program starts a thread: a task runs on a thread of its own unless threads are
// refused, then on the calling thread when its result is asked for, only then; either way what
// it throws comes back from the future.
#include "TacheDeFond.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace korvel {
namespace {

struct RetourFils {
  Fils avant = fils();
  ~RetourFils() { fixerFils(avant); }
};

TEST(TacheDeFond, RunsOnAThreadOfItsOwnOrOnTheCallerWhenThreadsAreRefused) {
  const RetourFils retour;
  for (const Fils f : {Fils::Toujours, Fils::Jamais}) {
    SCOPED_TRACE(f == Fils::Toujours ? "threads" : "no thread");
    fixerFils(f);
    EXPECT_EQ(filPropre(), f == Fils::Toujours);
    bool faite = false;
    std::future<std::thread::id> tache = enFond([&faite] {
      faite = true;
      return std::this_thread::get_id();
    });
    EXPECT_EQ(surUnFil(tache), f == Fils::Toujours);
    attendreFin(tache);
    EXPECT_EQ(faite, f == Fils::Toujours);  // a task left for the caller waits for its result to be asked
    EXPECT_EQ(tache.get() == std::this_thread::get_id(), f == Fils::Jamais);
    EXPECT_TRUE(faite);

    std::future<int> echec = enFond([]() -> int { throw std::runtime_error("lecture"); });
    EXPECT_THROW(echec.get(), std::runtime_error);
  }
}

// At start every task takes a thread of its own, whatever the machine's load, unless the
// environment refuses threads.
TEST(TacheDeFond, TasksTakeAThreadUnlessTheEnvironmentRefusesThem) {
  const char* v = std::getenv("KORVEL_FILS");
  const bool refuses = v && std::string_view(v) == "jamais";
  EXPECT_EQ(fils(), refuses ? Fils::Jamais : Fils::Toujours);
  EXPECT_EQ(filPropre(), !refuses);
  std::future<std::thread::id> tache = enFond([] { return std::this_thread::get_id(); });
  EXPECT_EQ(surUnFil(tache), !refuses);
  EXPECT_EQ(tache.get() == std::this_thread::get_id(), refuses);
}

TEST(TacheDeFond, ATaskTheCallerRefusesAThreadRunsWhenItsResultIsAsked) {
  const RetourFils retour;
  fixerFils(Fils::Toujours);
  std::future<std::thread::id> tache = enFond([] { return std::this_thread::get_id(); }, false);
  EXPECT_FALSE(surUnFil(tache));
  EXPECT_EQ(tache.get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace korvel
