/*
 * Shows a fixed-width text panel beside the pointer while it is over a registered area.
 * Registration stores the text through TipText and keeps one roll-over listener per area in a
 * TipHooks registry; that listener looks up the singleton when it fires, so it does nothing while
 * no tip exists. showFor then fills, sizes and places the panel, and watches_ holds the listeners
 * of the current showing until hide clears them.
 */
#include "view/ToolTip/HelpToolTip.h"

#include <cmath>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/TipText.h"

namespace {

// Outlives every display object, like the tooltip registry.
TipHooks& hooks() {
    static TipHooks& h = *new TipHooks;
    return h;
}

}  // namespace

HelpToolTip::HelpToolTip() : TipSingleton("HelpToolTip") {
    tipSkin = rt::make<rt::Sprite>();
    addChild(tipSkin);
    label = TipText::makeLabel();
    label->setWordWrap(true);
    label->setWidth(WIDTH - LEFT_DISTANCE - RIGHT_DISTANCE);
    label->setAutoSize(rt::AutoSize::Left);
    label->setPosition(LEFT_DISTANCE, TOP_DISTANCE);
    addChild(label);
}

HelpToolTip::~HelpToolTip() = default;

void HelpToolTip::register_(rt::DisplayObject& area, const std::string& message) {
    TipText::set(area, message);
    // The text is already replaced above, so an area that has its listener needs no second one.
    if (hooks().find(area, 0)) return;
    rt::DisplayObject* a = &area;
    hooks().make(area, 0).listen(area, rt::MouseEvent::ROLL_OVER, [a](rt::Event& e) {
        if (HelpToolTip* t = instance()) t->over(*a, e);
    });
}

void HelpToolTip::unregister(rt::DisplayObject& area) {
    if (HelpToolTip* t = instance(); t && t->area() == &area) t->hide();
    hooks().drop(area);
}

bool HelpToolTip::registered(const rt::DisplayObject& area) { return hooks().find(area, 0) != nullptr; }

void HelpToolTip::hideTip() {
    if (HelpToolTip* t = instance()) t->hide();
}

void HelpToolTip::redraw() {
    double h = TOP_DISTANCE + BOTTON_DISTANCE + label->textHeight();
    auto& g = tipSkin->graphics();
    g.clear();
    g.lineStyle(1, 0x8a7a4a, 1);
    g.beginFill(0x000000, 0.85);
    g.drawRoundRect(0, 0, WIDTH, h, 10);
    g.endFill();
}

void HelpToolTip::over(rt::DisplayObject& area, rt::Event& e) { showFor(area, e); }

void HelpToolTip::showFor(rt::DisplayObject& area, rt::Event& e) {
    // Listeners of an earlier showing, or a release still awaited, would otherwise pile up beside
    // the new ones.
    watches_.clear();
    area_ = area.weak_from_this();
    label->setHtmlText(TipText::get(area));
    // The order matters: the height is measured from the text just set, and place reads the height
    // of the skin drawn here. A text 40 high gives 42 + 12 + 40 = 94.
    redraw();
    place(e);
    setVisible(true);
    watches_.listen(area, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& ev) { place(ev); });
    watches_.listen(area, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { hide(); });
    rt::DisplayObject* a = &area;
    watches_.listen(area, rt::MouseEvent::MOUSE_DOWN, [this, a](rt::Event&) {
        hide();
        // hide has just emptied area_. Setting it again lets unregister recognise the pressed area
        // and cancel the awaited release.
        area_ = a->weak_from_this();
        watches_.listen(*a, rt::MouseEvent::MOUSE_UP, [this, a](rt::Event& up) { showFor(*a, up); });
    });
}

void HelpToolTip::place(rt::Event& e) {
    auto* me = e.as<rt::MouseEvent>();
    if (!me) return;
    // The anchor is the touch point, cut to whole pixels, in the layer's
    // units, a little right of and above the finger.
    rt::Point s{std::floor(me->stageX), std::floor(me->stageY)};
    rt::Point a = parent() ? parent()->globalToLocal(s) : s;
    a.x += 3;
    a.y -= 3;
    double sw = GameConst::STAGE_WIDTH, sh = GameConst::STAGE_HEIGHT;
    double hgt = tipSkin->height();
    double x = a.x + 5;
    // With the pointer at 100 the panel spans 108 to 363. When that side has no room, a pointer at
    // 600 gives 603 - 250 = 353, so the panel spans 353 to 608.
    if (x + WIDTH > sw) x = a.x - 250;
    double y = a.y;
    if (y + hgt > sh) y = sh - hgt;
    setPosition(x, y);
}

void HelpToolTip::hide() {
    watches_.clear();
    area_.reset();
    setVisible(false);
}

// Replacing the registry drops the roll-over listeners of all areas at once; the texts are cleared
// by the reset in TipText.cpp.
GAME_CLASS_RESET(HelpToolTip, Game) { hooks() = TipHooks{}; }
