#pragma once
// The death board ("FbDeathMediator", board FB_DEATH_CONST): while the
// server holds the player out of play, a transparent rectangle over the
// whole stage takes every tap aimed below the board layer and a red line
// counts the seconds down (client text 822, its "{x}" in green).
//
// "SHOW_FB_DEATH_EVENT" (n seconds) greys the scene ("GRAY"), shows n,
// n - 1, ... 1 one second each and closes the board n seconds after the
// start. A new event restarts the count. However the board leaves the
// stage (its count, a fight's result board, boards closed wholesale) the
// count stops and the scene is ungreyed once ("UN_GRAY"). An event of 0
// seconds or fewer has nothing to count: the board that "SHOW_UI" put up
// is taken down at once, so it never blocks the room without a count.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"

namespace rt {
class Shape;
class TextField;
}  // namespace rt

class FbDeathMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "FbDeathMediator";
    static constexpr uint32_t TEXT_COUNT = 822;
    static constexpr uint32_t TEXT_COLOUR = 0xDF0000;
    static constexpr const char* NUMBER_COLOUR = "#00FF00";
    static constexpr double TICK_MS = 1000, TEXT_WIDTH = 300, TEXT_Y = 200;

    explicit FbDeathMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FbDeathMediator() override;

    void startCount(int32_t seconds);
    bool counting() const { return timer_.running(); }
    const std::shared_ptr<rt::TextField>& countText() const { return text_; }
    const std::shared_ptr<rt::Shape>& cover() const { return cover_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;
    void resizeHandle(rt::Event* e) override;

private:
    void tick();
    void stopCount();
    // The count's field, on first use once the board has its view.
    void makeText();

    std::shared_ptr<rt::Shape> cover_;
    std::shared_ptr<rt::TextField> text_;
    rt::TimerScope timer_;
    int32_t seconds_ = 0, k_ = 0;
    bool greyed_ = false;
    bool dropNextShow_ = false;
};
