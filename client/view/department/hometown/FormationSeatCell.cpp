/*
 * Shows one formation seat: a general's name and portrait plus a state frame. setData and setIsHit
 * each store their own value and end in showState, which works the frame out from both, so they
 * may come in either order. The press listener and the tooltip getter read data_ when they run, so
 * one registration in the constructor serves later generals too.
 */
#include "view/department/hometown/FormationSeatCell.h"

#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "view/ToolTip/GeneralToolTip.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ImageComponent.h"
#include "view/department/hometown/HometownCells.h"

FormationSeatCell::FormationSeatCell(std::shared_ptr<rt::Sprite> skin) : skin_(std::move(skin)) {
    static constexpr const char* CELL = "FormationSeatCell";
    nameText_ = rt::skinPart(skin_.get(), "nameText", CELL);
    stateMc_ = rt::skinPart(skin_.get(), "stateMc", CELL);
    iconSp_ = std::dynamic_pointer_cast<rt::Sprite>(rt::skinPart(skin_.get(), "iconSp", CELL));
    hitTestSp_ = rt::skinPart(skin_.get(), "hitTestSp", CELL);
    if (hitTestSp_) hitTestSp_->setVisible(false);
    if (auto* state = dynamic_cast<rt::InteractiveObject*>(stateMc_.get())) state->setMouseEnabled(false);
    portrait_ = rt::make<ImageComponent>();
    portrait_->setPosition(hometown::PORTRAIT_X, hometown::PORTRAIT_Y);
    if (iconSp_) {
        iconSp_->addChild(portrait_);
        listeners_.listen(*iconSp_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
            // An empty seat has nothing to drag. The event bubbles from iconSp_, so an ancestor of
            // the seat clip can listen for it.
            if (!data_ || !iconSp_) return;
            PortraitPressEvent press(portrait_, data_);
            iconSp_->dispatchEvent(press);
        });
    }
    expose("skin", skin_);
    expose("hitTestSp", hitTestSp_);
    expose("iconSp", iconSp_);
    // A tap on the portrait shows the general card.
    if (iconSp_) GeneralToolTip::register_(*iconSp_, [this] { return data_; });
    // Runs the empty branch so that name, portrait and frame start out in step; portrait_ must
    // exist by now.
    setData(nullptr);
}

FormationSeatCell::~FormationSeatCell() {
    // The tooltip getter captures this, so it must be gone before the cell is.
    if (iconSp_) GeneralToolTip::unregister(*iconSp_);
}

void FormationSeatCell::setIsHit(bool hit) {
    isHit_ = hit;
    showState();
}

void FormationSeatCell::setData(GeneralVOPtr general) {
    data_ = std::move(general);
    if (data_) {
        boardkit::setHtml(nameText_, colorNameOf(*data_));
        portrait_->setVisible(true);
        portrait_->setUrl(hometown::portraitUrl(*data_));
    } else {
        boardkit::setHtml(nameText_, "");
        portrait_->setUrl("");
        portrait_->setVisible(false);
    }
    if (iconSp_) iconSp_->setButtonMode(data_ != nullptr);
    showState();
}

// A hovering portrait outranks occupancy: with isHit_ true and a general set the frame is 2, and
// once the hit ends it falls back to 3.
void FormationSeatCell::showState() { hometown::gotoFrame(stateMc_, isHit_ ? HIT : data_ ? TAKEN : EMPTY); }

int FormationSeatCell::stateFrame() const {
    auto* clip = dynamic_cast<rt::MovieClip*>(stateMc_.get());
    return clip ? clip->currentFrame() : 0;
}

void FormationSeatCell::setTipText(std::string text) {
    tip_ = std::move(text);
    if (!skin_) return;
    if (tip_.empty()) ToolTip::unregister(*skin_);
    else ToolTip::register_(*skin_, tip_);
}
