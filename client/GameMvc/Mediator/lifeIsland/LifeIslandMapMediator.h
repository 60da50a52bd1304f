#pragma once
// The island map board ("LifeIslandMapMediator",
// GameConst::LIFE_ISLAND_MAP_CONST, skin "lifeIslandMapSkin" of
// "lifeislandswf"; full-screen frame, title client text 4801, help 20014).
// Skin children: island0, island1, ... (one LifeIslandComponent per island
// of the table, in table order; a clip without an island stays hidden),
// info1 (countText), info2 (countText, timeText, awardLabel, timeLabel,
// awardMc with awardText, getBtn).
//
// info1 shows while the player holds no island, info2 while the player
// holds one: its exploit and the countdown to the next occupation reward
// (element 0 of the pending rewards' countdowns), and, once that reward
// waits, the claim button (pending reward type 2). The count fields say
// the free entries (4802), else the VIP entries (4806), else the next VIP
// level that gives more entries (4809).
//
// Built once; its island views then follow the island packets even while
// the board is closed. The countdown runs only while the board shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/lifeIsland/LifeIslandComponent.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

class LifeIslandMapMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "LifeIslandMapMediator";
    static constexpr uint32_t TEXT_TITLE = 4801, TEXT_HELP = 20014, TEXT_DAY_SUFFIX = 4730, TEXT_AWARD = 4804,
                              TEXT_TIME = 4805, TEXT_GET = 4851, TEXT_FREE_LEFT = 4802, TEXT_VIP_LEFT = 4806,
                              TEXT_MORE_AT_VIP = 4809, TEXT_EXPLOIT = 1006;
    static constexpr int32_t AWARD_TYPE = 2;  // the pending reward of an occupied island
    static constexpr int32_t TICK_MS = 1000, DAY = 86400, TOP_VIP = 10;

    explicit LifeIslandMapMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Redraws every island and which of them react; nothing before the
    // first build.
    void updataIslandState();
    void updataCountText();
    void updataAwardInfo();
    LifeIslandComponent* getIslandCompById(int32_t id) const;
    // The first island's clip (the tutorial's target).
    std::shared_ptr<rt::DisplayObject> firstCell() const;
    // The count text for the proxy's entries and the player's VIP level.
    static std::string countText();

    std::optional<std::vector<std::unique_ptr<LifeIslandComponent>>> islands;
    std::shared_ptr<rt::DisplayObject> info1, info2, getBtn, timeText, awardText;
    int64_t awardGetTime = 0;  // client-clock seconds of the next reward
    int64_t timerId = 0;       // the running countdown; 0 or less: none

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void countdownStep();
    void stopCountdown(int64_t id);
    void showGetBtn(bool on);

    std::string daySuffix_;
    rt::TimerScope countdown_;
    rt::ListenerScope getClick_;
};
