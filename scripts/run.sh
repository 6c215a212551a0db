#!/usr/bin/env bash
# Installs what is missing, builds, starts the sandbox gateway on 127.0.0.1:18080 and runs the
# app against it (the development environment points every business at the gateway).
#   scripts/run.sh                 the app in a window
#   scripts/run.sh --screens DIR   headless: walk a first-time user's way in (welcome, sign-up,
#                                  wizard, login, store list, workbench) on a fresh data folder,
#                                  a PNG each; add --request-log for the request log
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Its own build folder: the test build (scripts/test.sh, build/) keeps its tests and benchmarks.
build="${QN_RUN_BUILD_DIR:-$root/build-run}"
port="${QN_GATEWAY_PORT:-18080}"

app_args=()
screens=0
while [ $# -gt 0 ]; do
  case "$1" in
    --screens) app_args+=(--screens "$(realpath -m "$2")"); export QT_QPA_PLATFORM=offscreen; screens=1; shift 2 ;;
    *) app_args+=("$1"); shift ;;
  esac
done

"$root/scripts/install-deps.sh"
QN_BUILD_DIR="$build" "$root/scripts/build.sh" -DQN_BUILD_TESTS=OFF -DQN_BUILD_BENCH=OFF -DQN_DEBUG_INFO=ON

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$build/xdg-runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QTWEBENGINE_DISABLE_SANDBOX=1
if [ "$screens" = 1 ]; then
  # The walk starts from a fresh install: its own data and settings folders.
  walk_home="$(mktemp -d)"
  export XDG_DATA_HOME="$walk_home/data" XDG_CONFIG_HOME="$walk_home/config" XDG_CACHE_HOME="$walk_home/cache"
fi

log="$build/gateway.log"
"$build/tools/gateway/qn-gateway" --port "$port" >"$log" 2>&1 &
gateway=$!
trap 'kill "$gateway" 2>/dev/null || true; wait "$gateway" 2>/dev/null || true; [ -n "${walk_home:-}" ] && rm -rf "$walk_home"; true' EXIT
for _ in $(seq 1 50); do
  grep -q "listening on" "$log" 2>/dev/null && break
  kill -0 "$gateway" 2>/dev/null || { cat "$log"; echo "the sandbox gateway did not start" >&2; exit 1; }
  sleep 0.1
done
echo "sandbox gateway on 127.0.0.1:$port"

"$build/src/app/QNMerchant" "${app_args[@]}"
