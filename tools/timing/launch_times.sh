#!/bin/sh
# Runs a first and a second launch (on one fresh app-storage folder) RUNS times at each screen
# size and prints every run and the medians.
#   tools/timing/launch_times.sh build/release [RUNS]
set -eu
build=${1:?usage: launch_times.sh BUILD_FOLDER [RUNS]}
runs=${2:-5}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
results=$(mktemp)
for size in "480 800" "1080 1920"; do
    i=0
    while [ "$i" -lt "$runs" ]; do
        storage=$(mktemp -d)
        "$build/tools/timing/launch_timing" $size "$storage" 2>/dev/null | tee -a "$results"
        "$build/tools/timing/launch_timing" $size "$storage" 2>/dev/null | tee -a "$results"
        rm -rf "$storage"
        i=$((i + 1))
    done
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "medians of $runs runs:"
for launch in first second; do
    for size in 480x800 1080x1920; do
        lines=$(grep "^$launch launch $size:" "$results")
        seconds=$(echo "$lines" | awk '{ print $7 }' | median)
        memory=$(echo "$lines" | awk '{ print $11 }' | median)
        processor=$(echo "$lines" | awk '{ print $15 }' | median)
        echo "  $launch launch $size: menus loaded after $seconds s, peak memory $memory MB, processor time $processor s"
    done
done
rm -f "$results"
