#pragma once
// The anti-bot heartbeat and screen lock. The server chooses the op, the
// period and the room types in the session parameters (ArgsInitVo's
// preventPlug group and PacketConst::PREVENT_PLUG); every member is static.
//
// start() sends one signal (an empty frame of op PREVENT_PLUG) at once and
// then one per period on a frame-driven Interval: each frame adds the time
// that passed, and every whole period gathered sends one signal, so a
// stalled run catches up at its next frame. A period below MIN_DELAY (the
// byte is signed, and 0 is possible) runs at MIN_DELAY: no signal per frame.
// A running cycle keeps the period it started with; a second start does
// nothing; stop() ends the cycle.
//
// lock() shows the cover: a fully transparent 820 x 500 rectangle that
// takes the touches, client text 8649 (#FFD800, bold, 16, "宋体", centred,
// one line) on the plate of the floating messages, centred on the stage and
// on top of everything the root shows, alerts and tooltips included. The
// cover is built once and reused; a second lock raises it again; unLock()
// takes it off. It is independent of the cycle: only the server's false
// lifts it.
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class DisplayObject;
class Sprite;
}  // namespace rt
class Interval;

class PreventPlugTool {
public:
    static constexpr uint32_t TEXT_LOCK = 8649;
    static constexpr int32_t MIN_DELAY = 1000;
    static constexpr double COVER_WIDTH = 820, COVER_HEIGHT = 500;
    static constexpr double TEXT_TOP = 255, PLATE_TOP = 250;

    // Whether rooms of this type send the signal.
    static bool isPrevent(int32_t roomType);
    static void start();
    static void stop();
    // The room builder's last step: start in a listed room type, else stop.
    static void roomBuilt(int32_t roomType);
    static void lock();
    static void unLock();

    static bool running();
    // The period of the running cycle, ms (0 while stopped).
    static int32_t runningDelay();
    // The cover (null before the first lock).
    static const std::shared_ptr<rt::Sprite>& mask();
    // Back to the start of a run: the cycle stopped, the cover dropped.
    static void reset();

private:
    static void sendToSever();
    static void buildMask();
};
