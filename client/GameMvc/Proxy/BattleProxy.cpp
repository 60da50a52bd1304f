/*
 * Keeps the battlefield stages with their display status, the list of rooms and its layout in
 * rows, and the purchase dialogs for exemptions. setCurrentBattleId picks out and marks the stages
 * around the current one. Rooms are stored by setBattleRoomDatas and addBattleRoom, but the rows
 * change only when setbattleRooms runs, which removeBattleRoomById does by itself. A purchase
 * passes from buyExemption through the recharge request to goldEnough, whose yes button sends the
 * packet.
 */
#include "GameMvc/Proxy/BattleProxy.h"

#include <set>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/ClassFactories.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/BattleXmlUtild.h"

const std::vector<BattlefieldItemInfoVoPtr>& BattleProxy::battleInfoDatas() {
    // A flag rather than a test for emptiness, so that a table without stages is not read again on
    // each call.
    if (!infosRead_) {
        infos_ = BattleXmlUtild::getBattleInfos();
        infosRead_ = true;
    }
    return infos_;
}

BattlefieldItemInfoVoPtr BattleProxy::stageById(int32_t id) {
    // Id 0 stands for no stage, which is how a previousId or nextId of 0 ends a chain.
    if (id == 0) return nullptr;
    for (const auto& stage : battleInfoDatas())
        if (stage->id == id) return stage;
    return nullptr;
}

void BattleProxy::setCurrentBattleId(int32_t id) {
    if (id == currentBattleId_) return;
    currentBattleId_ = id;
    battleItemInfos.clear();
    // The stages are shared objects that outlive the change, so the old mark has to be taken off
    // explicitly.
    for (const auto& stage : battleInfoDatas()) stage->isCurrent = false;
    auto place = [this](const BattlefieldItemInfoVoPtr& stage, int32_t status) {
        stage->status = status;
        battleItemInfos.push_back(stage);
    };
    if (auto current = stageById(id)) {
        current->isCurrent = true;
        std::vector<BattlefieldItemInfoVoPtr> before;
        std::set<int32_t> met;
        // Walks back from the current stage through previousId. The set of ids already met ends
        // the walk if the links form a loop.
        for (auto stage = current; stage && met.insert(stage->id).second; stage = stageById(stage->previousId))
            before.push_back(stage);
        // The walk collected the stages backwards, so they are placed in reverse. In a chain 1 to
        // 5 with stage 3 current, 1, 2 and 3 get status 1, then 4 gets status 3 and 5 gets status
        // 2.
        for (auto it = before.rbegin(); it != before.rend(); ++it) place(*it, 1);
        if (auto next = stageById(current->nextId)) {
            place(next, 3);
            if (auto after = stageById(next->nextId)) place(after, 2);
        }
        return;
    }
    // Reached when the id names no stage. The first three of the chain then get status 3, 4 and 2;
    // the test guards front(), which needs a non-empty list.
    if (battleInfoDatas().empty()) return;
    auto first = battleInfoDatas().front();
    place(first, 3);
    if (auto second = stageById(first->nextId)) {
        place(second, 4);
        if (auto third = stageById(second->nextId)) place(third, 2);
    }
}

void BattleProxy::setBattleRoomDatas(std::vector<InstanceTeamVOPtr> rooms) {
    std::erase(rooms, nullptr);
    if (rooms.size() > roomLimit.unsignedValue()) {
        roomNotice_.passed(roomLimit,
                           "BattleProxy: the battlefield list is longer than the limit; the rest is left out");
        rooms.resize(roomLimit.unsignedValue());
    } else {
        roomNotice_.reset();
    }
    battleRoomDatas = std::move(rooms);
}

void BattleProxy::addBattleRoom(InstanceTeamVOPtr room) {
    // Replacement is tried before the limit is checked, so a full list still takes new data for a
    // room it holds.
    if (!room || replaceRoomById(battleRoomDatas, room)) return;
    if (battleRoomDatas.size() >= roomLimit.unsignedValue()) {
        roomNotice_.passed(roomLimit, "BattleProxy: the battlefield list is full; a new room is left out");
        return;
    }
    battleRoomDatas.push_back(std::move(room));
}

void BattleProxy::setbattleRooms(bool showAll) {
    battleRoomsShowType = showAll;
    battleRooms.clear();
    // Sorts the stored list itself, not a copy. Being stable, it keeps rooms of equal state in
    // their previous order.
    std::stable_sort(battleRoomDatas.begin(), battleRoomDatas.end(),
                     [](const InstanceTeamVOPtr& a, const InstanceTeamVOPtr& b) { return a->state < b->state; });
    size_t placed = 0;
    int32_t joinable = 0;
    for (const auto& room : battleRoomDatas) {
        const bool open = room->state == InstanceTeamVO::STATE_WAITING;
        if (open) ++joinable;
        if (!showAll && !open) continue;
        // placed starts at 0, so the first room opens a row before back() is used, and another row
        // opens after every ROW_SLOTS rooms. Skipped rooms do not advance placed and leave no
        // gaps.
        if (placed % ROW_SLOTS == 0) battleRooms.emplace_back();
        battleRooms.back()[placed % ROW_SLOTS] = room;
        ++placed;
    }
    while (battleRooms.size() < MIN_ROWS) battleRooms.emplace_back();
    // The row count includes the empty rows added to reach MIN_ROWS. The last two numbers cover
    // all stored rooms and the waiting ones, whichever filter is on.
    send(EventConst::BATTLE_LIST_CHANGE_POINT,
         std::vector<int32_t>{0, int32_t(battleRooms.size()), int32_t(battleRoomDatas.size()), joinable});
}

bool BattleProxy::removeBattleRoomById(int32_t id) {
    auto it = std::find_if(battleRoomDatas.begin(), battleRoomDatas.end(),
                           [id](const InstanceTeamVOPtr& r) { return int64_t(r->id) == int64_t(id); });
    if (it == battleRoomDatas.end()) return false;
    battleRoomDatas.erase(it);
    if (battleRoomDatas.size() < roomLimit.unsignedValue()) roomNotice_.reset();
    // Rebuilds the rows with the filter last used, which also sends the new counts.
    setbattleRooms(battleRoomsShowType);
    return true;
}

InstanceTeamVOPtr BattleProxy::getBattleRoomById(int32_t id) const {
    for (const auto& room : battleRoomDatas)
        if (int64_t(room->id) == int64_t(id)) return room;
    return nullptr;
}

void BattleProxy::buyExemption() const {
    if (lastBuyTime() <= 0) return;
    RechargeAlertRequest request;
    request.needed = buyCost;
    request.message = ClientText::get(TEXT_BUY_ASK);
    // Cost and award are copied into the callback, so the confirmation names the values from the
    // time of asking and does not depend on this object still existing.
    request.action = [cost = buyCost, award = buyAward] { goldEnough(cost, award); };
    rt::Facade::getInstance().send(EventConst::SHOW_RECHARGE_ALERT, request);
}

void BattleProxy::goldEnough(int32_t cost, int32_t award) {
    AlertOptions confirm;
    confirm.desc =
        StringTool::replace(StringTool::replace(ClientText::get(TEXT_BUY_CONFIRM), "{x}", std::to_string(cost)), "{y}",
                            std::to_string(award));
    confirm.isMask = true;
    confirm.hasNoBtn = true;
    // The packet leaves only from here; opening the confirmation sends nothing to buy.
    confirm.yesFun = [] { rt::Facade::getInstance().send(PacketConst::BUY_BATTLE_FIELD_EXEMPT_S); };
    rt::Facade::getInstance().send(EventConst::SHOW_ALERT, confirm);
}

GAME_PROXY(BattleProxy)
