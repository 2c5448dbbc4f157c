#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-layers over a small tree with one fault of each kind, and over the same tree
# mended: it must name every fault with its file and line, and pass the mended tree.
set -eu
check=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/platform" "$root/src/engine" "$root/src/settings" "$root/src/ui/support" \
  "$root/src/ui/widgets" "$root/src/ui/extra" "$root/src/cli"

cat >"$root/src/platform/CMakeLists.txt" <<'END'
velto_core_library(velto_platform SOURCES fs.cpp DEPENDS Threads::Threads)
END
printf '#include <string>\n' >"$root/src/platform/fs.h"
printf '#include "platform/fs.h"\n#include "engine/tags.h"\n#include <QFile>\n' \
  >"$root/src/platform/fs.cpp"

cat >"$root/src/engine/CMakeLists.txt" <<'END'
# A comment naming velto_settings(
velto_core_library(velto_engine
  SOURCES tags.cpp
  DEPENDS velto_platform)
END
printf '#include "platform/fs.h"\n#include "settings/ini.h"\n#include <QString>\n' \
  >"$root/src/engine/tags.h"
printf '#include "tags.h"\n#include "engine/gone.h"\n#include "cli/options.h"\n' \
  >"$root/src/engine/tags.cpp"

cat >"$root/src/settings/CMakeLists.txt" <<'END'
velto_core_library(velto_settings SOURCES ini.cpp DEPENDS velto_engine velto_platform)
target_link_libraries(velto_settings PRIVATE Qt6::Core)
END
printf '#include "engine/tags.h"\n' >"$root/src/settings/ini.h"
printf '#include "settings/ini.h"\n#include "platform/fs.h"\n' >"$root/src/settings/ini.cpp"

cat >"$root/src/cli/CMakeLists.txt" <<'END'
add_library(velto_cli_commands STATIC options.cpp)
target_link_libraries(velto_cli_commands PUBLIC velto_engine PRIVATE velto_warnings)
add_executable(velto-cli main.cpp)
target_link_libraries(velto-cli PRIVATE velto_cli_commands)
END
printf '#include "engine/tags.h"\n' >"$root/src/cli/options.h"
printf '#include "cli/options.h"\n' >"$root/src/cli/options.cpp"
printf '#include "cli/options.h"\n#include "platform/fs.h"\n' >"$root/src/cli/main.cpp"

cat >"$root/src/ui/CMakeLists.txt" <<'END'
add_library(velto_ui STATIC support/qtext.cpp support/qtext.h widgets/view.cpp extra/odd.h)
target_link_libraries(velto_ui PUBLIC Qt6::Widgets velto_engine velto_platform)
END
printf '#include <QString>\n#include "ui/widgets/view.h"\n' >"$root/src/ui/support/qtext.h"
printf '#include "ui/support/qtext.h"\n' >"$root/src/ui/support/qtext.cpp"
printf '#include "ui/support/qtext.h"\n#include "ui/widgets/view.h"\n' >"$root/src/ui/widgets/view.h"
printf '#include "ui/widgets/view.h"\n' >"$root/src/ui/widgets/view.cpp"
printf '#include "ui/support/qtext.h"\n' >"$root/src/ui/extra/odd.h"

expected='src/settings/CMakeLists.txt:2: velto_settings of the core links Qt6::Core
src/cli/main.cpp:2: velto-cli includes "platform/fs.h" of velto_platform, which it does not link
src/engine/tags.cpp:2: includes "engine/gone.h", which is no file of src/
src/engine/tags.cpp:3: the core includes "cli/options.h" of the cli shell
src/engine/tags.cpp:3: velto_engine includes "cli/options.h" of velto_cli_commands, which it does not link
src/engine/tags.h:2: velto_engine includes "settings/ini.h" of velto_settings, which it does not link
src/engine/tags.h:3: engine includes Qt: <QString>
src/platform/fs.cpp:2: platform includes "engine/tags.h" from outside platform
src/platform/fs.cpp:2: velto_platform includes "engine/tags.h" of velto_engine, which it does not link
src/platform/fs.cpp:3: platform includes Qt: <QFile>
src/ui/extra/odd.h:1: is in none of the window'"'"'s parts (support, models, widgets, dialogs, main)
src/ui/support/qtext.h:2: ui/support includes "ui/widgets/view.h" of ui/widgets, a later part (the order is support, models, widgets, dialogs, main)'

status=0
actual=$("$check" "$root") || status=$?
if [ "$status" != 1 ] || [ "$actual" != "$expected" ]; then
  printf 'exit status %s, output:\n%s\n\nexpected exit status 1 and:\n%s\n' "$status" "$actual" \
    "$expected"
  exit 1
fi

# Mended: each fault taken away, the check passes without a word.
printf '#include "platform/fs.h"\n' >"$root/src/platform/fs.cpp"
printf '#include "platform/fs.h"\n#include <string>\n' >"$root/src/engine/tags.h"
printf '#include "tags.h"\n' >"$root/src/engine/tags.cpp"
sed -i '/Qt6::Core/d' "$root/src/settings/CMakeLists.txt"
sed -i 's/velto_cli_commands)$/velto_cli_commands velto_platform)/' "$root/src/cli/CMakeLists.txt"
printf '#include <QString>\n' >"$root/src/ui/support/qtext.h"
rm -r "$root/src/ui/extra"
sed -i 's# extra/odd.h##' "$root/src/ui/CMakeLists.txt"
status=0
actual=$("$check" "$root") || status=$?
if [ "$status" != 0 ] || [ -n "$actual" ]; then
  printf 'the mended tree: exit status %s, output:\n%s\n' "$status" "$actual"
  exit 1
fi
