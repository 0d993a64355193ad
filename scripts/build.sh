#!/usr/bin/env bash
# Configures and builds everything into build/ (or $OVERLAY_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build_dir="${OVERLAY_BUILD_DIR:-$root/build}"
deps="${OVERLAY_DEPS_CACHE:-/var/cache/overlay-deps}/mingw64"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$deps" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir"
