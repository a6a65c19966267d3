# Fails when a source file includes a header of a layer its own layer may not
# use (cmake/HueloomLayers.cmake says which may use which).
#
#   cmake -DSOURCE_ROOT=DIR [-DEXPECT=FILE:LINE,...] -P tools/check_layers.cmake
#
# Every layer puts all of src/ on its include path, so the compiler would not
# stop an upward include; this does.  A file belongs to the layer of its
# folder: src/L, tests/L, bench/L and fuzz/L are layer L; the platform test
# doubles in tests/support/doubles count as platform; the rest of tests/support
# may use no layer.  An include is looked up beside the file, then under src/,
# tests/ and tests/support/, the include paths the build uses.  A folder under
# src/ that the table does not name fails too, so a new layer gets its rule.
#
# With EXPECT (the checker's own test) it succeeds when it finds exactly those
# offending lines, and fails otherwise.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/HueloomLayers.cmake)

if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "usage: cmake -DSOURCE_ROOT=DIR [-DEXPECT=FILE:LINE,...] -P check_layers.cmake")
endif()
cmake_path(ABSOLUTE_PATH SOURCE_ROOT NORMALIZE)
string(REGEX REPLACE "/$" "" SOURCE_ROOT "${SOURCE_ROOT}")

# The layer a path (relative to SOURCE_ROOT) belongs to: a layer name, "none"
# for a file every layer may use and that may use no layer, or "" when the rule
# does not look at it.
function(layer_of relative out)
  set(layer "")
  if(relative MATCHES "^tests/support/doubles/")
    set(layer platform)
  elseif(relative MATCHES "^tests/support/")
    set(layer none)
  elseif(relative MATCHES "^(src|tests|bench|fuzz)/([^/]+)/")
    if(CMAKE_MATCH_2 IN_LIST HUELOOM_ALL_LAYERS)
      set(layer ${CMAKE_MATCH_2})
    endif()
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The layer of the header that `include` (as written in `file`) names.
function(included_layer file include out)
  get_filename_component(folder "${SOURCE_ROOT}/${file}" DIRECTORY)
  foreach(base "${folder}" "${SOURCE_ROOT}/src" "${SOURCE_ROOT}/tests" "${SOURCE_ROOT}/tests/support")
    set(candidate "${base}/${include}")
    cmake_path(NORMAL_PATH candidate)
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      cmake_path(RELATIVE_PATH candidate BASE_DIRECTORY "${SOURCE_ROOT}" OUTPUT_VARIABLE relative)
      layer_of("${relative}" layer)
      set(${out} "${layer}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  # A header not (yet) there: judged by the folder it is asked for under.
  set(layer "")
  if(include MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST HUELOOM_ALL_LAYERS)
    set(layer ${CMAKE_MATCH_1})
  elseif(include MATCHES "^doubles/")
    set(layer platform)
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

set(problems "")
set(found "")

file(GLOB src_folders LIST_DIRECTORIES true RELATIVE "${SOURCE_ROOT}/src" "${SOURCE_ROOT}/src/*")
foreach(folder IN LISTS src_folders)
  if(IS_DIRECTORY "${SOURCE_ROOT}/src/${folder}" AND NOT folder IN_LIST HUELOOM_ALL_LAYERS)
    list(APPEND found "src/${folder}")
    list(APPEND problems "src/${folder}: not a layer of cmake/HueloomLayers.cmake, which must give it its place")
  endif()
endforeach()

set(patterns "")
foreach(top src tests bench fuzz)
  foreach(ext h hpp cpp cc cxx c)
    list(APPEND patterns "${SOURCE_ROOT}/${top}/*.${ext}")
  endforeach()
endforeach()
file(GLOB_RECURSE files RELATIVE "${SOURCE_ROOT}" ${patterns})
list(SORT files)

set(checked 0)
foreach(file IN LISTS files)
  layer_of("${file}" own)
  if(own STREQUAL "")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  if(own STREQUAL "none")
    set(allowed "")
  else()
    set(allowed ${own} ${HUELOOM_LAYER_USES_${own}})
  endif()

  # One list item per line: first hide what CMake lists treat specially.
  file(READ "${SOURCE_ROOT}/${file}" text)
  string(REPLACE "\\" "<bs>" text "${text}")
  string(REPLACE ";" "<sc>" text "${text}")
  string(REPLACE "[" "<lb>" text "${text}")
  string(REPLACE "]" "<rb>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(include "${CMAKE_MATCH_1}")
    included_layer("${file}" "${include}" theirs)
    if(theirs STREQUAL "" OR theirs STREQUAL "none" OR theirs IN_LIST allowed)
      continue()
    endif()
    if(own STREQUAL "none")
      set(rule "the test support may include no layer")
    else()
      string(REPLACE ";" ", " may "${allowed}")
      set(rule "${own} may include only ${may}")
    endif()
    list(APPEND found "${file}:${number}")
    list(APPEND problems "${file}:${number}: includes ${include} of the ${theirs} layer, but ${rule}")
  endforeach()
endforeach()

foreach(problem IN LISTS problems)
  message(NOTICE "${problem}")
endforeach()

if(DEFINED EXPECT)
  string(REPLACE "," ";" EXPECT "${EXPECT}")
  list(SORT EXPECT)
  list(SORT found)
  if(NOT found STREQUAL EXPECT)
    message(FATAL_ERROR "expected to find exactly ${EXPECT}")
  endif()
  message(STATUS "${checked} files checked; found exactly the expected offences")
  return()
endif()

if(problems)
  list(LENGTH problems count)
  message(FATAL_ERROR "${count} problem(s) in ${checked} files: see the layer rule in cmake/HueloomLayers.cmake")
endif()
message(STATUS "${checked} files keep the layer rule")
