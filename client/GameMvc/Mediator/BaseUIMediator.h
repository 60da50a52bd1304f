#pragma once
// The base of every screen that "SHOW_UI" opens. A screen is bound to its
// skin on its first showing (initUI) and keeps it for the run; each showing
// runs init, show and initAfterShow; show and hide put the view into its
// layer and take it out through "ADD_OR_REMOVE"; unInit runs every time the
// view leaves the stage, whoever takes it off.
#include <limits>
#include <memory>
#include <string>

#include "GameLogic/Event/ScreenPlacement.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/PassKey.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class ShowUICmd;

class BaseUIMediator : public rt::Mediator {
public:
    explicit BaseUIMediator(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~BaseUIMediator() override;

    // ---- what "SHOW_UI" decides (only ShowUICmd writes it)
    // The layer, the mask and the drag flag of the descriptor; written once,
    // before the skin is bound (a board's frame kind may change the mask).
    struct LayerBinding {
        std::string displayType;  // GameConst::TYPE_SCENE, TYPE_BOARD or TYPE_MAIN_UI
        bool isMask = false;
        bool allowDrag = true;
    };
    void bindLayer(const LayerBinding& binding, rt::PassKey<ShowUICmd>);
    // The placement of this showing, from the wrapper.
    void setPlacement(const ScreenPlacement& placement, rt::PassKey<ShowUICmd>) { placement_ = placement; }
    const ScreenPlacement& placement() const { return placement_; }
    bool isTween() const { return placement_.isTween; }
    virtual double y() const { return placement_.y; }
    virtual double x() const { return placement_.x; }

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
    const std::string& displayType() const { return displayType_; }
    bool isMask() const { return isMask_; }
    bool allowDrag() const { return allowDrag_; }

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
    // For screens that decide these themselves (a board's frame kind).
    void setIsMask(bool v) { isMask_ = v; }
    void setAllowDrag(bool v) { allowDrag_ = v; }
    // For a screen bound before its first "SHOW_UI" (the activity hall,
    // bound by the HUD): the layer its showings use.
    void setDisplayType(std::string type) { displayType_ = std::move(type); }

    static constexpr double unset = ScreenPlacement::unset;

private:
    void firstArrival(rt::Event& e);

    bool hasComponent_ = false;
    std::string displayType_;
    bool isMask_ = false;
    bool allowDrag_ = false;
    ScreenPlacement placement_;  // no tween until "SHOW_UI" says otherwise

    rt::ListenerScope viewListeners_;
    rt::ListenerId arrivalId_ = 0;
    rt::ListenerScope stageListeners_;
};
