# Shared compile settings and small helpers for targets of every layer.

add_library(hueloom_warnings INTERFACE)
target_compile_options(hueloom_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(HUELOOM_WERROR)
  target_compile_options(hueloom_warnings INTERFACE -Werror)
endif()
if(HUELOOM_SANITIZE)
  # This build is for finding faults, not for speed: at -O1 with line tables
  # only (-g1) a file compiles in about two thirds of the time, the reports
  # stay close to the source, and their stack traces need no more.
  target_compile_options(hueloom_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                         -O1 -g1)
  target_link_options(hueloom_warnings INTERFACE -fsanitize=address,undefined)
endif()

# Test code is compiled for a quick build, not for speed: the code it tests
# keeps the build's own flags, and -Og with line tables compiles a test file
# in a little more than half the time of -O2 -g.
add_library(hueloom_test_code INTERFACE)
target_compile_options(hueloom_test_code INTERFACE -Og -g1)

# Precompiled headers: the Qt headers of the kind of Qt a target uses (core,
# gui or widgets), and GoogleTest's for tests, parsed once rather than once
# per source file.  The targets of one group (the layers of one kind, the
# tests of one kind) reuse one header, made by a target of its own that has
# only what the group has in common (the compiler takes a precompiled header
# only where it was made with the same definitions).  HUELOOM_PCH=OFF builds
# every file from its own includes alone (the fuzz build does, so that a
# missing include shows).
option(HUELOOM_PCH "Precompile the Qt and GoogleTest headers" ON)
set(HUELOOM_PCH_core <algorithm> <functional> <memory> <optional> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QObject> <QString> <QStringList>)
set(HUELOOM_PCH_gui ${HUELOOM_PCH_core} <QColor> <QFont> <QImage> <QPainter>)
set(HUELOOM_PCH_widgets ${HUELOOM_PCH_gui} <QApplication> <QComboBox> <QDialog> <QLabel>
    <QLineEdit> <QPushButton> <QVBoxLayout> <QWidget>)
# QTest is left out: its headers depend on definitions that differ by test.
set(HUELOOM_PCH_test <gtest/gtest.h>)
set(HUELOOM_QT_core Qt6::Core)
set(HUELOOM_QT_gui Qt6::Gui)
set(HUELOOM_QT_widgets Qt6::Widgets)

# hueloom_precompile(TARGET GROUP KIND [test] LIBS libs...)
# TARGET uses the precompiled headers of GROUP: those of KIND (and of the
# tests), compiled as a target linking LIBS is.
function(hueloom_precompile target group kind)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT HUELOOM_PCH)
    return()
  endif()
  set(owner hueloom_pch_${group})
  if(NOT TARGET ${owner})
    set(source ${PROJECT_BINARY_DIR}/pch/${group}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled headers of ${group}, nothing more.\n")
    add_library(${owner} OBJECT ${source})
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${owner} PRIVATE ${HUELOOM_QT_${kind}} ${ARG_LIBS})
    set(headers ${HUELOOM_PCH_${kind}})
    foreach(extra ${ARG_UNPARSED_ARGUMENTS})
      list(APPEND headers ${HUELOOM_PCH_${extra}})
    endforeach()
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Our own code spells out every conversion between bytes and text, so that no
# text is decoded with a guessed encoding.  Headers stay usable without it.
add_library(hueloom_strict_text INTERFACE)
target_compile_definitions(hueloom_strict_text INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)

# hueloom_add_layer(NAME SOURCES... DEPENDS libs... [PRIVATE_DEPENDS libs...])
# One static library per layer, its folder's parent (src/) on the include path.
# DEPENDS are the libraries its headers need; PRIVATE_DEPENDS those only its
# sources use.  Which layer may include which is checked by the layer_rule test.
function(hueloom_add_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS}
                        PRIVATE ${ARG_PRIVATE_DEPENDS} hueloom_warnings hueloom_strict_text)
  set(kind core)
  if(Qt6::Widgets IN_LIST ARG_DEPENDS)
    set(kind widgets)
  elseif(Qt6::Gui IN_LIST ARG_DEPENDS)
    set(kind gui)
  endif()
  hueloom_precompile(${name} layer_${kind} ${kind} LIBS hueloom_warnings hueloom_strict_text)
endfunction()

# Every test has a time limit, so that a test waiting for something that never
# comes fails on its own instead of holding the run up.  A test that needs
# longer says so with TIMEOUT.
set(HUELOOM_TEST_TIMEOUT 120)

# A test program is compiled from a few files that each hold eight test
# files: the headers they share are read once for the eight, which with the
# test code's own flags above takes the tests' part of a build from about
# 550 to 170 processor seconds.  The test files below define helpers under
# the same names as a neighbour's (each in its own anonymous namespace) and
# are compiled alone; a new clash is a compile error naming both files: add
# the file here or rename the helper.
option(HUELOOM_UNITY_TESTS "Compile the test files eight to a file" ON)
set(HUELOOM_TEST_UNITY_SKIP check_save_test.cpp preview_widget_test.cpp rect_edge_rules_test.cpp
  recovery_copy_test.cpp skin_reader_test.cpp recovery_test.cpp source_view_test.cpp
  unreadable_pictures_test.cpp builtin_art_test.cpp draw_preview_test.cpp scene_renderer_test.cpp
  legibility_test.cpp)

# hueloom_add_test(NAME SOURCES... DEPENDS libs... [TIMEOUT seconds])
# One GoogleTest executable, its tests registered with CTest one by one.  Its
# main() starts the Qt application that HUELOOM_TEST_APP names (core, gui or
# widgets; widgets unless the folder sets it), so a test of a layer without
# widgets does not link them.
function(hueloom_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  if(NOT DEFINED HUELOOM_TEST_APP)
    set(HUELOOM_TEST_APP widgets)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${HUELOOM_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${HUELOOM_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 8)
  # Inside such a file a test file's anonymous namespace is no longer the main
  # file's, which is all this warning looks at.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  foreach(source IN LISTS ARG_SOURCES)
    if(source IN_LIST HUELOOM_TEST_UNITY_SKIP)
      set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock
                        hueloom_test_support hueloom_test_main_${HUELOOM_TEST_APP} hueloom_warnings
                        hueloom_test_code)
  target_compile_definitions(${name} PRIVATE
    HUELOOM_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    HUELOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  hueloom_precompile(${name} test_${HUELOOM_TEST_APP} ${HUELOOM_TEST_APP} test
    LIBS GTest::gtest hueloom_warnings hueloom_test_code)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT})
endfunction()

# hueloom_add_command_test(NAME COMMAND command args... [TIMEOUT seconds]
#                          [PROPERTIES prop value...])
# A test that runs one command (a script, a program), with the time limit
# every test has.
function(hueloom_add_command_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND;PROPERTIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${HUELOOM_TEST_TIMEOUT})
  endif()
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${ARG_PROPERTIES})
endfunction()

# hueloom_add_bench(NAME SOURCES... DEPENDS libs... [SMOKE args...])
# A Google Benchmark program, and its smoke test NAME_runs: every benchmark
# (or those SMOKE's arguments choose) run for a moment, so that the program
# keeps working between the times someone measures with it.
function(hueloom_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;SMOKE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark hueloom_warnings)
  target_compile_definitions(${name} PRIVATE HUELOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  hueloom_add_command_test(${name}_runs
    COMMAND ${name} --benchmark_min_time=0.001 ${ARG_SMOKE}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, so each
# layer's tests, benchmarks or fuzzers can be added without touching this file.
macro(hueloom_add_present_subdirs)
  set(_seen "")
  file(GLOB _children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${HUELOOM_ALL_LAYERS} ${_children})
    # A layer's tests, benchmarks or fuzzers come only with the layer itself.
    if(child IN_LIST HUELOOM_ALL_LAYERS AND NOT child IN_LIST HUELOOM_LAYERS)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      list(APPEND _seen ${child})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _seen)
  foreach(child ${_seen})
    add_subdirectory(${child})
  endforeach()
endmacro()
