#!/usr/bin/env bash
# Runs the whole test suite with a font configuration that knows only the fonts of one folder
# (none, if the folder is empty), e.g.: bash tools/esegui_test_con_caratteri.sh /usr/share/fonts/X11/Type1
# The preview's texts must come out the same whatever fonts the machine has.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "uso: $0 CARTELLA_DEI_CARATTERI" >&2
  exit 2
fi
configurazione=$(mktemp -d)
trap 'rm -rf "$configurazione"' EXIT
cat > "$configurazione/fonts.conf" <<FINE
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$(realpath "$1")</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$configurazione/cache</cachedir>
</fontconfig>
FINE
FONTCONFIG_FILE="$configurazione/fonts.conf" bash tools/esegui_test.sh
