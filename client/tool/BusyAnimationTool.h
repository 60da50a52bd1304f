#pragma once
// The busy spinner of the start screens: the looping clip "SL_busy" of the
// launcher's library, which rests on its first frame while hidden, above a
// fully transparent mask that swallows taps on its parent while it shows.
// There is one spinner, made on first use and dropped by the reset of the
// program; showing it in another parent moves it there.
#include <memory>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
}  // namespace rt

class BusyAnimationTool {
public:
    static constexpr const char* SKIN = "SL_busy";

    static BusyAnimationTool& instance();
    // The spinner if it is made (null before its first use and after the
    // reset), for code that only hides it.
    static BusyAnimationTool* made();
    BusyAnimationTool(const BusyAnimationTool&) = delete;
    BusyAnimationTool& operator=(const BusyAnimationTool&) = delete;

    // Puts the spinner at (xpos, ypos) of the parent, draws the mask over
    // the parent's current width and height, adds the mask and then the
    // spinner on top of the parent's children, and plays the spinner.
    void show(rt::DisplayObjectContainer& parent, double xpos = 0, double ypos = 0);
    // When the spinner is on a parent: removes the mask (cleared) and the
    // spinner, and stops the spinner on its first frame.
    void hide();

    bool showing() const;
    const std::shared_ptr<rt::MovieClip>& spinner() const { return spinner_; }
    const std::shared_ptr<rt::Sprite>& mask() const { return mask_; }

private:
    BusyAnimationTool();

    std::shared_ptr<rt::MovieClip> spinner_;
    std::shared_ptr<rt::Sprite> mask_;
};
