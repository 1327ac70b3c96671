#!/usr/bin/env bash
# Opens a dialog of the real program on a virtual screen with the slowest exploding effect and
# grabs the screen while it explodes: the grabs must show rectangles of the dialog's shape,
# centred on it, smaller than it, and growing from grab to grab.
# usage: explode_on_screen.sh BUILD_DIR
set -uo pipefail

if [[ $# -ne 1 || ! -d $1 ]]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
app=$build/tarvolin
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "explode: FAILED: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[[ -x $app ]] || { echo "explode: FAILED: $app is not built" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvolin-explode.XXXXXX")
folder=$work/folder
runtime=$work/runtime
mkdir -p "$folder" "$runtime" "$work/config" "$work/frames"
chmod 700 "$runtime"
# The slowest explosion; no colour-depth warning at the start.
printf '[Settings]\r\nSteps=2000\r\nColorsWarning=-1\r\n' >"$folder/TARVOLIN.INI"
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && sleep 0.2 && kill -9 "$app_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "explode: FAILED: $*" >&2
  tail -n 20 "$work/program.log" >&2 2>/dev/null
  exit 1
}
x() { timeout 10 xdotool "$@"; }
# wait_for SECONDS COMMAND...: polls COMMAND every 20 ms until it succeeds.
wait_for() {
  local tries=$(($1 * 50))
  shift
  while ! "$@"; do ((tries-- > 0)) || return 1; sleep 0.02; done
}
window_named() { x search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n 1; }
shown() { [[ -n $(window_named "$1") ]]; }

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(tr -dc 0-9 <"$work/display")

env -u TARVOLIN_INSTANT -u TARVOLIN_FOLDER QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  TARVOLIN_NO_SPEECH=1 XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/config" \
  "$app" --folder "$folder" >"$work/program.log" 2>&1 &
app_pid=$!
wait_for 30 shown '^Tarvolin - ' || fail "no main window"
main=$(window_named "^Tarvolin - ")
# The splash window (576 x 432) takes Return once the start-up has ended; Return until it is gone.
splash() {
  local w
  for w in $(x search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    [[ $(x getwindowgeometry "$w" | sed -n 's/^ *Geometry: *//p') == 576x432 ]] && echo "$w"
  done | head -n 1
}
splash_shown() { [[ -n $(splash) ]]; }
wait_for 10 splash_shown || fail "no splash window"
for _ in 1 2 3 4 5 6 7 8 9 10; do
  w=$(splash)
  [[ -z $w ]] && break
  x windowfocus --sync "$w" && x key Return
  sleep 0.3
done
[[ -z $(splash) ]] || fail "the splash window does not close"

main=$(window_named '^Tarvolin - ')
# Effects, Exploding Effect...: the dialog explodes for two seconds while the screen is grabbed.
x windowfocus --sync "$main" || fail "cannot focus the main window"
x key alt+e || fail "cannot open the Effects menu"
sleep 0.3
x key e
frames=0
while ! shown '^Exploding Effect$' && ((frames < 400)); do
  import -window root "$work/frames/$(printf %04d $frames).ppm" 2>/dev/null && ((frames++))
  [[ -n ${KEEP_FRAMES:-} ]] && cp "$work/frames/$(printf %04d $((frames - 1))).ppm" "$KEEP_FRAMES/" 2>/dev/null
done
wait_for 5 shown '^Exploding Effect$' || fail "the Exploding Effect dialog did not open"
eval "$(x getwindowgeometry --shell "$(window_named '^Exploding Effect$')")"
dw=$WIDTH dh=$HEIGHT cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
echo "explode: dialog ${dw}x${dh} at $X,$Y; $frames grabs while it exploded"

# colours LINE: the hex colours of a 1-pixel line of a grab, one per line.
colours() { convert "$1" -crop "$2" +repage txt:- | sed -n '2,$ s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'; }
# span FRAME GEOMETRY CENTRE: from the line's centre outwards, the first pixel of another
# colour on either side; prints "low high" when both are black, nothing otherwise.
span() {
  colours "$1" "$2" | awk -v c="$3" '
    { col[NR - 1] = $1 } END {
      inner = col[c]; if (inner == "000000") exit
      for (lo = c; lo > 0 && col[lo] == inner; lo--) ;
      for (hi = c; hi < NR - 1 && col[hi] == inner; hi++) ;
      if (col[lo] == "000000" && col[hi] == "000000") print lo, hi
    }'
}

last=0 seen=0 sizes=""
for f in "$work"/frames/*.ppm; do
  read -r l r < <(span "$f" "1024x1+0+$cy" "$cx") || continue
  read -r t b < <(span "$f" "1x768+$cx+0" "$cy") || continue
  w=$((r - l + 1)) h=$((b - t + 1))
  # Centred on the dialog (to a pixel of rounding), smaller than it, of its shape (within 10 %
  # and two pixels of rounding).
  (( (l + r) / 2 - cx <= 1 && cx - (l + r) / 2 <= 1 && (t + b) / 2 - cy <= 1 && cy - (t + b) / 2 <= 1 )) || continue
  (( w < dw - 2 && h < dh - 2 && w > 4 )) || continue
  (( 100 * (w * dh - h * dw) <= 10 * dw * h + 200 * dh && 100 * (h * dw - w * dh) <= 10 * dw * h + 200 * dh )) || continue
  (( w >= last )) || fail "rectangle $w x $h after one of width $last: it does not grow"
  ((w > last)) && ((seen++))
  last=$w
  sizes+=" ${w}x${h}"
done
echo "explode: intermediate rectangles:$sizes"
((seen >= 5)) || fail "only $seen rectangles of different sizes were seen on the screen (want 5 or more)"
echo "explode: passed"
