#pragma once
// The trap item of a cross-fire room: the clip "Crossfire_" + kind of the
// loader "crossfire_" + kind, played from its first frame, looping, at 24
// frames a second. Its child hitArea_mc, when it has one, is hidden and
// marks where the own role sets the trap off (the room tests it every
// frame); a clip without one is never set off by walking. Kinds 3, 4 and 9
// stand on frame 1 until they go off. Only kind 11 takes taps (with a hand
// cursor): a tap runs onTap. isCheckingCollision, once set, keeps the item
// from going off again.
//
// Setting the same record again, or none, changes nothing; a new record
// loads its loader (or takes the loaded library at once) and builds the
// clip once. A missing loader or class gives one line and no clip.
#include <functional>
#include <memory>
#include <string>

#include "VO/crossFire/MagicVO.h"
#include "rt/core/EventDispatcher.h"
#include "tool/bitmap/ClipAnimation.h"

class Magic : public ClipAnimation {
public:
    static constexpr int FPS = 24;
    static constexpr const char* GROUP_PREFIX = "crossfire_";
    static constexpr const char* CLASS_PREFIX = "Crossfire_";
    static constexpr const char* HIT_AREA = "hitArea_mc";
    static constexpr int32_t TAPPED_KIND = 11;

    Magic();
    ~Magic() override;

    const MagicVOPtr& magicVO() const { return magicVO_; }
    void setMagicVO(MagicVOPtr vo);
    const std::shared_ptr<rt::DisplayObject>& hitArea_mc() const { return hitArea_; }
    // The clip is built (its library was there).
    bool built() const { return clip() != nullptr; }

    bool isCheckingCollision = false;
    // Kind 11's tap; the room walks the own role there.
    std::function<void()> onTap;
    // Runs once the clip is built (at once from setMagicVO when the library
    // is loaded).
    std::function<void()> onBuilt;

    // Lets go of everything: the tap, the load wait, the clip; leaves the
    // parent and forgets the record.
    void removeSelf();

private:
    void build();

    MagicVOPtr magicVO_;
    std::shared_ptr<rt::DisplayObject> hitArea_;
    rt::ListenerScope load_, tap_;
};
