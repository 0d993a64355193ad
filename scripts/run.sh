#!/usr/bin/env bash
# Builds and starts the template overlay (or, with the argument "chart", the chart overlay)
# from its run folder, the program beside its settings folder. With no DISPLAY it runs the
# overlay on a private X display, saves a screenshot and prints where it is. Exits with the
# program's own status.
set -euo pipefail
source "$(dirname "$0")/common.sh"
which=${1:-template}
case "$which" in
  template|chart) ;;
  *) echo "usage: $0 [template|chart]" >&2; exit 2 ;;
esac
bash "$root/scripts/build.sh"
if [ ! -f "$build_dir/wineprefix/.overlay-ready-2" ]; then
  step "preparing Wine's private prefix in $build_dir/wineprefix"
  DISPLAY= logged "$root/tests/wine/run-in-wine.sh" "$build_dir" cmd /c exit 0
fi
exec python3 "$root/scripts/run_overlay.py" "$build_dir" "$which"
