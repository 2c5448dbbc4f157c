#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Thunar's own popup menu for a folder offers "Add Files to Velto", and choosing it starts the
# program with that folder as its one argument. Runs Thunar on a private X server and session
# bus with a private HOME; the program is a script that records its arguments. Skips (77)
# where Thunar, Xvfb, xdotool or dbus-run-session is missing.
set -u
tool=$1
for command in thunar Xvfb xdotool dbus-run-session; do
  command -v "$command" >/dev/null 2>&1 || { echo "skipped: $command is not installed"; exit 77; }
done

root=$(mktemp -d)
xvfb=
thunar=
finish() {
  [ -s "$root/thunar.pid" ] && kill "$(cat "$root/thunar.pid")" 2>/dev/null
  [ -n "$thunar" ] && wait "$thunar" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$root"
}
trap finish EXIT
fail() { echo "FAIL: $*"; [ -s "$root/thunar.log" ] && sed 's/^/  thunar: /' "$root/thunar.log"; exit 1; }

export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_DATA_HOME="$root/home/.local/share"
export XDG_CACHE_HOME="$root/home/.cache" XDG_RUNTIME_DIR="$root/run"
mkdir -p "$root/run" "$root/bin" "$root/home/files/My Photos" "$root/home/files/other"
chmod 700 "$root/run"
# Spaces in both the program's path and the folder's name show that each stays one word.
program="$root/bin/fake velto"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" > "%s/args"\n' "$root" > "$program"
chmod +x "$program"
"$tool" install "$program" || fail "the entries were not written"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$root/display" ] && break; sleep 0.1; done
[ -s "$root/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$root/display")"

dbus-run-session -- sh -c 'echo $$ > "$1/thunar.pid"; exec thunar "$1/home/files"' sh "$root" \
  >"$root/thunar.log" 2>&1 &
thunar=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^files - ' | head -n 1)
[ -n "$window" ] || fail "Thunar showed no window"
sleep 1.5
xdotool windowfocus --sync "$window" || fail "the window took no focus"
# Thunar selects a file by the start of its name as it is typed; Escape ends that search and
# keeps the selection. Shift+F10 opens the selection's popup menu, whose last item is
# "Properties..." with the custom actions right above it.
xdotool type --delay 80 "My"
sleep 0.4
xdotool key Escape
sleep 0.3
xdotool key shift+F10
sleep 0.8
xdotool key Up Up Return
for _ in $(seq 100); do [ -s "$root/args" ] && break; sleep 0.1; done
[ -s "$root/args" ] || fail "choosing the menu item started nothing"
expected=$(printf '1\n%s' "$root/home/files/My Photos")
[ "$(cat "$root/args")" = "$expected" ] || fail "the program got: $(cat "$root/args")"

"$tool" remove
grep -q velto "$XDG_CONFIG_HOME/Thunar/uca.xml" && fail "the Thunar action is still listed"
echo "Thunar offered \"Add Files to Velto\" for a folder and started the program with it"
