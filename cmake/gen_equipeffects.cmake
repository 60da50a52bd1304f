# Equipment glow positions: client/tool/EquipEffectTool.tsv (id, roleSkin,
# effect, x, y; whole numbers) becomes the row list of EquipEffectTool.
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)

set(_ee_src ${CMAKE_SOURCE_DIR}/client/tool/EquipEffectTool.tsv)
shell_tsv_lines(${_ee_src} _ee_lines)
set(_ee_rows "")
foreach(_ee_line IN LISTS _ee_lines)
  shell_tsv_fields("${_ee_line}" 5 _ee_f ${_ee_src})
  foreach(_ee_v IN LISTS _ee_f)
    if(NOT _ee_v MATCHES "^-?[0-9]+$")
      message(FATAL_ERROR "${_ee_src}: '${_ee_v}' is not a whole number in line: ${_ee_line}")
    endif()
  endforeach()
  string(REPLACE ";" ", " _ee_cells "${_ee_f}")
  string(APPEND _ee_rows "    {${_ee_cells}},\n")
endforeach()
shell_write_generated(tool/EquipEffectRows.inc "${_ee_rows}")
