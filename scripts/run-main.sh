#!/usr/bin/env bash
# The program's main job: build in release mode and run wexa on the bundled example.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/app/wexa --version
