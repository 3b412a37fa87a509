#!/usr/bin/env bash
# Saves a picture of the main window to docs/screenshot.png: the built program
# is copied with its shared files into a scratch program folder holding the
# demonstration pupil set, started under a virtual X server, and asked (by the
# development variable TALLOWBY_SCREENSHOT) to save its window and leave.
# Usage: scripts/screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-${BUILD_DIR:-build}}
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

mkdir -p docs
TALLOWBY_SCREENSHOT="$PWD/docs/screenshot.png" TALLOWBY_SCREENSHOT_CELL=20 \
  xvfb-run -a -s "-screen 0 1280x900x24" "$scratch/tallowby"
echo "docs/screenshot.png written"
