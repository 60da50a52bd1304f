/*
 * Draws one book onto a skin handed in from outside. The constructor prepares the masked bar once,
 * while setData drops the old picture with its tooltip and listener and builds them anew for the
 * book it is given. tap and playStudy read the stored book again and do nothing unless it is
 * active and still short of its full experience.
 */
#include "view/hometown/IntelligenceCell.h"

#include <algorithm>

#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/PropertyTool.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"

namespace {
constexpr const char* WHO = "IntelligenceCell";
}  // namespace

IntelligenceCell::IntelligenceCell(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    bar_ = rt::skinPart(skin_.get(), "jinduSp", WHO);
    if (bar_ && bar_->parent()) {
        // The bar shows through a window of its own size.
        barWidth_ = bar_->width();
        // Kept as the place of a full bar: setData always computes from it, so repeated draws do
        // not add up their shifts.
        barX_ = bar_->x();
        auto window = rt::make<rt::Shape>();
        window->graphics().beginFill(0xFFFFFF);
        // At least 1 high, so that a bar without height does not give an empty window.
        window->graphics().drawRect(bar_->x(), bar_->y(), barWidth_, std::max(1.0, bar_->height()));
        window->graphics().endFill();
        // The window is a sibling of the bar, so it shares the bar's coordinates but stays put
        // when the bar slides.
        bar_->parent()->addChild(window);
        bar_->setMask(window);
    }
    skin_->setVisible(false);
}

IntelligenceCell::~IntelligenceCell() { dropPicture(); }

// Null without a skin, without a child of that name or when the child is no text field, so callers
// test the result.
std::shared_ptr<rt::TextField> IntelligenceCell::text(const char* name) const {
    return skin_ ? std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName(name)) : nullptr;
}

// The listener and the tooltip are both tied to the picture, so they go before it is released.
void IntelligenceCell::dropPicture() {
    tapListener_.clear();
    if (!picture_) return;
    ToolTip::unregister(*picture_);
    if (picture_->parent()) picture_->parent()->removeChild(picture_.get());
    picture_.reset();
}

void IntelligenceCell::setData(IntelligenceVOPtr book, const std::string& generalName) {
    // Stored before the skin is tested, so data() gives the book even for a cell without a skin.
    book_ = std::move(book);
    if (!skin_) return;
    skin_->setVisible(book_ != nullptr);
    dropPicture();
    if (!book_) return;
    const IntelligenceVO& b = *book_;
    // A pType of 3 asks for "bookSkin3". If that yields no movie clip, the texts and the bar are
    // still drawn, but the frame, tooltip and tap are skipped.
    picture_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, BOOK_CLASS + std::to_string(b.pType)));
    if (picture_) {
        picture_->setPosition(41, 6);
        // Under the texts, so that the learned mark lies on the picture.
        skin_->addChildAt(picture_, 1);
    }
    if (auto t = text("nameText")) t->setHtmlText("<b>" + PropertyTool::getPropertyStr(b.pType) + "</b>");
    if (auto t = text("expText")) t->setHtmlText("<b>" + std::to_string(b.currentExp) + "</b>");
    // A maximum of 0 gives 0 instead of a division by zero, and experience beyond the maximum
    // stays at 1.
    fraction_ = b.maxExp > 0 ? std::clamp(double(b.currentExp) / double(b.maxExp), 0.0, 1.0) : 0.0;
    // The bar slides left behind its window. With barX_ 10, width 80 and 30 of 120 experience, the
    // fraction is 0.25 and x becomes -50, so the bar ends at 30 and 20 of its 80 pixels show.
    if (bar_) bar_->setX(barX_ - (1 - fraction_) * barWidth_);
    auto learn = text("learnText");
    // Emptied on every draw, because only a full active book writes the mark again.
    if (learn) learn->setText("");
    const bool full = b.currentExp >= b.maxExp;
    if (!picture_) return;
    if (b.isActive && full) {
        picture_->gotoAndStop(1);
        picture_->setButtonMode(false);
        if (learn) learn->setHtmlText("<b>" + ClientText::get(TEXT_FULL) + "</b>");
    } else if (b.isActive) {
        picture_->gotoAndStop(2);
        picture_->setButtonMode(true);
        ToolTip::register_(*picture_, StringTool::replace(b.tip, "{g}", generalName));
    } else {
        picture_->gotoAndStop(1);
        picture_->setButtonMode(false);
        std::string tip = StringTool::replace(ClientText::get(TEXT_CLOSED), "{x}", std::to_string(b.openLevel));
        // The name goes in last, so a "{x}" inside it would not be replaced by the level.
        ToolTip::register_(*picture_, StringTool::replace(tip, "{g}", generalName));
    }
    // Full books get the listener too; tap itself turns them away.
    if (b.isActive) tapListener_.listen(*picture_, rt::MouseEvent::CLICK, [this](rt::Event&) { tap(); });
}

void IntelligenceCell::playStudy() {
    if (book_ && picture_ && book_->isActive && book_->currentExp < book_->maxExp) picture_->gotoAndPlay(2);
}

void IntelligenceCell::tap() {
    if (!book_ || !book_->isActive || book_->currentExp >= book_->maxExp) return;
    // Only the request is sent: the cell changes nothing itself and shows new experience at the
    // next setData.
    rt::Facade::getInstance().send(PacketConst::GENERAL_LEARN_APTITUDEBOOK_S, book_->id);
}
