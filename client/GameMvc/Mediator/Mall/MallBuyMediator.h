#pragma once
// The mall's buy dialog ("MALLBUYMEDIATOR", GameConst::MALLBUYCONST, skin
// "MallBuySkin" of "backpackSwf", small framed window, title client text
// 2701), filled by MallBuyCmd through change(). Skin children:
// itemNameText (the coloured name in bold), the currency icons ct1, ct2,
// ct3 (clips at the currency's frame), priceText and balanceText (short
// form below 10,000,000), numTxt with downBtn and upBtn, TotalPriceText,
// messageText, chushouLabel (2702), zongjiaLabel (2705), shengyulabel
// (2706), buyBtn (2704) and plusBtn (2710, closes).
//
// The balance is the player's gift vouchers for currency 2, honour for 4,
// gold for any other. The count starts at the units left of a limited
// goods (limited type 0 or 2; the item's stack limit becomes that too),
// else at the item's stack, and is at least 1. Short of the currency: the
// balance red, text 2707 (vouchers), 2717 (honour) or 2708 (gold) and the
// buy button disabled; else short of bag room: text 2148 with the room
// left and the button disabled; else green and enabled. Buying (the
// button, or Enter while it is enabled) sends "ITEM_BUY_S" with origin 1
// (the goods id of a limited goods, else the item id) and closes.
#include "GameMvc/Mediator/Mall/MallDialogMediator.h"
#include "VO/GeneralVOPtr.h"
#include "VO/mall/MallItemVo.h"

class MallBuyMediator : public MallDialogMediator {
public:
    static constexpr const char* NAME = "MALLBUYMEDIATOR";
    static constexpr uint32_t TITLE = 2701, TEXT_UNIT = 2702, TEXT_BUY = 2704, TEXT_TOTAL = 2705, TEXT_LEFT = 2706;
    static constexpr uint32_t TEXT_NO_TICKET = 2707, TEXT_NO_GOLD = 2708, TEXT_NO_HONOUR = 2717, TEXT_CLOSE = 2710;

    explicit MallBuyMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void change(const MallItemVoPtr& goods, const PlayerVOPtr& player);
    void buy();
    bool buyEnabled() const { return buyEnabled_; }
    const MallItemVoPtr& goods() const { return goods_; }
    // The player's balance in a goods' currency.
    static int64_t balanceOf(const PlayerVO& player, int32_t currencyType);
    // Whether the dialog has been shown once (MallBuyCmd's first opening
    // goes through the follow-up).
    bool shownOnce = false;

    std::shared_ptr<rt::TextField> itemNameText, priceText, balanceText, TotalPriceText, messageText;
    std::shared_ptr<rt::DisplayObject> buyBtn, plusBtn;

protected:
    void initBoardUI() override;
    void applyCount() override;

private:
    MallItemVoPtr goods_;
    PlayerVOPtr player_;
    bool buyEnabled_ = false;
};
