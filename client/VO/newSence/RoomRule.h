#pragma once
// What a room type decides in the room scene: one row of the room type
// table (RoomRules.tsv, whose head explains each column). The scene asks
// the row of its room's type instead of testing type numbers; what a mode
// decides beyond these columns is its RoomMode's.
#include <cstdint>
#include <span>
#include <string>

#include "GameLogic/GameConst/PacketRequest.h"

struct RoomDoor;
struct RoomWalk;

struct RoomRule {
    // What opening a box asks for.
    enum class Box { Treasure, Junk, Gather, Request };
    // When the leave question is asked.
    enum class LeaveWhen { Never, Always, Monsters, Started, Running, Mode };
    // The goal banner's rule.
    enum class Goal { None, Dungeon, Flags, Resources, Mess, Gather };
    // Where a panel shows: in every room of the type, in none, only in its
    // waiting rooms (rType 1 or 2) or only in its fighting room (rType 0).
    enum class Shown { No, Yes, Waiting, Field };
    // The info panel of the type.
    enum class Info { None, Mess, Gather };

    int32_t type = 0;
    const char* name = "";
    bool team = false;
    bool corps = false;
    const PacketConst::Request<RoomWalk>* walk = nullptr;  // null: the own walks are not reported
    const PacketConst::Request<RoomDoor>* door = nullptr;
    Box box = Box::Treasure;
    const PacketConst::Request<int32_t>* boxRequest = nullptr;  // Box::Request: the request with the box index
    bool boxByIndex = false;                                    // the server names opened boxes by index, not id
    const PacketConst::Request<void>* exit = nullptr;
    uint32_t leaveText = 0;  // the leave question's client text; 0 none
    bool leavePause = false;
    LeaveWhen leaveWhen = LeaveWhen::Never;
    bool halos = true;
    bool haloLayers = true;
    Goal goal = Goal::None;
    const PacketConst::Request<std::string>* pvp = nullptr;  // null: no contact test
    const PacketConst::Request<int32_t>* pve = nullptr;
    bool lineTest = true;
    bool blood = false;
    Shown teamList = Shown::No;
    Shown miniMap = Shown::No;
    Shown scrollPad = Shown::No;
    int32_t bar = 0;
    bool followers = false;
    bool rebirth = false;    // the free rebirth count shows
    const char* keeps = "";  // the board the entry leaves open; "" the common two
    const PacketConst::Request<bool>* flagHold = nullptr;
    const PacketConst::Request<void>* lineFight = nullptr;  // null: the group's fight request
    bool nearGroups = false;
    bool arrows = false;
    Info info = Info::None;
    bool corpsLeader = false;
    const char* mode = "";  // the RoomMode class of the type's own rules; "" none
    const char* what = "";

    // The row of that type; row 0 for a type the table lacks.
    static const RoomRule& of(int32_t type);
    static std::span<const RoomRule> all();
    // Whether a panel of that rule shows in a room of that sub-type.
    static bool in(Shown shown, int32_t rType);
    // The contact test runs (team rooms and the types with contacts of
    // their own).
    bool contacts() const { return pvp != nullptr; }
    // The entry marks the own room on the mini-map (a type with one).
    bool onMap() const { return miniMap != Shown::No; }
};
