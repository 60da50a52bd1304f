/*
 * Runs the common part of a mount upgrade page: the cost display, single and automatic attempts,
 * the luck bar, and the effects that follow a result. bindShared finds the controls and wires
 * their taps. costRefresh combines the current chain row with the player's items and gold, sets
 * the button states and stores the cost, which tick then reads to decide whether an automatic run
 * goes on. Notifications about items and money lead back to costRefresh. The free functions ahead
 * of the class hold the cost rules and build the power number and the picture.
 */
#include "GameMvc/Mediator/mount/MountChainPage.h"

#include <algorithm>

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "VO/PlayerValues.h"
#include "VO/mall/MallItemVo.h"
#include "rt/core/Trace.h"
#include "rt/display/Filters.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Easing.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/TextTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/main/ActivityItem.h"

// Works out what one attempt costs and whether it can be paid. With 3 of 10 items, a price of 5
// and 30 gold, auto-buy gives missing 7 and gold 35, so it is not possible and gold is short.
// Without auto-buy only the items decide, and no gold is charged for missing ones.
MountCost mountCost(int32_t have, int32_t itemNum, bool autoBuy, int32_t itemPrice, int32_t playerGold) {
    MountCost c;
    c.have = have;
    // A surplus of items counts as nothing missing, never as a negative number that would lower
    // the gold cost.
    c.missing = std::max(itemNum - have, 0);
    if (autoBuy) {
        c.gold = c.missing * itemPrice;
        c.possible = c.gold <= playerGold;
    } else {
        c.possible = c.missing == 0;
    }
    c.goldShort = c.gold > playerGold;
    return c;
}

// The comparisons are strict, so a balance exactly equal to the cost lets the run go on. Missing
// items stop it only without auto-buy, because with auto-buy their price is already in the gold
// amount.
bool mountAutoStops(bool autoBuy, int32_t armyVotes, int32_t moeny, int32_t playerGold, int32_t gold, int32_t missing) {
    if (autoBuy) return armyVotes < moeny || playerGold < gold;
    return missing > 0 || armyVotes < moeny;
}

// Returns null when the library or the digit class is absent, so callers must check. A null
// fightingView still yields a number, which the caller then has to attach.
std::shared_ptr<ScrollBitmapText> mountPowerNumber(rt::DisplayObjectContainer* fightingView, const char* who) {
    auto library = rt::skinLibrary("mountsSwf");
    if (!library || !library->hasClass("mountFightingNumBitmapData")) {
        rt::trace(who, ": no power digits (class mountFightingNumBitmapData of mountsSwf)");
        return nullptr;
    }
    auto number = rt::make<ScrollBitmapText>(library->getClass("mountFightingNumBitmapData").picture(), 20, 24, -5);
    // Starting at "0" gives shownPower a number to parse and the first roll a starting point.
    number->setText("0");
    if (fightingView) fightingView->addChild(number);
    return number;
}

// Reads the number back from the display instead of a stored value. Empty, non-numeric or
// out-of-range text counts as 0.
int32_t shownPower(const ScrollBitmapText& number) {
    try {
        return number.text().empty() ? 0 : std::stoi(number.text());
    } catch (const std::exception&) {
        return 0;
    }
}

// Scrolls from whatever is shown now to the new value; an unchanged value is written without
// motion.
void rollPower(ScrollBitmapText& number, int32_t to) {
    const int32_t from = shownPower(number);
    if (from != to) number.scroll(from, to, 0.5);
    else number.setText(std::to_string(to));
}

std::shared_ptr<ImageComponent> mountPicture(rt::DisplayObjectContainer& parent, double x, double y) {
    auto picture = rt::make<ImageComponent>();
    picture->isCenterBottom = true;
    picture->setPosition(x, y);
    // With the mouse off, the picture does not take taps meant for what lies beneath it.
    picture->setMouseEnabled(false);
    picture->setMouseChildren(false);
    parent.addChild(picture);
    return picture;
}

MountChainPage::MountChainPage(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

MountChainPage::~MountChainPage() = default;

// Gives 0 when the proxy is not registered, so callers treat the player as having no gold.
int32_t MountChainPage::playerGold() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? valuesOf(*generals->selfGeneral()).gold : 0;
}

int32_t MountChainPage::playerArmyVotes() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? valuesOf(*generals->selfGeneral()).armyVotes : 0;
}

int32_t MountChainPage::bagCount(int32_t itemId) {
    auto bag = rt::find<BackpackProxy>();
    // Item id 0 means no item here and counts as none, without asking the bag.
    return bag && itemId ? bag->getItemCountById(itemId) : 0;
}

std::string MountChainPage::text(uint32_t id) { return ClientText::get(id); }

// Picture 3 gives "mount/3.p" appended to the image root.
std::string mountImageUrl(int32_t picture) { return GameConst::IMAGE_URL + "mount/" + std::to_string(picture) + ".p"; }

// A price of 0 stands for no mall, no item id or no matching goods as well as for a real zero.
int32_t MountChainPage::goldPrice(int32_t itemId) {
    auto mall = rt::find<MallProxy>();
    auto goods = mall && itemId ? mall->findByItemId(itemId, 3) : nullptr;
    return goods ? goods->price : 0;
}

// Keeps the cost for tick's stop check even when the page has no money text, and shows it as
// cost/owned.
void MountChainPage::setGold(int32_t v) {
    gold_ = v;
    if (moneyText) moneyText->setText(std::to_string(v) + "/" + std::to_string(playerGold()));
}

// The view must be set before it is read back, since a null argument means the existing one is
// reused. build runs only while built_ is false, so reopening does not wire the controls again.
// The result is null if the view is not a container.
std::shared_ptr<rt::DisplayObjectContainer> MountChainPage::openPage(const std::shared_ptr<rt::DisplayObject>& view) {
    if (view) setViewComponent(view);
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (!built_ && page) build(*page);
    ComponentBaseMediator::init(view);
    show();
    hideSuccessTip();
    return page;
}

void MountChainPage::bindShared(rt::DisplayObjectContainer& page, const char* who) {
    const boardkit::Parts parts(&page, who);
    auto textOf = [&](const char* name) { return parts.text(name); };
    mp = rt::find<MountProxy>();
    upgradeBtn = parts.child("upgradeBtn");
    autoBtn = parts.child("autoBtn");
    stopBtn = parts.child("stopBtn");
    itemNumText = textOf("itemNumText");
    moneyText = textOf("moneyText");
    getText2 = textOf("getText2");
    luckView = parts.child("luckView");
    if (auto* luck = dynamic_cast<rt::DisplayObjectContainer*>(luckView.get())) {
        luckImg = rt::skinPart(luck, "img", who);
        luckMask = rt::skinPart(luck, "imgMask", who);
        // The label stays null if the part is not a text field; setLuck and clearLuck check for
        // that.
        luckText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(luck, "label", who));
    }
    if (auto cb = parts.child("cb")) {
        autoBuyCb = std::make_shared<CheckBox>(cb);
        listeners_.listen(*autoBuyCb, rt::Event::CHANGE, [this](rt::Event&) { costRefresh(); });
    }
    if (upgradeBtn) listeners_.listen(*upgradeBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { upgradeTap(); });
    if (autoBtn) listeners_.listen(*autoBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { autoTap(); });
    if (stopBtn) {
        listeners_.listen(*stopBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { stopTap(); });
        // The stop button takes the place of the auto button only during an automatic run.
        stopBtn->setVisible(false);
    }
    if (auto clip = parts.as<rt::MovieClip>("luckEffect")) {
        // The luck clip plays at its own rate, above everything.
        clip->stop();
        // The parent is read before the player wraps the clip, and the position is copied before
        // the clip is reset to 0,0. Otherwise the offset would be lost or applied twice.
        auto* parent = clip->parent();
        luckEffect = rt::make<rt::ClipPlayer>(clip);
        luckEffect->setName("luckEffect");
        luckEffect->setPosition(clip->x(), clip->y());
        clip->setPosition(0, 0);
        if (parent) parent->removeChild(clip.get());
        page.addChild(luckEffect);
        luckEffect->setFrameRate(12);
        luckEffect->setMouseEnabled(false);
        luckEffect->setMouseChildren(false);
        luckEffect->setVisible(false);
    }
    tipView = parts.child("tipView");
    // The resting height is remembered once, because playSuccessTip moves the view and
    // hideSuccessTip must bring it back.
    if (tipView) tipHomeY_ = tipView->y();
    itemview = rt::make<ItemView>(nullptr, true, 1);
    itemview->setIsLabel(false);
    // The cell's position is preferred; without one the item sits directly above its count text
    // with 4 px between them.
    if (auto cell = page.getChildByName("itemCell")) itemview->setPosition(cell->x(), cell->y());
    else if (itemNumText) itemview->setPosition(itemNumText->x(), itemNumText->y() - ItemView::SIZE - 4);
    page.addChild(itemview);
    if (getText2)
        listeners_.listen(*getText2, rt::TextEvent::LINK, [](rt::Event&) {
            // A tap on the link acts as a tap on the HUD's resource-battle button.
            auto top = rt::find<TopMediator>();
            if (top && top->resourceBattleBtn) {
                rt::MouseEvent click(rt::MouseEvent::CLICK);
                top->resourceBattleBtn->dispatchEvent(click);
            }
        });
}

// Records the state and tip, then applies them to the button. The tap handlers test the recorded
// state, so a Locked button may still receive a tap but does nothing with it. Inert switches the
// button off completely and removes its tip, while Locked keeps the tip that tells the player what
// is lacking.
void MountChainPage::setButton(const std::shared_ptr<rt::DisplayObject>& button, ButtonState state,
                               const std::string& tip) {
    if (button == upgradeBtn) upgradeState_ = state, upgradeTip_ = tip;
    else if (button == autoBtn) autoState_ = state, autoTip_ = tip;
    if (!button) return;
    if (state == ButtonState::Inert) ButtonTool::setBtnEnadled1(*button, false);
    else {
        // The full switch-off of an earlier Inert state has to be undone first, before the Enabled
        // or Locked look is chosen.
        ButtonTool::setBtnEnadled1(*button, true);
        ButtonTool::setBtnEnadled(*button, state == ButtonState::Enabled);
    }
    if (tip.empty() || state == ButtonState::Inert) ToolTip::unregister(*button);
    else ToolTip::register_(*button, tip);
}

void MountChainPage::setBothButtons(ButtonState state, const std::string& tip) {
    setButton(upgradeBtn, state, tip);
    setButton(autoBtn, state, tip);
}

void MountChainPage::lockCheckBox(bool locked) {
    cbLocked_ = locked;
    if (autoBuyCb && autoBuyCb->skin()) ButtonTool::setBtnEnadled1(*autoBuyCb->skin(), !locked);
}

// The mask width follows the percentage: 25 with a 200 wide image gives 50. Only the bar is
// clamped to 0 to 100; the text receives the value as passed.
void MountChainPage::setLuck(double percent) {
    if (luckMask && luckImg) luckMask->setWidth(std::clamp(percent, 0.0, 100.0) / 100 * luckImg->width());
    if (luckText) luckText->setText(mountLuckText(percent));
}

void MountChainPage::clearLuck() {
    if (luckMask) luckMask->setWidth(0);
    if (luckText) luckText->setText("");
}

void MountChainPage::playLuckEffect() {
    if (!luckEffect) return;
    // Adding a child again moves it to the top of the page, above anything added since.
    if (page_) page_->addChild(luckEffect);
    luckEffect->setVisible(true);
    luckEffect->play("play", 1);
}

// Tweens are killed before the view is reset, or a running one would go on changing alpha and
// height afterwards.
void MountChainPage::hideSuccessTip() {
    for (auto& t : tipTweens_) t.kill();
    tipTweens_.clear();
    if (!tipView) return;
    tipView->setAlpha(0);
    tipView->setY(tipHomeY_);
}

void MountChainPage::playSuccessTip() {
    if (!tipView) return;
    // Returning to the hidden resting state first lets a second success restart the tip cleanly
    // instead of continuing from a half-finished one.
    hideSuccessTip();
    if (page_) page_->addChild(tipView);
    auto tip = tipView;
    rt::TweenOptions in;
    in.ease = rt::ease::backIn;
    tipTweens_.push_back(rt::Tween::to(tip, 1, {{"alpha", 1}, {"y", tipHomeY_ - 10}}, in));
    rt::TweenOptions out;
    out.ease = rt::ease::backIn;
    out.delay = 2;
    // Both tweens act on the same view, so the delayed fade must not displace the rise that is
    // still running.
    out.overwrite = rt::Overwrite::None;
    out.onComplete = [this] { hideSuccessTip(); };
    tipTweens_.push_back(rt::Tween::to(tip, 1, {{"alpha", 0}}, out));
}

void MountChainPage::refreshHint() {
    if (!getText2) return;
    auto battle = rt::find<ResourceBattleProxy>();
    // The mouse is enabled for both forms of the hint: one needs it for the link, the other for
    // its tooltip.
    getText2->setMouseEnabled(true);
    if (battle && battle->checkCopyHasAward(hintSite())) {
        // The "event:" link is what raises the TextEvent.LINK that bindShared listens for.
        getText2->setHtmlText("<a href='event:2'><u>" + text(hintText()) + "</u></a>");
        ButtonTool::setBtnEnadled(*getText2, true);
        ToolTip::unregister(*getText2);
    } else {
        // Without an award in the resource battle the hint is plain and grey.
        getText2->setHtmlText(text(hintText()));
        ButtonTool::setBtnEnadled(*getText2, false);
        ToolTip::register_(*getText2, text(hintTip()));
    }
}

// Shows a gain as a floating "+n" with a glow, then rolls the field to its new value. A gain of 0
// or less skips the float and glow but still updates the number. `restore` is the filter list the
// field gets back after the glow.
void MountChainPage::statEffect(const std::shared_ptr<rt::TextField>& value, int32_t gain, int32_t to,
                                const std::vector<std::shared_ptr<rt::BitmapFilter>>& restore) {
    if (!value || !page_) return;
    if (gain > 0) {
        // The right edge of centred text: x 100, width 80 and text width 40 give 160, where the
        // floating gain starts.
        const double right = value->x() + (value->width() + value->textWidth()) / 2;
        const double y = value->y();
        TextTool::tweenTextField("+" + std::to_string(gain), page_, right, y, right, y - 12, 1);
        EffectUtils::GlowOptions glow;
        glow.color = GLOW;
        glow.repeat = 9;  // five pulses of 0.2 s, each up and down
        EffectUtils::glow(value, 0.1, glow);
        // The weak pointer keeps the timer from prolonging the field's life; if the field is gone,
        // nothing is restored.
        std::weak_ptr<rt::TextField> field = value;
        rt::setTimeout(
            [field, restore] {
                if (auto f = field.lock()) f->setFilters(restore);
            },
            1000);
    }
    int32_t from = 0;
    try {
        from = std::stoi(value->text());
    } catch (const std::exception&) {
        // Text that is not a number offers no start for a roll, so the target is written directly
        // below.
        from = to;
    }
    if (from == to) {
        value->setText(std::to_string(to));
        return;
    }
    std::weak_ptr<rt::TextField> field = value;
    auto tween = TextTool::rollNumber(value, from, to, 1, 0, [field](int64_t n) {
        if (auto f = field.lock()) f->setText(std::to_string(n));
    });
    // The target is stored with the tween so that clearTweens can finish an interrupted roll.
    tweenList.push_back({value, to, tween});
}

// A killed roll would leave an in-between number on screen, so each field still alive is set to
// its final value.
void MountChainPage::clearTweens() {
    for (auto& roll : tweenList) {
        if (roll.tween.active()) roll.tween.kill();
        if (auto f = roll.field.lock()) f->setText(std::to_string(roll.to));
    }
    tweenList.clear();
}

// Recomputes the cost of the next attempt and everything that depends on it: the count and money
// texts, their colours, the button states, and the values tick compares. A missing row or the end
// of the chain goes to costAtChainEnd instead, and none of these are computed.
void MountChainPage::costRefresh() {
    if (!built_) return;
    const ChainRow row = chainRow();
    if (!row.exists || row.atEnd) {
        costAtChainEnd();
        return;
    }
    const int32_t purse = playerGold();
    const bool autoBuy = autoBuyCb && autoBuyCb->selected();
    const MountCost cost = mountCost(bagCount(row.itemId), row.itemNum, autoBuy, itemPrice, purse);
    mallitemcount = cost.missing;
    if (itemNumText) {
        itemNumText->setText(std::to_string(cost.have) + "/" + std::to_string(row.itemNum));
        itemNumText->setTextColor(cost.have >= row.itemNum ? ENOUGH : SHORT);
    }
    setGold(cost.gold);
    if (cost.possible) {
        // During an automatic run the upgrade button must stay inert, so an affordable cost
        // changes no button. An unaffordable one locks both even then.
        if (!autoRunning()) setBothButtons(ButtonState::Enabled, "");
    } else {
        setBothButtons(ButtonState::Locked, text(autoBuy ? goldTipText() : itemsTipText()));
    }
    if (moneyText) moneyText->setTextColor(cost.goldShort ? SHORT : ENOUGH);
}

void MountChainPage::upgradeTap() {
    if (upgradeState_ != ButtonState::Enabled) return;
    sendAttempt(autoBuyCb && autoBuyCb->selected());
}

void MountChainPage::autoTap() {
    // The second test prevents a second run from being started over the first.
    if (autoState_ != ButtonState::Enabled || autoRunning()) return;
    setButton(upgradeBtn, ButtonState::Inert, "");
    if (autoBtn) autoBtn->setVisible(false);
    if (stopBtn) stopBtn->setVisible(true);
    // The box is locked because tick reads it anew each time; a change in mid-run would switch the
    // way of paying.
    lockCheckBox(true);
    autoTimer_.every(AUTO_MS, [this] { tick(); });
}

void MountChainPage::stopTap() { stopAuto(); }

// Sends one attempt and then decides whether another may follow. The gold and missing items it
// tests are those last stored by costRefresh, while the votes and the purse are read fresh.
void MountChainPage::tick() {
    const ChainRow row = chainRow();
    const bool autoBuy = autoBuyCb && autoBuyCb->selected();
    sendAttempt(autoBuy);
    if (mountAutoStops(autoBuy, playerArmyVotes(), row.moeny, playerGold(), gold_, mallitemcount)) stopAuto();
}

// Can be called without a run in progress: it then only unlocks the box and refreshes the cost.
// After a run it also swaps the buttons back.
void MountChainPage::stopAuto() {
    lockCheckBox(false);
    if (autoTimer_.running()) {
        if (autoBtn) autoBtn->setVisible(true);
        if (stopBtn) stopBtn->setVisible(false);
        setButton(upgradeBtn, ButtonState::Enabled, "");
        autoTimer_.stop();
    }
    // Comes after the timer has stopped, since costRefresh leaves the buttons alone while
    // autoRunning() holds. It also locks the upgrade button just enabled if the next attempt
    // cannot be paid.
    costRefresh();
}

std::vector<std::string> MountChainPage::listNotificationInterests() const {
    std::vector<std::string> names{std::string(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE),
                                   std::string(EventConst::MONEY_CHANGE),
                                   std::string(EventConst::UPDATE_RES_AWARD_INFO)};
    // Names from ownInterests are added to the shared ones; handleNotification passes those it
    // does not handle itself to handleOwn.
    for (auto& n : ownInterests()) names.push_back(n);
    return names;
}

void MountChainPage::handleNotification(const rt::Notification& note) {
    if (const auto* change = note.body(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) {
        // A hidden page ignores item changes unless itemRefreshWhileHidden allows them, and only
        // items it watches trigger a refresh.
        if (built_ && (isShow || itemRefreshWhileHidden()) && change->item && watchesItem(change->item->id))
            costRefresh();
    } else if (note.is(EventConst::MONEY_CHANGE)) {
        if (built_ && isShow) costRefresh();
    } else if (note.is(EventConst::UPDATE_RES_AWARD_INFO)) {
        // Unlike the money refresh, the hint is updated even while the page is hidden.
        if (built_) refreshHint();
    } else {
        handleOwn(note);
    }
}
