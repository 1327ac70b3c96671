#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
build="${TARVOLIN_BUILD_DIR:-$here/build}"
if [ -x "$build/tarvolin" ]; then
  exec "$build/tarvolin" "$@"
fi
echo "The window is not built yet; starting the command-line companion instead." >&2
exec "$build/tarvolin-tool" "${@:---help}"
