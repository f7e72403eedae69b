#!/usr/bin/env bash
# The program's main job: build in release mode, then calculate the bundled low-voltage
# example in batch mode and show the load-flow report it wrote.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
cd examples
../build/release/src/app/wexa lv-example.ctl
result="$(sed -n 's/^result *= *//p' lv-example.ctl | tr -d '\r')"
echo "Report written to examples/$result:"
# The report is a CP1252 text file, as the program writes its reports; the terminal gets UTF-8.
iconv -f CP1252 -t UTF-8 "$result"
