#!/usr/bin/env bash
# Builds and starts the template overlay (or, with the argument "chart", the chart overlay)
# from a run folder holding the program and its settings folder. With no DISPLAY it runs the
# overlay on a private X display, saves a screenshot and prints where it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-template}
case "$which" in
  template|chart) ;;
  *) echo "usage: $0 [template|chart]" >&2; exit 2 ;;
esac
if ! build_log=$(bash "$root/scripts/build.sh" 2>&1); then
  echo "$build_log" >&2
  exit 1
fi
build_dir="${OVERLAY_BUILD_DIR:-$root/build}"
run_dir="$build_dir/run/$which"
mkdir -p "$run_dir"
cp "$build_dir/bin/$which-overlay.exe" "$run_dir/"
if [ ! -f "$build_dir/wineprefix/.overlay-ready-2" ]; then
  DISPLAY= "$root/tests/wine/run-in-wine.sh" "$build_dir" cmd /c exit 0
fi
exec python3 "$root/scripts/run_overlay.py" "$build_dir" "$which"
