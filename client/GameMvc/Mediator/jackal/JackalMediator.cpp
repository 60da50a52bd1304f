/*
 * Runs the fortress board: it fills the map cells from JackalProxy and answers their taps with
 * requests to the proxy, packets or messages. Each tap handler first stores the cell in
 * selectedItem, which selectedMap and a later confirmed reset read back. The flag isClickAutoBtn
 * remembers whether the last entry or sweep tap was a sweep; when a maze room's resources arrive,
 * it decides whether the auto-fight board opens. Nothing is redrawn by the taps themselves: the
 * cells change when update runs again.
 */
#include "GameMvc/Mediator/jackal/JackalMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/WorldMap.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "GameMvc/Mediator/paidAction/PaidActionGate.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "VO/GeneralCore.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/Event.h"
#include "rt/text/TextField.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "tool/WireNumbers.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

std::shared_ptr<JackalProxy> fortress() { return rt::find<JackalProxy>(); }

// Without the proxy or the player's own general the level counts as 0, so the hint then starts its
// search at level 1.
int32_t vipLevel() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

std::string filled(uint32_t id, int32_t value) {
    return StringTool::replace(boardkit::text(id), "{p0}", std::to_string(value));
}

void message(const std::string& text) { rt::Facade::getInstance().send(EventConst::SYSTEM_MESSAGE_ADD, text); }

std::string ownVipHint() {
    return JackalMediator::vipHint(vipLevel(), GameConfigUtild::getValue("jackal", "vip").value_or(""));
}

}  // namespace

JackalMediator::JackalMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    autoCenterX = true;
}

JackalMediator::~JackalMediator() = default;

std::vector<std::string> JackalMediator::listNotificationInterests() const { return {EventConst::FB_RES_LOADED}; }

void JackalMediator::handleNotification(const rt::Notification& note) {
    // The flag is only read here, not cleared: it stays set until a tap on a map sets it back to
    // false.
    if (!note.is(EventConst::FB_RES_LOADED) || !hasComponent() || !isClickAutoBtn) return;
    auto rooms = rt::find<FbSceneProxy>();
    if (!rooms || !rooms->room || rooms->room->roomType != RoomVO::ARMT_MAZE) return;
    send(EventConst::SHOW_UI,
         UIConstWrapper(&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST, EventConst::JACKAL_AUTOFIGHT_START));
}

// Looks at the level right after the player's and compares its entry with the one before. With the
// list "0,0,1,3" a player at level 3 starts at k = 4 and compares entry 3 with entry 1; a player
// at level 1 starts at k = 2, compares 0 with 0 and gets an empty hint.
std::string JackalMediator::vipHint(int32_t vipLevel, const std::string& list) {
    if (vipLevel >= TOP_VIP) return {};
    const auto entries = StringTool::split(list, ",");
    // Levels count from 1 and entries from 0. Callers must pass a level from 1 to entries.size(),
    // which the loop below ensures.
    auto entry = [&](int32_t level) { return NumberText::toInt(entries[size_t(level - 1)]); };
    const std::string hint = boardkit::text(TEXT_VIP_HINT);
    auto named = [&](int32_t level, int32_t more) {
        return StringTool::replace(StringTool::replace(hint, "{p0}", std::to_string(level)), "{p1}",
                                   std::to_string(more));
    };
    // The next level that allows more paid resets; a player below level 1
    // also hears of level 2 when level 1 allows none.
    for (int32_t k = std::max(vipLevel, 0) + 1; k <= int32_t(entries.size()); ++k) {
        // Level 1 has no entry before it, so its whole value is the gain. A value of 0 moves on to
        // level 2, the one case where the loop takes a second turn.
        if (k == 1) {
            if (entry(1) > 0) return named(1, entry(1));
            continue;
        }
        const int32_t gain = WireNumbers::gain(entry(k), entry(k - 1));
        return gain > 0 ? named(k, gain) : std::string();
    }
    // A list without the next level's entry: the template as it is.
    return hint;
}

// Free resets come first, matching resetClick, which spends a free one before it asks for gold.
std::string JackalMediator::countText() {
    auto state = fortress();
    if (!state) return {};
    if (state->freeCount > 0) return filled(TEXT_FREE_LEFT, state->freeCount);
    if (state->rechageCount == 0) return ownVipHint();
    return filled(TEXT_PAID_LEFT, state->rechageCount);
}

void JackalMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TEXT_TITLE));
    setHelpID(int(HELP_ID));
    countTxt = boardkit::child<rt::TextField>(board, "count_txt", NAME);
    items.clear();
    for (size_t i = 0; i < MAPS; ++i) {
        auto cell = std::make_shared<JackalItemCell>(
            boardkit::child<rt::DisplayObject>(board, "map" + std::to_string(i + 1), NAME));
        // The handlers hold the cell weakly: a strong pointer inside a listener on the cell itself
        // could keep the cell alive after items has dropped it.
        std::weak_ptr<JackalItemCell> weak = cell;
        auto on = [this, weak](void (JackalMediator::*handler)(const std::shared_ptr<JackalItemCell>&)) {
            return [this, weak, handler](rt::Event&) {
                if (auto c = weak.lock()) (this->*handler)(c);
            };
        };
        listeners_.listen(*cell, JackalItemCell::ITEM_CLICK, on(&JackalMediator::itemClick));
        listeners_.listen(*cell, JackalItemCell::AUTO_CLICK, on(&JackalMediator::autoClick));
        listeners_.listen(*cell, JackalItemCell::RESET_CLICK, on(&JackalMediator::resetClick));
        items.push_back(std::move(cell));
    }
}

void JackalMediator::initAfterShow() { update(); }

void JackalMediator::update() {
    auto state = fortress();
    if (!state) return;
    for (size_t i = 0; i < items.size(); ++i) {
        auto map = state->map(int32_t(i));
        items[i]->setData(map);
        // totalProgress is the index of the last open map: with 2, cells 0, 1 and 2 are open and
        // cells 3 and 4 are grey.
        items[i]->setIsOpen(int32_t(i) <= state->totalProgress);
        items[i]->setHasAuto(map && map->isOpenAuto);
    }
    if (countTxt) countTxt->setHtmlText(countText());
}

// Empty before the first tap and also when the tapped cell holds no map, so callers must test the
// result.
std::optional<FortressMapChoice::Map> JackalMediator::selectedMap() const {
    if (!selectedItem || !selectedItem->data()) return std::nullopt;
    return Map{selectedItem->data()->index, selectedItem->data()->isOpenAuto};
}

void JackalMediator::itemClick(const std::shared_ptr<JackalItemCell>& cell) {
    isClickAutoBtn = false;
    // Stored even for a closed map; only the request to enter depends on isOpen.
    selectedItem = cell;
    auto state = fortress();
    if (state && cell->isOpen() && cell->data()) state->join(cell->data()->index);
}

void JackalMediator::autoClick(const std::shared_ptr<JackalItemCell>& cell) {
    isClickAutoBtn = true;
    selectedItem = cell;
    auto state = fortress();
    const auto& map = cell->data();
    if (!state || !map) return;
    // Tested before isOpen, so this message can appear for a closed map too. All three conditions
    // are needed: a map not yet cleared can be swept with no resets left.
    if (state->rechageCount == 0 && state->freeCount == 0 && map->currentProgress == -1) {
        message(boardkit::text(TEXT_NO_RESET));
        return;
    }
    if (!cell->isOpen()) return;
    auto sweep = rt::find<MopupBoardMediator>();
    if (sweep && sweep->isRun()) {
        message(boardkit::text(TEXT_SWEEP_RUNS));
        return;
    }
    // The sweep board is given the map's id, while the packet carries its index; the two must not
    // be swapped. The id is set before the packet goes out, so it is in place when an answer
    // comes.
    if (sweep) sweep->tempGateId = map->id;
    send(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S, map->index);
}

// Leaves isClickAutoBtn as it was, since a reset enters no room.
void JackalMediator::resetClick(const std::shared_ptr<JackalItemCell>& cell) {
    selectedItem = cell;
    auto state = fortress();
    if (!state || !cell->data()) return;
    if (state->rechageCount == 0 && state->freeCount == 0) {
        message(boardkit::text(TEXT_NONE_LEFT) + ownVipHint());
        message(boardkit::text(TEXT_NO_RESET));
        return;
    }
    if (state->freeCount > 0) {
        state->resetCopy(cell->data()->index);
        return;
    }
    // The price is read once, so the gold check and the question name the same amount.
    const int32_t price = state->paidResetPrice();
    // Yes resets the map tapped last by then.
    PaidActionGate::payAndConfirm(price, boardkit::text(TEXT_GOLD_SHORT), filled(ASK_PAID_RESET, price), RESET_REMINDER,
                                  [] {
                                      // The answer may come much later, so the board, the proxy
                                      // and the map are all looked up again instead of being
                                      // captured.
                                      auto board = rt::find<JackalMediator>();
                                      auto state = fortress();
                                      if (board && state && board->selectedItem && board->selectedItem->data())
                                          state->resetCopy(board->selectedItem->data()->index);
                                  });
}

GAME_MEDIATOR(JackalMediator)
