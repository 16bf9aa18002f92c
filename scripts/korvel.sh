#!/usr/bin/env bash
# The commands of the README, on a Debian 12 machine:
#   bash scripts/korvel.sh run [DOSSIER]   installs what is missing, builds the program alone and
#                                          starts it in DOSSIER (./donnees by default)
#   bash scripts/korvel.sh test            installs what is missing, builds everything, runs every
#                                          test offscreen
#   bash scripts/korvel.sh ferme DOSSIER   writes a farm at full size into DOSSIER (new or empty)
# and, for developers, `bash scripts/korvel.sh bench`: every benchmark, every result printed, a
# failure status at the end when a target was missed.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"
build="${BUILD:-build}"
jobs="${JOBS:-$(nproc)}"
commande="${1:-run}"

case "$commande" in
  run|test|bench|ferme) ;;
  *)
    echo "usage : $0 run [DOSSIER] | test | bench | ferme DOSSIER" >&2
    exit 2
    ;;
esac

"$racine/scripts/installer-dependances.sh"
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release

case "$commande" in
  run)
    # Only the program: the tests and the benchmarks are built by `test` and `bench`.
    cmake --build "$build" -j "$jobs" --target korvel
    dossier="${2:-donnees}"
    mkdir -p "$dossier"
    cd "$dossier"
    exec "$racine/$build/src/app/korvel"
    ;;
  test)
    cmake --build "$build" -j "$jobs"
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
    ;;
  bench)
    cmake --build "$build" -j "$jobs" --target korvel_benchmarks
    manques=()
    while IFS= read -r programme; do
      [ -n "$programme" ] || continue
      echo "=== $(basename "$programme")"
      QT_QPA_PLATFORM=offscreen "$programme" || manques+=("$(basename "$programme")")
    done < "$build/bench/programmes.txt"
    if [ ${#manques[@]} -gt 0 ]; then
      echo "Cibles manquées ou benchmark en échec : ${manques[*]}" >&2
      exit 1
    fi
    echo "Toutes les cibles sont tenues."
    ;;
  ferme)
    if [ $# -lt 2 ]; then
      echo "usage : $0 ferme DOSSIER" >&2
      exit 2
    fi
    cmake --build "$build" -j "$jobs" --target korvel_ferme
    exec "$racine/$build/bench/korvel_ferme" "$2"
    ;;
esac
