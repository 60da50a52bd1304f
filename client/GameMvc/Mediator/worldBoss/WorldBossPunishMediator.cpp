/*
 * Writes the death time into a bitmap number and leads a tap on the revive button through two
 * prompts before a packet goes out. initBoardUI binds the skin parts, each showing reads the gate
 * again, and buyHandle hands the recharge prompt a callback that opens the confirmation, whose own
 * callback sends the packet. Skin parts may be absent, so their pointers are checked before use.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossPunishMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldBoss/WorldBossCountDownMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "rt/core/Event.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"

WorldBossPunishMediator::WorldBossPunishMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

WorldBossPunishMediator::~WorldBossPunishMediator() = default;

std::vector<std::string> WorldBossPunishMediator::listNotificationInterests() const {
    return {EventConst::SHOW_WORLD_BOSS_PUNISH_TIME};
}

void WorldBossPunishMediator::handleNotification(const rt::Notification& note) {
    // A time that comes before initBoardUI has made number_ is dropped, not kept for the first
    // showing.
    if (const auto* seconds = note.body(EventConst::SHOW_WORLD_BOSS_PUNISH_TIME))
        if (number_) number_->setText(worldboss::timeText(*seconds));
}

void WorldBossPunishMediator::initBoardUI() {
    const auto& skin = viewComponent();
    if (!skin) return;
    number_ = worldboss::timeNumber(worldboss::part(skin, "title_mc", NAME));
    buyBtn = worldboss::part(skin, "buyBtn", NAME);
    backBtn = worldboss::part(skin, "backBtn", NAME);
    if (buyBtn) {
        ButtonTool::addLabel(*buyBtn, ClientText::get(TEXT_BUY));
        listeners_.listen(*buyBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { buyHandle(); });
    }
    if (backBtn) {
        ButtonTool::addLabel(*backBtn, ClientText::get(TEXT_BACK));
        // Hidden but still labelled and wired, so its visibility alone decides whether the player
        // can leave from here.
        backBtn->setVisible(false);
        listeners_.listen(*backBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { send(EventConst::QUIT_FB_OUT_EVENT); });
    }
}

void WorldBossPunishMediator::initAfterShow() { checkReliveOpen(); }

void WorldBossPunishMediator::checkReliveOpen() {
    if (!buyBtn) return;
    // The result is kept for buyHandle, so a gate that changes while the board is open counts only
    // after another call.
    reliveOpen_ = worldboss::applyGate(*buyBtn, "reliveVisible", "reliveOpen", TEXT_LOCKED);
}

void WorldBossPunishMediator::buyHandle() {
    // The click is wired whatever the gate says; this flag keeps a locked button from opening the
    // prompt.
    if (!reliveOpen_) return;
    RechargeAlertRequest gold;
    gold.needed = REBIRTH_GOLD;
    gold.message = StringTool::replace(ClientText::get(TEXT_GOLD_SHORT), "{x}", std::to_string(REBIRTH_GOLD));
    // Neither callback captures this; both send through the Facade, so they do not depend on the
    // board still existing when the player answers.
    gold.action = [] {
        AlertOptions ask;
        ask.desc = ClientText::get(TEXT_ASK);
        ask.isMask = true;
        ask.hasNoBtn = true;
        ask.targetBtn = NO_REMINDER_KEY;
        ask.yesFun = [] { rt::Facade::getInstance().send(PacketConst::WORLD_BOSS_COPY_CANCLE_P_S); };
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, ask);
    };
    send(EventConst::SHOW_RECHARGE_ALERT, gold);
}

std::string WorldBossPunishMediator::shown() const { return number_ ? number_->text() : std::string(); }

GAME_MEDIATOR(WorldBossPunishMediator)
