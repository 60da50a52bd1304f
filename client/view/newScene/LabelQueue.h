#pragma once
// Labels waiting to follow the current play of a labelled clip: a figure's
// "attack" plays once and "stand" follows it, a mount's lead-in "readyrun"
// is followed by "readyrun1" and then by "run".
//
// play() clears the queue and plays at once. queue() waits for the play
// under way to end after its last pass (a label that loops for ever never
// ends, so what waits behind it never starts) and then starts the first
// waiting label, at its own frame rate when it names one above 0; a clip
// that plays nothing starts it at once. The clip is held weakly; binding
// another clip (or none) clears the queue. The queue hears the clip's
// pass ends only while a label waits, so a clip that loops with nothing
// behind it has no listener (and may doze out of view, rt::LabelClip).
#include <deque>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/LabelClip.h"

class LabelQueue {
public:
    LabelQueue() = default;
    ~LabelQueue();
    LabelQueue(const LabelQueue&) = delete;
    LabelQueue& operator=(const LabelQueue&) = delete;

    void bind(const std::shared_ptr<rt::LabelClip>& clip);
    std::shared_ptr<rt::LabelClip> clip() const { return clip_.lock(); }

    void play(const std::string& label, int times = -1);
    void queue(const std::string& label, int times = -1, double frameRate = 0);
    void clear();
    size_t size() const { return waiting_.size(); }

private:
    struct Entry {
        std::string label;
        int times;
        double frameRate;
    };
    void next(rt::LabelClip& clip);
    // Hears the clip's pass ends while a label waits, else not.
    void hear();

    std::weak_ptr<rt::LabelClip> clip_;
    rt::ListenerId listener_ = 0;
    std::deque<Entry> waiting_;
};
