#pragma once
// The player panel of the HUD, over the HUD skin's "selfInfo" child, which
// it takes as its own child at (0, 0) (the panel takes the child's place).
// It shows the player's currencies, stamina, VIP level and combat power:
// "gold_label", "bindGold_label", "silver_label", "honor_label",
// "phypower_label", the VIP clip "vip_mc" (its child "mc" has one frame per
// VIP level) and the combat power in bitmap digits inside "forceValue_mc"
// (the glyph strip "forceValueNumClass" of "mainUISwf", 11 x 15 cells, one
// apart, "0123456789w", at (55, 3)). Numbers are shortened by
// StringTool::omitNumber: gold and honour from 100000 on, bound gold and
// silver from 10000 on, combat power from 1000000 on.
//
// Taps: "vip_mc" opens the VIP board and stops the button's attention
// flicker, "forceValue_mc" the combat power board (neither tap reaches the
// scene below), "recharge_mc" sends "RECHARGE_EVENT", and "phypower_mc"
// asks to buy stamina. The stamina button takes taps only while the shown
// record has a purchase left: VIP level above 0 and the purchases made
// below the level's limit of the game settings (GameConfigUtild).
//
// A purchase is asked for with an alert (client text 653 with the price and
// the stamina it adds) that carries the "not today" box of key 9; its yes
// runs `purchase`, which the HUD sets to the stamina request (op 452). The
// panel changes only when the pushed player values bring the new stamina.
#include <functional>
#include <memory>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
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

    // Asks to buy stamina when the shown record has a purchase left and
    // answers true (a tap that asked goes no further); otherwise false and
    // nothing shows.
    bool buyPhysicalPower(rt::Event* tap = nullptr);
    // Kept for the tutorial step that calls it; it changes nothing.
    void flickerMilitaryRankBg(bool on) { (void)on; }
    // Purchases left for the record: 0 at VIP level 0.
    static int32_t purchasesLeft(const PlayerVO& player);

    // The stamina purchase the alert's yes runs (the HUD sends the request).
    std::function<void()> purchase;

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    // The combat power clip; the feature-open row of open index 8 shows it
    // ("selfInfoComponent.forceValueMc").
    std::shared_ptr<rt::DisplayObject> forceValueMc;
    const std::shared_ptr<BitmapText>& forceValueText() const { return forceText_; }
    std::shared_ptr<rt::DisplayObject> vipMc, rechargeMc, phypowerMc;

private:
    void setLabel(const char* name, const std::string& text) const;
    void wireTaps();

    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<BitmapText> forceText_;
    PlayerVOPtr data_;
    rt::ListenerScope taps_;
};
