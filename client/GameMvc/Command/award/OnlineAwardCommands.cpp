/*
 * Keeps the list of pending rewards in OnlineAwardProxy in step with the server and updates the
 * views that depend on it. The init, add and remove replies change the list and then send the
 * button event, which UpdateOnlineAwardBtnStateCmd answers by looking at the list again. The
 * countdown reply is separate: it stores three times and redraws the island panel without touching
 * the button.
 */
#include "GameMvc/Command/award/OnlineAwardCommands.h"

#include <vector>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/award/OnlineGetAwardMediator.h"
#include "GameMvc/Mediator/lifeIsland/LifeIslandMapMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "view/main/ActivityItem.h"

namespace {

// The island map's reward panel follows the countdowns and its claim.
void redrawIslandAward() {
    if (auto board = rt::find<LifeIslandMapMediator>(); board && board->isStage()) board->updataAwardInfo();
}

// The two reads are separate statements because the type comes before the text on the wire.
AwardVOPtr readAward(RecvPacket& packet) {
    auto award = std::make_shared<AwardVO>();
    award->type = packet.readInt();
    award->desc = packet.readUTF();
    return award;
}

// Goes through the facade because a free function has no command's send at hand.
void refreshButton() { rt::Facade::getInstance().send(EventConst::UPDATE_GET_AWARD_BTN_STATE); }

}  // namespace

void R_OnlineGetAwardInitCmd::read(RecvPacket& packet) {
    const int32_t n = packet.readInt();
    std::vector<AwardVOPtr> awards;
    // Each record is at least 6 bytes: a count beyond the body reads short.
    for (int32_t i = 0; i < n; ++i) {
        auto award = readAward(packet);
        // Records past the limit are still read but not kept, so a huge count cannot make the
        // vector grow without bound.
        if (awards.size() < OnlineAwardProxy::pendingLimit.unsignedValue()) awards.push_back(std::move(award));
    }
    auto proxy = rt::find<OnlineAwardProxy>();
    if (!proxy) return;
    // Nothing reaches the proxy until the whole list has been read. A count of zero or below adds
    // nothing, yet the button is still refreshed.
    for (const auto& award : awards) proxy->addVO(award);
    refreshButton();
}

void R_OnlineAwardAddCmd::read(RecvPacket& packet) {
    auto award = readAward(packet);
    auto proxy = rt::find<OnlineAwardProxy>();
    if (!proxy) return;
    proxy->addVO(award);
    refreshButton();
}

void R_OnlineAwardRemoveCmd::read(RecvPacket& packet) {
    const int32_t type = packet.readInt();
    auto proxy = rt::find<OnlineAwardProxy>();
    if (!proxy) return;
    // Removal comes before the redraws, so the strip, the island panel and the button work from a
    // list without this reward.
    proxy->removeVO(type);
    if (auto strip = rt::find<OnlineGetAwardMediator>()) {
        auto view = strip->viewComponent();
        // The strip is laid out again only if already visible; otherwise show() would bring it up
        // uninvited.
        if (view && view->visible()) strip->show();
    }
    if (type == MessFightSearchBoardMediator::AWARD_TYPE) {
        if (auto board = rt::find<MessFightSearchBoardMediator>(); board && board->isStage())
            board->getAwardActionStart();
    }
    if (type == LifeIslandMapMediator::AWARD_TYPE) redrawIslandAward();
    refreshButton();
}

void R_SystemRemainSecCmd::read(RecvPacket& packet) {
    std::vector<int32_t> seconds;
    for (int i = 0; i < 3; ++i) seconds.push_back(packet.readInt());
    auto proxy = rt::find<OnlineAwardProxy>();
    if (!proxy) return;
    // Stored before the redraw, as the island panel shows these countdowns.
    proxy->setRemainSeconds(seconds);
    redrawIslandAward();
}

void UpdateOnlineAwardBtnStateCmd::run() {
    auto hud = rt::find<MainUIMediator>();
    if (!hud || !hud->onlineAwardBtn) return;
    if (!scenes::activeCity()) {
        hud->onlineAwardBtn->setVisible(false);  // the open flag stays: the HUD shows it again in the city
        return;
    }
    auto proxy = rt::find<OnlineAwardProxy>();
    // The reward list is reached only once the feature is open and the proxy exists; a missing
    // proxy counts as no pending rewards.
    const bool show = TaskGuideProxy::rowOpen(GameConst::OPEN_LV_ONLINE_AWARD) && proxy && !proxy->list.empty();
    hud->onlineAwardBtn->isOpen = show;
    hud->onlineAwardBtn->setVisible(show);
}

GAME_COMMAND(R_OnlineGetAwardInitCmd)
GAME_COMMAND(R_OnlineAwardAddCmd)
GAME_COMMAND(R_OnlineAwardRemoveCmd)
GAME_COMMAND(R_SystemRemainSecCmd)
GAME_COMMAND(UpdateOnlineAwardBtnStateCmd)
