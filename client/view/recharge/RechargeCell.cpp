/*
 * Fills one package row from its data in the constructor, then only waits for a click on the buy
 * button, which sends the package through the facade. Missing skin parts are tolerated, and
 * without the skin itself the row stays empty and has no button.
 */
#include "view/recharge/RechargeCell.h"

#include <string>

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "VO/recharge/RechargePackageVO.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/InfoMobileXmlUtild.h"

// The package is copied into the cell, since the click handler needs it long after the caller's
// reference may have ended.
RechargeCell::RechargeCell(const RechargePackageVO& package, std::shared_ptr<rt::BitmapData> glyphs)
    : package_(package) {
    setName("rechargeCell");
    skin = rt::createSkin(LIBRARY, SKIN_CLASS);  // traces a missing class
    if (!skin) return;
    addChild(skin);
    const boardkit::Parts parts(skin.get(), "RechargeCell");
    rmbText = parts.child("rmbText");
    presentText = parts.child("presentText");
    icon = parts.child("icon");
    buyBtn = parts.child("buyBtn");
    if (buyBtn) {
        ButtonTool::addLabel(*buyBtn, InfoMobileXmlUtild::getClientInfo(TEXT_BUY));
        listeners_.listen(*buyBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            rt::Facade::getInstance().send(EventConst::OPEN_SDK_RECHARGE_EVENT, package_);
        });
    }
    boardkit::setHtml(rmbText, std::to_string(package_.RMB) + InfoMobileXmlUtild::getClientInfo(TEXT_RMB));
    // The bonus line is hidden as well as left unfilled for a bonus of 0, so the skin's own sample
    // text cannot show.
    if (presentText) presentText->setVisible(package_.present != 0);
    if (package_.present != 0)
        boardkit::setHtml(presentText, StringTool::replace(InfoMobileXmlUtild::getClientInfo(TEXT_PRESENT), "value",
                                                           std::to_string(package_.present)));
    if (auto* frames = dynamic_cast<rt::MovieClip*>(icon.get())) frames->gotoAndStop(package_.id);
    if (glyphs) {
        // The strip holds ten glyphs side by side, so a strip 200 wide gives digits 20 wide.
        goldText = rt::make<BitmapText>(glyphs, glyphs->width() / 10, glyphs->height(), 0, DIGIT_ORDER);
        goldText->setText(std::to_string(package_.goldCount));
        goldText->setPosition(GOLD_X, GOLD_Y);
        addChild(goldText);
    }
}
