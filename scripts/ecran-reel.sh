#!/usr/bin/env bash
# Runs a test program on a real X display of 1280x720 whose windows are framed by a window manager
# (Xvfb and openbox), as a breeder's desktop shows them: the frame is drawn, and its size known, only
# some time after a window is shown.
#   bash scripts/ecran-reel.sh PROGRAMME [ARGUMENTS...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage : $0 PROGRAMME [ARGUMENTS...]" >&2; exit 2; }
# A display number no other X server holds.
ecran=90
while [ -e "/tmp/.X${ecran}-lock" ] || [ -e "/tmp/.X11-unix/X${ecran}" ]; do ecran=$((ecran + 1)); done
journal="$(mktemp -d)"
Xvfb ":$ecran" -screen 0 1280x720x24 -nolisten tcp >"$journal/xvfb.log" 2>&1 &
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
