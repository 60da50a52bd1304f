#pragma once
// The resting counter over a figure: the elapsed resting time (client text
// 797, four blanks, the time as hh:mm:ss, counted by a one-second timer)
// and the experience gained meanwhile (client text 798, four blanks, the
// total). The skin is the class "restSkin" of "mainUISwf", with the text
// children "timeLabel" and "expLabel"; a skin that lacks one still counts.
//
// Every figure of a scene carries one, hidden until its player rests: while
// the skin's clip stands still it is out of the frame loop (the loop would
// visit it each frame for nothing), and it is back in while it plays.
#include <cstdint>
#include <memory>

#include "rt/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
class Timer;
}  // namespace rt

class RestComponent : public rt::Sprite {
public:
    explicit RestComponent(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~RestComponent() override;

    // Adds the amount to the total and shows it.
    void setExp(uint32_t amount);
    uint32_t totalExp() const { return totalExp_; }
    // Restarts the timer from 0 and shows the time at once.
    void start();
    // Stops the timer; the total goes back to 0.
    void stopTimer();
    int elapsedSeconds() const;
    // The skin's own animation.
    void play();
    void stop();

private:
    void showTime();
    void clipInFrameLoop(bool in);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> clip_;  // the skin, when it is a clip
    std::shared_ptr<rt::TextField> timeLabel_, expLabel_;
    std::unique_ptr<rt::Timer> timer_;
    uint32_t totalExp_ = 0;
    bool clipInFrameLoop_ = true;  // as every clip is when made
};
