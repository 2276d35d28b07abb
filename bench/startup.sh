#!/usr/bin/env bash
# Times the editor's start (until idle with the default skin loaded) beside a bare Qt
# window's start, as whole processes. Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
cmake --build "$build" --target probe_palomir probe_bare >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-$([ -n "${DISPLAY:-}" ] && echo xcb || echo offscreen)}

mean_ms() {
  local total=0 start end
  "$1" >/dev/null 2>&1 # warm the file cache
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    total=$((total + end - start))
  done
  echo $((total / runs / 1000000))
}

bare=$(mean_ms "$build/bin/probe_bare")
editor=$(mean_ms "$build/bin/probe_palomir")
echo "bare Qt window: ${bare} ms"
echo "palomir start:  ${editor} ms"
awk -v e="$editor" -v b="$bare" 'BEGIN { if (b > 0) printf "ratio: %.2fx (aim: within 3x)\n", e / b }'
