/*
 * Runs the settings panel for joining one boss fight automatically, on a skin handed in from
 * outside. The constructor finds the parts and sets the starting choices; setData then shows a
 * registered set or opens the choices for a new one, and setRunning switches the open and closed
 * signs and locks the buttons. Both buttons pass guard and send the same packet, told apart by its
 * join flag. vipLevel is only read here, so it has to be current before setData or setRunning is
 * called.
 */
#include "view/worldboss/WorldBossAutoFightSettingComponent.h"

#include "GameLogic/Event/WorldBossBodies.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "rt/core/Event.h"
#include "rt/core/Timers.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/NumericStepper.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

constexpr const char* WHO = "WorldBossAutoFightSettingComponent";

}  // namespace

WorldBossAutoFightSettingComponent::WorldBossAutoFightSettingComponent(std::shared_ptr<rt::DisplayObject> skin,
                                                                       int32_t boss)
    : skin_(std::move(skin)), boss_(boss) {
    const boardkit::Parts parts(skin_, WHO);
    joinBtn = parts.child("joinBtn");
    unjoinBtn = parts.child("unjoinBtn");
    tip = parts.child("tip");
    openMc = parts.child("openMc");
    closeMc = parts.child("closeMc");
    timeLabel = parts.text("timeLabel");
    timeText = parts.text("timeText");
    costText = parts.text("costText");
    if (timeLabel) {
        timeLabel->setHtmlText(ClientText::get(TEXT_TIME_LABEL));
        timeLabel->setMouseEnabled(false);
    }
    if (timeText) timeText->setMouseEnabled(false);
    if (auto skin1 = parts.child("selecteBox1")) {
        box1 = std::make_shared<CheckBox>(skin1, true);
        box1->setLabel(ClientText::get(TEXT_BUFF));
        box1->setSelected1(true);
    }
    if (auto skin2 = parts.child("selecteBox2")) {
        box2 = std::make_shared<CheckBox>(skin2, true);
        box2->setLabel(ClientText::get(TEXT_REBIRTH));
        box2->setSelected1(true);
    }
    // Builds a stepper from 0 to STEP_MAX that starts at the top. A missing part gives null, which
    // the other methods check for. The number field takes no mouse, so it cannot be tapped for
    // typing.
    auto stepper = [&](const char* name) -> std::shared_ptr<NumericStepper> {
        auto box = parts.as<rt::DisplayObjectContainer>(name);
        if (!box) return nullptr;
        auto s = std::make_shared<NumericStepper>(box);
        s->setMinimum(0);
        s->setMaximum(STEP_MAX);
        s->setValue(STEP_MAX);
        if (s->input()) s->input()->setMouseEnabled(false);
        return s;
    };
    ns1 = stepper("ns1");
    ns2 = stepper("ns2");
    if (costText) {
        costText->setHtmlText(ClientText::get(TEXT_COST));
        ToolTip::register_(*costText, ClientText::get(TEXT_COST_TIP));
    }
    if (auto help = parts.child("helpSp")) ToolTip::register_(*help, ClientText::get(TEXT_HELP));
    if (auto help = parts.child("helpSp1")) ToolTip::register_(*help, ClientText::get(TEXT_HELP1));
    // Both handlers capture this and must not outlive the component, so they are held by
    // listeners_.
    if (joinBtn) listeners_.listen(*joinBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { joinHandle(); });
    if (unjoinBtn) listeners_.listen(*unjoinBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { unjoinHandle(); });
}

WorldBossAutoFightSettingComponent::~WorldBossAutoFightSettingComponent() = default;

void WorldBossAutoFightSettingComponent::enableSettings(bool on) {
    for (auto& box : {box1, box2})
        if (box && box->skin()) ButtonTool::setBtnEnadled1(*box->skin(), on);
    for (auto& s : {ns1, ns2})
        if (s && s->skin()) ButtonTool::setBtnEnadled1(*s->skin(), on);
}

void WorldBossAutoFightSettingComponent::setData(const WorldBossAutoFightVoPtr& set, bool over) {
    // No set at all counts as not registered.
    const bool registered = set && set->isAutoFight;
    if (joinBtn) joinBtn->setVisible(!registered);
    if (unjoinBtn) unjoinBtn->setVisible(registered);
    if (tip) tip->setVisible(registered);
    if (registered) {
        // A count of 0 means the option is off: 3 ticks the box and sets the stepper to 3, while 0
        // unticks the box and leaves the stepper at its earlier value.
        if (box1) box1->setSelected1(set->buyBuff > 0);
        if (ns1 && set->buyBuff > 0) ns1->setValue(set->buyBuff);
        if (box2) box2->setSelected1(set->rebirth > 0);
        if (ns2 && set->rebirth > 0) ns2->setValue(set->rebirth);
        // While registered, the choices are locked and only the button for leaving is shown.
        enableSettings(false);
    } else {
        // The boxes and steppers keep their values here; just their use depends on the VIP level.
        enableSettings(vipLevel >= GameConfigUtild::getWorldBossAutoJoinVip());
    }
    // The line joins two client texts, one for the time and one for the boss; any boss other than
    // 1 gets the second boss text.
    if (timeText)
        timeText->setHtmlText(ClientText::get(over ? TEXT_OVER : TEXT_TODAY) +
                              ClientText::get(boss_ == 1 ? TEXT_BOSS1 : TEXT_BOSS2));
}

void WorldBossAutoFightSettingComponent::setRunning(bool running) {
    if (openMc) openMc->setVisible(running);
    if (closeMc) closeMc->setVisible(!running);
    setJoinBtn(running);
}

void WorldBossAutoFightSettingComponent::setJoinBtn(bool lock) {
    // Removed first, so that the VIP hint does not stay on once the level has been reached.
    if (joinBtn) ToolTip::unregister(*joinBtn);
    const int32_t level = GameConfigUtild::getWorldBossAutoJoinVip();
    for (auto& btn : {joinBtn, unjoinBtn}) {
        if (!btn) continue;
        // The lock matters only at a sufficient VIP level. Below it, a lock set earlier through
        // setBtnEnadled1 is lifted first, and then setBtnEnadled turns the button off.
        if (vipLevel >= level) {
            ButtonTool::setBtnEnadled1(*btn, !lock);
        } else {
            ButtonTool::setBtnEnadled1(*btn, true);
            ButtonTool::setBtnEnadled(*btn, false);
        }
    }
    // The hint names the needed level by putting it in place of "{x}" in the client text.
    if (vipLevel < level && joinBtn)
        ToolTip::register_(*joinBtn, StringTool::replace(ClientText::get(TEXT_VIP), "{x}", std::to_string(level)));
}

// One time stamp serves both buttons, so leaving right after joining is refused as well. A refused
// tap does not renew the stamp, so steady tapping gets through again once TOUCH_GUARD_MS has
// passed since the last accepted tap. A negative stamp lets the tap through without a check.
bool WorldBossAutoFightSettingComponent::guard() {
    const int64_t now = rt::getTimer();
    if (lastTouch_ >= 0 && now - lastTouch_ < TOUCH_GUARD_MS) return false;
    lastTouch_ = now;
    return true;
}

void WorldBossAutoFightSettingComponent::joinHandle() {
    if (!guard() || !joinBtn) return;
    // A click can arrive although the button's children are switched off; that state is taken as
    // disabled and nothing is sent. A button that is no container skips this test.
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(joinBtn.get()); box && !box->mouseChildren()) return;
    AutoJoinRequest body;
    body.kind = AutoJoinRequest::WORLD_BOSS;
    body.join = true;
    body.boss = boss_;
    // An unticked box or a missing part sends 0, the same value setData reads as off: ticked with
    // the stepper at 3 sends 3, unticked sends 0.
    body.buyBuff = box1 && box1->selected() && ns1 ? int32_t(ns1->value()) : 0;
    body.rebirth = box2 && box2->selected() && ns2 ? int32_t(ns2->value()) : 0;
    rt::Facade::getInstance().send(PacketConst::ENTER_FOR_DATA_JOIN_S, body);
}

void WorldBossAutoFightSettingComponent::unjoinHandle() {
    if (!guard()) return;
    AutoJoinRequest body;
    body.kind = AutoJoinRequest::WORLD_BOSS;
    // Only the kind, the flag and the boss are filled in; the two counts keep the defaults of
    // AutoJoinRequest.
    body.join = false;
    body.boss = boss_;
    rt::Facade::getInstance().send(PacketConst::ENTER_FOR_DATA_JOIN_S, body);
}
