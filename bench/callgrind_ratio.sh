#!/usr/bin/env bash
# Instructions per evaluation of E1..E5 for zym (its prepared evaluator, the
# same over blocks of 256 points as Simpson runs it, and Equation::evaluate()
# with its check that the compiled form is current),
# ExprTk, muparser and compiled C++, counted by callgrind (repeatable
# whatever else the machine does).
set -euo pipefail
bin=${1:-build-bench/bench/eval_count}
count() {  # impl index n -> total instructions
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin" "$1" "$2" "$3" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
per_eval() {
  local a b
  a=$(count "$1" "$2" 1024); b=$(count "$1" "$2" 21504)
  echo $(( (b - a) / 20480 ))
}
printf '%-4s %8s %8s %11s %8s %8s %8s %12s %12s %14s\n' "" zym blocks evaluate\(\) exprtk muparser native zym/exprtk zym/native zym/muparser
log_exprtk=0
log_evaluate=0
log_blocks=0
log_muparser=0
for i in 0 1 2 3 4; do
  z=$(per_eval zym $i); zb=$(per_eval zym-points $i); ze=$(per_eval zym-evaluate $i); t=$(per_eval exprtk $i); m=$(per_eval muparser $i); n=$(per_eval native $i)
  printf 'E%-3d %8d %8d %11d %8d %8d %8d %12.2f %12.2f %14.2f\n' $((i+1)) "$z" "$zb" "$ze" "$t" "$m" "$n" \
    "$(echo "$z/$t" | bc -l)" "$(echo "$z/$n" | bc -l)" "$(echo "$z/$m" | bc -l)"
  log_exprtk=$(echo "$log_exprtk + l($z/$t)" | bc -l)
  log_evaluate=$(echo "$log_evaluate + l($ze/$t)" | bc -l)
  log_blocks=$(echo "$log_blocks + l($zb/$t)" | bc -l)
  log_muparser=$(echo "$log_muparser + l($z/$m)" | bc -l)
done
printf 'geometric mean zym/exprtk (instructions): %.2f (blocks: %.2f, evaluate(): %.2f)\n' \
  "$(echo "e($log_exprtk/5)" | bc -l)" "$(echo "e($log_blocks/5)" | bc -l)" "$(echo "e($log_evaluate/5)" | bc -l)"
printf 'geometric mean zym/muparser (instructions): %.2f\n' "$(echo "e($log_muparser/5)" | bc -l)"
