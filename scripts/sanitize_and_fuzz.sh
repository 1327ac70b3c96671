#!/usr/bin/env bash
# The checks that keep the hostile-input work so: the whole test suite built with the address
# and undefined-behaviour sanitizers, then a short run of every fuzz target on its seeds.
#   TARVOLIN_FUZZ_SECONDS  seconds per fuzz target (default 20; the README says how to run longer)
#   TARVOLIN_SKIP_SANITIZE=1 / TARVOLIN_SKIP_FUZZ=1  leave out a half
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
seconds="${TARVOLIN_FUZZ_SECONDS:-20}"

if [ "${TARVOLIN_SKIP_SANITIZE:-0}" != 1 ]; then
  san="${TARVOLIN_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
  echo "== Sanitized build and tests ($san)"
  cmake -S "$here" -B "$san" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVOLIN_SANITIZE=address,undefined -DTARVOLIN_BENCH=OFF >/dev/null
  cmake --build "$san" --parallel "$jobs"
  # Leaks of the toolkit's and the sound libraries' own caches at exit are not ours to judge.
  (cd "$san" && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure --parallel "$jobs" --timeout 600)
fi

if [ "${TARVOLIN_SKIP_FUZZ:-0}" != 1 ]; then
  fuzz="${TARVOLIN_FUZZ_BUILD_DIR:-$here/build-fuzz}"
  echo "== Fuzz targets, ${seconds} s each ($fuzz)"
  CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVOLIN_FUZZ=ON -DTARVOLIN_TESTS=OFF -DTARVOLIN_BENCH=OFF >/dev/null
  targets=(fuzz_music_player fuzz_settings fuzz_game_file fuzz_wave_file fuzz_midi_file)
  cmake --build "$fuzz" --parallel "$jobs" --target "${targets[@]}"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  for t in "${targets[@]}"; do
    seeds="$here/fuzz/seed_corpus/${t#fuzz_}"
    [ "$t" = fuzz_music_player ] && seeds="$here/fuzz/seeds"
    mkdir -p "$work/$t"
    # New inputs go to the scratch folder; the seeds in the tree are only read.
    if ! "$fuzz/fuzz/$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$t-" "$work/$t" "$seeds" \
        >"$work/$t.log" 2>&1; then
      tail -n 60 "$work/$t.log"
      for a in "$work/$t"-*; do
        [ -e "$a" ] && { echo "Failing input ($a):"; base64 "$a"; }
      done
      echo "$t failed" >&2
      exit 1
    fi
    echo "$t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t.log" | grep -o '[0-9]*$') runs"
  done
fi
