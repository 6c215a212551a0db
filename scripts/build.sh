#!/usr/bin/env bash
# Configures and builds everything into ${QN_BUILD_DIR:-build} with Ninja and ccache, and
# prints how long each step took and the compiler cache's hit rate for this build.
# The cache lives in ccache's own place (outside the clone) with the clone's root as base
# directory, so another clone of the same commit on this machine reuses what was built here.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QN_BUILD_DIR:-$root/build}"
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_PCH_EXTSUM="${CCACHE_PCH_EXTSUM:-1}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
jobs="${QN_JOBS:-$(nproc)}"

stats_before=""
if command -v ccache >/dev/null; then stats_before="$(ccache --print-stats 2>/dev/null || true)"; fi

t0=$(date +%s)
# QN_CONFIGURE=0 (scripts/run.sh, on a folder configured as it wants) builds without configuring:
# the build itself configures again when a CMake file changed.
if [ "${QN_CONFIGURE:-1}" = 1 ] || [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QN_BUILD_TYPE:-Debug}" \
    -DCMAKE_C_COMPILER="${CC:-clang}" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" "$@" >/dev/null
fi
t1=$(date +%s)
cmake --build "$build" -j "$jobs"
t2=$(date +%s)
echo "configure: $((t1 - t0)) s, build: $((t2 - t1)) s"

if [ -n "$stats_before" ]; then
  stats_after="$(ccache --print-stats 2>/dev/null || true)"
  python3 - "$stats_before" "$stats_after" <<'PY' || true
import sys
def read(text):
    values = {}
    for line in text.splitlines():
        key, _, value = line.partition('\t')
        if value.strip().isdigit():
            values[key] = int(value)
    return values
before, after = read(sys.argv[1]), read(sys.argv[2])
def delta(*keys):
    return sum(after.get(k, 0) - before.get(k, 0) for k in keys)
hits = delta('direct_cache_hit', 'preprocessed_cache_hit')
misses = delta('cache_miss')
total = hits + misses
rate = 100.0 * hits / total if total else 0.0
print(f"compiler cache: {hits} hits, {misses} misses ({rate:.0f}% hit rate)")
PY
fi
