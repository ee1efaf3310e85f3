#!/usr/bin/env bash
# Starts the built editor on the desktop's display, or inside a virtual one on a machine that has none.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/editor "$@"
fi
echo "Nessuno schermo disponibile: l'editor parte in uno schermo virtuale (xvfb-run)." >&2
exec xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/editor "$@"
