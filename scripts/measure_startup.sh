#!/usr/bin/env bash
# Measures the time from program start to a usable main window, the processor time of the first
# 4 s, the memory the program holds while idle and the processor time it takes while idle, on a
# virtual screen (Xvfb), with the default settings (a fresh folder) and the SoundFont the game
# would load (TARVOLIN_SOUNDFONT, else Debian's default-GM.sf2).
# usage: scripts/measure_startup.sh [--midi-events] [BUILD_DIR]   (runs 5 starts; prints the
#        figures). --midi-events starts with MIDI/WAV event sounds switched on. The environment
#        passes on: SDL_AUDIODRIVER=dummy measures with an open device, PULSE_SERVER a server.
set -euo pipefail
midi_events=0
if [ "${1:-}" = --midi-events ]; then
  midi_events=1
  shift
fi
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${TARVOLIN_BUILD_DIR:-$here/build}}"
folder="$(mktemp -d)"
if [ "$midi_events" = 1 ]; then printf '[Sound]\r\nEventsEnabled=-1\r\n' >"$folder/TARVOLIN.INI"; fi
# A runtime folder of its own, so that a copy of the game running elsewhere does not take these
# starts over as second copies.
mkdir -m 700 "$folder/runtime"
export XDG_RUNTIME_DIR="$folder/runtime"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 2>/dev/null)
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$folder"' EXIT
read -r -t 10 display_number <&3
export DISPLAY=:$display_number
font="${TARVOLIN_SOUNDFONT:-/usr/share/sounds/sf2/default-GM.sf2}"
if [ -e "$font" ]; then
  echo "SoundFont: $(readlink -f "$font") ($(( $(stat -L -c %s "$font") / 1000000 )) MB)"
fi
ticks=$(getconf CLK_TCK)
for run in 1 2 3 4 5; do
  start=$(date +%s%3N)
  TARVOLIN_REPORT_STARTUP=1 "$build/tarvolin" --folder "$folder" 2>"$folder/err.txt" &
  pid=$!
  for _ in $(seq 1 100); do grep -q '^usable' "$folder/err.txt" && break; sleep 0.05; done
  usable=$(grep '^usable' "$folder/err.txt" | awk '{print $2}')
  echo "start to usable window: $((usable - start)) ms"
  if [ "$run" = 5 ]; then
    now=$(date +%s%3N)
    sleep "$(awk -v ms=$((4000 - (now - start))) 'BEGIN { print (ms > 0 ? ms : 0) / 1000 }')"
    cpu=$(awk '{print $14 + $15}' /proc/$pid/stat)
    echo "processor time in the first 4 s: $(( cpu * 1000 / ticks )) ms"
    grep -E '^VmRSS' /proc/$pid/status | sed 's/^/memory after 4 s: /'
    cpu0=$(awk '{print $14 + $15}' /proc/$pid/stat)
    sleep 10
    cpu1=$(awk '{print $14 + $15}' /proc/$pid/stat)
    echo "idle processor time over 10 s: $(( (cpu1 - cpu0) * 1000 / ticks )) ms"
    grep -E '^VmRSS' /proc/$pid/status | sed 's/^/idle memory: /'
  fi
  kill $pid; wait $pid 2>/dev/null || true
done
