#pragma once
// The cumulative-recharge tab of the welfare window ("RechargeGiftMediator",
// page clip "rechargeGiftsView"): one list of RechargeGiftCell rows (105
// high, three in view) over the store's `rechargeGifts`, the progress bar
// "progSkin" (its fill "line" moves left by the unfilled share of its own
// width; "label" reads recharge "/" target), the hint "descText" (client
// text 191: {p0} the recharge, {p1} the amount missing, {p2} the tier's
// name) and the recharge button "btn" ("RECHARGE_EVENT").
//
// setModel redraws the page (nothing before it is built): the rows, 200 ms
// later the first claimable tier at index 4 or later as the top row, the
// bar toward the first tier not reached (else the last; a threshold of 0
// shows it full) and the hint for the first unreached tier (hidden when
// there is none). An empty table leaves the bar and the hint as they are.
// A tap on a claimable tier sends "SERVER_OPEN_WELFARE_GAIN_S" with its id.
#include <memory>
#include <string>

#include "GameMvc/Mediator/gift/ActivitieComponentBaseMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

class VList;
namespace rt {
class TextField;
}

class RechargeGiftMediator : public ActivitieComponentBaseMediator {
public:
    static constexpr const char* NAME = "RechargeGiftMediator";
    static constexpr uint32_t TEXT_HINT = 191;
    static constexpr double ROW = 105, ROWS = 3, WIDTH = 560, LIST_X = 20, LIST_Y = 70;
    static constexpr double SCROLL_DELAY_MS = 200;
    static constexpr size_t SCROLL_FROM = 4;

    explicit RechargeGiftMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~RechargeGiftMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    bool checkReceive() override;
    void setModel();

    // The filled share of the bar for a recharge and a threshold: 0 to 1,
    // full for a threshold of 0 or less.
    static double fillShare(int32_t cash, int32_t threshold);

    const std::shared_ptr<VList>& list() const { return list_; }
    std::shared_ptr<rt::DisplayObject> line, btn;
    std::shared_ptr<rt::TextField> label, descText;

private:
    void scrollToClaimable();
    std::shared_ptr<VList> list_;
    double lineX_ = 0;
    rt::ListenerScope listeners_;
    rt::TimerScope timers_;
};
