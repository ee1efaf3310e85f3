#!/usr/bin/env bash
# Fuzzes one reader for real: tools/fuzz.sh NAME SECONDS (NAME as in fuzz/CMakeLists.txt, e.g. rtf).
# Builds the target with clang, libFuzzer, AddressSanitizer and UBSan in build-fuzz/, seeds a
# working corpus there from fuzz/corpus/NAME and the data files, and saves what crashes in
# build-fuzz/fuzz/scoperte_NAME/. A mended finding goes to fuzz/scoperte/NAME/ so that the
# plain test run replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ]; then
  echo "uso: tools/fuzz.sh NOME SECONDI (nomi: $(ls fuzz/corpus | tr '\n' ' '))" >&2
  exit 2
fi
nome=$1
secondi=$2
radice=$(pwd)
cartella=${CARTELLA_FUZZ:-build-fuzz}
cmake -S . -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DEDITOR_FUZZ=ON -DEDITOR_SANITIZZATORI=ON ${CMAKE_LANCIATORE:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_LANCIATORE} >/dev/null
cmake --build "$cartella" --parallel "${PARALLELO:-$(nproc)}" --target "fuzz_$nome"
corpus=$cartella/fuzz/corpus_$nome
scoperte=$cartella/fuzz/scoperte_$nome
mkdir -p "$corpus" "$scoperte"
cp -n fuzz/corpus/"$nome"/* "$corpus"/ 2>/dev/null || true
while IFS= read -r seme; do
  [ -n "$seme" ] && cp -n "$seme" "$corpus"/
done < "$cartella/fuzz/$nome.semi"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$radice/tools/lsan_soppressioni.txt
salvate=()
[ -d fuzz/scoperte/"$nome" ] && salvate=(fuzz/scoperte/"$nome")
"$cartella/fuzz/fuzz_$nome" -max_total_time="$secondi" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$scoperte/" "$corpus" "${salvate[@]}"
