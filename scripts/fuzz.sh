#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) with clang, ASan and UBSan into their own folder
# (${QN_FUZZ_BUILD_DIR:-build-fuzz}) and runs each for QN_FUZZ_SECONDS (default 60) through
# CTest's "fuzz" label, one after another. Extra arguments go to ctest (e.g. -R fuzz_StringCipher).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${QN_JOBS:-2}"
export CCACHE_BASEDIR="$root" CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_PCH_EXTSUM=1 CCACHE_NOHASHDIR=1
# The build runs our own (instrumented) tools; their leaks at exit are not findings.
export ASAN_OPTIONS=detect_leaks=0
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQN_BUILD_FUZZ=ON -DQN_BUILD_TESTS=OFF -DQN_BUILD_BENCH=OFF -DQN_DEBUG_INFO=OFF \
  -DQN_FUZZ_SECONDS="${QN_FUZZ_SECONDS:-60}" >/dev/null
cmake --build "$build" -j "$jobs" --target qn_fuzz
# One fuzzer at a time: each keeps a core busy for its whole run.
ctest --test-dir "$build" -L fuzz --output-on-failure "$@"
