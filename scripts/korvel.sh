#!/usr/bin/env bash
# The commands of the README, on a Debian 12 machine:
#   bash scripts/korvel.sh run [DOSSIER]   installs what is missing, builds the program alone and
#                                          starts it in DOSSIER (./donnees by default)
#   bash scripts/korvel.sh test            installs what is missing, builds everything, runs every
#                                          test offscreen, then walks every window on a 1280x720
#                                          screen framed by a window manager (and their texts on
#                                          the full-size farm again at 1366x768)
#   bash scripts/korvel.sh ferme DOSSIER   writes a farm at full size into DOSSIER (new or empty)
# and, for developers, `bash scripts/korvel.sh bench`: every benchmark, every result printed, a
# failure status at the end when a target was missed; `bash scripts/korvel.sh sanitaires`: every test
# built with AddressSanitizer and UndefinedBehaviorSanitizer in its own folder (build-san, no
# benchmark) and run there, the first error reported stopping its test and failing the command.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"
build="${BUILD:-build}"
jobs="${JOBS:-$(nproc)}"
commande="${1:-run}"

case "$commande" in
  run|test|bench|ferme|sanitaires) ;;
  *)
    echo "usage : $0 run [DOSSIER] | test | bench | ferme DOSSIER | sanitaires" >&2
    exit 2
    ;;
esac

"$racine/scripts/installer-dependances.sh"
if [ "$commande" = sanitaires ]; then
  # A folder of its own: the sanitized objects never mix with those of the other commands. Every
  # error stops the program at once (no recovery), with its stack, and fails the test.
  san="${BUILD_SAN:-build-san}"
  drapeaux="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  [ -f "$san/build.ninja" ] || cmake -S . -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$drapeaux" -DCMAKE_EXE_LINKER_FLAGS="$drapeaux" -DCMAKE_SHARED_LINKER_FLAGS="$drapeaux"
  cmake --build "$san" -j "$jobs"
  cd "$san"
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
  exit 0
fi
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
    bash "$racine/scripts/ecran-reel.sh" "$racine/$build/tests/test_app" --gtest_filter='Lisibilite.No*:Clavier.*:Molette.*:RetourCatalogue.*'
    bash "$racine/scripts/ecran-reel.sh" "$racine/$build/tests/test_ui" --gtest_filter='Fenetres.AModuleWindow*'
    # The texts of the windows again on a laptop's screen, the full-size farm's among them.
    KORVEL_ECRAN=1366x768 bash "$racine/scripts/ecran-reel.sh" "$racine/$build/tests/test_app" \
      --gtest_filter='Lisibilite.NoText*'
    ;;
  bench)
    cmake --build "$build" -j "$jobs" --target korvel_benchmarks
    manques=()
    while IFS= read -r programme; do
      [ -n "$programme" ] || continue
      echo "=== $(basename "$programme")"
      QT_QPA_PLATFORM=offscreen "$programme" || manques+=("$(basename "$programme")")
    done < "$build/bench/programmes.txt"
    # Then the program as a breeder sees it: on an X display of a laptop's size framed by a window
    # manager, pinned to one core (the last this shell may use).
    echo "=== korvel_bench_ecran (écran X)"
    coeur="$(taskset -cp $$ | sed 's/.*: //' | tr ',' '\n' | tail -1 | sed 's/.*-//')"
    KORVEL_ECRAN=1366x768 taskset -c "$coeur" bash "$racine/scripts/ecran-reel.sh" "$racine/$build/bench/korvel_bench_ecran" ||
      manques+=("korvel_bench_ecran")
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
