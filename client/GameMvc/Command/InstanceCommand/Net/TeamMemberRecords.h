#pragma once
// The three member records of the roster packets, each read from the
// current position of a received body into a new entry that is in no list
// yet. The packets that carry them use these readers.
//
// Team member record (readMemberFromByte): bool leader, UTF key, UTF
// server, UTF name, short level, bool ready, int honour, byte VIP, UTF
// corps, int general id, int template, byte equipment effect, byte n heroes
// of (int id, int template, byte effect), byte m seats of (byte seat from
// 1, int general id). A hero of a template the catalogue lacks is dropped
// (its 9 bytes are read); a hero's key is the owner's key and its id in
// decimal; a seat sets seatID = seat - 1 on the general of that id.
//
// Two-side record (R_TeamInit1Cmd::readMember): UTF key, UTF name, short
// level, short deaths, short kills, int honour, short resource, byte VIP,
// UTF corps, int id, int template, byte effect.
//
// Corps-gather record (R_TeamCorpsgatherInitCmd::readMember): UTF key, UTF
// name, short level, byte VIP, UTF corps, int id, int template (the light
// catalogue form), byte effect.
//
// A player of a template the catalogue lacks gets a blank general.
//
// The three classes are also the commands of "TEAM_ADD_MEMBER_R",
// "TEAM_INIT1_R" and "TEAM_CORPSGATHER_INIT_R" (TeamRosterCmds.cpp).
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "VO/gameInstance/TeamMemberVO.h"

class R_TeamAddMemberCmd : public ReplyCommand {
public:
    static TeamMemberVOPtr readMemberFromByte(RecvPacket& p);

protected:
    void read(RecvPacket& packet) override;
};

class R_TeamInit1Cmd : public ReplyCommand {
public:
    static TeamMemberVOPtr readMember(RecvPacket& p);

protected:
    void read(RecvPacket& packet) override;
};

class R_TeamCorpsgatherInitCmd : public ReplyCommand {
public:
    static TeamMemberVOPtr readMember(RecvPacket& p);

protected:
    void read(RecvPacket& packet) override;
};
