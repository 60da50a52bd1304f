# The one reader of the client's tab-separated tables, shared by every
# generator in cmake/ (gen_*.cmake at configure time, the class factory scan
# at build time). A table is UTF-8 text, one record per line, fields
# separated by TAB; lines that start with '#' and empty lines are skipped.
# Generated files go under the path of their table:
# generated/<folder of the table below client/>/<table name>/...
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/WriteIfChanged.cmake)

# shell_tsv_read(<file> <prefix> COLUMNS <name>... [OPTIONAL <name>...])
# Reads <file> into variables of the caller:
#   <prefix>_COUNT            the number of records
#   <prefix>_<i>_<name>       field <name> of record i (0-based)
#   <prefix>_<i>_AT           "<file>:<line>", for messages
# A record needs every COLUMNS field; OPTIONAL fields may be left off at
# the end of the line (they read empty). Any other field count stops the
# configure step naming the line. At configure time the file becomes a
# configure dependency, so editing it regenerates the code.
function(shell_tsv_read file prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "COLUMNS;OPTIONAL")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "table ${file} is missing")
  endif()
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  endif()
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "${text}")
  # Comment lines may say anything; they are emptied (keeping the line
  # count) before the check below.
  string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" text "${text}")
  # CMake lists cannot hold these characters safely; the tables never need them.
  if(text MATCHES "[][;]")
    message(FATAL_ERROR "table ${file} holds one of the characters [ ] ;")
  endif()
  string(REPLACE "\n" ";" lines "${text}")
  list(LENGTH arg_COLUMNS required)
  list(LENGTH arg_OPTIONAL optional)
  math(EXPR most "${required} + ${optional}")
  set(columns ${arg_COLUMNS} ${arg_OPTIONAL})
  set(n 0)
  set(lineNo 0)
  foreach(line IN LISTS lines)
    math(EXPR lineNo "${lineNo} + 1")
    if(line STREQUAL "")
      continue()
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields count)
    if(count LESS required OR count GREATER most)
      if(optional EQUAL 0)
        message(FATAL_ERROR "${file}:${lineNo}: expected ${required} fields, found ${count}: ${line}")
      endif()
      message(FATAL_ERROR "${file}:${lineNo}: expected ${required} to ${most} fields, found ${count}: ${line}")
    endif()
    set(k 0)
    foreach(col IN LISTS columns)
      set(value "")
      if(k LESS count)
        list(GET fields ${k} value)
      endif()
      set(${prefix}_${n}_${col} "${value}" PARENT_SCOPE)
      math(EXPR k "${k} + 1")
    endforeach()
    set(${prefix}_${n}_AT "${file}:${lineNo}" PARENT_SCOPE)
    math(EXPR n "${n} + 1")
  endforeach()
  set(${prefix}_COUNT ${n} PARENT_SCOPE)
endfunction()

# shell_cxx_string(<out-var> <text>): <text> as a C++ string literal.
function(shell_cxx_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# shell_check_identifier(<text> <where>): stops unless <text> is a C++ identifier.
function(shell_check_identifier text where)
  if(NOT text MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "${where}: '${text}' is not an identifier")
  endif()
endfunction()

# shell_generated_dir(<table> <out-var>): the folder of the files generated
# from <table>: ${CMAKE_BINARY_DIR}/generated/<folder below client/>/<name>
# (the table's file name without its extension). Code includes them as
# "<folder below client/>/<name>/<file>".
function(shell_generated_dir table out)
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/client" "${table}")
  get_filename_component(dir "${rel}" DIRECTORY)
  get_filename_component(name "${rel}" NAME)
  string(REGEX REPLACE "\\.tsv$" "" name "${name}")
  if(dir STREQUAL "")
    set(${out} "${CMAKE_BINARY_DIR}/generated/${name}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_BINARY_DIR}/generated/${dir}/${name}" PARENT_SCOPE)
  endif()
endfunction()

# shell_write_generated(<table> <file> <content>): writes <file> in the
# generated folder of <table>, touching it only when the content changed (so
# that a re-configure rebuilds only what uses a changed file).
function(shell_write_generated table name content)
  shell_generated_dir("${table}" dir)
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${table}")
  set(path "${dir}/${name}")
  set(header "// Generated at configure time from ${rel}; do not edit.\n")
  write_if_changed("${path}" "${header}${content}")
endfunction()

# shell_prune_generated(<table> <glob> <kept>...): removes the files matching
# <glob> in the generated folder of <table> that are not among <kept> (file
# names), so that a header no longer generated cannot be included by mistake.
function(shell_prune_generated table glob)
  shell_generated_dir("${table}" dir)
  file(GLOB present RELATIVE "${dir}" "${dir}/${glob}")
  foreach(name IN LISTS present)
    if(NOT name IN_LIST ARGN)
      file(REMOVE "${dir}/${name}")
    endif()
  endforeach()
endfunction()
