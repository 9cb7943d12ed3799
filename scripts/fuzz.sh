#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them.
#   check: each target over its committed corpus, then a short fresh run
#          (FUZZ_SECONDS, 30 by default); any finding fails. As many targets
#          run at once as there are processors, each on one.
#   long:  each target for FUZZ_RUNS executions (10^7 by default), shared
#          by up to 8 worker processes.
set -euo pipefail
mode=${1:-check}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
# A run stopped early stops the targets still running.
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

run_target() {  # name max_len extra-args...
  local name=$1 max_len=$2; shift 2
  # Each target has a work folder of its own, so that targets can run side by side.
  local dir="$work/$name"
  local found="$dir/new"
  mkdir -p "$found"
  echo "== $name: committed corpus"
  local status=0
  "build-fuzz/fuzz/$name" -runs=0 -artifact_prefix="$dir/" "fuzz/corpus/${name%_fuzz}" >"$dir/log" 2>&1 || status=$?
  grep -E 'DONE|ERROR|SUMMARY' "$dir/log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$dir/log" >&2
    echo "fuzz finding in $name's committed corpus" >&2
    exit 1
  fi
  local budget
  if [ "$mode" = long ]; then
    # Worker processes share the runs between them; a finding stops them all.
    local workers=$(( jobs < 8 ? jobs : 8 ))
    budget=(-runs="${FUZZ_RUNS:-10000000}" -fork="$workers")
  else
    # A fixed seed keeps the test command's result the same from run to run.
    budget=(-max_total_time="${FUZZ_SECONDS:-30}" -seed=1)
  fi
  echo "== $name: fresh run (${budget[*]})"
  # Findings are written to the work folder, never into the tree.
  "build-fuzz/fuzz/$name" "${budget[@]}" -dict="fuzz/${name%_fuzz}.dict" -max_len="$max_len" \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$dir/" -print_final_stats=1 "$@" \
    "$found" "fuzz/corpus/${name%_fuzz}" >"$dir/log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|INFO: fuzzed for|INFO: exiting)|ERROR|SUMMARY' "$dir/log" || true
  # In the long run, the last progress line gives coverage and the counts of findings.
  [ "$mode" = long ] && { grep -E '^#[0-9]+' "$dir/log" | tail -n 1 || true; }
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$dir/log" >&2
  fi
  if [ "$status" -ne 0 ] || ls "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-* >/dev/null 2>&1; then
    echo "fuzz finding in $name:" >&2
    for f in "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-*; do
      [ -e "$f" ] && { echo "  $(basename "$f"): $(base64 -w0 "$f")" >&2; }
    done
    exit 1
  fi
}

# The targets and the longest input each is given.
targets=("equation_fuzz 512" "definitions_fuzz 2048" "config_fuzz 4096" "document_fuzz 4096")

# Runs every target, up to PARALLEL at once, and shows each one's report whole
# and in the order of the list; fails if any target had a finding.
run_all() {  # parallel
  local parallel=$1 failed=0 i
  local -a pids=()
  for i in "${!targets[@]}"; do
    if [ "$i" -ge "$parallel" ]; then
      show_report $((i - parallel)) || failed=1
    fi
    # shellcheck disable=SC2086  # a target's name and its length are two words
    (run_target ${targets[$i]}) >"$work/report-$i" 2>&1 &
    pids[i]=$!
  done
  for ((i = ${#targets[@]} > parallel ? ${#targets[@]} - parallel : 0; i < ${#targets[@]}; i++)); do
    show_report "$i" || failed=1
  done
  return "$failed"
}

show_report() {  # index: waits for the target's run, then shows what it wrote
  local status=0
  wait "${pids[$1]}" || status=$?
  if [ "$status" -eq 0 ]; then
    cat "$work/report-$1"
  else
    cat "$work/report-$1" >&2
  fi
  return "$status"
}

case "$mode" in
  check)
    run_all "$jobs" || exit 1
    echo "fuzz: no findings"
    ;;
  long)
    # Each target shares the processors between its own worker processes.
    run_all 1 || exit 1
    echo "fuzz: no findings"
    ;;
  *)
    echo "usage: scripts/fuzz.sh [check|long]" >&2
    exit 2
    ;;
esac
