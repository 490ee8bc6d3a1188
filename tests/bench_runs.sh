#!/usr/bin/env bash
# naming-bench runs to its end and every target it prints is a well-formed verdict line.
#   bench_runs.sh COMMAND…    the command that starts naming-bench (e.g. wine naming-bench.exe)
set -u
# VUVU_BENCH_QUICK: the targets that start naming-cli over every name list the first ones only.
out=$(VUVU_BENCH_QUICK=1 "$@" --benchmark_min_time=0.001) || { echo "naming-bench failed"; exit 1; }
targets=$(grep -c '^target ' <<< "$out")
verdicts=$(grep -c -E '^target [a-z0-9_]+ [0-9.e+-]+ (<=|>=)[0-9.]+ (ok|FAIL)$' <<< "$out")
echo "$out" | grep '^target'
[[ $targets -ge 8 && $verdicts -eq $targets ]] || { echo "malformed verdicts: $verdicts of $targets lines"; exit 1; }
