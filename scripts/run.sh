#!/usr/bin/env bash
# Sets up, builds and starts the program from its program folder build/app/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a build/app/tallowby "$@"
fi
exec build/app/tallowby "$@"
