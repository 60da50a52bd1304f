#pragma once
// One goods cell of the mall board (skin "MallItemSkin" of "backpackSwf").
// Skin children: okBtn (the buy button, label client text 2808, with a
// label field), itemNameText, priceText, currencyTypeView (a clip whose
// frame is the currency 1-4), discountPriceText, discountPriceLabel (2807)
// and the strike line henxian, rankDescTxt, saleView with saleLabel,
// nowView, hotView. The item cell stands at (ITEM_X, ITEM_Y).
//
// The price shows in the short number form below 10,000 and the struck
// price below 100,000; the strike line is 0.7 times the struck text's
// width. A goods with units left (`limitedParameter` not -1) shows them as
// its count; at 0 the item is greyed and the buy button disabled. Honour
// goods show the buy button only at rank state 2 and their rank text
// below it. The sale label is costPrice / price with two decimals ("-" for
// a price of 0). A tap on the buy button sends "MALL_ITEM_BUY" with the
// goods. Cells come from a pool (take / giveBack): a cell given back drops
// its goods.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "VO/mall/MallItemVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class ItemView;
namespace rt {
class TextField;
class MovieClip;
}  // namespace rt

class MallItemView : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "backpackSwf";
    static constexpr const char* SKIN_CLASS = "MallItemSkin";
    static constexpr uint32_t TEXT_BUY = 2808, TEXT_DISCOUNT = 2807, TEXT_PRICE_TIP = 2806;
    static constexpr int32_t PRICE_LIMIT = 10000, COST_LIMIT = 100000;
    static constexpr double STRIKE_SHARE = 0.7;
    static constexpr double ITEM_X = 10, ITEM_Y = 12;
    static constexpr double WIDTH = 300;

    MallItemView();
    ~MallItemView() override;

    void setData(const MallItemVoPtr& goods);
    const MallItemVoPtr& data() const { return goods_; }
    // The sale label's text for the goods: costPrice / price, two decimals.
    static std::string saleText(int32_t costPrice, int32_t price);

    // A cell from the pool, or a new one; giveBack drops the goods and
    // returns the cell.
    static std::shared_ptr<MallItemView> take();
    static void giveBack(const std::shared_ptr<MallItemView>& cell);

    std::shared_ptr<rt::DisplayObject> okBtn, henxian, saleView, nowView, hotView, discountPriceLabel;
    std::shared_ptr<rt::TextField> itemNameText, priceText, discountPriceText, rankDescTxt, saleLabel;
    std::shared_ptr<rt::MovieClip> currencyTypeView;
    const std::shared_ptr<ItemView>& itemCell() const { return cell_; }

private:
    void buy();

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<ItemView> cell_;
    MallItemVoPtr goods_;
    rt::ListenerScope listeners_;
};

// One row of the mall list: one or two goods cells side by side.
class MallListCell : public rt::Sprite, public IListCell {
public:
    static constexpr double GAP = 8;
    static constexpr double HEIGHT = 112;

    MallListCell() = default;
    ~MallListCell() override;
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;
    const std::vector<std::shared_ptr<MallItemView>>& cells() const { return cells_; }

private:
    std::any row_;
    std::vector<std::shared_ptr<MallItemView>> cells_;
};
