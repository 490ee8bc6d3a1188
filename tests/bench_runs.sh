#!/usr/bin/env bash
# naming-bench runs to its end and gives a verdict line for each of its eight targets.
set -u
out=$("$1" --benchmark_min_time=0.001) || { echo "naming-bench failed"; exit 1; }
verdicts=$(grep -c -E '^target [a-z_]+ [0-9.e+-]+ (<=|>=)[0-9.]+ (ok|FAIL)$' <<< "$out")
echo "$out" | grep '^target'
[[ $verdicts -eq 8 ]] || { echo "expected 8 verdict lines, got $verdicts"; exit 1; }
