#!/bin/bash
# bench/wayland_memory.sh BUILD COMPOSITOR [SCALE] [PROGRAM...]: resident memory (VmRSS, MB as /proc
# counts, in MiB) of clients of a headless compositor of the script's own, mutter or kwin, on one
# output of 1600 x 900 logical pixels at SCALE (mutter: 1 or 2), in the session GNOME or KDE
# Plasma name: a bare Qt window (bench/bare_window) as Qt starts it, the same with no client
# buffer integration (as the programs ask it under KDE Plasma), and each program (Bostnik,
# Kestrum and Zintor by default) on its first screen, 4 s after its start, as it runs and with
# Qt's own integration (wayland-egl). Three runs each; the median is printed.
set -eu
build=$(realpath "$1"); compositor=$2; scale=${3:-1}; shift $(( $# < 3 ? $# : 3 ))
programs=("$@"); [ ${#programs[@]} -gt 0 ] || programs=(bostnik kestrum zintor)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then exec dbus-run-session -- "$0" "$build" "$compositor" "$scale" "${programs[@]}"; fi
runtime=$(mktemp -d); chmod 700 "$runtime"; export XDG_RUNTIME_DIR=$runtime
trap 'kill $server 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime"' EXIT
# The desktop each compositor's session names, which the programs read.
case $compositor in mutter) export XDG_CURRENT_DESKTOP=GNOME ;; kwin) export XDG_CURRENT_DESKTOP=KDE ;; esac
case $compositor in
  mutter) w=$(( 1600 * scale )); h=$(( 900 * scale ))
    mutter --headless --wayland --no-x11 --wayland-display=bench --virtual-monitor ${w}x${h} >"$runtime/log" 2>&1 & ;;
  kwin) cp "$(command -v kwin_wayland)" "$runtime/kwin_wayland"  # without its file capability
    "$runtime/kwin_wayland" --virtual --no-lockscreen --socket=bench --width=1600 --height=900 --scale="$scale" >"$runtime/log" 2>&1 & ;;
  *) echo "mutter or kwin" >&2; exit 2 ;;
esac
server=$!
for _ in $(seq 200); do [ -S "$runtime/bench" ] && break; sleep 0.1; done
sleep 1
if [ "$compositor" = mutter ] && [ "$scale" != 1 ]; then
  call="gdbus call --session --dest org.gnome.Mutter.DisplayConfig --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig"
  state=$($call.GetCurrentState)
  serial=$(sed -E 's/^\(uint32 ([0-9]+).*/\1/' <<<"$state")
  mode=$(grep -oE "\('[0-9]+x[0-9]+@[0-9.]+'" <<<"$state" | head -1 | tr -d "('")
  $call.ApplyMonitorsConfig "$serial" 1 "[(0, 0, $scale, 0, true, [('Meta-0', '$mode', @a{sv} {})])]" "@a{sv} {}" >/dev/null
  sleep 1
fi
resident() {  # command...: MiB resident 4 s after its start
  WAYLAND_DISPLAY=bench QT_QPA_PLATFORM=wayland "$@" >/dev/null 2>&1 &
  local pid=$!; sleep 4
  awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"
  kill $pid; wait $pid 2>/dev/null || true
}
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
measure() {  # label command...
  local label=$1; shift; local runs=()
  for _ in 1 2 3; do runs+=("$(resident "$@")"); done
  printf '%-28s %s MB (runs: %s)\n' "$label" "$(median "${runs[@]}")" "${runs[*]}"
}
echo "$compositor at scale $scale, 1600 x 900 logical"
measure "bare window" "$build/bench/bare_window"
measure "bare window, no integration" env QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$build/bench/bare_window"
for p in "${programs[@]}"; do
  exe=$(awk -v p="$p" '$1 == p { print $2 }' "$build/programmes/executables.txt")
  measure "$p" "$exe"
  measure "$p, Qt's integration" env QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl "$exe"
done
