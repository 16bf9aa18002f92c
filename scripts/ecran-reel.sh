#!/usr/bin/env bash
# Runs a test program on a real X display of 1280x720 whose windows are framed by a window manager
# (Xvfb and openbox), as a breeder's desktop shows them: the frame is drawn, and its size known, only
# some time after a window is shown. KORVEL_ECRAN gives the display another size (1366x768, a
# laptop's screen).
#   [KORVEL_ECRAN=LARGEURxHAUTEUR] bash scripts/ecran-reel.sh PROGRAMME [ARGUMENTS...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage : $0 PROGRAMME [ARGUMENTS...]" >&2; exit 2; }
# A display number no other X server holds.
ecran=90
while [ -e "/tmp/.X${ecran}-lock" ] || [ -e "/tmp/.X11-unix/X${ecran}" ]; do ecran=$((ecran + 1)); done
journal="$(mktemp -d)"
taille="${KORVEL_ECRAN:-1280x720}"
[[ "$taille" =~ ^[0-9]+x[0-9]+$ ]] || { echo "KORVEL_ECRAN : LARGEURxHAUTEUR attendu, non « $taille »" >&2; exit 2; }
Xvfb ":$ecran" -screen 0 "${taille}x24" -nolisten tcp >"$journal/xvfb.log" 2>&1 &
serveur=$!
gestionnaire=""
arreter() {
  [ -n "$gestionnaire" ] && kill "$gestionnaire" 2>/dev/null || true
  kill "$serveur" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$journal"
}
trap arreter EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${ecran}" ] && break; sleep 0.1; done
DISPLAY=":$ecran" openbox >"$journal/openbox.log" 2>&1 &
gestionnaire=$!
sleep 1
DISPLAY=":$ecran" QT_QPA_PLATFORM=xcb "$@"
