/*
 * Resolves a screen name and a member path to a held display object, checking in turn the
 * mediator, its view, the stage if asked for, and the path. The first check that fails is recorded
 * as the miss and ends the lookup.
 */
#include "GameMvc/Mediator/ScreenTargets.h"

#include <string>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

namespace ScreenTargets {

Found find(std::string_view screen, std::string_view path, Need need) {
    Found found;
    auto mediator = rt::find<rt::Mediator>(std::string(screen));
    if (!mediator) {
        found.miss = Miss::NoScreen;
        return found;
    }
    // Stays true for a mediator of neither base class, for which having a view is enough.
    bool bound = true;
    if (const auto* ui = dynamic_cast<const BaseUIMediator*>(mediator.get())) bound = ui->hasComponent();
    if (const auto* page = dynamic_cast<const ComponentBaseMediator*>(mediator.get())) bound = page->hasComponent();
    const auto& view = mediator->viewComponent();
    if (!view || !bound) {
        found.miss = Miss::NoView;
        return found;
    }
    if (need == Need::Stage && !view->stage()) {
        found.miss = Miss::NotOnStage;
        return found;
    }
    const rt::PathWalk walk = rt::walkPath(mediator.get(), path);
    // Stored before the miss is handled, because brokenInside compares it with segment: of two
    // segments, a miss at 0 is inside the path, a miss at 1 is its end.
    found.segments = walk.segments;
    if (!walk.object) {
        found.miss = Miss::Member;
        found.segment = walk.missingAt;
        return found;
    }
    if (path.empty()) {
        found.object = view;
        return found;
    }
    auto* object = dynamic_cast<rt::DisplayObject*>(walk.object);
    // Turns the raw pointer into a shared one; an object that no shared_ptr owns gives null and
    // counts as NotDisplay.
    found.object = object ? object->weak_from_this().lock() : nullptr;
    if (!found.object) found.miss = Miss::NotDisplay;
    return found;
}

}  // namespace ScreenTargets
