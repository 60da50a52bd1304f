#pragma once
// A small panel laid over a scene screen. Like a page it is a plain
// mediator: its owner binds it with initUI and shows and hides it by
// visibility. A drag strip (the skin's child "dragSp", or a transparent
// 20-high strip across the top) lets the player move the panel; the panel
// stays inside dragRectangle() and the drag ends at the next release of the
// pointer anywhere on the stage.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Geometry.h"
#include "rt/mvc/Facade.h"

class DragUIMediator : public rt::Mediator {
public:
    static constexpr double STRIP_HEIGHT = 20;

    explicit DragUIMediator(std::string name = "", std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~DragUIMediator() override;

    // Binds the panel to its skin; once.
    void initUI(std::shared_ptr<rt::DisplayObject> skin);
    // Wires the skin's children; runs inside initUI before the strip is
    // looked up.
    virtual void initChildUI() {}

    bool hasComponent() const { return hasComponent_; }
    bool allowDrag = true;
    bool dragging() const { return dragging_; }
    const std::shared_ptr<rt::DisplayObject>& dragStrip() const { return dragSp_; }

protected:
    // Where the panel's top left corner may go, in its parent's space: by
    // default the whole panel stays on the stage.
    virtual rt::Rect dragRectangle() const;
    rt::DisplayObjectContainer* skin() const;

private:
    void pressStrip();
    void endDrag();

    bool hasComponent_ = false;
    bool dragging_ = false;
    std::shared_ptr<rt::DisplayObject> dragSp_;
    rt::ListenerScope stripListeners_;
    rt::ListenerScope releaseListeners_;
};
