#pragma once
// A panel whose content ("containerSp") sits under a mask ("maskSp", or a
// transparent rectangle made for it) and can slide up out of sight and back
// in 0.5 s. The skin's "openButton" and "closeButton" start hidden; their
// taps run openHandler and closeHandler. A subclass that overrides
// initChildUI calls this one first.
#include <memory>

#include "GameMvc/Mediator/DragUIMediator.h"
#include "rt/display/Geometry.h"

class OpenCloseUIMediator : public DragUIMediator {
public:
    static constexpr double SLIDE_SECONDS = 0.5;

    explicit OpenCloseUIMediator(std::string name = "", std::shared_ptr<rt::DisplayObject> view = nullptr)
        : DragUIMediator(std::move(name), std::move(view)) {}

    void initChildUI() override;

    std::shared_ptr<rt::DisplayObject> containerSp;
    std::shared_ptr<rt::DisplayObject> maskSp;
    std::shared_ptr<rt::DisplayObject> openButton;
    std::shared_ptr<rt::DisplayObject> closeButton;
    rt::Point openPoint;
    rt::Point closePoint;

protected:
    virtual void setMask();
    virtual void tweenPoint();
    virtual void openHandler(rt::Event* e = nullptr);
    virtual void closeHandler(rt::Event* e = nullptr);

private:
    void slideTo(rt::Point p);
    rt::ListenerScope buttonListeners_;
};
