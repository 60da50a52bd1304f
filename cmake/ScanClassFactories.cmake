# Run at build time (cmake -P): finds every class factory under SOURCE_DIR
# (GAME_COMMAND(X), GAME_MEDIATOR(X), GAME_PROXY(X), the room modes'
# GAME_ROOM_MODE(X) and the functions of GAME_CLASS_FACTORIES(tag) blocks)
# and writes OUT, which calls each of those functions from
# ClassFactories::loadAll. OUT is rewritten only when
# its content changes.
#
# With REGISTRY (the manifest, Registry.tsv) it also checks where each class
# lies: a class whose manifest row names a folder must be registered by a
# source file in that folder (relative to SOURCE_DIR). Any misplaced class
# stops the build with one line per class naming the class, its file and
# the folder its row expects.
#
# With UNDECLARED as well (a file of notification names, one a line, whose
# body no table declares yet) it checks the command bindings: a manifest row
# that binds such a name to a command class with a factory stops the build,
# one line per row naming the notification and the class.
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)

if(DEFINED REGISTRY)
  shell_tsv_read(${REGISTRY} _row COLUMNS kind order name class folder OPTIONAL subsystem feature)
  if(_row_COUNT GREATER 0)
    math(EXPR _last "${_row_COUNT} - 1")
    foreach(i RANGE ${_last})
      set(_FOLDER_${_row_${i}_kind}_${_row_${i}_class} "${_row_${i}_folder}")
    endforeach()
  endif()
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp)
list(SORT sources)
set(tags "")
set(misplaced "")
foreach(rel IN LISTS sources)
  set(src "${SOURCE_DIR}/${rel}")
  get_filename_component(dir "${rel}" DIRECTORY)
  file(STRINGS "${src}" hits REGEX "^GAME_(CLASS_FACTORIES|COMMAND|MEDIATOR|PROXY|ROOM_MODE)\\([A-Za-z0-9_]+\\)")
  foreach(hit IN LISTS hits)
    string(REGEX REPLACE "^GAME_[A-Z_]+\\(([A-Za-z0-9_]+)\\).*" "\\1" tag "${hit}")
    if(tag IN_LIST tags)
      message(FATAL_ERROR "the class factories ${tag} are defined twice (again in ${src})")
    endif()
    list(APPEND tags "${tag}")
  endforeach()
  if(NOT DEFINED REGISTRY)
    continue()
  endif()
  # The classes this file registers: one per macro line, and each
  # factories.<kind><Class>("Class") of a GAME_CLASS_FACTORIES block.
  set(registered "")
  foreach(hit IN LISTS hits)
    if(hit MATCHES "^GAME_(COMMAND|MEDIATOR|PROXY)\\(([A-Za-z0-9_]+)\\)")
      string(TOLOWER "${CMAKE_MATCH_1}" kind)
      list(APPEND registered "${kind}:${CMAKE_MATCH_2}")
    endif()
  endforeach()
  file(STRINGS "${src}" blocks REGEX "factories\\.(command|mediator|proxy)<[^>]*>\\(\"[A-Za-z0-9_]+\"\\)")
  foreach(line IN LISTS blocks)
    string(REGEX MATCHALL "factories\\.(command|mediator|proxy)<[^>]*>\\(\"[A-Za-z0-9_]+\"\\)" calls "${line}")
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "factories\\.([a-z]+)<[^>]*>\\(\"([A-Za-z0-9_]+)\"\\)" "\\1:\\2" entry "${call}")
      list(APPEND registered "${entry}")
    endforeach()
  endforeach()
  foreach(entry IN LISTS registered)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 kind)
    list(GET parts 1 class)
    set(_BUILT_${kind}_${class} 1)
    if(DEFINED _FOLDER_${kind}_${class} AND NOT dir STREQUAL _FOLDER_${kind}_${class})
      list(APPEND misplaced
        "the ${kind} ${class} (in ${rel}) lies outside its registry folder ${_FOLDER_${kind}_${class}}")
    endif()
  endforeach()
endforeach()
if(misplaced)
  list(JOIN misplaced "\n  " lines)
  message(FATAL_ERROR "Registry.tsv places classes elsewhere; move the files or mend their rows:\n  ${lines}")
endif()

if(DEFINED REGISTRY AND DEFINED UNDECLARED AND _row_COUNT GREATER 0)
  file(STRINGS "${UNDECLARED}" undeclared)
  set(unbodied "")
  foreach(i RANGE ${_last})
    set(name "${_row_${i}_name}")
    if(_row_${i}_kind STREQUAL "command" AND DEFINED _BUILT_command_${_row_${i}_class} AND name IN_LIST undeclared)
      list(APPEND unbodied "\"${name}\" (${_row_${i}_class})")
    endif()
  endforeach()
  if(unbodied)
    list(JOIN unbodied "\n  " lines)
    message(FATAL_ERROR "Registry.tsv binds built commands to notifications whose body is not declared; declare "
                        "each body in its table (EventConst.tsv, packet_ops.tsv):\n  ${lines}")
  endif()
endif()

set(decl "")
set(calls "")
foreach(tag IN LISTS tags)
  string(APPEND decl "void gameClassFactories_${tag}(ClassFactories& factories);\n")
  string(APPEND calls "    gameClassFactories_${tag}(factories);\n")
endforeach()
set(content "// Generated at build time from the class factories under client/; do not edit.
#include \"GameMvc/ClassFactoryTable.h\"

${decl}
void ClassFactories::loadAll([[maybe_unused]] ClassFactories& factories) {
${calls}}
")
write_if_changed("${OUT}" "${content}")
