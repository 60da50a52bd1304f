# GameConst tables: the board descriptors, the feature-open rows, their row
# constants and the link gates, from client/GameLogic/GameConst/GameConst.*.tsv.
# A field written as "-" is absent from the record. The board descriptors are
# declared one header per subsystem (GameConst.boards/<Subsystem>.h, the
# names of subsystems.tsv), gathered by GameConst.boards/Names.h.
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Subsystems.cmake)

set(_gc_dir ${CMAKE_SOURCE_DIR}/client/GameLogic/GameConst)

# _gc_opt_text(<out> <member> <value>): ", .member = "value"", or std::nullopt for "-".
# Every member is named so that no initializer is missing.
function(_gc_opt_text out member value)
  if(value STREQUAL "-")
    set(${out} ", .${member} = std::nullopt" PARENT_SCOPE)
  else()
    shell_cxx_string(lit "${value}")
    set(${out} ", .${member} = ${lit}" PARENT_SCOPE)
  endif()
endfunction()

function(_gc_opt_bool out member value file)
  if(value STREQUAL "-")
    set(${out} ", .${member} = std::nullopt" PARENT_SCOPE)
  elseif(value STREQUAL "true" OR value STREQUAL "false")
    set(${out} ", .${member} = ${value}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${file}: ${member} must be true, false or -, not '${value}'")
  endif()
endfunction()

function(_gc_opt_int out member value file)
  if(value STREQUAL "-")
    set(${out} ", .${member} = std::nullopt" PARENT_SCOPE)
  elseif(value MATCHES "^-?[0-9]+$")
    set(${out} ", .${member} = ${value}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${file}: ${member} must be a whole number or -, not '${value}'")
  endif()
endfunction()

# ---- board descriptors
set(_gc_src ${_gc_dir}/GameConst.boards.tsv)
shell_tsv_read(${_gc_src} _gb COLUMNS constName swf skin mediator type descID macro mask drag complete subsystem)
set(_gc_subs "")
set(_gc_rows "")
set(_gc_refs "")
set(_gc_n 0)
math(EXPR _gc_last "${_gb_COUNT} - 1")
foreach(i RANGE ${_gc_last})
  set(_c "${_gb_${i}_constName}")
  set(_swf "${_gb_${i}_swf}")
  set(_skin "${_gb_${i}_skin}")
  set(_med "${_gb_${i}_mediator}")
  set(_type "${_gb_${i}_type}")
  set(_descid "${_gb_${i}_descID}")
  set(_macro "${_gb_${i}_macro}")
  set(_mask "${_gb_${i}_mask}")
  set(_drag "${_gb_${i}_drag}")
  set(_complete "${_gb_${i}_complete}")
  set(_sub "${_gb_${i}_subsystem}")
  shell_check_identifier("${_c}" ${_gb_${i}_AT})
  subsystem_add(_gc_subs "${_sub}" ${_c} ${_gb_${i}_AT})
  if(SUBSYSTEM_IS_NEW)
    set(_gc_names_${_sub} "")
  endif()
  if(NOT _type MATCHES "^TYPE_(SCENE|BOARD|MAIN_UI)$")
    message(FATAL_ERROR "${_gb_${i}_AT}: ${_c} has the display type '${_type}'")
  endif()
  if(_descid MATCHES "^-")
    if(NOT _descid STREQUAL "-")
      message(FATAL_ERROR "${_gb_${i}_AT}: ${_c} has a negative descID")
    endif()
  endif()
  _gc_opt_int(_o_desc descID "${_descid}" ${_gb_${i}_AT})
  _gc_opt_text(_o_macro macroLoaderName "${_macro}")
  _gc_opt_bool(_o_mask isMask "${_mask}" ${_gb_${i}_AT})
  _gc_opt_bool(_o_drag allowDrag "${_drag}" ${_gb_${i}_AT})
  _gc_opt_bool(_o_complete isCompleteHandle "${_complete}" ${_gb_${i}_AT})
  string(APPEND _gc_names_${_sub} "extern BoardDescriptor& ${_c};\n")
  string(APPEND _gc_rows "    BoardDescriptor{.constName = \"${_c}\", .swfLoaderName = \"${_swf}\", .skinName = \"${_skin}\", .mediatorName = \"${_med}\", .displayObjectType = \"${_type}\"${_o_desc}, .desc = std::nullopt${_o_macro}${_o_mask}${_o_drag}${_o_complete}},\n")
  string(APPEND _gc_refs "BoardDescriptor& GameConst::${_c} = kBoardDescriptors[${_gc_n}];\n")
  math(EXPR _gc_n "${_gc_n} + 1")
endforeach()
list(SORT _gc_subs COMPARE NATURAL)
set(_gc_all "#pragma once\n// Every board descriptor of GameConst.boards.tsv, by subsystem.\n")
set(_gc_files Names.h BoardDescriptorTable.inc)
foreach(_sub IN LISTS _gc_subs)
  subsystem_header_name(${_sub} _hname ${_gc_src})
  list(APPEND _gc_files ${_hname}.h)
  shell_write_generated(${_gc_src} ${_hname}.h
"#pragma once
#include \"GameLogic/GameConst/GameConst.h\"

// The board descriptors of subsystem ${_sub} (${_hname}).
namespace GameConst {

${_gc_names_${_sub}}
}  // namespace GameConst
")
  string(APPEND _gc_all "#include \"GameLogic/GameConst/GameConst.boards/${_hname}.h\"\n")
endforeach()
shell_write_generated(${_gc_src} Names.h "${_gc_all}")
shell_prune_generated(${_gc_src} "*" ${_gc_files})
shell_write_generated(${_gc_src} BoardDescriptorTable.inc
"#include \"GameLogic/GameConst/GameConst.boards/Names.h\"

namespace {
BoardDescriptor kBoardDescriptors[${_gc_n}] = {
${_gc_rows}};
}  // namespace
${_gc_refs}")

# ---- feature-open rows
set(_gc_src ${_gc_dir}/GameConst.openRows.tsv)
shell_tsv_read(${_gc_src} _go COLUMNS row target mediator index move open intro tweenTarget tweenMediator)
set(_gc_rows "")
set(_gc_n 0)
math(EXPR _gc_last "${_go_COUNT} - 1")
foreach(i RANGE ${_gc_last})
  set(_row "${_go_${i}_row}")
  if(NOT _row EQUAL _gc_n)
    message(FATAL_ERROR "${_go_${i}_AT}: row ${_row} found where row ${_gc_n} belongs")
  endif()
  set(_target "${_go_${i}_target}")
  set(_med "${_go_${i}_mediator}")
  set(_index "${_go_${i}_index}")
  set(_move "${_go_${i}_move}")
  set(_open "${_go_${i}_open}")
  set(_intro "${_go_${i}_intro}")
  set(_tt "${_go_${i}_tweenTarget}")
  set(_tm "${_go_${i}_tweenMediator}")
  if(_index MATCHES "^-[0-9]")
    message(FATAL_ERROR "${_go_${i}_AT}: row ${_row} has a negative open index")
  endif()
  _gc_opt_text(_o1 target "${_target}")
  _gc_opt_text(_o2 mediator "${_med}")
  _gc_opt_int(_o3 openIndex "${_index}" ${_go_${i}_AT})
  _gc_opt_bool(_o4 hasDisplayMove "${_move}" ${_go_${i}_AT})
  _gc_opt_bool(_o5 isOpen "${_open}" ${_go_${i}_AT})
  _gc_opt_int(_o6 introduceID "${_intro}" ${_go_${i}_AT})
  _gc_opt_text(_o7 tweenTarget "${_tt}")
  _gc_opt_text(_o8 tweenMediator "${_tm}")
  set(_fields "${_o1}${_o2}${_o3}${_o4}${_o5}${_o6}${_o7}${_o8}")
  string(SUBSTRING "${_fields}" 2 -1 _fields)
  string(APPEND _gc_rows "    OpenLvRow{${_fields}},  // ${_row}\n")
  math(EXPR _gc_n "${_gc_n} + 1")
endforeach()
shell_write_generated(${_gc_src} OpenRowTable.inc
"constexpr std::size_t kOpenRowsInTable = ${_gc_n};
static_assert(kOpenRowsInTable == GameConst::OPEN_LV_COUNT, \"the feature-open table has another row count\");
const std::array<OpenLvRow, GameConst::OPEN_LV_COUNT> kDeclaredOpenRows = {
${_gc_rows}};
")

# ---- row constants
set(_gc_src ${_gc_dir}/GameConst.openRowConstants.tsv)
shell_tsv_read(${_gc_src} _gk COLUMNS constant row type)
set(_gc_decl "")
set(_gc_list "")
math(EXPR _gc_last "${_gk_COUNT} - 1")
foreach(i RANGE ${_gc_last})
  set(_c "${_gk_${i}_constant}")
  set(_row "${_gk_${i}_row}")
  set(_type "${_gk_${i}_type}")
  shell_check_identifier("${_c}" ${_gk_${i}_AT})
  if(NOT _row MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${_gk_${i}_AT}: ${_c} has the row '${_row}'")
  endif()
  if(_type STREQUAL "unsigned")
    set(_ctype uint32_t)
  elseif(_type STREQUAL "int")
    set(_ctype int32_t)
  else()
    message(FATAL_ERROR "${_gk_${i}_AT}: ${_c} has the type '${_type}'")
  endif()
  string(APPEND _gc_decl "inline constexpr ${_ctype} ${_c} = ${_row};\n")
  string(APPEND _gc_list "    {\"${_c}\", GameConst::${_c}},\n")
endforeach()
shell_write_generated(${_gc_src} OpenRowConstants.inc "${_gc_decl}")
shell_write_generated(${_gc_src} OpenRowConstantTable.inc "${_gc_list}")

# ---- link gates
set(_gc_src ${_gc_dir}/GameConst.openUiIndex.tsv)
shell_tsv_read(${_gc_src} _gu COLUMNS link entry)
set(_gc_vals "")
set(_gc_n 1)
math(EXPR _gc_last "${_gu_COUNT} - 1")
foreach(i RANGE ${_gc_last})
  set(_link "${_gu_${i}_link}")
  set(_entry "${_gu_${i}_entry}")
  if(NOT _link EQUAL _gc_n OR NOT _entry MATCHES "^-?[0-9]+$")
    message(FATAL_ERROR "${_gu_${i}_AT}: bad line for link ${_gc_n}: ${_link} ${_entry}")
  endif()
  string(APPEND _gc_vals "    ${_entry},  // link ${_link}\n")
  math(EXPR _gc_n "${_gc_n} + 1")
endforeach()
shell_write_generated(${_gc_src} OpenUiIndexTable.inc "${_gc_vals}")
