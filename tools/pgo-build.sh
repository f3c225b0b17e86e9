#!/usr/bin/env bash
# Builds a Release quarv optimised with a profile of its own runs: an
# instrumented build processes generated pages with the common option sets,
# then the same build folder is rebuilt from that profile. The output of the
# program does not change, only its speed. Needs g++ and python3.
#   tools/pgo-build.sh [BUILD_DIR]     (default build-pgo; the program is BUILD_DIR/quarv)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-pgo}
jobs=$(nproc)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUARV_PGO=generate \
  -DQUARV_TESTS=OFF -DQUARV_BENCH=OFF
cmake --build "$build" -j"$jobs" --target quarv

rm -rf "$build/pgo-data" "$build/pgo-train"
python3 tools/pgo_training.py "$build/pgo-train"
train() { "$build/quarv" "$@" >/dev/null 2>&1 || true; }
for page in "$build"/pgo-train/*.html; do
  train -q -i --show-warnings no --force-output yes "$page"
  train "$page"
  train -asxhtml -i "$page"
  train -c -b --word-2000 yes "$page"
done
train -xml -i "$build/pgo-train/book.xml"
train -xml "$build/pgo-train/book.xml"

cmake -S . -B "$build" -DQUARV_PGO=use
cmake --build "$build" -j"$jobs"
echo "built $build/quarv"
