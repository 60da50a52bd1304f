#pragma once
// The gene transform: the client's copy of the player's potentials and the
// final award, filled by the capacity replies (ops 401, 403, 407), and the
// two requests of the gene tab.
//
// `potentialList` holds the nodes in slot order (slot = position + 1, fixed
// by the order of the init reply; injection replies replace a node in its
// slot), then, once the state is not 0, the final award record (id 0). The
// award is held once: a later reply that carries it again replaces it in
// its place. With six nodes it is entry 6; with fewer it stands right after
// the last node, and `finalAward()` finds it wherever it stands, so nothing
// reads past the list.
//
// An init reply carries the whole tree: it replaces the list (a second one
// in a run does not put a second set of nodes behind the first). The list
// is bounded by the reply's count byte (at most 127 nodes) and one award.
//
// Affordability (`moneyIsEnough`) is the player's army votes >= the
// entry's cost; only `checkMoney` works it out. Nothing is deducted here:
// the replies carry the new state.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "VO/potential/PotentialTreeVo.h"
#include "rt/mvc/Facade.h"

class PlayerVO;

class PotentialProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "PotentialProxy";
    // The table row of the final award.
    static constexpr int32_t FINAL_AWARD_ID = 0;
    static constexpr int32_t FINAL_AWARD_LEVEL = -1;
    // The states the server sends.
    static constexpr int32_t STATE_INJECTING = 0;  // injections open, no award yet
    static constexpr int32_t STATE_OFFERED = 1;    // the final award is offered for finalAwardCost
    static constexpr int32_t STATE_TAKEN = 2;      // the final award has been taken
    // The injection request's type: the tab's auto option ticked or not.
    static constexpr int32_t STUDY_ONCE = 0;
    static constexpr int32_t STUDY_AUTO = 1;

    explicit PotentialProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<PotentialTreeVoPtr> potentialList;
    int32_t potentialState = STATE_INJECTING;
    int32_t battlePower = 0;     // the combat power the potentials give
    int32_t finalAwardCost = 0;  // army votes of the final award
    bool isOpenAuto = false;     // the init reply's flag; no screen reads it

    // Appends the record (behind the final award, if one is held: the
    // nodes of one init reply come before its award).
    void addPotentialVO(PotentialTreeVoPtr record);
    // Puts the record in place of the first entry whose id is `id`, in the
    // same position; false, and nothing changes, when none has that id.
    bool replaceVO(int32_t id, PotentialTreeVoPtr record);
    // Holds the final award record: in place of the one held, else after
    // the nodes.
    void setFinalAward(PotentialTreeVoPtr record);
    // The nodes of an init reply in slot order, in place of every entry.
    void setNodes(std::vector<PotentialTreeVoPtr> nodes);

    // The final award record, or null while none is held.
    PotentialTreeVoPtr finalAward() const;
    // The node of a slot (1 to the node count), or null.
    PotentialTreeVoPtr node(int32_t slot) const;
    // The nodes held (the final award left out).
    std::size_t nodeCount() const;

    // Marks every entry (the final award included) affordable when the
    // player's army votes reach its cost.
    void checkMoney(const PlayerVO& player);

    // The injection: CAPACITY_OPEN (op 403) with int type (STUDY_AUTO or
    // STUDY_ONCE), int slot (1 to 6, the node's position + 1, not its id)
    // and int value (the injection value the tab worked out).
    void study(int32_t index, int32_t value, int32_t type);
    // The purchase of the final award: CAPACITY_AWARD (op 407), no body.
    void award();

private:
    // The award record held: the last entry of the list while it is there.
    PotentialTreeVoPtr award_;
};
