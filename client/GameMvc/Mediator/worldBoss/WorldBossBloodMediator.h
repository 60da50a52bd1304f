#pragma once
// The world boss HUD's life panel, on the HUD skin's `blood_mc`: the boss
// portrait `head_mc` (one frame per boss), `nameText` (entry headIndex - 1
// of the "bossName" setting), `blood_txt` ("left/full"), the bar `blood_mc`
// whose fill mask `mask_mc` is scaled to left / full (at most 1), and
// `lightBlood_mc` (kept hidden). A decrease of life floats over the right
// end of the fill as "-n" in the "WorldBossBloodArt" glyphs: pooled
// numbers that start 17 px below the bar, rise 10 px growing from nothing
// within 1 s, then fade within 1 s. An increase shows nothing. At most
// `floatLimit` numbers float at once: a further one takes the oldest's place.
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
}  // namespace rt

class WorldBossBloodMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "WorldBossBloodMediator";
    static constexpr const char* DIGITS = "WorldBossBloodArt";
    static constexpr int DIGIT_WIDTH = 26, DIGIT_HEIGHT = 28, DIGIT_SPACING = -7;
    static constexpr double FLOAT_BELOW = 17, FLOAT_RISE = 10, RISE_SECONDS = 1, FADE_SECONDS = 1;
    static inline rt::Limit floatLimit{"worldBoss.maxFloatingNumbers", 8};

    explicit WorldBossBloodMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBossBloodMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Binds the panel once (the HUD's set-up).
    void bind(std::shared_ptr<rt::DisplayObject> clip);
    bool hasView() const { return bool(clip_); }
    const std::shared_ptr<rt::DisplayObject>& clip() const { return clip_; }

    void open();
    void close();
    // A change of the boss's life (new minus old).
    void showChange(int32_t change);

    void setCurrentBlood(int32_t life);
    void setTotalBlood(int32_t life);

    // The floating numbers now on the panel.
    const std::vector<std::shared_ptr<rt::Sprite>>& floats() const { return floats_; }
    std::shared_ptr<rt::TextField> nameText, bloodText;
    std::shared_ptr<rt::MovieClip> headMc;
    std::shared_ptr<rt::DisplayObject> bar, mask;

private:
    void writeText();
    // By value: the number may be an element of floats_, which this erases.
    void finish(std::shared_ptr<rt::Sprite> number);

    std::shared_ptr<rt::DisplayObject> clip_;
    std::shared_ptr<rt::Sprite> floatLayer_;
    std::vector<std::shared_ptr<rt::Sprite>> floats_;
    double maskWidth_ = 0;
    bool opened_ = false;
};
