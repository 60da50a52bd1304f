#pragma once
// The buy-grid dialog ("OpenBoardMediator", GameConst::OPEN_GRID_BOARD_CONST,
// skin "openGridBoard" of "backpackSwf", bare frame, dimmed): opened from a
// closed grid of the bag panel with "OPEN_BOARD_DATA". It names the closed
// grids from the next one up to the tapped one (descText, client text 2121:
// "{p0}" grids, "{p1}" exp), their total gold (goldLabel, 2119) and, while
// the feature row GameConst::OPEN_LV_REST is open, how long their timed
// opening still takes (timeLabel, 2120, counting down only while the bag's
// countdown runs). sureBtn (220) buys them through the recharge alert
// ("SHOW_RECHARGE_ALERT" [cost, 2149, …] → "CONTAINER_ADDPOSITION_S"),
// cancelBtn (221) closes.
// Skin children: descText, goldLabel, timeLabel (text fields), sureBtn,
// cancelBtn (each with a text field "label").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/ItemBodies.h"
#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/Timers.h"

namespace rt {
class TextField;
}

class OpenGridMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "OpenBoardMediator";
    static constexpr uint32_t TEXT_SURE = 220, TEXT_CANCEL = 221, TEXT_GOLD = 2119, TEXT_TIME = 2120;
    static constexpr uint32_t TEXT_DESC = 2121, TEXT_RECHARGE = 2149;
    static constexpr double TICK_MS = 1000;

    explicit OpenGridMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~OpenGridMediator() override;

    // Fills the dialog for a tapped grid.
    void setData(const OpenGridData& data);
    int32_t cost() const { return cost_; }
    const OpenGridData& data() const { return data_; }
    // Seconds the time label shows now.
    int32_t secondsShown() const;
    bool counting() const { return timer_.running(); }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    void drawTime();
    void sure();
    OpenGridData data_;
    int32_t cost_ = 0;
    int32_t total_ = 0;
    bool timeShown_ = false;
    std::shared_ptr<rt::TextField> desc_, gold_, time_;
    rt::Timer timer_{TICK_MS, 0};
    rt::ListenerScope listeners_;
};
