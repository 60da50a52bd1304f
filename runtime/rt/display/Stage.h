#pragma once
// The root of the display tree. The platform layer feeds it pointer and key
// input in stage coordinates; it finds the target, dispatches the events and
// keeps the focus.
#include <memory>
#include <optional>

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
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    void wheel(double x, double y, int delta);
    // The pointer left the stage (the window): the objects under it get
    // mouseOut and rollOut as if it had moved onto nothing, and the stage
    // itself gets a rollOut. The next move brings it back in.
    void pointerLeave();
    // Returns false when a listener prevented the default action.
    bool keyDown(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false,
                 bool alt = false);
    bool keyUp(uint32_t keyCode, uint32_t charCode = 0);
    double mouseX() const { return pointer_.x; }
    double mouseY() const { return pointer_.y; }
    bool pointerIsDown() const { return down_; }

    // The object that would receive a pointer event at the point.
    InteractiveObject* hitTarget(double x, double y);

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
    struct Drag {
        std::weak_ptr<DisplayObject> sprite;
        Point offset;
        std::optional<Rect> bounds;
    };
    std::optional<Drag> drag_;
};

}  // namespace rt
