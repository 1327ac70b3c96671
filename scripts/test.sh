#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors, and runs every
# test with ctest; then the same suite under the sanitizers and a short run of every fuzz target
# (scripts/sanitize_and_fuzz.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/check_format.sh"
"$here/scripts/build.sh" -DTARVOLIN_WERROR=ON
build="${TARVOLIN_BUILD_DIR:-$here/build}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
"$here/scripts/sanitize_and_fuzz.sh"
