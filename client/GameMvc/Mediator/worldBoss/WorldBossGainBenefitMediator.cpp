/*
 * Runs the three buff buttons, from their glow and visibility to the requests sent to the server.
 * bind() wires the parts and clicks once, open() and close() switch the glows on and off, and a
 * notification reveals the free buff. Whether the gold button can be used is worked out in
 * checkMoneyBenifitOpen() and remembered in goldOpen_ for the click handler. The number of
 * purchases left is stored apart from the view, so it may arrive before or after the clip.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossGainBenefitMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"

WorldBossGainBenefitMediator::WorldBossGainBenefitMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

WorldBossGainBenefitMediator::~WorldBossGainBenefitMediator() = default;

std::vector<std::string> WorldBossGainBenefitMediator::listNotificationInterests() const {
    return {EventConst::SHOW_WORLD_BOSS_GAIN_BUFF};
}

void WorldBossGainBenefitMediator::handleNotification(const rt::Notification& note) {
    if (clip_ && mc3 && note.is(EventConst::SHOW_WORLD_BOSS_GAIN_BUFF)) mc3->setVisible(true);
}

void WorldBossGainBenefitMediator::bind(std::shared_ptr<rt::DisplayObject> clip) {
    if (clip_ || !clip) return;
    clip_ = std::move(clip);
    setViewComponent(clip_);
    mc1 = worldboss::part(clip_, "mc1", NAME);
    mc2 = worldboss::part(clip_, "mc2", NAME);
    mc3 = worldboss::part(clip_, "mc3", NAME);
    if (mc2) ToolTip::register_(*mc2, ClientText::get(TEXT_TIP_SECOND));
    if (mc3) {
        ToolTip::register_(*mc3, ClientText::get(TEXT_TIP_FREE));
        // Hidden until the offer arrives through handleNotification().
        mc3->setVisible(false);
    }
    for (auto& mc : {mc1, mc2, mc3})
        if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(mc)) sprite->setButtonMode(true);
    if (mc1)
        listeners_.listen(*mc1, rt::MouseEvent::CLICK, [this](rt::Event&) {
            // Tested at the click, not at binding, because the gate may change in between. Until
            // the first checkMoneyBenifitOpen() it is false and clicks do nothing.
            if (goldOpen_) buy(GOLD_BUFF);
        });
    if (mc2) listeners_.listen(*mc2, rt::MouseEvent::CLICK, [this](rt::Event&) { buy(SECOND_BUFF); });
    if (mc3) listeners_.listen(*mc3, rt::MouseEvent::CLICK, [this](rt::Event&) { claimFree(); });
}

void WorldBossGainBenefitMediator::open() {
    if (!clip_) return;
    EffectUtils::GlowOptions glow;
    glow.blurX = glow.blurY = 10;
    glow.strength = 3;
    glow.color = GLOW_SECOND;
    if (auto btn = worldboss::part(mc2, "btn", NAME)) EffectUtils::glow(btn, 0.5, glow);
    glow.color = GLOW_FREE;
    if (auto btn = worldboss::part(mc3, "btn", NAME)) EffectUtils::glow(btn, 0.5, glow);
    checkMoneyBenifitOpen();
}

void WorldBossGainBenefitMediator::close() {
    // A button that was not found is null here, and part() passes that on as null, so it is
    // skipped.
    for (auto& mc : {mc1, mc2, mc3})
        if (auto btn = worldboss::part(mc, "btn", NAME)) EffectUtils::removeGlow(btn);
}

void WorldBossGainBenefitMediator::checkMoneyBenifitOpen() {
    if (!mc1) return;
    auto btn = worldboss::part(mc1, "btn", NAME);
    // The gate also sets mc1's visibility from the VIP level, so the purchase check below has to
    // come after it or a sold-out button would reappear.
    goldOpen_ = worldboss::applyGate(*mc1, "moneyBenifitVisible", "moneyBenifitOpen", TEXT_LOCKED, TEXT_TIP_GOLD);
    if (btn) {
        if (goldOpen_) {
            EffectUtils::GlowOptions glow;
            glow.color = GLOW_GOLD;
            EffectUtils::glow(btn, 0.5, glow);
        } else {
            EffectUtils::removeGlow(btn);
        }
    }
    // The count starts at 0, so both paid buttons stay hidden until setBuyCount() brings a
    // positive number.
    if (buyCount_ <= 0) {
        mc1->setVisible(false);
        if (mc2) mc2->setVisible(false);
    }
}

void WorldBossGainBenefitMediator::setBuyCount(int32_t count) {
    // Stored before the view check, so that a count received early is there when open() runs.
    buyCount_ = count;
    if (!clip_) return;
    for (auto& mc : {mc1, mc2})
        if (mc) mc->setVisible(count > 0);
}

void WorldBossGainBenefitMediator::buy(int32_t type) {
    // Captures just the type and sends through the facade, because the answer may come after buy()
    // has returned, when its locals are gone. The request goes out from yesFun, not from here.
    auto confirm = [type](uint32_t question) {
        AlertOptions ask;
        ask.desc = ClientText::get(question);
        ask.isMask = true;
        ask.hasNoBtn = true;
        ask.targetBtn = NO_REMINDER_KEY;
        ask.yesFun = [type] { rt::Facade::getInstance().send(PacketConst::WORLD_BOSS_COPY_BUY_BUFF_S, int8_t(type)); };
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, ask);
    };
    if (type == SECOND_BUFF) {
        confirm(TEXT_ASK_SECOND);
        return;
    }
    // The gold buff takes one more step: the recharge alert gets the price of 10, the text for too
    // little gold with {x} replaced by "10", and the confirmation as its action.
    RechargeAlertRequest gold;
    gold.needed = GOLD_BUFF_PRICE;
    gold.message = StringTool::replace(ClientText::get(TEXT_GOLD_SHORT), "{x}", std::to_string(GOLD_BUFF_PRICE));
    gold.action = [confirm] { confirm(TEXT_ASK_GOLD); };
    send(EventConst::SHOW_RECHARGE_ALERT, gold);
}

void WorldBossGainBenefitMediator::claimFree() {
    // Hidden at once, without waiting for a reply, so a second tap cannot claim again; the next
    // offer shows it again.
    if (mc3) mc3->setVisible(false);
    send(PacketConst::WORLD_BOSS_COPY_GAIN_BUFF_S);
}

GAME_MEDIATOR(WorldBossGainBenefitMediator)
