#pragma once
// One award line of the dialogue event's reward display: an instance of
// "skin_morvane_effect" of "morvaneSwf" with the icon clip typeMc (frame k
// shows award kind k), five rolling digits roMc0 to roMc4 (labels "play", a
// spinning digit, and "stand", the digit coming to rest) and five still
// digits numMc0 to numMc4 (frame d + 1 shows digit d).
//
// The rolling and still digits are taken off the skin at construction and
// put back by setNum: each position the amount fills, from the left,
// spins its rolling clip ("play" looping, 12 frames a second) while the
// still digit waits off the skin; positions past the amount's length show
// nothing. Every 400 ms the rightmost digit still spinning settles: its
// still digit goes onto the skin, the rolling clip above it plays "stand"
// once and then leaves, so the digits stop from right to left and a
// five-digit amount has settled after 2000 ms.
//
// An amount has five positions: a minus sign is dropped and an amount
// above 99999 shows 99999 (one diagnostic line). removeSelf stops the
// interval, empties the skin, drops the digit clips and takes the skin off
// its parent; the view is done with after that.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

class MorvaneAwardComponent {
public:
    static constexpr const char* LIBRARY = "morvaneSwf";
    static constexpr const char* SKIN_CLASS = "skin_morvane_effect";
    static constexpr const char* ROLL_LABEL = "play";
    static constexpr const char* STAND_LABEL = "stand";
    static constexpr size_t DIGITS = 5;
    static constexpr int32_t MAX_AMOUNT = 99999;
    static constexpr double FPS = 12, SETTLE_MS = 400;

    // The skin of the library's class (null when the library lacks it: the
    // view then shows nothing).
    MorvaneAwardComponent();
    explicit MorvaneAwardComponent(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~MorvaneAwardComponent();
    MorvaneAwardComponent(const MorvaneAwardComponent&) = delete;
    MorvaneAwardComponent& operator=(const MorvaneAwardComponent&) = delete;

    int32_t type() const { return type_; }
    // Shows frame `type` of typeMc.
    void setType(int32_t type);
    int32_t num() const { return num_; }
    // Spins the amount's positions and starts settling them.
    void setNum(int32_t num);
    void removeSelf();

    // The digits shown at rest so far, first to last, '-' for a position
    // still spinning; "" before setNum.
    std::string shownDigits() const;
    bool settled() const { return settled_ >= digits_.size(); }
    bool settling() const { return timers_.running(); }
    const std::shared_ptr<rt::ClipPlayer>& rolling(size_t at) const { return rolling_.at(at); }
    const std::shared_ptr<rt::MovieClip>& still(size_t at) const { return still_.at(at); }
    // Null when the library lacks the class.
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void settleNext();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> typeMc_;
    std::array<std::shared_ptr<rt::ClipPlayer>, DIGITS> rolling_;
    std::array<std::shared_ptr<rt::MovieClip>, DIGITS> still_;
    int32_t type_ = 0, num_ = 0;
    std::string digits_;  // the amount's digits, at most DIGITS
    size_t settled_ = 0;  // positions settled, counted from the right
    rt::TimerScope timers_;
    rt::ListenerScope listeners_;
};
