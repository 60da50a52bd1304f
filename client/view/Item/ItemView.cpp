#include "view/Item/ItemView.h"

#include <map>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/Filters.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ItemCells.h"

namespace {

// Art of the item-effect library, or null while it is not loaded.
std::shared_ptr<rt::DisplayObject> art(const std::string& className) {
    auto lib = rt::skinLibrary(ItemView::ART_LIBRARY);
    if (!lib || !lib->hasClass(className)) return nullptr;
    return lib->create(className);
}

// The picture of an item by its picture id, read once and shared; picture 1
// stands in for one that cannot be read.
std::shared_ptr<rt::BitmapData> itemPicture(int32_t picId) {
    static std::map<std::string, std::shared_ptr<rt::BitmapData>> cache;
    auto load = [](const std::string& url) {
        auto it = cache.find(url);
        if (it != cache.end()) return it->second;
        auto picture = rt::readLocalPicture(url);
        cache.emplace(url, picture);
        return picture;
    };
    auto picture = load(GameConst::IMAGE_URL + "item/" + std::to_string(picId) + ".j");
    return picture ? picture : load(GameConst::IMAGE_URL + "item/1.j");
}

// The label's black outline (blur 2, strength 10).
const std::shared_ptr<rt::GlowFilter>& labelOutline() {
    static const auto glow = std::make_shared<rt::GlowFilter>(0x000000, 1, 2, 2, 10, 1);
    return glow;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> ItemCells::make(const ItemVoPtr& item) { return rt::make<ItemView>(item); }

ItemView::ItemView(ItemVoPtr item, bool isTip, int bgType, bool autoDestroy)
    : GridItemView(SIZE, SIZE), autoDestroy_(autoDestroy) {
    setButtonMode(true);
    setMouseChildren(false);
    picture_ = rt::make<rt::Bitmap>();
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
    label_->setFilters({labelOutline()});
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
    background_ = bgType > 1 ? art("itemMaxgridbg") : bgType == 1 ? art("itemGridbg") : nullptr;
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
        picture_->setBitmapData(nullptr);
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
    picture_->setBitmapData(item_ ? itemPicture(item_->maxPicId) : nullptr);
    const rt::Rect r = picture_->contentBounds();
    picture_->setPosition((w - r.width) / 2, (h - r.height) / 2);
}

void ItemView::setEffect() {
    borderLayer_->removeChildren();
    borderLayer_->setVisible(true);
    if (!item_ || item_->quality < 2 || item_->quality > 5) return;
    auto border = art("itemborder" + std::to_string(item_->quality));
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
    lockBadge_ = locked ? art("itemLockSkin") : nullptr;
    if (!lockBadge_) return;
    lockBadge_->setPosition(w - lockBadge_->width() - 6, 6);
    addChildAt(lockBadge_, getChildIndex(borderLayer_.get()) + 1);
}

void ItemView::showExpiry() {
    if (expiryBadge_) removeChild(expiryBadge_);
    expiryBadge_ = nullptr;
    if (!item_) return;
    if (item_->limitedType > 0 || item_->countdownTime > 0) expiryBadge_ = art("itemCountdownSkin");
    else if (item_->countdownTime == -1) expiryBadge_ = art("itemCountdownSkin1");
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
    picture_->setBitmapData(nullptr);
}
