#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's private prefix, on the test display
# when one is up. Usage: run-in-wine.sh BUILD_DIR PROGRAM [ARGS...]
set -euo pipefail
build_dir=$1; shift

export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Mesa's software renderer otherwise keeps a thread per core and wakes them all for every
# small frame; drawing on the calling thread does the same for half the CPU.
export LP_NUM_THREADS=0
unset WINELOADERNOEXEC || true

prepare_prefix() {
  [ -f "$WINEPREFIX/.overlay-ready-2" ] && return 0
  mkdir -p "$build_dir"
  exec 9>"$build_dir/.wineprefix.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.overlay-ready-2" ]; then
    DISPLAY= wineboot -i >/dev/null 2>&1 || true
    # Without this, Wine's Direct3D command-stream thread spins a whole core.
    DISPLAY= wine reg add 'HKCU\Software\Wine\Direct3D' /v csmt /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # A crash that nothing handles must end the program, not wait for ever in a crash dialog.
    DISPLAY= wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w || true
    touch "$WINEPREFIX/.overlay-ready-2"
  fi
  flock -u 9
}
prepare_prefix

if [ -f "$build_dir/test-env/display" ]; then
  export DISPLAY=":$(cat "$build_dir/test-env/display")"
fi

# Wine's helper processes (services, the desktop) outlive the program and inherit its
# output handles; behind files, they cannot keep the caller's pipes open.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
set +e
wine "$@" </dev/null >"$out" 2>"$err"
status=$?
set -e
cat "$out"
cat "$err" >&2
exit $status
