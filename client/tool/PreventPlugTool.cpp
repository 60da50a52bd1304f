/*
 * Runs a repeating signal and a touch-blocking cover, both held in one function-local state
 * record. roomBuilt starts or stops the signal by looking the room type up in the session's list,
 * and the presence of the interval object is what marks the cycle as running. lock and unLock work
 * on the cover alone, so a change of room does not lift it. reset ends both.
 */
#include "tool/PreventPlugTool.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/Interval.h"
#include "tool/PreventPlugSeam.h"
#include "tool/TextTool.h"

namespace {

// The interval is set only while the cycle runs, and delay goes back to 0 with it. The mask
// outlives unLock and is dropped by reset.
struct State {
    std::shared_ptr<Interval> interval;
    int32_t delay = 0;
    std::shared_ptr<rt::Sprite> mask;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool PreventPlugTool::isPrevent(int32_t roomType) {
    // The list is fetched on each call. Before the session parameters arrive it is empty, so the
    // answer is false and roomBuilt stops a running cycle.
    const auto types = preventplug::sessionRoomTypes();
    return std::find(types.begin(), types.end(), roomType) != types.end();
}

void PreventPlugTool::start() {
    auto& s = state();
    if (s.interval) return;
    sendToSever();
    s.delay = std::max(MIN_DELAY, preventplug::sessionDelay());
    s.interval = Interval::setInterval([] { sendToSever(); }, s.delay);
    s.interval->start();
}

void PreventPlugTool::stop() {
    auto& s = state();
    if (!s.interval) return;
    s.interval->dispose();
    // Clearing the pointer lets the next start pass its guard; without it the cycle could not
    // begin again.
    s.interval.reset();
    s.delay = 0;
}

void PreventPlugTool::roomBuilt(int32_t roomType) {
    if (isPrevent(roomType)) start();
    else stop();
}

bool PreventPlugTool::running() { return state().interval != nullptr; }

int32_t PreventPlugTool::runningDelay() { return state().delay; }

const std::shared_ptr<rt::Sprite>& PreventPlugTool::mask() { return state().mask; }

void PreventPlugTool::sendToSever() { preventplug::sendSignal(); }

void PreventPlugTool::buildMask() {
    auto cover = rt::make<rt::Sprite>();
    cover->setName("preventPlugMask");
    auto area = rt::make<rt::Shape>();
    area->graphics().beginFill(0x000000, 0);
    area->graphics().drawRect(0, 0, COVER_WIDTH, COVER_HEIGHT);
    area->graphics().endFill();
    cover->addChild(area);

    TextTool::Style style;
    style.color = 0xFFD800;
    style.bold = true;
    style.size = 16;
    style.font = "宋体";
    style.align = "center";
    auto text = TextTool::text(style);
    text->setSelectable(false);
    text->setMultiline(false);
    text->setHtmlText(ClientText::get(TEXT_LOCK));
    // Measured after style and text are set, since both field and plate are sized from it. For a
    // text 200 wide the field becomes 210 and stands at x 305, and a plate of 276 stands at x 272.
    const double textWidth = text->textWidth();
    text->setAutoSize("none");
    text->setWidth(textWidth + 10);
    text->setPosition(double(int((COVER_WIDTH - text->width()) / 2)), TEXT_TOP);
    // The cover also works without a plate. The text is added after it, so it is drawn over the
    // plate.
    if (auto plate = preventplug::messagePlate()) {
        plate->setWidth(textWidth + 76);
        plate->setPosition(double(int((COVER_WIDTH - plate->width()) / 2)), PLATE_TOP);
        cover->addChild(plate);
    }
    cover->addChild(text);
    state().mask = cover;
}

void PreventPlugTool::lock() {
    if (!state().mask) buildMask();
    auto& cover = *state().mask;
    // Worked out at every lock, so a reused cover follows the current stage size. On an 800 x 480
    // stage both coordinates are -10: the cover overhangs each edge by ten pixels.
    cover.setPosition(double(int((double(GameConst::STAGE_WIDTH) - COVER_WIDTH) / 2)),
                      double(int((double(GameConst::STAGE_HEIGHT) - COVER_HEIGHT) / 2)));
    if (GameConst::root) GameConst::root->addChild(state().mask);  // on top, also when shown already
}

void PreventPlugTool::unLock() {
    auto& cover = state().mask;
    if (cover && cover->parent()) cover->parent()->removeChild(cover.get());
}

void PreventPlugTool::reset() {
    stop();
    // Must come before the mask is dropped: unLock finds the parent through that pointer, and
    // without it the cover would stay on the root with nothing here able to remove it.
    unLock();
    state().mask.reset();
}

GAME_CLASS_RESET(PreventPlugTool, Game) { PreventPlugTool::reset(); }
