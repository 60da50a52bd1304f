/*
 * Shows a reward by writing into the parts of a skin, which is the view's one direct child while
 * there is something to show. setSkin finds the parts by name, and setData empties the view, lays
 * the reward out by showType_ and puts the skin back. Both call clear() first, because the
 * tooltips and the item cell are tied to the parts of the skin in use. A part the skin lacks stays
 * null, and its step is skipped.
 */
#include "view/comm/RewardView.h"

#include "rt/core/Trace.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/CommonSkins.h"
#include "view/comm/ItemCellSeam.h"

std::shared_ptr<RewardView> RewardView::create(std::shared_ptr<rt::DisplayObjectContainer> skin,
                                               std::optional<RewardVo> reward) {
    auto view = rt::make<RewardView>();
    if (skin) {
        // The position is read before it is zeroed, and setSkin below then moves the skin out of
        // the board and into the view. A skin at (40, 25) gives a view at (40, 25) with the skin
        // at (0, 0), so it stays in place on the board.
        if (rt::DisplayObjectContainer* parent = skin->parent()) {
            view->setPosition(skin->x(), skin->y());
            skin->setPosition(0, 0);
            parent->addChild(view);
        }
        view->setSkin(std::move(skin));
    }
    if (reward) view->setData(std::move(reward));
    return view;
}

RewardView::RewardView(std::shared_ptr<rt::DisplayObjectContainer> skin) {
    if (skin) setSkin(std::move(skin));
}

RewardView::~RewardView() { clear(); }

void RewardView::setSkin(std::shared_ptr<rt::DisplayObjectContainer> skin) {
    // Must run while numText_ and icon_ still point to the old skin's parts, since their tooltips
    // are unregistered through them.
    clear();
    removeChildren();
    skin_ = std::move(skin);
    icon_ = nullptr;
    numText_ = labelText_ = nullptr;
    if (!skin_) return;
    icon_ = std::dynamic_pointer_cast<rt::MovieClip>(skin_->getChildByName("icon"));
    numText_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("numText"));
    labelText_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("labelText"));
    if (!icon_ || !numText_ || !labelText_)
        rt::trace("RewardView: the skin lacks \"icon\", \"numText\" or \"labelText\"; parts of rewards stay empty");
    if (icon_) icon_->stop();
    addChild(skin_);
}

void RewardView::setShowType(int type) {
    showType_ = type;
    // The kind reads as none until the next setData lays a reward out in the new layout.
    shownType_ = -1;
}

void RewardView::clear() {
    // The cell is a child of the skin, not of the view, so removeChildren() on the view does not
    // take it off.
    if (itemCell_ && itemCell_->parent()) itemCell_->parent()->removeChild(itemCell_);
    itemCell_ = nullptr;
    if (numText_) ToolTip::unregister(*numText_);
    if (icon_) ToolTip::unregister(*icon_);
}

// A text 40 wide gives a field 46 wide. It has to run after the text is set, as the width is
// measured from it.
void RewardView::fit(rt::TextField& field) { field.setWidth(field.textWidth() + 6); }

void RewardView::showIcon(int type) {
    if (!icon_) return;
    icon_->setVisible(true);
    // A kind beyond the last frame leaves the icon on the frame it had: with 5 frames, kind 7
    // changes nothing.
    if (type >= 1 && icon_->totalFrames() >= type) icon_->gotoAndStop(type);
}

void RewardView::setData(std::optional<RewardVo> reward) {
    removeChildren();
    clear();
    data_ = std::move(reward);
    if (data_) {
        // The built-in skin is made only for a real reward; an empty one with no skin leaves the
        // view empty.
        if (!skin_)
            setSkin(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                CommonSkins::create(CommonSkins::REWARD_BASE_SKIN)));
        if (!skin_) return;
        removeChildren();
        shownType_ = data_->type;
        // Both fields are emptied first because a layout fills at most one of them, and the other
        // would keep the previous reward's text.
        if (numText_) numText_->setText("");
        if (labelText_) labelText_->setText("");
        layOut(*data_);
        if (numText_) fit(*numText_);
        if (labelText_) fit(*labelText_);
        addChild(skin_);
    } else if (showNullData && skin_) {
        shownType_ = -1;
        if (icon_) icon_->setVisible(false);
        if (numText_) numText_->setText("");
        if (labelText_) {
            labelText_->setHtmlText(ClientText::get(NULL_DATA_TEXT));
            fit(*labelText_);
        }
        addChild(skin_);
    } else {
        shownType_ = -1;
    }
}

void RewardView::layOut(const RewardVo& reward) {
    const int type = reward.type;
    // True for the kinds whose count goes into the number field in layouts 0 and 2.
    const bool counted = type != RewardVo::TYPE_SEVEN && type != RewardVo::TYPE_EIGHT;
    const std::string count = std::to_string(reward.count);
    const std::string& name = reward.name();
    auto countAndTips = [&] {
        if (numText_) {
            numText_->setText(count);
            ToolTip::register_(*numText_, name + ":" + count);
        }
        if (icon_) ToolTip::register_(*icon_, name);
    };
    auto nameTimesCount = [&] {
        if (labelText_) labelText_->setHtmlText(name + "*" + count);
    };
    if (showType_ == 1) {
        // The icon stays hidden until showIcon() turns it on again for a reward in another layout.
        if (icon_) icon_->setVisible(false);
        nameTimesCount();
        return;
    }
    showIcon(type);
    if (showType_ == 2) {
        if (counted) countAndTips();
        else nameTimesCount();
        return;
    }
    // Layout 0.
    if (type == RewardVo::TYPE_SEVEN) {
        if (auto item = reward.itemVo()) {
            // The count goes onto the item before the cell is made from it, so the cell is built
            // with the right stack.
            item->currentStack = reward.count;
            itemCell_ = ItemCells::make(item);
            if (icon_) itemCell_->setPosition(icon_->x(), icon_->y());
            skin_->addChild(itemCell_);
        }
    } else if (counted) {
        countAndTips();
    }
}
