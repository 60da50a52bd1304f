/*
 * Runs a page for one line of grenade levels: it shows a level, sends the upgrade and plays a
 * looping explosion with rising damage numbers. showPage is the centre of the paging; it takes the
 * row through takeRow, then fills the labels, button and arrows from it. The explosion is a cycle:
 * playCycle starts the bomb, the end of its "start" label sets off the pooled clip, that clip's
 * "stop" event calls exploded, and a timer leads back to playCycle. startEffect opens this cycle
 * and stopEffect ends it, with running_ telling the callbacks whether to go on. init must have
 * built the page first.
 */
#include "GameMvc/Mediator/department/GrenadeLineMediator.h"

#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Event.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ButtonTool.h"
#include "tool/ClipPlayerTool.h"
#include "tool/ObjectPool.h"
#include "tool/ResourceTool.h"
#include "tool/StringTool.h"
#include "tool/TextTool.h"
#include "view/ToolTip/TipText.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ImageComponent.h"

namespace {

// False both when the library was never requested and when it is still loading; startEffect then
// gives up without waiting for it.
bool bombLibraryLoaded() {
    auto loader = rt::AssetQueue::get().findLoader(GrenadeLineMediator::BOMB_LIBRARY);
    return loader && loader->completed();
}

// One pool per class name, so a clip must go back under the name it was taken with. The factory
// holds its own copy of the name, as it can run after this call has returned.
ObjectPool<rt::MovieClip>& clipPool(const std::string& className) {
    return ObjectPool<rt::MovieClip>::getPoolByKey(className, [className]() -> std::shared_ptr<rt::MovieClip> {
        auto clip = ResourceTool::getClass(GrenadeLineMediator::BOMB_LIBRARY, className).createAs<rt::MovieClip>();
        if (clip) {
            // Keeps the explosion from catching mouse events meant for the page beneath it.
            clip->setMouseEnabled(false);
            clip->setMouseChildren(false);
        }
        return clip;
    });
}

}  // namespace

// Turns hundredths of a percent into text without trailing zeros: 1200 gives "12%", 1250 gives
// "12.5%" and 1205 gives "12.05%".
std::string GrenadeLineMediator::rateText(uint32_t rate) {
    std::string s = std::to_string(rate / 100);
    if (const uint32_t cents = rate % 100) {
        s += '.';
        s += char('0' + cents / 10);
        if (cents % 10) s += char('0' + cents % 10);
    }
    return s + "%";
}

// Puts the damage, coloured with HIGHLIGHT, in place of "{p}" in the client text.
std::string GrenadeLineMediator::describe(uint32_t textId, uint32_t damage) {
    return StringTool::replace(boardkit::text(textId), "{p}",
                               StringTool::getColorStr(std::to_string(damage), HIGHLIGHT), true);
}

GrenadeLineMediator::~GrenadeLineMediator() {
    // The rise tweens move these texts, so they are ended before the mediator goes.
    for (const auto& t : damage_) rt::Tween::killTweensOf(t);
}

void GrenadeLineMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    if (hasComponent()) return;
    ComponentBaseMediator::init(std::move(view));
    skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (!skin) return;
    const char* owner = pageName();
    const boardkit::Parts parts(skin.get(), owner);

    btn = parts.child("btn");
    nextBtn = parts.child("nextBtn");
    preBtn = parts.child("preBtn");
    expLabel = parts.text("expLabel");
    nextLvLabel = parts.text("nextLvLabel");
    currentLvLabel = parts.text("currentLvLabel");
    desc = parts.text("desc");
    hurtLabel = parts.text("hurtLabel");
    boardkit::setShown(nextLvLabel, false);

    picture = rt::make<ImageComponent>();
    picture->setPosition(40, 60);
    // Index 1 does not exist in an empty container, so the picture goes to 0 there.
    skin->addChildAt(picture, skin->numChildren() > 0 ? 1 : 0);  // over the tab's backdrop

    if (btn) {
        ButtonTool::addLabel(*btn, boardkit::text(TEXT_UPGRADE));
        listeners_.listen(*btn, rt::MouseEvent::CLICK, [this](rt::Event&) { upgradeTap(); });
        // The label with the next level's gain is visible only while the pointer is over the
        // upgrade button.
        listeners_.listen(*btn, rt::MouseEvent::ROLL_OVER,
                          [this](rt::Event&) { boardkit::setShown(nextLvLabel, true); });
        listeners_.listen(*btn, rt::MouseEvent::ROLL_OUT,
                          [this](rt::Event&) { boardkit::setShown(nextLvLabel, false); });
    }
    if (nextBtn) listeners_.listen(*nextBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { showPage(page_ + 1); });
    if (preBtn)
        listeners_.listen(*preBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            // page_ is unsigned; without the test, page 0 would step to 4294967295.
            if (page_ > 1) showPage(page_ - 1);
        });
    if (expLabel) {
        ToolTip::register_(*expLabel, boardkit::text(expTip()));
        listeners_.listen(*expLabel, rt::TextEvent::LINK, [this](rt::Event& e) { linkTapped(e); });
    }

    effect = ClipPlayerTool::inPlace(parts.as<rt::MovieClip>("effect"), "effect", EFFECT_FPS);
    if (effect) {
        effect->setMouseEnabled(false);
        effect->gotoAndStop(1);
    }
    grenadeBomb = ClipPlayerTool::inPlace(parts.as<rt::MovieClip>("grenadeBomb"), "grenadeBomb", BOMB_FPS);
    if (grenadeBomb) {
        // The bomb stays still until startEffect lifts the pause.
        grenadeBomb->setPaused(true);
        listeners_.listen(*grenadeBomb, rt::LabelEvent::LABEL_END, [this](rt::Event& e) {
            // Only the end of "start" sets off the explosion; the end of "over" passes here
            // without effect. clip_ is null once releaseClip has run.
            auto* end = e.as<rt::LabelEvent>();
            if (end && end->label == "start" && clip_) clip_->play();
        });
    }
    // One hidden text for each damage point. exploded pairs the texts with damagePoints() by
    // index, so that list must keep its length and order after init.
    for (const auto& [x, y] : damagePoints()) {
        auto t = TextTool::text({.color = RED, .size = 20, .autoSize = "center", .align = "center"});
        t->setPosition(x, y);
        t->setHeight(25);
        t->setVisible(false);
        skin->addChild(t);
        damage_.push_back(t);
    }
}

void GrenadeLineMediator::showPage(uint32_t level) {
    // takeRow comes before any change to the page, so a refused level leaves page_ and the labels
    // as they were.
    if (!hasComponent() || !takeRow(level)) return;
    page_ = level;
    const bool ownLevel = level == playerLevel();
    const std::string word = boardkit::text(levelWord());
    boardkit::setHtml(currentLvLabel, "<b>Lv" + std::to_string(level) + "  " + word + "</b>");
    const std::string gain = nextGain();
    // An empty gain means there is nothing to announce for the next level, and the label is
    // blanked.
    boardkit::setHtml(nextLvLabel, gain.empty() ? ""
                                                : "<b>" + StringTool::getColorStr("↑", RED) + "Lv" +
                                                      std::to_string(level + 1) + "  " + word + gain + "</b>");
    const uint32_t maxExp = rowMaxExp();
    const uint32_t exp = playerExp();
    // The same field serves two purposes: experience on the player's own level, and a link back to
    // it on any other.
    boardkit::setHtml(expLabel, ownLevel ? experienceLine(exp, maxExp)
                                         : "<a href=\"event:return\">" +
                                               StringTool::getColorStr(boardkit::text(TEXT_RETURN), GREEN) + "</a>");
    drawPage(ownLevel);
    if (btn) {
        // Upgrading is possible only from the player's own level; on other pages the button is
        // disabled and its tip says why.
        ButtonTool::setBtnEnadled(*btn, ownLevel && GrenadeProxy::ready(exp, maxExp));
        if (!ownLevel) ToolTip::register_(*btn, boardkit::text(TEXT_ELSEWHERE));
        else if (exp < maxExp) ToolTip::register_(*btn, boardkit::text(shortTip()));
        else {
            // With enough experience no reason is left to explain, so the tip from an earlier page
            // has to be removed.
            ToolTip::unregister(*btn);
            TipText::set(*btn, "");
        }
    }
    if (picture) picture->setUrl(picturePath());
    boardkit::setShown(nextBtn, level < rowCount());
    boardkit::setShown(preBtn, level > 1);
}

void GrenadeLineMediator::linkTapped(rt::Event&) { setDataByPage(playerLevel()); }

void GrenadeLineMediator::upgradeTap() {
    // The conditions are tested again at the tap, since the experience may have changed after the
    // page was drawn.
    if (page_ == 0 || page_ != playerLevel() || !GrenadeProxy::ready(playerExp(), rowMaxExp())) return;
    if (auto proxy = rt::find<GrenadeProxy>()) proxy->upgrade(lineType());
}

void GrenadeLineMediator::playEffect() {
    if (!effect) return;
    effect->setVisible(true);
    effect->setPaused(false);
    effect->playToEnd("");
}

void GrenadeLineMediator::startEffect() {
    if (!hasComponent() || !grenadeBomb) return;
    if (!bombLibraryLoaded()) return;
    const std::string className = explosionClass();
    if (className.empty()) return;
    auto clip = clipPool(className).getObject();
    if (!clip) return;
    // The new clip is taken before the old one goes back, so a failed request leaves the current
    // explosion in place and the pool cannot hand out the very clip being replaced.
    releaseClip();
    clip_ = clip;
    clipClass_ = className;
    clip_->gotoAndStop(1);
    // This "stop" event drives the cycle; without it the damage numbers would not appear and the
    // bomb would not start again.
    clipListeners_.listen(*clip_, "stop", [this](rt::Event&) { exploded(); });
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(
            boardkit::child(grenadeBomb->clip().get(), "bomb", pageName()).get()))
        box->addChild(clip_);
    // Must be set before the cycle starts, because exploded ignores the clip's event while it is
    // false.
    running_ = true;
    grenadeBomb->setPaused(false);
    playCycle();
}

void GrenadeLineMediator::playCycle() {
    grenadeBomb->setVisible(true);
    // The clip has played through in the previous round, so it is rewound and waits for the end of
    // "start".
    if (clip_) clip_->gotoAndStop(1);
    grenadeBomb->play("start", 1);
    grenadeBomb->queue("over", 1);
}

void GrenadeLineMediator::exploded() {
    if (!running_) return;
    grenadeBomb->setVisible(false);
    for (size_t i = 0; i < damage_.size(); ++i) {
        const auto& t = damage_[i];
        const auto point = damagePoints()[i];
        // The last tween left the text RISE_PX higher, so each round puts it back on its point;
        // otherwise the numbers would climb further every time.
        t->setPosition(point.first, point.second);
        t->setVisible(true);
        rt::Tween::to(t, RISE_S, {{"y", point.second - RISE_PX}});
    }
    // The numbers stay up until PAUSE_MS has passed, and then the next round begins unless the
    // effect was stopped.
    riseTimer_.after(PAUSE_MS, [this] {
        for (const auto& t : damage_) t->setVisible(false);
        if (running_) playCycle();
    });
}

void GrenadeLineMediator::showDamage(const std::string& text) {
    for (const auto& t : damage_) t->setText(text);
}

void GrenadeLineMediator::releaseClip() {
    if (!clip_) return;
    // The clip may be reused elsewhere, so it goes back to the pool without this listener, stopped
    // and detached from its parent; otherwise its next "stop" would call exploded here.
    clipListeners_.clear();
    clip_->stop();
    if (auto* parent = clip_->parent()) parent->removeChild(clip_.get());
    // clipClass_ names the pool the clip came from and may be cleared only after this call.
    clipPool(clipClass_).returnObject(clip_);
    clip_.reset();
    clipClass_.clear();
}

void GrenadeLineMediator::stopEffect() {
    running_ = false;
    // Cancels the pending next round, which would otherwise fire after the stop.
    riseTimer_.stop();
    for (const auto& t : damage_) {
        rt::Tween::killTweensOf(t);
        t->setVisible(false);
    }
    if (grenadeBomb) {
        grenadeBomb->setPaused(true);
        // exploded hides the bomb, so a stop during the pause has to show it again.
        grenadeBomb->setVisible(true);
    }
    releaseClip();
}
