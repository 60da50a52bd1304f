# The registry manifest: every mediator, command binding and proxy that the
# boot command registers, in order, from client/GameMvc/Registry.tsv (kind,
# order, name, class, folder, subsystem, feature).
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)

set(_rg_src ${CMAKE_SOURCE_DIR}/client/GameMvc/Registry.tsv)
shell_tsv_read(${_rg_src} _rg COLUMNS kind order name class folder subsystem feature)
set(_rg_rows "")
set(_rg_mediator 0)
set(_rg_command 0)
set(_rg_proxy 0)
set(_rg_phase 0)
math(EXPR _rg_last "${_rg_COUNT} - 1")
foreach(i RANGE ${_rg_last})
  set(_at ${_rg_${i}_AT})
  set(_kind "${_rg_${i}_kind}")
  set(_order "${_rg_${i}_order}")
  set(_name "${_rg_${i}_name}")
  set(_class "${_rg_${i}_class}")
  set(_folder "${_rg_${i}_folder}")
  set(_sub "${_rg_${i}_subsystem}")
  set(_feature "${_rg_${i}_feature}")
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
    message(FATAL_ERROR "${_at}: unknown kind '${_kind}'")
  endif()
  if(_phase LESS _rg_phase)
    message(FATAL_ERROR "${_at}: mediators, commands and proxies must come in this order")
  endif()
  set(_rg_phase ${_phase})
  math(EXPR _rg_${_kind} "${_rg_${_kind}} + 1")
  if(NOT _order EQUAL _rg_${_kind})
    message(FATAL_ERROR "${_at}: ${_kind} ${_name} has order ${_order}, expected ${_rg_${_kind}}")
  endif()
  shell_check_identifier("${_class}" ${_at})
  if(NOT _folder MATCHES "^GameMvc/(Command|Mediator|Proxy)(/[A-Za-z0-9_]+)*$")
    message(FATAL_ERROR "${_at}: ${_name} has the folder '${_folder}' (a folder below GameMvc/Command, Mediator or Proxy)")
  endif()
  # One class lives in one folder, whatever names it is registered under.
  if(DEFINED _RG_FOLDER_${_kind}_${_class} AND NOT _RG_FOLDER_${_kind}_${_class} STREQUAL _folder)
    message(FATAL_ERROR "${_at}: ${_class} is placed in ${_folder} and in ${_RG_FOLDER_${_kind}_${_class}}")
  endif()
  set(_RG_FOLDER_${_kind}_${_class} "${_folder}")
  if(NOT _sub MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${_at}: ${_name} has the subsystem '${_sub}'")
  endif()
  if(NOT _feature MATCHES "^[a-z][A-Za-z0-9]*$")
    message(FATAL_ERROR "${_at}: ${_name} has the feature key '${_feature}' (lowerCamelCase)")
  endif()
  shell_cxx_string(_lname "${_name}")
  string(APPEND _rg_rows
    "    {RegistryKind::${_kenum}, ${_order}, ${_lname}, \"${_class}\", \"${_folder}\", ${_sub}, \"${_feature}\"},\n")
endforeach()
math(EXPR _rg_total "${_rg_mediator} + ${_rg_command} + ${_rg_proxy}")
shell_write_generated(${_rg_src} RegistryRows.inc
"constexpr std::size_t kMediatorRows = ${_rg_mediator};
constexpr std::size_t kCommandRows = ${_rg_command};
constexpr std::size_t kProxyRows = ${_rg_proxy};
constexpr RegistryRow kRows[${_rg_total}] = {
${_rg_rows}};
")

# The index of class factories: rebuilt whenever a client source or the
# manifest changes, so that a feature's factory is picked up by the build.
# The scan also stops the build when a class with a factory lies outside
# the folder of its manifest row.
file(GLOB_RECURSE _rg_client_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/client/*.cpp)
set(_rg_index ${CMAKE_BINARY_DIR}/generated/GameMvc/ClassFactoriesIndex.cpp)
# The names whose body is not declared (from the name generators, which run
# before this one): a built command may not be bound to one.
if(NOT DEFINED NOTE_UNDECLARED_NAMES)
  message(FATAL_ERROR "gen_registry.cmake runs after the name generators (gen_eventconst, gen_packetconst)")
endif()
set(_rg_undeclared ${CMAKE_BINARY_DIR}/generated/GameMvc/UndeclaredNames.txt)
list(SORT NOTE_UNDECLARED_NAMES)
list(JOIN NOTE_UNDECLARED_NAMES "\n" _rg_undeclared_text)
write_if_changed(${_rg_undeclared} "${_rg_undeclared_text}\n")
add_custom_command(
  OUTPUT ${_rg_index}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/client -DREGISTRY=${_rg_src}
          -DUNDECLARED=${_rg_undeclared} -DOUT=${_rg_index} -P ${CMAKE_SOURCE_DIR}/cmake/ScanClassFactories.cmake
  DEPENDS ${_rg_client_sources} ${_rg_src} ${_rg_undeclared} ${CMAKE_SOURCE_DIR}/cmake/ScanClassFactories.cmake
          ${CMAKE_SOURCE_DIR}/cmake/ShellTsv.cmake
  COMMENT "Indexing class factories"
  VERBATIM)
list(APPEND CLIENT_GENERATED_SOURCES ${_rg_index})
