/*
 * Draws one buff icon with a countdown under its picture and drives the shared tooltip while the
 * pointer is over it. A record enters through setData, which starts a timer; each tick rewrites
 * the time and, while the icon is touched, the tooltip. touched_ records that this icon is using
 * the tooltip, so it hides the tip only in that case. Once removeSelf has set released_, new
 * records and touches are ignored.
 */
#include "view/worldbuff/WorldBuffComponent.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Event.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Filters.h"
#include "rt/text/TextField.h"
#include "tool/BasicTimer.h"
#include "tool/ClientTextSeam.h"
#include "tool/IosTool.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// The shortest decimal of n / 100 (250 gives "2.5", 1000 "10").
std::string hundredths(int64_t n) {
    std::string text = std::to_string(n / 100);
    int64_t rest = n % 100;
    if (rest == 0) return text;
    // Needs n of 0 or more; effectText passes an absolute value. For 205 the rest is 5, padded to
    // "05", which gives "2.05"; without the padding it would read "2.5". For 250 the rest "50"
    // loses its last zero. A rest of 0 has already returned, so at most one digit is dropped.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", int(rest));
    std::string frac(digits);
    if (frac.back() == '0') frac.pop_back();
    return text + "." + frac;
}

}  // namespace

WorldBuffComponent::WorldBuffComponent() {
    loader_ = rt::make<rt::PictureLoader>();
    addChild(loader_);
    timeText_ = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.size = 12;
    format.color = 0xff0000;
    timeText_->setDefaultTextFormat(format);
    timeText_->setAutoSize(rt::AutoSize::Left);
    timeText_->setSelectable(false);
    timeText_->setMouseEnabled(false);
    timeText_->setFilters({std::make_shared<rt::GlowFilter>(0x000000, 1.0, 3, 3)});
    addChild(timeText_);
    timer_ = std::make_unique<BasicTimer>(TICK_MS);
    timerListeners_.listen(*timer_, rt::TimerEvent::TIMER, [this](rt::Event&) { tick(); });
    // Until the picture has loaded its size counts as 0 by 0, so the time is placed again once the
    // real size is known.
    listeners_.listen(*loader_, rt::Event::COMPLETE, [this](rt::Event&) { centreTime(); });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event& e) {
        if (auto* m = e.as<rt::MouseEvent>()) touchOver({m->stageX, m->stageY});
    });
    listeners_.listen(*this, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& e) {
        if (auto* m = e.as<rt::MouseEvent>()) touchMove({m->stageX, m->stageY});
    });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { touchOut(); });
}

WorldBuffComponent::~WorldBuffComponent() = default;

std::string WorldBuffComponent::pictureUrl(const WorldBuffVO& buff) {
    return GameConst::IMAGE_URL + "item/" + std::to_string(buff.icon) + ".j";
}

void WorldBuffComponent::setData(WorldBuffVOPtr record) {
    if (released_ || !record) return;
    // Taken before data_ is replaced, since afterwards a first record could not be told from a
    // later one.
    const bool first = !data_;
    data_ = std::move(record);
    startCountdown();
    if (first) loader_->load(pictureUrl(*data_));
    if (touched_) writeTip();
}

void WorldBuffComponent::startCountdown() {
    // timeLeft subtracts the ticks counted from the repeat count, so a new record has to start
    // from a count of zero.
    timer_->reset();
    if (data_->remainTime > 0) {
        timer_->setRepeateCount(data_->remainTime);
        timer_->start();
        showTime(data_->remainTime);
    } else {
        timeText_->setText("");
    }
}

// With a remainTime of 90 and 30 ticks counted, 60 seconds are left. A record without time returns
// 0 before the timer is asked, because startCountdown leaves the repeat count of an earlier record
// in place then.
int32_t WorldBuffComponent::timeLeft() const {
    if (!data_ || data_->remainTime <= 0) return 0;
    const int32_t left = timer_->repeateCount() - timer_->currentCount();
    return left > 0 ? left : 0;
}

void WorldBuffComponent::tick() {
    showTime(timeLeft());
    if (touched_) writeTip();
}

void WorldBuffComponent::showTime(int32_t seconds) {
    timeText_->setText(TimeTool::formatTime(seconds));
    centreTime();
}

double WorldBuffComponent::pictureWidth() const { return loader_->content() ? loader_->content()->width() : 0; }
double WorldBuffComponent::pictureHeight() const { return loader_->content() ? loader_->content()->height() : 0; }

// Works from the current text width, so showTime calls it after setting the text. A picture 50
// wide and a text 35 wide give x = 7; a text wider than the picture gives a negative x and sticks
// out on both sides.
void WorldBuffComponent::centreTime() {
    timeText_->setY(pictureHeight() + TEXT_GAP);
    timeText_->setX(std::trunc((pictureWidth() - timeText_->width()) / 2));
}

std::string WorldBuffComponent::effectText(const WorldBuffVO& buff) {
    const auto names = StringTool::split(ClientText::get(TEXT_ATTRIBUTES), ",");
    std::string text;
    // affectAttri counts from 1 in the comma-separated name list; 0 or a number past the end
    // leaves the name out and keeps the rest of the text.
    if (buff.affectAttri >= 1 && std::size_t(buff.affectAttri) <= names.size())
        text = names[std::size_t(buff.affectAttri - 1)];
    text += ClientText::get(buff.value >= 0 ? TEXT_RAISE : TEXT_CUT);
    // The raise or cut word already carries the sign. Widening comes before the absolute value
    // because the lowest 32-bit integer has no positive 32-bit counterpart.
    const int64_t amount = std::llabs(int64_t(buff.value));
    // For valueType 2 the value is in hundredths of a percent, so 1250 reads "12.5%"; with another
    // type it reads "1250".
    if (buff.valueType == 2) text += hundredths(amount) + "%";
    else text += std::to_string(amount);
    return text;
}

std::string WorldBuffComponent::tipText() const {
    if (!data_) return "";
    // The label takes HTML, so each piece of text is escaped on its own and the line breaks are
    // added outside the escaping. The record's own tipStr wins over the built effect text.
    std::string text = StringTool::escapeHtml(data_->name) + "<br>" +
                       StringTool::escapeHtml(data_->tipStr.empty() ? effectText(*data_) : data_->tipStr);
    if (data_->lastTime != -1)
        text +=
            "<br>" + StringTool::escapeHtml(ClientText::get(TEXT_TIME_LEFT) + TimeTool::getTimeStr1(timeLeft(), true));
    return text;
}

void WorldBuffComponent::writeTip() {
    auto* tip = ToolTip::instance();
    if (!tip || !tip->label) return;
    tip->label->setHtmlText(tipText());
    tip->redraw();
}

void WorldBuffComponent::placeTip(rt::Point stagePoint) {
    auto* tip = ToolTip::instance();
    if (!tip) return;
    // Scaling and offset are applied in stage coordinates, and the result is then converted,
    // because the tip's position is relative to its parent.
    rt::Point p{std::trunc(stagePoint.x * IosTool::pointScale + TIP_OFFSET_X),
                std::trunc(stagePoint.y * IosTool::pointScale + TIP_OFFSET_Y)};
    if (tip->parent()) p = tip->parent()->globalToLocal(p);
    const double height = tip->tipSkin ? tip->tipSkin->height() : 0;
    double y = p.y - height;
    // The tip sits above the pointer unless that would cross the top edge. With p.y 40 and a
    // height of 60, y would be -20, so the tip's top goes to 40 instead.
    if (y < 0) y += height;
    tip->setPosition(p.x, y);
}

void WorldBuffComponent::touchOver(rt::Point stagePoint) {
    if (released_ || !data_) return;
    touched_ = true;
    // The text goes in first because placeTip reads the height of the tip's skin.
    writeTip();
    placeTip(stagePoint);
    if (auto* tip = ToolTip::instance()) tip->setVisible(true);
}

void WorldBuffComponent::touchMove(rt::Point stagePoint) {
    if (touched_) placeTip(stagePoint);
}

void WorldBuffComponent::touchOut() {
    // Without this check, leaving an icon that never showed its tip would hide the tip of another
    // control.
    if (!touched_) return;
    touched_ = false;
    ToolTip::hideTip();
}

void WorldBuffComponent::removeSelf() {
    if (released_) return;
    released_ = true;
    // The shared tooltip goes with the icon that shows it; another
    // control's tip (a gate held on the map while a buff list comes) stays.
    if (touched_) ToolTip::hideTip();
    touched_ = false;
    timer_->stop();
    timerListeners_.clear();
    listeners_.clear();
    loader_->unload();
    if (timeText_->parent()) removeChild(timeText_.get());
    // Comes last because the container may hold the last reference to this icon, so no member may
    // be used after it.
    if (parent()) parent()->removeChild(this);
}
