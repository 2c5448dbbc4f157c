# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCLI=velto-cli -DIN=page.1.in -DOUT=page.1 -P VeltoManPage.cmake
# Fills @TAGS@ and @CODES@ of the page with what `velto-cli tags` and `velto-cli codes` print,
# as preformatted text with roff's special characters escaped.
function(roff_block command out_var)
  execute_process(COMMAND ${CLI} ${command} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "velto-cli ${command} failed: ${status}")
  endif()
  string(REPLACE "\\" "\\e" text "${text}")
  # A line that starts with a dot or an apostrophe would be read as a request.
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out_var} ".nf\n${text}.fi" PARENT_SCOPE)
endfunction()

roff_block(tags TAGS)
roff_block(codes CODES)
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
configure_file(${IN} ${OUT} @ONLY)
