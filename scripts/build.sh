#!/usr/bin/env bash
# Configures and builds everything into build/ (or $OVERLAY_BUILD_DIR).
set -euo pipefail
source "$(dirname "$0")/common.sh"
: >"$log"
bash "$root/scripts/setup.sh"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  step "configuring the build in $build_dir"
  logged cmake -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$deps_cache/mingw64" -DCMAKE_BUILD_TYPE=Release
fi
step "building into $build_dir"
shown cmake --build "$build_dir"
