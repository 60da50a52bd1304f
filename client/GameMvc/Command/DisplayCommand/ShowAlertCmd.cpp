/*
 * Shows an alert in the root container of the layer manager's view, after replacing its text when
 * a text id is given.
 */
#include "GameMvc/Command/DisplayCommand/ShowAlertCmd.h"

#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "tool/ClientTextSeam.h"
#include "view/AlertLayer.h"

namespace {
constexpr const char* kLayerManager = "GameUIMediator";
}

void ShowAlertCmd::run(const AlertOptions& body) {
    // The body is const, so the text is filled into a copy. Id 0 keeps the sender's own desc; any
    // other id overrides it. This happens before the root is looked for, so the failure trace can
    // name the final text.
    AlertOptions options = body;
    if (options.id != 0) options.desc = ClientText::get(options.id);
    auto manager = rt::find<rt::Mediator>(kLayerManager);
    auto root = manager ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(manager->viewComponent()) : nullptr;
    if (!root) {
        rt::trace("ShowAlertCmd: no layer manager with a root; the alert cannot show:", options.desc);
        return;
    }
    AlertLayer::show(*root, options);
}

GAME_COMMAND(ShowAlertCmd)
