/*
 * Shows one event card with its picture, tooltip and rewards. The constructor builds the layers
 * once, and setData then refills them for each card. The glow is separate: setData leaves the
 * filters alone, so updataState has to run after it for the glow to match the new card.
 */
#include "view/wonderfulActivity/CharacterActiveCell.h"

#include <string>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

CharacterActiveCell::CharacterActiveCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) {
        rt::trace("CharacterActiveCell: no skin", SKIN_CLASS, "of", LIBRARY);
        skin_ = rt::make<rt::Sprite>();
    }
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    dayMc_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "dayMc", SKIN_CLASS));
    nameMc_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "nameMc", SKIN_CLASS));
    timeText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "timeText", SKIN_CLASS));
    if (timeText_) timeText_->setMouseEnabled(false);
    picture_ = rt::make<ImageComponent>();
    picture_->setName("picture");
    picture_->setPosition(PICTURE_X, PICTURE_Y);
    // The name graphic stays above the picture.
    if (nameMc_) skin_->addChildAt(picture_, skin_->getChildIndex(nameMc_.get()));
    else skin_->addChild(picture_);
    awards_ = rt::make<rt::Sprite>();
    awards_->setName("awards");
    awards_->setPosition(AWARD_X, AWARD_Y);
    skin_->addChild(awards_);
    setButtonMode(true);
    setVisible(false);
}

CharacterActiveCell::~CharacterActiveCell() {
    // The tooltip was registered on the picture by setData and is taken back before the cell goes.
    if (picture_) ToolTip::unregister(*picture_);
}

void CharacterActiveCell::setData(CharacterActiveVOPtr card) {
    card_ = std::move(card);
    setVisible(card_ != nullptr);
    while (awards_->numChildren() > 0) awards_->removeChildAt(0);
    // The old reward views are already removed at this point, so a hidden card holds none.
    if (!card_) return;
    // The data counts Sunday as 0 but frames start at 1: day 3 goes to frame 3, day 0 to frame 7.
    if (dayMc_) dayMc_->gotoAndStop(card_->day == 0 ? SUNDAY_FRAME : card_->day);
    if (nameMc_) nameMc_->gotoAndStop(card_->type);
    if (timeText_) timeText_->setHtmlText("<b>" + card_->desc + "</b>");
    picture_->setUrl(GameConst::IMAGE_URL + "active/" + std::to_string(card_->pic) + ".p");
    ToolTip::register_(*picture_, card_->tip, true);
    for (size_t i = 0; i < card_->awards.size(); ++i) {
        auto item = rt::make<ItemView>(card_->awards[i]);
        item->setScale(AWARD_SCALE);
        // Whole-number division gives the row and the remainder the column, before the cast to
        // double: reward 4 lands in column 1, row 1, at (51, 50).
        item->setPosition(double(i % AWARDS_PER_ROW) * AWARD_PITCH_X, double(i / AWARDS_PER_ROW) * AWARD_PITCH_Y);
        awards_->addChild(item);
    }
}

void CharacterActiveCell::updataState(std::optional<int32_t> todayWeekday) {
    // The optional is tested for having a value, not for being non-zero, so a today of 0 (Sunday)
    // can still match.
    glowing_ = card_ && todayWeekday && card_->day == *todayWeekday;
    if (glowing_) setFilters({FilterEffect::buleGlowFilter()});
    else setFilters({FilterEffect::grayFilter()});
}
