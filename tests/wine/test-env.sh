#!/usr/bin/env bash
# Starts or stops the tests' own X display and wineserver; never touches the person's.
# Usage: test-env.sh start|stop BUILD_DIR
set -euo pipefail
action=$1
build_dir=$2
env_dir="$build_dir/test-env"
export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
here=$(cd "$(dirname "$0")" && pwd)

stop() {
  if [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  if [ -f "$env_dir/xvfb.pid" ]; then
    kill "$(cat "$env_dir/xvfb.pid")" >/dev/null 2>&1 || true
  fi
  rm -rf "$env_dir"
}

start() {
  stop
  mkdir -p "$env_dir"
  # Nothing started from here may hold on to ctest's output pipe, or ctest waits for ever.
  exec 3>&1 4>&2 >"$env_dir/start.log" 2>&1
  # Make the prefix first, while no display is set.
  "$here/run-in-wine.sh" "$build_dir" cmd /c exit 0 3>&- 4>&- || true
  wineserver -k >/dev/null 2>&1 || true
  local fifo="$env_dir/displayfd"
  mkfifo "$fifo"
  setsid Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    5>"$fifo" 3>&- 4>&- </dev/null >"$env_dir/xvfb.log" 2>&1 &
  echo $! >"$env_dir/xvfb.pid"
  local display=""
  read -r -t 20 display <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$display" ]; then
    cat "$env_dir/start.log" "$env_dir/xvfb.log" >&4
    echo "Xvfb did not start" >&4
    exit 1
  fi
  echo "$display" >"$env_dir/display"
  DISPLAY=":$display" setsid wineserver -p 3>&- 4>&- </dev/null >/dev/null 2>&1 &
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop BUILD_DIR" >&2; exit 2 ;;
esac
