/*
 * Draws one training seat as closed, open but empty, or open with a general. setData resets texts
 * and tooltips, then derives the visibility of the parts from the seat's quality and general. The
 * price arrives separately through flyOverTip and is kept in cost_; both methods finish in
 * showCost, which combines it with the seat, so either may come first. Button taps leave as
 * TrainTapEvent and portrait presses as PortraitPressEvent, and what follows is up to the
 * listener.
 */
#include "view/department/hometown/TrainListCell.h"

#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/GeneralToolTip.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ImageComponent.h"
#include "view/comm/RewardView.h"
#include "view/department/hometown/HometownCells.h"

namespace {
constexpr const char* CELL = "TrainListCell";

// Turns the low 24 bits into six hex digits, highest first: for 0x12ab0f a shift of 20 yields 1, a
// shift of 16 yields 2, and so on to "#12ab0f".
std::string hexColor(uint32_t rgb) {
    static const char* digits = "0123456789abcdef";
    std::string out = "#";
    for (int shift = 20; shift >= 0; shift -= 4) out += digits[(rgb >> shift) & 0xF];
    return out;
}

void setInteractive(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (auto* box = dynamic_cast<rt::InteractiveObject*>(part.get())) box->setMouseEnabled(on);
}
}  // namespace

TrainListCell::TrainListCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    nameText_ = rt::skinPart(s, "nameText", CELL);
    jobText_ = rt::skinPart(s, "jobText", CELL);
    levelText_ = rt::skinPart(s, "levelText", CELL);
    expText_ = rt::skinPart(s, "expText", CELL);
    expMc_ = rt::skinPart(s, "expMc", CELL);
    quickBtn_ = rt::skinPart(s, "quickBtn", CELL);
    openBtn_ = rt::skinPart(s, "openBtn", CELL);
    levelUpBtn_ = rt::skinPart(s, "levelUpBtn", CELL);
    bgSp_ = rt::skinPart(s, "bgSp", CELL);
    costSp_ = rt::skinPart(s, "costSp", CELL);
    costText_ = rt::skinPart(s, "costText", CELL);
    hitTestSp_ = rt::skinPart(s, "hitTestSp", CELL);
    iconSp_ = std::dynamic_pointer_cast<rt::Sprite>(rt::skinPart(s, "iconSp", CELL));
    if (hitTestSp_) hitTestSp_->setVisible(false);
    if (expMc_) {
        // The mask covers the bar and is scaled by the experience fraction.
        expMask_ = rt::make<rt::Shape>();
        // Measured in the bar's own coordinates, so the rectangle gets the bar's unscaled size.
        // Scaling the mask's x from 0 to 1 later uncovers the bar from the left.
        const auto bounds = expMc_->getBounds(expMc_.get());
        expMask_->graphics().beginFill(0xFFFFFF);
        expMask_->graphics().drawRect(0, 0, bounds.width, bounds.height);
        expMask_->graphics().endFill();
        // Bar and mask share a parent, so copying x and y lines them up.
        expMask_->setPosition(expMc_->x(), expMc_->y());
        skin_->addChild(expMask_);
        expMc_->setMask(expMask_);
    }
    if (quickBtn_) ButtonTool::addLabel(*quickBtn_, ClientText::get(TEXT_QUICK));
    if (costText_) boardkit::setHtml(costText_, ClientText::get(TEXT_FREE));
    // The price of a quick training: a reward view (currency icon and
    // amount) inside the cost holder.
    costView_ = RewardView::create();
    if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(costSp_.get())) holder->addChild(costView_);
    portrait_ = rt::make<ImageComponent>();
    portrait_->setPosition(hometown::PORTRAIT_X, hometown::PORTRAIT_Y);
    if (iconSp_) {
        iconSp_->addChild(portrait_);
        listeners_.listen(*iconSp_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
            // Besides an open seat with a general, the row must still be on the stage for a press
            // to count.
            if (!seat_ || seat_->quality == 0 || !seat_->general || !stage()) return;
            PortraitPressEvent press(portrait_, seat_->general);
            iconSp_->dispatchEvent(press);
        });
    }
    auto onClick = [this](const std::shared_ptr<rt::DisplayObject>& button, TrainTapEvent::Part part) {
        if (button)
            listeners_.listen(*button, rt::MouseEvent::CLICK, [this, part](rt::Event& e) {
                e.stopPropagation();
                tap(part);
            });
    };
    onClick(openBtn_, TrainTapEvent::Part::Open);
    onClick(levelUpBtn_, TrainTapEvent::Part::LevelUp);
    onClick(quickBtn_, TrainTapEvent::Part::Quick);
    expose("skin", skin_);
    expose("levelUpBtn", levelUpBtn_);
    expose("hitTestSp", hitTestSp_);
    setData(std::any{});
}

TrainListCell::~TrainListCell() {
    if (iconSp_) GeneralToolTip::unregister(*iconSp_);
}

std::shared_ptr<rt::DisplayObject> TrainListCell::part(const char* name) const {
    return skin_ ? skin_->getChildByName(name) : nullptr;
}

// The text is recorded in held even when the target is missing, so the tip getters answer either
// way. Removing the old tooltip first makes an empty tip a plain removal.
void TrainListCell::setTip(const std::shared_ptr<rt::DisplayObject>& target, std::string& held,
                           const std::string& tip) {
    held = tip;
    if (!target) return;
    ToolTip::unregister(*target);
    if (!tip.empty()) ToolTip::register_(*target, tip);
}

void TrainListCell::setData(const std::any& row) {
    row_ = row;
    // Null for an empty row or another type, which leaves seat_ null.
    const TrainVOPtr* s = std::any_cast<TrainVOPtr>(&row_);
    seat_ = s ? *s : nullptr;
    // Rows are reused, so what the last seat left behind goes first. The quality button's tip goes
    // too, which means setLevelUpTip has to follow setData.
    setTip(skin_, rowTip_, "");
    setTip(levelUpBtn_, levelUpTip_, "");
    for (const auto& field : {nameText_, jobText_, levelText_, expText_}) boardkit::setHtml(field, "");
    // Quality 0 marks a closed seat, and a general on a closed seat is ignored.
    const bool open = seat_ && seat_->quality > 0;
    const GeneralVOPtr general = open ? seat_->general : nullptr;
    for (const auto& p : {bgSp_, levelUpBtn_, std::shared_ptr<rt::DisplayObject>(iconSp_), costSp_})
        if (p) p->setVisible(open);
    // The state given to costSp_ here is provisional; showCost settles it at the end.
    for (const auto& p : {quickBtn_, expMc_, costSp_})
        if (p) p->setVisible(general != nullptr);
    if (expMask_) expMask_->setVisible(general != nullptr);
    if (auto track = part("expBg")) track->setVisible(open);
    if (openBtn_) openBtn_->setVisible(seat_ && !open);
    fraction_ = 0;
    // Taken off first and put back only for a general, so an empty seat opens no card.
    if (iconSp_) GeneralToolTip::unregister(*iconSp_);
    if (general) {
        boardkit::setHtml(nameText_, colorNameOf(*general));
        boardkit::setHtml(jobText_,
                          fightOf(*general).vocation ? StringTool::escapeHtml(fightOf(*general).vocation->name) : "");
        boardkit::setHtml(levelText_, "Lv." + std::to_string(coreOf(*general).lv));
        boardkit::setHtml(expText_,
                          std::to_string(coreOf(*general).currentExp) + "/" + std::to_string(coreOf(*general).maxExp));
        // Avoids dividing when maxExp is 0, and the clamp keeps the mask within the bar: 50 of 200
        // gives 0.25, 300 of 200 gives 1.
        fraction_ = coreOf(*general).maxExp > 0
                        ? std::clamp(double(coreOf(*general).currentExp) / coreOf(*general).maxExp, 0.0, 1.0)
                        : 0.0;
        portrait_->setUrl(hometown::portraitUrl(*general));
        // A tap on the portrait opens the card of the general on the seat.
        if (iconSp_) GeneralToolTip::register_(*iconSp_, [this] { return seat_ ? seat_->general : nullptr; });
    } else {
        if (open) boardkit::setHtml(expText_, "<b><font color=\"#666666\">EXP</font></b>");
        portrait_->setUrl("");
    }
    if (expMask_) expMask_->setScaleX(fraction_);
    // A locked seat takes no touches on itself or its parts; a null seat counts as unlocked.
    setInteractive(skin_, !(seat_ && seat_->isLock));
    skin_->setMouseChildren(!(seat_ && seat_->isLock));
    if (seat_ && !open && seat_->isLock) {
        ButtonTool::setBtnEnadled(*skin_, false);
        setTip(skin_, rowTip_,
               StringTool::replace(ClientText::get(TEXT_LOCKED), "{x}", std::to_string(seat_->nextVip)));
    } else if (seat_) {
        // Undoes the greying a locked seat may have left on this reused row.
        ButtonTool::setBtnEnadled(*skin_, true);
    }
    if (open) {
        hometown::gotoFrame(bgSp_, int(seat_->quality));
        hometown::gotoFrame(levelUpBtn_, int(seat_->quality));
        // Quality counts from 1 and the table from 0: quality 3 picks entry 2, and qualities above
        // 6 share entry 5.
        const uint32_t color = GameConst::QUALITY_COLORS[std::min<size_t>(seat_->quality - 1, 5)];
        if (levelUpBtn_)
            ButtonTool::addLabel(
                *levelUpBtn_, "<font color=\"" + hexColor(color) + "\">" + std::to_string(seat_->times) + "%</font>");
    }
    showCost();
}

void TrainListCell::flyOverTip(const std::string& tip, bool enable, const std::optional<TrainCost>& cost) {
    cost_ = cost;
    setTip(quickBtn_, quickTip_, tip);
    if (quickBtn_) ButtonTool::setBtnEnadled(*quickBtn_, enable);
    showCost();
}

void TrainListCell::setLevelUpTip(const std::string& tip) { setTip(levelUpBtn_, levelUpTip_, tip); }

// On an occupied seat an amount of 0 shows costText_, an amount above 0 the reward view, and an
// unset cost_ neither. An unoccupied seat hides both whatever the cost.
void TrainListCell::showCost() {
    const bool occupied = seat_ && seat_->quality > 0 && seat_->general;
    const bool free = cost_ && cost_->amount == 0;
    if (costText_) costText_->setVisible(occupied && free);
    const bool priced = occupied && cost_ && cost_->amount > 0;
    if (costSp_) costSp_->setVisible(priced);
    if (costView_)
        costView_->setData(priced ? std::optional<RewardVo>(RewardVo(cost_->kind, 0, cost_->amount)) : std::nullopt);
}

void TrainListCell::recycle() {
    if (iconSp_) GeneralToolTip::unregister(*iconSp_);
    portrait_->setUrl("");
    setData(std::any{});
}

// The event carries the seat held at the moment of the tap and bubbles from the row itself, so one
// listener on an ancestor can serve many rows.
void TrainListCell::tap(TrainTapEvent::Part part) {
    if (!seat_) return;
    TrainTapEvent event(seat_, part);
    dispatchEvent(event);
}
