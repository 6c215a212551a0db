#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless (slow tests excluded unless
# QN_SLOW_TESTS=1). The suite runs once more under a decimal-comma locale. The test build has no
# debug information (a third of the compile time); build with QN_DEBUG_INFO=ON to debug a test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QN_BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"
QN_BUILD_DIR="$build" "$root/scripts/build.sh" -DQN_BUILD_TESTS=ON -DQN_BUILD_BENCH=ON \
  -DQN_DEBUG_INFO="${QN_DEBUG_INFO:-OFF}"

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
export XDG_RUNTIME_DIR="$build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

filter=(-LE slow)
# The build-rule checks (configure and build small broken projects) do not depend on the locale.
locale_filter=(-LE 'slow|build-rules')
if [ "${QN_SLOW_TESTS:-0}" = 1 ]; then filter=(); locale_filter=(-LE build-rules); fi
jobs="${QN_JOBS:-$(nproc)}"

t0=$(date +%s)
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "${filter[@]}"
t1=$(date +%s)
LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "${locale_filter[@]}"
t2=$(date +%s)
echo "tests: $((t1 - t0)) s, tests under fr_FR: $((t2 - t1)) s"
