#pragma once
// The quick-buy prompt ("QuickBuyMediator", GameConst::ITEMQUICKBUY_CONST,
// skin "itemQuickBuySkin" of "backpackSwf", small framed window, title
// client text 2709), filled by "ITEM_QUICK_BUY" (a QuickBuyBody), which it
// listens to itself. Skin children: msgText (HTML: text 2711 with {p0} the
// action, {p1} and {p4} the item's coloured name, {p2} the missing count,
// {p3} its gold price), noticText, okBtn (2704), noBtn (2710) and
// chongzhiBtn (2703, sends "RECHARGE_EVENT").
//
// The price is the item's gold goods (MallProxy::findByItemId) times the
// count; OK is enabled while the player's gold covers it. An item the mall
// sells for no gold has no price: {p3} shows "-" and OK stays disabled
// (nothing is offered at a made-up price). OK (or Enter while enabled)
// hides the prompt and calls the callback once with true; no calls the no
// callback once, then hides the prompt. The prompt sends nothing to the
// server.
#include "GameLogic/Event/MallBodies.h"
#include "GameMvc/Mediator/Mall/MallDialogMediator.h"
#include "VO/mall/MallItemVo.h"

class QuickBuyMediator : public MallDialogMediator {
public:
    static constexpr const char* NAME = "QuickBuyMediator";
    static constexpr uint32_t TITLE = 2709, TEXT_MESSAGE = 2711, TEXT_OK = 2704, TEXT_NO = 2710, TEXT_RECHARGE = 2703;

    explicit QuickBuyMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void fill(const QuickBuyBody& body);
    void ok();
    void no();
    bool okEnabled() const { return okEnabled_; }
    const MallItemVoPtr& goods() const { return goods_; }

    std::shared_ptr<rt::TextField> msgText, noticText;
    std::shared_ptr<rt::DisplayObject> okBtn, noBtn, chongzhiBtn;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;

private:
    MallItemVoPtr goods_;
    std::function<void(bool)> callbackYesFunction;
    std::function<void()> callbackNoFunction;
    bool okEnabled_ = false;
};
