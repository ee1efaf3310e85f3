#!/usr/bin/env bash
# Crash trials of the checkpoint, the start-up compaction and the start after a transaction cut short: tools/prove_crash.sh [TRIALS [SEED [ROWS]]].
# Builds the trial program in build/ and runs TRIALS kills of each kind (200, seed 1, 100000 rows
# of about 100 bytes by default); fails when any trial left a damaged database or lost a row, left
# part of a held change or any row of a refused one (kills during the compile of a held change and
# during its rollback), or when the start-up after a transaction cut short said anything to the author.
set -euo pipefail
cd "$(dirname "$0")/.."
prove=${1:-200}
seme=${2:-1}
righe=${3:-100000}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target prove_crash
esito=0
for tipo in punto compattazione avvio; do
  build/tools/prove_crash/prove_crash --tipo "$tipo" --prove "$prove" --seme "$seme" --righe "$righe" || esito=1
done
exit $esito
