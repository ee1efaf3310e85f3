#!/usr/bin/env bash
# Builds everything and runs the whole test suite offscreen, in the folder and with the configuration
# of the README's first command: after that command this one builds nothing again.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
