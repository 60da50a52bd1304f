# EventConst: the client's own notification names, from
# client/GameLogic/GameConst/EventConst.tsv (identifier, value, subsystem,
# body). Writes, under generated/GameLogic/GameConst/EventConst/:
#   <Subsystem>.h   the names handled in one subsystem (Fight.h; the
#                   header names are those of subsystems.tsv, Unhandled.h
#                   for the names nothing receives) as rt::Note constants
#                   typed with their body
#   Names.h         includes every subsystem's header
#   Table.inc       the table of every name (EventConst::ALL)
# so that a feature includes only the header of its own subsystem and a
# change to one subsystem's rows rebuilds only what uses them.
include(${CMAKE_CURRENT_LIST_DIR}/NoteBodies.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Subsystems.cmake)

set(_ev_src ${CMAKE_SOURCE_DIR}/client/GameLogic/GameConst/EventConst.tsv)
shell_tsv_read(${_ev_src} _ev COLUMNS identifier value subsystem body)
set(_ev_subs "")
set(_ev_table "")
set(_ev_declared "")
math(EXPR _ev_last "${_ev_COUNT} - 1")
foreach(i RANGE ${_ev_last})
  set(_id "${_ev_${i}_identifier}")
  set(_sub "${_ev_${i}_subsystem}")
  set(_key "${_ev_${i}_body}")
  shell_check_identifier("${_id}" ${_ev_${i}_AT})
  if(_sub STREQUAL "-")
    set(_sub 0)
  endif()
  note_body_type("${_key}" _type ${_ev_${i}_AT})
  shell_cxx_string(_lit "${_ev_${i}_value}")
  subsystem_add(_ev_subs "${_sub}" ${_id} ${_ev_${i}_AT})
  if(SUBSYSTEM_IS_NEW)
    set(_ev_names_${_sub} "")
    set(_ev_keys_${_sub} "")
  endif()
  string(APPEND _ev_names_${_sub} "inline constexpr rt::Note<${_type}> ${_id}{${_lit}};\n")
  list(APPEND _ev_keys_${_sub} "${_key}")
  string(APPEND _ev_table "    {\"${_id}\", ${_id}.name, ${_sub}, \"${_key}\"},\n")
  if(_key STREQUAL "?")
    list(APPEND NOTE_UNDECLARED_NAMES "${_ev_${i}_value}")
  else()
    string(APPEND _ev_declared "    {${_id}.name, rt::bodyTag<decltype(${_id})::Body>(), \"${_key}\"},\n")
  endif()
endforeach()

list(SORT _ev_subs COMPARE NATURAL)
set(_ev_all "#pragma once\n// Every notification name of EventConst.tsv, by subsystem.\n")
set(_ev_files Names.h Table.inc)
foreach(_sub IN LISTS _ev_subs)
  subsystem_header_name(${_sub} _hname ${_ev_src})
  list(APPEND _ev_files ${_hname}.h)
  note_header_prelude(_prelude ${_ev_keys_${_sub}})
  if(_sub EQUAL 0)
    set(_what "The notification names that nothing receives.")
  else()
    set(_what "The notification names handled in subsystem ${_sub} (${_hname}).")
  endif()
  shell_write_generated(${_ev_src} ${_hname}.h
"${_prelude}
// ${_what}
namespace EventConst {

${_ev_names_${_sub}}
}  // namespace EventConst
")
  string(APPEND _ev_all "#include \"GameLogic/GameConst/EventConst/${_hname}.h\"\n")
endforeach()
shell_prune_generated(${_ev_src} "*" ${_ev_files})
shell_write_generated(${_ev_src} Names.h "${_ev_all}")
shell_write_generated(${_ev_src} Table.inc
"inline constexpr std::size_t COUNT = ${_ev_COUNT};
inline constexpr Entry ALL[COUNT] = {
${_ev_table}};
// The names whose body type is declared, for the facade's check.
inline constexpr rt::DeclaredBody DECLARED[] = {
${_ev_declared}};
")
