#!/usr/bin/env bash
# Plays the real program on a virtual screen from the first start to the exit, then checks what
# it left behind: the settings file and a saved game.
# usage: run_e2e.sh BUILD_DIR
#
# The program runs with real waits (effects, pauses, the exit tune), so every step waits for
# what the screen shows rather than for a fixed time. There is no window manager: windows are
# found by process and name, and the keyboard focus is set on them by hand.
set -uo pipefail

if [[ $# -ne 1 || ! -d $1 ]]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
app=$build/tarvolin
failure_shot=$build/e2e-failure.png

missing=()
for tool in Xvfb:xvfb xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || missing+=(" ${tool%%:*} (Debian package ${tool##*:})")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  (IFS=,; echo "e2e: FAILED: missing tools:${missing[*]}. scripts/setup.sh installs them." >&2)
  exit 1
fi
if [[ ! -x $app ]]; then
  echo "e2e: FAILED: $app is not built" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvolin-e2e.XXXXXX")
folder=$work/folder        # the program folder: TARVOLIN.INI and the saved game
runtime=$work/runtime      # a private runtime folder, so a copy of the game already running elsewhere
                           # (which would take this start over as a second copy) stays out of it
mkdir -p "$folder" "$runtime" "$work/config"
chmod 700 "$runtime"
ini=$folder/TARVOLIN.INI
game_name=e2e.POK
game=$folder/$game_name
log=$work/program.log
started=$(date +%s)

xvfb_pid=""
app_pid=""
main=""
rm -f "$failure_shot"

cleanup() {
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    sleep 0.2
    kill -9 "$app_pid" 2>/dev/null
  fi
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# A signal (CTest's timeout, Ctrl+C) still takes Xvfb and the program down with the script.
trap 'exit 1' INT TERM HUP

step() { echo "e2e: $(($(date +%s) - started))s: $*"; }

x() { timeout 10 xdotool "$@"; }

# The visible windows of the program, one per line: id, size, name.
windows() {
  [[ -n $app_pid ]] || return 0
  local w
  for w in $(x search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    printf '%s\t%s\t%s\n' "$w" "$(size_of "$w")" "$(x getwindowname "$w" 2>/dev/null)"
  done
}

size_of() { x getwindowgeometry "$1" 2>/dev/null | sed -n 's/^ *Geometry: *//p'; }

fail() {
  echo "e2e: FAILED after $(($(date +%s) - started))s: $*" >&2
  if [[ -n ${DISPLAY:-} ]]; then
    echo "--- visible windows of the program:" >&2
    windows >&2
    import -window root "$failure_shot" 2>/dev/null && echo "--- screenshot: $failure_shot" >&2
  fi
  if [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null; then echo "--- the program is not running" >&2; fi
  echo "--- program output:" >&2
  tail -n 40 "$log" >&2 2>/dev/null
  echo "--- $ini:" >&2
  cat "$ini" >&2 2>/dev/null || echo "(none)" >&2
  echo "--- $game:" >&2
  cat -A "$game" >&2 2>/dev/null || echo "(none)" >&2
  exit 1
}

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails the test when the
# time runs out or the program has ended.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  while ! "$@"; do
    if [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null; then fail "the program ended while waiting for $what"; fi
    (($(date +%s%N) < deadline)) || fail "no $what within ${seconds}s"
    # Ends well inside CTest's timeout, so the failure report is written rather than cut off.
    (($(date +%s) - started < 100)) || fail "still waiting for $what after 100s in all"
    sleep 0.1
  done
}

# The first visible window whose name matches the pattern (and that is not the main window).
find_window() {
  windows | awk -F'\t' -v pattern="$1" -v main="$main" '$1 != main && $3 ~ pattern { print $1; exit }'
}
window_shown() { [[ -n $(find_window "$1") ]]; }
window_gone() { [[ -z $(find_window "$1") ]]; }
splash() { windows | awk -F'\t' '$2 == "576x432" { print $1; exit }'; }
splash_shown() { [[ -n $(splash) ]]; }
splash_gone() { [[ -z $(splash) ]]; }
# Open menus are windows of their own, named like the program.
menu_open() { window_shown '^Tarvolin$'; }
menu_closed() { window_gone '^Tarvolin$'; }
file_exists() { [[ -s $1 ]]; }

# Keys go to the window that has the focus; without a window manager nobody gives it back when
# a dialog closes, so every key is sent after the focus is put where it belongs.
press() {
  local window=$1
  shift
  x windowfocus --sync "$window" || fail "cannot focus window $window"
  x key --delay 60 "$@" || fail "xdotool key $* failed"
}

# A fingerprint of a rectangle of the main window, in table coordinates of the 640 x 480 layout.
region() {
  import -window "$main" -crop "$3x$4+$1+$(($2 + menu_height))" +repage rgb:- 2>/dev/null | md5sum | cut -c1-32
}
region_is() { [[ $(region "$1" "$2" "$3" "$4") == "$5" ]]; }
region_is_not() { ! region_is "$@"; }

ini_value() {  # section key: the value in the settings file, sections and keys in any case
  tr -d '\r' <"$ini" | awk -v section="$1" -v key="$2" '
    /^\[/ { inside = tolower($0) == "[" tolower(section) "]"; next }
    inside { i = index($0, "="); if (i > 0 && tolower(substr($0, 1, i - 1)) == tolower(key)) { print substr($0, i + 1); exit } }'
}

start_program() {
  : >"$log"
  env -u TARVOLIN_INSTANT -u TARVOLIN_FOLDER QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/config" \
    "$app" --folder "$folder" >>"$log" 2>&1 &
  app_pid=$!
  main=""
}

main_window() { windows | awk -F'\t' '$3 ~ /^Tarvolin - / { print $1; exit }'; }
main_shown() { main=$(main_window); [[ -n $main ]]; }

# From the start to the table taking keys: the splash's OK. The colour-depth check passes at
# every depth, so no warning follows on the virtual screen's 24 bits per pixel.
start_and_dismiss_splash() {
  start_program
  wait_until 30 "main window" main_shown
  wait_until 10 "splash window" splash_shown
  # The OK button is enabled at the end of the start-up, which is also when the program first
  # reads its keys; a Return that came too early is repeated.
  local tries=0 window t
  while window=$(splash) && [[ -n $window ]]; do
    ((tries++ < 5)) || fail "the splash window does not close on Return"
    x windowfocus --sync "$window" && x key Return
    t=0
    while splash_shown && ((t++ < 30)); do sleep 0.1; done
  done
  sleep 1
  window_gone '^Tarvolin$' || fail "a message box titled Tarvolin followed the splash"
}

wait_for_exit() {
  local t=0
  while kill -0 "$app_pid" 2>/dev/null; do
    ((t++ < 300)) || fail "the program did not end within 30s of Ctrl+X"
    sleep 0.1
  done
  wait "$app_pid"
  local rc=$?
  app_pid=""
  [[ $rc -eq 0 ]] || fail "the program ended with exit code $rc"
}

# ------------------------------------------------------------------------------------------
step "starting Xvfb"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$(tr -dc 0-9 <"$work/display")

step "first start on an empty folder (display $DISPLAY)"
start_and_dismiss_splash
size_640=$(size_of "$main")
menu_height=$((${size_640#*x} - 426))
((menu_height > 0 && menu_height < 60)) || fail "unexpected main window size $size_640 at 640 x 480"

# Rectangles of the 640 x 480 layout: the bet digits, the first Hold button, the first "HELD"
# marker and the first card.
bet_box=(552 82 64 35)
hold_box=(23 332 67 24)
held_box=(11 187 94 24)
card_box=(22 224 68 96)
bet_zero=$(region "${bet_box[@]}")
hold_disabled=$(region "${hold_box[@]}")
held_empty=$(region "${held_box[@]}")
card_back=$(region "${card_box[@]}")

step "bet \$1"
press "$main" plus
wait_until 10 "bet shown after +" region_is_not "${bet_box[@]}" "$bet_zero"

step "deal"
press "$main" d
# The Hold buttons are enabled as the last act of the deal.
wait_until 30 "enabled Hold buttons after the deal" region_is_not "${hold_box[@]}" "$hold_disabled"
region_is_not "${card_box[@]}" "$card_back" || fail "the first card still shows its back after the deal"

step "hold the first card"
press "$main" 1
wait_until 10 "HELD marker after 1" region_is_not "${held_box[@]}" "$held_empty"

step "draw"
press "$main" d
# The round ends with the reset, which puts the bet back to 0 (a win is counted into the cash
# first, a dollar at a time).
wait_until 60 "end of the round (bet back to 0)" region_is "${bet_box[@]}" "$bet_zero"
wait_until 10 "disabled Hold buttons after the round" region_is "${hold_box[@]}" "$hold_disabled"

step "open and close Monitor Resources"
# "Double D&raw" and "Monitor &Resources..." share their mnemonic: the second R reaches the dialog.
press "$main" alt+o
wait_until 10 "Options menu" menu_open
x key --delay 100 r r Return
wait_until 15 "Monitor Resources dialog" window_shown '^Monitor Resources$'
# Return only moves on between its boxes; closing the window is its cancel.
press "$(find_window '^Monitor Resources$')" Escape
wait_until 10 "closing of Monitor Resources" window_gone '^Monitor Resources$'

step "switch to 800 x 600"
press "$main" alt+r
wait_until 10 "Resize menu" menu_open
x key --delay 100 Down Return
wait_until 10 "closing of the Resize menu" menu_closed
resized() { [[ $(size_of "$main") != "$size_640" ]]; }
wait_until 10 "new window size" resized
size_800=$(size_of "$main")
width=${size_800%x*}
((width >= 780 && width <= 800)) || fail "window is $size_800 after choosing 800 x 600 (was $size_640)"

step "tick Save Options On Exit and Save Size on Exit"
press "$main" alt+o
wait_until 10 "Options menu" menu_open
x key x
wait_until 10 "closing of the Options menu" menu_closed
press "$main" alt+r
wait_until 10 "Resize menu" menu_open
x key x
wait_until 10 "closing of the Resize menu" menu_closed

step "save the game as $game_name"
press "$main" ctrl+s
wait_until 15 "Save As dialog" window_shown '^Save As$'
# The dialog opens in the program folder, the current folder of the program.
save_dialog=$(find_window '^Save As$')
x windowfocus --sync "$save_dialog"
x type --delay 40 "$game_name"
press "$save_dialog" Return
wait_until 10 "game file $game" file_exists "$game"
wait_until 10 "closing of the Save As dialog" window_gone '^Save As$'

step "exit with Ctrl+X"
press "$main" ctrl+x
wait_for_exit
played=$(($(date +%s) - started))

# ------------------------------------------------------------------------------------------
step "checking $ini"
[[ -s $ini ]] || fail "no settings file"
expect_ini() {  # section key expected-value
  local v
  v=$(ini_value "$1" "$2")
  [[ $v == "$3" ]] || fail "[$1] $2 is '${v}', expected '$3'"
}
expect_ini Settings SaveOptionsOnExit -1
expect_ini Settings SaveSizeOnExit -1
expect_ini Settings Resize 800X600
expect_ini Settings Steps 200
# Save Options wrote these at the exit: nothing else writes them on a fresh folder.
expect_ini Settings DoubleDraw 0
expect_ini Settings DoubleDown 0
expect_ini Settings Flip 0
expect_ini Settings WipeNo 31
expect_ini Settings Cardback 1
expect_ini Settings Background 32768
for key in Text PayoutTableText Bets Cash Credits DelayFactor SizeFactor FastEffects SlowEffects; do
  [[ $(ini_value Settings "$key") =~ ^-?[0-9]+$ ]] || fail "[Settings] $key is '$(ini_value Settings "$key")', expected a number"
done
[[ -n $(ini_value Settings Font) ]] || fail "[Settings] Font is missing"
for key in Option Volume Speed Pitch; do
  [[ $(ini_value Sound "$key") =~ ^-?[0-9]+$ ]] || fail "[Sound] $key is '$(ini_value Sound "$key")', expected a number"
done

step "checking $game"
lines=$(wc -l <"$game")
[[ $lines -eq 2 ]] || fail "the game file has $lines lines, expected 2"
[[ $(tr -cd '\r' <"$game" | wc -c) -eq 2 && $(head -n 1 "$game") == *$'\r' && $(tail -n 1 "$game") == *$'\r' ]] ||
  fail "the game file's lines do not end in CR LF"
IFS=, read -r -a one < <(sed -n 1p "$game" | tr -d '\r')
IFS=, read -r -a two < <(sed -n 2p "$game" | tr -d '\r')
[[ ${#one[@]} -eq 16 ]] || fail "line 1 has ${#one[@]} values, expected 16"
[[ ${#two[@]} -eq 15 ]] || fail "line 2 has ${#two[@]} values, expected 15"
for i in 0 1 2 3 4 5 6 7 8 9 10 11 13 14 15; do
  [[ ${one[i]} =~ ^-?[0-9]+$ ]] || fail "line 1 value $((i + 1)) is '${one[i]}', expected a whole number"
done
cash=${one[0]} bet=${one[1]} hands_played=${one[2]} game_id=${one[3]} elapsed=${one[12]} hands_won=${one[13]}
[[ $game_id -eq 1 ]] || fail "game number $game_id, expected 1 (Jacks or Better)"
[[ $bet -eq 0 && $hands_played -eq 1 ]] || fail "bet $bet and $hands_played hands played after one round, expected 0 and 1"
[[ ${one[14]} -eq 0 && ${one[15]} -eq 0 ]] || fail "Double or Nothing was never played, yet the file counts ${one[14]}/${one[15]}"
# $1 bet, so the cash is 999, or 999 plus a Jacks or Better payout at $1 when the hand won.
case "$hands_won:$((cash - 999))" in
  0:0 | 1:1 | 1:2 | 1:3 | 1:4 | 1:6 | 1:9 | 1:25 | 1:50 | 1:250) ;;
  *) fail "cash $cash with $hands_won hands won does not fit one round at \$1" ;;
esac
# The playing time is in days; the clock ran from the bet to the save.
awk -v e="$elapsed" -v most="$played" 'BEGIN { s = e * 86400; exit !(e ~ /^[0-9.]+([eE][-+]?[0-9]+)?$/ && s > 0 && s <= most) }' ||
  fail "playing time '$elapsed' days is not between 0 and the ${played}s this test has run"
for i in 0 1 2 3 4 5 6 7 8 12 13 14; do
  [[ ${two[i]} =~ ^-?[0-9]+$ ]] || fail "line 2 value $((i + 1)) is '${two[i]}', expected a whole number"
done
[[ ${two[11]} == '"800X600"' ]] || fail "window size ${two[11]} in the game file, expected \"800X600\""
[[ ${two[12]} -eq 200 ]] || fail "steps ${two[12]} in the game file, expected 200"
# The options in the game and in the settings file come from the same window.
[[ ${two[0]} == "$(ini_value Settings Background)" && ${two[1]} == "$(ini_value Settings Text)" &&
   ${two[2]} == "$(ini_value Settings PayoutTableText)" ]] || fail "the game file's colours differ from the settings file's"
[[ ${two[9]} == "\"$(ini_value Settings Font)\"" ]] || fail "font ${two[9]} in the game file, $(ini_value Settings Font) in the settings file"
[[ ${two[6]} == "$(ini_value Settings DelayFactor)" && ${two[8]} == "$(ini_value Settings WipeNo)" ]] ||
  fail "the game file's effect settings differ from the settings file's"

# ------------------------------------------------------------------------------------------
step "second start: the saved size is applied"
start_and_dismiss_splash
[[ $(size_of "$main") == "$size_800" ]] || fail "second start at $(size_of "$main"), expected the saved $size_800"
press "$main" ctrl+x
wait_for_exit
expect_ini Settings Resize 800X600
expect_ini Settings SaveOptionsOnExit -1

step "passed (cash $cash, hands won $hands_won/$hands_played)"
