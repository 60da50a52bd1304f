/*
 * Drives the calendar days and online-gift rows. RegisterCell turns its day into a look, and
 * reacts alone decides whether pointer and taps count. OnlienAwardCell is no display object but
 * works on a skin handed to it: date takes a gift, draw paints its state, and tick runs the count
 * and writes the claimable state into the gift itself. SignInRegisterListCell builds the skin and
 * mark, owns one such view and passes every row, even an empty one, to date.
 */
#include "view/wonderfulActivity/SignInCells.h"

#include <cstdio>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/ObjectUtils.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/wonderfulActivity/ActivityText.h"

namespace {
constexpr const char* DAY_CELL = "RegisterCell";
constexpr const char* GIFT_ROW = "OnlienAwardCell";
constexpr double ITEM_X = 8, ITEM_Y = 6;

std::string boldColoured(const std::string& text, uint32_t colour) {
    return "<b>" + activity_text::coloured(text, colour) + "</b>";
}
}  // namespace

// ---- a calendar day

RegisterCell::RegisterCell() {
    skin_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) {
        rt::trace(DAY_CELL, ": no skin", SKIN_CLASS, "of", LIBRARY);
        skin_ = rt::make<rt::MovieClip>();
    }
    // The four looks are frames of this clip, so it must stand still and move only through
    // showLook.
    skin_->stop();
    addChild(skin_);
    registerMc_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(skin_.get(), "registerMc", DAY_CELL));
    dateText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(skin_.get(), "dateText", DAY_CELL));
    if (registerMc_) {
        registerMc_->gotoAndStop(1);
        registerMc_->setVisible(false);
        // The stamp plays once, from its second picture back to its first.
        registerMc_->addFrameScript(registerMc_->totalFrames() - 1, [stamp = std::weak_ptr(registerMc_)] {
            // The clip holds this script, so a shared pointer captured here would keep the clip
            // alive through itself. Script positions count from 0, which makes totalFrames() - 1
            // the last frame.
            if (auto s = stamp.lock()) s->gotoAndStop(1);
        });
    }
    // Stamp and date text take no mouse events of their own, so the cell as a whole is the target.
    setMouseChildren(false);
    listeners_.listen(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) {
        if (reacts()) showLook(LOOK_OVER);
    });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) {
        if (reacts()) showLook(selected_ ? LOOK_SELECTED : normalLook());
    });
    // A cell can leave the stage while the pointer is still on it, so the pointer-over look is
    // dropped here too.
    listeners_.listen(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) {
        if (reacts()) showLook(normalLook());
    });
    listeners_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event&) { tap(); });
}

RegisterCell::~RegisterCell() = default;

// A cell without a day is treated like a day of another month.
int RegisterCell::normalLook() const {
    if (!day_ || !day_->isCurMonth) return LOOK_SELECTED;
    return day_->isCurDay ? LOOK_TODAY : LOOK_NORMAL;
}

void RegisterCell::showLook(int look) { skin_->gotoAndStop(look); }

int RegisterCell::look() const { return skin_->currentFrame(); }

// The one rule behind the pointer looks, the button mode and tap; a cell without a day does not
// react.
bool RegisterCell::reacts() const { return day_ && day_->isCurMonth && !day_->isCurDay; }

void RegisterCell::setData(SignInRegisterVOPtr day) {
    day_ = std::move(day);
    selected_ = false;
    // Without a day the last picture stays, but reacts is now false, so pointer and taps do
    // nothing.
    if (!day_) return;
    showLook(normalLook());
    if (dateText_) {
        uint32_t colour = OTHER_COLOR;
        // day() is the weekday, with 0 and 6 as the weekend; date1() below supplies the number
        // shown.
        if (day_->isCurMonth) colour = day_->day() == 0 || day_->day() == 6 ? WEEKEND_COLOR : WEEKDAY_COLOR;
        dateText_->setHtmlText(boldColoured(std::to_string(day_->date1()), colour));
    }
    if (registerMc_) {
        registerMc_->setVisible(day_->isRegister);
        ObjectUtils::gray(*registerMc_, !day_->isCurMonth);
    }
    setButtonMode(reacts());
    setMouseEnabled(reacts());
}

// Works on days that do not react as well: today goes from look 4 to 3 and back to 4 when
// deselected.
void RegisterCell::setSelected(bool on) {
    selected_ = on;
    if (day_) showLook(on ? LOOK_SELECTED : normalLook());
}

void RegisterCell::tap() {
    if (!reacts()) return;
    rt::Event e(SELECT);
    dispatchEvent(e);
}

// Only shows the stamp and leaves the day's isRegister as it is, so a later setData decides its
// visibility afresh. A stamp of a single frame appears without playing.
void RegisterCell::register_() {
    if (!registerMc_) return;
    registerMc_->setVisible(true);
    if (registerMc_->totalFrames() > 1) registerMc_->gotoAndPlay(2);
}

// ---- an online-gift row

OnlienAwardCell::OnlienAwardCell(std::shared_ptr<rt::Sprite> skin, std::shared_ptr<rt::DisplayObject> mark)
    : skin_(std::move(skin)), mark_(std::move(mark)) {
    if (!skin_) return;
    gaySp_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(skin_.get(), "gaySp", GIFT_ROW));
    hasAwardSp_ = rt::skinPart(skin_.get(), "hasAwardSp", GIFT_ROW);
    if (gaySp_) {
        nameText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(gaySp_.get(), "nameText", GIFT_ROW));
        timeText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(gaySp_.get(), "timeText", GIFT_ROW));
        levelMc_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(gaySp_.get(), "levelMc", GIFT_ROW));
    }
    if (levelMc_) levelMc_->stop();
    item_ = rt::make<ItemView>(nullptr, true, 1);
    item_->setPosition(ITEM_X, ITEM_Y);
    // Being inside gaySp_, the item turns grey together with the texts when draw greys a claimed
    // gift.
    if (gaySp_) gaySp_->addChild(item_);
    if (mark_) mark_->setVisible(false);
    skin_->setMouseChildren(true);
    listeners_.listen(*skin_, rt::MouseEvent::CLICK, [this](rt::Event&) { tap(); });
}

OnlienAwardCell::~OnlienAwardCell() = default;

// Negative input counts as 0. 65 gives "01:05", 3725 gives "01:02:05" and 0 gives "00:00".
std::string OnlienAwardCell::clockText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    char b[48];
    if (h > 0) std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld", (long long)h, (long long)m, (long long)s);
    else std::snprintf(b, sizeof b, "%02lld:%02lld", (long long)m, (long long)s);
    return b;
}

void OnlienAwardCell::date(OnlineAwardVoPtr gift) {
    // Stopped before the gift changes, so no tick of the previous count goes on, even when the new
    // gift is null.
    timer_.stop();
    gift_ = std::move(gift);
    if (skin_) skin_->setVisible(bool(gift_));
    if (!gift_) return;
    if (nameText_) nameText_->setHtmlText(gift_->itemVo ? gift_->itemVo->colorName() : "");
    if (levelMc_ && gift_->itemVo) levelMc_->gotoAndStop(gift_->itemVo->quality);
    item_->changeData(gift_->itemVo);
    draw();
    if (gift_->state == OnlineAwardVo::COUNTING) {
        // The timer starts before the first tick because that tick may already find the time
        // reached and stop it; the other way round, a finished count would be left with a running
        // timer. The direct tick also spares the row half a second with the old text.
        timer_.every(TICK_MS, [this] { tick(); });
        tick();
    }
}

// No gift is drawn as locked. In the counting state the time text is left alone, as tick writes
// it.
void OnlienAwardCell::draw() {
    const int32_t state = gift_ ? gift_->state : OnlineAwardVo::LOCKED;
    const bool claimable = state == OnlineAwardVo::CLAIMABLE, claimed = state == OnlineAwardVo::CLAIMED;
    if (hasAwardSp_) hasAwardSp_->setVisible(claimed);
    if (mark_) mark_->setVisible(claimable);
    if (gaySp_) ObjectUtils::gray(*gaySp_, claimed);
    if (skin_) skin_->setButtonMode(claimable);
    if (!timeText_) return;
    if (state == OnlineAwardVo::LOCKED) timeText_->setHtmlText(ClientText::get(TEXT_LOCKED));
    else if (claimable) timeText_->setHtmlText(activity_text::coloured(ClientText::get(TEXT_CLAIMABLE), 0x00ff00));
    else if (claimed) timeText_->setHtmlText("");
}

void OnlienAwardCell::tick() {
    if (!gift_ || gift_->state != OnlineAwardVo::COUNTING) {
        timer_.stop();
        return;
    }
    // Milliseconds are cut to whole seconds first. With startTime 100 and needTime 60, a timer of
    // 159999 gives 59 and shows "00:59"; 160000 gives 60 and ends the count.
    const int64_t online = rt::Runtime::get().getTimer() / 1000 - gift_->startTime;
    if (online < gift_->needTime) {
        if (timeText_) timeText_->setHtmlText(clockText(online));
        return;
    }
    // The timer is stopped and the state written before the notice goes out, so a receiver finds
    // the gift claimable, and a count it starts through date is not stopped afterwards.
    timer_.stop();
    gift_->state = OnlineAwardVo::CLAIMABLE;
    draw();
    rt::Facade::getInstance().send(EventConst::ONLINE_AWARD_ACTIVE_NEXT, gift_->id);
}

void OnlienAwardCell::tap() {
    // Ids start at 1 and positions at 0, so gift 1 is sent as 0. The state is not changed here.
    if (gift_ && gift_->state == OnlineAwardVo::CLAIMABLE)
        rt::Facade::getInstance().send(PacketConst::SIGN_ONLINE_GIFT_DRAW_S, gift_->id - 1);
}

// ---- a row of the gift list

SignInRegisterListCell::SignInRegisterListCell() {
    auto skin = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin) {
        rt::trace("SignInRegisterListCell: no skin", SKIN_CLASS, "of", LIBRARY);
        skin = rt::make<rt::Sprite>();
    }
    addChild(skin);
    // One picture shared by all rows; each row shows its own copy.
    static std::weak_ptr<rt::BitmapData> shared;
    // The static pointer is weak and does not keep the picture alive by itself; once it has
    // expired, the next row built fetches the picture again.
    auto picture = shared.lock();
    if (!picture) {
        picture = rt::getSkinClass(MARK_LIBRARY, MARK_CLASS).picture();
        shared = picture;
    }
    if (picture) {
        auto mark = rt::make<rt::Bitmap>(picture);
        mark->setName("mark");
        // Measured in the skin's own coordinates: a skin 200 wide puts the mark at x 178.
        mark->setPosition(skin->getBounds(skin.get()).width - 22, 2);
        addChild(mark);
        mark_ = mark;
    }
    view_ = std::make_unique<OnlienAwardCell>(skin, mark_);
}

SignInRegisterListCell::~SignInRegisterListCell() = default;

void SignInRegisterListCell::setData(const std::any& row) {
    row_ = row;
    const auto* gift = std::any_cast<OnlineAwardVoPtr>(&row_);
    // A row that holds no gift pointer becomes null, which hides the skin and stops the count.
    view_->date(gift ? *gift : nullptr);
}

void SignInRegisterListCell::recycle() {
    row_.reset();
    // Without this a row out of use would go on ticking and could still announce its gift.
    view_->date(nullptr);
}
