/*
 * Runs a tab where the player picks a node, charges an injection and sends its size to
 * PotentialProxy. The path is a chain of callbacks: itemClick selects and starts the bar,
 * lunchClick locks the tab, the bar's CHANGE sets off the assistant, whose launch starts the
 * injection clip, and the end of that clip sends the request. success then plays its own clip,
 * whose end unlocks the tab and restarts the bar. selectedItem_ and isStudying_ carry the state
 * across these steps, and stopInjectionAnimation clears both. setViewComponent has to succeed
 * before update, success or dispose do anything.
 */
#include "GameMvc/Mediator/department/GenTransformMediator.h"

#include <charconv>
#include <cmath>

#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/TransformTabKit.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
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
#include "tool/bitmap/BitmapAnimation.h"
#include "tool/bitmap/BitmapText.h"
#include "tool/bitmap/BitmapUtil.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/potential/InjectionBar.h"
#include "view/potential/PotentialItem.h"

namespace {

using namespace transformtab;  // the player, the figure and the text steps both tabs use

// Gives 0 for empty or non-numeric text and stops at the first other character, so "250\n" gives
// 250. drawValue relies on the 0 for a field not filled yet.
int32_t number(std::string_view text) {
    int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

bool enabled(const std::shared_ptr<rt::DisplayObject>& button) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    return box && box->mouseChildren();
}

}  // namespace

GenTransformMediator::GenTransformMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : TransformTab(std::move(name), NAME, TEXTS) {
    if (view) setViewComponent(std::move(view));
    expose("firstCell", [this]() -> rt::Exposable* { return items_[0].get(); });
}

void GenTransformMediator::showRole() {
    if (role) role->setUrl(roleUrl());
}

std::string GenTransformMediator::roleUrl() const { return figureUrl(asGeneral(self())); }

std::vector<std::string> GenTransformMediator::listNotificationInterests() const {
    return {EventConst::SELF_CREATE_ID_UPDATE};
}

void GenTransformMediator::handleNotification(const rt::Notification& note) {
    if (const GeneralVOPtr* general = note.body(EventConst::SELF_CREATE_ID_UPDATE))
        if (role && *general) role->setUrl(figureUrl(*general));
}

void GenTransformMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    if (hasComponent_ || !view) return;
    rt::Mediator::setViewComponent(view);
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(view);
    if (!page) return;
    const boardkit::Parts parts(page.get(), NAME);

    costIcon = parts.child("costIcon");
    if (costIcon) ToolTip::register_(*costIcon, boardkit::text(TEXT_VOTES));
    for (size_t i = 0; i < ITEMS; ++i) {
        const std::string n = std::to_string(i + 1);
        if (auto skin = parts.child("item" + n)) {
            auto item = PotentialItem::inPlace(skin);
            items_[i] = item;
            PotentialItem* raw = item.get();
            std::weak_ptr<PotentialItem> weak = item;
            // itemClick stores its item in selectedItem_ and so needs a shared pointer. The
            // listener holds a weak one, since a shared one would make the item own itself through
            // its own listener.
            listeners_.listen(*item, PotentialItem::ITEM_CLICK, [this, weak](rt::Event&) { itemClick(weak.lock()); });
            listeners_.listen(*item, PotentialItem::ITEM_DOWN, [this, raw](rt::Event&) { itemDown(*raw); });
            listeners_.listen(*item, PotentialItem::LUNCH_CLICK, [this, weak](rt::Event&) { lunchClick(weak.lock()); });
            listeners_.listen(*item, rt::MouseEvent::ROLL_OVER, [this, raw](rt::Event&) { itemOver(*raw); });
            listeners_.listen(*item, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { itemOut(); });
        }
    }
    bindRows(parts);
    if (auto barSkin = parts.child("injection_mc")) {
        injectionBar = std::make_shared<InjectionBar>(barSkin);
        listeners_.listen(*injectionBar, InjectionBar::CHANGE, [this](rt::Event&) { injectionChange(); });
        listeners_.listen(*injectionBar, InjectionBar::POSITION_CHANGE, [this](rt::Event&) {
            if (!inflateMc || inflateMc->totalFrames() == 0) return;
            // An earlier injection leaves the sequence "inject" set, so the full one is put back
            // before the bar's position is used as a frame number.
            if (inflateMc->sequence() != BitmapAnimation::ALL) inflateMc->setSequence(BitmapAnimation::ALL);
            inflateMc->gotoAndStop(injectionBar->position());
        });
    }
    finalAwardBtn = parts.child("finalAwardBtn");
    if (finalAwardBtn) {
        listeners_.listen(*finalAwardBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { awardTap(); });
        listeners_.listen(*finalAwardBtn, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { awardOver(); });
        listeners_.listen(*finalAwardBtn, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) {
            for (const auto& t : addTexts) setText(t, "");
        });
    }
    bindTip(parts);
    costText = parts.text("costText");
    descText = parts.text("descText");
    cbSkin = parts.child("cbSkin");
    marketLogo = parts.child("marketValueLogo");

    buildAnimations(*page);

    addBattleDigits(*page);
    addAutoBox();
    toFront(tip);  // the bubble over the parts added here

    showRole();
    // Doubles as the first draw, with blank increases and a cost of 0, so it has to come after the
    // texts and the icon are bound.
    itemOut();
    if (marketLogo) MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_GEN_TRANSFORM, marketLogo);
    hasComponent_ = true;
}

// The order of the calls sets the depth: the figure, the injection clip above it, the success
// effect above that and the assistant on top.
void GenTransformMediator::buildAnimations(rt::DisplayObjectContainer& page) {
    auto clip = [&](const char* name) { return boardkit::child<rt::MovieClip>(&page, name, NAME); };
    injectionMc = ClipPlayerTool::inPlace(clip("inject_mc"), "inject_mc", INJECT_FPS);
    if (injectionMc) {
        injectionMc->setPaused(true);
        injectionMc->setMouseEnabled(false);
        injectionMc->setMouseChildren(false);
        // Two labels of this clip are played: "start" for a real injection and "start1" for the
        // run that success starts after a pause. Only the end of the first may send a request.
        listeners_.listen(*injectionMc, rt::LabelEvent::LABEL_END, [this](rt::Event& e) {
            auto* end = e.as<rt::LabelEvent>();
            if (end && end->label == "start") injectEnded();
        });
    }

    // The inflation's frames drawn once, in the clip's place.
    if (auto inflate = clip("inflate_mc")) {
        inflateMc = rt::make<BitmapAnimation>(BitmapUtil::trim(*inflate), INFLATE_FPS);
        inflateMc->setPosition(inflate->x(), inflate->y());
        inflateMc->setMouseEnabled(false);
        inflateMc->setMouseChildren(false);
        if (auto* parent = inflate->parent()) {
            // The index is read while the old clip is still in place: with the clip at 4 the
            // bitmap goes in at 4, the clip moves to 5 and is then removed, so the depth stays the
            // same.
            parent->addChildAt(inflateMc, parent->getChildIndex(inflate.get()));
            parent->removeChild(inflate.get());
        }
        inflateMc->stop();
        if (inflateMc->totalFrames() > 0) inflateMc->gotoAndStop(1);
    }

    role = rt::make<ImageComponent>();
    role->isCenterBottom = true;
    role->setAutoDispose(true);
    role->setPosition(510, 340);
    role->setMouseEnabled(false);
    page.addChild(role);
    if (injectionMc) toFront(injectionMc);  // the injection runs over the figure

    successEffect = ClipPlayerTool::inPlace(clip("success_effect"), "success_effect", EFFECT_FPS);
    if (successEffect) {
        toFront(successEffect);
        successEffect->setPaused(true);
        successEffect->setVisible(false);
        successEffect->setMouseEnabled(false);
        listeners_.listen(*successEffect, rt::LabelEvent::LABEL_END, [this](rt::Event& e) {
            auto* end = e.as<rt::LabelEvent>();
            if (end && end->label == "start") successEnded();
        });
    }

    // Without the strip the list stays empty and npc still exists with no frames, which is why
    // later code tests totalFrames as well as the pointer.
    std::vector<BitmapFrameInfo> frames;
    if (auto strip = rt::getSkinClass(LIBRARY, NPC_CLASS).picture())
        frames = BitmapUtil::cutBitmapData(*strip, 1, NPC_FRAMES);
    npc = rt::make<BitmapAnimation>(frames, NPC_FPS);
    npc->addSequence("launch", 1, NPC_FRAMES, 1);
    npc->stop();
    if (npc->totalFrames() > 0) npc->gotoAndStop(1);
    npc->addFrameScript(NPC_INJECT_FRAME, [this] { injectStarted(); });
    npc->setPosition(352, 110);
    npc->setMouseEnabled(false);
    page.addChild(npc);
}

void GenTransformMediator::update() {
    if (!hasComponent_) return;
    auto proxy = rt::find<PotentialProxy>();
    for (const auto& item : items_)
        if (item) item->setVisible(false);
    setText(descText, "");
    if (proxy) {
        const size_t count = std::min(ITEMS, proxy->nodeCount());
        for (size_t i = 0; i < count; ++i) {
            // Nodes count from 1 and slots from 0, so node 1 goes to items_[0]. An empty record is
            // skipped and its item stays hidden by the loop above.
            const PotentialTreeVoPtr record = proxy->node(int32_t(i + 1));
            if (!record) continue;
            if (const auto& item = items_[i]) {
                item->setVisible(proxy->potentialState == PotentialProxy::STATE_INJECTING);
                item->setData(record);
            }
            setText(labels[i], record->name + ":");
            drawValue(i, record->value);
        }
    }
    checkVipOpen();
    handleBattle();
    drawFinalAward();
    startHelpBubble();
    // The new data may have put the selected node out of reach; the selection and the lock then go
    // together.
    if (selectedItem_ && !selectedItem_->affordable()) stopInjectionAnimation();
}

// Rolls from the number now in the field to the new one: "40" against 55 rolls. A field that is
// empty or reads 0 is written straight, so the first draw does not count up from 0.
void GenTransformMediator::drawValue(size_t slot, int32_t value) {
    const auto& field = texts[slot];
    if (!field) return;
    const int32_t shown = number(field->text());
    if (shown != value && shown != 0) {
        // The glow first: starting it stops every tween of the field.
        EffectUtils::glow(field, 0.2, {.color = ORANGE, .repeat = 5, .blurX = 5, .blurY = 5, .strength = 800});
        ScrollTextTool::scroll(field, shown, value, ROLL_S);
    } else {
        field->setText(std::to_string(value));
    }
}

// Returns ITEMS, one past the last slot, for an item that is not in the row; callers test for it
// before indexing.
size_t GenTransformMediator::slotOf(const PotentialItem& item) const {
    for (size_t i = 0; i < ITEMS; ++i)
        if (items_[i].get() == &item) return i;
    return ITEMS;
}

// Keeps the tab's lock and the selected item's own state in step, so code that drops the selection
// has to call this first.
void GenTransformMediator::setStudying(bool on) {
    isStudying_ = on;
    if (selectedItem_) selectedItem_->setStudying(on);
}

void GenTransformMediator::itemDown(PotentialItem& item) {
    if (!isStudying_) item.press();
}

void GenTransformMediator::itemClick(const std::shared_ptr<PotentialItem>& item) {
    // Refused while an injection is under way: the request at the end of
    // the injection clip takes the node selected then.
    if (!item || !item->data() || isStudying_) return;
    if (!item->affordable()) {
        shortOfVotes();
    } else if (item->capped()) {
        return;
    }
    // A second tap on the node already open must not start the bar over.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->reset();
    for (const auto& other : items_)
        if (other) other->reset();
    selectedItem_ = item;
    item->open();
    if (injectionBar) injectionBar->start();
}

// Puts the lock on before the cost check and takes it off again, with the selection, if the votes
// do not cover the node. Past the check it stays on until successEnded or stopInjectionAnimation,
// and injectionChange goes on when the bar reports CHANGE.
void GenTransformMediator::lunchClick(const std::shared_ptr<PotentialItem>& item) {
    if (isStudying_ || !item) return;
    setStudying(true);
    if (!item->affordable()) {
        setStudying(false);
        stopInjectionAnimation();
        return;
    }
    if (injectionBar) injectionBar->lunch();
}

void GenTransformMediator::injectionChange() {
    // A restart still pending from the last success would otherwise play "start1" over the new
    // injection.
    injectionTime_.stop();
    if (npc && npc->totalFrames() > 0) npc->setSequence("launch");
    else injectStarted();  // no assistant to wait for
}

void GenTransformMediator::injectStarted() {
    if (npc && npc->totalFrames() > 0 && npc->sequence() != "launch") return;  // not the launch's frame 4
    if (inflateMc && inflateMc->totalFrames() > 0) {
        // The inflation runs on from where the bar left it: stopped at frame 12 of 40, it plays 12
        // to 40. The sequence is defined at each injection because its first frame changes, and
        // max keeps that frame from falling below 1.
        inflateMc->addSequence("inject", std::max(1, inflateMc->currentFrame()), inflateMc->totalFrames(), 1);
        inflateMc->setSequence("inject");
    }
    if (injectionMc) {
        injectionMc->setPaused(false);
        injectionMc->play("start", 1);
    } else {
        // Without the clip no label end would arrive, so the request is sent at once.
        injectEnded();
    }
}

void GenTransformMediator::injectEnded() {
    if (injectionMc) injectionMc->setPaused(true);
    auto proxy = rt::find<PotentialProxy>();
    if (!selectedItem_ || !proxy || !injectionBar) return;
    const PotentialTreeVoPtr& record = selectedItem_->data();
    if (!record) return;
    const size_t slot = slotOf(*selectedItem_);
    if (slot >= ITEMS) return;
    const double low = record->addValue[0], high = record->addValue[1];
    // Maps the bar's value onto the node's range and cuts off the fraction: with low 10, high 30
    // and a value of 0.37 this is 0.37 * 20 + 10 = 17.4, sent as 17. A value of 0 gives low and 1
    // gives high.
    const auto value = int32_t(std::trunc(injectionBar->value() * (high - low) + low));
    const bool automatic = autoBox && autoBox->selected();
    // The slot becomes a node number again, hence the + 1. The auto box is read only now, so a
    // tick made during the injection still counts.
    proxy->study(int32_t(slot + 1), value, automatic ? PotentialProxy::STUDY_AUTO : PotentialProxy::STUDY_ONCE);
}

// Shows the result and decides whether the same node goes on. itemOver rewrites the cost and range
// from the node's data; if the node is now too dear or full, the selection is dropped and
// successEnded finds nothing to restart. Otherwise the injection clip runs again after RESTART_MS.
void GenTransformMediator::success() {
    if (!hasComponent_) return;
    if (successEffect) {
        successEffect->setVisible(true);
        successEffect->setPaused(false);
        successEffect->play("start", 1);
    }
    injectionTime_.stop();
    if (!selectedItem_) return;
    itemOver(*selectedItem_);
    if (!selectedItem_->affordable() || selectedItem_->capped()) {
        stopInjectionAnimation();
        // The injections over: the cost shown is the final award's again.
        auto proxy = rt::find<PotentialProxy>();
        if (proxy && proxy->potentialState != PotentialProxy::STATE_INJECTING) drawFinalAward();
        return;
    }
    injectionTime_.after(RESTART_MS, [this] {
        if (!injectionMc) return;
        injectionMc->setPaused(false);
        injectionMc->play("start1", 1);
    });
}

// The lock lasts until the success clip has ended. The bar restarts only if success kept the
// selection and the proxy is still in its injecting state.
void GenTransformMediator::successEnded() {
    setStudying(false);
    auto proxy = rt::find<PotentialProxy>();
    if (selectedItem_ && proxy && proxy->potentialState == PotentialProxy::STATE_INJECTING && injectionBar)
        injectionBar->start();
    if (successEffect) {
        successEffect->setVisible(false);
        successEffect->setPaused(true);
    }
}

void GenTransformMediator::stopInjectionAnimation() {
    if (injectionBar) injectionBar->stop();
    if (injectionMc && injectionMc->paused()) injectionMc->gotoAndStop(1);  // the injection's stream gone
    if (selectedItem_) {
        // The order matters: setStudying reaches the item through selectedItem_, so it has to run
        // before the pointer is dropped. This reset is the item's own; the one two lines down
        // empties the pointer.
        selectedItem_->reset();
        setStudying(false);
        selectedItem_.reset();
        injectionTime_.stop();
    }
    // Covers the case without a selection, where the block above did not run.
    isStudying_ = false;
}

void GenTransformMediator::setCostTip(int32_t cost) {
    if (costIcon) ToolTip::register_(*costIcon, boardkit::text(TEXT_VOTES) + ":" + std::to_string(cost));
}

// Serves the hover and success alike. The increases are cleared first so that only this item's row
// is filled: an addValue of 10 and 30 gives "↑10~30", and a full node gets its notice instead.
void GenTransformMediator::itemOver(const PotentialItem& item) {
    const PotentialTreeVoPtr& record = item.data();
    if (!record) return;
    if (costText) costText->setHtmlText(costHtml(record->cost, record->cost < votes()));
    setCostTip(record->cost);
    for (const auto& t : addTexts) setText(t, "");
    const size_t slot = slotOf(item);
    if (slot >= ITEMS) return;
    if (item.capped()) setText(addTexts[slot], "  " + boardkit::text(TEXT_FULL) + "\n");
    else
        setText(addTexts[slot],
                "↑" + std::to_string(record->addValue[0]) + "~" + std::to_string(record->addValue[1]) + "\n");
}

void GenTransformMediator::itemOut() {
    for (const auto& t : addTexts) setText(t, "");
    if (costText) {
        costText->setText("0");
        EffectUtils::removeGlow(costText);
    }
    setCostTip(0);
}

// The button and the injections exclude each other: while injecting, the button is hidden and the
// cost and its icon are shown. Once the award is on offer the bar is stopped and the cost tip
// carries the award's price.
void GenTransformMediator::drawFinalAward() {
    auto proxy = rt::find<PotentialProxy>();
    if (!finalAwardBtn || !proxy) return;
    const int32_t state = proxy->potentialState;
    if (state == PotentialProxy::STATE_INJECTING) {
        finalAwardBtn->setVisible(false);
        boardkit::setShown(costText, true);
        boardkit::setShown(costIcon, true);
        return;
    }
    const PotentialTreeVoPtr award = proxy->finalAward();
    const bool onOffer = state == PotentialProxy::STATE_OFFERED;
    if (onOffer && injectionBar) injectionBar->stop();
    drawAwardButton(award ? award->desc : "", onOffer, int64_t(proxy->finalAwardCost) <= votes(),
                    proxy->finalAwardCost);
    if (onOffer) setCostTip(proxy->finalAwardCost);
}

void GenTransformMediator::awardTap() {
    auto proxy = rt::find<PotentialProxy>();
    if (!proxy || !enabled(finalAwardBtn)) return;  // greyed: the tooltip only
    // Clears the selection and the lock first, so no node is still selected when the award request
    // goes.
    stopInjectionAnimation();
    proxy->award();
}

// Fills the rows in order, each entry cut to its leading number, so one that is no number shows as
// "↑0". Rows past the end of the list are left as they were.
void GenTransformMediator::awardOver() {
    auto proxy = rt::find<PotentialProxy>();
    const PotentialTreeVoPtr award = proxy ? proxy->finalAward() : nullptr;
    if (!award) return;
    for (size_t n = 0; n < ITEMS && n < award->valueList.size(); ++n)
        setText(addTexts[n], "↑" + std::to_string(number(award->valueList[n])) + "\n");
    if (costText) costText->setHtmlText(costHtml(proxy->finalAwardCost, int64_t(proxy->finalAwardCost) < votes()));
    setCostTip(proxy->finalAwardCost);
}

void GenTransformMediator::handleBattle() {
    auto proxy = rt::find<PotentialProxy>();
    if (proxy) rollBattle(proxy->battlePower);
}

// Drops the selection and the lock, so the next showing starts with no node open. The parts and
// hasComponent_ stay for the next update.
void GenTransformMediator::dispose() {
    if (!hasComponent_) return;
    for (const auto& item : items_)
        if (item) item->rewindMark();
    stopInjectionAnimation();
    BubbleDialogueTool::clear(NAME);
}

GAME_MEDIATOR(GenTransformMediator)
