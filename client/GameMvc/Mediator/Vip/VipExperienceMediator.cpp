/*
 * Runs a board with two faces: an offer with a button and a text, or a countdown. initBoardUI
 * looks the parts up, and initAfterShow picks the face from the VipProxy's remaining time at each
 * showing. showCountdown is the one switch to the countdown face, used for a running trial and for
 * hideGetBtn. The seconds come separately by notification and rewrite the countdown text without
 * changing the face.
 */
#include "GameMvc/Mediator/Vip/VipExperienceMediator.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "rt/text/TextField.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/comm/BoardKit.h"

VipExperienceMediator::VipExperienceMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

VipExperienceMediator::~VipExperienceMediator() = default;

void VipExperienceMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TITLE));
    yes_btn = boardkit::child(board, "yes_btn", NAME);
    glow_mc = boardkit::child(board, "glow_mc", NAME);
    countDown_txt = boardkit::child<rt::TextField>(board, "countDown_txt", NAME);
    desc = boardkit::child<rt::TextField>(board, "desc", NAME);
    if (yes_btn)
        listeners_.listen(*yes_btn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            if (auto vip = rt::find<VipProxy>()) vip->vipExpGain();
            send(EventConst::NEXT_MAP_SYSTEM_NEXT);
        });
    // hideGetBtn can run before the parts exist, when showCountdown finds nothing to hide; the
    // flag lets the build catch up here.
    if (getBtnHidden_) showCountdown();
}

void VipExperienceMediator::initBeforeShow() { send(EventConst::UPDATE_VIP_EXP_BTN_STATE); }

void VipExperienceMediator::initAfterShow() {
    if (!hasComponent()) return;
    EffectUtils::glow(glow_mc, GLOW_SECONDS,
                      {.color = GLOW_COLOR, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR, .strength = GLOW_STRENGTH});
    auto vip = rt::find<VipProxy>();
    if (vip && vip->experienceTime() > 0) {
        showCountdown();
        return;
    }
    // This face leaves yes_btn as it is, so a button that showCountdown has hidden stays hidden.
    if (countDown_txt) countDown_txt->setVisible(false);
    if (desc) {
        // Without a proxy the text is still written, with a length of 0.
        const int32_t total = vip ? vip->expTotalTime : 0;
        desc->setHtmlText(StringTool::replace(boardkit::text(TEXT_DESC), "{p0}", std::to_string(total), true));
        desc->setVisible(true);
    }
}

void VipExperienceMediator::showCountdown() {
    if (yes_btn) yes_btn->setVisible(false);
    if (countDown_txt) countDown_txt->setVisible(true);
    if (desc) desc->setVisible(false);
}

void VipExperienceMediator::hideGetBtn() {
    getBtnHidden_ = true;
    showCountdown();
}

std::vector<std::string> VipExperienceMediator::listNotificationInterests() const {
    return {std::string(EventConst::UPDATE_VIP_EXP_TIME)};
}

void VipExperienceMediator::handleNotification(const rt::Notification& note) {
    const auto* seconds = note.body(EventConst::UPDATE_VIP_EXP_TIME);
    // Zero or negative seconds leave the last text standing, as does a notification that comes
    // while the board is off stage.
    if (!seconds || *seconds <= 0 || !isStage() || !countDown_txt) return;
    countDown_txt->setText(TimeTool::getTimeStr(*seconds));
}

void VipExperienceMediator::unInit() {
    // Takes off the glow that initAfterShow started, before the base unInit runs.
    EffectUtils::removeGlow(glow_mc);
    BaseBoardMediator::unInit();
}

GAME_MEDIATOR(VipExperienceMediator)
