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
    for b in "$build"/bench/korvel_bench_*; do
      QT_QPA_PLATFORM=offscreen "$b"
    done
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
