#!/usr/bin/env bash
# Times every card transition and the exploding window on a real window of a virtual screen
# (tarvolin-tool screen-timing under a private Xvfb) and prints the tables of
# docs/effects-timing.md. Arguments go to screen-timing (--size-factor S, --delay-factor D,
# --effect N ...).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVOLIN_BUILD_DIR:-$here/build}"
tool="$build/tarvolin-tool"
[[ -x $tool ]] || { echo "measure_effects: build first ($tool is missing)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "measure_effects: Xvfb is missing (scripts/setup.sh installs it)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvolin-timing.XXXXXX")
xvfb_pid=""
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "measure_effects: Xvfb did not start" >&2; exit 1; }
mkdir -m 700 "$work/runtime"
DISPLAY=:$(tr -dc 0-9 <"$work/display") XDG_RUNTIME_DIR="$work/runtime" "$tool" screen-timing "$@"
