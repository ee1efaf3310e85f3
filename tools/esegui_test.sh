#!/usr/bin/env bash
# Builds everything and runs the whole test suite offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each library compiled in groups of sources; ccache, where the machine has it, keeps what an
# earlier build of the same sources compiled.
lanciatore=()
command -v ccache >/dev/null && lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DEDITOR_UNITA=ON "${lanciatore[@]}" >/dev/null
cmake --build build --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
