#pragma once
// Drags a picture of an icon under the finger and says where it was let go
// (the generals' team board drags portraits between its cells with it).
//
// startDrag draws the source into a transparent bitmap of the source's size
// (what lies at negative local coordinates of the source is cut off) and
// shows it in a new copy container, added to `container` at the source's
// stage position less the container's, plus 3 pixels on each axis. The copy
// takes no pointer input and follows the pointer, keeping its offset. The
// drag ends on the first release of the pointer anywhere, on or off the
// stage and whatever the object under it does with the release, or when the
// pointer leaves the stage: stopDragFun runs once with the copy, which is
// still in the container at its drop position for hit tests against drop
// targets; then the bitmap is freed and the copy taken out of the container
// if it is still there.
//
// A source smaller than a pixel on either side (a portrait still loading)
// gives a copy without a picture that drags and ends the same way. A
// container that is not on a stage cannot hear a release: the drag ends at
// once where it started, with one diagnostic line.
#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace rt

class DragIconTool {
public:
    using StopDragFun = std::function<void(const std::shared_ptr<rt::Sprite>& copy)>;

    static constexpr double COPY_OFFSET = 3;

    // The dragged copy, at once; null (with a diagnostic line) without a
    // source or a container.
    static std::shared_ptr<rt::Sprite> startDrag(const std::shared_ptr<rt::DisplayObject>& source,
                                                 const std::shared_ptr<rt::DisplayObjectContainer>& container,
                                                 StopDragFun stopDragFun = nullptr);
};
