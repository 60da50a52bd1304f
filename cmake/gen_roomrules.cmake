# The room types: client/VO/newSence/RoomRules.tsv (one row per type, see its
# head) becomes RoomVO's type constants (generated/VO/newSence/RoomRules/
# Types.inc) and the rows of RoomRule (Rows.inc). Every cell is checked
# here, so a mistyped cell stops the configure step naming its line.
include(${CMAKE_CURRENT_LIST_DIR}/ShellTsv.cmake)

set(_rr_src ${CMAKE_SOURCE_DIR}/client/VO/newSence/RoomRules.tsv)
set(_rr_cols type name team corps walk door box boxKey exit leaveText leavePause leaveWhen halos haloLayers goal pvp pve
             lineTest blood teamList miniMap scrollPad bar followers rebirth keeps flagHold lineFight nearGroups arrows info
             corpsLeader mode what)
shell_tsv_read(${_rr_src} _rr COLUMNS ${_rr_cols})

# _rr_pick(<out> <value> <where> <column> <word>=<enumerator>...): the
# enumerator of that word, or a stop naming the line.
function(_rr_pick out value where column)
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" kv "${pair}")
    list(GET kv 0 word)
    list(GET kv 1 enumerator)
    if(value STREQUAL word)
      set(${out} "${enumerator}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${where}: ${column} '${value}' is none of ${ARGN}")
endfunction()

# _rr_request(<out> <value> <where> <column> <optional>): &PacketConst::NAME,
# or nullptr for '-' where the column may be empty.
function(_rr_request out value where column optional)
  if(value STREQUAL "-" AND optional)
    set(${out} "nullptr" PARENT_SCOPE)
  elseif(value MATCHES "^[A-Z][A-Z0-9_]*_S$")
    set(${out} "&PacketConst::${value}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${where}: ${column} '${value}' is not a request name")
  endif()
endfunction()

# _rr_class(<out> <value> <where>): a class name as a C++ string, "" for '-'.
function(_rr_class out value where)
  if(value STREQUAL "-")
    set(${out} "\"\"" PARENT_SCOPE)
  else()
    shell_check_identifier("${value}" ${where})
    set(${out} "\"${value}\"" PARENT_SCOPE)
  endif()
endfunction()

set(_rr_yesno "yes=true" "no=false")
set(_rr_shown "yes=Yes" "no=No" "waiting=Waiting" "field=Field")
set(_rr_types "")
set(_rr_consts "")
set(_rr_rows "")
math(EXPR _rr_last "${_rr_COUNT} - 1")
foreach(i RANGE ${_rr_last})
  set(at "${_rr_${i}_AT}")
  foreach(col ${_rr_cols})
    set(v_${col} "${_rr_${i}_${col}}")
  endforeach()
  foreach(col type bar)
    if(NOT v_${col} MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${at}: ${col} '${v_${col}}' is not a whole number")
    endif()
  endforeach()
  if(v_type IN_LIST _rr_types)
    message(FATAL_ERROR "${at}: room type ${v_type} has a row already")
  endif()
  list(APPEND _rr_types ${v_type})
  if(i EQUAL 0 AND NOT v_type EQUAL 0)
    message(FATAL_ERROR "${at}: the first row is type 0, the row of the types the table lacks")
  endif()
  shell_check_identifier("${v_name}" ${at})
  foreach(col team corps leavePause halos haloLayers lineTest blood followers rebirth nearGroups arrows corpsLeader)
    _rr_pick(c_${col} "${v_${col}}" ${at} ${col} ${_rr_yesno})
  endforeach()
  foreach(col teamList miniMap scrollPad)
    _rr_pick(c_${col} "${v_${col}}" ${at} ${col} ${_rr_shown})
    set(c_${col} "RoomRule::Shown::${c_${col}}")
  endforeach()
  _rr_pick(c_boxKey "${v_boxKey}" ${at} boxKey "id=false" "index=true")
  _rr_pick(c_leaveWhen "${v_leaveWhen}" ${at} leaveWhen "-=Never" "always=Always" "monsters=Monsters" "started=Started"
           "running=Running" "mode=Mode")
  _rr_pick(c_goal "${v_goal}" ${at} goal "-=None" "dungeon=Dungeon" "flags=Flags" "resources=Resources" "mess=Mess"
           "gather=Gather")
  _rr_request(c_walk "${v_walk}" ${at} walk TRUE)
  _rr_request(c_door "${v_door}" ${at} door FALSE)
  _rr_request(c_exit "${v_exit}" ${at} exit FALSE)
  _rr_request(c_pvp "${v_pvp}" ${at} pvp TRUE)
  _rr_request(c_pve "${v_pve}" ${at} pve TRUE)
  _rr_request(c_flagHold "${v_flagHold}" ${at} flagHold FALSE)
  _rr_request(c_lineFight "${v_lineFight}" ${at} lineFight TRUE)
  _rr_pick(c_info "${v_info}" ${at} info "-=None" "mess=Mess" "gather=Gather")
  if(v_box STREQUAL "treasure" OR v_box STREQUAL "junk" OR v_box STREQUAL "gather")
    _rr_pick(c_box "${v_box}" ${at} box "treasure=Treasure" "junk=Junk" "gather=Gather")
    set(c_boxRequest "nullptr")
  else()
    set(c_box "Request")
    _rr_request(c_boxRequest "${v_box}" ${at} box FALSE)
  endif()
  if(v_leaveText STREQUAL "-")
    set(c_leaveText 0)
    if(NOT v_leaveWhen STREQUAL "-")
      message(FATAL_ERROR "${at}: leaveWhen '${v_leaveWhen}' asks a question without a leaveText")
    endif()
  elseif(v_leaveText MATCHES "^[0-9]+$")
    set(c_leaveText ${v_leaveText})
  else()
    message(FATAL_ERROR "${at}: leaveText '${v_leaveText}' is neither a client text id nor -")
  endif()
  _rr_class(c_keeps "${v_keeps}" ${at})
  _rr_class(c_mode "${v_mode}" ${at})
  shell_cxx_string(c_name "${v_name}")
  shell_cxx_string(c_what "${v_what}")
  string(APPEND _rr_consts "static constexpr int32_t ${v_name} = ${v_type};  // ${v_what}\n")
  string(APPEND _rr_rows "    {.type = ${v_type}, .name = ${c_name}, .team = ${c_team}, .corps = ${c_corps},\n"
    "     .walk = ${c_walk}, .door = ${c_door}, .box = RoomRule::Box::${c_box}, .boxRequest = ${c_boxRequest},\n"
    "     .boxByIndex = ${c_boxKey}, .exit = ${c_exit}, .leaveText = ${c_leaveText}, .leavePause = ${c_leavePause},\n"
    "     .leaveWhen = RoomRule::LeaveWhen::${c_leaveWhen}, .halos = ${c_halos}, .haloLayers = ${c_haloLayers},\n"
    "     .goal = RoomRule::Goal::${c_goal}, .pvp = ${c_pvp}, .pve = ${c_pve}, .lineTest = ${c_lineTest},\n"
    "     .blood = ${c_blood}, .teamList = ${c_teamList}, .miniMap = ${c_miniMap}, .scrollPad = ${c_scrollPad},\n"
    "     .bar = ${v_bar}, .followers = ${c_followers}, .rebirth = ${c_rebirth},\n"
    "     .keeps = ${c_keeps}, .flagHold = ${c_flagHold}, .lineFight = ${c_lineFight},\n"
    "     .nearGroups = ${c_nearGroups}, .arrows = ${c_arrows}, .info = RoomRule::Info::${c_info},\n"
    "     .corpsLeader = ${c_corpsLeader}, .mode = ${c_mode}, .what = ${c_what}},\n")
endforeach()
shell_write_generated(${_rr_src} Types.inc "${_rr_consts}")
shell_write_generated(${_rr_src} Rows.inc "${_rr_rows}")
