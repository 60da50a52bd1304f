#pragma once
// The numbers and words that float over the fighters of the fight screen,
// drawn on top of the container the screen hands over.
//
// A hit point number (showNumber) is centred on the fighter's x (whole
// pixels):
//   - a value of 0 or more: "+" and the value in the heal digits;
//   - a loss of an armoured fighter: the value in the armour digits;
//   - a loss of a bomb hit: the bomb number, standing still 150 px above
//     the fighter for 1 s;
//   - any other loss: the value in the hurt digits.
// Ordinary numbers start at the fighter's y and rise 110 px over 1 s.
// Every number then leaves the container and goes back to the pool of its
// kind (heal, armour, hurt, bomb), so a fight makes each kind only as often
// as it shows them at once.
//
// A word (showText) is a new clip of its class, put with its left edge 50
// left of the fighter and 80 above its feet, rising 125 px over 1 s, then
// removed.
//
// The layer's work after it is gone (a rise that ends, a bomb number's
// second) does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinLibrary.h"

class BitmapText;
class BombHurtNumberComponent;
namespace rt {
class BitmapData;
}

class FightFloatLayer : public std::enable_shared_from_this<FightFloatLayer> {
public:
    static constexpr int DIGIT_WIDTH = 34, DIGIT_HEIGHT = 37, DIGIT_SPACING = -10;
    static constexpr double RISE_SECONDS = 1;
    static constexpr double NUMBER_RISE = 110, TEXT_RISE = 125, BOMB_ABOVE = 150;
    static constexpr double TEXT_LEFT = 50, TEXT_ABOVE = 80;

    enum class Kind { Heal, Armour, Hurt, Bomb };

    // The digit strips: "hurtNumBitmapData", "zjNumBitmapData" and
    // "helpNumBitmapData" of the fight library.
    struct Strips {
        std::shared_ptr<rt::BitmapData> hurt, armour, heal;
    };

    void setContainer(const std::shared_ptr<rt::DisplayObjectContainer>& container) { container_ = container; }
    void setStrips(Strips strips) { strips_ = std::move(strips); }

    // The kind of number a value shows as.
    static Kind kindOf(int32_t value, bool bomb, bool armour);
    // Shows the number over the point (the fighter's feet).
    void showNumber(int32_t value, rt::Point at, bool bomb, bool armour);
    // Shows a new clip of the class over the point; an empty class shows
    // nothing.
    void showText(const rt::SkinClass& textClass, rt::Point at);

    // ---- state, for the screen and tests
    size_t pooled(Kind kind) const { return pools_[size_t(kind)].size(); }
    size_t floating() const { return floating_; }

private:
    std::shared_ptr<rt::DisplayObject> take(Kind kind);
    void giveBack(Kind kind, const std::shared_ptr<rt::DisplayObject>& number);

    std::weak_ptr<rt::DisplayObjectContainer> container_;
    Strips strips_;
    std::vector<std::shared_ptr<rt::DisplayObject>> pools_[4];
    size_t floating_ = 0;
};
