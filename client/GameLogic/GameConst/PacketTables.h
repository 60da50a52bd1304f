#pragma once
// The op and name tables of the game protocol (packet_ops.tsv and
// packet_dispatch.tsv as data) and the two op codes the server chooses at
// run time, without the constants themselves: code that walks the tables
// includes this header and is not rebuilt when a subsystem's constants
// change. The constants are in PacketConst.h (all) or
// packet_ops/<Subsystem>.h (one subsystem, named in subsystems.tsv).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rt/mvc/Note.h"

enum class PacketOpKind : uint8_t { Fixed, Runtime };
enum class PacketDir : uint8_t { None, In, Out, Both };
enum class PacketNameRole : uint8_t { Request, Reply };
enum class PacketRuntimeOp : uint8_t { None, SendCount, PreventPlug };
enum class DispatchAction : uint8_t { Reply, Chat, Heart, SendCount, Disconnect, CardInfo, HideAccessItem };

struct PacketOpInfo {
    const char* constant;
    uint32_t value;  // 0 for the run-time ops
    PacketOpKind kind;
    PacketDir dir;
    const char* requestConstant;  // "" when the op has no request name
    const char* requestText;
    const char* replyConstant;  // "" when the op has no reply name
    const char* replyText;
    int channel;    // chat channel of the chat ops, else 0
    int subsystem;  // the subsystem whose header holds the op
};

struct PacketNameInfo {
    const char* constant;
    const char* text;
    PacketNameRole role;
    bool variable;         // PREVENT_PLUG_LOCK_R: a text member, not a constant
    const char* bodyType;  // key of NoteBodies.tsv; "?": not declared yet
};

struct PacketDispatchEntry {
    const char* opConstant;
    uint32_t value;  // fixed op value; 0 for a run-time entry
    PacketRuntimeOp runtime;
    DispatchAction action;
    const char* notification;  // reply and chat entries
    int channel;               // chat entries
};

namespace PacketConst {

// Op codes chosen by the server at run time, set by "ARGS_INIT_R" from
// signed 16-bit fields (0 until then). They match a frame op with the same
// low 16 bits.
inline uint32_t SEND_COUNT = 0;
inline uint32_t PREVENT_PLUG = 0;
inline std::string PREVENT_PLUG_LOCK_R = "PREVENT_PLUG_LOCK_R";

// The whole vocabulary as data.
std::span<const PacketOpInfo> ops();      // every op, in value order
std::span<const PacketNameInfo> names();  // every name, once
// The dispatch entries in matching order.
std::span<const PacketDispatchEntry> dispatchTable();
// The names with a declared body type (rt::Facade::declareBodies).
std::span<const rt::DeclaredBody> declaredBodies();

const PacketOpInfo* findOp(std::string_view constant);
const PacketNameInfo* findName(std::string_view constant);
// The constant of the fixed op with this value (low 16 bits), for
// diagnostics; "?" when there is none.
const char* opName(uint32_t op);

}  // namespace PacketConst
