#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang and runs them.
#   scripts/fuzz.sh TARGET|all SECONDS [--jobs N] [--smoke]
# Each target runs SECONDS over its committed seed corpus (fuzz/corpus/TARGET, read only) and a
# working corpus outside the tree (build-fuzz/corpus/TARGET) that keeps what earlier runs found.
# --smoke is the test command's short run: a build that compiles faster (-O0, in
# build-fuzz-smoke) and an empty working corpus, so it runs the same way every time.
# Targets run in parallel, N at once (default: the number of cores), one process each.
# Findings go to BUILD/findings/TARGET/, logs to BUILD/logs/TARGET.log. Fails when any target
# finds something. QUENLODE_FUZZ_BUILD names another build folder (say, for a long run that
# goes on while build-fuzz is rebuilt).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 TARGET|all SECONDS [--jobs N] [--smoke]" >&2
  echo "targets: $(cd fuzz && ls *.cpp | sed 's/\.cpp$//' | tr '\n' ' ')" >&2
  exit 2
}
[ $# -ge 2 ] || usage
which_target=$1
seconds=$2
shift 2
jobs=$(nproc)
smoke=0
while [ $# -gt 0 ]; do
  case $1 in
    --jobs) jobs=$2; shift 2 ;;
    --smoke) smoke=1; shift ;;
    *) usage ;;
  esac
done
[[ $seconds =~ ^[0-9]+$ ]] || usage

if [ "$which_target" = all ]; then
  targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
else
  [ -f "fuzz/$which_target.cpp" ] || usage
  targets=$which_target
fi

if [ "$smoke" = 1 ]; then build=build-fuzz-smoke opt=-O0; else build=build-fuzz opt=-O1; fi
build=${QUENLODE_FUZZ_BUILD:-$build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DQUENLODE_FUZZ=ON -DQUENLODE_FUZZ_OPT="$opt" -DQUENLODE_TESTS=OFF -DQUENLODE_BENCH=OFF >/dev/null
cmake --build "$build" --target quenlode_fuzz -j "$(nproc)"

run_one() {
  local t=$1
  local work=$build/corpus/$t
  if [ "$smoke" = 1 ]; then rm -rf "$work"; fi
  mkdir -p "$work" "$build/findings/$t" "$build/logs"
  # -timeout: an input that takes seconds is a hang; -rss_limit_mb: a stage, save or scene
  # that needs gigabytes is a finding too.
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/findings/$t/" "$work" "fuzz/corpus/$t" >"$build/logs/$t.log" 2>&1; then
    local runs cov ft
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$t.log")
    cov=$(grep -o 'cov: [0-9]*' "$build/logs/$t.log" | tail -1)
    ft=$(grep -o 'ft: [0-9]*' "$build/logs/$t.log" | tail -1)
    echo "fuzz: $t ok: $runs runs, $cov, $ft"
    touch "$build/results/$t.passed"
  else
    touch "$build/results/$t.failed"
    echo "fuzz: $t FAILED (log: $build/logs/$t.log, input: $build/findings/$t/)" >&2
    grep -m1 -A12 -E '^==[0-9]+==|fuzz invariant broken|runtime error' "$build/logs/$t.log" >&2 ||
      tail -20 "$build/logs/$t.log" >&2
    return 1
  fi
}
export -f run_one
export build seconds smoke

# One process per target, at most $jobs at once; xargs fails when any of them fails.
rm -rf "$build/results"
mkdir -p "$build/results"
status=0
echo "$targets" | xargs -P "$jobs" -I{} bash -c 'run_one {}' || status=$?
count() { find "$build/results" -name "*.$1" | wc -l; }
echo "fuzz: $(count passed) passed, $(count failed) failed"
exit "$status"
