/*
 * Shows one store goods per row and turns a tap on its button into a bubbling event. The skin, the
 * item cell and the tap listener are made once and stay through refills. The listener reads goods_
 * at the time of the tap, so setData and recycle need only replace that pointer.
 */
#include "view/Mall/StoreListCell.h"

#include "VO/ContainerType.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ItemView.h"

namespace {
constexpr const char* CELL = "StoreListCell";
}

StoreListCell::StoreListCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    itemNameText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "itemNameText", CELL));
    junpiaoLabel = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "junpiaoLabel", CELL));
    priceText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "priceText", CELL));
    hasBuyLogo = rt::skinPart(s, "hasBuyLogo", CELL);
    buyBtn = rt::skinPart(s, "buyBtn", CELL);
    if (buyBtn) {
        ButtonTool::addLabel(*buyBtn, ClientText::get(TEXT_BUY));
        listeners_.listen(*buyBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            // A recycled row holds no goods, and a tap on it raises nothing.
            if (!goods_) return;
            StoreBuyTapEvent tap(goods_);
            dispatchEvent(tap);
        });
    }
    // With autoDestroy off (the last argument) the item cell keeps its parts when taken off the
    // display list, ready for the next goods.
    cell_ = rt::make<ItemView>(nullptr, true, 1, false);
    cell_->setName("itemCell");
    cell_->setPosition(ITEM_X, ITEM_Y);
    skin_->addChild(cell_);
}

StoreListCell::~StoreListCell() = default;

// A buy-back item's money is taken as it stands, not times the stack. Otherwise a unit price of 20
// with a stack of 5 gives 100. The unit price is widened before the product, so 3,000,000 times
// 1,000 does not overflow 32 bits.
int64_t StoreListCell::priceOf(const StoreItemVO& goods) {
    if (!goods.item) return 0;
    const auto& item = *goods.item;
    if (item.containerType == ContainerType::ITEM_RECYCLE) return item.recycleMoney;
    return int64_t(item.sellType == 1 ? item.junpiaoPrice : item.rongyuPrice) * item.currentStack;
}

void StoreListCell::setData(const std::any& row) {
    row_ = row;
    // An empty row or one of another type gives null here and ends as a cleared item cell.
    const auto* goods = std::any_cast<StoreItemVOPtr>(&row_);
    goods_ = goods ? *goods : nullptr;
    if (!goods_ || !goods_->item) {
        cell_->changeData(nullptr);
        return;
    }
    const auto& item = *goods_->item;
    cell_->changeData(goods_->item);
    if (itemNameText) itemNameText->setHtmlText(item.colorName());
    if (junpiaoLabel) junpiaoLabel->setHtmlText(ClientText::get(item.sellType == 1 ? TEXT_VOTES : TEXT_HONOUR));
    if (priceText) priceText->setText(std::to_string(priceOf(*goods_)));
    // The logo and the button are set from the same flag in opposite senses, so they never show
    // together.
    if (hasBuyLogo) hasBuyLogo->setVisible(goods_->hasBuy);
    if (buyBtn) buyBtn->setVisible(!goods_->hasBuy);
}

void StoreListCell::recycle() {
    row_.reset();
    goods_ = nullptr;
    cell_->changeData(nullptr);
}
