#!/usr/bin/env bash
# The two commands of the README, on a Debian 12 machine:
#   bash scripts/korvel.sh run    installs what is missing, builds, starts the program in ./donnees
#   bash scripts/korvel.sh test   installs what is missing, builds, runs every test offscreen
# and, for developers, `bash scripts/korvel.sh bench` (the benchmarks with their targets).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"
build="${BUILD:-build}"
jobs="${JOBS:-$(nproc)}"

"$racine/scripts/installer-dependances.sh"
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$jobs"

case "${1:-run}" in
  run)
    mkdir -p donnees
    cd donnees
    exec "../$build/src/app/korvel"
    ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
    ;;
  bench)
    "$build/bench/korvel_bench"
    for b in korvel_bench_grille korvel_bench_agenda_fenetre korvel_bench_registre korvel_bench_exploitation korvel_bench_rendez_vous korvel_bench_croissance korvel_bench_repro korvel_bench_mouvements korvel_bench_listes; do
      QT_QPA_PLATFORM=offscreen "$build/bench/$b"
    done
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
