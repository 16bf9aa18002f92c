#pragma once
// Console report of the benchmarks plus, for each measured path, its ratio to the raw read of the
// same files' bytes, checked against a target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Fichiers.h"

namespace korvel::bench {

struct Comparaison {
  std::string mesure;      // benchmark measured
  std::string reference;   // raw read it is compared with
  double ratioMax = 0;     // target: at most this many times the raw read (0: none, the ratio only shown)
  double millisecondesMax = 0;  // target: at most this long (0: none)
};

class Rapport : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (r.iterations > 0) temps_[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations) * 1e3;
  }

  // Prints each comparison; false when a target is missed.
  bool conclure(const std::vector<Comparaison>& comparaisons) const {
    bool ok = true;
    std::printf("\n%-40s %12s %12s %8s %s\n", "chemin mesuré", "ms", "brut ms", "ratio", "cible");
    for (const auto& c : comparaisons) {
      const auto m = temps_.find(c.mesure), b = temps_.find(c.reference);
      if (m == temps_.end() || b == temps_.end()) continue;
      const double ratio = m->second / b->second;
      const bool tenu = (c.ratioMax == 0 || ratio <= c.ratioMax) && (c.millisecondesMax == 0 || m->second <= c.millisecondesMax);
      ok = ok && tenu;
      const std::string cible = (c.ratioMax > 0 ? "<= " + std::to_string(int(c.ratioMax)) + "x" : std::string()) +
                                (c.ratioMax > 0 && c.millisecondesMax > 0 ? " et " : "") +
                                (c.millisecondesMax > 0 ? "<= " + std::to_string(int(c.millisecondesMax)) + " ms" : "");
      std::printf("%-40s %12.3f %12.3f %8.2f %s%s\n", c.mesure.c_str(), m->second, b->second, ratio, cible.c_str(),
                  tenu ? "  tenu" : "  MANQUÉ");
    }
    return ok;
  }

 private:
  std::map<std::string, double> temps_;
};

// The raw read a path is compared with: the bytes of the files it reads, read whole.
inline long lireBrut(std::initializer_list<std::string_view> fichiers) {
  long total = 0;
  for (std::string_view f : fichiers) {
    const std::string b = lireBloc(f, 0, static_cast<std::size_t>(tailleFichier(f)));
    total += static_cast<long>(b.size());
    benchmark::DoNotOptimize(b.data());
  }
  return total;
}

}  // namespace korvel::bench
