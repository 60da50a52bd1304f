/*
 * Runs one tab of a board: it binds the skin once, redraws from TechnologyProxy and turns taps on
 * items into requests. setViewComponent has to succeed first, since hasComponent_ gates update,
 * success, fail and dispose. An accepted tap fills selectedItem_; with a show, isPlaying_ locks
 * the items, calcDone sends the request, and success or fail releases both. The increase fields
 * are shared by the hover, reply and award code, so the last writer wins.
 */
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"

#include <charconv>

#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/TransformTabKit.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/BubbleDialogueTool.h"
#include "tool/ButtonTool.h"
#include "tool/ClipPlayerTool.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/TextTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/technology/EnergyTransformParts.h"
#include "view/technology/TechnologyItem.h"

namespace {

using namespace transformtab;  // the player, the figure and the text steps both tabs use

// A field holding nothing but line breaks counts as empty.
bool emptyField(const rt::TextField& field) { return field.text().find_first_not_of("\r\n") == std::string::npos; }

// Reads the number at the start of the field: "120\n" gives 120. Text that does not begin with a
// number, or one too large for 32 bits, gives 0.
int32_t shownNumber(const rt::TextField& field) {
    int32_t n = 0;
    const std::string& t = field.text();
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}

// A missing entry, or one that does not begin with a number, gives 0, so callers need no check for
// an empty list.
int32_t firstValue(const std::vector<std::string>& values, size_t at = 0) {
    int32_t n = 0;
    if (at < values.size()) std::from_chars(values[at].data(), values[at].data() + values[at].size(), n);
    return n;
}

}  // namespace

EnergyTransformMediator::EnergyTransformMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : TransformTab(std::move(name), NAME, TEXTS) {
    if (view) setViewComponent(std::move(view));
    expose("firstItem", [this]() -> rt::Exposable* { return techItems_[0].get(); });
}

std::vector<std::string> EnergyTransformMediator::listNotificationInterests() const {
    return {EventConst::ENERGY_TRANSFORM_UPDATE, EventConst::SELF_CREATE_ID_UPDATE};
}

// The redraw is dropped until the tab is built. For a new figure the general comes from the note,
// not from self(), and an empty one leaves the old picture.
void EnergyTransformMediator::handleNotification(const rt::Notification& note) {
    if (note.is(EventConst::ENERGY_TRANSFORM_UPDATE)) {
        if (hasComponent_) update();
    } else if (const GeneralVOPtr* general = note.body(EventConst::SELF_CREATE_ID_UPDATE)) {
        if (model && *general) model->setUrl(figureUrl(*general));
    }
}

std::string EnergyTransformMediator::modelUrl() const { return figureUrl(asGeneral(self())); }

// hasComponent_ is set on the last line only, so a view that is null or no container leaves the
// tab unbuilt and a later call can try again.
void EnergyTransformMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    if (hasComponent_ || !view) return;
    rt::Mediator::setViewComponent(view);
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(view);
    if (!page) return;
    const boardkit::Parts parts(page.get(), NAME);

    for (size_t i = 0; i < ITEMS; ++i) {
        const std::string n = std::to_string(i + 1);
        if (auto skin = parts.child("item" + n)) {
            auto item = TechnologyItem::inPlace(skin);
            techItems_[i] = item;
            TechnologyItem* raw = item.get();
            listeners_.listen(*item, TechnologyItem::ITEM_CLICK, [this, raw](rt::Event&) { itemTap(*raw); });
            listeners_.listen(*item, TechnologyItem::ITEM_OVER, [this, raw](rt::Event&) { itemOver(*raw); });
            listeners_.listen(*item, TechnologyItem::ITEM_OUT, [this](rt::Event&) { itemOut(); });
        }
    }
    bindRows(parts);
    costText = parts.text("costText");
    costIcon = parts.child("costIcon");
    finalAwardBtn = parts.child("finalAwardBtn");
    bindTip(parts);
    tip2 = parts.child("tip2_mc");
    if (tip2) tip2Label = boardkit::child<rt::TextField>(tip2.get(), "label", NAME);
    cbSkin = parts.child("cbSkin");
    marketLogo = parts.child("marketValueLogo");

    energyBar = rt::make<EnergyBar>();
    energyBar->setPosition(588, 200);
    page->addChild(energyBar);
    dravik = rt::make<DravikRole>();
    dravik->setPosition(300, 190);
    page->addChild(dravik);
    listeners_.listen(*dravik, DravikRole::CALC_DONE, [this](rt::Event&) { calcDone(); });
    model = rt::make<ImageComponent>();
    model->isCenterBottom = true;
    model->setAutoDispose(true);
    model->setPosition(660, 378);
    page->addChild(model);
    // modelUrl is called when the timer fires, 300 ms after the build, so it reads the player's
    // general as it stands then.
    modelTimer_.after(MODEL_DELAY_MS, [this] { showModel(); });

    if (finalAwardBtn) {
        listeners_.listen(*finalAwardBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { awardTap(); });
        listeners_.listen(*finalAwardBtn, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { awardOver(); });
        listeners_.listen(*finalAwardBtn, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { awardOut(); });
    }

    // Takes over a clip of the skin as a player, parked hidden and paused until playEffect starts
    // it; the end of its timeline parks it again. The listener holds a raw pointer, because a
    // shared one kept by the player it listens to would stop that player from being freed.
    auto effect = [&](const char* name) {
        auto player = ClipPlayerTool::inPlace(parts.as<rt::MovieClip>(name), name, EFFECT_FPS);
        if (!player) return player;
        toFront(player);
        player->setPaused(true);
        player->setVisible(false);
        auto* raw = player.get();
        listeners_.listen(*player, rt::LabelEvent::TIMELINE_END, [raw](rt::Event&) {
            raw->setVisible(false);
            raw->setPaused(true);
        });
        return player;
    };
    successEffect = effect("success_effect");
    failEffect = effect("fail_effect");

    addBattleDigits(*page);
    addAutoBox();
    boardkit::setShown(tip2, false);
    toFront(tip);  // the bubbles over the parts added here
    toFront(tip2);
    if (marketLogo) MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_ERGY_TRANSFORM, marketLogo);
    hasComponent_ = true;
}

void EnergyTransformMediator::showModel() {
    if (model) model->setUrl(modelUrl());
}

// Items are hidden first and shown again one by one, so a slot without an entry stays hidden. The
// steps after the list run even without a TechnologyProxy.
void EnergyTransformMediator::update() {
    if (!hasComponent_) return;
    auto proxy = rt::find<TechnologyProxy>();
    for (const auto& item : techItems_)
        if (item) item->setVisible(false);
    if (proxy) {
        auto gates = rt::find<MapGateProxy>();
        const int32_t maxNote = gates ? gates->maxNote : 0;
        const auto shown = proxy->technologies();
        for (size_t p = 0; p < shown.size() && p < ITEMS; ++p) {
            const TechnologyVOPtr& entry = shown[p];
            // Strictly below: with maxNote 13 an entry of gate 12 is open and one of gate 13 is
            // not. The flag is set before setData, so the item receives an entry already brought
            // up to date.
            entry->isOpen = entry->gateID < maxNote;
            if (const auto& item = techItems_[p]) {
                item->setVisible(proxy->isTotalLv == TechnologyProxy::AWARD_NONE);
                item->setData(entry);
            }
            setText(labels[p], entry->name + ":");
            drawProgress(p, *entry);
        }
    }
    checkVipOpen();
    handleBattle();
    drawFinalAward();
    startHelpBubble();
}

// The field's own text serves as the old value: "120" against 150 rolls up from 120, while an
// empty field or an unchanged number is written straight. A field that reads 0 is not empty and
// rolls too.
void EnergyTransformMediator::drawProgress(size_t line, const TechnologyVO& entry) {
    const auto& field = texts[line];
    if (!field) return;
    const int32_t now = int32_t(entry.currentProgress);
    if (!emptyField(*field) && shownNumber(*field) != now) {
        // The glow first: starting it stops every tween of the field.
        EffectUtils::glow(field, 0.2, {.color = ORANGE, .repeat = 5, .blurX = 5, .blurY = 5, .strength = 800});
        ScrollTextTool::scroll(field, shownNumber(*field), now, ROLL_S);
    } else {
        field->setText(std::to_string(now));
    }
}

void EnergyTransformMediator::drawCost(const TechnologyVO& entry) {
    if (costText) costText->setHtmlText(costHtml(entry.cost, entry.moneyIsEnough));
}

// The increase fields are cleared before the checks, so an item without data, or with an increase
// of 0 or less, leaves them blank. A first addPoint of "15" puts "↑15" in that item's row only.
void EnergyTransformMediator::drawIncrease(const TechnologyItem& item) {
    for (const auto& t : addTexts) setText(t, "");
    if (!item.data()) return;
    const int32_t increase = firstValue(item.data()->addPoint);
    if (increase <= 0) return;
    for (size_t i = 0; i < ITEMS; ++i)
        if (techItems_[i].get() == &item) setText(addTexts[i], "↑" + std::to_string(increase));
}

void EnergyTransformMediator::itemOver(TechnologyItem& item) {
    if (!item.data()) return;
    drawCost(*item.data());
    drawIncrease(item);
}

void EnergyTransformMediator::itemOut() {
    if (!costText) return;
    costText->setText("0");
    EffectUtils::removeGlow(costText);
}

// An item short of votes brings its notice even while a show runs; any other refused tap passes
// silently.
void EnergyTransformMediator::itemTap(TechnologyItem& item) {
    if (item.state() != TechnologyItem::STUDIABLE || isPlaying_) {
        if (item.state() == TechnologyItem::SHORT) shortOfVotes();
        return;
    }
    for (const auto& other : techItems_)
        if (other) other->setSelected(false);
    item.setSelected(true);
    // The handler gets a reference, so the shared pointer is looked up in techItems_;
    // selectedItem_ keeps the choice until the reply comes.
    for (const auto& held : techItems_)
        if (held.get() == &item) selectedItem_ = held;
    energyBar->reset();
    const TechnologyVOPtr entry = item.data();
    if (entry && entry->isShow == 1) {
        isPlaying_ = true;
        energyBar->charge();
        dravik->calc();
        return;
    }
    // Without a show the request goes out as plain STUDY, whatever the auto box says, and
    // isPlaying_ stays false.
    if (auto proxy = rt::find<TechnologyProxy>(); proxy && entry) proxy->lvUp(entry->id, TechnologyProxy::STUDY);
}

// The event brings no item, so the one chosen in itemTap is read back from selectedItem_; taps
// cannot change it while isPlaying_ is set.
void EnergyTransformMediator::calcDone() {
    auto proxy = rt::find<TechnologyProxy>();
    if (!proxy || !selectedItem_ || !selectedItem_->data()) return;
    const bool autoStudy = autoBox && autoBox->selected();
    proxy->lvUp(selectedItem_->data()->id, autoStudy ? TechnologyProxy::STUDY_AUTO : TechnologyProxy::STUDY);
}

// Cost and increase are drawn while selectedItem_ is still set, as they need its data.
// hideFailBubble does more than hide: it also starts the help bubble again and reloads the model
// picture.
void EnergyTransformMediator::success() {
    if (!hasComponent_) return;
    if (selectedItem_) {
        if (selectedItem_->data()) {
            drawCost(*selectedItem_->data());
            drawIncrease(*selectedItem_);
        }
        selectedItem_->setSelected(false);
        selectedItem_.reset();
    }
    isPlaying_ = false;
    dravik->success();
    energyBar->fill();
    hideFailBubble();
    playEffect(successEffect);
}

// The failure clip and bubble appear only for an entry with enough money; without it the cost is
// redrawn, the selection dropped and the show ended, and nothing more.
void EnergyTransformMediator::fail() {
    if (!hasComponent_) return;
    if (selectedItem_) {
        const TechnologyVOPtr entry = selectedItem_->data();
        if (entry) drawCost(*entry);
        selectedItem_->setSelected(false);
        if (entry && entry->moneyIsEnough) {
            playEffect(failEffect);
            showFailBubble();
        }
        selectedItem_.reset();
    }
    isPlaying_ = false;
    dravik->fail();
    energyBar->empty();
}

void EnergyTransformMediator::playEffect(const std::shared_ptr<rt::ClipPlayer>& effect) {
    if (!effect) return;
    effect->setVisible(true);
    effect->setPaused(false);
    effect->playToEnd("start");
}

// With AWARD_NONE the items are on show and the button hides. Otherwise the cost has to be
// strictly below the votes: a cost of 500 is not covered by 500 votes but is by 501.
void EnergyTransformMediator::drawFinalAward() {
    auto proxy = rt::find<TechnologyProxy>();
    if (!finalAwardBtn || !proxy) return;
    const uint32_t state = proxy->isTotalLv;
    if (state == TechnologyProxy::AWARD_NONE) {
        finalAwardBtn->setVisible(false);
        return;
    }
    const TechnologyVOPtr award = proxy->finalAward();
    drawAwardButton(award ? award->desc : "", state == TechnologyProxy::AWARD_CLAIMABLE,
                    int64_t(proxy->awardFinalCost) < votes(), proxy->awardFinalCost);
}

// mouseChildren doubles as the button's enabled mark, and a button that is no container counts as
// disabled. The claim names no item, hence the id 0.
void EnergyTransformMediator::awardTap() {
    auto proxy = rt::find<TechnologyProxy>();
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(finalAwardBtn.get());
    if (!proxy || !box || !box->mouseChildren()) return;  // greyed: the tooltip only
    if (proxy->isTotalLv == TechnologyProxy::AWARD_CLAIMABLE) proxy->lvUp(0, TechnologyProxy::CLAIM);
}

void EnergyTransformMediator::awardOver() {
    auto proxy = rt::find<TechnologyProxy>();
    const TechnologyVOPtr award = proxy ? proxy->finalAward() : nullptr;
    if (!award) return;
    for (size_t n = 0; n < ITEMS && n < award->addPoint.size(); ++n)
        setText(addTexts[n], "↑" + award->addPoint[n] + "\n");
}

void EnergyTransformMediator::awardOut() {
    for (const auto& t : addTexts) setText(t, "");
}

void EnergyTransformMediator::handleBattle() {
    auto proxy = rt::find<TechnologyProxy>();
    if (proxy) rollBattle(proxy->battlePower);
}

// The first callback fills and shows the bubble, the second takes it down after 3000 ms. The help
// bubble shares the key, so hideFailBubble has to start it again.
void EnergyTransformMediator::showFailBubble() {
    BubbleDialogueTool::show(
        NAME, 0,
        [this] {
            if (tip2Label) tip2Label->setHtmlText(boardkit::text(TEXT_FAIL));
            boardkit::setShown(tip2, true);
        },
        FAIL_MS, [this] { hideFailBubble(); });
}

void EnergyTransformMediator::hideFailBubble() {
    boardkit::setShown(tip2, false);
    startHelpBubble();
    showModel();
}

// The parts and hasComponent_ stay, because the view is handed over once and the next update draws
// on the same parts.
void EnergyTransformMediator::dispose() {
    if (!hasComponent_) return;
    for (const auto& item : techItems_)
        if (item) item->rewindMark();
    BubbleDialogueTool::clear(NAME);
    hideFailBubble();
}

GAME_MEDIATOR(EnergyTransformMediator)
