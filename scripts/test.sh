#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless (slow tests excluded unless
# QN_SLOW_TESTS=1). The suite runs under a decimal-comma locale (fr_FR), the stricter one for
# number and date texts; the core libraries' tests run once more under the machine's own locale.
# The test build has no debug information (a third of the compile time); build with
# QN_DEBUG_INFO=ON to debug a test.
#
#   scripts/test.sh --sanitize [core]
# builds the suite with AddressSanitizer (leaks reported) and UBSan into its own folder
# (${QN_SANITIZE_BUILD_DIR:-build-asan}) and runs it once; "core" builds and runs only the
# core libraries' tests (platform, foundation and service modules), as CI does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QN_BUILD_DIR:-$root/build}"

# The tests of the platform, foundation and service modules and the gateway's own, as a ctest
# name expression.
core_tests() {
  echo "^($(cd "$root/tests" && ls Platform QNLibs PZNetworkService PZStatistics PZRemoteLog \
    PZMediaCenterSDK PZAppConfig 2>/dev/null | sed -n 's/^\(tst_[A-Za-z0-9_]*\)\.cpp$/\1/p' | paste -sd'|')|tst_SandboxGateway|tst_SandboxAccountServer)\$"
}

sanitize=0
scope=all
if [ "${1:-}" = --sanitize ]; then
  sanitize=1
  if [ "${2:-}" = core ]; then scope=core; fi
fi

"$root/scripts/install-deps.sh"
jobs="${QN_JOBS:-$(nproc)}"
# The suite mostly waits (page slides, a user's patience, the gateway's answers): on a machine of
# one to three cores it runs two tests per core, which halves its time there; larger machines
# run one per core.
test_jobs="${QN_TEST_JOBS:-$(( jobs < 4 ? jobs * 2 : jobs ))}"

export QT_QPA_PLATFORM=offscreen
# The suite starts its own gateways on free ports; a port chosen for scripts/run.sh is not theirs.
unset QN_GATEWAY_PORT
export QTWEBENGINE_DISABLE_SANDBOX=1

# The tests' scratch files (each test's settings, stores and queues in its own temporary folder)
# go to memory when the machine has a roomy tmpfs: every settings save syncs its file to disk,
# which on a busy disk was most of a test's time, and the files die with the test anyway.
if [ -z "${QN_TEST_TMPDIR_KEPT:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
   [ "$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 {print $4}')" -gt 1048576 ] 2>/dev/null; then
  scratch="$(mktemp -d /dev/shm/qntests-XXXXXX)"
  trap 'rm -rf "$scratch"' EXIT
  export TMPDIR="$scratch"
fi

if [ "$sanitize" = 1 ]; then
  build="${QN_SANITIZE_BUILD_DIR:-$root/build-asan}"
  # The build runs our own tools (table encipherer, glyph writer); their leaks at exit are not
  # the suite's findings.
  core_runners=(Platform_tests QNLibs_tests PZNetworkService_tests PZStatistics_tests
    PZRemoteLog_tests PZMediaCenterSDK_tests PZAppConfig_tests qn_gateway_tests)
  targets=()
  if [ "$scope" = core ]; then targets=(--target "${core_runners[@]}"); fi
  t0=$(date +%s)
  ASAN_OPTIONS=detect_leaks=0 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER="${CC:-clang}" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
    -DQN_BUILD_TESTS=ON -DQN_BUILD_BENCH=OFF -DQN_DEBUG_INFO=OFF -DQN_SANITIZE=ON >/dev/null
  CCACHE_BASEDIR="$root" CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime" \
    CCACHE_PCH_EXTSUM=1 CCACHE_NOHASHDIR=1 ASAN_OPTIONS=detect_leaks=0 \
    cmake --build "$build" -j "$jobs" "${targets[@]}"
  t1=$(date +%s)
  export XDG_RUNTIME_DIR="$build/xdg-runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  # Leaks of the system libraries the suite loads (fontconfig, D-Bus, GLib, Mesa) are theirs.
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
  # Qt WebEngine's own objects are deleted through a base of another size (inside the library):
  # that check is off, since no suppression can name a library for it.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0:new_delete_type_mismatch=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/sanitizers/ubsan.supp"
  filter=(-LE 'slow|build-rules')
  if [ "$scope" = core ]; then filter+=(-R "$(core_tests)"); fi
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "${filter[@]}"
  t2=$(date +%s)
  echo "sanitized ($scope) build: $((t1 - t0)) s, tests: $((t2 - t1)) s"
  exit 0
fi

QN_BUILD_DIR="$build" "$root/scripts/build.sh" -DQN_BUILD_TESTS=ON -DQN_BUILD_BENCH=ON \
  -DQN_DEBUG_INFO="${QN_DEBUG_INFO:-OFF}"

export XDG_RUNTIME_DIR="$build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

filter=(-LE slow)
if [ "${QN_SLOW_TESTS:-0}" = 1 ]; then filter=(); fi

# A decimal comma catches every number or date text made with the system locale where the
# server and the screens expect a point; the build-rule checks (configure and build small
# broken projects) and the core libraries then run under the machine's own locale as well.
t0=$(date +%s)
LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$test_jobs" \
  "${filter[@]}" -E '^cmake_'
t1=$(date +%s)
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$test_jobs" -LE slow -R "$(core_tests)|^cmake_"
t2=$(date +%s)
echo "tests under fr_FR: $((t1 - t0)) s, core and build-rule tests under the machine's locale: $((t2 - t1)) s"
