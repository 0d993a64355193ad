#!/usr/bin/env bash
# Builds everything and runs every test, unit and end-to-end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
build_dir="${OVERLAY_BUILD_DIR:-$root/build}"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" "$@"
