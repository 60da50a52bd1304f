#pragma once
// The root of the display tree. The platform layer feeds it pointer and key
// input in stage coordinates; it finds the target, dispatches the events and
// keeps the focus.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rt/display/DisplayObject.h"

namespace rt {

class Sprite;

class Stage : public DisplayObjectContainer {
public:
    Stage(int width = 800, int height = 480);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Changes the size and raises "resize".
    void resize(int width, int height);
    double frameRate() const;
    void setFrameRate(double fps);

    // ---- focus
    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* obj);
    bool focusIsTextInput() const;

    // ---- input from the platform (stage coordinates)
    // A click on an object with doubleClickEnabled that follows a click on
    // the same object within DOUBLE_CLICK_MS of the runtime clock is
    // dispatched as "doubleClick" in its place; a third click starts again.
    static constexpr double DOUBLE_CLICK_MS = 500;
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    void wheel(double x, double y, int delta);
    // The pointer left the stage (the window): the objects under it get
    // mouseOut and rollOut as if it had moved onto nothing, and the stage
    // itself gets a rollOut. The next move brings it back in.
    void pointerLeave();
    // Returns false when a listener prevented the default action.
    bool keyDown(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false, bool alt = false);
    bool keyUp(uint32_t keyCode, uint32_t charCode = 0);
    double mouseX() const { return pointer_.x; }
    double mouseY() const { return pointer_.y; }
    bool pointerIsDown() const { return down_; }

    // The object that would receive a pointer event at the point.
    InteractiveObject* hitTarget(double x, double y);

    // ---- what the platform showing the stage lends its objects
    // Opens a web address for an object of the tree (a tapped text link). The
    // platform that shows the stage installs the opener; a stage on no
    // platform drops the address with a diagnostic line. Returns whether the
    // address was handed over.
    using UrlOpener = std::function<bool(const std::string& url)>;
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    bool openURL(const std::string& url);

    // Used by Sprite::startDrag.
    void beginDrag(Sprite* s, bool lockCenter, std::optional<Rect> bounds);
    void endDrag(Sprite* s);

private:
    struct Hit {
        bool hit = false;
        InteractiveObject* target = nullptr;
    };
    Hit findTarget(const DisplayObject& obj, Point global) const;
    void dispatchMouse(InteractiveObject* target, const char* type, bool bubbles, int delta = 0);
    void updateOver(InteractiveObject* target);
    std::shared_ptr<InteractiveObject> strongRef(InteractiveObject* o) const;
    void updateDrag();

    int width_, height_;
    Point pointer_;
    bool down_ = false;
    std::weak_ptr<DisplayObject> focus_;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> overTarget_;
    // The last click on an object that takes double clicks, and its time.
    std::weak_ptr<DisplayObject> lastClick_;
    double lastClickMs_ = 0;
    struct Drag {
        std::weak_ptr<DisplayObject> sprite;
        Point offset;
        std::optional<Rect> bounds;
    };
    std::optional<Drag> drag_;
    UrlOpener urlOpener_;
};

}  // namespace rt
