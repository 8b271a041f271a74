#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing), then configures and
# builds one configuration, with warnings as errors:
#   release    (default) CMake's RelWithDebInfo type, in build/release
#   asan       Debug with AddressSanitizer + UBSan, in build/asan
#   optimized  CMake's Release type (-O3), in build/optimized
#   tsan       Release with ThreadSanitizer, in build/tsan (for the engine's tests)
# Targets named after the configuration are the only ones built (default: all of them).
# With SETUP_LOG=FILE the package, configure and build output goes to FILE instead, and
# the end of FILE is shown when a step fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
config="${1:-release}"
targets=("${@:2}")
if [ -n "${SETUP_LOG:-}" ]; then
  mkdir -p "$(dirname "$SETUP_LOG")"
  : >"$SETUP_LOG"
fi
# Runs a command, its output into SETUP_LOG when one is given; on failure shows the log's end.
step() {
  if [ -z "${SETUP_LOG:-}" ]; then "$@"; return; fi
  "$@" >>"$SETUP_LOG" 2>&1 && return
  echo "Setting up failed; the end of $SETUP_LOG:" >&2
  tail -n 40 "$SETUP_LOG" >&2
  exit 1
}

packages=(build-essential cmake ninja-build pkg-config
  libcairo2-dev libpng-dev libsdl2-dev libsdl2-mixer-dev libsqlite3-dev nlohmann-json3-dev
  libboost-stacktrace-dev libcli11-dev libbox2d-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  step $sudo_cmd apt-get update -qq
  step env DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

case "$config" in
  release) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON -DKORVEL_BUILD_BENCH=OFF) ;;
  optimized) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  tsan)    flags=(-DCMAKE_BUILD_TYPE=Release -DKORVEL_TSAN=ON -DKORVEL_BUILD_BENCH=OFF) ;;
  *) echo "usage: scripts/setup.sh [release|asan|optimized|tsan]" >&2; exit 2 ;;
esac
flags+=(-DKORVEL_WERROR=ON)
build="$here/build/$config"
target_args=()
[ "${#targets[@]}" -eq 0 ] || target_args=(--target "${targets[@]}")
if [ -z "${SETUP_LOG:-}" ]; then
  cmake -S "$here" -B "$build" -G Ninja "${flags[@]}" >/dev/null
else
  step cmake -S "$here" -B "$build" -G Ninja "${flags[@]}"
fi
step cmake --build "$build" -j "$(nproc)" "${target_args[@]}"
