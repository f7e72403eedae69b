#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer, UndefinedBehaviorSanitizer,
# LeakSanitizer, bounds-checked standard library) and runs every test, then the worker
# threads under ThreadSanitizer, then builds the fuzz targets with clang and runs each once
# over its seeds. At the end it prints what the builds and the runs cost, in wall time and
# CPU time, each and in all (the package install aside).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The leak checker keeps no ranges of the thread-local blocks of libraries opened while a test runs.
# Clang 14's runtime takes such a block that malloc placed 16 bytes past a page boundary for the header
# of a glibc older than ours and reads the block's range from the allocator's own chunk header in
# front of it; the check at exit then scans from the allocation's stack number up and dies in its
# tracer (the main thread's block of the software renderer's compiler, or of the secure-connection
# library, lands there now and then). Those blocks are the dynamic loader's allocations, which the
# checker keeps among its roots anyway, and every other block it records has no size here, so no
# root is lost. In LSAN_OPTIONS, so that it reaches the tests that set ASAN_OPTIONS of their own.
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"

# Wall and CPU seconds (user + system of every finished child) of one step, into a line.
costs=()
ticks=$(getconf CLK_TCK)
now() { date +%s.%N; }
# CPU seconds of this shell's waited-for children (and theirs), from the kernel's account.
cpu_seconds() { awk -v t="$ticks" '{ sub(/.*\) /, ""); print ($14 + $15) / t }' "/proc/$$/stat"; }
timed() {
  local label=$1
  shift
  local t0 c0
  t0=$(now)
  c0=$(cpu_seconds)
  "$@"
  costs+=("$(awk -v l="$label" -v w0="$t0" -v w1="$(now)" -v c0="$c0" -v c1="$(cpu_seconds)" \
    'BEGIN { printf "%-6s %8.1f s wall %9.1f s CPU", l, w1 - w0, c1 - c0 }')")
}
report() {
  local status=$?
  if [ ${#costs[@]} -gt 0 ]; then
    echo "Cost of this run:"
    printf '  %s\n' "${costs[@]}"
  fi
  if [ -n "${all_t0:-}" ]; then
    awk -v w0="$all_t0" -v w1="$(now)" -v c0="$all_c0" -v c1="$(cpu_seconds)" \
      'BEGIN { printf "  %-6s %8.1f s wall %9.1f s CPU (everything after the install, configuring included)\n", "total", w1 - w0, c1 - c0 }'
  fi
  exit $status
}
trap report EXIT

# The core's layers, before anything is installed or built: nothing below the window logic
# (src/core/windows) includes it, and the model includes nothing of the engineering helpers.
# Every include that breaks this is named with its file and line.
includes_of() {  # folder, include path prefix: "file:line:text" per include
  grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]$2" "$1" || true
}
check_layers() {
  local bad=0 file line text
  while IFS=: read -r file line text; do
    case $file in src/core/windows/*) continue ;; esac
    echo "$file:$line: below the window logic, but includes it: $text" >&2
    bad=1
  done < <(includes_of src/core core/windows/)
  while IFS=: read -r file line text; do
    echo "$file:$line: the model includes the engineering helpers above it: $text" >&2
    bad=1
  done < <(includes_of src/core/model core/engineering/)
  if [ $bad -ne 0 ]; then
    echo "Layer check failed: move what these files use down to their own layer." >&2
    return 1
  fi
}
check_layers

timed deps scripts/deps.sh
all_t0=$(now)
all_c0=$(cpu_seconds)

cmake --preset test >/dev/null
timed build cmake --build --preset test
timed tests ctest --preset test

# The worker threads once more under ThreadSanitizer, in a build of their own.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
cmake --preset tsan >/dev/null
timed tsan-b cmake --build --preset tsan
timed tsan ctest --preset tsan

# The fuzz targets with clang, as the fuzzing build makes them, each run once over its seeds
# and the damaged-file fixtures it reads, so that neither their build nor a seed breaks unseen.
timed fuzz tests/fuzz/run-fuzz.sh --seeds
