#include "GameMvc/Command/MilitaryRankCommand/Net/MilitaryRankReplies.h"

#include <vector>

#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/MilitaryRankMediator.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "VO/GeneralVO.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"

namespace {

// The ranks one list builds (the rank table holds a few dozen), and one
// line for a flood of ranks or of their generals.
rt::Limit rankLimit{"rank.maxRanks", 64};
packetlists::Flood listFlood;

// One recruitable general as the wire gives it; null general for a missing
// template.
struct RecruitRecord {
    int32_t recruitType = 0;
    bool recruitedBefore = false;
    GeneralVOPtr general;
};

RecruitRecord readRecruit(RecvPacket& p) {
    RecruitRecord r;
    r.recruitType = p.readByte();
    r.recruitedBefore = p.readByte() > 0;
    r.general = GeneralVO::read(p);
    return r;
}

void mark(const RecruitRecord& r, uint32_t rankId) {
    r.general->militaryId = int32_t(rankId);
    r.general->recruitType = r.recruitType;
    r.general->hasRecruit = r.recruitedBefore;
}

std::shared_ptr<MilitaryRankProxy> ranks(const char* who) {
    auto proxy = rt::find<MilitaryRankProxy>();
    if (!proxy) rt::trace(who, ": no MilitaryRankProxy registered; the ranks are dropped");
    return proxy;
}

// The board's list again, without scrolling, while it is on the stage.
void redrawBoard(const MilitaryRankProxy& proxy) {
    if (auto board = rt::find<MilitaryRankMediator>(); board && board->isStage())
        board->setModel1(proxy.militaryRanks());
}

}  // namespace

void R_SoldierTitleInitCmd::read(RecvPacket& p) {
    struct Rank {
        uint32_t id = 0;
        bool hasGeneral = false;
        std::vector<RecruitRecord> generals;
    };
    const uint32_t current = uint32_t(p.readInt());
    // At most rank.maxRanks ranks and rank.maxGenerals generals a rank are
    // built; the rest are read past, one line a flood.
    const size_t most = MilitaryRankProxy::generalLimit.unsignedValue();
    const auto listed = readList(p, ListCount::Int, rankLimit, "ranks", listFlood, [&](RecvPacket& r) {
        Rank rank;
        rank.id = uint32_t(r.readInt());
        rank.hasGeneral = r.readBoolean();
        const int32_t generals = r.readInt();
        for (int32_t g = 0; g < generals; ++g) {
            // A record of an unknown template is still read whole, so it is
            // dropped and the packet goes on with the next general.
            RecruitRecord one = readRecruit(r);
            if (!one.general) {
                rt::trace("R_SoldierTitleInitCmd: a general of rank", rank.id,
                          "has no template in the catalogue; it is left out");
                continue;
            }
            if (rank.generals.size() >= most) {
                listFlood.passed(r, MilitaryRankProxy::generalLimit,
                                 "R_SoldierTitleInitCmd: a rank lists more generals than it holds; the rest are "
                                 "read and left out");
                continue;
            }
            rank.generals.push_back(std::move(one));
        }
        return rank;
    });
    auto proxy = ranks("R_SoldierTitleInitCmd");
    if (!proxy) return;
    proxy->initMilitaryRanks(current);
    for (const Rank& r : listed) {
        auto rank = proxy->getMilitaryById(r.id);
        if (!rank) {
            rt::trace("R_SoldierTitleInitCmd: rank", r.id, "is not in the rank table; left out");
            continue;
        }
        rank->hasGeneral = r.hasGeneral;
        rank->generals.clear();
        for (const RecruitRecord& g : r.generals) {
            mark(g, r.id);
            rank->generals.push_back(g.general);
        }
    }
}

void R_SoldierTitleAddCmd::read(RecvPacket& p) {
    const uint32_t rankId = uint32_t(p.readInt());
    RecruitRecord r = readRecruit(p);
    if (!r.general) {
        rt::trace("R_SoldierTitleAddCmd: the general's template is not in the catalogue; nothing is added");
        return;
    }
    auto proxy = ranks("R_SoldierTitleAddCmd");
    if (!proxy) return;
    mark(r, rankId);
    if (!proxy->addMilitaryGeneral(r.general)) {
        if (!proxy->getMilitaryById(rankId)) rt::trace("R_SoldierTitleAddCmd: rank", rankId, "is not in the ladder");
        return;
    }
    redrawBoard(*proxy);
}

void R_SoldierTitleRemoveCmd::read(RecvPacket& p) {
    const int32_t generalId = p.readInt();
    auto proxy = ranks("R_SoldierTitleRemoveCmd");
    if (!proxy) return;
    proxy->removeMilitaryGeneral(generalId);
    redrawBoard(*proxy);
}

void R_MilitaryRankCmd::read(RecvPacket& p) {
    const uint32_t rankId = uint32_t(p.readInt());
    auto proxy = ranks("R_MilitaryRankCmd");
    if (!proxy) return;
    const bool changed = proxy->currentID != rankId;
    proxy->currentID = rankId;
    proxy->changeValue();
    if (auto board = rt::find<MilitaryRankMediator>(); board && board->isStage())
        board->setModel(proxy->militaryRanks(), proxy->currentIndex());
    // The rank decides which honour goods the mall shows: list them again.
    if (auto mall = rt::find<MallProxy>(); changed && mall && mall->currentType == MallProxy::RANK_TYPE)
        send(EventConst::MALL_ITEM_LIST_SHOW, MallTypeList{MallProxy::RANK_TYPE, false});
}

GAME_COMMAND(R_SoldierTitleInitCmd)
GAME_COMMAND(R_SoldierTitleAddCmd)
GAME_COMMAND(R_SoldierTitleRemoveCmd)
GAME_COMMAND(R_MilitaryRankCmd)
