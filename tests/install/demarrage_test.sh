#!/usr/bin/env bash
# demarrage_test.sh BUILD_DIR: starts each program as built where it cannot open a window and
# checks that it says why in one French line on its error output, with nothing before it, and
# ends with status 1 (never Qt's abort, 134): an X server of the test's own that refuses it (no
# authorisation), a display where nothing answers, an empty -display that leaves DISPLAY to name
# it, and a platform Qt does not have. Each --help fits 80 columns; and with an empty -display and
# the authorisation, a program opens on DISPLAY and keeps running.
source "$(dirname "$0")/commun.sh"
export LC_ALL=C.UTF-8

# An X server that wants a cookie: one entry for any host and display (family 65535, empty
# address and number), read by the server and, when given as XAUTHORITY, by the programs.
cookie=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
{
  printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10'
  printf '%s' "$cookie" | sed 's/../\\x&/g' | xargs -0 printf
} >"$work/cookies"
Xvfb -displayfd 3 -auth "$work/cookies" -nolisten tcp -screen 0 640x480x24 \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb: $(cat "$work/xvfb.log")"
  sleep 0.1
done
refusing=":$(head -1 "$work/display")"
[ "$refusing" != ":" ] || fail "Xvfb gave no display"
# A display number no server holds, far above those the other tests' servers take (the lowest
# free ones) while this one runs.
silent=:900
while [ -e "/tmp/.X11-unix/X${silent#:}" ] || [ -e "/tmp/.X${silent#:}-lock" ]; do
  silent=":$((${silent#:} + 1))"
done
mkdir -m 700 "$work/runtime" "$work/home"

# Each row: DISPLAY | XAUTHORITY | QT_QPA_PLATFORM | arguments | what the line says (NAME: the
# program). The arguments are split at blanks; "" stands for an empty argument.
rows=(
  "$refusing|$work/absent||-platform xcb|^NAME : l'affichage « $refusing » refuse la connexion faute d'autorisation : "
  "$refusing|$work/absent|||« $refusing » refuse la connexion faute d'autorisation"
  "$silent||||^NAME : l'affichage « $silent » ne répond pas : "
  "$silent|||-display \"\"|^NAME : l'affichage « $silent » ne répond pas : "
  "||||^NAME : aucun affichage graphique \(DISPLAY n'est pas défini\)"
  "$refusing|$work/cookies||-platform nope|^NAME : la plateforme graphique « nope » n'est pas installée \(installées : [^)]*xcb[^)]*\)$"
  "$refusing|$work/cookies|nope||^NAME : la plateforme graphique « nope » n'est pas installée "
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
    IFS='|' read -r display xauthority platform arguments pattern <<<"$row"
    pattern=${pattern//NAME/$name}
    read -ra words <<<"$arguments"
    words=("${words[@]//\"\"/}")
    status=0
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
      ${display:+DISPLAY=$display} ${xauthority:+XAUTHORITY=$xauthority} \
      ${platform:+QT_QPA_PLATFORM=$platform} \
      timeout 10 "$path" "${words[@]}" >"$work/out" 2>"$work/err" || status=$?
    shown="$name $arguments (DISPLAY=$display XAUTHORITY=$xauthority QT_QPA_PLATFORM=$platform)"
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
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  DISPLAY="$refusing" XAUTHORITY="$work/cookies" \
  timeout 3 "$path" -display "" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 124 ] || fail "$name -display \"\" on $refusing, allowed: status $status: $(cat "$work/err")"
echo "$count programs started where they cannot open a window"
