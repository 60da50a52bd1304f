#pragma once
// A role sprite sheet shown as a bitmap clip at 6 frames per second, playing
// one label (by default "play") without end. The component holds no clip
// until a sheet is given: setSheet(name) has the sheet cache fill a new clip
// from GameConst::SWF_URL + name; once filled, the clip is shown (replacing
// an earlier one), starts its label and the component dispatches
// "complete". With `forwardLabelEnd`, every "label_end" of the clip is
// dispatched by the component too. A sheet that is missing, or lacks the
// label, shows nothing and dispatches nothing; a sheet asked for while
// another is being filled replaces that one.
#include <memory>
#include <string>

#include "rt/display/LabelClip.h"
#include "rt/display/Sprite.h"

class RAdaruVoduComponent : public rt::Sprite {
public:
    static constexpr double FRAME_RATE = 6;

    explicit RAdaruVoduComponent(std::string label = "play", bool forwardLabelEnd = true);
    ~RAdaruVoduComponent() override;

    void setSheet(const std::string& name);
    // The clip shown, null before a sheet is shown.
    const std::shared_ptr<rt::BitmapClip>& clip() const { return clip_; }
    const std::string& label() const { return label_; }

private:
    void filled(const std::shared_ptr<rt::BitmapClip>& clip);

    std::string label_;
    bool forwardLabelEnd_;
    std::shared_ptr<rt::BitmapClip> clip_;
    std::shared_ptr<rt::BitmapClip> pending_;  // being filled (the cache holds it weakly)
};
