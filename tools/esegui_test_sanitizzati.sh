#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer in its own folder and
# runs the whole test suite in it; any report of either fails its test. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
radice=$(pwd)
cartella=build-sanitizzato
# Debug without optimisation: the build is the longer half of this run on a small machine.
# The benchmarks and the fuzz targets stay out: this build only runs the tests.
lanciatore=()
command -v ccache >/dev/null && lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEDITOR_SANITIZZATORI=ON -DEDITOR_UNITA=ON \
  -DEDITOR_PROGRAMMI_EXTRA=OFF "${lanciatore[@]}" "$@" >/dev/null
cmake --build "$cartella" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$radice/tools/lsan_soppressioni.txt
ctest --test-dir "$cartella" --output-on-failure --parallel "$(nproc)" --timeout 900
