/*
 * Fills goods cells from their records and sets them side by side in the rows of the mall list.
 * The constructor looks up the skin children once and setData rewrites them in place, so a reused
 * cell must undo what its former goods changed. A row draws its cells from one shared pool in
 * setData and returns them in recycle, which also runs at the start of a refill. A tap sends
 * whatever goods the cell holds at that moment.
 */
#include "view/Mall/MallItemView.h"

#include <cstdio>

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/ObjectPool.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"

namespace {
constexpr const char* CELL = "MallItemView";

// Gives null when the skin lacks the child or the child is of another type than T, so callers test
// a part before using it.
template <class T = rt::DisplayObject>
std::shared_ptr<T> part(const rt::DisplayObjectContainer* skin, const char* name) {
    return std::dynamic_pointer_cast<T>(rt::skinPart(skin, name, CELL));
}

void show(const std::shared_ptr<rt::DisplayObject>& p, bool on) {
    if (p) p->setVisible(on);
}

ObjectPool<MallItemView>& pool() {
    return ObjectPool<MallItemView>::getPoolByKey("MallItemView", [] { return rt::make<MallItemView>(); });
}
}  // namespace

MallItemView::MallItemView() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    // An empty sprite stands in when the skin can't be made, so the lookups below and the item
    // cell still have a container.
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    okBtn = part(s, "okBtn");
    henxian = part(s, "henxian");
    saleView = part(s, "saleView");
    nowView = part(s, "nowView");
    hotView = part(s, "hotView");
    discountPriceLabel = part(s, "discountPriceLabel");
    itemNameText = part<rt::TextField>(s, "itemNameText");
    priceText = part<rt::TextField>(s, "priceText");
    discountPriceText = part<rt::TextField>(s, "discountPriceText");
    rankDescTxt = part<rt::TextField>(s, "rankDescTxt");
    saleLabel = part<rt::TextField>(s, "saleLabel");
    currencyTypeView = part<rt::MovieClip>(s, "currencyTypeView");
    if (currencyTypeView) currencyTypeView->gotoAndStop(1);
    if (okBtn) {
        ButtonTool::addLabel(*okBtn, ClientText::get(TEXT_BUY));
        listeners_.listen(*okBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { buy(); });
    }
    // The member is a plain display object because it is otherwise just shown and hidden; the text
    // is set if it turns out to be a text field.
    if (auto* label = dynamic_cast<rt::TextField*>(discountPriceLabel.get()))
        label->setHtmlText(ClientText::get(TEXT_DISCOUNT));
    // The last argument turns autoDestroy off: the same item cell serves one goods after another
    // and must survive leaving the display list.
    cell_ = rt::make<ItemView>(nullptr, true, 1, false);
    cell_->setName("itemCell");
    cell_->setPosition(ITEM_X, ITEM_Y);
    skin_->addChild(cell_);
}

MallItemView::~MallItemView() = default;

// The cast to double keeps the fraction: 50 / 100 gives "0.50", where integer division would give
// 0. The longest result, "-2147483648.00", has 14 characters and fits the buffer.
std::string MallItemView::saleText(int32_t costPrice, int32_t price) {
    if (price == 0) return "-";
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", double(costPrice) / double(price));
    return out;
}

void MallItemView::setData(const MallItemVoPtr& goods) {
    goods_ = goods;
    if (!goods || !goods->item) {
        cell_->changeData(nullptr);
        return;
    }
    auto& item = *goods->item;
    // A former goods may have been sold out and left the button disabled, so it is enabled before
    // the stock is looked at.
    if (okBtn) ButtonTool::setBtnEnadled(*okBtn, true);
    bool soldOut = false;
    if (item.limitedParameter != -1) {
        // Writes the units left into the item record itself, so other holders of that record see
        // the count too. It must happen before changeData, which draws the label from it.
        item.currentStack = item.limitedParameter;
        soldOut = item.limitedParameter == 0;
        if (soldOut && okBtn) ButtonTool::setBtnEnadled(*okBtn, false);
    }
    cell_->changeData(goods->item);
    // Set after changeData, which takes a host's filters off; the other way round the grey would
    // be lost.
    if (soldOut) cell_->setFilters({FilterEffect::grayFilter()});
    else cell_->setFilters({});
    if (itemNameText) itemNameText->setHtmlText(item.colorName());
    if (priceText) priceText->setText(StringTool::omitNumber(goods->price, PRICE_LIMIT));
    if (currencyTypeView) currencyTypeView->gotoAndStop(goods->currencyType);
    // The tip carries the whole price, as the text beside the currency may be shortened.
    const std::string tip =
        ClientText::get(TEXT_PRICE_TIP) + MallItemVo::currencyLabel(goods->currencyType) + std::to_string(goods->price);
    if (currencyTypeView) ToolTip::register_(*currencyTypeView, tip);
    if (priceText) ToolTip::register_(*priceText, tip);

    const bool struck = goods->costPrice > 0;
    show(discountPriceText, struck);
    show(discountPriceLabel, struck);
    show(henxian, struck);
    if (struck && discountPriceText) {
        discountPriceText->setText(StringTool::omitNumber(goods->costPrice, COST_LIMIT) + goods->typeStr);
        // The width is measured after the new text is set. A text 80 wide gets a line of 56.
        if (henxian) henxian->setWidth(discountPriceText->textWidth() * STRIKE_SHARE);
    }

    // Currency 4 depends on the rank state: 2 shows the button, below 2 the rank text, above 2
    // neither. Other currencies must show the button again, since a reused cell may have it
    // hidden.
    if (goods->currencyType == 4) {
        show(okBtn, goods->rankState == 2);
        show(rankDescTxt, goods->rankState < 2);
        if (rankDescTxt && goods->rankState < 2) rankDescTxt->setHtmlText(goods->rankDesc);
    } else {
        show(okBtn, true);
        show(rankDescTxt, false);
    }
    show(saleView, goods->isSale != 0);
    show(saleLabel, goods->isSale != 0);
    if (saleLabel && goods->isSale != 0) saleLabel->setText(saleText(goods->costPrice, goods->price));
    show(nowView, goods->isNow != 0);
    show(hotView, goods->isHot != 0);
}

void MallItemView::buy() {
    if (!goods_) return;
    rt::Facade::getInstance().send(EventConst::MALL_ITEM_BUY, goods_);
}

std::shared_ptr<MallItemView> MallItemView::take() { return pool().getObject(); }

// The cell drops its goods and leaves its parent before it enters the pool, so the next taker gets
// one that is empty and free to be added elsewhere.
void MallItemView::giveBack(const std::shared_ptr<MallItemView>& cell) {
    if (!cell) return;
    cell->setData(nullptr);
    if (auto* parent = cell->parent()) parent->removeChild(cell.get());
    pool().returnObject(cell);
}

MallListCell::~MallListCell() = default;

void MallListCell::setData(const std::any& row) {
    // Empties row_ before the new row is stored, so a caller must not pass this cell's own data().
    recycle();
    row_ = row;
    // A row of another type gives null and leaves the list cell empty. The pointer looks into
    // row_, which stays untouched during the loop.
    const auto* goods = std::any_cast<std::vector<MallItemVoPtr>>(&row_);
    if (!goods) return;
    double x = 0;
    for (const auto& g : *goods) {
        auto cell = MallItemView::take();
        cell->setData(g);
        cell->setPosition(x, 0);
        addChild(cell);
        cells_.push_back(cell);
        // The step is 300 + 8, so two cells stand at 0 and 308.
        x += MallItemView::WIDTH + GAP;
    }
}

void MallListCell::recycle() {
    for (const auto& cell : cells_) MallItemView::giveBack(cell);
    // Forgets the cells just returned; a second recycle would otherwise put them into the pool
    // twice.
    cells_.clear();
    row_.reset();
}
