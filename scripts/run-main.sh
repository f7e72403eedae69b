#!/usr/bin/env bash
# The program's main job: build in release mode, then calculate the bundled low-voltage
# example in batch mode and show the load-flow report it wrote. The release build compiles in
# unity batches through the compiler cache (the release preset), as the test build does.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
cd examples
# Status 6: the report was written, but the load flow gave warnings (on standard error and
# in the report's header); the report is shown and the job ends with that status.
status=0
../build/release/src/app/wexa lv-example.ctl || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 6 ]; then exit "$status"; fi
result="$(sed -n 's/^result *= *//p' lv-example.ctl | tr -d '\r')"
echo "Report written to examples/$result:"
# The report is a CP1252 text file, as the program writes its reports; the terminal gets UTF-8.
iconv -f CP1252 -t UTF-8 "$result"
exit "$status"
