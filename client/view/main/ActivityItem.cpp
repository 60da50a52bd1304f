/*
 * Turns an icon taken out of a skin into a button with a dot and a countdown bar laid over it. The
 * constructor builds both extras once, and later calls only switch, move or fill them. Visibility
 * changes are announced by an event, on which a row such as HBox measures the item again through
 * width and height.
 */
#include "view/main/ActivityItem.h"

#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/IosTool.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// Two switches are needed: the first stops input on the object itself, the second on what lies
// inside it.
void noInput(rt::DisplayObject& object) {
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(&object)) interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object)) container->setMouseChildren(false);
}

}  // namespace

ActivityItem::ActivityItem(std::shared_ptr<rt::DisplayObject> icon) : icon_(std::move(icon)) {
    if (!icon_) {
        rt::trace("ActivityItem: no icon; the item is empty");
        // An empty sprite stands in, so the other methods can use icon_ without a null check.
        icon_ = rt::make<rt::Sprite>();
    }
    // The item holds its own reference, so the icon survives being removed from its old parent.
    if (auto* skin = icon_->parent()) skin->removeChild(icon_);
    icon_->setPosition(0, 0);
    setName(icon_->name());
    addChild(icon_);

    dotHolder_ = rt::make<rt::Sprite>();
    noInput(*dotHolder_);
    if (auto dot = rt::createSkin(LIBRARY, DOT_CLASS)) dotHolder_->addChild(dot);
    dotHolder_->setPosition(48, -5);
    dotHolder_->setVisible(false);
    addChild(dotHolder_);

    timeBar_ = rt::createSkin(LIBRARY, BAR_CLASS);
    if (timeBar_) {
        timeBar_->setName("timeBar");
        timeBar_->setPosition(9, 72);
        timeBar_->setVisible(false);
        noInput(*timeBar_);
        if (auto* bar = dynamic_cast<rt::DisplayObjectContainer*>(timeBar_.get()))
            timeText_ = bar->getChildByName("timeText");
        // With no text found the bar still works; showTime then skips the text.
        if (!timeText_) rt::trace("ActivityItem:", BAR_CLASS, "has no text \"timeText\"");
        addChild(timeBar_);
    }
}

ActivityItem::~ActivityItem() = default;

void ActivityItem::moveCountIcon(double x, double y) { dotHolder_->setPosition(x, y); }

void ActivityItem::showCount(int value, int descID) {
    (void)descID;
    isExpect = value > 0;
    dotHolder_->setVisible(isExpect);
}

void ActivityItem::setWarn(bool show, int descID) {
    (void)descID;
    dotHolder_->setVisible(show);
    if (!show) ToolTip::unregister(*icon_);
}

void ActivityItem::showTime(bool show, const std::string& text) {
    if (!timeBar_) return;
    timeBar_->setVisible(show);
    if (!show) return;
    if (auto* field = dynamic_cast<rt::TextField*>(timeText_.get())) field->setText(text);
}

void ActivityItem::setUnGray(bool on) { ButtonTool::setBtnEnadled(*this, on); }

void ActivityItem::setVisible(bool v) {
    // The new value must be set before the event goes out: HBox reads visible() while handling it,
    // and in the other order a hidden item would keep its place in the row.
    rt::Sprite::setVisible(v);
    rt::Event e(v ? SHOW : HIDE);
    dispatchEvent(e);
}

rt::Rect ActivityItem::getRect(const rt::DisplayObject* space) const {
    // With own x 300, the other origin at 100 and a pointScale of 2, x is 400. A null space
    // measures from the stage origin. The icon's size is returned without pointScale.
    const rt::Point own = localToGlobal({0, 0});
    const rt::Point other = space ? space->localToGlobal({0, 0}) : rt::Point{0, 0};
    const rt::Rect icon = icon_->boundsInParent();
    return {(own.x - other.x) * IosTool::pointScale, (own.y - other.y) * IosTool::pointScale, icon.width, icon.height};
}

bool ActivityItem::dotVisible() const { return dotHolder_->visible(); }

bool ActivityItem::timeBarVisible() const { return timeBar_ && timeBar_->visible(); }

// The icon's bounds do not include the item's own scale, so it is multiplied in: an icon 80 wide
// in an item scaled to 0.5 gives 40.
double ActivityItem::width() const { return icon_->boundsInParent().width * scaleX(); }

double ActivityItem::height() const { return icon_->boundsInParent().height * scaleY(); }
