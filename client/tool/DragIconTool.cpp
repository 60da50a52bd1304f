/*
 * Makes a picture copy of a display object, lets it follow the pointer and ends the drag once.
 * startDrag creates a shared Drag record whose stage listeners all lead to Drag::end, which stops
 * the movement, reports to the caller and then cleans up.
 */
#include "tool/DragIconTool.h"

#include "rt/core/EventDispatcher.h"
#include "rt/core/Trace.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace {

// One drag, kept alive by its stage listeners until it ends.
struct Drag {
    std::shared_ptr<rt::Sprite> copy;
    std::shared_ptr<rt::BitmapData> bitmap;
    std::weak_ptr<rt::DisplayObject> container;
    DragIconTool::StopDragFun stopDragFun;
    rt::ListenerScope listeners;
    bool ended = false;

    void end() {
        if (ended) return;
        // Set before the callback runs, so a second release, a roll-out or a nested call finds the
        // drag already ended.
        ended = true;
        copy->stopDrag();
        // The listeners capture the record that owns them; clearing them breaks that cycle so it
        // can be freed.
        listeners.clear();
        if (stopDragFun) stopDragFun(copy);
        if (bitmap) bitmap->dispose();
        // The callback may have moved the copy to another parent, in which case it stays there.
        auto holder = container.lock();
        if (holder && copy->parent() == holder.get()) copy->parent()->removeChild(copy);
    }
};

}  // namespace

std::shared_ptr<rt::Sprite> DragIconTool::startDrag(const std::shared_ptr<rt::DisplayObject>& source,
                                                    const std::shared_ptr<rt::DisplayObjectContainer>& container,
                                                    StopDragFun stopDragFun) {
    if (!source || !container) {
        rt::trace("DragIconTool: a drag needs a source and a container");
        return nullptr;
    }
    auto drag = std::make_shared<Drag>();
    drag->copy = rt::make<rt::Sprite>();
    drag->container = container;
    drag->stopDragFun = std::move(stopDragFun);

    rt::Sprite& copy = *drag->copy;
    // Fractions are cut off: a width of 48.7 gives 48, and 0.9 gives 0 and so no picture.
    const int w = static_cast<int>(source->width());
    const int h = static_cast<int>(source->height());
    if (w >= 1 && h >= 1) {
        drag->bitmap = std::make_shared<rt::BitmapData>(w, h, true, 0);
        drag->bitmap->draw(*source);
        copy.graphics().beginBitmapFill(drag->bitmap);
        copy.graphics().drawRect(0, 0, w, h);
        copy.graphics().endFill();
    }
    const rt::Point from = source->localToGlobal({0, 0});
    const rt::Point base = container->localToGlobal({0, 0});
    // With the source at stage (120, 80) and the container at (100, 50) the copy goes to (23, 33).
    copy.setPosition(from.x - base.x + COPY_OFFSET, from.y - base.y + COPY_OFFSET);
    copy.setMouseEnabled(false);
    copy.setMouseChildren(false);
    container->addChild(drag->copy);

    rt::Stage* stage = copy.stage();
    if (!stage) {
        rt::trace("DragIconTool: the container is not on a stage; the drag ends where it starts");
        // stopDragFun runs inside this call, before the caller has the returned copy.
        drag->end();
        return drag->copy;
    }
    copy.startDrag();
    auto end = [drag](rt::Event&) { drag->end(); };
    // The capture listener hears a release over any object before that
    // object can stop it; the plain one hears a release over the stage
    // itself, where no capture phase runs.
    drag->listeners.listen(*stage, rt::MouseEvent::MOUSE_UP, end, true);
    drag->listeners.listen(*stage, rt::MouseEvent::MOUSE_UP, end);
    drag->listeners.listen(*stage, rt::MouseEvent::ROLL_OUT, [drag](rt::Event& e) {
        // Roll-outs that reach the stage from an object on it do not end the drag.
        if (e.target() == e.currentTarget()) drag->end();
    });
    return drag->copy;
}
