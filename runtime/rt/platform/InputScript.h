#pragma once
// Scripted input for runs without a person: taps and keys at given times,
// pictures of the screen, and waits for the program to reach a point. A
// script is text, one step a line; "#" starts a comment; steps run one
// after the other, each when the one before has ended:
//
//   wait MS                  wait MS milliseconds of the runtime clock
//   waitfor MS TEXT          wait until a diagnostic line containing TEXT
//                            is written, at most MS ms (then one line says
//                            so and the script goes on); a line written
//                            since the last tap or key (a fast server's
//                            answer to it) counts, once
//   tap X Y                  press and release at stage point (X, Y), in the
//                            stage's pixels
//   tap design X Y           the same in design units (the application's
//                            own coordinates, converted by designToStage)
//   tap name A/B/C           the centre of the display object named C inside
//                            one named B inside one named A, among what shows
//                            on the stage (the frontmost match; one line says
//                            so when nothing matches, and the script goes on)
//   press X Y | press design X Y | press name A/B/C
//                            press at that point (addressed as by tap) and
//                            hold
//   move X Y MS | move design X Y MS
//                            move the pointer (held or not) to that point
//                            in a straight line over MS ms, one move a
//                            frame's worth (20 ms) at a time
//   release                  release the pointer where it is
//   key CODE MS              press key CODE, release it MS ms later
//   text TEXT                types TEXT (the rest of the line) into the
//                            focused input field (one line says so when no
//                            field has the focus, and the script goes on)
//   shot FILE                a picture of the screen (when the platform can
//                            take one)
//   memory LABEL             one line "memory LABEL: resident R MiB, peak P
//                            MiB, heap in use H MiB, raster cache C MiB":
//                            the resident size now, the most held since the
//                            last memory step (or the start), what the
//                            allocator has handed out, and what the screen's
//                            raster cache held after the last frame drawn
//   quit                     ends the application
//
// A line that is none of these stops the parse with its line number. The
// script keeps no reference to its stage beyond the run; every wait is
// bounded (waitfor by its MS).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Geometry.h"

namespace rt {

class DisplayObject;
class Platform;
class Stage;

class InputScript {
public:
    struct Step {
        enum class Kind { Wait, WaitFor, Tap, Press, Move, Release, Key, Text, Shot, Memory, Quit } kind = Kind::Wait;
        double ms = 0;
        double x = 0, y = 0;
        bool design = false;
        bool byName = false;  // tap name: `text` is the name path
        unsigned keyCode = 0;
        std::string text;  // waitfor's text, shot's file, tap's name path, the typed text, memory's label
        int line = 0;
    };
    struct Hooks {
        // Design units to stage pixels; identity when absent.
        std::function<Point(Point)> designToStage;
        // Writes a picture of the screen; false when it could not.
        std::function<bool(const std::string& file)> screenshot;
    };

    // The steps of a script, or nothing with the reason in `error`.
    static std::optional<std::vector<Step>> parse(const std::string& text, std::string* error = nullptr);
    // A script file, or nothing (the reason in `error`).
    static std::optional<std::vector<Step>> load(const std::string& path, std::string* error = nullptr);

    InputScript(std::vector<Step> steps, Hooks hooks);
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // The frontmost object on show whose names, from an ancestor down to
    // itself, are the segments of `path` ("A/B/C"; further objects may lie
    // between them); null when none is.
    static DisplayObject* findByNamePath(Stage& stage, const std::string& path);

    // Runs the steps on the platform's stage, from now on.
    void start(Platform& platform);
    bool finished() const { return next_ >= steps_.size() && !busy_; }
    size_t stepsDone() const { return next_; }
    // The script line of the step begun last (0 before the first).
    int lineBegun() const { return next_ > 0 ? steps_[next_ - 1].line : 0; }

private:
    void runNext();
    void continueLater(double ms);
    void endWait();
    // The stage point a tap or press addresses; none when its name finds
    // nothing (one line says so).
    std::optional<Point> pointOf(const Step& step, Stage& stage) const;
    void moveStep(Point from, Point to, int left, double stepMs);

    std::vector<Step> steps_;
    Hooks hooks_;
    Platform* platform_ = nullptr;
    size_t next_ = 0;
    bool busy_ = false;
    Runtime::TimerId timer_ = 0;
    Runtime::TimerId timeout_ = 0;
    TraceObserverId observer_ = 0;
    // The lines written since the last tap or key (at most kRecentLines of
    // them), for a waitfor that follows it.
    TraceObserverId recentObserver_ = 0;
    std::vector<std::string> recent_;
    static constexpr size_t kRecentLines = 256;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Point pointer_;  // where the last tap, press or move left the pointer
    static constexpr double kMoveStepMs = 20;
};

}  // namespace rt
