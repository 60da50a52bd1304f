# Equipment glow positions: client/tool/EquipEffectTool.tsv (id, roleSkin,
# effect, x, y; whole numbers) becomes the row list of EquipEffectTool,
# generated/tool/EquipEffectTool/Rows.inc.
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)

set(_ee_src ${CMAKE_SOURCE_DIR}/client/tool/EquipEffectTool.tsv)
shell_tsv_read(${_ee_src} _ee COLUMNS id roleSkin effect x y)
set(_ee_rows "")
math(EXPR _ee_last "${_ee_COUNT} - 1")
foreach(i RANGE ${_ee_last})
  set(_ee_cells "")
  foreach(col id roleSkin effect x y)
    set(_ee_v "${_ee_${i}_${col}}")
    if(NOT _ee_v MATCHES "^-?[0-9]+$")
      message(FATAL_ERROR "${_ee_${i}_AT}: ${col} '${_ee_v}' is not a whole number")
    endif()
    list(APPEND _ee_cells "${_ee_v}")
  endforeach()
  string(REPLACE ";" ", " _ee_cells "${_ee_cells}")
  string(APPEND _ee_rows "    {${_ee_cells}},\n")
endforeach()
shell_write_generated(${_ee_src} Rows.inc "${_ee_rows}")
