# The header names of the subsystems (client/GameLogic/GameConst/
# subsystems.tsv), shared by the generators that write one header per
# subsystem (EventConst, packet_ops, the board descriptors).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)

set(SUBSYSTEMS_TABLE ${CMAKE_SOURCE_DIR}/client/GameLogic/GameConst/subsystems.tsv)
shell_tsv_read(${SUBSYSTEMS_TABLE} _ss COLUMNS number name)
math(EXPR _ss_last "${_ss_COUNT} - 1")
foreach(i RANGE ${_ss_last})
  set(_n "${_ss_${i}_number}")
  if(NOT _n MATCHES "^[0-9]+$" OR DEFINED _SS_NAME_${_n})
    message(FATAL_ERROR "${_ss_${i}_AT}: '${_n}' is not a new subsystem number")
  endif()
  shell_check_identifier("${_ss_${i}_name}" ${_ss_${i}_AT})
  set(_SS_NAME_${_n} "${_ss_${i}_name}")
endforeach()

# subsystem_add(<list-var> <number> <what> <where>): stops unless <number>
# is a subsystem number and adds it to <list-var>, the subsystems a
# generator writes headers for; SUBSYSTEM_IS_NEW says whether it was added
# now (so that the caller starts that subsystem's text).
macro(subsystem_add list number what where)
  if(NOT "${number}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${where}: ${what} has the subsystem '${number}'")
  endif()
  if("${number}" IN_LIST ${list})
    set(SUBSYSTEM_IS_NEW FALSE)
  else()
    list(APPEND ${list} ${number})
    set(SUBSYSTEM_IS_NEW TRUE)
  endif()
endmacro()

# subsystem_header_name(<number> <out-var> <where>): the header name of the
# subsystem ("Fight" for 8).
function(subsystem_header_name number out where)
  if(NOT DEFINED _SS_NAME_${number})
    message(FATAL_ERROR "${where}: subsystem ${number} is not in ${SUBSYSTEMS_TABLE}")
  endif()
  set(${out} "${_SS_NAME_${number}}" PARENT_SCOPE)
endfunction()
