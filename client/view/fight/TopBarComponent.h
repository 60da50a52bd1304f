#pragma once
// The bar across the top of the fight screen (the field scene shows one in
// its formation step too): both sides' hit point sums as bars with "shown
// / total" labels around the centre emblem, and both sides' combat power
// in digits.
//
// Built from the skin "TopBarSkin" (children vsImg; leftHp with hpbg,
// hpLine, Lmask, LLabel and fightingCapacity; rightHp with the same and
// Rmask, RLabel and rightHpIcon) and a digit strip (cells 24 x 23, spacing
// -5, glyph order "0123456789"), laid out for GameConst::STAGE_WIDTH: the
// emblem centred, each part as wide as the room beside it. A side's bar
// drains toward its outer end: the right mask is drawn from its x leftward.
//
// setHp tweens a side's mask to maskWidth x current / total (kept within 0
// and 1; 0 / 0 counts as 0) and rolls the shown value to `current` over
// 0.5 s, the label reading "<shown>/<total>" with the shown value cut to a
// whole number at every step.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/display/Sprite.h"
#include "rt/tween/Tween.h"
#include "tool/bitmap/BitmapText.h"

namespace rt {
class TextField;
}

class TopBarComponent : public rt::Sprite {
public:
    static constexpr double HP_SECONDS = 0.5;

    TopBarComponent(std::shared_ptr<rt::DisplayObjectContainer> skin, std::shared_ptr<rt::BitmapData> digits);

    void setHp(int32_t current, int32_t total, const std::string& side);
    void setTotalPoint(uint32_t left, uint32_t right);

    // ---- parts and values
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::DisplayObject> vsImg;
    std::shared_ptr<rt::DisplayObjectContainer> leftHp, rightHp;
    std::shared_ptr<BitmapText> LtotalPointBitmapText, RtotalPointBitmapText;
    double maskWidth = 0;
    int32_t LTotal = 0, RTotal = 0;
    double LHp() const { return lHp_; }
    double RHp() const { return rHp_; }
    // Writing a shown value redraws its label.
    void setLHp(double value);
    void setRHp(double value);

private:
    struct Part {
        std::shared_ptr<rt::DisplayObjectContainer> part;
        std::shared_ptr<rt::DisplayObject> bg, bar, mask, capacity;
        std::shared_ptr<rt::TextField> label;
    };
    static Part partOf(const std::shared_ptr<rt::DisplayObjectContainer>& part, const char* mask, const char* label);
    void layout();

    Part left_, right_;
    double lHp_ = 0, rHp_ = 0;
    rt::TweenHandle lRoll_, rRoll_;
};
