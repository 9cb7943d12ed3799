#!/usr/bin/env bash
# Instructions per step of the k-th derivative for zym (with Simplify
# results on) and GiNaC, counted by callgrind (repeatable whatever else the
# machine does): the difference of two runs, divided by the difference of
# their counts, so the set-up of the earlier steps drops out.
set -euo pipefail
bin=${1:-build-bench/bench/derivative_count}
count() {  # impl function step n -> total instructions
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin" "$1" "$2" "$3" "$4" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
per_step() {
  local a b
  a=$(count "$1" "$2" "$3" 2); b=$(count "$1" "$2" "$3" 12)
  echo $(( (b - a) / 10 ))
}
names=("exp(sin x)" "x e^x sin x" "tan x" "x^x")
printf '%-12s %5s %12s %12s %9s\n' function step zym ginac zym/ginac
for f in 0 1 2 3; do
  for k in 1 2 5 10 15 20; do
    z=$(per_step zym $f $k); g=$(per_step ginac $f $k)
    printf '%-12s %5d %12d %12d %9.2f\n' "${names[$f]}" "$k" "$z" "$g" "$(echo "$z/$g" | bc -l)"
  done
done
