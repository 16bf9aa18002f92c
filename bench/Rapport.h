#pragma once
// What every benchmark program shares:
//  - the reference of the data paths, the raw read: the bytes of the same files read into one
//    buffer of fixed size used again and again, as `cat` reads them (lireBrut);
//  - the report: each benchmark runs several times (kRepetitions) and keeps its best: its best
//    pass where it times its passes (Meilleur), else its run of the best mean (the machine may be
//    busy with other work; the best is what it did not disturb), then each
//    measured path is printed with its time, its reference's time, the ratio and whether its
//    targets hold (a path compared with a raw read: at most 4 times it, or 20 ms where the raw read
//    takes under 5 ms; a program may set a lower ratio, and a time no path may exceed);
//  - the end of the program (executer): every result printed, status 1 when a benchmark failed or
//    a target was missed; in the test run (KORVEL_BENCH_SANS_CIBLE set) timings mean nothing and
//    only a failed benchmark counts.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Fichiers.h"

namespace korvel::bench {

// Runs of each benchmark; the best is kept.
inline constexpr int kRepetitions = 5;

// Reads the files whole into one reused buffer of 64 KiB (the size at which the kernel's copy is
// fastest here); returns the number of bytes read.
template <class Fichiers>
long lireBrutDe(const Fichiers& fichiers) {
  static std::array<char, 64 * 1024> tampon;
  long total = 0;
  for (std::string_view f : fichiers) {
    const int fd = ::open(chemin(f).c_str(), O_RDONLY);
    if (fd < 0) continue;
    for (ssize_t n; (n = ::read(fd, tampon.data(), tampon.size())) > 0;) total += n;
    ::close(fd);
  }
  benchmark::DoNotOptimize(tampon.data());
  return total;
}
inline long lireBrut(std::initializer_list<std::string_view> fichiers) { return lireBrutDe(fichiers); }
// The same for a set of files known only when the program runs (the files a window read).
inline long lireBrut(const std::vector<std::string>& fichiers) { return lireBrutDe(fichiers); }

// The best single pass of a benchmark, reported as its counter "meilleur_ms": on a machine busy with
// other work, the fastest pass is the one nothing disturbed. A pass is timed from a Passage made
// in the loop (after any paused preparation) to the end of the loop's body.
class Meilleur {
 public:
  explicit Meilleur(benchmark::State& etat) : etat_(etat) {}
  ~Meilleur() {
    if (meilleur_ < 1e300) etat_.counters["meilleur_ms"] = meilleur_;
  }
  Meilleur(const Meilleur&) = delete;
  Meilleur& operator=(const Meilleur&) = delete;

  class Passage {
   public:
    explicit Passage(Meilleur& m) : m_(m), debut_(std::chrono::steady_clock::now()) {}
    ~Passage() {
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut_).count();
      m_.meilleur_ = std::min(m_.meilleur_, ms);
    }

   private:
    Meilleur& m_;
    std::chrono::steady_clock::time_point debut_;
  };
  Passage passage() { return Passage(*this); }

 private:
  benchmark::State& etat_;
  double meilleur_ = 1e308;
};

// The targets every path compared with a raw read holds: at most this many times the raw read...
inline constexpr double kRatioMax = 4.0;
// ... or, where the raw read takes under kBrutRapide milliseconds, at most kDelaiRapide milliseconds.
inline constexpr double kBrutRapide = 5.0;
inline constexpr double kDelaiRapide = 20.0;

struct Comparaison {
  std::string mesure;           // benchmark measured
  std::string reference;        // raw read it is compared with (empty: none)
  double ratioMax = 0;          // target: at most this many times the reference (0: none)
  double millisecondesMax = 0;  // target: at most this long (0: none)
};

class Rapport : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      std::string nom = r.benchmark_name();
      if (const auto p = nom.find("/repeats:"); p != std::string::npos) nom.erase(p);
      if (r.error_occurred) {
        erreurs_.push_back(nom);
        continue;
      }
      if (r.iterations <= 0) continue;
      const auto compteur = r.counters.find("meilleur_ms");
      const double ms = compteur != r.counters.end() ? static_cast<double>(compteur->second)
                                                     : r.real_accumulated_time / static_cast<double>(r.iterations) * 1e3;
      const auto it = temps_.find(nom);
      temps_[nom] = it == temps_.end() ? ms : std::min(it->second, ms);
    }
  }

  bool enErreur() const { return !erreurs_.empty(); }

  // Prints every comparison; false when a target is missed.
  bool conclure(const std::vector<Comparaison>& comparaisons) const {
    bool ok = true;
    std::printf("\n%-32s %10s %10s %8s  %s\n", "chemin mesuré (meilleur passage)", "ms", "brut ms", "ratio", "cibles");
    for (const auto& c : comparaisons) {
      const auto m = temps_.find(c.mesure);
      if (m == temps_.end()) continue;  // left out by a filter
      const auto b = c.reference.empty() ? temps_.end() : temps_.find(c.reference);
      const bool avecReference = b != temps_.end();
      const double ratio = avecReference ? m->second / b->second : 0;
      // A path compared with a raw read holds at most kRatioMax times it (or its own lower figure),
      // or, where the raw read takes under kBrutRapide ms, kDelaiRapide ms at most.
      const double ratioMax = c.ratioMax > 0 ? std::min(c.ratioMax, kRatioMax) : 0;
      const bool rapide = avecReference && c.ratioMax > 0 && b->second < kBrutRapide && m->second <= kDelaiRapide;
      const bool tenu = (ratioMax == 0 || (avecReference && ratio <= ratioMax) || rapide) &&
                        (c.millisecondesMax == 0 || m->second <= c.millisecondesMax);
      ok = ok && tenu;
      std::string cibles;
      if (ratioMax > 0) {
        cibles += "<= " + format(ratioMax) + "x";
        if (avecReference && b->second < kBrutRapide) cibles += " ou <= " + format(kDelaiRapide) + " ms";
      }
      if (c.millisecondesMax > 0) cibles += std::string(cibles.empty() ? "" : " et ") + "<= " + format(c.millisecondesMax) + " ms";
      if (avecReference)
        std::printf("%-32s %10.3f %10.3f %8.2f  %s  %s\n", c.mesure.c_str(), m->second, b->second, ratio, cibles.c_str(),
                    tenu ? "tenu" : "MANQUÉ");
      else
        std::printf("%-32s %10.3f %10s %8s  %s  %s\n", c.mesure.c_str(), m->second, "-", "-", cibles.c_str(),
                    tenu ? "tenu" : "MANQUÉ");
    }
    for (const auto& e : erreurs_) std::printf("%-32s en erreur\n", e.c_str());
    return ok;
  }

 private:
  static std::string format(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
  }
  std::map<std::string, double> temps_;
  std::vector<std::string> erreurs_;
};

// Runs the benchmarks of the program, prints the comparisons and gives the program's status.
inline int executer(int argc, char** argv, const std::vector<Comparaison>& comparaisons) {
  // Every benchmark runs kRepetitions times unless it sets its own count or the command line does
  // (the test run asks for one): the report keeps the best run.
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
  if (std::none_of(arguments.begin(), arguments.end(),
                   [](const char* a) { return std::string_view(a).starts_with("--benchmark_repetitions"); }))
    arguments.insert(arguments.begin() + std::min(argc, 1), repetitions.data());
  int n = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&n, arguments.data());
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  const bool ok = rapport.conclure(comparaisons);
  benchmark::Shutdown();
  if (rapport.enErreur()) return 1;
  // The test run only checks that the benchmarks run; timings there are not representative.
  const bool sansCible = std::getenv("KORVEL_BENCH_SANS_CIBLE") != nullptr;
  return ok || sansCible ? 0 : 1;
}

}  // namespace korvel::bench
