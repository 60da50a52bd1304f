#pragma once
// The one lookup of display objects that tables and scripts name by a
// registered screen (mediator) and a dotted path of its members:
// "RightBottomMediator" + "skin.chatPanel". The feature-open rows and the
// tutorial's steps use it.
//
// The walk starts at the mediator itself and goes through the member tables
// of the classes on the way (rt::Exposable: each class lists what it
// exposes; display containers add their named children), so a path can
// reach nothing a class does not list. The result is held (a shared_ptr):
// an object that is gone by the time of the lookup (a view taken out of
// its container, a member cleared or dead) is not found, and what is found
// stays valid however long the caller keeps it.
//
// A screen has its view once it is bound to its skin (hasComponent of a
// BaseUIMediator or a ComponentBaseMediator; for a plain mediator, once it
// was given a view). An empty path names the view itself.
#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
}

namespace ScreenTargets {

// What the screen must be for the lookup to walk its path.
enum class Need {
    View,   // bound to its view
    Stage,  // bound, and the view on the stage
};

// Why nothing was found.
enum class Miss {
    None,
    NoScreen,    // no mediator of that name is registered
    NoView,      // the screen has no view yet
    NotOnStage,  // Need::Stage and the view is off the stage
    Member,      // a segment of the path named nothing (see segment)
    NotDisplay,  // the path ends at something that is no display object
};

struct Found {
    std::shared_ptr<rt::DisplayObject> object;
    Miss miss = Miss::None;
    int segment = -1;  // with Miss::Member: the first segment that named nothing
    int segments = 0;  // segments in the path
    // A member before the last segment was missing (a screen not built up
    // that far yet, as the tutorial's tolerant lookup tells apart).
    bool brokenInside() const { return miss == Miss::Member && segment < segments - 1; }
    explicit operator bool() const { return object != nullptr; }
};

Found find(std::string_view screen, std::string_view path, Need need = Need::View);

}  // namespace ScreenTargets
