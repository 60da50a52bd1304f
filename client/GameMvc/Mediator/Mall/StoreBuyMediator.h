#pragma once
// The store's buy dialog ("STOREBUYMEDIATOR", GameConst::STOREBUYCONST,
// skin "StoreBuySkin" of "backpackSwf", small framed window, title client
// text 2901), filled by "STORE_ITEM_BUY" with the goods' item, which it
// listens to itself. Skin children: itemNameText (the coloured name in
// bold), priceText (the unit price), the currency icons icon1 and icon2
// (frame 1 army votes, 4 honour), numTxt with downBtn and upBtn,
// TotalPriceText, messageText, danjialabel (2902), zingjialabel (2903),
// buyBtn (2904) and plusBtn (2905, closes).
//
// Sell type 1 prices in army votes (junpiaoPrice, total followed by text
// 2907, shortage text 2906), any other in honour (rongyuPrice, 2909,
// 2910). The count starts at the goods' units and is at least 1. Short of
// the currency or of bag room (text 2148 with the room left) the buy
// button is disabled. Buying (the button, or Enter while it is enabled)
// sends "ITEM_BUY_S" with origin 0, the item id, the count and the sell
// type, and closes.
#include "GameMvc/Mediator/Mall/MallDialogMediator.h"

class StoreBuyMediator : public MallDialogMediator {
public:
    static constexpr const char* NAME = "STOREBUYMEDIATOR";
    static constexpr uint32_t TITLE = 2901, TEXT_UNIT = 2902, TEXT_TOTAL = 2903, TEXT_BUY = 2904, TEXT_CLOSE = 2905;
    static constexpr uint32_t TEXT_NO_VOTES = 2906, TEXT_VOTES = 2907, TEXT_HONOUR = 2909, TEXT_NO_HONOUR = 2910;

    explicit StoreBuyMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void fill(const ItemVoPtr& item);
    void buy();
    bool buyEnabled() const { return buyEnabled_; }
    const ItemVoPtr& item() const { return item_; }

    std::shared_ptr<rt::TextField> itemNameText, priceText, TotalPriceText, messageText;
    std::shared_ptr<rt::DisplayObject> buyBtn, plusBtn;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void applyCount() override;

private:
    ItemVoPtr item_;
    bool buyEnabled_ = false;
};
