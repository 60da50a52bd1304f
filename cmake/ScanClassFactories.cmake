# Run at build time (cmake -P): finds every GAME_CLASS_FACTORIES(tag) under
# SOURCE_DIR and writes OUT, which calls each of those functions from
# ClassFactories::loadAll. OUT is rewritten only when its content changes.
cmake_minimum_required(VERSION 3.22)
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp)
list(SORT sources)
set(tags "")
foreach(src IN LISTS sources)
  file(STRINGS "${src}" hits REGEX "^GAME_CLASS_FACTORIES\\([A-Za-z0-9_]+\\)")
  foreach(hit IN LISTS hits)
    string(REGEX REPLACE "^GAME_CLASS_FACTORIES\\(([A-Za-z0-9_]+)\\).*" "\\1" tag "${hit}")
    if(tag IN_LIST tags)
      message(FATAL_ERROR "GAME_CLASS_FACTORIES(${tag}) is defined twice (again in ${src})")
    endif()
    list(APPEND tags "${tag}")
  endforeach()
endforeach()
set(decl "")
set(calls "")
foreach(tag IN LISTS tags)
  string(APPEND decl "void gameClassFactories_${tag}(ClassFactories& factories);\n")
  string(APPEND calls "    gameClassFactories_${tag}(factories);\n")
endforeach()
set(content "// Generated at build time from the GAME_CLASS_FACTORIES functions under client/; do not edit.
#include \"GameMvc/ClassFactories.h\"

${decl}
void ClassFactories::loadAll([[maybe_unused]] ClassFactories& factories) {
${calls}}
")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${content}")
