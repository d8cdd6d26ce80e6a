#!/usr/bin/env bash
# demarrage_test.sh BUILD_DIR: starts each program as built where it cannot open a window and
# checks that it says why in one French line on its error output, with nothing before it, and
# ends with status 1 (never Qt's abort, 134): an X server of the test's own that refuses it (no
# authorisation), a display where nothing listens, an X server and a Wayland compositor stopped
# so that they never answer, an empty -display that leaves DISPLAY to name it, a platform Qt
# does not have, and Wayland asked where it cannot start. Each --help fits 80 columns. With an
# empty -display and the authorisation, a program opens on DISPLAY and keeps running; with
# XDG_RUNTIME_DIR unset, of mode 0755 or another user's, each opens on X11 and on Wayland saying
# nothing; with a Wayland display that is not there, each opens on the X display with nothing on
# its error output, and when that X server is killed under it, it ends with one French line and
# status 1.
source "$(dirname "$0")/commun.sh"
export LC_ALL=C.UTF-8

# An X server that wants a cookie: one entry for any host and display (family 65535, empty
# address and number), read by the server and, when given as XAUTHORITY, by the programs.
cookie=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
{
  printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10'
  printf '%s' "$cookie" | sed 's/../\\x&/g' | xargs -0 printf
} >"$work/cookies"

# The test's processes, ended on exit; a stopped one is continued first to take its end.
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill -CONT "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# xvfb [ARGUMENTS]: starts an X server on the first free display with the arguments, and sets
# xvfb_pid and xvfb_display (as :N).
# await NAME PID LOG TEST...: up to 10 s for TEST to hold while the server PID runs.
await() {
  local name=$1 pid=$2 log=$3
  shift 3
  for _ in $(seq 100); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || fail "$name: $(cat "$log")"
    sleep 0.1
  done
  return 1
}

xvfb() {
  rm -f "$work/xvfb.display"
  Xvfb -displayfd 3 "$@" -nolisten tcp -screen 0 640x480x24 \
    3>"$work/xvfb.display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  await Xvfb "$xvfb_pid" "$work/xvfb.log" test -s "$work/xvfb.display" ||
    fail "Xvfb gave no display"
  xvfb_display=":$(head -1 "$work/xvfb.display")"
}

xvfb -auth "$work/cookies"
refusing=$xvfb_display
# A display number no server holds, far above those the other tests' servers take (the lowest
# free ones) while this one runs.
silent=:900
while [ -e "/tmp/.X11-unix/X${silent#:}" ] || [ -e "/tmp/.X${silent#:}-lock" ]; do
  silent=":$((${silent#:} + 1))"
done
mkdir -m 700 "$work/runtime" "$work/home" "$work/tmp"

# The environment a program is started in: VARIABLE=value words are added, -VARIABLE words
# take it out. Qt's own runtime directory, where it finds none fit, is made in TMPDIR.
environment() {
  local word variable kept variables=(PATH=/usr/bin:/bin HOME="$work/home"
    XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp")
  for word in "$@"; do
    if [[ $word == -* ]]; then
      kept=()
      for variable in "${variables[@]}"; do
        [[ $variable == "${word#-}="* ]] || kept+=("$variable")
      done
      variables=("${kept[@]}")
    elif [[ $word == *=?* ]]; then
      variables+=("$word")
    fi
  done
  printf '%s\n' "${variables[@]}"
}

# Each row: the environment's words (as above: DISPLAY=, XAUTHORITY=...) | arguments | what the
# line says (NAME: the program). Both are split at blanks; "" stands for an empty argument.
absent=" n'existe pas \(aucun (serveur X|compositeur) n'y écoute\)"
rows=(
  "DISPLAY=$refusing XAUTHORITY=$work/absent|-platform xcb|^NAME : l'affichage X11 « $refusing » refuse la connexion faute d'autorisation : "
  "DISPLAY=$refusing XAUTHORITY=$work/absent||« $refusing » refuse la connexion faute d'autorisation"
  "DISPLAY=$silent||^NAME : l'affichage X11 « $silent »$absent : lancez-le "
  "DISPLAY=$silent|-display \"\"|^NAME : l'affichage X11 « $silent »$absent : "
  "||^NAME : aucun affichage graphique \(DISPLAY n'est pas défini\)"
  "DISPLAY=$refusing XAUTHORITY=$work/cookies|-platform nope|^NAME : la plateforme graphique « nope » n'est pas installée \(installées : [^)]*xcb[^)]*\)$"
  "DISPLAY=$refusing XAUTHORITY=$work/cookies QT_QPA_PLATFORM=nope||^NAME : la plateforme graphique « nope » n'est pas installée "
  # libwayland says why before Qt gives up: only the French line is left.
  "DISPLAY=$refusing XAUTHORITY=$work/cookies QT_QPA_PLATFORM=wayland -XDG_RUNTIME_DIR||^NAME : l'affichage Wayland « wayland-0 » n'a pas pu être ouvert \(XDG_RUNTIME_DIR n'est pas défini\) : lancez-le depuis une session graphique$"
  # Qt falls back from Wayland to X11, where nothing listens either.
  "DISPLAY=$silent WAYLAND_DISPLAY=wayland-absent||^NAME : aucun affichage n'a pu être ouvert : l'affichage Wayland « wayland-absent »$absent, l'affichage X11 « $silent »$absent : lancez-le depuis une session graphique$"
)
count=0
while read -r name path; do
  count=$((count + 1))
  status=0
  "$path" --help >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/err" ]; then
    fail "$name --help: status $status: $(cat "$work/err")"
  fi
  while IFS= read -r line; do
    [ ${#line} -le 80 ] || fail "$name --help has a line of ${#line} characters: $line"
  done <"$work/out"

  for row in "${rows[@]}"; do
    IFS='|' read -r settings arguments pattern <<<"$row"
    pattern=${pattern//NAME/$name}
    read -ra words <<<"$arguments"
    words=("${words[@]//\"\"/}")
    read -ra settings <<<"$settings"
    mapfile -t variables < <(environment "${settings[@]}")
    status=0
    env -i "${variables[@]}" timeout 10 "$path" "${words[@]}" >"$work/out" 2>"$work/err" ||
      status=$?
    shown="$name $arguments (${settings[*]})"
    [ "$status" -eq 1 ] || fail "$shown: status $status: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$shown: stdout: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$shown: not one line: $(cat "$work/err")"
    grep -qE -- "$pattern" "$work/err" || fail "$shown: no $pattern in: $(cat "$work/err")"
  done
done <"$build/programmes/executables.txt"
[ "$count" -gt 0 ] || fail "no program recorded"

# Allowed on the display, with an empty -display: the program opens there and is still running
# when the timeout stops it.
read -r name path <"$build/programmes/executables.txt"
status=0
mapfile -t variables < <(environment DISPLAY="$refusing" XAUTHORITY="$work/cookies")
env -i "${variables[@]}" timeout 3 "$path" -display "" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 124 ] || fail "$name -display \"\" on $refusing, allowed: status $status: $(cat "$work/err")"

# stopped SETTINGS PATTERN: starts every program at once in the environment (words as above),
# on a display server stopped to never answer, and checks that each gives up within 15 s with
# one line (NAME: the program).
stopped() {
  local settings variables program name pid status took shown started=$SECONDS programs=()
  read -ra settings <<<"$1"
  mapfile -t variables < <(environment "${settings[@]}")
  while read -r name path; do
    env -i "${variables[@]}" timeout 60 "$path" >"$work/$name.out" 2>"$work/$name.err" &
    pids+=("$!")
    programs+=("$name $!")
  done <"$build/programmes/executables.txt"
  for program in "${programs[@]}"; do
    read -r name pid <<<"$program"
    status=0
    wait "$pid" || status=$?
    took=$((SECONDS - started))
    shown="$name (${settings[*]}), stopped"
    [ "$status" -eq 1 ] || fail "$shown: status $status after $took s: $(cat "$work/$name.err")"
    [ "$took" -le 15 ] || fail "$shown: ended after $took s"
    [ ! -s "$work/$name.out" ] || fail "$shown: stdout: $(cat "$work/$name.out")"
    [ "$(wc -l <"$work/$name.err")" -eq 1 ] || fail "$shown: not one line: $(cat "$work/$name.err")"
    grep -qE "${2//NAME/$name}" "$work/$name.err" || fail "$shown: $(cat "$work/$name.err")"
  done
}

xvfb
kill -STOP "$xvfb_pid"
stopped "DISPLAY=$xvfb_display" "^NAME : l'affichage X11 « $xvfb_display » a accepté la \
connexion mais n'a pas répondu en 5 secondes : son serveur X semble bloqué$"
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so \
  --socket=wayland-stopped --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
pids+=("$weston")
await weston "$weston" "$work/weston.log" test -S "$work/runtime/wayland-stopped" ||
  fail "weston made no socket"
kill -STOP "$weston"
stopped "WAYLAND_DISPLAY=wayland-stopped" "^NAME : l'affichage Wayland « wayland-stopped » a \
accepté la connexion mais n'a pas répondu en 10 secondes : son compositeur semble bloqué$"

# quiet SETTINGS [SOCKET]: starts every program at once in the environment (words as above) and
# checks that each opens its window saying nothing: on the X display $quiet_x11 until its window
# shows, or on the Wayland display listening at SOCKET until the compositor has taken a
# connection of each, and a second more.
quiet() {
  local settings variables program name pid shown connected programs=()
  read -ra settings <<<"$1"
  mapfile -t variables < <(environment "${settings[@]}")
  while read -r name path; do
    env -i "${variables[@]}" "$path" >"$work/$name.out" 2>"$work/$name.err" &
    pids+=("$!")
    programs+=("$name $!")
  done <"$build/programmes/executables.txt"
  if [ -n "${2-}" ]; then
    for _ in $(seq 600); do
      # The compositor's listening socket, and one for each connection it took.
      connected=$(awk -v socket="$2" '$NF == socket' /proc/net/unix | wc -l)
      [ "$connected" -gt "${#programs[@]}" ] && break
      sleep 0.1
    done
    sleep 1
  fi
  for program in "${programs[@]}"; do
    read -r name pid <<<"$program"
    shown="$name (${settings[*]})"
    if [ -z "${2-}" ]; then
      for _ in $(seq 600); do
        DISPLAY="$quiet_x11" xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
    fi
    kill -0 "$pid" 2>/dev/null || fail "$shown: ended: $(cat "$work/$name.err")"
    [ ! -s "$work/$name.err" ] || fail "$shown: said: $(cat "$work/$name.err")"
    [ ! -s "$work/$name.out" ] || fail "$shown: stdout: $(cat "$work/$name.out")"
  done
  [ -z "${2-}" ] || [ "$connected" -gt "${#programs[@]}" ] ||
    fail "(${settings[*]}): $((connected - 1)) of ${#programs[@]} programs connected to $2"
  for program in "${programs[@]}"; do
    read -r name pid <<<"$program"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
}

# XDG_RUNTIME_DIR unset, of mode 0755 or another user's: Qt takes a runtime directory of its own
# and warns in English; the programs say nothing, on X11 and on Wayland (a Wayland display named
# by its path needs no XDG_RUNTIME_DIR). The X server, like a desktop's with its window manager,
# does not start over each time its last client leaves (each program's check of the display):
# meanwhile it may refuse connections.
xvfb -noreset
quiet_x11=$xvfb_display
mkdir -m 755 "$work/runtime-0755"
mkdir -m 700 "$work/runtime-other"
runtimes=("$work/runtime-0755")
if chown 12345 "$work/runtime-other" 2>/dev/null; then
  runtimes+=("$work/runtime-other")
else
  echo "not root: no runtime directory of another user's"
fi
quiet "DISPLAY=$quiet_x11 -XDG_RUNTIME_DIR"
for runtime in "${runtimes[@]}"; do
  XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=wayland-quiet \
    --idle-time=0 >"$runtime.log" 2>&1 &
  pids+=("$!")
  await weston "$!" "$runtime.log" test -S "$runtime/wayland-quiet" ||
    fail "weston made no socket in $runtime"
  quiet "DISPLAY=$quiet_x11 XDG_RUNTIME_DIR=$runtime"
  quiet "WAYLAND_DISPLAY=wayland-quiet XDG_RUNTIME_DIR=$runtime" "$runtime/wayland-quiet"
done
quiet "WAYLAND_DISPLAY=$work/runtime-0755/wayland-quiet -XDG_RUNTIME_DIR" \
  "$work/runtime-0755/wayland-quiet"
# Qt did find the directories unfit: it made its own.
[ -d "$work/tmp/runtime-$(id -un)" ] || fail "Qt made no runtime directory in $work/tmp"

# A Wayland display that is not there beside a live X display: Qt falls back to X11 and each
# program opens its window there, saying nothing; then the X server is killed under them.
xvfb
live=$xvfb_display
live_pid=$xvfb_pid
mapfile -t variables < <(environment DISPLAY="$live" WAYLAND_DISPLAY=wayland-absent)
programs=()
while read -r name path; do
  env -i "${variables[@]}" "$path" >"$work/$name.out" 2>"$work/$name.err" &
  pids+=("$!")
  programs+=("$name $!")
done <"$build/programmes/executables.txt"
for program in "${programs[@]}"; do
  read -r name pid <<<"$program"
  for _ in $(seq 600); do
    DISPLAY="$live" xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  shown="$name on $live with WAYLAND_DISPLAY=wayland-absent"
  DISPLAY="$live" xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 ||
    fail "$shown: no window on $live: $(cat "$work/$name.err")"
  [ ! -s "$work/$name.err" ] || fail "$shown: said: $(cat "$work/$name.err")"
done
kill "$live_pid"
for program in "${programs[@]}"; do
  read -r name pid <<<"$program"
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  shown="$name on $live, killed under it"
  if kill -0 "$pid" 2>/dev/null; then fail "$shown: still running 15 s after"; fi
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 1 ] || fail "$shown: status $status: $(cat "$work/$name.err")"
  [ ! -s "$work/$name.out" ] || fail "$shown: stdout: $(cat "$work/$name.out")"
  [ "$(wc -l <"$work/$name.err")" -eq 1 ] || fail "$shown: not one line: $(cat "$work/$name.err")"
  grep -qE "^$name : la connexion à l'affichage X11 « $live » est rompue : " "$work/$name.err" ||
    fail "$shown: $(cat "$work/$name.err")"
done
echo "$count programs started where they cannot open a window, or lost their display"
