#pragma once
// One recharge package on the recharge board, over the skin "rechargeCell"
// of "rechargeSwf" (children "rmbText", "presentText", "icon", "buyBtn"):
// the price followed by mobile text 110; the bonus line, mobile text 111
// with its first "value" replaced by the bonus, only for a bonus other than
// 0; the icon on the frame of the package id; the gold in the board's
// bitmap digits (glyphs "1234567890") at (140, 27); "buyBtn" labelled with
// mobile text 112 sends "OPEN_SDK_RECHARGE_EVENT" with the package.
#include <memory>

#include "VO/recharge/RechargePackageVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

namespace rt {
class BitmapData;
class TextField;
}  // namespace rt
class BitmapText;

class RechargeCell : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "rechargeSwf";
    static constexpr const char* SKIN_CLASS = "rechargeCell";
    static constexpr const char* DIGIT_ORDER = "1234567890";
    static constexpr double GOLD_X = 140, GOLD_Y = 27;
    static constexpr uint32_t TEXT_RMB = 110, TEXT_PRESENT = 111, TEXT_BUY = 112;  // mobile texts

    // The glyph strip of the board (ten glyphs of equal width; may be null).
    RechargeCell(const RechargePackageVO& package, std::shared_ptr<rt::BitmapData> glyphs);

    const RechargePackageVO& package() const { return package_; }
    std::shared_ptr<rt::DisplayObject> skin, buyBtn, rmbText, presentText, icon;
    std::shared_ptr<BitmapText> goldText;

private:
    RechargePackageVO package_;
    rt::ListenerScope listeners_;
};
