#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing), then configures and
# builds one configuration, with warnings as errors:
#   release    (default) CMake's RelWithDebInfo type, in build/release
#   asan       Debug with AddressSanitizer + UBSan, in build/asan
#   optimized  CMake's Release type (-O3), in build/optimized
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
config="${1:-release}"

packages=(build-essential cmake ninja-build pkg-config
  libcairo2-dev libsdl2-dev libsdl2-mixer-dev libsqlite3-dev nlohmann-json3-dev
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
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

case "$config" in
  release) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON -DKORVEL_BUILD_BENCH=OFF) ;;
  optimized) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "usage: scripts/setup.sh [release|asan|optimized]" >&2; exit 2 ;;
esac
flags+=(-DKORVEL_WERROR=ON)
build="$here/build/$config"
cmake -S "$here" -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
