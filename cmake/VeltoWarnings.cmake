# SPDX-License-Identifier: GPL-3.0-or-later
# One interface target carries the warning flags and defines every target uses.
add_library(velto_warnings INTERFACE)
target_compile_options(velto_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast)
if(VELTO_WERROR)
  target_compile_options(velto_warnings INTERFACE -Werror)
endif()

# Qt code: no implicit conversions from ASCII, no connections without a context object.
add_library(velto_qt_defines INTERFACE)
target_compile_definitions(velto_qt_defines INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT)
