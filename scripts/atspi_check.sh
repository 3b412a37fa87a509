#!/usr/bin/env bash
# Shows the main window as a screen reader finds it on Linux: the built program
# runs under a virtual X server with its own session and accessibility bus, and
# scripts/atspi_walk.py presses Tab through it, printing the role and name of
# each control reached (and failing when one has no name, or no grid cell is
# reached). Needs python3-gi, gir1.2-atspi-2.0, at-spi2-core, dbus and xvfb.
# Usage: scripts/atspi_check.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-${BUILD_DIR:-build}}
app="$build_dir/app"
for needed in "$app/tallowby" "$app/examples/SENDATA/senchild"; do
  [ -e "$needed" ] || { echo "missing $needed: build the program first (scripts/build.sh)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "needs python3-gi and gir1.2-atspi-2.0 (apt-get install python3-gi gir1.2-atspi-2.0 at-spi2-core)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$app/tallowby" "$scratch/"
cp -r "$app/SENDATA" "$app/SENTEXT" "$scratch/"
mkdir -p "$scratch/MailMerge"
cp "$app/examples/SENDATA/"* "$scratch/SENDATA/"

cat > "$scratch/session.sh" <<'INNER'
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1/tallowby" &
program=$!
sleep 3
status=0
/usr/bin/python3 "$2" || status=$?
kill "$program" "$launcher" 2>/dev/null || true
exit $status
INNER
xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- bash "$scratch/session.sh" "$scratch" "$PWD/scripts/atspi_walk.py"
