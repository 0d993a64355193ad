#!/usr/bin/env bash
# Installs everything the build and the tests need: Debian packages, and libpng and
# libjpeg-turbo cross-built for mingw-w64 from Debian's own source packages.
# Idempotent; the cross-built libraries are cached outside the source tree.
set -euo pipefail

CACHE_DIR="${OVERLAY_DEPS_CACHE:-/var/cache/overlay-deps}"
PREFIX="$CACHE_DIR/mingw64"
STAMP="$PREFIX/.complete-v1"

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev
  cmake ninja-build make nasm pkg-config dpkg-dev
  wine64 wine xvfb xdotool x11-utils x11-xserver-utils imagemagick
  libgl1-mesa-dri googletest python3
)

need_install=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need_install+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

enable_source_entries() {
  # Source entries mirror the machine's own binary entries, so no host is named here.
  local out=/etc/apt/sources.list.d/overlay-deb-src.sources
  [ -f "$out" ] && return 0
  local tmp
  tmp=$(mktemp)
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$tmp"
    "${sudo_cmd[@]}" cp "$tmp" "$out"
  fi
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -E 's/^deb /deb-src /' >"$tmp" || true
    [ -s "$tmp" ] && "${sudo_cmd[@]}" cp "$tmp" /etc/apt/sources.list.d/overlay-deb-src.list
  fi
  rm -f "$tmp"
  "${sudo_cmd[@]}" apt-get update -qq
}

if [ ${#need_install[@]} -gt 0 ] || [ ! -f "$STAMP" ]; then
  if [ ${#need_install[@]} -gt 0 ]; then
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need_install[@]}" >/dev/null
  fi
fi

[ -f "$STAMP" ] && exit 0

enable_source_entries
mkdir -p "$CACHE_DIR/src" "$PREFIX"
toolchain="$(cd "$(dirname "$0")/.." && pwd)/cmake/mingw-w64-x86_64.cmake"

fetch_source() {
  local pkg=$1
  local dir
  dir=$(find "$CACHE_DIR/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$CACHE_DIR/src" && apt-get source -qq "$pkg" >/dev/null 2>&1)
    dir=$(find "$CACHE_DIR/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" | head -n1)
  fi
  echo "$dir"
}

build_cmake_lib() {
  local src=$1; shift
  local bld="$CACHE_DIR/build/$(basename "$src")"
  cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" "$@" >/dev/null
  cmake --build "$bld" >/dev/null
  cmake --install "$bld" >/dev/null
}

png_src=$(fetch_source libpng1.6)
build_cmake_lib "$png_src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include \
  -DPNG_ARM_NEON=off -DSKIP_INSTALL_EXECUTABLES=ON

jpeg_src=$(fetch_source libjpeg-turbo)
build_cmake_lib "$jpeg_src" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON \
  -DCMAKE_ASM_NASM_COMPILER=nasm -DREQUIRE_SIMD=ON

touch "$STAMP"
