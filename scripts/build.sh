#!/usr/bin/env bash
# Configures and builds everything into ${QN_BUILD_DIR:-build} with Ninja and ccache, and
# prints how long each step took.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QN_BUILD_DIR:-$root/build}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_DIR="${CCACHE_DIR:-$root/.cache/ccache}"
jobs="${QN_JOBS:-$(nproc)}"

t0=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QN_BUILD_TYPE:-Debug}" "$@" >/dev/null
t1=$(date +%s)
cmake --build "$build" -j "$jobs"
t2=$(date +%s)
echo "configure: $((t1 - t0)) s, build: $((t2 - t1)) s"
