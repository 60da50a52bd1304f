#pragma once
// Mediators that draw into a layer of the root, or need the stage, get them
// from the layer manager when it is created: the tutorial driver takes the
// guide layer, the cut-scene player the movie layer, the two system message
// mediators the interactive layer, and the field line-up the stage. Each of
// those mediators implements the member it needs.
#include <memory>

namespace rt {
class Sprite;
class Stage;
}  // namespace rt

class LayerUser {
public:
    virtual ~LayerUser() = default;
    // The container the mediator draws into.
    virtual void setComponent(std::shared_ptr<rt::Sprite> layer) { (void)layer; }
    // The stage whose pointer releases the mediator watches.
    virtual void setStage(rt::Stage* stage) { (void)stage; }
};
