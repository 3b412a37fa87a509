#!/usr/bin/env bash
# Saves a picture of the main window to docs/screenshot.png: the built program
# is copied with its shared files into a scratch program folder holding the
# demonstration pupil set, started under a virtual X server, and asked (by the
# development variable TALLOWBY_SCREENSHOT) to save its window and leave.
# Usage: scripts/screenshot.sh [BUILD_DIR] [ZOOM]   (defaults: build, 100)
# With a zoom (125..300) the picture is docs/screenshot-zoom<ZOOM>.png instead.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-${BUILD_DIR:-build}}
zoom=${2:-100}
app="$build_dir/app"
for needed in "$app/tallowby" "$app/SENDATA/testname" "$app/SENDATA/headname" "$app/examples/SENDATA/senchild"; do
  [ -e "$needed" ] || { echo "missing $needed: build the program first (scripts/build.sh)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$app/tallowby" "$scratch/"
cp -r "$app/SENDATA" "$app/SENTEXT" "$scratch/"
mkdir -p "$scratch/MailMerge"
cp "$app/examples/SENDATA/"* "$scratch/SENDATA/"
picture=docs/screenshot.png
screen=1280x900x24
if [ "$zoom" != 100 ]; then
  printf 'zoom=%s\r\n' "$zoom" > "$scratch/window.ini"
  picture=docs/screenshot-zoom$zoom.png
  screen=2400x1500x24
fi

mkdir -p docs
TALLOWBY_SCREENSHOT="$PWD/$picture" TALLOWBY_SCREENSHOT_CELL=20 \
  xvfb-run -a -s "-screen 0 $screen" "$scratch/tallowby"
echo "$picture written"
