/*
 * Runs the page that strengthens one piece of equipment, by single taps or by a timer that repeats
 * the request. handleSelected reads the shared selection record, clears the page and asks the
 * proxy for the piece's strengthening needs; updateLabelInfo then fills in texts, stars, tips and
 * button states from the piece and the cost it is given. Both taps and timer ticks end in
 * sendStrength, which reads the record afresh. The timer's existence marks an automatic run, and
 * reset leaves it alone so that a run outlives redraws; stopAuto ends it.
 */
#include "GameMvc/Mediator/equipment/EquipmentStrengthMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/equipment/EquipmentSettings.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/EquipView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/equipment/EquipmentStrengthAddTip.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

// Adds this class's name for the diagnostic line; an absent setting arrives as 0.
int32_t settingInt(const char* key) { return equipmentSetting(key, "EquipmentStrengthMediator"); }

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

using boardkit::text;

using boardkit::setShown;

// Takes mouseChildren as the sign that a button is active; a missing button or one that is no
// container counts as inactive.
bool takesTaps(const std::shared_ptr<rt::DisplayObject>& button) {
    auto* c = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    return c && c->mouseChildren();
}

}  // namespace

EquipmentStrengthMediator::EquipmentStrengthMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

// The timer's listener calls into this object, so the timer must not tick on after it.
EquipmentStrengthMediator::~EquipmentStrengthMediator() {
    if (interval_) interval_->stop();
}

// Only the first page is taken. A page that is no container is still kept and passed to init, but
// gets no parts, which is why the other methods test their pointers.
void EquipmentStrengthMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> page) {
    if (page_ || !page) return;
    ComponentBaseMediator::setViewComponent(page);
    page_ = page;
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(page.get())) build(*container);
    init(page_);
}

void EquipmentStrengthMediator::build(rt::DisplayObjectContainer& page) {
    const boardkit::Parts parts(&page, NAME);
    ok_btn = parts.child("ok_btn");
    auto_btn = parts.child("auto_btn");
    stop_btn = parts.child("stop_btn");
    add_mc = parts.child("add_mc");
    superAttri_mc = parts.child("superAttri_mc");
    money_mc = parts.child("money_mc");
    addValueText = parts.text("addValueText");
    attriNameLabel = parts.text("attriNameLabel");
    attriValueText = parts.text("attriValueText");
    moneyText = parts.text("moneyText");
    aimEquipName_txt = parts.text("aimEquipName_txt");
    star = parts.as<rt::DisplayObjectContainer>("star");

    if (ok_btn) {
        listeners_.listen(*ok_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { strengthTap(); });
        // The preview of the added value appears only over an active button, while rolling out
        // hides it in any case.
        listeners_.listen(*ok_btn, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) {
            if (takesTaps(ok_btn)) showPreview(true);
        });
        listeners_.listen(*ok_btn, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { showPreview(false); });
    }
    if (auto_btn) listeners_.listen(*auto_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { autoTap(); });
    if (stop_btn) listeners_.listen(*stop_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { stopTap(); });
    for (const auto& d :
         {stop_btn, auto_btn, add_mc, superAttri_mc, std::static_pointer_cast<rt::DisplayObject>(addValueText)})
        setShown(d, false);
    if (moneyText) ToolTip::register_(*moneyText, text(MONEY_TIP), false);

    aimEquip = rt::make<EquipView>(nullptr, true);
    aimEquip->containerType = ContainerType::EQUIPMENT_COMPOSE;
    aimEquip->setPosition(151, 40);
    page.addChild(aimEquip);
    // Without the glyph picture superValueTxt stays null and the super value is not drawn. The
    // number stands 40 to the right of and 4 below the super attribute clip's origin.
    if (auto glyphs = rt::getSkinClass(LIBRARY, SUPER_GLYPHS).picture()) {
        superValueTxt = rt::make<BitmapText>(glyphs, 20, 24, -5, BitmapText::DEFAULT_ORDER);
        superValueTxt->setPosition(superAttri_mc ? superAttri_mc->x() + 40 : 200,
                                   superAttri_mc ? superAttri_mc->y() + 4 : 150);
        superValueTxt->setVisible(false);
        page.addChild(superValueTxt);
    }

    if (auto clip = parts.as<rt::MovieClip>("effect")) {
        effectPlayer = rt::make<rt::ClipPlayer>(clip);
        effectPlayer->setName("effect");
        // The player takes over the clip's place on the page and the clip moves to 0, 0; keeping
        // both positions would offset the effect twice.
        effectPlayer->setPosition(clip->x(), clip->y());
        clip->setPosition(0, 0);
        page.addChild(effectPlayer);  // on top
        effectPlayer->setFrameRate(EFFECT_FPS);
        effectPlayer->setMouseEnabled(false);
        effectPlayer->setMouseChildren(false);
        // Hides the effect once it has played through; success shows it again.
        listeners_.listen(*effectPlayer, rt::LabelEvent::TIMELINE_END, [this](rt::Event&) { stopEffect(); });
        stopEffect();
    }
    reset();
}

// Records the state beside applying it, because strengthTap and autoTap check the flags
// themselves. Any button other than ok_btn is booked as the automatic one, so pass only these two.
void EquipmentStrengthMediator::setButton(const std::shared_ptr<rt::DisplayObject>& button, bool enabled) {
    (button == ok_btn ? okEnabled_ : autoEnabled_) = enabled;
    if (button) ButtonTool::setBtnEnadled(*button, enabled);
}

// An empty tip removes the registration. The button mapping is the same as in setButton.
void EquipmentStrengthMediator::setTip(const std::shared_ptr<rt::DisplayObject>& button, const std::string& tip) {
    (button == ok_btn ? okTip_ : autoTip_) = tip;
    if (!button) return;
    if (tip.empty()) ToolTip::unregister(*button);
    else ToolTip::register_(*button, tip);
}

void EquipmentStrengthMediator::stopEffect() {
    if (!effectPlayer) return;
    effectPlayer->setVisible(false);
    effectPlayer->stop();
    effectPlayer->setPaused(true);
}

void EquipmentStrengthMediator::showPreview(bool on) {
    setShown(addValueText, on);
    setShown(add_mc, on);
}

bool EquipmentStrengthMediator::autoRunning() const { return interval_ && interval_->running(); }

const EquipVo* EquipmentStrengthMediator::chosenPiece() const {
    auto proxy = rt::find<EquipmentProxy>();
    return proxy ? dynamic_cast<const EquipVo*>(proxy->selectedVO.item.get()) : nullptr;
}

// Brings the page to its idle look, with both buttons disabled and without tips. Callers that want
// their own name text, tips or button states must set them afterwards.
void EquipmentStrengthMediator::reset() {
    if (aimEquip) aimEquip->changeData(nullptr);
    for (const auto& t : {moneyText, attriNameLabel, attriValueText, addValueText})
        if (t) t->setText("");
    for (const auto& d : {money_mc, superAttri_mc, std::static_pointer_cast<rt::DisplayObject>(star),
                          std::static_pointer_cast<rt::DisplayObject>(superValueTxt)})
        setShown(d, false);
    if (aimEquipName_txt) aimEquipName_txt->setHtmlText(text(IDLE_NAME));
    setButton(ok_btn, false);
    setButton(auto_btn, false);
    setTip(ok_btn, "");
    setTip(auto_btn, "");
}

// Ends a running series and swaps the stop button back for the automatic one. The preview is
// hidden even if no series was running.
void EquipmentStrengthMediator::stopAuto() {
    if (!hasComponent()) return;
    if (autoRunning()) {
        interval_->stop();
        interval_.reset();
        setShown(stop_btn, false);
        setShown(auto_btn, true);
    }
    showPreview(false);
}

void EquipmentStrengthMediator::handleSelected() {
    auto proxy = rt::find<EquipmentProxy>();
    if (!proxy || !hasComponent()) return;
    const EquipmentSelectedVO& s = proxy->selectedVO;
    switch (s.type) {
    case EquipmentSelectedVO::GENERAL:
    case EquipmentSelectedVO::CHIP_BAG:
        stopAuto();
        stopEffect();
        reset();
        break;
    case EquipmentSelectedVO::SLOT:
        if (s.item) {
            // The piece on display has to be read before reset clears it. A series goes on while
            // the slot kind stays the same, as after a refresh of the strengthened piece, and ends
            // when another kind is chosen.
            const auto* shown = aimEquip ? dynamic_cast<const EquipVo*>(aimEquip->itemVo().get()) : nullptr;
            if (autoRunning() && shown && shown->equipType != s.equipType) {
                stopAuto();
                stopEffect();
            }
            reset();
            // Kind 2 requests name the general and the piece, with -1 when no general is recorded;
            // kind 1 requests for bag pieces carry the piece's number alone.
            proxy->getStrengthNeed(2, {s.heroVO ? coreOf(*s.heroVO).id : -1, s.item->number});
        } else {
            stopAuto();
            stopEffect();
            // Runs before reset because it may enable the automatic button, which has to end up
            // disabled for an empty slot; the tips follow reset because reset removes them.
            checkOpenVipPrivilege();
            reset();
            setTip(ok_btn, text(IDLE_NAME));
            setTip(auto_btn, text(IDLE_NAME));
        }
        break;
    case EquipmentSelectedVO::BAG_PIECE:
        reset();
        if (s.item) proxy->getStrengthNeed(1, {s.item->number});
        break;
    default: break;
    }
}

// Redraws everything for the piece in the selection record. The cost is stored first since
// checkMoney compares against it; without a piece the page stays in its idle look.
void EquipmentStrengthMediator::updateLabelInfo(int32_t atrriAddValue, int32_t cost, int32_t superValue) {
    reset();
    costMoney_ = cost;
    auto proxy = rt::find<EquipmentProxy>();
    auto piece = proxy ? std::dynamic_pointer_cast<EquipVo>(proxy->selectedVO.item) : nullptr;
    if (!piece) return;
    // Entry 0 is used as the attribute's name and entry 1 as its value. With a value of 120 and a
    // strengthenValue of 15 the text reads 120+15, the second part in yellow.
    const auto base = ItemXmlUtil::getEquipVoBaseAttribute(*piece);
    if (addValueText) addValueText->setText(std::to_string(atrriAddValue));
    if (moneyText) moneyText->setText(std::to_string(cost));
    if (attriNameLabel) attriNameLabel->setText(base.empty() ? "" : base[0]);
    if (attriValueText)
        attriValueText->setHtmlText((base.size() > 1 ? base[1] : "") + "<font color='#ffff00'>+" +
                                    std::to_string(piece->strengthenValue) + "</font>");
    setShown(money_mc, true);
    if (aimEquipName_txt) aimEquipName_txt->setHtmlText(piece->colorName());
    if (aimEquip) aimEquip->changeData(piece);

    // Called before the branches below because it sets the automatic button's state and tip
    // itself; they then refine that only if the button is usable, so a locked button keeps its VIP
    // tip.
    const int32_t privilege = checkOpenVipPrivilege();
    const bool autoUsable = privilege == AUTO_USABLE;
    auto tipBoth = [&](uint32_t id) {
        setTip(ok_btn, text(id));
        if (autoUsable) setTip(auto_btn, text(id));
    };
    // Once the piece has the full number of stars its super attribute is shown, greyed at first;
    // the branch for a fully strengthened piece takes the grey away again.
    if (piece->starCount == STARS) {
        if (superAttri_mc) {
            if (auto* clip = dynamic_cast<rt::MovieClip*>(superAttri_mc.get()))
                clip->gotoAndStop(piece->superAttr.empty() ? 1 : piece->superAttr[0]);
            superAttri_mc->setVisible(true);
            ToolTip::register_(*superAttri_mc, text(SUPER_TIP));
            superAttri_mc->setFilters({FilterEffect::grayFilter()});
        }
        if (superValueTxt) {
            superValueTxt->setText(std::to_string(superValue));
            superValueTxt->setVisible(true);
            superValueTxt->setFilters({FilterEffect::grayFilter()});
        }
        // May be replaced by a tip from the branches below, for instance when the money is short.
        if (piece->level == 9) tipBoth(LAST_STAR_TIP);
    }
    // Every star the piece has is already lit, so nothing can be strengthened: a piece with 7
    // stars at level 7 stops here. Only at the full star count do the cost and the grey filters go
    // as well.
    if (piece->level == piece->starCount) {
        setButton(ok_btn, false);
        if (autoUsable) setButton(auto_btn, false);
        stopAuto();
        if (piece->level == STARS) {
            if (superAttri_mc) {
                ToolTip::unregister(*superAttri_mc);
                superAttri_mc->setFilters({});
            }
            if (superValueTxt) superValueTxt->setFilters({});
            showPreview(false);
            setShown(money_mc, false);
            for (const auto& t : {moneyText, addValueText})
                if (t) t->setText("");
            tipBoth(ALL_STARS_TIP);
        } else {
            tipBoth(NO_STAR_LEFT_TIP);
        }
    } else if (checkMoney()) {
        // During a series the single button stays disabled, so taps do not mix with the timer's
        // requests.
        setButton(ok_btn, !autoRunning());
        if (autoUsable) setButton(auto_btn, true);
    } else {
        // Ends a series as soon as the next step can no longer be paid.
        stopAuto();
        setButton(ok_btn, false);
        setTip(ok_btn, text(NO_MONEY_TIP));
        if (autoUsable) {
            setButton(auto_btn, false);
            setTip(auto_btn, text(NO_MONEY_TIP));
        }
    }
    drawStars(piece->starCount, piece->level, piece->nextStarProgress);
}

// Shows the first total stars, lights those up to level by frame 100 and leaves the others on
// frame 1.
void EquipmentStrengthMediator::drawStars(int32_t total, int32_t level, int32_t progress) {
    if (!star) return;
    star->setVisible(true);
    int shown = 0;
    for (int i = 1; i <= STARS; ++i) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(star->getChildByName("star" + std::to_string(i)));
        if (!clip) continue;
        clip->setVisible(i <= total);
        if (i <= total) ++shown;
        clip->gotoAndStop(i <= level ? 100 : 1);
    }
    // Centres the row by shifting it half of the width left over; only star clips found in the
    // skin are counted.
    star->setX(double((STAR_ROW_WIDTH - shown * STAR_WIDTH) >> 1));
    // The star after the last lit one shows partial progress as a frame, by integer division: a
    // progress of 4250 gives frame 42. At the full level there is no next star.
    if (level != STARS && level >= 0 && level < STARS)
        if (auto next =
                std::dynamic_pointer_cast<rt::MovieClip>(star->getChildByName("star" + std::to_string(level + 1))))
            next->gotoAndStop(progress / 100);
}

void EquipmentStrengthMediator::strengthDisabled() {
    reset();
    // Has to follow reset, which writes the idle text into the same field.
    if (aimEquipName_txt) aimEquipName_txt->setHtmlText(text(REFUSED));
}

// Undoes what stopEffect did, showing and unpausing the player before it plays. In a series the
// preview is switched on here, as it does not depend on the mouse being over the button.
void EquipmentStrengthMediator::success() {
    if (ok_btn) setButton(ok_btn, true);
    if (effectPlayer) {
        effectPlayer->setVisible(true);
        effectPlayer->setPaused(false);
        effectPlayer->playToEnd("start");
    }
    if (autoRunning()) showPreview(true);
}

void EquipmentStrengthMediator::createAddEffect(int32_t value) {
    if (!page_) return;
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(page_.get());
    if (!page) return;
    auto tip = EquipmentStrengthAddTip::take();
    tip->setPosition((aimEquip ? aimEquip->x() : 0) + EquipmentStrengthAddTip::WIDTH / 2 - 5, 230);
    page->addChild(tip);
    tip->setInfo("+" + std::to_string(value));
}

// Having exactly the cost is enough; without an own general the answer is false. The cost is the
// one last given to updateLabelInfo.
bool EquipmentStrengthMediator::checkMoney() const {
    if (!hasComponent()) return false;
    const auto player = self();
    return player && valuesOf(*player).armyVotes >= costMoney_;
}

// More than a check: it places the buttons, shows or hides them and sets the automatic button's
// state and tip. With a visible level of 3 and an open level of 5, VIP 2 sees only the single
// button, VIP 4 sees the automatic one locked with a tip naming 5, and VIP 5 can use it. Without a
// player the level counts as 0.
int32_t EquipmentStrengthMediator::checkOpenVipPrivilege() {
    const auto player = self();
    const int32_t v = player ? coreOf(*player).vipLevel : 0;
    const int32_t visibleLv = settingInt("autoStrengthVisible"), openLv = settingInt("autoStrengthOpen");
    if (v < visibleLv) {
        setShown(auto_btn, false);
        setShown(stop_btn, false);
        // Alone, the button stands at 139, midway between the 89 and 189 used for the pair.
        if (ok_btn) ok_btn->setPosition(139, 322);
        return AUTO_HIDDEN;
    }
    setShown(stop_btn, autoRunning());
    setShown(auto_btn, !autoRunning());
    if (ok_btn) ok_btn->setPosition(89, 322);
    if (auto_btn) auto_btn->setPosition(189, 322);
    if (v < openLv) {
        setButton(auto_btn, false);
        setTip(auto_btn, StringTool::replace(text(VIP_TIP), "{p0}", std::to_string(openLv)));
        return AUTO_LOCKED;
    }
    setTip(auto_btn, "");
    setButton(auto_btn, true);
    return AUTO_USABLE;
}

// Reads the record on each call, so a running series follows the current choice. Nothing is sent
// without a piece; the argument forms match those of getStrengthNeed in handleSelected.
void EquipmentStrengthMediator::sendStrength(bool automatic) {
    auto proxy = rt::find<EquipmentProxy>();
    if (!proxy) return;
    const EquipmentSelectedVO& s = proxy->selectedVO;
    if (s.type == EquipmentSelectedVO::BAG_PIECE) {
        if (s.item) proxy->strength(1, {s.item->number}, automatic);
    } else if (s.item) {
        proxy->strength(2, {s.heroVO ? coreOf(*s.heroVO).id : -1, s.item->number}, automatic);
    }
}

void EquipmentStrengthMediator::strengthTap() {
    if (!okEnabled_) return;
    sendStrength(autoRunning());
}

// A second start is refused while a series runs, so there is one timer at most. The first request
// goes out after one interval, not at once.
void EquipmentStrengthMediator::autoTap() {
    if (!autoEnabled_ || autoRunning()) return;
    setButton(ok_btn, false);
    setShown(auto_btn, false);
    setShown(stop_btn, true);
    interval_ = std::make_shared<rt::Timer>(AUTO_MS);
    listeners_.listen(*interval_, rt::TimerEvent::TIMER, [this](rt::Event&) { sendStrength(true); });
    interval_->start();
}

// Choosing again through handleSelected asks for the piece's needs anew, since autoTap had
// disabled the single button.
void EquipmentStrengthMediator::stopTap() {
    if (!autoRunning()) return;
    stopAuto();
    stopEffect();
    handleSelected();
}

GAME_MEDIATOR(EquipmentStrengthMediator)
