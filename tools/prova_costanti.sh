#!/usr/bin/env bash
# Changes one drawing constant at a time in a copy of the sources and runs the preview tests: a change no test fails is a constant the tests cannot see.
#
#   tools/prova_costanti.sh [file of changes] [copy folder]
#
# A change is one line "file | line | text | replacement" (file from the repository root; the first
# occurrence of text on that line becomes the replacement); "#" starts a comment. The sources are copied
# once into the copy folder and built there; each change is applied, the preview test programs are built
# and run, and the file is put back. The last lines say which changes were caught, and how many.
set -u
radice=$(cd "$(dirname "$0")/.." && pwd)
elenco=${1:-$radice/tools/costanti_da_provare.txt}
copia=${2:-/tmp/prova_costanti}
programmi=(test_preview_binario test_preview_stations test_preview_scenery test_preview_scena)
lavori=${LAVORI:-3}

mkdir -p "$copia/albero"
# The copy follows the working tree, new tests included; its build sits where the tree's own does, so the compiler cache serves both.
(cd "$radice" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp -u --parents -t "$copia/albero")
export CCACHE_BASEDIR=$copia
if [ ! -f "$copia/albero/build/build.ninja" ]; then
    cmake -S "$copia/albero" -B "$copia/albero/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >"$copia/cmake.log" 2>&1 || { echo "configurazione fallita: $copia/cmake.log"; exit 2; }
fi
costruisci() { cmake --build "$copia/albero/build" --parallel "$lavori" --target "${programmi[@]}" >"$copia/albero/build.log" 2>&1; }
esegui() {
    local p
    for p in "${programmi[@]}"; do
        (cd "$copia/albero/build/tests" && QT_QPA_PLATFORM=offscreen ./"$p" --gtest_brief=1 >"$copia/esito_$p.log" 2>&1) || { echo "$p"; return 1; }
    done
    return 0
}

costruisci || { echo "le prove non si costruiscono senza modifiche: $copia/build.log"; exit 2; }
esegui >/dev/null || { echo "le prove falliscono senza modifiche: $copia/esito_*.log"; exit 2; }

prese=0; sfuggite=0; errate=0; sfuggite_elenco=()
while IFS= read -r riga; do
    riga=${riga%%#*}
    [ -z "${riga// /}" ] && continue
    IFS='|' read -r file numero testo nuovo <<<"$riga"
    file=$(echo "$file" | xargs); numero=$(echo "$numero" | xargs)
    testo=$(echo "$testo" | sed 's/^ *//; s/ *$//'); nuovo=$(echo "$nuovo" | sed 's/^ *//; s/ *$//')
    bersaglio="$copia/albero/$file"
    cp "$bersaglio" "$copia/originale"
    if ! python3 - "$bersaglio" "$numero" "$testo" "$nuovo" <<'EOF'
import sys
nome, numero, testo, nuovo = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
righe = open(nome, encoding="utf-8").read().split("\n")
if testo not in righe[numero - 1]:
    sys.exit(1)
righe[numero - 1] = righe[numero - 1].replace(testo, nuovo, 1)
open(nome, "w", encoding="utf-8").write("\n".join(righe))
EOF
    then
        echo "NON TROVATO  $file:$numero «$testo»"; errate=$((errate + 1)); continue
    fi
    if ! costruisci; then
        echo "NON COSTRUITO $file:$numero «$testo» → «$nuovo»"; errate=$((errate + 1))
    elif chi=$(esegui); then
        echo "SFUGGITA     $file:$numero «$testo» → «$nuovo»"; sfuggite=$((sfuggite + 1))
        sfuggite_elenco+=("$file:$numero")
    else
        echo "PRESA        $file:$numero «$testo» → «$nuovo» ($chi)"; prese=$((prese + 1))
    fi
    cp "$copia/originale" "$bersaglio"
done <"$elenco"
costruisci
echo "prese $prese di $((prese + sfuggite)) modifiche; non applicabili $errate"
[ "$sfuggite" -eq 0 ]
