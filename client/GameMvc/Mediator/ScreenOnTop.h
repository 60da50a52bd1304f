#pragma once
// What a player sees on top, in one word, for the frame timing of a road
// (the game's --time-frames): the board on top of the board layer as
// "board:" and the name of its mediator; else the scene: "city", "fight",
// "field", "room" or "scene:" and another scene mediator's name; "start"
// before the game proper shows a scene (the launcher, the loading).
//
// A layer's children are matched to their mediators, from the top down,
// among the registered mediators of the registry manifest: the first child
// that holds a mediator's view names the layer (a banner or a cover no
// mediator owns is passed over; when none is owned, the top child's own
// name stands: "board:?NAME"). The match is kept while the same child is on
// top and the matched one still in the layer, so a frame costs a look at
// the two layers' top children.
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

class ScreenOnTop {
public:
    std::string now();

    // The word for a scene mediator's name ("CityMediator" -> "city").
    static std::string sceneWord(const std::string& mediatorName);

private:
    struct Held {
        std::weak_ptr<rt::DisplayObject> top, owned;
        std::string name;
    };
    // The name of the layer's screen ("" when it shows nothing but `skip`),
    // from `held` while it holds.
    static std::string nameOf(const rt::DisplayObjectContainer& layer, const rt::DisplayObject* skip, Held& held);
    Held board_, scene_;
};
