#!/usr/bin/env bash
# Times hanhai-calc against its speed budgets, through the program itself on a Release build.
# Run by hand; it is not a test, since timings depend on the machine.
#   1. one case from the start of the program: the median of RUNS starts (default 31) of
#      hanhai-calc 圆柱体体积计算 D=1000 H=2000; budget 20 ms.
#   2. a table of 100 000 cases of a weight screen (普通钢板重量计算), CSV in and out; budget 1 s.
#   3. a table of 100 000 cases of pipe insulation (管子绝热包扎计算), the diameter search on every
#      row, a third of them where no diameter qualifies or the root lies beyond the grid; 2 s.
# Tables: the median of 5 runs. hanhai-bench --benchmark_filter=CommandLine times the same in
# process.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-31}"
[ -x build/hanhai-calc ] || scripts/build.sh >/dev/null
calc=build/hanhai-calc

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

now_us() { echo $(($(date +%s%N) / 1000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Microseconds one run of the command takes, its output thrown away. A table with cases that only
# told messages ends with status 1; only a refusal (2) stops the measurement.
timed() {
  local start end status=0
  start="$(now_us)"
  "$@" >/dev/null || status=$?
  end="$(now_us)"
  if [ "$status" -gt 1 ]; then echo "$* was refused" >&2; exit 1; fi
  echo $((end - start))
}

# The same tables as the benchmark's, made with awk's own random numbers from fixed seeds.
awk 'BEGIN { srand(1); print "a,b,c,n"
  for (i = 0; i < 100000; i++) printf "%d,%d,%d,%d\n", 100 + int(rand() * 4900), 100 + int(rand() * 2900), 6 + 2 * int(rand() * 5), 1 + int(rand() * 20) }' \
  >"$scratch/plates.csv"
awk 'BEGIN { srand(2); split("22 34 48 60 89 108 159 219 273", d, " "); print "Text1,Text2,Text3,Text6"
  for (i = 0; i < 100000; i++) { D = d[1 + int(rand() * 9)]
    if (i % 3 == 0) printf "0.074,20,%d,%s\n", 60 + int(rand() * 340), D
    else if (i % 3 == 1) printf "0.074,20,30,%s\n", D
    else printf "1e6,0.001,1e4,%s\n", D } }' >"$scratch/pipes.csv"

"$calc" 圆柱体体积计算 D=1000 H=2000 >/dev/null  # warm the page cache
: >"$scratch/one"
for _ in $(seq "$runs"); do timed "$calc" 圆柱体体积计算 D=1000 H=2000 >>"$scratch/one"; done
one="$(median <"$scratch/one")"
: >"$scratch/plates"; : >"$scratch/pipes"
for _ in 1 2 3 4 5; do
  timed "$calc" 普通钢板重量计算 --csv "$scratch/plates.csv" >>"$scratch/plates"
  timed "$calc" 管子绝热包扎计算 --csv "$scratch/pipes.csv" >>"$scratch/pipes"
done
plates="$(median <"$scratch/plates")"
pipes="$(median <"$scratch/pipes")"

awk -v one="$one" -v runs="$runs" -v plates="$plates" -v pipes="$pipes" 'BEGIN {
  printf "one case           %.2f ms from the start of the program, median of %d   (budget 20 ms)  %s\n",
         one / 1000, runs, one <= 20000 ? "within" : "OVER"
  printf "weight table       %.0f ms for 100 000 cases of 普通钢板重量计算, CSV in and out   (budget 1 s)  %s\n",
         plates / 1000, plates <= 1000000 ? "within" : "OVER"
  printf "insulation table   %.0f ms for 100 000 cases of 管子绝热包扎计算   (budget 2 s)  %s\n",
         pipes / 1000, pipes <= 2000000 ? "within" : "OVER"
}'
