#include "view/newScene/TalkComponent.h"

#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

std::shared_ptr<TalkComponent> TalkComponent::create() {
    auto bubble = rt::make<TalkComponent>();
    if (!bubble->hasSkin()) bubble->waitForLibrary();
    return bubble;
}

TalkComponent::TalkComponent() {
    if (rt::skinLibrary(LIBRARY)) buildSkin();
}

TalkComponent::~TalkComponent() = default;

void TalkComponent::waitForLibrary() {
    auto loader = rt::AssetQueue::get().findLoader(LIBRARY);
    if (!loader) {
        rt::trace("TalkComponent: no loader named", LIBRARY, "in the loader list; the bubble has no skin");
        return;
    }
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    loader->whenDone([this, weak](rt::AssetItem& item) {
        if (weak.lock() && item.completed() && !skin_ && !destroyed_) buildSkin();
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
    if (!text_.empty()) {
        const std::string stored = std::move(text_);
        text_.clear();
        setLabel(stored);
    }
}

std::shared_ptr<rt::DisplayObject> TalkComponent::background() const { return type_ == RIGHT ? backRight_ : backLeft_; }

void TalkComponent::showBackground() {
    if (!skin_) return;
    const auto& shown = background();
    const auto& other = type_ == RIGHT ? backLeft_ : backRight_;
    if (other && other->parent() == skin_.get()) skin_->removeChild(other);
    if (shown) skin_->addChildAt(shown, 0);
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
    if (type_ == type) return;
    type_ = type;
    showBackground();
    if (!text_.empty()) measure();
}

void TalkComponent::setTextMaxWidth(double width) {
    textMaxWidth_ = width;
    if (labelText_ && !text_.empty()) {
        labelText_->setText(labelText_->text());
        measure();
    }
}

void TalkComponent::measure() {
    const auto back = background();
    if (!labelText_ || !back) return;
    skin_->setChildIndex(labelText_.get(), skin_->numChildren() - 1);
    // The width the text takes on one line decides whether it wraps.
    labelText_->setWordWrap(false);
    const double natural = labelText_->textWidth();
    const bool wraps = natural > textMaxWidth_;
    labelText_->setWidth(wraps ? textMaxWidth_ : natural + 6);
    labelText_->setWordWrap(wraps);
    labelText_->setHeight(labelText_->textHeight() + 4);
    back->setWidth(labelText_->width() + 2 * BOARD);
    back->setHeight(labelText_->height() + 2 * BOARD + TAIL);
    labelText_->setX(type_ == RIGHT ? BOARD : BOARD - back->width());
    labelText_->setY(BOARD - back->height());
}

void TalkComponent::removeFromParent() {
    if (auto* p = parent()) p->removeChild(this);
}

void TalkComponent::destory() {
    destroyed_ = true;
    removeFromParent();
    if (skin_ && skin_->parent() == this) removeChild(skin_);
    skin_.reset();
    backLeft_.reset();
    backRight_.reset();
    labelText_.reset();
}
