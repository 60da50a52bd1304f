/*
 * Runs the pub game: hold the girl to charge the bar, let go, and the cup slides along the
 * counter. press() checks counts and gold and starts the timer, tick() moves the bar, release()
 * fixes the frame in pushFrame_, cupStart() and drop() animate, and pushed() sends the result.
 * isPlaying_ blocks a new press from the start of the charge until pushed() or cancelCharge().
 * Tips share one bubble key, so hints and warnings take turns, and hiding one arms the next idle
 * tip.
 */
#include "GameMvc/Mediator/pub/PubMediator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/pub/PubProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/BasicTimer.h"
#include "tool/BubbleDialogueTool.h"
#include "tool/ButtonTool.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapAnimation.h"
#include "tool/bitmap/BitmapUtil.h"
#include "view/Alert.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/NumericStepper.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

constexpr const char* PUSH = "push";

// Reads the leading digits: "12a" gives 12. Empty text, a leading space or a number too large for
// 32 bits gives 0, so callers trim first.
int32_t number(std::string_view text) {
    int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// A missing setting reads as 0.
int32_t setting(std::string_view key) { return number(GameConfigUtild::getValue("pub", key).value_or("")); }

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

int32_t vipLevel() {
    auto player = self();
    return player ? coreOf(*player).vipLevel : 0;
}

std::string withP(uint32_t id, const std::string& p0) { return StringTool::replace(boardkit::text(id), "{p0}", p0); }

// A red glow that rises and falls three times.
void redGlow(const std::shared_ptr<rt::DisplayObject>& target, double blur, double strength, double alpha) {
    if (target)
        EffectUtils::glow(target, PubMediator::GLOW_S,
                          {.color = PubMediator::RED,
                           .repeat = 2,
                           .blurX = blur,
                           .blurY = blur,
                           .strength = strength,
                           .alpha = alpha});
}

}  // namespace

PubMediator::PubMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    // Asking for this part by name runs guideNeed(), which also moves the bar to its best frame.
    expose("guideNeed", [this]() -> rt::Exposable* { return guideNeed().get(); });
}

PubMediator::~PubMediator() {
    // The bubble and the tweens hold callbacks on `this`, so they are stopped before the members
    // go.
    BubbleDialogueTool::clear(TIP_KEY);
    slide_.kill();
    if (cup) rt::Tween::killTweensOf(cup);
}

// ---- the rules of a push

int PubMediator::girlRate(int barFrame) {
    // A fuller bar makes her push faster: frame 5 gives t = 8 and a rate of 7, frame 45 gives t =
    // 4 and 11. From frame 85 on, the max holds the rate at 15.
    const int t = (85 - barFrame) / 10;  // toward zero
    return 20 - std::max(5, 5 + t);
}

int PubMediator::cupTarget(int barFrame) {
    // The product is taken in 64 bits and divided last, so the fraction is lost only once.
    // CUP_LIMIT caps how far the cup can go.
    return std::min(CUP_LIMIT, int(int64_t(barFrame) * MAX_DIS / MAX_FRAME) + CUP_X);
}

int32_t PubMediator::pushPower(int barFrame, int32_t awardMin, int32_t awardMax) {
    // Power grows evenly up to MAX_FRAME, and past it drops straight to the minimum. With awards
    // 10 to 50, half of MAX_FRAME gives 30, MAX_FRAME gives 50 and one frame more gives 10.
    const double f = barFrame > MAX_FRAME ? 0 : double(barFrame) / MAX_FRAME;
    return int32_t(std::trunc(awardMin + f * (double(awardMax) - awardMin)));
}

// ---- building

void PubMediator::initBoardUI() {
    auto* skin = viewContainer();
    if (!skin) return;
    const boardkit::Parts parts(skin, NAME);
    setTitle(boardkit::text(TEXT_TITLE));
    countLabel = parts.text("countLabel");
    costLabel = parts.text("costLabel");
    costText = parts.text("costText");
    awardLabel = parts.text("awardLabel");
    awardText = parts.text("awardText");
    label1 = parts.text("label1");
    if (costLabel) costLabel->setHtmlText(boardkit::text(TEXT_COST));
    if (awardLabel) awardLabel->setHtmlText(boardkit::text(TEXT_AWARD));
    if (label1) label1->setHtmlText(boardkit::text(TEXT_COUNT));
    for (const auto& field : {costText, awardText})
        if (field) field->setAutoSize(rt::AutoSize::Left);
    tip = parts.child("tip_mc");
    if (tip) tipLabel = boardkit::child<rt::TextField>(tip.get(), "label", NAME);
    boardkit::setShown(tip, false);
    mouse = parts.child("mouse_mc");
    boardkit::setShown(mouse, false);
    board = parts.child("board_mc");
    guide = parts.child("guideNeed");
    cup = parts.child("cup");

    buildGirl(*skin);

    numStep = parts.child("numStep");
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(numStep)) {
        stepper = std::make_shared<NumericStepper>(box);
        stepper->setMaxChars(MAX_CHARS);
        // Holds until update() sets the limit from the pushes that are left.
        stepper->setMaximum(MAX_COUNT);
        stepper->setMinimum(1);
        listeners_.listen(*stepper, "change", [this](rt::Event&) { stepperChange(); });
    }
    if (mouse) {
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(mouse.get())) box->setMouseChildren(false);
        if (auto* i = dynamic_cast<rt::InteractiveObject*>(mouse.get())) i->setMouseEnabled(false);
        skin->addChild(mouse);  // above the girl
    }
    if (cup) {
        skin->addChild(cup);  // above the hand
        cup->setVisible(false);
        cup->setPosition(CUP_X, CUP_Y);
    }
    // Adding an existing child again moves it to the top, so the order of these calls sets the
    // layers: girl, mouse, cup, tip.
    if (tip) skin->addChild(tip);

    energyBar = boardkit::child<rt::MovieClip>(skin, "energyBar", NAME);
    if (energyBar) {
        energyBar->gotoAndStop(IDLE_FRAME);
        if (energyBar->totalFrames() < LAST_FRAME)
            rt::trace("PubMediator: energyBar has", std::to_string(energyBar->totalFrames()), "frames, not",
                      std::to_string(LAST_FRAME));
    }
    timer_ = std::make_unique<BasicTimer>(TICK_MS, 0);
    listeners_.listen(*timer_, rt::TimerEvent::TIMER, [this](rt::Event&) { tick(); });

    // Set before update(), which returns at once on a board that is not built.
    built_ = true;
    update();
    setHelpID(int(TEXT_HELP));
    stepperChange();
}

// Makes the girl from the trimmed frames of her clip. With no clip or too few frames she is still
// created and listens for the press, and release() then starts the cup itself.
void PubMediator::buildGirl(rt::DisplayObjectContainer& skin) {
    std::vector<BitmapFrameInfo> frames;
    if (auto clip = rt::getSkinClass(LIBRARY, GIRL_CLASS).createAs<rt::MovieClip>()) frames = BitmapUtil::trim(*clip);
    else rt::trace("PubMediator: pubSwf has no", GIRL_CLASS, "clip; the cup starts at the release");
    if (!frames.empty() && frames.size() < size_t(CUP_FRAME))
        rt::trace("PubMediator:", GIRL_CLASS, "has", std::to_string(frames.size()), "frames, fewer than",
                  std::to_string(CUP_FRAME), "; the cup starts at the release");
    girl = rt::make<BitmapAnimation>(frames, GIRL_FPS);
    girl->setName("girl");
    girl->setPosition(GIRL_X, GIRL_Y);
    girl->setButtonMode(true);
    // The max keeps the range from 1 to 1 when there are no frames.
    girl->addSequence(PUSH, 1, std::max(1, girl->totalFrames()), 1);
    girl->stop();
    if (girl->totalFrames() > 0) girl->gotoAndStop(1);
    girl->addFrameScript(CUP_FRAME, [this] {
        // Reaching this frame outside a push must not send a cup.
        if (pushing_) cupStart();
    });
    listeners_.listen(*girl, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { press(); });
    skin.addChild(girl);
}

// ---- drawing

void PubMediator::update() {
    if (!built_) return;
    auto proxy = rt::find<PubProxy>();
    if (!proxy) return;
    if (countLabel)
        countLabel->setHtmlText(proxy->freeCount > 0 ? withP(TEXT_FREE_LEFT, std::to_string(proxy->freeCount))
                                                     : withP(TEXT_PAID_LEFT, std::to_string(proxy->chargeCount)));
    stepperChange();
    vipGate();
    if (stepper) {
        // Counts below zero from a garbled info packet leave no push.
        const int64_t most =
            std::clamp<int64_t>(int64_t(proxy->freeCount) + proxy->chargeCount, 0, std::numeric_limits<int32_t>::max());
        stepper->setMaximum(double(most));
        stepper->setMinimum(double(std::min<int64_t>(most, 1)));
        stepper->setValue(stepper->value());
    }
    showRange(count());
    // Runs on each update until the first press clears isFirst.
    if (proxy->isFirst) startFirstHint();
}

// Two levels matter: vipVisible shows the stepper and vipOpen unlocks it. If they were 1 and 3,
// VIP 0 would see no stepper, VIP 1 and 2 a disabled one with a tooltip naming level 3, and VIP 3
// a working one.
void PubMediator::vipGate() {
    if (!numStep) return;
    const int32_t vip = vipLevel(), open = setting("vipOpen");
    const bool shown = vip >= setting("vipVisible");
    boardkit::setShown(label1, shown);
    numStep->setVisible(shown);
    if (vip < open) {
        ButtonTool::setBtnEnadled(*numStep, false);
        ToolTip::register_(*numStep, withP(TEXT_VIP_LOCK, std::to_string(open)));
    } else {
        ButtonTool::setBtnEnadled(*numStep, true);
        ToolTip::unregister(*numStep);
    }
}

void PubMediator::stepperChange() {
    const int32_t value = count();
    // The cost is requested from the proxy for the new count, while the award range is worked out
    // here.
    if (auto proxy = rt::find<PubProxy>()) proxy->getCost(value);
    showRange(value);
}

void PubMediator::showRange(int32_t value) {
    auto proxy = rt::find<PubProxy>();
    if (!awardText || !proxy) return;
    const std::string range =
        std::to_string(int64_t(value) * proxy->awardMin) + "-" + std::to_string(int64_t(value) * proxy->awardMax);
    awardText->setText(range);
    ToolTip::register_(*awardText, boardkit::text(TEXT_REWARD) + ":" + range);
}

void PubMediator::setCostText(const std::string& text) {
    if (!costText) return;
    costText->setText(text);
    ToolTip::register_(*costText, boardkit::text(TEXT_GOLD) + ":" + text);
}

// The price is read back from the label, so press() weighs the gold against the number the player
// sees. An empty or missing label counts as 0.
int64_t PubMediator::shownCost() const { return costText ? number(StringTool::trim(costText->text())) : 0; }

int32_t PubMediator::count() const {
    if (!stepper) return 0;
    // Clamped before the cast, because converting a double outside the int32_t range is undefined.
    return int32_t(std::clamp(stepper->value(), 0.0, double(std::numeric_limits<int32_t>::max())));
}

int PubMediator::barFrame() const { return energyBar ? energyBar->currentFrame() : 0; }

bool PubMediator::charging() const { return timer_ && timer_->isRunnging(); }

std::shared_ptr<rt::DisplayObject> PubMediator::guideNeed() {
    if (energyBar) energyBar->gotoAndStop(MAX_FRAME);  // the best position
    return guide;
}

// ---- the press, the charge and the push

void PubMediator::press() {
    if (!built_ || isPlaying_) return;
    auto proxy = rt::find<PubProxy>();
    if (!proxy) return;
    // Has to come before isFirst is cleared: endFirstHint() does nothing once the flag is false,
    // and the hint would stay on screen.
    endFirstHint();
    proxy->isFirst = false;
    boardkit::setShown(cup, false);
    const int32_t value = count();
    // A count above the free pushes needs paid ones: with 3 free, 3 goes straight to the gold
    // check and 5 enters this branch. A count of 0 enters it as well.
    if (value == 0 || value > proxy->freeCount) {
        if (proxy->chargeCount == 0) {
            redGlow(countLabel, 5, 800, 1);
            redGlow(tip, 0, 100, 0.8);
            showBubble(0, TIP_MS);
            return;
        }
        // Until checkPoint() or an earlier yes lets it through, the press only marks the question
        // as wanted and requests the cost again. No charge starts, so the player has to press once
        // more after answering.
        if (!Alert::checkPoint(std::string(ALERT_KEY)) && !hasOpen_) {
            proxy->needShowAlert = true;
            proxy->getCost(value);
            return;
        }
    }
    auto player = self();
    // A missing player is handled like one without enough gold.
    if (!player || int64_t(valuesOf(*player).gold) < shownCost()) {
        redGlow(costText, 5, 800, 1);
        redGlow(tip, 0, 100, 0.8);
        showBubble(TEXT_NO_GOLD, TIP_MS);
        return;
    }
    if (board) EffectUtils::glow(board, 0, {.color = WHITE});
    isPlaying_ = true;
    // The bar's frame is the timer's count, so each charge has to start again from 0.
    timer_->reset();
    timer_->start();
    release_.clear();
    // Listens on the stage, not on the girl, so letting go anywhere ends the charge.
    if (auto* stage = viewComponent() ? viewComponent()->stage() : nullptr)
        release_.listen(*stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { release(); });
}

void PubMediator::tick() {
    const int frame = std::min(timer_->currentCount(), LAST_FRAME);
    if (energyBar) energyBar->gotoAndStop(frame);
    // A full bar releases by itself, even with the button still held.
    if (frame >= LAST_FRAME) release();
}

// Ends the charge and starts the push. It can be called by the mouse or by tick(); stopping the
// timer makes charging() false, so a second call does nothing.
void PubMediator::release() {
    if (!charging()) return;
    if (girl && girl->isPlaying()) return;  // she still pushes the cup before
    // One yes covers one push; the next paid push can ask again.
    hasOpen_ = false;
    if (board) EffectUtils::removeGlow(board);
    release_.clear();
    timer_->stop();
    // Kept apart from the bar, because guideNeed() can move the bar while the cup is still sliding
    // and the award is worked out at the end.
    pushFrame_ = barFrame();
    pushing_ = true;
    // With enough frames the cup waits for the frame script at CUP_FRAME, the moment her hand
    // meets it; otherwise it starts at once.
    if (girl && girl->totalFrames() >= CUP_FRAME) {
        girl->setFrameRate(girlRate(pushFrame_));
        girl->setSequence(PUSH);
    } else {
        cupStart();
    }
}

// Drops a charge without pushing. It acts only while the timer runs, so a cup that has already
// started is not touched here.
void PubMediator::cancelCharge() {
    if (!charging()) return;
    timer_->stop();
    release_.clear();
    if (board) EffectUtils::removeGlow(board);
    isPlaying_ = false;
}

void PubMediator::cupStart() {
    // Cleared first, so passing CUP_FRAME again cannot start a second cup.
    pushing_ = false;
    if (!cup) {
        // Without a cup to animate, the result is sent right away.
        pushed();
        return;
    }
    const double target = cupTarget(pushFrame_);
    rt::Tween::killTweensOf(cup);
    cup->setRotation(0);
    cup->setPosition(CUP_X, CUP_Y);
    cup->setVisible(true);
    slide_ = rt::Tween::to(cup, SLIDE_S, {{"x", target}},
                           {.ease = rt::ease::quadOut,
                            .onUpdate =
                                [this, target] {
                                    // Past DROP_X the slide gives way to the fall, which still
                                    // heads for the same x.
                                    if (cup->x() > DROP_X) drop(target);
                                },
                            .onComplete = [this] { pushed(); }});
}

void PubMediator::drop(double target) {
    // Stops the slide so that the result is sent once, by the end of the fall.
    slide_.kill();
    // A quadratic curve whose control point lies halfway to the target at counter height, so the
    // cup leaves level and then bends down. From x 700 to 800 the control is 750; at t = 0.5 the
    // cup is at x 750 and a quarter of the way down.
    const double x0 = cup->x(), y0 = CUP_Y, cx = (target - x0) / 2 + x0, cy = CUP_Y, x1 = target, y1 = DROP_Y;
    auto place = [this, x0, y0, cx, cy, x1, y1](double t) {
        const double u = 1 - t;
        cup->setPosition(u * u * x0 + 2 * u * t * cx + t * t * x1, u * u * y0 + 2 * u * t * cy + t * t * y1);
        // The curve's derivative gives the direction of travel, and the cup tilts along it. At t =
        // 0 dy is 0 and so is the angle; for a fall 100 wide and 50 deep both parts are 100 at the
        // end, which makes 45 degrees.
        const double dx = 2 * u * (cx - x0) + 2 * t * (x1 - cx), dy = 2 * u * (cy - y0) + 2 * t * (y1 - cy);
        cup->setRotation(std::atan2(dy, dx) * 180 / 3.14159265358979323846);
    };
    // Shared by the getter and the setter, which both go on running after drop() has returned.
    auto t = std::make_shared<double>(0);
    slide_ = rt::Tween::to(cup, DROP_S,
                           {rt::TweenProperty::custom(
                               "fall", 1, [t] { return *t; },
                               [t, place](double v) {
                                   *t = v;
                                   place(v);
                               })},
                           {.ease = rt::ease::quadIn, .onComplete = [this] {
                                // Puts angle and height back so the next push starts from a clean
                                // cup; x is set again in cupStart().
                                cup->setVisible(false);
                                cup->setRotation(0);
                                cup->setY(CUP_Y);
                                pushed();
                            }});
}

void PubMediator::pushed() {
    // Cleared before the proxy is looked up, so the board takes presses again even when there is
    // no proxy to send to.
    isPlaying_ = false;
    auto proxy = rt::find<PubProxy>();
    if (proxy) proxy->push(pushPower(pushFrame_, proxy->awardMin, proxy->awardMax), count());
}

// ---- the question

void PubMediator::showNeedMoneyTip() {
    AlertOptions alert;
    alert.desc = withP(TEXT_ASK, costText ? StringTool::trim(costText->text()) : "");
    alert.isMask = true;
    alert.hasNoBtn = true;
    alert.targetBtn = std::string(ALERT_KEY);
    // Yes does not push. It lets the next press() past the question, and release() takes the
    // permission back.
    alert.yesFun = [this] { hasOpen_ = true; };
    send(EventConst::SHOW_ALERT, alert);
}

// ---- tips

void PubMediator::setTip(const std::string& html) {
    if (tipLabel) tipLabel->setHtmlText(html);
    boardkit::setShown(tip, true);
}

std::string PubMediator::tipText() const { return tipLabel ? tipLabel->text() : ""; }

void PubMediator::showGameTip() { setTip(boardkit::text(TEXT_IDLE)); }

void PubMediator::showFirstTip() { setTip(boardkit::text(TEXT_FIRST)); }

void PubMediator::showCountNotEnoughTip() { setTip(tooFewText()); }

void PubMediator::showMoneyNotEnoughTip() { setTip(boardkit::text(TEXT_NO_GOLD)); }

void PubMediator::hideGameTip() {
    boardkit::setShown(tip, false);
    // Each hidden tip arms the next idle one, so idle tips keep coming until the bubble key is
    // cleared.
    armIdle();
}

// Builds the "too few" tip, which names the next VIP level that brings more pushes. Level 0 is
// pointed to level 1 with its own setting, and the top level gets a separate text because nothing
// is above it.
std::string PubMediator::tooFewText() const {
    const int32_t vip = vipLevel();
    if (vip >= TOP_VIP) return boardkit::text(TEXT_TOO_FEW_TOP);
    std::string text = boardkit::text(TEXT_TOO_FEW);
    if (vip <= 0)
        return StringTool::replace(StringTool::replace(text, "{p0}", "1"), "{p1}", std::to_string(setting("vip1Give")));
    const std::vector<std::string> entries =
        StringTool::split(GameConfigUtild::getValue("pub", "vip").value_or(""), ",");
    for (size_t level = size_t(vip) + 1; level <= entries.size(); ++level) {
        // Entry level - 1 belongs to `level`, and the one before it to the level below. With
        // "2,2,6" a VIP 1 player skips level 2, which adds nothing, and is told of level 3 with 4
        // more.
        const int32_t more = number(entries[level - 1]) - number(entries[level - 2]);
        if (more > 0)
            return StringTool::replace(StringTool::replace(text, "{p0}", std::to_string(level)), "{p1}",
                                       std::to_string(more));
    }
    return text;
}

// `text` 0 is the too-few tip.
void PubMediator::showBubble(uint32_t text, double ms) {
    BubbleDialogueTool::show(
        TIP_KEY, 0,
        [this, text] {
            if (text == 0) showCountNotEnoughTip();
            else showMoneyNotEnoughTip();
        },
        ms, [this] { hideGameTip(); });
}

void PubMediator::armIdle() {
    // The random share keeps the tips from appearing at a fixed beat.
    const double wait = IDLE_MS + IDLE_RANDOM_MS * rt::Runtime::get().randomUnit();
    BubbleDialogueTool::show(
        TIP_KEY, wait, [this] { showGameTip(); }, TIP_MS, [this] { hideGameTip(); });
}

void PubMediator::startFirstHint() {
    BubbleDialogueTool::show(
        TIP_KEY, 0, [this] { showFirstTip(); }, FIRST_MS, [this] { hideGameTip(); });
    if (girl) EffectUtils::lighten(girl, PULSE_S, -1);
    boardkit::setShown(mouse, true);
}

void PubMediator::endFirstHint() {
    auto proxy = rt::find<PubProxy>();
    // Later presses leave here, so the hint's effects are taken off once.
    if (!proxy || !proxy->isFirst) return;
    hideGameTip();
    if (girl) EffectUtils::removeLighten(girl);
    boardkit::setShown(mouse, false);
}

// ---- showing and leaving

void PubMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    if (!BubbleDialogueTool::scheduled(TIP_KEY)) armIdle();  // the first-play hint arms it when it hides
}

void PubMediator::unInit() {
    BaseBoardMediator::unInit();
    if (girl) EffectUtils::removeLighten(girl);
    boardkit::setShown(mouse, false);
    boardkit::setShown(tip, false);
    // Clearing the key also ends the chain of idle tips, which would otherwise go on over a closed
    // board.
    BubbleDialogueTool::clear(TIP_KEY);
    if (countLabel) EffectUtils::removeGlow(countLabel);
    if (costText) EffectUtils::removeGlow(costText);
    // Leaving in mid-charge would keep isPlaying_ set and block presses at the next showing.
    cancelCharge();
    sendWithoutBody(EventConst::UPDATE_PUB_BTN_STATE);
}

GAME_MEDIATOR(PubMediator)
