/*
 * Draws a player record into the HUD skin and turns taps on its parts into facade messages. The
 * constructor takes over the skin, finds the parts and wires the taps; setData then fills labels,
 * tips, the VIP frame and the state of the stamina button from one record, while setHonour and
 * setForceValue change a single figure without a new record. For a stamina purchase, purchasesLeft
 * decides both whether the button takes taps and whether buyPhysicalPower sends its alert, and the
 * alert's yes comes back to the `purchase` callback.
 */
#include "view/main/SelfInfoComponent.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "view/main/StaminaAlert.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

std::shared_ptr<rt::DisplayObject> child(const std::shared_ptr<rt::DisplayObject>& skin, const char* name) {
    return rt::skinPart(skin.get(), name, "SelfInfoComponent");
}

}  // namespace

SelfInfoComponent::SelfInfoComponent(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    if (!skin_) {
        rt::trace("SelfInfoComponent: no skin; the panel is empty");
        skin_ = rt::make<rt::Sprite>();
    }
    // The position is read before the skin is moved to (0, 0); the other way round it would be
    // lost. A skin at (120, 8) gives a panel at (120, 8), so nothing moves on the screen.
    setPosition(skin_->x(), skin_->y());
    skin_->setPosition(0, 0);
    addChild(skin_);
    expose("forceValueMc", forceValueMc);
    forceValueMc = child(skin_, "forceValue_mc");
    vipMc = child(skin_, "vip_mc");
    rechargeMc = child(skin_, "recharge_mc");
    phypowerMc = child(skin_, "phypower_mc");
    auto glyphs = rt::getSkinClass("mainUISwf", GLYPHS).picture();
    // Made even when the combat power clip is missing, because setForceValue() writes to it
    // without a check; it is then just not attached to anything.
    forceText_ = rt::make<BitmapText>(glyphs, 11, 15, 1, "0123456789w");
    forceText_->setPosition(55, 3);
    if (auto* mc = dynamic_cast<rt::DisplayObjectContainer*>(forceValueMc.get())) mc->addChild(forceText_);
    wireTaps();
}

SelfInfoComponent::~SelfInfoComponent() = default;

void SelfInfoComponent::wireTaps() {
    // Must stay a reference: the handlers below capture it by reference and run after this method
    // has returned, when a local copy would be gone.
    auto& facade = rt::Facade::getInstance();
    if (vipMc)
        taps_.listen(*vipMc, rt::MouseEvent::CLICK, [this, &facade](rt::Event& e) {
            e.stopPropagation();
            facade.send(EventConst::SHOW_UI, &GameConst::VIP_CONST);
            EffectUtils::stopFlicker(vipMc);
        });
    if (forceValueMc)
        taps_.listen(*forceValueMc, rt::MouseEvent::CLICK, [&facade](rt::Event& e) {
            e.stopPropagation();
            facade.send(EventConst::SHOW_UI, &GameConst::FORCE_VALUE_BOARD_CONST);
        });
    if (rechargeMc)
        taps_.listen(*rechargeMc, rt::MouseEvent::CLICK,
                     [&facade](rt::Event&) { facade.send(EventConst::RECHARGE_EVENT); });
    if (phypowerMc) taps_.listen(*phypowerMc, rt::MouseEvent::CLICK, [this](rt::Event& e) { buyPhysicalPower(&e); });
}

// A label that is absent from the skin, or is not a text field, is passed over silently, so
// callers need no checks of their own.
void SelfInfoComponent::setLabel(const char* name, const std::string& text) const {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    auto* field = container ? dynamic_cast<rt::TextField*>(container->getChildByName(name).get()) : nullptr;
    if (field) field->setText(text);
}

int32_t SelfInfoComponent::purchasesLeft(const PlayerVO& player) {
    if (coreOf(player).vipLevel <= 0) return 0;
    // Can fall below 0: with a limit of 5, 2 purchases made leave 3 and 6 leave -1. Callers
    // therefore compare with 0 by order, not by equality.
    return GameConfigUtild::getPhysicalPowerBuyTime(coreOf(player).vipLevel) - valuesOf(player).physicalPowerBuyTime;
}

void SelfInfoComponent::setData(PlayerVOPtr player) {
    data_ = std::move(player);
    // A null record leaves the old figures on the screen, but buyPhysicalPower() refuses from then
    // on.
    if (!data_) return;
    const PlayerVO& p = *data_;
    auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    auto field = [panel](const char* name) { return panel ? panel->getChildByName(name) : nullptr; };
    // The label gets the shortened number and the tip below the full one, so the exact amount can
    // still be read.
    setLabel("gold_label", StringTool::omitNumber(valuesOf(p).gold, 100000));
    if (auto gold = field("gold_label"))
        ToolTip::register_(*gold, ClientText::get(2141) + ":" + std::to_string(valuesOf(p).gold));
    setLabel("bindGold_label", StringTool::omitNumber(valuesOf(p).ticket, 10000));
    setLabel("silver_label", StringTool::omitNumber(valuesOf(p).armyVotes, 10000));
    // The stamina is not capped at the maximum: 320 shows as "320/300".
    setLabel("phypower_label", std::to_string(valuesOf(p).physicalPower) + "/" + std::to_string(STAMINA_MAX));
    if (auto stamina = field("phypower_label"))
        ToolTip::register_(*stamina, ClientText::get(2145) + ":" + std::to_string(valuesOf(p).physicalPower) + "<br>" +
                                         ClientText::get(539));
    setHonour(valuesOf(p).honour);
    if (auto* vip = dynamic_cast<rt::DisplayObjectContainer*>(vipMc.get()))
        if (auto mc = std::dynamic_pointer_cast<rt::MovieClip>(vip->getChildByName("mc")))
            mc->gotoAndStop(int(coreOf(p).vipLevel) + 1);
    // The stamina button takes taps only while a purchase is left; a count
    // beyond the limit (purchases left below 0) offers none either.
    if (auto* button = dynamic_cast<rt::InteractiveObject*>(phypowerMc.get()))
        button->setMouseEnabled(purchasesLeft(p) > 0);
}

// setData() goes through here too, so a single honour update and a full redraw shorten the number
// alike.
void SelfInfoComponent::setHonour(int32_t honour) { setLabel("honor_label", StringTool::omitNumber(honour, 100000)); }

void SelfInfoComponent::setForceValue(int32_t value, int32_t level) {
    (void)level;
    forceText_->setText(StringTool::omitNumber(value, 1000000));
}

bool SelfInfoComponent::buyPhysicalPower(rt::Event* tap) {
    // Checked again here because a caller without a tap does not pass through the button's mouse
    // state.
    if (!data_ || purchasesLeft(*data_) <= 0) return false;
    // The alert can be answered after the panel is gone. A weak pointer keeps the alert from
    // holding the panel alive and makes a late yes do nothing.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    const auto alert = StaminaAlert::purchase(coreOf(*data_).vipLevel, valuesOf(*data_).physicalPowerBuyTime, [self] {
        auto panel = std::dynamic_pointer_cast<SelfInfoComponent>(self.lock());
        // The callback is read when yes is pressed, not when the alert is built, so one set in
        // between counts.
        if (panel && panel->purchase) panel->purchase();
    });
    rt::Facade::getInstance().send(EventConst::SHOW_ALERT, alert);
    // Reached only once the alert has been sent; a refused tap travels on to the parents.
    if (tap) tap->stopPropagation();
    return true;
}
