# Sourced by the other scripts: where things are, and how each step is announced and logged.
# The full output of every step goes to one log in the build folder; the terminal shows one
# line as each step starts, and the builds' own progress.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(realpath -m "${OVERLAY_BUILD_DIR:-$root/build}")
deps_cache="${OVERLAY_DEPS_CACHE:-/var/cache/overlay-deps}"
log="$build_dir/build.log"
mkdir -p "$build_dir"

step() {
  printf '==> %s\n' "$*"
  printf '\n==> %s\n' "$*" >>"$log"
}

failed() {
  echo "failed: $*" >&2
  echo "the full log: $log" >&2
  exit 1
}

# Runs a command whose output only the log needs.
logged() {
  "$@" >>"$log" 2>&1 || failed "$*"
}

# Runs a build and shows its progress as well as logging it.
shown() {
  "$@" 2>&1 | tee -a "$log" || failed "$*"
}
