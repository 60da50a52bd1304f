#pragma once
// The gene transform tab ("GenTransformMediator"), tab 1 of the technology
// board, as far as the board uses it: the board gives it the skin child
// "genTransformSkin" at the first selection of the tab (setViewComponent;
// viewComponent tells whether it has been built), calls update at every
// selection, stopInjectionAnimation when tab 0 is chosen once it is built,
// and dispose when the board leaves the stage (also on an unbuilt tab).
// The page itself is not drawn yet: these calls keep the view as given.
#include <memory>
#include <string>

#include "rt/mvc/Facade.h"

class GenTransformMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "GenTransformMediator";

    explicit GenTransformMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(std::move(name), std::move(view)) {}

    bool hasComponent() const { return viewComponent() != nullptr; }
    virtual void update() {}
    virtual void stopInjectionAnimation() {}
    virtual void checkVipOpen() {}
    virtual void dispose() {}
};
