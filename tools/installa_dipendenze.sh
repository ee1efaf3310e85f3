#!/usr/bin/env bash
# Installs Debian's packages that the build and the tests need (as root; sudo otherwise).
set -euo pipefail
# qt6-translations-l10n: Qt's own buttons (Sì, No, Annulla) in Italian. fonts-liberation2: the
# face the preview draws its texts with, loaded from its files whatever else the machine has.
# ccache: a rebuild on the same machine compiles only what changed. qt6-base-private-dev: the tests
# switch on Qt's accessibility events, as a screen reader does, through its private part.
PACCHETTI=(cmake ninja-build g++ ccache qt6-base-dev qt6-base-private-dev qt6-translations-l10n fonts-liberation2 libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev)
# The editor is a desktop program: a machine with no display gets a virtual one to start
# it in (tools/avvia_editor.sh), and xwininfo, with which CI sees the main window open there.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  PACCHETTI+=(xvfb xauth x11-utils)
fi
mancanti=()
for p in "${PACCHETTI[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${mancanti[@]}"
fi
