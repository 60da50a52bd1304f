# EventConst: the client's own notification names, from
# client/GameLogic/GameConst/EventConst.tsv (identifier, value, subsystem).
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)

set(_ev_src ${CMAKE_SOURCE_DIR}/client/GameLogic/GameConst/EventConst.tsv)
shell_tsv_lines(${_ev_src} _ev_lines)
set(_ev_decl "")
set(_ev_table "")
set(_ev_count 0)
foreach(_ev_line IN LISTS _ev_lines)
  shell_tsv_fields("${_ev_line}" 3 _ev_f ${_ev_src})
  list(GET _ev_f 0 _ev_id)
  list(GET _ev_f 1 _ev_value)
  list(GET _ev_f 2 _ev_sub)
  shell_check_identifier("${_ev_id}" ${_ev_src})
  shell_cxx_string(_ev_lit "${_ev_value}")
  if(_ev_sub STREQUAL "-")
    set(_ev_sub 0)
  endif()
  string(APPEND _ev_decl "inline constexpr const char* ${_ev_id} = ${_ev_lit};\n")
  string(APPEND _ev_table "    {\"${_ev_id}\", ${_ev_id}, ${_ev_sub}},\n")
  math(EXPR _ev_count "${_ev_count} + 1")
endforeach()
shell_write_generated(GameLogic/GameConst/EventConstNames.inc
"${_ev_decl}
inline constexpr std::size_t COUNT = ${_ev_count};
inline constexpr Entry ALL[COUNT] = {
${_ev_table}};
")
