#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, and only those that are missing.
set -euo pipefail
# qt6-translations-l10n: Qt's own texts (buttons of the message boxes, print and file dialogs) in
# French.
paquets=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libgtest-dev libgmock-dev
         libbenchmark-dev fonts-dejavu-core poppler-utils)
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
