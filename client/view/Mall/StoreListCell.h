#pragma once
// One goods row of the store board (skin "StoreItemSkin" of
// "backpackSwf"). Skin children: itemNameText (the coloured name),
// junpiaoLabel (client text 2952 for army votes, 2953 for honour),
// priceText, hasBuyLogo (a bought refresh goods) and buyBtn (label 2954,
// shown while the goods is not bought). The item cell stands at (ITEM_X,
// ITEM_Y). The price is a buy-back item's recycle money, else the unit
// price in the sell type's currency times the units.
//
// A tap on the buy button raises the bubbling StoreBuyTapEvent with the
// goods; the board decides what it buys.
#include <any>
#include <memory>

#include "VO/mall/StoreVo.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class ItemView;
namespace rt {
class TextField;
}

class StoreBuyTapEvent : public rt::EventOf<StoreBuyTapEvent> {
public:
    static constexpr const char* TAP = "storeBuyTap";
    explicit StoreBuyTapEvent(StoreItemVOPtr goods) : EventOf(TAP, true), goods(std::move(goods)) {}
    StoreItemVOPtr goods;
};

class StoreListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "backpackSwf";
    static constexpr const char* SKIN_CLASS = "StoreItemSkin";
    static constexpr uint32_t TEXT_VOTES = 2952, TEXT_HONOUR = 2953, TEXT_BUY = 2954;
    static constexpr double ITEM_X = 8, ITEM_Y = 6, HEIGHT = 70;

    StoreListCell();
    ~StoreListCell() override;
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    // The price the row shows for a goods.
    static int64_t priceOf(const StoreItemVO& goods);
    const StoreItemVOPtr& goods() const { return goods_; }

    std::shared_ptr<rt::TextField> itemNameText, junpiaoLabel, priceText;
    std::shared_ptr<rt::DisplayObject> hasBuyLogo, buyBtn;
    const std::shared_ptr<ItemView>& itemCell() const { return cell_; }

private:
    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<ItemView> cell_;
    std::any row_;
    StoreItemVOPtr goods_;
    rt::ListenerScope listeners_;
};
