/*
 * Shows one of four drawings in a skin and animates it by moving the skin inside the component,
 * which leaves the component's own position free for placement. create looks up the parts and
 * connects the timer, placeBeside chooses the drawing and the spot, and setVisible decides whether
 * the timer ticks. Parts that the skin lacks stay null, and the methods test for them before use.
 */
#include "view/guide/GuideArrowComponent.h"

#include "rt/core/Event.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

namespace {

// The whole part of v, halved without the remainder.
double half(double v) { return double(int64_t(v) / 2); }

}  // namespace

std::shared_ptr<GuideArrowComponent> GuideArrowComponent::create() {
    auto skin = rt::createSkin(LIBRARY, SKIN_CLASS);
    return skin ? create(std::move(skin)) : nullptr;
}

std::shared_ptr<GuideArrowComponent> GuideArrowComponent::create(std::shared_ptr<rt::DisplayObject> skin) {
    auto arrow = rt::make<GuideArrowComponent>();
    arrow->skin_ = skin;
    // A skin that is no container is still shown, but has no drawings to switch and no text box.
    if (auto* clip = dynamic_cast<rt::DisplayObjectContainer*>(skin.get())) {
        arrow->up = clip->getChildByName(UP);
        arrow->down = clip->getChildByName(DOWN);
        arrow->left = clip->getChildByName(LEFT);
        arrow->right = clip->getChildByName(RIGHT);
        arrow->descText = std::dynamic_pointer_cast<rt::TextField>(clip->getChildByName("descText"));
        arrow->textBg = clip->getChildByName("textBg");
    }
    if (skin) {
        skin->setPosition(0, 0);
        arrow->addChild(skin);
    }
    // The raw pointer is enough because the component owns both the timer and the listener scope;
    // a shared pointer here would make the arrow keep itself alive.
    arrow->listeners_.listen(arrow->timer_, rt::TimerEvent::TIMER, [a = arrow.get()](rt::Event&) { a->bob(); });
    return arrow;
}

GuideArrowComponent::~GuideArrowComponent() = default;

// The width is set before the text so that the text height is measured at the final width, and the
// centring comes last because it needs the new height. The text is inserted as HTML, so markup in
// it takes effect.
void GuideArrowComponent::setDesc(const std::string& text) {
    if (!descText) return;
    if (textBg) descText->setWidth(textBg->width());
    descText->setHtmlText("<b>" + text + "</b>");
    descText->setHeight(descText->textHeight() + 4);
    if (textBg) descText->setY(textBg->y() + (textBg->height() - descText->height()) / 2);
}

void GuideArrowComponent::setType(const std::string& direction) {
    if (skin_) skin_->setPosition(0, 0);
    // All four are hidden first, since the drawing shown before is not tracked separately.
    for (const auto& drawing : {up, down, left, right})
        if (drawing) drawing->setVisible(false);
    direction_ = direction;
    if (direction == UP && up) up->setVisible(true);
    else if (direction == DOWN && down) down->setVisible(true);
    else if (direction == LEFT && left) left->setVisible(true);
    else if (direction == RIGHT && right) right->setVisible(true);
}

void GuideArrowComponent::setVisible(bool v) {
    rt::Sprite::setVisible(v);
    if (v) timer_.start();
    else timer_.stop();
}

rt::Point GuideArrowComponent::offset() const { return skin_ ? rt::Point{skin_->x(), skin_->y()} : rt::Point{}; }

void GuideArrowComponent::bob() {
    if (!skin_) return;
    const double range = 2 * WAVE;
    // Turns the step at either end, and the new sign counts from the next tick. For "left" from 0
    // the skin goes 1, 2 .. 20, turns, then 19 .. 0 and turns again. Only the side at 0 is
    // clamped: unit steps from 0 land on 20 exactly, while a step left negative by an earlier
    // direction would first lead to -1.
    auto swing = [&](double value, double low, double high, bool clampBelow) {
        if (value <= low || value >= high) step_ = -step_;
        if (clampBelow && value < 0) value = 0;
        if (!clampBelow && value > 0) value = 0;
        return value;
    };
    if (direction_ == LEFT) skin_->setX(swing(skin_->x() + step_, 0, range, true));
    else if (direction_ == RIGHT) skin_->setX(swing(skin_->x() - step_, -range, 0, false));
    else if (direction_ == UP) skin_->setY(swing(skin_->y() + step_, 0, range, true));
    else if (direction_ == DOWN) skin_->setY(swing(skin_->y() - step_, -range, 0, false));
}

// The result is where the arrow's centre goes. For a target at (100, 50) of 80 x 30 and an arrow
// of 40 x 60, "up" gives (140, 110), below the target, "left" gives (200, 65), to its right, and
// "down" gives (140, 20). Any other text gets the "down" spot. Halves are whole numbers: 81 gives
// 40.
rt::Point GuideArrowComponent::placement(const rt::Rect& target, const std::string& direction, double arrowWidth,
                                         double arrowHeight) {
    if (direction == UP) return {target.x + half(target.width), target.y + target.height + half(arrowHeight)};
    if (direction == RIGHT) return {target.x - half(arrowWidth), target.y + half(target.height)};
    if (direction == LEFT) return {target.x + target.width + half(arrowWidth), target.y + half(target.height)};
    return {target.x + half(target.width), target.y - half(arrowHeight)};
}

void GuideArrowComponent::placeBeside(const rt::Rect& target, const std::string& direction) {
    setType(direction);
    // Measured in its own space, so that where it stood before does not
    // round the size.
    const rt::Rect own = getBounds(this);
    // Bounds in the arrow's own space leave out its scale, so it is multiplied in here: a width of
    // 40 at scale 0.5 counts as 20.
    const rt::Point at = placement(target, direction, own.width * scaleX(), own.height * scaleY());
    setPosition(at.x, at.y);
}
