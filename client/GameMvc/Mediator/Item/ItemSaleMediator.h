#pragma once
// The sale dialog ("ItemSaleMediator", GameConst::ITEMSALECONST, skin
// "SaleItemView" of "backpackSwf"), filled by "ITEM_BUY_SHOW" with the item,
// which it listens to itself. Skin children: bg, itemNameText, priceLabel
// (client text 2502) with priceText (the unit price, a fifth of
// junpiaoPrice), TotalPriceLabel (2503) with TotalPriceText (the whole part
// of junpiaoPrice x count x 0.2 and client text 1001), the count control
// downBtn, upBtn, numTxt (digits only, at most 5), affirmLabel (2506),
// inputBg, yesTxt, okBtn (2505), cancelBtn (2504). The count starts at the
// whole stack and is held in 1 .. stack. OK sends "ITEM_SALE_S" [index,
// count] and closes; quality 5 needs "yes" typed first (bg 250 -> 320).
#include "GameMvc/Mediator/Item/ItemDialogMediator.h"

class ItemSaleMediator : public ItemDialogMediator {
public:
    static constexpr const char* NAME = "ItemSaleMediator";
    static constexpr uint32_t TEXT_PRICE = 2502, TEXT_TOTAL = 2503, TEXT_CANCEL = 2504, TEXT_OK = 2505;
    static constexpr uint32_t TEXT_AFFIRM = 2506, TEXT_CURRENCY = 1001;
    static constexpr double HEIGHT = 250, HEIGHT_WITH_WORD = 320, BUTTONS_Y = 200;

    explicit ItemSaleMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void saleItem(const ItemVoPtr& item);
    int32_t count() const { return count_; }
    // Holds the count in 1 .. stack, shows it and the total.
    void setCount(int64_t count);
    // The whole part of price x count x 0.2, taken on the product.
    static int64_t total(int32_t junpiaoPrice, int32_t count);

    std::shared_ptr<rt::TextField> itemNameText, priceLabel, priceText, TotalPriceLabel, TotalPriceText, numTxt;
    std::shared_ptr<rt::DisplayObject> downBtn, upBtn;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void confirmed() override;

private:
    int32_t count_ = 1;
};
