#pragma once
// The kill action hunt board ("KillActionMediator", GameConst::KILLACTION_CONST,
// skin "KillActionSkin" of "killActionSwf", framed window; title client text
// 8003, help 8007). The board places the target list (KillActionListCell,
// 96 px rows, 705 px wide, four in view) on its skin and fills it from
// KillActionProxy at every showing, at every list reply while it shows and
// when the VIP level changes.
//
// Go joins the target's room (op 715 type 0) and closes the board. The
// instant kill of a target without the pass joins at once (type 1); with the
// pass it asks the price (op 565) and, on the price reply, checks the gold
// ("SHOW_RECHARGE_ALERT" with client text 80093) and asks client text 8005
// (the price, the boss and the next price), whose yes joins (type 1).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/killAction/KillActionVO.h"
#include "rt/core/EventDispatcher.h"

class KillActionListCell;
class VList;

class KillActionMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "KillActionMediator";
    static constexpr uint32_t TEXT_TITLE = 8003, TEXT_HELP = 8007, TEXT_ASK_PRICE = 8005, TEXT_GOLD_SHORT = 80093;
    static constexpr double ROW_HEIGHT = 96, LIST_WIDTH = 705, LIST_X = 18, LIST_Y = 14;
    static constexpr int ROWS = 4;

    explicit KillActionMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~KillActionMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Shows the list, the first row selected.
    void setData(const std::vector<KillActionVOPtr>& list);
    // The instant kill's price dialog, for the entry of the last instant-kill tap.
    void showCostTip(int32_t cost, int32_t nextCost);
    void goHandle(const KillActionVOPtr& vo);
    void moneyKillHandle(const KillActionVOPtr& vo);

    // The first row (with its go_btn), for the tutorial; null without rows.
    std::shared_ptr<KillActionListCell> firstCell() const;
    const std::shared_ptr<VList>& list() const { return list_; }

    KillActionVOPtr selectedKillVO;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    void refill();

    std::shared_ptr<VList> list_;
    std::shared_ptr<rt::Sprite> listSkin_;
    rt::ListenerScope listeners_;
};
