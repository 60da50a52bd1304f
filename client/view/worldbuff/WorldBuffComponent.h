#pragma once
// One icon of the world buff strip: the buff's picture (IMAGE_URL + "item/"
// + icon + ".j"), the time left under it (red, 12 px, black glow) counting
// down once a second from the seconds left, and while the pointer is over
// it the shared text tooltip with the buff's name, its effect and, unless
// the buff lasts for good, the time left. The icon stays after its
// countdown ends, until the server removes it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/WorldBuffVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "rt/display/Sprite.h"

namespace rt {
class PictureLoader;
class TextField;
}  // namespace rt
class BasicTimer;

class WorldBuffComponent : public rt::Sprite {
public:
    static constexpr uint32_t TEXT_ATTRIBUTES = 4001, TEXT_RAISE = 4003, TEXT_CUT = 4002, TEXT_TIME_LEFT = 4000;
    static constexpr int32_t TICK_MS = 1000;
    static constexpr double TEXT_GAP = 2, TIP_OFFSET_X = 3, TIP_OFFSET_Y = -3;

    WorldBuffComponent();
    ~WorldBuffComponent() override;

    const WorldBuffVOPtr& data() const { return data_; }
    // The first record starts the countdown and loads the picture; a later
    // one restarts the countdown only.
    void setData(WorldBuffVOPtr record);
    // Hides the shared tooltip when it shows this icon, stops the
    // countdown, drops the picture and leaves the container.
    void removeSelf();

    // Seconds left of the countdown (0 once it has ended or when none runs).
    int32_t timeLeft() const;
    bool touched() const { return touched_; }
    const std::shared_ptr<rt::TextField>& timeText() const { return timeText_; }
    const std::shared_ptr<rt::PictureLoader>& picture() const { return loader_; }
    // The picture's size, 0 by 0 before it has loaded.
    double pictureWidth() const;
    double pictureHeight() const;

    // The tooltip's text (HTML).
    std::string tipText() const;
    // "name" + raise or cut + amount.
    static std::string effectText(const WorldBuffVO& buff);
    static std::string pictureUrl(const WorldBuffVO& buff);

    // The touch handlers, public for the tests' pointer events.
    void touchOver(rt::Point stagePoint);
    void touchMove(rt::Point stagePoint);
    void touchOut();

private:
    void startCountdown();
    void tick();
    void showTime(int32_t seconds);
    void centreTime();
    void writeTip();
    void placeTip(rt::Point stagePoint);

    WorldBuffVOPtr data_;
    std::shared_ptr<rt::PictureLoader> loader_;
    std::shared_ptr<rt::TextField> timeText_;
    std::unique_ptr<BasicTimer> timer_;
    bool touched_ = false;
    bool released_ = false;
    rt::ListenerScope listeners_;
    rt::ListenerScope timerListeners_;
};

using WorldBuffComponentPtr = std::shared_ptr<WorldBuffComponent>;
