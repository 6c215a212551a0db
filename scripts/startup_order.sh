#!/usr/bin/env bash
# Writes src/app/QNMerchant.order: the functions of the app's executable that run from process
# start to the first painted scene, one mangled name a line, sorted. An optimised build's link
# places them side by side (see src/app/CMakeLists.txt), so the start maps a small stretch of the
# executable's code instead of touching pages all over it.
#
#   scripts/startup_order.sh [BUILD_DIR]   a configured Release build (default build-bench)
#
# Needs valgrind (callgrind lists every function that ran). Run it again when the launch or the
# first scene changed much; names that no longer exist cost nothing, the linker skips them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${QN_BENCH_BUILD_DIR:-$root/build-bench}}"
app="$build/src/app/QNMerchant"
out="$root/src/app/QNMerchant.order"
[ -x "$app" ] || { echo "no app at $app (build a Release tree first)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
# A fresh data folder, as a first start after install: the scene the benchmark measures.
HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/callgrind.out" "$app" --exit-after-first-paint >/dev/null 2>"$work/valgrind.log" \
  || { cat "$work/valgrind.log" >&2; exit 1; }

python3 - "$work/callgrind.out" "$out" <<'PY'
import sys
source, target = sys.argv[1], sys.argv[2]
names, current = set(), None
for line in open(source, encoding='utf-8', errors='replace'):
    if line.startswith('ob='):
        current = line[3:].strip()
    elif line.startswith('fn=') and current and current.endswith('/QNMerchant'):
        name = line[3:].strip()
        # Addresses without a symbol and valgrind's own frames cannot be ordered.
        if name and not name.startswith('0x') and not name.startswith('('):
            names.add(name)
with open(target, 'w', encoding='utf-8') as f:
    f.write(''.join(n + '\n' for n in sorted(names)))
print(f'{len(names)} functions written to {target}')
PY
