#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the benchmarks, the
# fuzzers and the GUI need. Safe to run again; skips apt when all are present.
# Spelling uses Hunspell with the British English dictionary.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev libfontconfig-dev fonts-dejavu-core poppler-utils qpdf libzstd-dev libarchive-dev libicu-dev libhunspell-dev hunspell-en-gb
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth librsvg2-bin
          dbus at-spi2-core python3-gi gir1.2-atspi-2.0  # these four: scripts/atspi_check.sh
          lintian desktop-file-utils appstream)        # these three: scripts/check_package.sh
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
