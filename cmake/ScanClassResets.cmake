# Run at build time (cmake -P): finds every GAME_CLASS_RESET(tag, scope)
# under SOURCE_DIR and writes OUT, which defines ClassReset::run over them in
# the order of their files' paths. OUT is rewritten only when its content
# changes.
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/WriteIfChanged.cmake)
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp)
list(SORT sources)
set(tags "")
set(decl "")
set(game "")
set(program "")
set(names "")
set(pattern "^GAME_CLASS_RESET\\(([A-Za-z0-9_]+), *(Game|Program)\\)")
foreach(src IN LISTS sources)
  file(STRINGS "${src}" hits REGEX "^GAME_CLASS_RESET\\(")
  foreach(hit IN LISTS hits)
    if(NOT hit MATCHES "${pattern}")
      message(FATAL_ERROR "${src}: '${hit}' is not GAME_CLASS_RESET(tag, Game) or GAME_CLASS_RESET(tag, Program)")
    endif()
    set(tag "${CMAKE_MATCH_1}")
    set(scope "${CMAKE_MATCH_2}")
    if(tag IN_LIST tags)
      message(FATAL_ERROR "GAME_CLASS_RESET(${tag}) is defined twice (again in ${src})")
    endif()
    list(APPEND tags "${tag}")
    string(APPEND decl "void gameClassReset_${tag}();\n")
    if(scope STREQUAL "Game")
      string(APPEND game "    gameClassReset_${tag}();\n")
    else()
      string(APPEND program "    gameClassReset_${tag}();\n")
    endif()
    string(APPEND names "    \"${tag} ${scope}\",\n")
  endforeach()
endforeach()
set(content "// Generated at build time from the GAME_CLASS_RESET functions under client/; do not edit.
#include \"GameLogic/ClassReset.h\"

${decl}
void ClassReset::run(ClassScope scope) {
${game}    if (scope != ClassScope::Program) return;
${program}}

const char* const* ClassReset::registered() {
    static const char* const names[] = {
${names}        nullptr};
    return names;
}
")
write_if_changed("${OUT}" "${content}")
