#!/usr/bin/env bash
# Builds the Debian package (in build-deb/, or $DEB_BUILD_DIR) and checks it:
# desktop-file-validate on its .desktop file, appstreamcli on its metainfo
# and lintian on the package. With --if-tools, ends quietly (status 0) when a
# checking tool is missing, so that the test script can always call it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools=(desktop-file-validate appstreamcli lintian dpkg-deb)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ "${1:-}" = "--if-tools" ]; then
      echo "check_package.sh: $tool is missing; the package is not checked"
      exit 0
    fi
    echo "check_package.sh: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

build_dir=${DEB_BUILD_DIR:-build-deb}
# The same compiler cache as build/: object files of the same sources hit
# even from another build folder.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLOWBY_SYSTEM_INSTALL=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DTALLOWBY_TESTS=OFF -DTALLOWBY_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
rm -rf "$build_dir/package"
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/package/tallowby_*.deb)
echo "check_package.sh: built $deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/tallowby.desktop
appstreamcli validate --no-net --pedantic "$unpacked"/usr/share/metainfo/*.metainfo.xml
# Errors fail the check; warnings are printed for the record.
lintian --fail-on error --display-info "$deb"
echo "check_package.sh: desktop-file-validate, appstreamcli and lintian passed"
