/*
 * Coordinates the world boss HUD, handing pieces of one skin to smaller mediators and deciding
 * which of them show. Loaded room resources trigger the request to show the UI; initChildUI() then
 * binds the pieces, and initAfterShow() opens them and applies the VIP gates. While the fight
 * runs, content notifications switch groups of panels through showContent(). The auto-rebirth box
 * has no mediator of its own and is handled here. unInit() closes the child panels, while
 * dispose() resets the timers, boxes and panels.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/WorldBossBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldBoss/WorldBossAutoFightMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossBloodMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossCountDownMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGainBenefitMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "GameMvc/Mediator/worldBoss/WorldBossPunishMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossRankMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "VO/newSence/RoomVO.h"
#include "rt/display/DisplayObject.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/DelayCallTool.h"
#include "tool/StringTool.h"
#include "view/comm/CheckBox.h"

WorldBossMediator::WorldBossMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

WorldBossMediator::~WorldBossMediator() = default;

// False while the proxy or its room is missing, so notifications are then ignored as in any other
// room.
bool WorldBossMediator::inBossRoom() {
    auto rooms = rt::find<FbSceneProxy>();
    return rooms && rooms->room && rooms->room->roomType == RoomVO::WORLD_BOSS;
}

std::vector<std::string> WorldBossMediator::listNotificationInterests() const {
    return {EventConst::FB_RES_LOADED, EventConst::SHOW_WORLD_BOSS_CONTENT_BY_TYPE};
}

void WorldBossMediator::handleNotification(const rt::Notification& note) {
    if (!inBossRoom()) return;
    if (note.is(EventConst::FB_RES_LOADED)) {
        // Set before the request goes out, because initChildUI() reads the flag to decide whether
        // the skin may show.
        resLoaded_ = true;
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::WORLD_BOSS_CONST));
        // Covers a skin that was built earlier and left hidden because the resources were not
        // loaded yet.
        if (const auto& v = viewComponent()) v->setVisible(true);
    } else if (const auto* content = note.body(EventConst::SHOW_WORLD_BOSS_CONTENT_BY_TYPE)) {
        showContent(content->types, content->isShow);
    }
}

void WorldBossMediator::initChildUI() {
    const auto& skin = viewComponent();
    if (!skin) return;
    // Finds a named piece and passes it to the binder only if it exists. The piece is returned
    // either way, so the caller can keep it or get null.
    auto handOver = [&](const char* name, auto bind) {
        auto clip = worldboss::part(skin, name, NAME);
        if (clip) bind(clip);
        return clip;
    };
    // Hidden even when its mediator is not registered; showContent() reveals it later.
    handOver("blood_mc", [](const auto& clip) {
        clip->setVisible(false);
        if (auto m = rt::find<WorldBossBloodMediator>()) m->bind(clip);
    });
    handOver("rank_mc", [](const auto& clip) {
        clip->setVisible(false);
        if (auto m = rt::find<WorldBossRankMediator>()) m->bind(clip);
    });
    handOver("buff_mc", [](const auto& clip) {
        auto m = rt::find<WorldBossGainBenefitMediator>();
        if (!m) return;
        m->bind(clip);
        const auto labels = StringTool::split(ClientText::get(TEXT_BUFF_LABELS), ",");
        // Read after bind(), which fills mc1 to mc3; before it they would be null and no label
        // would be written.
        const std::shared_ptr<rt::DisplayObject> buttons[] = {m->mc1, m->mc2, m->mc3};
        // Stops at the shorter of the two lists: with two labels in the text, the third button
        // keeps the skin's own.
        for (size_t i = 0; i < 3 && i < labels.size(); ++i)
            if (auto label = std::dynamic_pointer_cast<rt::TextField>(worldboss::part(buttons[i], "label", NAME)))
                label->setHtmlText(labels[i]);
    });
    handOver("countDown_mc", [](const auto& clip) {
        clip->setVisible(false);
        if (auto m = rt::find<WorldBossCountDownMediator>()) m->bind(clip);
    });
    autoRebirthMc = worldboss::part(skin, "autoRebirth_mc", NAME);
    if (autoRebirthMc) {
        autoRebirthMc->setVisible(false);
        if (auto cb = worldboss::part(autoRebirthMc, "cbSkin", NAME)) {
            rebirthBox_ = std::make_shared<CheckBox>(cb, true);
            rebirthBox_->setLabel(ClientText::get(TEXT_AUTO_REBIRTH));
            rebirthBox_->setSelected1(false);
            // Only ticking acts at once. Unticking just changes what isAutoRebirth() answers.
            listeners_.listen(*rebirthBox_, "change", [this](rt::Event&) {
                if (rebirthBox_->selected()) rebirthTicked();
            });
        }
    }
    autoFightMc = handOver("autoFight_mc", [](const auto& clip) {
        clip->setVisible(false);
        if (auto m = rt::find<WorldBossAutoFightMediator>()) m->bind(clip);
    });
    // Stays hidden if the skin is ready before the resources; the FB_RES_LOADED branch shows it
    // then.
    skin->setVisible(resLoaded_);
}

// Needs initChildUI() to have run, since the panels and gates do nothing without their clips.
void WorldBossMediator::initAfterShow() {
    if (auto buffs = rt::find<WorldBossGainBenefitMediator>()) buffs->open();
    if (auto blood = rt::find<WorldBossBloodMediator>()) blood->open();
    checkAutoFightVipOpen();
    checkAutoRebirthVipOpen();
}

void WorldBossMediator::unInit() {
    if (auto buffs = rt::find<WorldBossGainBenefitMediator>()) buffs->close();
    if (auto blood = rt::find<WorldBossBloodMediator>()) blood->close();
    if (auto rank = rt::find<WorldBossRankMediator>()) rank->clear();
}

// Applies one on or off state to every listed type. Unknown types and panels not yet bound are
// passed over, so the caller need not know what is ready.
void WorldBossMediator::showContent(const std::vector<int32_t>& types, bool show) {
    for (int32_t type : types) {
        switch (type) {
        case WorldBossContent::RANK:
            if (auto m = rt::find<WorldBossRankMediator>(); m && m->clip()) m->clip()->setVisible(show);
            break;
        case WorldBossContent::BLOOD:
            if (auto m = rt::find<WorldBossBloodMediator>(); m && m->clip()) {
                m->clip()->setVisible(show);
                // The boss may have become known only after the HUD was set up, so portrait, name
                // and life are read again each time the panel is shown.
                if (show) m->open();
            }
            break;
        case WorldBossContent::BUFF:
            if (auto m = rt::find<WorldBossGainBenefitMediator>(); m && m->viewComponent())
                m->viewComponent()->setVisible(show);
            break;
        // One type covers both check boxes, so they show and hide together.
        case WorldBossContent::BOXES:
            if (autoFightMc) autoFightMc->setVisible(show);
            if (autoRebirthMc) autoRebirthMc->setVisible(show);
            break;
        case WorldBossContent::COUNT_DOWN:
            if (auto m = rt::find<WorldBossCountDownMediator>(); m && m->clip()) m->clip()->setVisible(show);
            break;
        default: break;
        }
    }
}

void WorldBossMediator::dispose() {
    // Both times live in the proxy, not in the view, so they would outlast the panels if they were
    // not cleared here.
    if (auto boss = rt::find<FBWorldBossProxy>()) {
        boss->setCountDownTime(0);
        boss->setPunishTime(0);
    }
    showContent({WorldBossContent::COUNT_DOWN}, false);
    if (auto fight = rt::find<WorldBossAutoFightMediator>()) fight->close();
    // Unticked so that the choice is not carried over into the next fight.
    autoRebirth(false);
    showContent({WorldBossContent::BLOOD}, false);
}

bool WorldBossMediator::isAutoRebirth() const { return rebirthBox_ && rebirthBox_->selected(); }

void WorldBossMediator::autoRebirth(bool on) {
    if (rebirthBox_) rebirthBox_->setSelected(on);
}

void WorldBossMediator::checkAutoFightVipOpen() {
    auto fight = rt::find<WorldBossAutoFightMediator>();
    if (!fight || !fight->clip()) return;
    worldboss::applyGate(*fight->clip(), "autoFightVisible", "autoFightOpen", TEXT_AUTO_FIGHT_LOCKED);
}

void WorldBossMediator::checkAutoRebirthVipOpen() {
    if (!autoRebirthMc) return;
    // Unlike the auto-fight gate, this one passes an open tip, so the usable box has a tooltip
    // too.
    worldboss::applyGate(*autoRebirthMc, "autoRebirthVisible", "autoRebirthOpen", TEXT_REBIRTH_LOCKED,
                         TEXT_REBIRTH_TIP);
}

void WorldBossMediator::rebirthTicked() {
    // Too little gold takes the tick back and tells the player why; gold equal to the price is
    // enough.
    if (worldboss::gold() < WorldBossPunishMediator::REBIRTH_GOLD) {
        rebirthBox_->setSelected1(false);
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_REBIRTH_SHORT));
        return;
    }
    auto boss = rt::find<FBWorldBossProxy>();
    // Without the proxy the time counts as 0 and nothing is sent.
    const int32_t punish = boss ? boss->punishTime() : 0;
    // Ends a punishment already running, but only in its last QUICK_REVIVE_SECONDS. At 0 there is
    // none to cancel, and with more time left nothing is sent from here; in both cases the box
    // stays ticked.
    if (punish >= 1 && punish <= QUICK_REVIVE_SECONDS) {
        send(PacketConst::WORLD_BOSS_COPY_CANCLE_P_S);
        // The delayed call captures nothing and goes through the facade, so it does not depend on
        // this mediator still being there when it fires.
        DelayCallTool::delayCall(REVIVED_DELAY_MS, [] {
            rt::Facade::getInstance().send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_REVIVED));
        });
    }
}

GAME_MEDIATOR(WorldBossMediator)
