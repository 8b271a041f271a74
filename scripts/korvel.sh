#!/usr/bin/env bash
# Sets up and builds the program alone (the `korvel` target of the release build, not the
# tests or the benchmarks), then runs it with the given arguments. The build's output
# goes to build/release/korvel-build.log; its end is shown when the build fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
log="$here/build/release/korvel-build.log"
[ -x "$here/build/release/korvel" ] ||
  echo "Building the program in build/release (the first build takes some minutes; output in $log) ..." >&2
SETUP_LOG="$log" "$here/scripts/setup.sh" release korvel >&2
exec "$here/build/release/korvel" "$@"
