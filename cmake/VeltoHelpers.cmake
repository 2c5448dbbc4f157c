# SPDX-License-Identifier: GPL-3.0-or-later
# velto_core_library(NAME SOURCES files... DEPENDS targets...): a static library of the listed
# files. Each core area links only the platform layer and the areas whose headers it includes,
# never Qt.
function(velto_core_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE velto_warnings)
endfunction()

# velto_test_folder(NAME SOURCES files... LIBS targets...): one GoogleTest executable of the
# listed tests.
function(velto_test_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} velto_test_support GTest::gtest GTest::gtest_main GTest::gmock velto_warnings)
  target_compile_definitions(${name} PRIVATE VELTO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
