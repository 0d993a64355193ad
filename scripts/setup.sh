#!/usr/bin/env bash
# Installs everything the build and the tests need: Debian packages, and libpng and
# libjpeg-turbo cross-built for mingw-w64 from Debian's own source packages.
# Idempotent; the cross-built libraries are cached outside the source tree.
set -euo pipefail
source "$(dirname "$0")/common.sh"

PREFIX="$deps_cache/mingw64"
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
  step "adding source entries to apt's lists (/etc/apt/sources.list.d/overlay-deb-src.*)"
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
  logged "${sudo_cmd[@]}" apt-get update
}

if [ ${#need_install[@]} -gt 0 ]; then
  step "installing Debian packages: ${need_install[*]}"
  logged "${sudo_cmd[@]}" apt-get update
  logged "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${need_install[@]}"
fi

[ -f "$STAMP" ] && exit 0

enable_source_entries
mkdir -p "$deps_cache/src" "$PREFIX"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

source_dir() {
  find "$deps_cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n1
}

fetch_source() {
  [ -n "$(source_dir "$1")" ] && return 0
  step "fetching the source of $1 into $deps_cache/src"
  (cd "$deps_cache/src" && logged apt-get source "$1")
}

build_cmake_lib() {
  local src=$1; shift
  local bld="$deps_cache/build/$(basename "$src")"
  step "building $(basename "$src") for Windows into $PREFIX"
  logged cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" "$@"
  shown cmake --build "$bld"
  logged cmake --install "$bld"
}

fetch_source libpng1.6
png_src=$(source_dir libpng1.6)
build_cmake_lib "$png_src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include \
  -DPNG_ARM_NEON=off -DSKIP_INSTALL_EXECUTABLES=ON

fetch_source libjpeg-turbo
jpeg_src=$(source_dir libjpeg-turbo)
build_cmake_lib "$jpeg_src" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON \
  -DCMAKE_ASM_NASM_COMPILER=nasm -DREQUIRE_SIMD=ON

touch "$STAMP"
