#!/usr/bin/env bash
# Runs the fuzz targets of the readers, each for a given time, at most two at once, from
# their seeds, the bundled examples and the corpus of earlier runs, with their dictionaries.
# New findings (crashes, leaks, time-outs, running out of memory) are kept in
# tests/fuzz/findings/<target>/, where they wait to become damaged-file fixtures.
#
#   tests/fuzz/run-fuzz.sh [-t seconds] [-j 1|2] [--coverage] [target...]
#   tests/fuzz/run-fuzz.sh --seeds [target...]
#
# Targets: network workbook xlsx_parts ini batch profile result import macro soap wms kml
# lines phaseorder netlocations mapsettings pdonline tiles protection typeviewer route editgrid (all by
# default); -t is per target (600; 0 runs nothing, for a coverage report of the corpus there
# is). --coverage then replays each corpus in the fuzz-coverage build and prints the lines
# and branches of the reader's sources that the corpus reached. --seeds builds the targets
# in the test build (clang, with the sanitizers of the tests, no coverage guidance) and runs
# each once over its seeds and the damaged-file fixtures that belong to it, as the test
# command does: a failure ends it with status 1.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$here"

seconds=600
jobs=2
coverage=0
seeds=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    -t) seconds="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    --coverage) coverage=1; shift ;;
    --seeds) seeds=1; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -eq 0 ] && targets=(network workbook xlsx_parts ini batch profile result import macro soap wms kml
  lines phaseorder netlocations mapsettings pdonline tiles protection typeviewer route editgrid)

# The inputs a target starts from: its seeds and the files of the tree that it reads.
inputs() {
  local t=$1
  ls -d tests/fuzz/seeds/"$t"/* 2>/dev/null || true
  case "$t" in
    network) ls -d examples/*.wnf tests/fixtures/hostile/*.wnf ;;
    workbook) ls -d examples/Types.xlsx tests/fixtures/workbooks/*.xls tests/fixtures/hostile/workbook-[1-4].xls \
      tests/fixtures/hostile/workbook-text-with-nul.xlsx tests/fixtures/hostile/workbook-sheet-name-apostrophe.xlsx ;;
    ini) ls -d examples/WexaReports.ini examples/*.ctl ;;
    batch) ls -d examples/*.ctl ;;
    profile) ls -d examples/lv-profile.csv tests/fixtures/hostile/profile-2.xlsx ;;
    result) ls -d tests/fixtures/hostile/result-*.wrf ;;
    macro) ls -d examples/*.wmc tests/fixtures/hostile/*.wmc ;;
    lines) ls -d tests/fixtures/hostile/lines-*.ini ;;
    pdonline) ls -d tests/fixtures/hostile/pdonline-*.txt ;;
    tiles) ls -d tests/fixtures/luchtfoto500.jpg ;;
    protection) ls -d examples/*.wnf tests/fixtures/hostile/network-inrush-*.wnf ;;
    typeviewer) ls -d examples/Types.xlsx ;;
    route) ls -d tests/fixtures/hostile/route-*.xml ;;
    editgrid) ls -d tests/fixtures/hostile/editgrid-*.bin ;;
    import) ls -d tests/fixtures/hostile/import-*.txt ;;
  esac
}

if [ "$seeds" -eq 1 ]; then
  cmake --preset test >/dev/null
  cmake --build --preset test --target fuzz
  work="$here/build/test/fuzz-run"
  status=0
  for t in "${targets[@]}"; do
    mkdir -p "$work/$t"
    files=()
    while IFS= read -r f; do files+=("$here/$f"); done < <(inputs "$t")
    if [ "$t" = xlsx_parts ]; then
      python3 tests/fuzz/xlsx_parts.py "$work/$t/parts" examples/Types.xlsx
      files+=("$work/$t/parts/Types.xlsx.parts")
    fi
    # Each file once, in a folder of the target's own; the log is kept for a failure.
    if (cd "$work/$t" && "$here/build/test/tests/fuzz/fuzz_$t" -rss_limit_mb=2048 -timeout=60 "${files[@]}" \
          >"$work/$t.log" 2>&1); then
      echo "fuzz_$t: ${#files[@]} inputs"
    else
      echo "fuzz_$t: FAILED (log: $work/$t.log)"
      tail -n 30 "$work/$t.log"
      status=1
    fi
  done
  exit $status
fi
# The machine is shared: never more than two fuzzing jobs.
if [ "$jobs" -gt 2 ]; then jobs=2; fi
if [ "$jobs" -lt 1 ]; then jobs=1; fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j3 --target fuzz

work="$here/build/fuzz/run"
mkdir -p "$work"

# The corpus of a target, seeded from its own seeds and the bundled examples.
prepare() {
  local t=$1 corpus="$work/corpus/$1"
  mkdir -p "$corpus" "$work/artifacts/$1"
  local f
  while IFS= read -r f; do cp -n "$f" "$corpus"/; done < <(inputs "$t")
  [ "$t" = xlsx_parts ] && python3 tests/fuzz/xlsx_parts.py "$corpus" examples/Types.xlsx
  return 0
}

# The lines of the sources a target is about, for the coverage report.
sources() {
  case "$1" in
    network) echo "src/core/fileformat" ;;
    workbook) echo "src/platform/workbook.cpp src/platform/workbook_xls.cpp src/platform/workbook_xlsx.cpp" ;;
    xlsx_parts) echo "src/platform/workbook.cpp src/platform/workbook_xlsx.cpp" ;;
    ini) echo "src/platform/inifile.cpp" ;;
    batch) echo "src/core/windows/main/batch.cpp src/platform/envread.cpp src/platform/envwrite.cpp" ;;
    profile) echo "src/core/calc/profielbestand.cpp" ;;
    result) echo "src/core/calc/resultaatbestand.cpp" ;;
    import) echo "src/core/exchange" ;;
    macro) echo "src/core/macro" ;;
    soap) echo "src/core/windows/map/kaartsoap.cpp" ;;
    wms) echo "src/core/windows/map/wmsoverlays.cpp" ;;
    kml) echo "src/core/windows/map/kmloverlay.cpp" ;;
    lines) echo "src/core/tools/lijnenbestand.cpp src/core/tools/lijnimpedantie.cpp" ;;
    phaseorder) echo "src/core/tools/fasevolgorde.cpp" ;;
    netlocations) echo "src/core/windows/map/netlocaties.cpp" ;;
    mapsettings) echo "src/core/windows/map/routaraopties.cpp" ;;
    pdonline) echo "src/core/windows/map/kaartfilm.cpp" ;;
    tiles) echo "src/platform/beeldcodec.cpp src/core/windows/map/tegels.cpp" ;;
    protection) echo "src/core/protection/beveiligingsgrafiek.cpp src/core/engineering/protcurves.cpp" ;;
    typeviewer) echo "src/core/typelib/typeviewer.cpp src/core/typelib/typeviewer_paginas.cpp src/core/typelib/typeexport.cpp" ;;
    route) echo "src/core/windows/map/antwoordwaarden.cpp src/core/windows/map/kaartsoap.cpp" ;;
    editgrid) echo "src/core/windows/editors/feditgrid.cpp" ;;
  esac
}

run() {
  local t=$1 bin="$here/build/fuzz/tests/fuzz/fuzz_$1"
  local max_len=65536
  [ "$t" = network ] && max_len=131072
  [ "$t" = result ] && max_len=131072
  [ "$t" = protection ] && max_len=131072
  # The parts of the bundled type library are 184 KB: the whole library must fit.
  [ "$t" = xlsx_parts ] && max_len=262144
  [ "$t" = typeviewer ] && max_len=262144
  # Each target runs in its own folder, so that its scratch files stay there. The readers of
  # ini files, SOAP answers and network files share the dictionaries of their kind.
  local dict=() d=$t
  case "$t" in
    lines|phaseorder|netlocations|mapsettings) d=ini ;;
    route) d=soap ;;
    protection) d=network ;;
    typeviewer) d=workbook ;;
  esac
  [ -f "$here/tests/fuzz/$d.dict" ] && dict=(-dict="$here/tests/fuzz/$d.dict")
  (cd "$work/artifacts/$t" && "$bin" -max_total_time="$seconds" "${dict[@]}" \
    -max_len="$max_len" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/$t/" "$work/corpus/$t" >"$work/$t.log" 2>&1) || true
  local stats
  stats=$(grep -E '^#[0-9]+.*(DONE|cov:)' "$work/$t.log" | tail -1 || true)
  echo "fuzz_$t: $stats"
}

for t in "${targets[@]}"; do prepare "$t"; done
running=0
targets_to_run=("${targets[@]}")
[ "$seconds" -gt 0 ] || targets_to_run=()
for t in "${targets_to_run[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

found=0
for t in "${targets[@]}"; do
  for f in "$work/artifacts/$t"/crash-* "$work/artifacts/$t"/leak-* "$work/artifacts/$t"/timeout-* \
           "$work/artifacts/$t"/oom-* "$work/artifacts/$t"/slow-unit-*; do
    [ -e "$f" ] || continue
    mkdir -p "tests/fuzz/findings/$t"
    if [ ! -e "tests/fuzz/findings/$t/$(basename "$f")" ]; then
      cp "$f" "tests/fuzz/findings/$t/"
      echo "new finding: tests/fuzz/findings/$t/$(basename "$f") (log: $work/$t.log)"
      found=1
    fi
  done
done

if [ "$coverage" -eq 1 ]; then
  cmake --preset fuzz-coverage >/dev/null
  cmake --build --preset fuzz-coverage -j3 --target fuzz
  for t in "${targets[@]}"; do
    bin="$here/build/fuzz-coverage/tests/fuzz/fuzz_$t"
    mkdir -p "$work/coverage/$t"
    (cd "$work/coverage/$t" && LLVM_PROFILE_FILE="$work/coverage/$t/%p.profraw" "$bin" -runs=0 \
      "$work/corpus/$t" >"$work/coverage/$t.log" 2>&1) || true
    llvm-profdata-14 merge -sparse "$work/coverage/$t"/*.profraw -o "$work/coverage/$t.profdata"
    echo "fuzz_$t:"
    # shellcheck disable=SC2046
    llvm-cov-14 report "$bin" -instr-profile="$work/coverage/$t.profdata" $(sources "$t") | tail -n +1
  done
fi
exit $found
