#!/usr/bin/env bash
# Builds everything and runs every test, unit and end-to-end; arguments go to ctest.
set -euo pipefail
source "$(dirname "$0")/common.sh"
bash "$root/scripts/build.sh"
step "running the tests"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" "$@"
