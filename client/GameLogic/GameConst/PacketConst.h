#pragma once
// The op codes of the game protocol and the notification names that join
// packets to the rest of the client. The fixed members come from the table
// packet_ops.tsv beside this file (generated into PacketConstGenerated.h);
// the two run-time ops are set by the initial parameters reply.
//
//   PacketConst::LOGIN        op 0x0001
//   PacketConst::LOGIN_S      "LOGIN_S", the request notification
//   PacketConst::LOGIN_R      "LOGIN_R", raised by the dispatch on arrival
//
// Names are matched by text; no code derives a name's role from its suffix.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "PacketConstGenerated.h"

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
    int channel;  // chat channel of the chat ops, else 0
};

struct PacketNameInfo {
    const char* constant;
    const char* text;
    PacketNameRole role;
    bool variable;  // PREVENT_PLUG_LOCK_R: a text member, not a constant
};

struct PacketDispatchEntry {
    const char* opConstant;
    uint32_t value;  // fixed op value; 0 for a run-time entry
    PacketRuntimeOp runtime;
    DispatchAction action;
    const char* notification;  // reply and chat entries
    int channel;               // chat entries
};

struct PacketConst : PacketConstGenerated {
    PacketConst() = delete;

    // Op codes chosen by the server at run time, set by "ARGS_INIT_R" from
    // signed 16-bit fields (0 until then). They match a frame op with the
    // same low 16 bits.
    static inline uint32_t SEND_COUNT = 0;
    static inline uint32_t PREVENT_PLUG = 0;
    static inline std::string PREVENT_PLUG_LOCK_R = "PREVENT_PLUG_LOCK_R";

    // The whole vocabulary as data.
    static std::span<const PacketOpInfo> ops();      // every op, in value order
    static std::span<const PacketNameInfo> names();  // every name, once
    // The dispatch entries in matching order.
    static std::span<const PacketDispatchEntry> dispatchTable();

    static const PacketOpInfo* findOp(std::string_view constant);
    static const PacketNameInfo* findName(std::string_view constant);
};
