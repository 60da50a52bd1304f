#include "view/Item/ItemView.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "tool/FilterEffect.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ItemCells.h"

namespace {

// A new instance of a class of the item art (Assets), or null while the art
// has not been taken (Assets::setItemAssets, once "itemEffectSwf" loaded).
std::shared_ptr<rt::DisplayObject> art(const rt::SkinClass& cls) { return cls ? cls.create() : nullptr; }

const rt::SkinClass* border(uint32_t quality) {
    switch (quality) {
    case 2: return &Assets::borderSkin1;
    case 3: return &Assets::borderSkin2;
    case 4: return &Assets::borderSkin3;
    case 5: return &Assets::borderSkin4;
    default: return nullptr;
    }
}

}  // namespace

std::shared_ptr<rt::DisplayObject> ItemCells::make(const ItemVoPtr& item) { return rt::make<ItemView>(item); }

ItemView::ItemView(ItemVoPtr item, bool isTip, int bgType, bool autoDestroy)
    : GridItemView(SIZE, SIZE), autoDestroy_(autoDestroy) {
    setButtonMode(true);
    setMouseChildren(false);
    picture_ = rt::make<ImageComponent>();
    pictureListeners_.listen(*picture_->loader, rt::Event::COMPLETE, [this](rt::Event&) { centrePicture(); });
    borderLayer_ = rt::make<rt::Sprite>();
    label_ = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.color = 0x00FF0C;
    format.size = 14;
    format.align = rt::TextAlign::Right;
    label_->setDefaultTextFormat(format);
    label_->setSelectable(false);
    label_->setWidth(54);
    label_->setHeight(20);
    label_->setFilters({FilterEffect::blackGlowFilter5()});
    label_->setVisible(false);
    addChild(picture_);
    addChild(borderLayer_);
    addChild(label_);
    addEventListener(rt::Event::REMOVED, [this](rt::Event& e) {
        if (autoDestroy_ && e.target() == this) destroy();
    });
    setBackground(bgType);
    if (item) init(std::move(item), isTip, bgType);
}

ItemView::~ItemView() = default;

void ItemView::setBackground(int bgType) {
    bgType_ = bgType;
    if (background_) removeChild(background_);
    background_ = bgType > 1 ? art(Assets::maxbgSkin) : bgType == 1 ? art(Assets::bgSkin) : nullptr;
    if (background_) {
        addChildAt(background_, 0);
        w = background_->width();
        h = background_->height();
    }
    label_->setPosition(w - 56, h - 20);
}

void ItemView::init(ItemVoPtr item, bool isTip, int bgType) {
    if (bgType != bgType_) setBackground(bgType);
    isTip_ = isTip;
    if (item) {
        containerType = item->containerType;
        index = item->index;
    }
    show(std::move(item));
}

void ItemView::changeData(ItemVoPtr item, bool isTip) {
    setFilters({});
    setVisible(true);
    ToolTip::unregister(*this);
    isTip_ = isTip;
    if (!item) {
        item_ = nullptr;
        picture_->setUrl("");
        label_->setText("");
        label_->setVisible(false);
        borderLayer_->removeChildren();
        borderLayer_->setVisible(false);
        if (lockBadge_) removeChild(lockBadge_);
        lockBadge_ = nullptr;
        showExpiry();
        return;
    }
    containerType = item->containerType;
    show(std::move(item));
}

void ItemView::show(ItemVoPtr item) {
    item_ = std::move(item);
    if (!item_) return;
    updateLabel(item_->currentStack);
    showPicture();
    setEffect();
    registerTip();
    setLock(item_->isLock);
    showExpiry();
}

void ItemView::registerTip() {
    // The item tip belongs to the items feature; an item of type 30 shows
    // its description as a plain tooltip.
    if (isTip_ && item_ && item_->type == 30) ToolTip::register_(*this, item_->desc);
}

void ItemView::showPicture() {
    picture_->setUrl(item_ ? GameConst::IMAGE_URL + "item/" + std::to_string(item_->maxPicId) + ".j" : "");
    centrePicture();
}

void ItemView::centrePicture() {
    const auto& content = picture_->loader->content();
    if (!content) return;
    picture_->setPosition((w - content->width()) / 2, (h - content->height()) / 2);
}

void ItemView::setEffect() {
    borderLayer_->removeChildren();
    borderLayer_->setVisible(true);
    if (!item_ || item_->quality < 2 || item_->quality > 5) return;
    const rt::SkinClass* cls = border(item_->quality);
    auto border = cls ? art(*cls) : nullptr;
    if (!border) return;
    border->setPosition((w - border->width()) / 2, (h - border->height()) / 2);
    borderLayer_->addChild(border);
}

void ItemView::updateLabel(int32_t count) {
    label_->setText(count > 9999 ? std::to_string(count / 10000) + "W" : std::to_string(count));
    label_->setVisible(isLabel_ && (count > 1 || containerType == 19));
}

void ItemView::setIsLabel(bool v) {
    const bool was = isLabel_;
    isLabel_ = v;
    if (!v) label_->setVisible(false);
    else if (!was && item_) updateLabel(item_->currentStack);
}

void ItemView::setLock(bool locked) {
    if (!item_) return;
    item_->isLock = locked;
    if (lockBadge_) removeChild(lockBadge_);
    lockBadge_ = locked ? art(Assets::itemLockSkin) : nullptr;
    if (!lockBadge_) return;
    lockBadge_->setPosition(w - lockBadge_->width() - 6, 6);
    addChildAt(lockBadge_, getChildIndex(borderLayer_.get()) + 1);
}

void ItemView::showExpiry() {
    if (expiryBadge_) removeChild(expiryBadge_);
    expiryBadge_ = nullptr;
    if (!item_) return;
    if (item_->limitedType > 0 || item_->countdownTime > 0) expiryBadge_ = art(Assets::itemCountdownSkin);
    else if (item_->countdownTime == -1) expiryBadge_ = art(Assets::itemCountdownSkin1);
    if (!expiryBadge_) return;
    expiryBadge_->setPosition(2, 2);
    addChildAt(expiryBadge_, getChildIndex(label_.get()));
}

std::shared_ptr<ItemView> ItemView::clone() const {
    auto copy = rt::make<ItemView>(nullptr, false, bgType_);
    copy->init(item_, false, bgType_);
    copy->containerType = containerType;
    return copy;
}

void ItemView::destroy() {
    ToolTip::unregister(*this);
    picture_->setUrl("");
}
