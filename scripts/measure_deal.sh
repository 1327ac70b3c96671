#!/usr/bin/env bash
# Times deals of the real program on a virtual screen at every layout: for each layout and
# effect, the program is started, bets $1 and deals; the deal lasts from the key to the last
# change of the window (the five cards and their pauses), and the program's processor time is
# read from /proc over the same deal.
# usage: measure_deal.sh [EFFECT ...]   (default: 1 and 36)
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVOLIN_BUILD_DIR:-$here/build}"
app=$build/tarvolin
[[ -x $app ]] || { echo "measure_deal: build first ($app is missing)" >&2; exit 1; }
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "measure_deal: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
effects=("$@")
[[ ${#effects[@]} -gt 0 ]] || effects=(1 36)
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvolin-deal.XXXXXX")
xvfb_pid="" app_pid=""
cleanup() {
  [[ -n $app_pid ]] && kill -9 "$app_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(tr -dc 0-9 <"$work/display")
x() { timeout 10 xdotool "$@"; }
now() { date +%s.%N; }
ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
hz=$(getconf CLK_TCK)
visible() { x search --onlyvisible --pid "$app_pid" 2>/dev/null; }
window_of_size() { for w in $(visible); do [[ $(x getwindowgeometry "$w" | sed -n 's/^ *Geometry: *//p') == "$1" ]] && echo "$w"; done | head -n 1; }

echo "| Layout | Effect | Deal, s | Processor time, s | Share |"
echo "|---|---|---|---|---|"
for layout in 640X480 800X600 1024X768 1280X1024; do
  for effect in "${effects[@]}"; do
    folder=$work/f-$layout-$effect runtime=$work/r-$layout-$effect
    mkdir -p "$folder" "$runtime" && chmod 700 "$runtime"
    printf '[Settings]\r\nResize=%s\r\nWipeNo=%s\r\nSteps=0\r\nColorsWarning=-1\r\n' "$layout" "$effect" >"$folder/TARVOLIN.INI"
    env -u TARVOLIN_INSTANT QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy TARVOLIN_NO_SPEECH=1 \
      XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/config" "$app" --folder "$folder" >/dev/null 2>&1 &
    app_pid=$!
    splash=""
    for _ in $(seq 200); do splash=$(window_of_size 576x432); [[ -n $splash ]] && break; sleep 0.05; done
    for _ in $(seq 20); do
      [[ -z $(window_of_size 576x432) ]] && break
      x windowfocus --sync "$splash" 2>/dev/null && x key Return
      sleep 0.3
    done
    main=$(x search --onlyvisible --pid "$app_pid" --name '^Tarvolin - ' | head -n 1)
    x windowfocus --sync "$main" && x key plus
    sleep 1
    # The table above the statistics line, whose clock changes every second.
    geometry=$(x getwindowgeometry "$main" | sed -n 's/^ *Geometry: *//p')
    crop="${geometry%x*}x$((${geometry#*x} * 17 / 20))+0+0"
    shot() { import -window "$main" -crop "$crop" rgb:- 2>/dev/null | md5sum; }
    before=$(shot)
    t0=$(now) c0=$(ticks)
    x key d
    last=$t0 previous=$before
    while :; do
      s=$(shot) t=$(now)
      [[ $s != "$previous" ]] && last=$t previous=$s
      awk -v t="$t" -v l="$last" 'BEGIN { exit !(t - l > 1.5) }' && break
      awk -v t="$t" -v l="$t0" 'BEGIN { exit !(t - l > 60) }' && { echo "measure_deal: no end of the deal within 60 s" >&2; break; }
    done
    c1=$(ticks)
    awk -v l="$layout" -v e="$effect" -v t0="$t0" -v t1="$last" -v c="$((c1 - c0))" -v hz="$hz" \
      'BEGIN { d = t1 - t0; printf "| %s | %s | %.2f | %.2f | %.0f %% |\n", l, e, d, c / hz, 100 * c / hz / d }'
    kill "$app_pid" 2>/dev/null; sleep 0.3; kill -9 "$app_pid" 2>/dev/null; app_pid=""
  done
done
