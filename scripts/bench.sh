#!/usr/bin/env bash
# Builds a Release build of the app and the benchmarks into its own folder
# (${QN_BENCH_BUILD_DIR:-build-bench}), and one of the app as merchants get it, without the
# developer tools (QN_DEV_TOOLS=OFF, in ${QN_BENCH_MERCHANT_BUILD_DIR:-build-bench-merchant}),
# whose first scene bench_startup measures; runs every bench_* executable pinned to two cores
# (taskset -c ${QN_BENCH_CORES:-0,1}) and prints one table of their result lines
# ("<name>: ratio <min>/<median>/<max> target <op><value>[ subject <ms> ms]", see
# bench/QNBenchRatio.h): benchmark, ratio (min/median/max), target, met (the median against the
# target) and the subject's median in milliseconds where the benchmark reports it.
#
#   scripts/bench.sh [NAME...]     only the named benchmarks (bench_startup, ...)
#
# Each benchmark's whole output is kept in <build>/bench-output/<name>.txt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QN_BENCH_BUILD_DIR:-$root/build-bench}"
merchant="${QN_BENCH_MERCHANT_BUILD_DIR:-$build-merchant}"
cores="${QN_BENCH_CORES:-0,1}"

# Each benchmark measures its subject as it ships: the first scene is a merchant's (no test-tool
# button or margin overlay), the request recorders and logs are the developer tools' own.
QN_BUILD_DIR="$build" QN_BUILD_TYPE=Release "$root/scripts/build.sh" -DQN_BUILD_TESTS=OFF -DQN_BUILD_BENCH=ON \
  -DQN_DEBUG_INFO=OFF -DQN_DEV_TOOLS=ON >&2
QN_BUILD_DIR="$merchant" QN_BUILD_TYPE=Release "$root/scripts/build.sh" -DQN_BUILD_TESTS=OFF -DQN_BUILD_BENCH=ON \
  -DQN_DEBUG_INFO=OFF -DQN_DEV_TOOLS=OFF >&2

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
export XDG_RUNTIME_DIR="$build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
out="$build/bench-output"
mkdir -p "$out"

pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "$cores"); fi

# The program of a benchmark, from the build it measures.
program() {
  if [ "$1" = bench_startup ]; then echo "$merchant/bench/$1"; else echo "$build/bench/$1"; fi
}
benches=()
if [ "$#" -gt 0 ]; then
  for name in "$@"; do benches+=("$(program "$name")"); done
else
  for file in "$build"/bench/bench_*; do
    [ -f "$file" ] && [ -x "$file" ] && benches+=("$(program "$(basename "$file")")")
  done
fi

failed=0
for bench in "${benches[@]}"; do
  name="$(basename "$bench")"
  echo "running $name" >&2
  if ! (cd "$(dirname "$(dirname "$bench")")" && "${pin[@]}" "$bench" >"$out/$name.txt" 2>"$out/$name.err"); then
    echo "$name failed (see $out/$name.err)" >&2
    failed=1
  fi
done

python3 - "$out" "${benches[@]}" <<'PY'
import os, re, sys
out, benches = sys.argv[1], sys.argv[2:]
line_re = re.compile(r'^(?P<name>[^:\n]+): ratio (?P<min>[-+0-9.eE]+)/(?P<med>[-+0-9.eE]+)/(?P<max>[-+0-9.eE]+)'
                     r' target (?P<op><=|>=)(?P<target>[-+0-9.eE]+)'
                     r'(?:\s+subject (?P<ms>[-+0-9.eE]+) ms)?\s*$')
rows = []
for bench in benches:
    name = os.path.basename(bench)
    path = os.path.join(out, name + '.txt')
    found = False
    if os.path.exists(path):
        for line in open(path, encoding='utf-8', errors='replace'):
            m = line_re.match(line.rstrip('\n'))
            if not m:
                continue
            found = True
            med, target = float(m['med']), float(m['target'])
            met = med <= target if m['op'] == '<=' else med >= target
            rows.append((f"{name}: {m['name'].strip()}", f"{m['min']}/{m['med']}/{m['max']}",
                         m['op'] + m['target'], 'yes' if met else 'NO', m['ms'] or ''))
    if not found:
        rows.append((name, '(no result line)', '', 'NO', ''))
head = ('benchmark', 'ratio (min/median/max)', 'target', 'met', 'subject ms')
widths = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]
def show(r):
    print('| ' + ' | '.join(r[i].ljust(widths[i]) for i in range(len(head))) + ' |')
show(head)
print('|' + '|'.join('-' * (w + 2) for w in widths) + '|')
for r in rows:
    show(r)
PY
exit "$failed"
