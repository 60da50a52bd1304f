#pragma once
// The free-revive counter of dungeon rooms of type 1, registered as
// "RebirthCountMediator". "FREE_REBIRTH_COUNT_SHOW" true puts it on top of
// the HUD view (built on the first showing: "FreeRebirthCountSkin" of
// "mainUISwf" at (80, 50), the number in the digits
// "FreeRebirthNumBitmapData", 34 x 37, order "+0123456789", at (180, 25));
// false takes it off. Its background "bg" blinks while no free revive is
// left and stands on its first frame otherwise.
//
// The count (rebirthCount, 0 until the first packet, kept between rooms)
// comes from UPDATE_DEAD_LIFE (op 384, R_UpdataDeadLifeCmd) and from the
// dungeon party reply; a count that arrives while the counter is hidden is
// only stored, and the next showing draws it.
#include <memory>

#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"

class BitmapText;

class RebirthCountMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "RebirthCountMediator";
    static constexpr const char* SKIN = "FreeRebirthCountSkin";
    static constexpr const char* GLYPHS = "FreeRebirthNumBitmapData";

    explicit RebirthCountMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~RebirthCountMediator() override;

    int32_t rebirthCount = 0;
    bool isShow = false;
    bool hasComponent() const { return view_ != nullptr; }

    // Redraws the number and the background.
    void setCount();
    const std::shared_ptr<rt::DisplayObjectContainer>& view() const { return view_; }
    const std::shared_ptr<BitmapText>& number() const { return number_; }
    const std::shared_ptr<rt::MovieClip>& background() const { return bg_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void show(bool on);
    void build();

    std::shared_ptr<rt::DisplayObjectContainer> view_;
    std::shared_ptr<rt::MovieClip> bg_;
    std::shared_ptr<BitmapText> number_;
};
