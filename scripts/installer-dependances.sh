#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, and only those that are missing.
set -euo pipefail
# qt6-translations-l10n: Qt's own texts (buttons of the message boxes, print and file dialogs) in
# French.
# fonts-liberation2: the stand-ins, of the same metrics, of the types the printed layouts were drawn
# for ("Arial", "Courier New"): the system's font configuration serves them for these names, so
# every machine prints the same pages, whatever other fonts it has (those of ghostscript included).
# xvfb, openbox: a screen of 1280x720 with a window manager that frames the windows, on which the
# tests walk every window as a breeder's desktop shows it.
# xdotool: keys typed through that screen's X server, as a keyboard types them.
paquets=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libgtest-dev libgmock-dev
         libbenchmark-dev fonts-dejavu-core fonts-liberation2 poppler-utils xvfb openbox xdotool)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
echo "Installation de : ${manquants[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
