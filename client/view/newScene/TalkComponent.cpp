/*
 * Builds the speech bubble's skin, either in the constructor or from a load callback, and lays it
 * out around its text. Text set early waits in text_ and goes through setLabel() again once the
 * skin exists. Changes of text, type or maximum width end in measure(), which needs the skin, the
 * field and the background of the current type and does nothing without them.
 */
#include "view/newScene/TalkComponent.h"

#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

// The wait for the library starts here and not in the constructor, because weak_from_this() works
// only once a shared pointer owns the bubble.
std::shared_ptr<TalkComponent> TalkComponent::create() {
    auto bubble = rt::make<TalkComponent>();
    if (!bubble->skin_) bubble->waitForLibrary();
    return bubble;
}

TalkComponent::TalkComponent() {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (rt::skinLibrary(LIBRARY)) buildSkin();
}

TalkComponent::~TalkComponent() = default;

void TalkComponent::waitForLibrary() {
    auto loader = rt::AssetQueue::get().findLoader(LIBRARY);
    if (!loader) {
        rt::trace("TalkComponent: the loader list has no skin library", LIBRARY);
        return;
    }
    // The weak pointer keeps a pending load from holding the bubble alive. The destroyed_ test
    // stops a late load from giving a skin back to a bubble that destory() has emptied.
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    loader->whenDone([weak](rt::AssetItem& item) {
        auto self = std::static_pointer_cast<TalkComponent>(weak.lock());
        if (self && item.completed() && !self->skin_ && !self->destroyed_) self->buildSkin();
    });
    loader->load();
}

void TalkComponent::buildSkin() {
    skin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, SKIN));
    if (!skin_) return;
    backLeft_ = skin_->getChildByName("backGroud_L");
    backRight_ = skin_->getChildByName("backGroud_R");
    labelText_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("_labelText"));
    if (!labelText_) rt::trace("TalkComponent:", SKIN, "has no text field _labelText");
    addChild(skin_);
    showBackground();
    if (!text_.empty() && labelText_) {
        // The text is moved out and text_ cleared first; otherwise setLabel() would see the same
        // text and return without showing it.
        std::string html = std::move(text_);
        text_.clear();
        setLabel(html);
    }
}

std::string TalkComponent::label() const { return labelText_ ? labelText_->text() : text_; }

void TalkComponent::setLabel(const std::string& html) {
    if (html == text_) return;
    text_ = html;
    if (html.empty() || !labelText_) return;
    labelText_->setWidth(1);
    labelText_->setHeight(1);
    labelText_->setHtmlText(html);
    measure();
}

void TalkComponent::setType(int type) {
    type_ = type;
    showBackground();
    if (!text_.empty()) measure();
}

void TalkComponent::setTextMaxWidth(double width) {
    textMaxWidth_ = width;
    if (!labelText_ || text_.empty()) return;
    const std::string plain = labelText_->text();
    labelText_->setText(plain);
    measure();
}

std::shared_ptr<rt::DisplayObject> TalkComponent::background() const { return type_ == RIGHT ? backRight_ : backLeft_; }

// Takes out both backgrounds and puts the current one at index 0, behind the text field.
void TalkComponent::showBackground() {
    if (!skin_) return;
    for (const auto& back : {backLeft_, backRight_})
        if (back && back->parent()) skin_->removeChild(back);
    if (auto back = background()) skin_->addChildAt(back, 0);
}

void TalkComponent::measure() {
    auto back = background();
    if (!skin_ || !back || !labelText_) return;
    skin_->setChildIndex(labelText_.get(), skin_->numChildren() - 1);
    // With wrapping off, textWidth() gives the unbroken width, which decides whether the limit
    // applies.
    labelText_->setWordWrap(false);
    const double natural = labelText_->textWidth();
    labelText_->setWordWrap(true);
    labelText_->setWidth(natural > textMaxWidth_ ? textMaxWidth_ : natural + 6);
    labelText_->setHeight(labelText_->textHeight() + 4);
    labelText_->setHeight(labelText_->textHeight() + 4);  // again, once the wrap follows the width
    // For a text 100 wide and 16 high the field is 106 x 20 and the background 126 x 70. RIGHT
    // puts the background at (0, -70) and the field at (10, -60); LEFT puts them at (-126, -70)
    // and (-116, -60).
    back->setWidth(labelText_->width() + 2 * BOARD);
    back->setHeight(labelText_->height() + 2 * BOARD + TAIL);
    back->setPosition(type_ == RIGHT ? 0 : -back->width(), -back->height());
    labelText_->setPosition(type_ == RIGHT ? BOARD : BOARD - back->width(), BOARD - back->height());
}

void TalkComponent::removeFromParent() {
    if (parent()) parent()->removeChild(this);
}

void TalkComponent::destory() {
    destroyed_ = true;
    removeFromParent();
    if (skin_) removeChild(skin_);
    skin_.reset();
    backLeft_.reset();
    backRight_.reset();
    labelText_.reset();
}
