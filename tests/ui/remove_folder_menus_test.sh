#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# velto --remove-folder-menus, as a user runs it before removing the package: without a display,
# it takes every file manager's entry away and leaves the user's own Thunar actions as they are.
set -eu
velto=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
mkdir -p "$XDG_DATA_HOME/kio/servicemenus" "$XDG_DATA_HOME/nautilus/scripts" \
  "$XDG_DATA_HOME/nemo/actions" "$XDG_CONFIG_HOME/Thunar" "$XDG_CONFIG_HOME/caja/scripts"
entries="$XDG_DATA_HOME/kio/servicemenus/velto-add.desktop
$XDG_DATA_HOME/nautilus/scripts/Add Files to Velto
$XDG_DATA_HOME/nemo/actions/velto-add.nemo_action
$XDG_CONFIG_HOME/caja/scripts/Add Files to Velto"
printf '%s\n' "$entries" | while IFS= read -r f; do echo velto >"$f"; done
cat >"$XDG_CONFIG_HOME/Thunar/uca.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action>
	<name>Open Terminal Here</name>
	<unique-id>1-1</unique-id>
	<command>exo-open --launch TerminalEmulator %f</command>
</action>
<action>
	<name>Add Files to Velto</name>
	<unique-id>velto-add</unique-id>
	<command>'/usr/bin/velto' %f</command>
</action>
</actions>
XML
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velto" --remove-folder-menus
printf '%s\n' "$entries" | while IFS= read -r f; do
  [ ! -e "$f" ] || { echo "still there: $f" >&2; exit 1; }
done
uca="$XDG_CONFIG_HOME/Thunar/uca.xml"
grep -q 'Open Terminal Here' "$uca" || { echo "the user's Thunar action is gone" >&2; exit 1; }
! grep -q velto "$uca" || { echo "Velto's Thunar action is still there" >&2; exit 1; }
# Again, with nothing left to remove: no error.
env -u DISPLAY -u WAYLAND_DISPLAY "$velto" --remove-folder-menus >/dev/null
echo "folder-menu entries removed"
