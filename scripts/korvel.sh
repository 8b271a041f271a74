#!/usr/bin/env bash
# Sets up and builds the program (release), then runs it with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" release >&2
exec "$here/build/release/korvel" "$@"
