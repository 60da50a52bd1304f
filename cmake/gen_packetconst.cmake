# Turns the op code table (client/GameLogic/GameConst/packet_ops.tsv) and the
# dispatch order (packet_dispatch.tsv) into C++, under
# generated/GameLogic/GameConst/packet_ops/:
#   <Subsystem>.h          the op constants of one subsystem (Fight.h; the
#                          header names are those of subsystems.tsv) and
#                          their request and reply names, as rt::Note
#                          constants: a reply carries the packet
#                          (RecvPacketPtr), a chat reply the ChatPacket, a
#                          request the body of its column; a request of one
#                          op is a PacketConst::Request, which holds the op
#   Names.h                includes every subsystem's header
#   SentBodies.h           PacketConst::SentBody<op>: the body column of
#                          every op the client sends (dir out or both),
#                          which each such op fills ("?" while not declared)
#   PacketConstTable.cpp   the op, name, dispatch and body tables
# Runs at configure time; editing either table re-runs it, and only the
# files whose content changed are written.
include(${CMAKE_CURRENT_LIST_DIR}/NoteBodies.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Subsystems.cmake)

set(_pc_ops ${CMAKE_SOURCE_DIR}/client/GameLogic/GameConst/packet_ops.tsv)
set(_pc_dispatch ${CMAKE_SOURCE_DIR}/client/GameLogic/GameConst/packet_dispatch.tsv)

# Splits "CONST=text" (or "CONST") into <prefix>_CONST and <prefix>_TEXT.
function(_pc_split_name cell prefix)
  string(FIND "${cell}" "=" _eq)
  if(_eq EQUAL -1)
    set(${prefix}_CONST "${cell}" PARENT_SCOPE)
    set(${prefix}_TEXT "${cell}" PARENT_SCOPE)
  else()
    string(SUBSTRING "${cell}" 0 ${_eq} _c)
    math(EXPR _t0 "${_eq} + 1")
    string(SUBSTRING "${cell}" ${_t0} -1 _t)
    set(${prefix}_CONST "${_c}" PARENT_SCOPE)
    set(${prefix}_TEXT "${_t}" PARENT_SCOPE)
  endif()
endfunction()

# ---- the dispatch table first: it decides which replies are chat replies
shell_tsv_read(${_pc_dispatch} _pd COLUMNS op OPTIONAL action argument)
math(EXPR _pd_last "${_pd_COUNT} - 1")
foreach(i RANGE ${_pd_last})
  if(_pd_${i}_action STREQUAL "chat")
    set(_PC_CHAT_${_pd_${i}_op} 1)
  endif()
endforeach()

# ---- ops and names
shell_tsv_read(${_pc_ops} _po COLUMNS kind constant OPTIONAL value dir request reply channel subsystem body sent)
set(_pc_subs "")
set(_pc_ops_rows "")
set(_pc_names_rows "")
set(_pc_declared "")
set(_pc_sent_rows "")
set(_pc_sent_keys "")
set(_pc_sent_subs "")

# Records a name constant once, in the header of subsystem `sub`; the same
# constant must always carry the same text and body. Variables (run-time
# names) get no constant. A request of exactly one fixed op carries it.
macro(_pc_add_name const text role variable key sub where)
  if(DEFINED _PCN_${const})
    if(NOT "${_PCN_${const}}" STREQUAL "${text}")
      message(FATAL_ERROR "${where}: name ${const} has two texts")
    endif()
    if(NOT "${_PCB_${const}}" STREQUAL "${key}")
      message(FATAL_ERROR "${where}: name ${const} has two body types (${_PCB_${const}}, ${key})")
    endif()
  else()
    set(_PCN_${const} "${text}")
    set(_PCB_${const} "${key}")
    if("${key}" STREQUAL "?")
      list(APPEND NOTE_UNDECLARED_NAMES "${text}")
    endif()
    note_body_type("${key}" _pc_type ${where})
    string(APPEND _pc_names_rows
      "    {\"${const}\", \"${text}\", PacketNameRole::${role}, ${variable}, \"${key}\"},\n")
    if(${variable})
      if(NOT "${key}" STREQUAL "?")
        string(APPEND _pc_declared "    {\"${text}\", rt::bodyTag<${_pc_type}>(), \"${key}\"},\n")
      endif()
    elseif("${role}" STREQUAL "Request" AND DEFINED _PCQ_OPS_${const} AND NOT _PCQ_OPS_${const} MATCHES ";")
      string(APPEND _pc_header_${sub}
        "inline constexpr Request<${_pc_type}> ${const}{{\"${text}\"}, ${_PCQ_OPS_${const}}};\n")
      list(APPEND _pc_keys_${sub} "${key}")
      if(NOT "${key}" STREQUAL "?")
        string(APPEND _pc_declared "    {${const}.name, rt::bodyTag<decltype(${const})::Body>(), \"${key}\"},\n")
      endif()
    else()
      string(APPEND _pc_header_${sub} "inline constexpr rt::Note<${_pc_type}> ${const}{\"${text}\"};\n")
      list(APPEND _pc_keys_${sub} "${key}")
      if(NOT "${key}" STREQUAL "?")
        string(APPEND _pc_declared "    {${const}.name, rt::bodyTag<decltype(${const})::Body>(), \"${key}\"},\n")
      endif()
    endif()
  endif()
endmacro()

math(EXPR _po_last "${_po_COUNT} - 1")
# The fixed ops of each request name (_PCQ_OPS_<constant>), so that a request
# of exactly one op can carry it.
foreach(i RANGE ${_po_last})
  if(_po_${i}_kind STREQUAL "op" AND NOT _po_${i}_request STREQUAL "")
    _pc_split_name("${_po_${i}_request}" _pq)
    list(APPEND _PCQ_OPS_${_pq_CONST} "${_po_${i}_value}")
  endif()
endforeach()
foreach(i RANGE ${_po_last})
  set(_at ${_po_${i}_AT})
  set(_kind "${_po_${i}_kind}")
  set(_const "${_po_${i}_constant}")
  set(_value "${_po_${i}_value}")
  set(_dir "${_po_${i}_dir}")
  set(_req "${_po_${i}_request}")
  set(_rep "${_po_${i}_reply}")
  set(_chan "${_po_${i}_channel}")
  set(_sub "${_po_${i}_subsystem}")
  set(_body "${_po_${i}_body}")
  set(_sentbody "${_po_${i}_sent}")
  if(_sentbody STREQUAL "")
    set(_sentbody "${_body}")
  endif()
  shell_check_identifier("${_const}" ${_at})
  subsystem_add(_pc_subs "${_sub}" ${_const} ${_at})
  if(SUBSYSTEM_IS_NEW)
    set(_pc_header_${_sub} "")
    set(_pc_keys_${_sub} "")
  endif()
  if(_kind STREQUAL "name")
    if(_const MATCHES "_S$")
      _pc_add_name(${_const} ${_const} Request false "${_body}" ${_sub} ${_at})
    else()
      _pc_add_name(${_const} ${_const} Reply false RecvPacketPtr ${_sub} ${_at})
    endif()
    continue()
  endif()
  if(NOT _kind STREQUAL "op" AND NOT _kind STREQUAL "runtime")
    message(FATAL_ERROR "${_at}: unknown row kind '${_kind}'")
  endif()
  if(DEFINED _PCO_${_const})
    message(FATAL_ERROR "${_at}: op ${_const} listed twice")
  endif()
  if(_dir STREQUAL "in")
    set(_d In)
  elseif(_dir STREQUAL "out")
    set(_d Out)
  elseif(_dir STREQUAL "both")
    set(_d Both)
  elseif(_dir STREQUAL "-")
    set(_d None)
  else()
    message(FATAL_ERROR "${_at}: op ${_const} has direction '${_dir}'")
  endif()
  if(_chan STREQUAL "")
    set(_chan 0)
  endif()
  set(_isvar false)
  if(_kind STREQUAL "runtime")
    set(_isvar true)
    set(_value 0)
    set(_PCO_${_const} runtime)
  else()
    if(NOT _value MATCHES "^0x[0-9A-Fa-f]+$")
      message(FATAL_ERROR "${_at}: op ${_const} has value '${_value}'")
    endif()
    set(_PCO_${_const} ${_value})
  endif()
  # Every op the client sends declares the body it carries ("?" while not
  # declared yet); PacketConst::SentBody<op> names it for sendRequest.
  set(_sent false)
  if(_dir STREQUAL "out" OR _dir STREQUAL "both")
    set(_sent true)
    if(_sentbody STREQUAL "")
      message(FATAL_ERROR "${_at}: op ${_const} is sent but declares no body (- for none, ? when not declared)")
    endif()
    if(NOT _isvar AND NOT _sentbody STREQUAL "?")
      note_body_type("${_sentbody}" _pc_optype ${_at})
      string(APPEND _pc_sent_rows "template <>\nstruct SentBody<${_const}> {\n    using type = ${_pc_optype};\n};\n")
      list(APPEND _pc_sent_keys "${_sentbody}")
      list(APPEND _pc_sent_subs "${_sub}")
    endif()
  endif()
  if(NOT _isvar)
    string(APPEND _pc_header_${_sub} "inline constexpr std::uint32_t ${_const} = ${_value};\n")
  endif()
  set(_rq_CONST "")
  set(_rq_TEXT "")
  set(_rp_CONST "")
  set(_rp_TEXT "")
  if(NOT _req STREQUAL "")
    if(_body STREQUAL "")
      message(FATAL_ERROR "${_at}: the request ${_req} has no body column (- for none, ? when not declared)")
    endif()
    _pc_split_name("${_req}" _rq)
    _pc_add_name(${_rq_CONST} ${_rq_TEXT} Request false "${_body}" ${_sub} ${_at})
  elseif(NOT _body STREQUAL "" AND NOT _sent)
    message(FATAL_ERROR "${_at}: op ${_const} has a body type but is not sent and has no request name")
  endif()
  if(NOT _rep STREQUAL "")
    _pc_split_name("${_rep}" _rp)
    if(DEFINED _PC_CHAT_${_const})
      set(_rkey ChatPacket)
    else()
      set(_rkey RecvPacketPtr)
    endif()
    _pc_add_name(${_rp_CONST} ${_rp_TEXT} Reply ${_isvar} ${_rkey} ${_sub} ${_at})
  endif()
  set(_PCR_${_const} "${_rp_TEXT}")
  if(_isvar)
    set(_k Runtime)
  else()
    set(_k Fixed)
  endif()
  string(APPEND _pc_ops_rows
    "    {\"${_const}\", ${_value}, PacketOpKind::${_k}, PacketDir::${_d}, \"${_rq_CONST}\", \"${_rq_TEXT}\", \"${_rp_CONST}\", \"${_rp_TEXT}\", ${_chan}, ${_sub}},\n")
endforeach()

# ---- dispatch entries
set(_pc_dispatch_rows "")
foreach(i RANGE ${_pd_last})
  set(_at ${_pd_${i}_AT})
  set(_const "${_pd_${i}_op}")
  set(_action "${_pd_${i}_action}")
  set(_arg "${_pd_${i}_argument}")
  if(NOT DEFINED _PCO_${_const})
    message(FATAL_ERROR "${_at}: ${_const} is not in packet_ops.tsv")
  endif()
  if(DEFINED _PCD_${_const})
    message(FATAL_ERROR "${_at}: ${_const} listed twice")
  endif()
  set(_PCD_${_const} 1)
  set(_rt None)
  set(_value ${_PCO_${_const}})
  if(_value STREQUAL "runtime")
    set(_value 0)
    if(_const STREQUAL "SEND_COUNT")
      set(_rt SendCount)
    else()
      set(_rt PreventPlug)
    endif()
  endif()
  set(_chan 0)
  set(_note "")
  if(_action STREQUAL "" OR _action STREQUAL "reply")
    set(_a Reply)
    set(_note "${_PCR_${_const}}")
    if(_note STREQUAL "")
      message(FATAL_ERROR "${_at}: ${_const} has no reply name")
    endif()
  elseif(_action STREQUAL "chat")
    set(_a Chat)
    set(_chan ${_arg})
    set(_note "${_PCR_${_const}}")
  elseif(_action STREQUAL "heart")
    set(_a Heart)
  elseif(_action STREQUAL "sendCount")
    set(_a SendCount)
  elseif(_action STREQUAL "disconnect")
    set(_a Disconnect)
  elseif(_action STREQUAL "cardInfo")
    set(_a CardInfo)
  elseif(_action STREQUAL "hideAccessItem")
    set(_a HideAccessItem)
  else()
    message(FATAL_ERROR "${_at}: ${_const} has action '${_action}'")
  endif()
  string(APPEND _pc_dispatch_rows
    "    {\"${_const}\", ${_value}, PacketRuntimeOp::${_rt}, DispatchAction::${_a}, \"${_note}\", ${_chan}},\n")
endforeach()

# ---- files
list(SORT _pc_subs COMPARE NATURAL)
set(_pc_all "#pragma once\n// Every op constant and packet name of packet_ops.tsv, by subsystem.\n")
set(_pc_files Names.h PacketConstTable.cpp)
foreach(_sub IN LISTS _pc_subs)
  subsystem_header_name(${_sub} _hname ${_pc_ops})
  list(APPEND _pc_files ${_hname}.h)
  # int32_t brings <cstdint> for the op constants.
  note_header_prelude(_prelude int32_t ${_pc_keys_${_sub}})
  shell_write_generated(${_pc_ops} ${_hname}.h
"${_prelude}#include \"GameLogic/GameConst/PacketRequest.h\"

// The op codes of subsystem ${_sub} (${_hname}) and their request and reply names.
namespace PacketConst {

${_pc_header_${_sub}}
}  // namespace PacketConst
")
  string(APPEND _pc_all "#include \"GameLogic/GameConst/packet_ops/${_hname}.h\"\n")
endforeach()
# The body of every op the client sends, for sendRequest.
list(APPEND _pc_files SentBodies.h)
set(_pc_sent_includes "")
list(REMOVE_DUPLICATES _pc_sent_subs)
list(SORT _pc_sent_subs COMPARE NATURAL)
foreach(_sub IN LISTS _pc_sent_subs)
  subsystem_header_name(${_sub} _hname ${_pc_ops})
  string(APPEND _pc_sent_includes "#include \"GameLogic/GameConst/packet_ops/${_hname}.h\"\n")
endforeach()
note_header_prelude(_prelude int32_t ${_pc_sent_keys})
shell_write_generated(${_pc_ops} SentBodies.h
"${_prelude}${_pc_sent_includes}
// The body that each op the client sends declares in packet_ops.tsv
// (void: none); an op that is not sent, or whose body is not declared
// yet, has none.
namespace PacketConst {

template <std::uint32_t Op>
struct SentBody;

${_pc_sent_rows}
}  // namespace PacketConst
")
shell_prune_generated(${_pc_ops} "*" ${_pc_files})
shell_write_generated(${_pc_ops} Names.h "${_pc_all}")
shell_write_generated(${_pc_ops} PacketConstTable.cpp
"#include \"GameLogic/GameConst/PacketConst.h\"

namespace PacketConst {
namespace {

const PacketOpInfo kOps[] = {
${_pc_ops_rows}};

const PacketNameInfo kNames[] = {
${_pc_names_rows}};

const PacketDispatchEntry kDispatch[] = {
${_pc_dispatch_rows}};

const rt::DeclaredBody kDeclared[] = {
${_pc_declared}};

}  // namespace

std::span<const PacketOpInfo> ops() { return kOps; }
std::span<const PacketNameInfo> names() { return kNames; }
std::span<const PacketDispatchEntry> dispatchTable() { return kDispatch; }
std::span<const rt::DeclaredBody> declaredBodies() { return kDeclared; }

}  // namespace PacketConst
")
shell_generated_dir(${_pc_ops} _pc_out)
list(APPEND CLIENT_GENERATED_SOURCES ${_pc_out}/PacketConstTable.cpp)
