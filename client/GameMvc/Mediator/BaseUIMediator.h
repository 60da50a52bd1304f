#pragma once
// The base of every screen that "SHOW_UI" opens. A screen is bound to its
// skin on its first showing (initUI) and keeps it for the run; each showing
// runs init, show and initAfterShow; show and hide put the view into its
// layer and take it out through "ADD_OR_REMOVE"; unInit runs every time the
// view leaves the stage, whoever takes it off.
#include <limits>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class BaseUIMediator : public rt::Mediator {
public:
    explicit BaseUIMediator(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~BaseUIMediator() override;

    // ---- placement values written by "SHOW_UI"
    bool isTween() const { return isTween_; }
    void setIsTween(bool v) { isTween_ = v; }
    virtual double y() const { return y_; }
    void setY(double v) { y_ = v; }
    virtual double x() const { return x_; }
    void setX(double v) { x_ = v; }

    // Binds the skin: it becomes the view, initChildUI runs, and the view is
    // watched for reaching and leaving the stage. Runs once.
    void initUI(std::shared_ptr<rt::DisplayObject> skin);
    // Once, after the skin and the frame exist, before the first init.
    virtual void initBeforeShow() {}
    // Every showing, before show.
    virtual void init() {}
    // Once, after initUI: where a screen builds a frame around its view.
    virtual void setUIBg() {}
    // Every showing, after the view is in its layer; also called on an open
    // screen to refresh it.
    virtual void initAfterShow() {}

    // Puts the view into its layer.
    void show();
    // Takes the view out of its layer.
    virtual void hide();

    bool hasComponent() const { return hasComponent_; }
    // The skin exists and the view is on the stage.
    bool isStage() const;
    void setDisplayType(std::string t) { displayType_ = std::move(t); }
    const std::string& displayType() const { return displayType_; }
    virtual void setIsMask(bool v) { isMask_ = v; }
    bool isMask() const { return isMask_; }
    void setXScale(double v) { xScale_ = v; }
    void setAllowDrag(bool v) { allowDrag_ = v; }
    bool allowDrag() const { return allowDrag_; }
    void setIsCompleteHandle(bool v) { isCompleteHandle_ = v; }
    void setAutoRemove(bool v) { autoRemove_ = v; }

    // The view as a container (null when it is none or there is no view).
    rt::DisplayObjectContainer* viewContainer() const;

protected:
    // Wires the skin's children; once, inside initUI.
    virtual void initChildUI() {}
    // Once, when the view first reaches the stage.
    virtual void boardAddToStageHandle(rt::Event*) {}
    // With no event when the view first reaches the stage, then at every
    // stage resize until the client ends.
    virtual void resizeHandle(rt::Event*) {}
    // Every time the view leaves the stage.
    virtual void unInit() {}

    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

private:
    void firstArrival(rt::Event& e);

    bool hasComponent_ = false;
    std::string displayType_;
    bool isMask_ = false;
    bool autoRemove_ = true;
    bool allowDrag_ = false;
    bool isCompleteHandle_ = false;
    double xScale_ = unset;
    double x_ = unset;
    double y_ = unset;
    bool isTween_ = false;

    rt::ListenerScope viewListeners_;
    rt::ListenerId arrivalId_ = 0;
    rt::ListenerScope stageListeners_;
};
