/*
 * Drives three claim buttons, their taken marks and the sign-in count on a page clip owned by
 * another board. bind must come first, as it finds the parts and wires the taps, and initAfterShow
 * does nothing until then. Each initAfterShow reads the sign-in store and the player's VIP level
 * afresh and passes the result through setBtnEnabled, whose flags the tap listeners check.
 */
#include "GameMvc/Mediator/herogift/HeroGiftMediator.h"

#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "VO/GeneralCore.h"
#include "tool/ButtonTool.h"
#include "tool/StringTool.h"
#include "view/ToolTip/GeneralToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/InfoMobileXmlUtild.h"

void HeroGiftMediator::bind(const std::shared_ptr<rt::DisplayObject>& page) {
    // A null page does not use up the single binding, so a later call with a real clip still
    // works.
    if (bound_ || !page) return;
    bound_ = true;
    setViewComponent(page);
    const boardkit::Parts parts(page.get(), NAME);
    for (int i = 0; i < 3; ++i) {
        // Skin names count from 1 and the arrays from 0: i = 0 covers get1_btn, hasGain1_mc and
        // tip1, and its tap claims gift 0.
        const std::string n = std::to_string(i + 1);
        getBtns[i] = parts.child("get" + n + "_btn");
        hasGainMcs[i] = parts.child("hasGain" + n + "_mc");
        tips[i] = parts.child("tip" + n);
        if (getBtns[i])
            listeners_.listen(*getBtns[i], rt::MouseEvent::CLICK, [this, i](rt::Event&) {
                // Checked here because the listener stays attached while the button is grey.
                if (!enabled_[i]) return;
                if (auto gifts = rt::find<SignInRegisterProxy>()) gifts->getSignGeneralAward(i);
            });
        if (tips[i]) {
            const uint32_t general = GENERALS[i];
            GeneralToolTip::register_(*tips[i], [general] { return GeneralXmlUtild::createGeneralById(general); });
        }
    }
    countTxts = {parts.child("count1_txt"), parts.child("count2_txt")};
}

void HeroGiftMediator::initAfterShow() {
    if (!bound_) return;
    auto gifts = rt::find<SignInRegisterProxy>();
    if (!gifts) return;
    const std::string count =
        StringTool::substitute(InfoMobileXmlUtild::getClientInfo(TEXT_COUNT), std::to_string(gifts->totalRegister));
    for (const auto& text : countTxts) boardkit::setHtml(text, count);
    auto generals = rt::find<GeneralInfosProxy>();
    const int32_t vip = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
    const std::array<bool, 3> taken{gifts->hasGain1, gifts->hasGain2, gifts->hasGain3};
    setBtnEnabled(1, !taken[0] && gifts->canGain1);
    setBtnEnabled(2, !taken[1] && gifts->canGain2);
    // The third gift depends on the VIP level and not on a claimable flag of the store: level 5
    // enables it, level 4 does not. Without a player general vip is 0, so the button stays grey.
    setBtnEnabled(3, !taken[2] && vip >= GIFT3_VIP);
    for (int i = 0; i < 3; ++i) boardkit::setShown(hasGainMcs[i], taken[i]);
}

void HeroGiftMediator::setBtnEnabled(int button, bool enabled) {
    if (button < 1 || button > 3) return;
    // The flag is kept even when the skin lacks the button, so btnEnabled still answers for it.
    enabled_[button - 1] = enabled;
    if (const auto& btn = getBtns[button - 1]) ButtonTool::setBtnEnadled1(*btn, enabled);
}

bool HeroGiftMediator::btnEnabled(int button) const { return button >= 1 && button <= 3 && enabled_[button - 1]; }

bool HeroGiftMediator::isStage() const {
    const auto& page = viewComponent();
    return bound_ && page && page->stage() && page->visible();
}

GAME_MEDIATOR(HeroGiftMediator)
