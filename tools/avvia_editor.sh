#!/usr/bin/env bash
# Starts the built editor on the desktop's display, or inside a virtual one on a machine that has none.
# With EDITOR_PROVA_AVVIO=SECONDS set (CI) it does the same, waits at most that long for the main window
# to be on the display, closes it and ends: 0 when it showed, 1 when it did not.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${EDITOR_PROVA_AVVIO:-}" ]; then
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$@"
  fi
  build/bin/editor "$@" &
  editor=$!
  for _ in $(seq $((EDITOR_PROVA_AVVIO * 5))); do
    # The main window, not a message box of the same title: it takes the screen's width.
    if xwininfo -root -tree 2>/dev/null | grep -qE '"Editor": \("editor" "editor"\) +([89][0-9]{2}|[0-9]{4,})x'; then
      echo "La finestra principale dell'editor è aperta."
      kill "$editor"; wait "$editor" 2>/dev/null || true
      exit 0
    fi
    kill -0 "$editor" 2>/dev/null || break
    sleep 0.2
  done
  echo "La finestra principale dell'editor non si è aperta." >&2
  kill "$editor" 2>/dev/null || true
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/editor "$@"
fi
echo "Nessuno schermo disponibile: l'editor parte in uno schermo virtuale (xvfb-run)." >&2
exec xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/editor "$@"
