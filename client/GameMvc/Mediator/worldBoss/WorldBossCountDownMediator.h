#pragma once
// The world boss HUD's pre-start countdown, on the HUD skin's
// `countDown_mc`: the time in "NumberArt" glyphs at (200, 3) of its
// `title_mc`, written at every "SHOW_WORLD_BOSS_COUNT_DOWN_TIME".
#include <memory>
#include <string>
#include <vector>

#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
}
class BitmapText;

namespace worldboss {
// The "NumberArt" time (20 x 25 cells, -5 px, "1234567890:") in a holder.
std::shared_ptr<BitmapText> timeNumber(const std::shared_ptr<rt::DisplayObject>& holder);
inline constexpr double NUMBER_X = 200, NUMBER_Y = 3;
}  // namespace worldboss

class WorldBossCountDownMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "WorldBossCountDownMediator";

    explicit WorldBossCountDownMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBossCountDownMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void bind(std::shared_ptr<rt::DisplayObject> clip);
    bool hasView() const { return bool(clip_); }
    const std::shared_ptr<rt::DisplayObject>& clip() const { return clip_; }
    // The time shown ("" before the first).
    std::string shown() const;

private:
    std::shared_ptr<rt::DisplayObject> clip_;
    std::shared_ptr<BitmapText> number_;
};
