#!/usr/bin/env bash
# Makes the Debian package from the build in build/ (or $BUILD_DIR), which
# must be built already, and checks it: desktop-file-validate on its .desktop
# file, appstreamcli on its metainfo and lintian on the package. With
# --if-tools it ends quietly (status 0) when a checking tool is missing, so
# that the test script can always call it.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in desktop-file-validate appstreamcli lintian dpkg-deb dpkg-shlibdeps cpack; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ "${1:-}" = "--if-tools" ]; then
      echo "check_package.sh: $tool is missing; the package is not checked"
      exit 0
    fi
    echo "check_package.sh: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

build_dir=${BUILD_DIR:-build}
rm -rf "$build_dir/package"
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/package/tallowby_*.deb)
echo "check_package.sh: made $deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/tallowby.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
# Errors fail the check; warnings and notes are printed for the record.
lintian --fail-on error "$deb"
echo "check_package.sh: desktop-file-validate, appstreamcli and lintian passed"
