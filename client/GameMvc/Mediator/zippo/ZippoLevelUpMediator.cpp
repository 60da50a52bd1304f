/*
 * Fills the level-up page from a current and a next level, prices the missing upgrade items in
 * gold and sends upgrade attempts to ZippoProxy. init binds the skin parts once; setData then
 * writes both levels and stores the unit price, from which totalMoney follows. Later item, money
 * and award notifications refresh just the lines they touch. Both buttons take their state from
 * buttonRule, while attempt checks the gold again for a tap or a timer tick. A null next level
 * means the top level: the next column is emptied and the buttons stay off.
 */
#include "GameMvc/Mediator/zippo/ZippoLevelUpMediator.h"

#include <algorithm>

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/zippo/ZippoParts.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "VO/mall/MallItemVo.h"
#include "rt/core/Event.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "rt/tween/Easing.h"
#include "rt/tween/Tween.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/TextTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/main/ActivityItem.h"
#include "view/newScene/EffectSprite.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

// The click handlers read mouseChildren as the enabled state of a button. A null button, or one
// that is no container, counts as disabled.
bool enabled(const std::shared_ptr<rt::DisplayObject>& button) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    return box && box->mouseChildren();
}

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

// Without a proxy or an own player the gold is 0, so attempt then sends nothing unless totalMoney
// is 0 too.
int32_t gold() {
    auto player = self();
    return player ? valuesOf(*player).gold : 0;
}

std::string modelUrl(const ZippoVO& z) {
    return GameConst::IMAGE_URL + "zippo/main/zippo" + std::to_string(z.img) + ".p";
}

// The name goes into HTML text, so it is escaped before the tags are put round it. The clamp keeps
// the colour index within 0 to 5: quality 0 takes index 0, quality 9 takes index 5.
std::string boldName(const ZippoVO& z) {
    const uint32_t q = std::clamp<uint32_t>(z.quality, 1, 6);
    return "<b>" + StringTool::getColorStr(StringTool::escapeHtml(z.name), GameConst::QUALITY_COLORS[q - 1]) + "</b>";
}

// Shared by setData and the rolling callback, so the field has the same markup during and after a
// roll.
std::string powerText(int64_t value) {
    return "<b>" + ClientText::get(ZippoLevelUpMediator::TEXT_POWER) + "</b>" + std::to_string(value);
}

}  // namespace

ZippoLevelUpMediator::ZippoLevelUpMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {
    expose("upgradeBtn", upgradeBtn);  // the tutorial points at it
}

ZippoLevelUpMediator::~ZippoLevelUpMediator() = default;

std::vector<std::string> ZippoLevelUpMediator::listNotificationInterests() const {
    return {EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, EventConst::MONEY_CHANGE, EventConst::UPDATE_RES_AWARD_INFO};
}

// Nothing is refreshed without a component, since the fields are bound from its skin in init.
void ZippoLevelUpMediator::handleNotification(const rt::Notification& note) {
    if (!hasComponent()) return;
    if (const ItemCountChange* change = note.body(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) {
        // Items are matched by id, not by pointer; a change of an item other than the upgrade item
        // leaves the page as it is.
        if (!change->item || !_currentVO || !_currentVO->item || change->item->id != _currentVO->item->id) return;
        if (itemNumText) {
            const std::string line = std::to_string(change->count) + "/" + std::to_string(needed());
            itemNumText->setHtmlText(change->count >= needed() ? StringTool::getColorStr(line, GREEN) : line);
        }
        // buttonRule compares the gold with totalMoney, so the total is renewed before it runs.
        // With 10 needed, 7 in the notification and a unit price of 5 the total is 3 * 5 = 15;
        // with 12 owned the max keeps it at 0.
        totalMoney = std::max(0, needed() - change->count) * unitPrice_;
        moneyLine();
        buttonRule(change->count);
    } else if (note.is(EventConst::MONEY_CHANGE)) {
        // A money change alters neither the count nor the price, so totalMoney stands and only its
        // comparison with the gold is redone.
        moneyLine();
        boxRule();
    } else if (note.is(EventConst::UPDATE_RES_AWARD_INFO)) {
        resourceLink();
    }
}

// A null page from firstInit ends the set-up before a listener or a child is added.
void ZippoLevelUpMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    auto page = zippo::firstInit(*this, view);
    if (!page) return;
    const boardkit::Parts parts(page.get(), NAME);
    // The index is the stat order shared by STAT_NAMES, the caption text ids and zippo::stats, so
    // these must keep the same order. The arrays hold 6 fields, which STAT_NAMES must not exceed.
    // For the base "attack" the fields are attackLabel and attackText, and attackLabel1 and
    // attackText1 for the next level.
    for (size_t i = 0; i < zippo::STAT_NAMES.size(); ++i) {
        const std::string base = zippo::STAT_NAMES[i];
        const std::string caption = ClientText::get(zippo::STAT_CAPTION_TEXT + uint32_t(i));
        currentCaptions[i] = parts.text(base + "Label");
        nextCaptions[i] = parts.text(base + "Label1");
        for (const auto& c : {currentCaptions[i], nextCaptions[i]})
            if (c) c->setText(caption);
        currentValues[i] = parts.text(base + "Text");
        nextValues[i] = parts.text(base + "Text1");
    }
    currentMountNameText = parts.text("currentMountNameText");
    nextMountNameText = parts.text("nextMountNameText");
    currentFightingValueText = parts.text("currentFightingValueText");
    itemNumText = parts.text("itemNumText");
    moneyText = parts.text("moneyText");
    icon = parts.child("icon");
    if (icon) ToolTip::register_(*icon, ClientText::get(TEXT_GOLD));
    if (auto box = parts.child("cb")) {
        cb = std::make_shared<CheckBox>(box);
        cb->setLabel(ClientText::get(TEXT_AUTO_BUY));
        // Switching the box off takes away the permission to buy, so a running automatic mode ends
        // here if items are missing, for example at 7 of 10. The same rule runs on a money change
        // in boxRule.
        listeners_.listen(*cb, rt::Event::CHANGE, [this](rt::Event&) {
            buttonRule(owned());
            if (cb && !cb->selected() && owned() < needed()) clear();
        });
    }
    if (auto luck = parts.as<rt::DisplayObjectContainer>("luckView")) {
        luckImg = zippo::child(*luck, "img", NAME);
        luckText = zippo::text(*luck, "label", NAME);
    }
    if (auto caption = parts.text("luckLabel")) caption->setText(ClientText::get(TEXT_LUCK));
    upgradeBtn = parts.child("upgradeBtn");
    autoBtn = parts.child("autoBtn");
    stopBtn = parts.child("stopBtn");
    getText2 = parts.text("getText2");
    // The tap is passed on as a click on the activity hall's icon, so the icon's own handling
    // applies. If the hall, the button or its icon is not there, the tap does nothing.
    if (getText2)
        listeners_.listen(*getText2, rt::TextEvent::LINK, [](rt::Event& e) {
            auto* link = e.as<rt::TextEvent>();
            if (!link || (link->text != "1" && link->text != "2")) return;
            auto hall = rt::find<TopMediator>();
            if (!hall || !hall->resourceBattleBtn || !hall->resourceBattleBtn->icon()) return;
            rt::MouseEvent click(rt::MouseEvent::CLICK);
            hall->resourceBattleBtn->icon()->dispatchEvent(click);
        });
    luckEffect = zippo::player(*page, "luckEffect", 24, NAME);
    tipView = parts.child("tipView");
    bg = parts.child("bg");
    newLogo = parts.child("newLogo");
    maxBg = parts.child("maxBg");
    maxLogo = parts.child("maxLogo");
    if (upgradeBtn)
        listeners_.listen(*upgradeBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            if (enabled(upgradeBtn)) attempt();
        });
    if (autoBtn)
        listeners_.listen(*autoBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            if (enabled(autoBtn)) startAuto();
        });
    if (stopBtn) {
        // autoBtn and stopBtn take turns: startAuto shows the stop button, clear shows the
        // automatic one again.
        stopBtn->setVisible(false);
        listeners_.listen(*stopBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { clear(); });
    }
    if (luckEffect) luckEffect->setVisible(false);
    if (tipView) tipView->setAlpha(0);

    currentModel = rt::make<ImageComponent>();
    currentModel->setPosition(122, 10);
    currentModel->setScaleX(0.6);
    currentModel->setScaleY(0.6);
    nextModel = rt::make<ImageComponent>();
    nextModel->setPosition(528, -13);
    nextModel->setScaleX(0.7);
    nextModel->setScaleY(0.7);
    page->addChild(currentModel);
    page->addChild(nextModel);
    // The power view is added again after the two model pictures so that it lies above them.
    if (auto fighting = parts.child("fightingView")) page->addChild(fighting);
    itemCell = rt::make<ItemView>(nullptr, true, 1);
    itemCell->setIsLabel(false);
    itemCell->setPosition(35, 300);
    page->addChild(itemCell);
    bigNumber = zippo::powerNumber();
    bigNumber->setPosition(545, -10);
    page->addChild(bigNumber);
    // Gives the link its first state; after this it changes on UPDATE_RES_AWARD_INFO.
    resourceLink();
}

// Counts the upgrade item in the backpack, or gives 0 while the bag, the level or its item is
// absent.
int32_t ZippoLevelUpMediator::owned() const {
    auto bag = rt::find<BackpackProxy>();
    return bag && _currentVO && _currentVO->item ? bag->getItemCountById(_currentVO->item->id) : 0;
}

// The item's maxStack serves here as the count one upgrade takes, not as a stack limit. Without an
// item both this and owned() are 0, and buttonRule sees enough items.
int32_t ZippoLevelUpMediator::needed() const { return _currentVO && _currentVO->item ? _currentVO->item->maxStack : 0; }

// The number of generals multiplies the next level's points in the big number: 250 points with 4
// generals show 1000.
int32_t ZippoLevelUpMediator::fighters() const {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->generalArr() ? int32_t(generals->generalArr()->size()) : 0;
}

// A null current level leaves the page unchanged. The two levels are stored first because owned(),
// needed(), textColorcheck and buttonRule read them from the members.
void ZippoLevelUpMediator::setData(const ZippoVOPtr& current, const ZippoVOPtr& next) {
    if (!hasComponent() || !current) return;
    _currentVO = current;
    _nextVO = next;
    const auto now = zippo::stats(*current);
    for (size_t i = 0; i < 6; ++i)
        if (currentValues[i]) currentValues[i]->setText(std::to_string(now[i]));
    if (currentMountNameText) currentMountNameText->setHtmlText(boldName(*current));
    if (next) {
        const auto then = zippo::stats(*next);
        for (size_t i = 0; i < 6; ++i)
            if (nextValues[i]) nextValues[i]->setText(std::to_string(then[i]));
        if (nextMountNameText) nextMountNameText->setHtmlText(boldName(*next));
        if (currentFightingValueText) currentFightingValueText->setHtmlText(powerText(current->totalPoint));
        // Remembers the written value as the start of the next roll in rollPowerText.
        powerShown_ = current->totalPoint;
    } else {
        // Top level: the next column shows dashes, the luck bar is empty, and the current model
        // moves from x 122 to 288, between the two places.
        for (const auto& v : nextValues)
            if (v) v->setText("--------");
        if (nextMountNameText) nextMountNameText->setText("");
        if (currentFightingValueText) {
            rt::Tween::killTweensOf(currentFightingValueText);
            currentFightingValueText->setText("");
        }
        if (luckImg) luckImg->setScaleX(0);
        if (luckText) luckText->setText("");
        if (currentModel) currentModel->setX(288);
        for (const auto& b : {upgradeBtn, autoBtn})
            if (b) ButtonTool::setBtnEnadled(*b, false);
    }
    // The two background sets exclude each other: bg and newLogo with a next level, maxBg and
    // maxLogo without one.
    for (const auto& d : {bg, newLogo})
        if (d) d->setVisible(next != nullptr);
    for (const auto& d : {maxBg, maxLogo})
        if (d) d->setVisible(next == nullptr);
    textColorcheck();
    const int32_t have = owned();
    if (itemNumText) {
        const std::string line = std::to_string(have) + "/" + std::to_string(needed());
        itemNumText->setHtmlText(have >= needed() ? StringTool::getColorStr(line, GREEN) : line);
    }
    if (currentModel) currentModel->setUrl(modelUrl(*current));
    if (next) {
        if (nextModel) {
            nextModel->setVisible(true);
            nextModel->setUrl(modelUrl(*next));
        }
        rollBig(next->totalPoint * fighters(), 1);
        setLuckValue();
    } else {
        if (nextModel) nextModel->setVisible(false);
        rollBig(current->totalPoint, 1);
    }
    if (itemCell) itemCell->changeData(current->item, true);
    buttonRule(have);
    // The unit price is kept so that a later count change can renew the total without another mall
    // lookup.
    unitPrice_ = unitPrice(current->item);
    totalMoney = std::max(0, needed() - have) * unitPrice_;
    moneyLine();
}

// Shows the cost before the gold owned, such as "15/200", in green when the gold suffices. The
// tooltip holds the total as text, so it is registered anew with each change.
void ZippoLevelUpMediator::moneyLine() {
    const int32_t g = gold();
    if (moneyText) {
        const std::string line = std::to_string(totalMoney) + "/" + std::to_string(g);
        moneyText->setHtmlText(g >= totalMoney ? StringTool::getColorStr(line, GREEN) : line);
        ToolTip::register_(*moneyText, ClientText::get(TEXT_GOLD) + ":" + std::to_string(totalMoney));
    }
}

// A tip of 0 means no tooltip and removes the old one. During the automatic mode the upgrade
// button stays off even if `on` is true, because the timer makes the attempts.
void ZippoLevelUpMediator::setButtons(bool on, uint32_t tip) {
    for (const auto& b : {upgradeBtn, autoBtn}) {
        if (!b) continue;
        if (tip) ToolTip::register_(*b, ClientText::get(tip));
        else ToolTip::unregister(*b);
    }
    if (autoBtn) ButtonTool::setBtnEnadled(*autoBtn, on);
    if (upgradeBtn) ButtonTool::setBtnEnadled(*upgradeBtn, on && !autoRunning());
}

void ZippoLevelUpMediator::buttonRule(int32_t have) {
    // At the top level the buttons keep the disabled state set by setData; without this return,
    // clear or a money change would enable them again.
    if (!_nextVO) return;
    // Enough items enable the buttons whatever the gold. With 3 missing at 5 gold each and the box
    // on, 20 gold enables them and 10 gold greys them with the gold tip; with the box off they are
    // greyed with the item tip.
    if (have >= needed()) setButtons(true, 0);
    else if (cb && cb->selected()) {
        if (gold() >= totalMoney) setButtons(true, 0);
        else setButtons(false, TEXT_NEED_GOLD);
    } else setButtons(false, TEXT_NEED_ITEMS);
}

void ZippoLevelUpMediator::boxRule() {
    buttonRule(owned());
    if (cb && !cb->selected() && owned() < needed()) clear();
}

// This checks the gold alone; the rule about missing items lies in buttonRule. The proxy gets the
// state of the box with the attempt, and a missing box counts as off.
void ZippoLevelUpMediator::attempt() {
    if (gold() >= totalMoney) {
        if (auto proxy = rt::find<ZippoProxy>()) proxy->upGrade(cb && cb->selected());
        return;
    }
    send(EventConst::SYSTEM_MESSAGE_ADD, InfoXmlUtild::getServerInfo(SERVER_NO_GOLD));
    // Ends the automatic mode, which would otherwise repeat the message on each tick.
    clear();
}

void ZippoLevelUpMediator::startAuto() {
    // A second start while the timer runs is ignored.
    if (autoRunning()) return;
    // Switched off by hand because setButtons is not called here; later calls keep it off through
    // autoRunning().
    if (upgradeBtn) ButtonTool::setBtnEnadled(*upgradeBtn, false);
    if (autoBtn) autoBtn->setVisible(false);
    if (stopBtn) stopBtn->setVisible(true);
    autoTimer.every(AUTO_MS, [this] { attempt(); });
}

// Also callable when the automatic mode is not running. The timer has to stop before buttonRule,
// since setButtons leaves the upgrade button off as long as autoRunning() is true.
void ZippoLevelUpMediator::clear() {
    autoTimer.stop();
    if (autoBtn) autoBtn->setVisible(true);
    if (stopBtn) stopBtn->setVisible(false);
    buttonRule(owned());
}

void ZippoLevelUpMediator::setLuckValue() {
    if (!_currentVO) return;
    const double luck = _currentVO->currentLuckNum;
    // Luck is a percentage and the bar a scale from 0 to 1: 37.5 gives 0.375, and values beyond 0
    // to 100 are cut off for the bar.
    if (luckImg) luckImg->setScaleX(std::clamp(luck / 100, 0.0, 1.0));
    if (luckText) luckText->setText(StringTool::realText(luck) + "%");
}

void ZippoLevelUpMediator::textColorcheck() {
    if (!_currentVO) return;
    const auto now = zippo::stats(*_currentVO);
    for (size_t i = 0; i < 6; ++i) {
        // A stat that the next level does not raise gets the "same" colours: 120 against 120 does,
        // 120 against 130 does not. Without a next level all six take the "up" colours.
        const bool same = _nextVO && now[i] >= zippo::stats(*_nextVO)[i];
        if (currentCaptions[i]) currentCaptions[i]->setTextColor(same ? CAPTION_SAME : CAPTION_UP);
        if (currentValues[i]) currentValues[i]->setTextColor(same ? VALUE_SAME : VALUE_UP);
    }
}

void ZippoLevelUpMediator::playEffect() {
    if (!luckEffect) return;
    // init hides the clip, so it has to be shown before it plays.
    luckEffect->setVisible(true);
    luckEffect->setPaused(false);
    luckEffect->play("play", 1);
}

void ZippoLevelUpMediator::levelUpEffect() {
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (!page || !currentModel) return;
    auto effect = rt::make<EffectSprite>("mountlevelup", 8, "run", 1, 2000);
    // Placed relative to the model so that it follows the model's position: x 2, y -60 at (122,
    // 10), and x 168 once the model stands at 288.
    effect->setPosition(currentModel->x() - 120, currentModel->y() - 70);
    page->addChild(effect);
}

void ZippoLevelUpMediator::upGrade(const ZippoVOPtr& current, const ZippoVOPtr& next) {
    if (tipView) {
        const double homeY = tipView->y();
        auto tip = tipView;
        // The tip rises by 10 while it fades in over 1; the fade-out waits until 2, so the two
        // alpha tweens do not overlap.
        rt::Tween::to(tip, 1, {{"alpha", 1}, {"y", homeY - 10}}, {.ease = rt::ease::backIn});
        rt::Tween::to(tip, 1, {{"alpha", 0}}, {.delay = 2, .ease = rt::ease::backIn, .onComplete = [tip, homeY] {
                                                   tip->setY(homeY);
                                                   tip->setAlpha(0);
                                               }});
    }
    setData(current, next);
}

// Needs the new level in _currentVO, as the old values are worked out backwards from it. A shorter
// list of gains is accepted, and entries beyond the sixth are ignored.
void ZippoLevelUpMediator::upPropertyEffect(const std::vector<int32_t>& gains) {
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (!page || !_currentVO) return;
    const auto now = zippo::stats(*_currentVO);
    for (size_t i = 0; i < std::min<size_t>(6, gains.size()); ++i) {
        const auto& value = currentValues[i];
        // A stat without a gain gets neither a rising number, a glow nor a roll.
        if (gains[i] <= 0 || !value) continue;
        // The rising number starts at the right end of the written text, not of the field.
        const double x = value->x() + value->textWidth(), y = value->y() + 5;
        TextTool::tweenTextField("+" + std::to_string(gains[i]), page, x, y, x, y - 12, 1);
        EffectUtils::glow(value, 0.2, {.color = 0xff6600, .repeat = 5, .blurX = 5, .blurY = 5, .strength = 800});
        // Rolls from the value before the gain: with 120 now and a gain of 20 it runs from 100 to
        // 120.
        ScrollTextTool::scroll(value, now[i] - gains[i], now[i], 1);
    }
}

// Reads the levels from the proxy and not from this page's members, so it shows the proxy's values
// even if setData has not run with them.
void ZippoLevelUpMediator::updateForceValue() {
    auto proxy = rt::find<ZippoProxy>();
    if (!hasComponent() || !proxy || !proxy->currentZippo) return;
    if (proxy->nextZippo) {
        rollPowerText(proxy->currentZippo->totalPoint);
        rollBig(proxy->nextZippo->totalPoint * fighters(), 1);
    } else {
        if (currentFightingValueText) {
            rt::Tween::killTweensOf(currentFightingValueText);  // a running roll would write it again
            currentFightingValueText->setText("");
        }
        rollBig(proxy->currentZippo->totalPoint, 1);
    }
}

void ZippoLevelUpMediator::rollPowerText(int32_t to) {
    if (!currentFightingValueText) return;
    auto field = currentFightingValueText;
    // The callback holds the field itself and not the mediator, so a roll still running does not
    // depend on this object.
    TextTool::rollNumber(field, powerShown_, to, 0.5, 0, [field](int64_t v) { field->setHtmlText(powerText(v)); });
    powerShown_ = to;
}

// Replays the big number up to the last target without changing bigShown_. setData has to come
// first, or the target is still 0.
void ZippoLevelUpMediator::scrollNum() {
    if (!bigNumber) return;
    bigNumber->scroll(0, bigShown_, 0.5);
    isFirst = false;
}

void ZippoLevelUpMediator::rollBig(int32_t to, double seconds) {
    if (!bigNumber) return;
    // The roll starts at the previous target, so bigShown_ is overwritten only after it has been
    // passed on.
    bigNumber->scroll(bigShown_, to, seconds);
    bigShown_ = to;
}

// Looks for the row priced in GOLD; a missing mall, item or row gives 0, which makes totalMoney 0
// as well.
int32_t ZippoLevelUpMediator::unitPrice(const ItemVoPtr& item) {
    auto mall = rt::find<MallProxy>();
    const MallItemVoPtr goods = mall && item ? mall->findByItemId(item->id, GOLD) : nullptr;
    return goods ? goods->price : 0;
}

void ZippoLevelUpMediator::resourceLink() {
    if (!getText2) return;
    auto battle = rt::find<ResourceBattleProxy>();
    const std::string text = ClientText::get(TEXT_RES_LINK);
    // Only this branch writes an anchor, so the text can raise a link event just while a reward is
    // waiting. Without the proxy the link is grey with its tooltip.
    if (battle && battle->checkCopyHasAward(RES_SITE)) {
        getText2->setHtmlText("<a href='event:2'>" + text + "</a>");
        ButtonTool::setBtnEnadled(*getText2, true);
        ToolTip::unregister(*getText2);
        return;
    }
    getText2->setHtmlText(text);
    ButtonTool::setBtnEnadled(*getText2, false);
    ToolTip::register_(*getText2, ClientText::get(TEXT_RES_TIP));
}

GAME_MEDIATOR(ZippoLevelUpMediator)
