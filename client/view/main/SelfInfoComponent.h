#pragma once
// The player panel of the HUD, over the HUD skin's "selfInfo" child, which
// it takes as its own child at (0, 0) (the panel takes the child's place).
// It shows the player's currencies, stamina, VIP level and combat power:
// "gold_label", "bindGold_label", "silver_label", "honor_label",
// "phypower_label", the VIP clip "vip_mc" (its child "mc" has one frame per
// VIP level) and the combat power in bitmap digits inside "forceValue_mc"
// (the glyph strip "forceValueNumClass" of "mainUISwf", 11 x 15 cells,
// "0123456789w"). Numbers are shortened by StringTool::omitNumber.
//
// This is the panel the HUD needs to show the player; the player panel
// feature adds its taps, the stamina purchase and its other buttons.
#include <memory>

#include "VO/PlayerVO.h"
#include "rt/display/Sprite.h"

class BitmapText;

class SelfInfoComponent : public rt::Sprite {
public:
    static constexpr const char* GLYPHS = "forceValueNumClass";
    static constexpr int STAMINA_MAX = 300;

    explicit SelfInfoComponent(std::shared_ptr<rt::DisplayObject> skin);
    ~SelfInfoComponent() override;

    // Shows the record and keeps it.
    void setData(PlayerVOPtr player);
    const PlayerVOPtr& data() const { return data_; }
    void setHonour(int32_t honour);
    // The combat power (shortened from 1000000 on); the level is not shown.
    void setForceValue(int32_t value, int32_t level);

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    // The combat power clip; the feature-open row of open index 8 shows it
    // ("selfInfoComponent.forceValueMc").
    std::shared_ptr<rt::DisplayObject> forceValueMc;
    const std::shared_ptr<BitmapText>& forceValueText() const { return forceText_; }

private:
    void setLabel(const char* name, const std::string& text) const;

    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<BitmapText> forceText_;
    PlayerVOPtr data_;
};
