/*
 * Turns a text of input steps into a list and plays it on a platform's stage, driven by runtime
 * timers. The whole text is parsed before a step can run; start() then schedules runNext(), which
 * begins one step per call and either ends in continueLater() or leaves a timer or trace observer
 * that resumes the script. busy_ is true while such a continuation is pending, which is why
 * finished() looks at it as well as at next_. The callbacks hold a weak reference to alive_ and
 * return early once the script is gone.
 */
#include "rt/platform/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "rt/core/FreeMemory.h"
#include "rt/display/Stage.h"
#include "rt/platform/Platform.h"
#include "rt/platform/StatsOverlay.h"

namespace rt {

namespace {

bool number(std::istringstream& in, double& out) { return bool(in >> out); }

// Takes what is left of the line as one text with the blanks around it trimmed; blanks inside
// stay, so a name path or typed text may hold spaces.
std::string rest(std::istringstream& in) {
    std::string text;
    std::getline(in, text);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The display tree is searched at most this far: a stage holds a few
// thousand objects.
constexpr int kSearchBound = 200000;

double mib(size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// Splits at each slash and keeps empty pieces: "A/B" gives A and B, "A/" gives A and an empty
// piece, and an empty path gives one empty piece. The result therefore has at least one element,
// which find() relies on when it reads segs[at].
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        out.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

// Depth first, front to back: the first object on show named segs[at] whose
// descendants hold the rest of the path. An object that takes a segment is
// the outermost of its name, so whatever an inner namesake would reach lies
// inside it too.
DisplayObject* find(DisplayObject& from, const std::vector<std::string>& segs, size_t at, int& budget) {
    // The budget is shared by the whole search, not counted per branch. A hidden object ends the
    // search of its branch, so nothing inside it can match.
    if (--budget < 0 || !from.visible()) return nullptr;
    size_t next = at;
    // An object whose name does not match passes the same segment on to its children, so other
    // objects may lie between two names. With path A/B and the tree A, X, B, the object X leaves
    // the search at B.
    if (from.name() == segs[at]) {
        if (at + 1 == segs.size()) return &from;
        next = at + 1;
    }
    auto* container = dynamic_cast<DisplayObjectContainer*>(&from);
    if (!container) return nullptr;
    const auto& children = container->children();
    // Later children are drawn over earlier ones, so walking backwards meets the frontmost first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!*it) continue;
        if (DisplayObject* hit = find(**it, segs, next, budget)) return hit;
        // Once the budget is spent, the loops of all outer calls stop too, instead of trying their
        // remaining children.
        if (budget < 0) return nullptr;
    }
    return nullptr;
}

}  // namespace

// Null means either that nothing matched or that the search bound was reached. The stage itself
// takes part, so its own name can take the first segment.
DisplayObject* InputScript::findByNamePath(Stage& stage, const std::string& path) {
    int budget = kSearchBound;
    return find(stage, segments(path), 0, budget);
}

// Reads line by line and gives up at the first bad one: the caller gets all steps or none. Numbers
// are read by position, and the free text of a step is whatever rest() finds after them.
std::optional<std::vector<InputScript::Step>> InputScript::parse(const std::string& text, std::string* error) {
    std::vector<Step> steps;
    std::istringstream lines(text);
    std::string line;
    int number_ = 0;
    auto fail = [&](const std::string& why) -> std::optional<std::vector<Step>> {
        if (error) *error = "line " + std::to_string(number_) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        // Counted before comments and blank lines are skipped, so that messages and Step::line
        // match the line in the script file.
        ++number_;
        // The cut is made before the step is read, so a "#" inside a typed text, a label or a file
        // name begins a comment too.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        Step step;
        step.line = number_;
        if (word == "wait") {
            step.kind = Step::Kind::Wait;
            if (!number(in, step.ms) || step.ms < 0) return fail("wait takes a time in ms");
        } else if (word == "waitfor") {
            step.kind = Step::Kind::WaitFor;
            if (!number(in, step.ms) || step.ms < 0) return fail("waitfor takes a time in ms and a text");
            step.text = rest(in);
            if (step.text.empty()) return fail("waitfor takes a text to wait for");
        } else if (word == "tap" || word == "press") {
            step.kind = word == "tap" ? Step::Kind::Tap : Step::Kind::Press;
            std::string first;
            in >> first;
            if (first == "name") {
                step.byName = true;
                step.text = rest(in);
                // Empty names are refused here, since segments() would turn them into empty pieces
                // for find() to match: "A//B", "/A" and "A/" all fail.
                if (step.text.empty() || step.text.find("//") != std::string::npos || step.text.front() == '/' ||
                    step.text.back() == '/')
                    return fail(word + " name takes a path of names (A/B/C)");
                // A name has no coordinates to read, so the step is stored here and the rest of
                // the branch is skipped.
                steps.push_back(std::move(step));
                continue;
            }
            if (first == "design") {
                step.design = true;
                if (!number(in, step.x)) return fail(word + " design takes X and Y");
            } else {
                // The word was already taken from the line to look for "name" or "design", so X is
                // read from that word and Y from the line: "tap 100 200" has "100" in first and
                // 200 still to come. A missing word is empty and fails here.
                std::istringstream x(first);
                if (!number(x, step.x)) return fail(word + " takes X and Y (or design X Y)");
            }
            if (!number(in, step.y)) return fail(word + " takes X and Y");
        } else if (word == "move") {
            step.kind = Step::Kind::Move;
            std::string first;
            in >> first;
            if (first == "design") {
                step.design = true;
                if (!number(in, step.x)) return fail("move design takes X, Y and a time in ms");
            } else {
                std::istringstream x(first);
                if (!number(x, step.x)) return fail("move takes X, Y and a time in ms");
            }
            if (!number(in, step.y) || !number(in, step.ms) || step.ms < 0)
                return fail("move takes X, Y and a time in ms");
        } else if (word == "release") {
            step.kind = Step::Kind::Release;
        } else if (word == "key") {
            step.kind = Step::Kind::Key;
            // Read as a double so that a negative code is seen and refused before the conversion
            // to unsigned; a fraction is dropped.
            double code = 0;
            if (!number(in, code) || code < 0 || !number(in, step.ms) || step.ms < 0)
                return fail("key takes a key code and a time in ms");
            step.keyCode = unsigned(code);
        } else if (word == "text") {
            step.kind = Step::Kind::Text;
            step.text = rest(in);
            if (step.text.empty()) return fail("text takes the text to type");
        } else if (word == "shot") {
            step.kind = Step::Kind::Shot;
            step.text = rest(in);
            if (step.text.empty()) return fail("shot takes a file");
        } else if (word == "memory") {
            step.kind = Step::Kind::Memory;
            step.text = rest(in);
            if (step.text.empty()) return fail("memory takes a label");
        } else if (word == "quit") {
            step.kind = Step::Kind::Quit;
        } else {
            return fail("unknown step '" + word + "'");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// An empty file is not an error: it gives an empty list, and a script of no steps is finished as
// soon as its first timer has fired.
std::optional<std::vector<InputScript::Step>> InputScript::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

InputScript::InputScript(std::vector<Step> steps, Hooks hooks) : steps_(std::move(steps)), hooks_(std::move(hooks)) {}

// The alive flag falls first, so a callback that still arrives returns before it touches a member.
// A key held by a key step gets no key up once its timer is cancelled here.
InputScript::~InputScript() {
    *alive_ = false;
    if (recentObserver_) removeTraceObserver(recentObserver_);
    endWait();
    if (timer_) Runtime::get().cancel(timer_);
}

// Begins from the first step, also when called again. The first step runs from a timer, not inside
// this call. The platform is kept as a plain pointer, so it must outlive the run.
void InputScript::start(Platform& platform) {
    platform_ = &platform;
    next_ = 0;
    // Registered once and kept until the destructor, so that another start does not record each
    // line twice.
    if (!recentObserver_) {
        std::weak_ptr<bool> alive = alive_;
        recentObserver_ = addTraceObserver([this, alive](const std::string& line) {
            if (auto a = alive.lock(); !a || !*a) return;
            // At kRecentLines the oldest line goes, so a long run without taps keeps the newest
            // 256.
            if (recent_.size() >= kRecentLines) recent_.erase(recent_.begin());
            recent_.push_back(line);
        });
    }
    continueLater(0);
}

// Goes on with the next step after ms, and with 0 still from a timer, so steps do not nest in one
// another's calls.
void InputScript::continueLater(double ms) {
    busy_ = true;
    std::weak_ptr<bool> alive = alive_;
    timer_ = Runtime::get().schedule(ms, [this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        // The timer has fired, so its id is forgotten before the destructor could cancel it. busy_
        // falls before runNext(), which raises it again if the next step waits; after the last
        // step it stays false and finished() turns true.
        timer_ = 0;
        busy_ = false;
        runNext();
    });
}

// Ends both halves of a waitfor, whichever came first: the observer and the time limit. The ids
// are set to 0, so calling it again, or with no wait open, does nothing.
void InputScript::endWait() {
    if (observer_) removeTraceObserver(observer_);
    observer_ = 0;
    if (timeout_) Runtime::get().cancel(timeout_);
    timeout_ = 0;
}

void InputScript::runNext() {
    if (next_ >= steps_.size() || !platform_) return;
    // next_ moves on before the step acts, so lineBegun() names the step being run.
    const Step& step = steps_[next_++];
    Stage* stage = platform_->stage();
    // Cleared before the step acts, so that lines written during the tap or key itself count for
    // the waitfor that follows. A move, shot or memory step leaves the collected lines alone.
    if (step.kind == Step::Kind::Tap || step.kind == Step::Kind::Press || step.kind == Step::Kind::Release ||
        step.kind == Step::Kind::Key || step.kind == Step::Kind::Text)
        recent_.clear();
    switch (step.kind) {
    case Step::Kind::Wait: continueLater(step.ms); return;
    case Step::Kind::WaitFor: {
        const std::string text = step.text;
        const bool seen = std::any_of(recent_.begin(), recent_.end(),
                                      [&](const std::string& line) { return line.find(text) != std::string::npos; });
        // The collected lines are used up whether one matched or not. If a tap wrote "ready", the
        // first waitfor for it passes at once and a second one needs a new line.
        recent_.clear();
        if (seen) break;
        // No continuation is scheduled yet, so without this a script ending in a waitfor would
        // count as finished while it waits.
        busy_ = true;
        std::weak_ptr<bool> alive = alive_;
        observer_ = addTraceObserver([this, alive, text](const std::string& line) {
            if (auto a = alive.lock(); !a || !*a || line.find(text) == std::string::npos) return;
            endWait();
            // The line ended this wait: it does not count for the next one
            // (the lines before it, come during this wait, still do).
            if (auto it = std::find(recent_.rbegin(), recent_.rend(), line); it != recent_.rend())
                recent_.erase(std::next(it).base());
            continueLater(0);  // not from inside the line being written
        });
        timeout_ = Runtime::get().schedule(step.ms, [this, alive, text] {
            if (auto a = alive.lock(); !a || !*a) return;
            // Forgotten first, so that endWait() does not cancel the timer that is running now.
            timeout_ = 0;
            // Comes before the message, which contains the awaited text and would otherwise reach
            // this wait's own observer.
            endWait();
            trace("input: no line with \"" + text + "\" came within the wait; the script goes on");
            continueLater(0);
        });
        return;
    }
    case Step::Kind::Tap:
    case Step::Kind::Press:
        if (stage) {
            const std::optional<Point> p = pointOf(step, *stage);
            if (!p) break;
            // Remembered for a later release, which has no point of its own, and as the start of a
            // later move.
            pointer_ = *p;
            stage->pointerMove(p->x, p->y);
            stage->pointerDown(p->x, p->y);
            // A press leaves the pointer down until a release step or another tap lifts it.
            if (step.kind == Step::Kind::Tap) stage->pointerUp(p->x, p->y);
        }
        break;
    case Step::Kind::Move: {
        Point to{step.x, step.y};
        if (step.design && hooks_.designToStage) to = hooks_.designToStage(to);
        // At least one move, and the time is shared out evenly: 100 ms gives 5 moves of 20 ms, 50
        // ms gives 2 of 25 ms, and 0 ms gives one move straight to the point.
        const int moves = std::max(1, int(step.ms / kMoveStepMs));
        busy_ = true;
        moveStep(pointer_, to, moves, step.ms / moves);
        return;
    }
    case Step::Kind::Release:
        if (stage) stage->pointerUp(pointer_.x, pointer_.y);
        break;
    case Step::Kind::Key: {
        platform_->deliverKeyDown(step.keyCode);
        busy_ = true;
        std::weak_ptr<bool> alive = alive_;
        const unsigned code = step.keyCode;
        // The next step waits until the key is up again. The code is copied into the callback,
        // which outlives this call.
        timer_ = Runtime::get().schedule(step.ms, [this, alive, code] {
            if (auto a = alive.lock(); !a || !*a) return;
            timer_ = 0;
            platform_->deliverKeyUp(code);
            busy_ = false;
            runNext();
        });
        return;
    }
    case Step::Kind::Text:
        if (!platform_->deliverTextInput(step.text))
            trace("input: line", step.line, "has no input field with the focus to type into; the script goes on");
        break;
    case Step::Kind::Shot:
        // A missing hook is reported like a failed picture, and the script goes on.
        if (!hooks_.screenshot || !hooks_.screenshot(step.text))
            trace("input: line", step.line, "could not write the picture", step.text);
        break;
    case Step::Kind::Memory: {
        const size_t peak = takeResidentPeak();
        trace("memory " + step.text + ": resident", mib(residentMemoryBytes()), "MiB, peak", mib(peak),
              "MiB, heap in use", mib(heapBytesInUse()), "MiB, raster cache",
              mib(FrameStats::get().render().cacheBytes), "MiB");
        break;
    }
    // Schedules nothing further, so steps written after quit are not run.
    case Step::Kind::Quit: platform_->exitApplication(0); return;
    }
    // Reached by the steps that end at once; those that wait have returned above with their own
    // continuation.
    continueLater(0);
}

// A name is looked up when the step runs, so the object is hit where it is then. The bounds are
// taken in stage coordinates: x 100 and width 40 give 120.
std::optional<Point> InputScript::pointOf(const Step& step, Stage& stage) const {
    Point p{step.x, step.y};
    if (step.design && hooks_.designToStage) p = hooks_.designToStage(p);
    if (!step.byName) return p;
    DisplayObject* target = findByNamePath(stage, step.text);
    if (!target) {
        trace("input: line", step.line, "finds nothing named", step.text, "on show; the script goes on");
        return std::nullopt;
    }
    const Rect box = target->getBounds(&stage);
    return Point{box.x + box.width / 2, box.y + box.height / 2};
}

// One move of a straight line, then the next a step later; the last lands
// on the point.
void InputScript::moveStep(Point from, Point to, int left, double stepMs) {
    std::weak_ptr<bool> alive = alive_;
    timer_ = Runtime::get().schedule(stepMs, [this, alive, from, to, left, stepMs] {
        if (auto a = alive.lock(); !a || !*a) return;
        timer_ = 0;
        // Covers an equal share of what remains: from 0 to 100 with 5 left goes to 20, then 80 / 4
        // leads to 40.
        const Point next{from.x + (to.x - from.x) / left, from.y + (to.y - from.y) / left};
        // The last move takes the target itself, so rounding in the shares cannot leave the
        // pointer beside it.
        pointer_ = left <= 1 ? to : next;
        if (Stage* stage = platform_ ? platform_->stage() : nullptr) stage->pointerMove(pointer_.x, pointer_.y);
        if (left > 1) {
            moveStep(pointer_, to, left - 1, stepMs);
            return;
        }
        // busy_ stays true through the whole chain of moves and falls only here.
        busy_ = false;
        runNext();
    });
}

}  // namespace rt
