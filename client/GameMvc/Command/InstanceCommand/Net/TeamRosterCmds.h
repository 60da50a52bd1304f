#pragma once
// The roster packets of team rooms (TeamMemberProxy), each read whole
// before anything changes; every side holds at most team.maxMembers.
//
// Own team (op 28680 TEAM_INIT_R: byte kind, for kind 1 only a byte of free
// revives for RebirthCountMediator, byte room size, byte n, n team member
// records; 28681 add: one record; 28688 remove: UTF key; 28689 leader: UTF
// key, who becomes leader and not ready). The previous leader keeps his
// flag: the server sends the new leader alone, and the list shows both
// until the previous one leaves.
//
// Two sides (672 init: byte kind, byte side, int goal, UTF name, byte n,
// records, UTF name, byte m, records; 673 add: byte side, record; 674
// remove: byte side, UTF key, removed only from that side; 675 update: UTF
// key, short deaths, short kills, int honour).
//
// Corps gathering (676 init: byte kind, int seconds, short side, short k,
// k x (short side, short n, n records), after which the room's countdown
// runs, also for a room still being built; 677 add: short side, record;
// 678 remove: short side, UTF key).
#include "GameMvc/Command/InstanceCommand/Net/TeamMemberRecords.h"
#include "GameMvc/Command/ReplyCommand.h"

class R_TeamInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TeamRemoveMember : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TeamLeaderChangeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TeamAddMember1Cmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TeamRemoveMember1Cmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TeamMemberUpdata1Cmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TeamCorpsgatherAddCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_TeamCorpsgatherRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
