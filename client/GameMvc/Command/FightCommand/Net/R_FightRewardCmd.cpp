/*
 * Stores a won fight's rewards on the victory board, then decides what the player sees next. The
 * body is checked and read before any state changes. After that the active scene and the current
 * gate choose between ending the fight on the field, showing the held bag list and doing nothing
 * more. The board is filled in every case, even when it is not opened.
 */
#include "GameMvc/Command/FightCommand/Net/R_FightRewardCmd.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameLogic/Network/PacketUnderflow.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "rt/core/Trace.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

constexpr int32_t ANY_TABLE = -1;  // the item, chip and equipment tables in that order
constexpr int32_t TOP_RIGHT_BACK = 1, TOP_RIGHT_NONE = 0;

}  // namespace

void R_FightRewardCmd::read(RecvPacket& packet) {
    std::array<int32_t, 4> awards{};
    for (auto& a : awards) a = packet.readInt();
    const int32_t count = packet.readInt();
    // The whole body is there before anything is kept.
    constexpr size_t ENTRY_BYTES = 8;
    // The count is tested first because a negative one would turn into a huge size. Three entries
    // need 24 bytes, and all of them must be there even if the limit keeps fewer.
    if (count > 0 && packet.bytesAvailable() < size_t(count) * ENTRY_BYTES)
        throw PacketUnderflow(size_t(count) * ENTRY_BYTES, packet.bytesAvailable(), packet.position());
    // A negative count passes through as the smaller value, so the loop below does not run and no
    // line is traced.
    const int64_t kept = std::min<int64_t>(count, itemLimit.value());
    if (count > kept)
        rt::trace("R_FightRewardCmd: a reward of", count, "items; the first", kept, "are kept (setting",
                  std::string(itemLimit.key()) + ")");
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (int64_t i = 0; i < kept; ++i) {
        // Read into a local first: as two arguments of one call, id and count could be read in
        // either order.
        const int32_t id = packet.readInt();
        entries.emplace_back(id, packet.readInt());
    }

    if (auto fight = rt::find<FightProxy>()) fight->isPass = true;
    if (auto board = rt::find<FightPassBoardMediator>()) {
        board->award1 = awards[0];
        board->award2 = awards[1];
        board->award3 = awards[2];
        board->award4 = awards[3];
        board->awards.clear();
        for (const auto& [id, stack] : entries) {
            auto item = ItemXmlUtil::createItemById(id, ANY_TABLE, false);
            // An id that yields no item is left out, so the board may list fewer items than the
            // reply named.
            if (!item) continue;
            item->currentStack = stack;
            board->awards.push_back(item);
        }
    }

    const auto gate = FightEnd::currentField();
    auto scene = scenes::active();
    auto* field = scene && scene->is(CurrentScene::Kind::Field) ? scene.get() : nullptr;
    // A room is tested before the gate, so the gate steps in the other branch are skipped for it
    // even when a gate is present.
    if (scene && scene->is(CurrentScene::Kind::Room)) {
        if (auto team = rt::find<TeamMemberProxy>()) team->isEnd = true;
        const RoomVO* room = scene->sceneRoom();
        if (room && room->roomType == RoomVO::ARMT_MAZE) send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
    } else if (gate) {
        // Null outside a field scene, or when the scene offers no end calls, so each use below is
        // checked. The notifications are sent either way.
        FightEndScene* calls = field ? FightEnd::endCalls(*field, "the top-right buttons") : nullptr;
        if (calls) calls->setRightBackState(gate->id > FightEnd::BOARD_MIN_GATE ? TOP_RIGHT_BACK : TOP_RIGHT_NONE);
        if (FightEnd::autoFightGate(gate->diffcult)) send(EventConst::AUTO_FIGHT_MOVE_STOP);
        if (gate->id == WALK_AGAIN_GATE) {
            if (calls) calls->setAllowMove(true);
            send(EventConst::HIDE_SCREEN_MOVIE_FONT);
        }
        // This return comes before the check for remaining auto-fight runs, so the list is shown
        // for such a gate even when runs are left.
        if (FightEnd::passBoardHidden(*gate)) {
            showHeldBagList();
            return;
        }
    }

    auto autoFight = rt::find<AutoFightProxy>();
    const bool runsLeft = autoFight && autoFight->autoFightNum > 0;
    // While runs are left the next fight is to follow, so neither the end nor the bag list is
    // shown; isPass stays true.
    if (!gate || runsLeft) return;
    // Strictly above: a gate whose id equals BOARD_MIN_GATE gets the bag list, just as it gets no
    // top-right back button above.
    if (gate->id > FightEnd::BOARD_MIN_GATE) {
        send(EventConst::SHOW_MASK);
        send(EventConst::SHOW_FIGHTENDONFIELD);
    } else {
        showHeldBagList();
    }
}

// Takes back the isPass set at the start of read(), then sends ITEM_FULL_R locally without a
// packet body. Used on the paths where the fight's end is not shown on the field.
void R_FightRewardCmd::showHeldBagList() {
    if (auto fight = rt::find<FightProxy>()) fight->isPass = false;
    sendWithoutBody(PacketConst::ITEM_FULL_R);
}

GAME_COMMAND(R_FightRewardCmd)
