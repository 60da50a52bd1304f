#pragma once
// The grenade board's mining tab (tab 3, skin child "tab4board"): four
// target slots "getMineSouce0".."3" (each with its collected mark
// "effect") name the source types to collect in order; four source cells
// "mineSouce0".."3" (each with an inner clip as its first child, the part
// that flickers) offer them in a fresh random arrangement at every layout.
// The cell that matches the next target flickers and is the current mine
// (of several matching cells the highest-numbered). A cell's index is the
// position of its type in the offered list, the value op 388 sends.
//
// Taps: a source tap is ignored while a completed row shows (index 3) and
// within 100 ms of the last accepted one; the current mine asks op 388
// (and, while counts are left, stops being current until the reply), any
// other cell asks first (client text 540). "refreshBtn": while locked the
// clear offer (price c x ceil(left / (m x 60)) by "clearMineCDCost", at
// least one block; 550 then "CD_CLEAR_S" 2, or 547 without the coupons);
// nothing at index 3; op 387 type 2 at once without a current mine, else
// after 541. "getTimeBtn" (while enabled): the recharge alert of the price
// (545), then 513 and op 387 type 1. "upgradeRewardBtn" (while enabled):
// 514 and op 387 type 3, or 546 without the coupons. The buy and tier
// buttons show and take taps by the VIP settings of "config/gameconfig.xml".
//
// The cool-down shows in "cdLabel" (client text 4842 and the time, red
// while locked, green otherwise) on a 1000 ms timer that runs while there
// is time to show; while locked "clearCostLabel" and "clearCostIcon" show
// the clear price. A skin child the tab misses gives one line and is left
// out.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class GrenadeMineMediator : public ComponentBaseMediator, public GuideMines {
public:
    static constexpr const char* NAME = "GrenadeMineMediator";
    static constexpr size_t CELLS = 4;
    static constexpr int32_t DONE = 3;  // the index of a completed row
    static constexpr int64_t TAP_GAP_MS = 100;
    static constexpr double TICK_MS = 1000;
    static constexpr uint32_t TOP_TIER = 3, TOP_VIP = 10;
    static constexpr uint32_t TEXT_REWARD = 507, TEXT_COUNTS = 512, TEXT_BUY_ASK = 513, TEXT_TIER_ASK = 514,
                              TEXT_REFRESH = 515, TEXT_TOP_TIER = 517, TEXT_BUY_LEFT = 518, TEXT_BUY_MORE = 519,
                              TEXT_TIER_NAMES = 520, TEXT_TIER_VIP = 521, TEXT_BUY_VIP = 522, TEXT_TIER_PRICE = 523,
                              TEXT_NAMES = 534, TEXT_WRONG_MINE = 540, TEXT_REFRESH_ASK = 541, TEXT_NO_GOLD = 545,
                              TEXT_NO_TICKET_TIER = 546, TEXT_NO_TICKET_CLEAR = 547, TEXT_CLEAR_ASK = 550,
                              TEXT_CLEAR_PRICE = 551, TEXT_BUY_NONE = 552, TEXT_TICKET = 2140, TEXT_CD = 4842;
    // Entries of GameConst::ALERT_NOT_POINT_INDEX (the daily switch-offs).
    static constexpr size_t ALERT_BUY = 3, ALERT_TIER = 4, ALERT_CLEAR = 17, ALERT_MINE = 18;
    static constexpr uint32_t RED = 0xff0000, GREEN = 0x00ff00;
    static constexpr int32_t CD_TYPE = 2;  // the cool-down type of "CD_CLEAR_S"

    explicit GrenadeMineMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GrenadeMineMediator() override;

    // Binds the tab's skin (once).
    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;

    // Stores the VIP level, redraws the tier and buy buttons.
    void setBtn(uint32_t vipLevel);
    virtual void checkTimer();
    virtual void stopTimer();
    virtual void setLeftMiningTime(uint32_t n);
    virtual void setLeftBuyMiningTime(uint32_t purchases);
    virtual void setGetMineSouceArr(const std::vector<int32_t>& targets);
    virtual void setMineSouceArr(const std::vector<int32_t>& sources);
    virtual void setGetIndex(int32_t index);
    virtual void setFlick();
    virtual void setRewardPowder(uint32_t rewardPowder, uint32_t rewardPowderLv);
    virtual void setUpgradeRewardBtn(uint32_t rewardPowderLv);
    std::shared_ptr<rt::DisplayObject> getCurrentMine() const override { return currentMine; }

    // The tab drawn from GrenadeProxy (the mining reply's redraw) now, or
    // after `delayMs` (a later call replaces a pending one).
    void redraw();
    void redrawIn(double delayMs);
    bool redrawPending() const { return redrawTimer_.running(); }

    // The clear price now: c coupons for every started block of m minutes
    // of the cool-down left (at least one block).
    static int32_t clearPrice();
    // The name of a source type (client text 534, entry type - 1; empty
    // beyond its names).
    std::string typeName(int32_t type) const;

    // The taps.
    void tapSource(size_t cell);
    void tapRefresh();
    void tapBuy();
    void tapTier();

    // The index (op 388's value) a cell remembers; -1 before a layout.
    int32_t cellIndex(size_t cell) const { return cellIndex_[cell]; }
    int32_t cellType(size_t cell) const;
    bool flickers(size_t cell) const { return flicker_[cell]; }
    bool buyEnabled() const { return buyEnabled_; }
    bool tierEnabled() const { return tierEnabled_; }
    bool timerRunning() const { return tickTimer_.running(); }

    int32_t currentGetIndex = -1;
    std::shared_ptr<rt::DisplayObject> currentMine;
    int64_t lookTimer = 0;
    uint32_t vipLv = 0;

    std::array<std::shared_ptr<rt::MovieClip>, CELLS> mineSouce{}, getMineSouce{};
    std::array<std::shared_ptr<rt::DisplayObject>, CELLS> inner{}, effect{};
    std::shared_ptr<rt::DisplayObject> getTimeBtn, upgradeRewardBtn, refreshBtn, clearCostIcon, rewardCostIcon,
        guideNeed0, guideNeed1, guideNeed2;
    std::shared_ptr<rt::TextField> timeLabel, rewardLabel, cdLabel, clearCostLabel, rewardCostLabel;

private:
    void drawBuyButton(uint32_t purchases);
    void drawTierButton(uint32_t rewardPowderLv);
    void layFlicker(size_t cell, bool on);
    void mine(size_t cell);
    void clearOffer();
    void showCooldown(int64_t left);
    void clearCooldown();
    void showClearPrice();
    void tick();

    std::array<int32_t, CELLS> cellIndex_{-1, -1, -1, -1};
    std::array<bool, CELLS> flicker_{};
    std::vector<std::string> names_;
    bool buyEnabled_ = false, tierEnabled_ = false;
    rt::TimerScope tickTimer_, redrawTimer_;
    rt::ListenerScope listeners_;
};
