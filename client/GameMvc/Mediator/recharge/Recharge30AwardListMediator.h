#pragma once
// The cumulative-recharge gift list of the become-VIP board
// ("Recharge30AwardListMediator", registered at start), bound once to the
// board's part "gift_30" (later bindings are ignored): the items of the
// second tier of the cumulative-recharge gifts as gift item views, six to a
// row (x 50 + 88 column, y 35 + 56 row), and the text "moreVipGift_label",
// client text 9989 as an underlined link in front of them. The link closes
// the become-VIP board and opens the welfare window on its recharge-gift
// tab (tab 2).
#include <memory>
#include <string>
#include <vector>

#include "VO/gift/RechargeGiftVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

class ItemView;
namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

class Recharge30AwardListMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "Recharge30AwardListMediator";
    static constexpr uint32_t TEXT_LINK = 9989;
    static constexpr int PER_ROW = 6;
    static constexpr double ITEM_X = 50, ITEM_Y = 35, STEP_X = 88, STEP_Y = 56;
    static constexpr int32_t WELFARE_TAB = 2;
    static constexpr size_t TIER_INDEX = 1;  // the second cumulative-recharge tier
    static constexpr const char* BOARD = "TurnIntoVipMediator";

    // The tier the become-VIP board offers once the first recharge is taken,
    // or null while the table has fewer than two tiers.
    static RechargeGiftVoPtr tier();

    explicit Recharge30AwardListMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~Recharge30AwardListMediator() override;

    void bind(const std::shared_ptr<rt::DisplayObject>& part);
    bool bound() const { return bound_; }
    void linkHandle();

    std::shared_ptr<rt::TextField> moreVipGift_label;
    std::vector<std::shared_ptr<ItemView>> items;

private:
    bool bound_ = false;
    rt::ListenerScope listeners_;
};
