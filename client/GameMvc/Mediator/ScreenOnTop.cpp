/*
 * Works out one word for the screen on top by asking the board layer first and the scene layer
 * second. nameOf finds a layer's top visible child and, through ownerOf, the registered mediator
 * whose view lies inside a child. That search goes through the whole manifest, so each layer keeps
 * its last answer in a Held record and repeats the search only when the answer no longer fits.
 */
#include "GameMvc/Mediator/ScreenOnTop.h"

#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/RegistryManifest.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

namespace {

// The depth of `view` below `holder` (0: the holder itself); -1 when it is
// not inside it.
int depthBelow(const rt::DisplayObject* view, const rt::DisplayObject* holder) {
    int depth = 0;
    // Climbs the parents from the view: a view whose grandparent is the holder gives 2.
    for (const rt::DisplayObject* at = view; at; at = at->parent(), ++depth)
        if (at == holder) return depth;
    return -1;
}

// The registered mediator whose view lies nearest below `holder` (a board's
// frame holds its view, and a tabbed board's pages lie deeper than the
// board's own); "" when none does.
std::string ownerOf(const rt::DisplayObject* holder) {
    const rt::Facade& facade = rt::Facade::getInstance();
    std::string best;
    int bestDepth = -1;
    for (const RegistryRow& row : RegistryManifest::mediators()) {
        const auto mediator = facade.retrieveMediator(row.name);
        if (!mediator || !mediator->viewComponent()) continue;
        const int depth = depthBelow(mediator->viewComponent().get(), holder);
        // The smallest depth wins; at equal depth the earlier manifest row stays.
        if (depth >= 0 && (bestDepth < 0 || depth < bestDepth)) best = row.name, bestDepth = depth;
    }
    return best;
}

}  // namespace

std::string ScreenOnTop::sceneWord(const std::string& mediatorName) {
    if (mediatorName == "CityMediator") return "city";
    if (mediatorName == "FightMediator") return "fight";
    if (mediatorName == "FieldMediator") return "field";
    if (mediatorName == "FbSceneMediator") return "room";
    return "scene:" + mediatorName;
}

std::string ScreenOnTop::nameOf(const rt::DisplayObjectContainer& layer, const rt::DisplayObject* skip, Held& held) {
    const auto& children = layer.children();
    std::shared_ptr<rt::DisplayObject> top;
    for (auto it = children.rbegin(); it != children.rend() && !top; ++it)
        if (*it && it->get() != skip && (*it)->visible()) top = *it;
    if (!top) return "";
    // The kept name needs both children: the same one on top, and the matched one still directly
    // in this layer. The weak pointers keep no closed screen alive, and a dead one locks to null,
    // which never equals top.
    if (const auto owned = held.owned.lock(); held.top.lock() == top && owned && owned->parent() == &layer)
        return held.name;
    // Storing the fallback with top as its own match means that an unowned layer is not searched
    // again on every call.
    held = {top, top, "?" + top->name()};  // kept too when no mediator owns a child
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!*it || it->get() == skip || !(*it)->visible()) continue;
        if (std::string owner = ownerOf(it->get()); !owner.empty()) {
            held.owned = *it;
            held.name = std::move(owner);
            break;
        }
    }
    return held.name;
}

std::string ScreenOnTop::now() {
    const auto layers = rt::find<MainMediator>();
    if (!layers) return "start";
    if (layers->boardContainer)
        if (std::string board = nameOf(*layers->boardContainer, layers->dimMask().get(), board_); !board.empty())
            return "board:" + board;
    if (layers->sceneContainer)
        if (const std::string scene = nameOf(*layers->sceneContainer, nullptr, scene_); !scene.empty())
            return scene[0] == '?' ? "scene:" + scene : sceneWord(scene);
    return "start";
}
