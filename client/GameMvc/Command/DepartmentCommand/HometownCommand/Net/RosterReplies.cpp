/*
 * Applies the server's roster edits to GeneralInfosProxy and then has the shown
 * GeneralHometownMediator redraw what changed. The handlers take their numbers off the packet
 * first and fetch the proxy through roster(), so a missing proxy costs one trace line and no
 * change. The purchase terms are only stored; that reply redraws nothing.
 */
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/RosterReplies.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"

namespace {

// Returns null after tracing, so a caller only has to test the result and return; who names the
// reply in the trace line.
std::shared_ptr<GeneralInfosProxy> roster(const char* who) {
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) rt::trace(who, ": no GeneralInfosProxy; the roster change is dropped");
    return generals;
}

}  // namespace

void R_GeneralListRemoveCmd::read(RecvPacket& p) {
    const int32_t id = p.readInt();
    auto generals = roster("R_GeneralListRemoveCmd");
    if (!generals) return;
    if (!generals->getTeamGeneralById(id)) {
        rt::trace("R_GeneralListRemoveCmd: general", id, "is not in the roster");
        return;
    }
    generals->removeTeamGeneral(uint32_t(id));
    if (auto board = rt::findShown<GeneralHometownMediator>()) board->updataTeamList();
}

void R_GeneralExchangePosCmd::read(RecvPacket& p) {
    const int32_t kind = p.readInt();
    if (kind != 1) return;
    const int32_t id = p.readInt();
    const int32_t otherId = p.readInt();
    auto generals = roster("R_GeneralExchangePosCmd");
    if (!generals || !generals->teamGeneralArr()) return;
    // The list is a copy of pointers: the teamIndex swap below writes to the generals themselves,
    // while iter_swap reorders only this copy until setTeamGeneralArr hands it back. With indexes
    // 2 and 5, the general moved to the later slot ends with 5, so slot and index still move
    // together.
    GeneralInfosProxy::GeneralList list = *generals->teamGeneralArr();
    auto byId = [&](int32_t wanted) {
        return std::find_if(list.begin(), list.end(),
                            [&](const GeneralVOPtr& g) { return g && coreOf(*g).id == wanted; });
    };
    const auto a = byId(id);
    const auto b = byId(otherId);
    if (a == list.end() || b == list.end()) {
        rt::trace("R_GeneralExchangePosCmd: general", id, "or", otherId, "is not in the roster");
        return;
    }
    std::swap(placeOf(**a).teamIndex, placeOf(**b).teamIndex);
    std::iter_swap(a, b);
    generals->setTeamGeneralArr(std::move(list));
    if (auto board = rt::findShown<GeneralHometownMediator>()) board->updataTeamList();
}

void R_GeneralAddPositionCmd::read(RecvPacket& p) {
    const int32_t added = p.readInt();
    auto generals = roster("R_GeneralAddPositionCmd");
    if (!generals) return;
    // The sum is made in 64 bits and clamped, because int32 addition could overflow: 2147483647
    // plus 1 stays 2147483647. A negative count lowers the total.
    generals->teamTotalNum =
        int32_t(std::clamp<int64_t>(int64_t(generals->teamTotalNum) + added, INT32_MIN, INT32_MAX));
    if (auto board = rt::findShown<GeneralHometownMediator>()) {
        board->updataTeamTotalNum();
        board->updateAddBtn();
    }
}

void R_GeneralListNextPosBuyInfoCmd::read(RecvPacket& p) {
    const int32_t remaining = p.readInt();
    std::optional<int32_t> cost;
    // The price is on the wire only in this case; reading it for 0 would ask for bytes the body
    // does not carry.
    if (remaining > 0) cost = p.readInt();
    auto generals = roster("R_GeneralListNextPosBuyInfoCmd");
    if (!generals) return;
    generals->remainGlBuySize = remaining;
    if (cost) generals->buyCost = *cost;
}

GAME_COMMAND(R_GeneralListRemoveCmd)
GAME_COMMAND(R_GeneralExchangePosCmd)
GAME_COMMAND(R_GeneralAddPositionCmd)
GAME_COMMAND(R_GeneralListNextPosBuyInfoCmd)
