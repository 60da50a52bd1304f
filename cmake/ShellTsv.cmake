# Helpers for the generators that turn the client's tab-separated tables into
# C++ (cmake/gen_*.cmake). A table is UTF-8 text, one record per line, fields
# separated by TAB; lines that start with '#' are comments.
include_guard(GLOBAL)

# shell_tsv_lines(<file> <out-var>): the data lines of <file>, in order. The
# file becomes a configure dependency, so editing it regenerates the code.
function(shell_tsv_lines file out)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "table ${file} is missing")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "${text}")
  # Comment lines may say anything; drop them before splitting.
  string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" text "${text}")
  # CMake lists cannot hold these characters safely; the tables never need them.
  if(text MATCHES "[][;]")
    message(FATAL_ERROR "table ${file} holds one of the characters [ ] ;")
  endif()
  string(REPLACE "\n" ";" raw "${text}")
  set(lines "")
  foreach(line IN LISTS raw)
    if(line STREQUAL "")
      continue()
    endif()
    list(APPEND lines "${line}")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# shell_tsv_fields(<line> <count> <out-var> <file>): the fields of one line as
# a list; stops the configure step when the line has another field count.
function(shell_tsv_fields line count out file)
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "${file}: expected ${count} fields, found ${n} in line: ${line}")
  endif()
  set(${out} "${fields}" PARENT_SCOPE)
endfunction()

# shell_cxx_string(<out-var> <text>): <text> as a C++ string literal.
function(shell_cxx_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# shell_check_identifier(<text> <file>): stops unless <text> is a C++ identifier.
function(shell_check_identifier text file)
  if(NOT text MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "${file}: '${text}' is not an identifier")
  endif()
endfunction()

# shell_write_generated(<relative path> <content>): writes the file under
# ${CMAKE_BINARY_DIR}/generated, touching it only when the content changed.
function(shell_write_generated rel content)
  set(path "${CMAKE_BINARY_DIR}/generated/${rel}")
  set(header "// Generated at configure time from a table under client/; do not edit.\n")
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL "${header}${content}")
      return()
    endif()
  endif()
  file(WRITE "${path}" "${header}${content}")
endfunction()
