# The registry manifest: every mediator, command binding and proxy that the
# boot command registers, in order, from client/GameMvc/Registry.tsv.
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)

set(_rg_src ${CMAKE_SOURCE_DIR}/client/GameMvc/Registry.tsv)
shell_tsv_lines(${_rg_src} _rg_lines)
set(_rg_rows "")
set(_rg_mediator 0)
set(_rg_command 0)
set(_rg_proxy 0)
set(_rg_phase 0)
foreach(_rg_line IN LISTS _rg_lines)
  shell_tsv_fields("${_rg_line}" 6 _rg_f ${_rg_src})
  list(GET _rg_f 0 _kind)
  list(GET _rg_f 1 _order)
  list(GET _rg_f 2 _name)
  list(GET _rg_f 3 _class)
  list(GET _rg_f 4 _folder)
  list(GET _rg_f 5 _sub)
  if(_kind STREQUAL "mediator")
    set(_phase 0)
    set(_kenum Mediator)
  elseif(_kind STREQUAL "command")
    set(_phase 1)
    set(_kenum Command)
  elseif(_kind STREQUAL "proxy")
    set(_phase 2)
    set(_kenum Proxy)
  else()
    message(FATAL_ERROR "${_rg_src}: unknown kind '${_kind}'")
  endif()
  if(_phase LESS _rg_phase)
    message(FATAL_ERROR "${_rg_src}: mediators, commands and proxies must come in this order")
  endif()
  set(_rg_phase ${_phase})
  math(EXPR _rg_${_kind} "${_rg_${_kind}} + 1")
  if(NOT _order EQUAL _rg_${_kind})
    message(FATAL_ERROR "${_rg_src}: ${_kind} ${_name} has order ${_order}, expected ${_rg_${_kind}}")
  endif()
  shell_check_identifier("${_class}" ${_rg_src})
  if(_folder STREQUAL "-")
    set(_folder "")
  endif()
  if(NOT _sub MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${_rg_src}: ${_name} has the subsystem '${_sub}'")
  endif()
  shell_cxx_string(_lname "${_name}")
  string(APPEND _rg_rows "    {RegistryKind::${_kenum}, ${_order}, ${_lname}, \"${_class}\", \"${_folder}\", ${_sub}},\n")
endforeach()
math(EXPR _rg_total "${_rg_mediator} + ${_rg_command} + ${_rg_proxy}")
shell_write_generated(GameMvc/RegistryRows.inc
"constexpr std::size_t kMediatorRows = ${_rg_mediator};
constexpr std::size_t kCommandRows = ${_rg_command};
constexpr std::size_t kProxyRows = ${_rg_proxy};
constexpr RegistryRow kRows[${_rg_total}] = {
${_rg_rows}};
")

# The index of class factories: rebuilt whenever a client source changes, so
# that a feature's GAME_CLASS_FACTORIES function is picked up by the build.
file(GLOB_RECURSE _rg_client_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/client/*.cpp)
set(_rg_index ${CMAKE_BINARY_DIR}/generated/GameMvc/ClassFactoriesIndex.cpp)
add_custom_command(
  OUTPUT ${_rg_index}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/client -DOUT=${_rg_index}
          -P ${CMAKE_SOURCE_DIR}/cmake/ScanClassFactories.cmake
  DEPENDS ${_rg_client_sources} ${CMAKE_SOURCE_DIR}/cmake/ScanClassFactories.cmake
  COMMENT "Indexing class factories"
  VERBATIM)
list(APPEND CLIENT_GENERATED_SOURCES ${_rg_index})
