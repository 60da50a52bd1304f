/*
 * Runs one text tooltip as a state machine: a click leads from Hidden to ShownTap, a press through
 * HoldPending to ShownHold, and hide leads back to Hidden. The listeners that start this sit on
 * the areas, in the hooks registry, and look up the singleton when they fire. Those that end it,
 * on frames and on the stage, sit in watches_. A new tip starts only from Hidden, so hide has to
 * undo flags, area, listeners and state together.
 */
#include "view/ToolTip/ToolTip.h"

#include <cmath>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Timers.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/TipText.h"

namespace {

// Each mode has its own scope, so an area can be registered for both; the two share one text.
enum Mode { TAP, HOLD };

// The registry outlives every display object: an area's destructor leaves
// it, whenever that runs.
TipHooks& hooks() {
    static TipHooks& h = *new TipHooks;
    return h;
}

}  // namespace

ToolTip::ToolTip() : TipSingleton("ToolTip") {
    tipSkin = rt::make<rt::Sprite>();
    addChild(tipSkin);
    label = TipText::makeLabel();
    label->setAutoSize(rt::AutoSize::Left);
    label->setWordWrap(false);
    label->setPosition(LEFT_DISTANCE, TOP_DISTANCE);
    addChild(label);
}

ToolTip::~ToolTip() = default;

void ToolTip::register_(rt::DisplayObject& area, const std::string& message, bool isClick) {
    if (!instance()) return;
    TipText::set(area, message);
    const int mode = isClick ? TAP : HOLD;
    if (hooks().find(area, mode)) return;  // already reacting in that mode; the text is replaced
    rt::DisplayObject* a = &area;
    auto& scope = hooks().make(area, mode);
    if (isClick)
        scope.listen(area, rt::MouseEvent::CLICK, [a](rt::Event& e) {
            if (ToolTip* t = instance()) t->tapArea(*a, e);
        });
    else
        scope.listen(area, rt::MouseEvent::MOUSE_DOWN, [a](rt::Event& e) {
            if (ToolTip* t = instance()) t->pressArea(*a, e);
        });
}

void ToolTip::unregister(rt::DisplayObject& area) {
    if (ToolTip* tip = instance(); tip && tip->area() == &area) tip->hide();
    hooks().drop(area);
}

void ToolTip::hideTip() {
    if (ToolTip* tip = instance()) tip->hide();
}

// A text 100 wide and 20 high gives a background of 120 by 37.
void ToolTip::redraw() {
    double w = LEFT_DISTANCE + RIGHT_DISTANCE + label->textWidth();
    double h = TOP_DISTANCE + BOTTON_DISTANCE + label->textHeight();
    auto& g = tipSkin->graphics();
    g.clear();
    g.lineStyle(1, 0x8a7a4a, 1);
    g.beginFill(0x000000, 0.8);
    g.drawRoundRect(0, 0, w, h, 8);
    g.endFill();
}

void ToolTip::tapArea(rt::DisplayObject& area, rt::Event& e) {
    // For an area in both modes, the release that precedes the click has already ended
    // HoldPending, so a short tap still gets through here.
    if (state_ != State::Hidden) return;
    auto* me = e.as<rt::MouseEvent>();
    rt::Point p = me ? rt::Point{me->stageX, me->stageY} : rt::Point{};
    showFor(area, p);
    state_ = State::ShownTap;
    time_ = rt::getTimer();
    watchFrames();
    watchStage(rt::MouseEvent::MOUSE_DOWN, &ToolTip::onStagePress);
}

void ToolTip::pressArea(rt::DisplayObject& area, rt::Event& e) {
    if (state_ != State::Hidden) return;
    auto* me = e.as<rt::MouseEvent>();
    area_ = area.weak_from_this();
    // The point is kept because the tip appears later, from a frame that carries no pointer
    // position.
    point_ = me ? rt::Point{std::floor(me->stageX), std::floor(me->stageY)} : rt::Point{};
    time_ = rt::getTimer();
    state_ = State::HoldPending;
    watchFrames();
    watchStage(rt::MouseEvent::MOUSE_UP, &ToolTip::onStageRelease);
}

void ToolTip::watchFrames() {
    watches_.listen(*this, rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

void ToolTip::watchStage(const char* type, void (ToolTip::*handler)()) {
    rt::Stage* st = GameConst::stage ? GameConst::stage : stage();
    if (!st) return;
    // Capture sees presses on anything on the stage, before the target's own
    // listeners; the target phase sees presses on the bare stage.
    watches_.listen(
        *st, type, [this, handler](rt::Event&) { (this->*handler)(); }, true);
    watches_.listen(*st, type, [this, handler](rt::Event& e) {
        if (e.target() == e.currentTarget()) (this->*handler)();
    });
}

void ToolTip::onFrame() {
    int64_t elapsed = rt::getTimer() - time_;
    // Both limits are strict: at exactly 500 ms the press still waits, and at 501 ms the tip
    // shows.
    if (state_ == State::HoldPending && elapsed > downTime) {
        auto a = area_.lock();
        // area_ does not own the area, which may die during the wait.
        if (!a) {
            hide();
            return;
        }
        // A held tip has no time limit, so the frame listener goes. The release listener goes with
        // it and is added again below, since only the release ends this state.
        watches_.clear();
        showFor(*a, point_);
        state_ = State::ShownHold;
        watchStage(rt::MouseEvent::MOUSE_UP, &ToolTip::onStageRelease);
    } else if (state_ == State::ShownTap && elapsed > hideTime) {
        hide();
    }
}

void ToolTip::onStagePress() {
    if (state_ == State::ShownTap) hide();
}

void ToolTip::onStageRelease() {
    if (state_ == State::HoldPending || state_ == State::ShownHold) hide();
}

void ToolTip::showFor(rt::DisplayObject& area, rt::Point stagePoint) {
    // restoreArea finds the container through area_, so it must run before area_ changes.
    if (area_.lock().get() != &area) restoreArea();
    area_ = area.weak_from_this();
    // Without the flagsSaved_ check, a second call would save the switched-off values as the
    // originals. An area that is no container keeps its flags.
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&area); box && !flagsSaved_) {
        savedMouseEnabled_ = box->mouseEnabled();
        savedMouseChildren_ = box->mouseChildren();
        box->setMouseEnabled(false);
        box->setMouseChildren(false);
        flagsSaved_ = true;
    }
    label->setHtmlText(TipText::get(area));
    redraw();
    place(stagePoint);
    setVisible(true);
}

void ToolTip::place(rt::Point stagePoint) {
    rt::Point p = parent() ? parent()->globalToLocal(stagePoint) : stagePoint;
    double w = tipSkin->width(), h = tipSkin->height();
    double sw = GameConst::STAGE_WIDTH, sh = GameConst::STAGE_HEIGHT;
    double x = p.x + 80;
    // The tip goes 80 right of the point, else 80 left of it, else to the centre and above the
    // point. If the stage were 500 wide and the tip 200, a point at 300 would give 380, too far
    // right, then 20. A point at 250 would give 330, then -30, and so the centred 150.
    if (x + w > sw) x = p.x - w - 80;
    double y = p.y;
    if (x < 0) {
        x = (sw - w) / 2;
        y = p.y - h;
    }
    if (y + h > sh) y = sh - h;
    // This comes last, so it wins over the bottom limit: a tip raised past the top edge, or taller
    // than the stage, starts at 50.
    if (y < 0) y = 50;
    setPosition(x, y);
}

void ToolTip::restoreArea() {
    if (!flagsSaved_) return;
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(area_.lock().get())) {
        box->setMouseEnabled(savedMouseEnabled_);
        box->setMouseChildren(savedMouseChildren_);
    }
    flagsSaved_ = false;
}

void ToolTip::hide() {
    // This must come before area_ is emptied, or the container would keep its mouse flags switched
    // off.
    restoreArea();
    area_.reset();
    watches_.clear();
    state_ = State::Hidden;
    setVisible(false);
}

// The areas of the game's screens that react with the tooltip.
GAME_CLASS_RESET(ToolTip, Game) { hooks() = TipHooks{}; }
