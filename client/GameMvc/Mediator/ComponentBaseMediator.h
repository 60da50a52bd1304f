#pragma once
// A page of a tabbed board, or a part embedded in a board's skin: a plain
// mediator that shows and hides its clip inside the board. It never goes
// through "SHOW_UI" and never enters a layer.
#include <memory>
#include <string>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class ComponentBaseMediator : public rt::Mediator {
public:
    explicit ComponentBaseMediator(std::string name = "", std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(std::move(name), std::move(view)) {}

    // Binds the clip (first showing) and shows it.
    virtual void init(std::shared_ptr<rt::DisplayObject> view = nullptr);
    virtual void show();
    virtual void hide();

    bool hasComponent() const { return hasComponent_; }
    bool shown() const { return isShow; }
    const std::shared_ptr<rt::DisplayObject>& viewSkin() const { return viewSkin_; }

protected:
    bool isShow = false;

private:
    std::shared_ptr<rt::DisplayObject> viewSkin_;
    bool hasComponent_ = false;
};
