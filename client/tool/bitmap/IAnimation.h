#pragma once
// Frame animations: a picture sequence played at a frame rate of its own on
// the frame-driven BasicTimer instead of a display playhead, with named
// sequences (a frame range, a pass count, a direction and an optional
// follow-on sequence after a delay) and one script slot per frame.
// ClipAnimation shows the frames of an editor clip, BitmapAnimation a list
// of frame pictures; both derive from SequencedAnimation, which holds the
// sequences and the tick.
//
// Frame numbers count from 1.
#include <optional>
#include <string>
#include <variant>

// Direction of a sequence.
struct PlayMode {
    static constexpr int FORWARD = 0;
    static constexpr int BACKWARD = 1;
};

// One named sequence of an animation.
struct Sequence {
    std::string name;
    int startFrame = 1;
    int endFrame = 1;
    int loops = 0;  // passes before the sequence finishes; 0 or less: without end
    int playMode = PlayMode::FORWARD;
    std::optional<std::string> nextSequence;  // chosen when this one finishes
    int nextSequenceDelay = 0;                // ms before it starts; 0 or less: at once
};

// A frame given by number or by label. A text that reads as a number (such
// as "5") is that number; any other text is a label.
class AnimationFrame {
public:
    AnimationFrame(int frame) : value_(double(frame)) {}               // NOLINT: implicit on purpose
    AnimationFrame(double frame) : value_(frame) {}                    // NOLINT
    AnimationFrame(std::string label) : value_(std::move(label)) {}    // NOLINT
    AnimationFrame(const char* label) : value_(std::string(label)) {}  // NOLINT

    // The whole part of the number, when the frame is given as one.
    std::optional<int> number() const;
    // The label, when the frame is not a number.
    std::optional<std::string> label() const;

private:
    std::variant<double, std::string> value_;
};

class IAnimation {
public:
    virtual ~IAnimation() = default;

    // Starts the timer unless playing.
    virtual void play() = 0;
    // If playing: stops the timer and counts the passes from 0 again.
    virtual void stop() = 0;
    // Show the frame (a number is kept within the current sequence, a
    // label's frame is not) and play, or stop. A label no frame carries
    // changes nothing and returns false.
    virtual bool gotoAndPlay(const AnimationFrame& frame) = 0;
    virtual bool gotoAndStop(const AnimationFrame& frame) = 0;
    // Stop, then show the frame after (before) the one on show, kept within
    // the current sequence.
    virtual void nextFrame() = 0;
    virtual void prevFrame() = 0;
    virtual int totalFrames() const = 0;
    virtual int currentFrame() const = 0;
    virtual bool isPlaying() const = 0;
    // The current sequence's direction (FORWARD without one).
    virtual int playMode() const = 0;
    virtual int frameRate() const = 0;
    // Also sets the tick to 1000 / rate ms, cut toward zero.
    virtual void setFrameRate(int rate) = 0;
    // Stops and releases the animation; it is not used again. It stays in
    // its parent: the caller takes it out.
    virtual void destory() = 0;
};
