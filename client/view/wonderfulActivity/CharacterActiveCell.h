#pragma once
// A card of the weekly carousel: the skin "CharacterActiveCellSkin" of
// "wonderfulActivitySwf" with "dayMc" (frame = the card's weekday, Sunday
// frame 7), "nameMc" (frame = the event type, drawn above the picture) and
// "timeText" (the time text in bold, taking no taps). The card adds the
// picture "active/" + pic + ".p" under nameMc, with the card's tip as its
// tooltip on a tap, and one item view per reward, three a row 51 x 50 apart.
//
// updataState: the card of today's weekday (the sign-in state's today)
// glows blue, every other card is grey; a card without data is hidden.
#include <cstdint>
#include <memory>
#include <optional>

#include "VO/wonderfulActivity/CharacterActiveVO.h"
#include "rt/display/Sprite.h"

class ImageComponent;
namespace rt {
class TextField;
class MovieClip;
}  // namespace rt

class CharacterActiveCell : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "wonderfulActivitySwf";
    static constexpr const char* SKIN_CLASS = "CharacterActiveCellSkin";
    static constexpr double PICTURE_X = -70, PICTURE_Y = -78;
    static constexpr double AWARD_X = -76, AWARD_Y = 44, AWARD_PITCH_X = 51, AWARD_PITCH_Y = 50, AWARD_SCALE = 0.85;
    static constexpr int AWARDS_PER_ROW = 3;
    static constexpr int SUNDAY_FRAME = 7;

    CharacterActiveCell();
    ~CharacterActiveCell() override;

    void setData(CharacterActiveVOPtr card);
    const CharacterActiveVOPtr& data() const { return card_; }
    // The glow by today's weekday (none before the server's date: all grey).
    void updataState(std::optional<int32_t> todayWeekday);
    bool glowing() const { return glowing_; }

    const std::shared_ptr<rt::MovieClip>& dayMc() const { return dayMc_; }
    const std::shared_ptr<rt::MovieClip>& nameMc() const { return nameMc_; }
    const std::shared_ptr<rt::TextField>& timeText() const { return timeText_; }
    const std::shared_ptr<ImageComponent>& picture() const { return picture_; }
    const std::shared_ptr<rt::Sprite>& awards() const { return awards_; }

private:
    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::MovieClip> dayMc_, nameMc_;
    std::shared_ptr<rt::TextField> timeText_;
    std::shared_ptr<ImageComponent> picture_;
    std::shared_ptr<rt::Sprite> awards_;
    CharacterActiveVOPtr card_;
    bool glowing_ = false;
};
