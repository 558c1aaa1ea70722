#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all (or those named as arguments).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
configure_and_build build/release-bench Release -DQUINTAVO_TESTS=OFF
cd "$ROOT/build/release-bench/bench"
if [ $# -gt 0 ]; then progs=("$@"); else progs=(bench_*); fi
for p in "${progs[@]}"; do ./"$p" --benchmark_min_time=0.2; done
