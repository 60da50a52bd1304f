#pragma once
// The capacity replies: the gene transform's state in PotentialProxy.
//
// A node of a reply is short id, int value, short level; its record is the
// row (id, level) of "config/gentransform.txt" with the value set. A pair
// without a row keeps its slot with a record of the id and the value only,
// capped at that value (the tab shows it full, so nothing is sent for it;
// one line a reply). The final award is the row (0, -1); without that row it is a
// bare record of id 0 (one line).
//
// "CAPACITY_INIT_R" (op 401): byte state; byte n, n nodes; int battle
// power; int final award cost, only when the state is not 0; bool auto
// flag. The nodes replace the list in slot order, the award (state not 0)
// follows them; then checkMoney and the gene tab's update.
//
// "CAPACITY_OPEN_R" (op 403), the injection reply: byte state; byte n, n
// nodes; int battle power; int final award cost, only when the state is 1.
// Each node replaces the held node of its id in its slot (ids not held
// are dropped, one line); at state 1 the award is held after the nodes;
// then checkMoney, the tab's update and, unless the state is 2, its
// success sequence.
//
// "CAPACITY_FINAL_R" (op 407), the final award taken: nothing is read; the
// state becomes 2 and the tab redraws.
//
// Ops 400 ("CAPACITY_VIP_UP_R"), 402 ("CAPACITY_UPDATE_R") and 406
// ("CAPACITY_POINT_REQUEST_R") are received and ignored; op 405
// ("CAPACITY_POINT_GET_R") reads one bool and changes nothing.
//
// Each reply reads its whole body before it stores anything: a short body
// changes nothing. The tab is reached through GeneTab and only while it
// has a view.
#include <cstdint>
#include <vector>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/potential/PotentialTreeVo.h"

class PotentialProxy;

class CapacityReply : public ReplyCommand {
public:
    struct Node {
        int16_t id = 0;
        int32_t value = 0;
        int16_t level = 0;
    };
    // byte n, then n nodes (a count below 0 reads none).
    static std::vector<Node> readNodes(RecvPacket& packet);
    // The nodes' records from the table, or the capped stand-ins (one line
    // names the pairs without a row).
    static std::vector<PotentialTreeVoPtr> records(const std::vector<Node>& nodes, const char* from);
    // The final award's record from the table, or a bare one.
    static PotentialTreeVoPtr finalAward(const char* from);

protected:
    // The registered store, or null with one line naming the reply.
    static std::shared_ptr<PotentialProxy> store(const char* from);
    // checkMoney with the player's record.
    static void checkMoney(PotentialProxy& proxy);
};

class R_CapacityInitCmd : public CapacityReply {
protected:
    void read(RecvPacket& packet) override;
};

class R_CapacityStudyCmd : public CapacityReply {
protected:
    void read(RecvPacket& packet) override;
};

class R_CapacityAwardCmd : public CapacityReply {
protected:
    void read(RecvPacket& packet) override;
};

class R_CapacityVipUpCmd : public ReplyCommand {
protected:
    void read(RecvPacket&) override {}
};

class R_CAPACITY_UPDATE_Cmd : public ReplyCommand {
protected:
    void read(RecvPacket&) override {}
};

class R_CAPACITY_POINT_GET_Cmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CAPACITY_POINT_REQUEST_Cmd : public ReplyCommand {
protected:
    void read(RecvPacket&) override {}
};
