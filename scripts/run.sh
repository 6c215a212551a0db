#!/usr/bin/env bash
# Installs what is missing, builds, starts the sandbox gateway on 127.0.0.1 and runs the app
# against it (the development environment points every business at the gateway).
#   scripts/run.sh                 the app in a window
#   scripts/run.sh --screens DIR   headless: the screens walk (tests/walk, built with the tests)
#                                  goes a first-time user's way (welcome, sign-up, wizard, login,
#                                  store list, workbench, orders, printing, billing, settlement,
#                                  payment) on a fresh data folder, a PNG each; add --request-log
#                                  for the request log
#   scripts/run.sh --fresh         start the gateway from its fixtures: no kept sessions, carts,
#                                  orders or payments
#   scripts/run.sh --debug         the app's debug log (requests, answers, routes) too
#   scripts/run.sh --bad-answers KIND   the gateway makes every load's "data" bad one way
#                                  (huge-rows, deep-nesting, invalid-utf8, html-texts,
#                                  first-key-only, wrong-types, no-data); changes, sign-in and the
#                                  store choice stay whole. With --screens: the walk under it
#   scripts/run.sh --sparse-answers     the gateway serves every load as sparse as allowed (no
#                                  null, empty list or empty text in "data")
#                                  Under either mode the walk goes on at the next feature when a
#                                  step cannot be taken; under bad answers a page may stop it once
#                                  it told why, under sparse ones every step is taken and no page
#                                  says "…有误" (--answers); --from-ecommerce starts it at the
#                                  e-commerce merchant's sign-in
# The sandbox's receipt printer stands in for Bluetooth: what it prints goes to
# build/sandbox-printer.bin (QN_SANDBOX_PRINTER; the walk's to its own folder).
# QN_GATEWAY_PORT moves the gateway and the app with it (default: the port of the build
# settings' sandbox address, 18080). QN_DEBUG_INFO=ON builds with debug information (pass it to
# scripts/test.sh too, or the two rebuild each other's objects).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The test build's folder: scripts/test.sh afterwards finds everything built.
build="${QN_RUN_BUILD_DIR:-${QN_BUILD_DIR:-$root/build}}"
configured_port="$(sed -n 's#^QNDevAppHost=http://127\.0\.0\.1:\([0-9]*\).*#\1#p' "$root/config/build-settings.ini")"
port="${QN_GATEWAY_PORT:-${configured_port:-18080}}"

app_args=()
gateway_args=()
screens=0
fresh=0
walk_answers=""
while [ $# -gt 0 ]; do
  case "$1" in
    --screens) app_args+=(--screens "$(realpath -m "$2")"); export QT_QPA_PLATFORM=offscreen; screens=1; shift 2 ;;
    --fresh) fresh=1; shift ;;
    --bad-answers) gateway_args+=(--bad-answers "$2"); walk_answers="bad:$2"; shift 2 ;;
    --sparse-answers) gateway_args+=(--sparse-answers); walk_answers=sparse; shift ;;
    *) app_args+=("$1"); shift ;;
  esac
done

# Under a bad or sparse answer mode the walk goes on past the pages that stop it, and judges them
# by what the mode serves.
if [ "$screens" = 1 ] && [ -n "$walk_answers" ]; then app_args+=(--answers "$walk_answers"); fi

# A window needs a display: without one Qt only says "Reinstalling the application may fix this
# problem", which sends a newcomer the wrong way.
if [ "$screens" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "scripts/run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the app cannot open its window." >&2
  echo "  Without a display, walk the app headless: scripts/run.sh --screens DIR (one PNG per page into DIR)," >&2
  echo "  or give it a virtual display: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

port_taken() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}
taken_message() {
  local holder=""
  if command -v ss >/dev/null; then
    holder="$(ss -Hltnp "sport = :$1" 2>/dev/null | sed -n 's/.*users:((\("[^"]*"\),pid=\([0-9]*\).*/ (\1, pid \2)/p' | head -n 1)"
  fi
  echo "scripts/run.sh: port $1 on 127.0.0.1 is taken$holder." >&2
  echo "  Free it, or move the sandbox gateway and the app together: QN_GATEWAY_PORT=$(($1 + 1)) scripts/run.sh" >&2
}
# Before anything slow: a taken port would only show after the build.
if port_taken "$port"; then
  taken_message "$port"
  exit 1
fi

debug_info="${QN_DEBUG_INFO:-OFF}"
# Configured before as wanted here (what scripts/test.sh builds, with the same flags): no
# dependency check and no configure, only the build, which finds nothing to do when nothing
# changed (and configures again by itself when a CMake file did).
configured() {
  [ -f "$build/build.ninja" ] && grep -qx "QN_DEBUG_INFO:BOOL=$debug_info" "$build/CMakeCache.txt" 2>/dev/null \
    && grep -qx "QN_BUILD_TESTS:BOOL=ON" "$build/CMakeCache.txt" && grep -qx "QN_BUILD_BENCH:BOOL=ON" "$build/CMakeCache.txt"
}
if configured; then
  QN_CONFIGURE=0 QN_BUILD_DIR="$build" "$root/scripts/build.sh"
else
  "$root/scripts/install-deps.sh"
  # What scripts/test.sh builds, with the same flags: the tests that follow have nothing left to build.
  QN_BUILD_DIR="$build" "$root/scripts/build.sh" -DQN_BUILD_TESTS=ON -DQN_BUILD_BENCH=ON -DQN_DEBUG_INFO="$debug_info"
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$build/xdg-runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QTWEBENGINE_DISABLE_SANDBOX=1
export QN_GATEWAY_PORT="$port"
# No Bluetooth adapter here: the sandbox's printer takes the receipts (never set by the app itself).
export QN_SANDBOX_PRINTER="$build/sandbox-printer.bin"
program="$build/src/app/QNMerchant"
if [ "$screens" = 1 ]; then
  # The walk starts from a fresh install: its own data and settings folders.
  walk_home="$(mktemp -d)"
  export XDG_DATA_HOME="$walk_home/data" XDG_CONFIG_HOME="$walk_home/config" XDG_CACHE_HOME="$walk_home/cache"
  export QN_SANDBOX_PRINTER="$walk_home/sandbox-printer.bin"
  program="$build/tests/walk/QNMerchantWalk"
fi

# The gateway keeps its sessions and the stateful services' data here, so a restart finds the
# user signed in; a walk (a fresh install) and --fresh start from the fixtures.
state="$build/gateway-state.json"
if [ "$fresh" = 1 ]; then rm -f "$state"; fi
state_args=(--state-file "$state")
if [ "$screens" = 1 ]; then state_args=(); fi

gateway=""
app=""
stop_all() {
  # The app first: it may still be saving against the gateway.
  if [ -n "$app" ]; then kill -TERM "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  if [ -n "$gateway" ]; then kill -TERM "$gateway" 2>/dev/null || true; wait "$gateway" 2>/dev/null || true; fi
  if [ -n "${walk_home:-}" ]; then rm -rf "$walk_home"; fi
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

log="$build/gateway.log"
# The walk keeps every refused or failed answer the gateway gave, to hold them against the
# refusals its steps provoke on purpose (tests/walk/expected_refusals.tsv).
error_args=()
if [ "$screens" = 1 ]; then
  refusals="$walk_home/refusals.tsv"
  : >"$refusals"
  error_args=(--error-log "$refusals")
fi
"$build/tools/gateway/qn-gateway" --port "$port" "${state_args[@]}" "${error_args[@]}" "${gateway_args[@]}" >"$log" 2>&1 &
gateway=$!
while ! grep -q "listening on" "$log" 2>/dev/null; do
  if ! kill -0 "$gateway" 2>/dev/null; then
    cat "$log" >&2
    if grep -q "cannot listen" "$log"; then taken_message "$port"; else echo "the sandbox gateway did not start" >&2; fi
    gateway=""
    exit 1
  fi
  sleep 0.1
done
echo "sandbox gateway on 127.0.0.1:$port (log: $log)"
if [ "$screens" = 0 ]; then echo "sandbox printer: receipts go to $QN_SANDBOX_PRINTER"; fi

# In the background, so that a stop of this script reaches the app through the trap above.
"$program" "${app_args[@]}" &
app=$!
status=0
wait "$app" || status=$?
app=""
if [ "$screens" = 1 ] && [ -s "$refusals" ]; then
  # A refusal is expected when its route and code (or its route and any code, "*") are listed.
  unexpected="$(awk -F'\t' 'NR == FNR { if ($0 !~ /^#/ && NF >= 2) ok[$1 "\t" $2] = 1; next }
                              !(($1 "\t" $2) in ok) && !(($1 "\t*") in ok)' \
                "$root/tests/walk/expected_refusals.tsv" "$refusals" | sort | uniq -c)"
  if [ -n "$unexpected" ] && [ "${walk_answers%%:*}" = bad ]; then
    # Under bad answers the app sends back what it read (an id with markup around it) and the
    # gateway refuses it: the pages tell those refusals, and the walk judges the pages.
    echo "The gateway refused what the app sent from the bad answers it read (told by the pages):"
    echo "$unexpected"
  elif [ -n "$unexpected" ]; then
    echo "The walk met answers a user would read as errors, that no step provokes on purpose:" >&2
    echo "$unexpected" >&2
    cp "$refusals" "${QN_WALK_REFUSALS:-/dev/null}" 2>/dev/null || true
    status=1
  fi
fi
exit "$status"
