#include "GameMvc/Command/DisplayCommand/ShowAlertCmd.h"

#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "view/AlertLayer.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {
constexpr const char* kLayerManager = "GameUIMediator";
}

void ShowAlertCmd::execute(const rt::Notification& note) {
    const auto* body = note.bodyAs<AlertOptions>();
    if (!body) {
        rt::trace("ShowAlertCmd: the body is not an alert's options; nothing shows");
        return;
    }
    AlertOptions options = *body;
    if (options.id != 0) options.desc = InfoXmlUtild::getClientInfo(options.id);
    auto manager = facade().retrieveMediator(kLayerManager);
    auto root = manager ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(manager->viewComponent()) : nullptr;
    if (!root) {
        rt::trace("ShowAlertCmd: no layer manager with a root; the alert cannot show:", options.desc);
        return;
    }
    AlertLayer::show(*root, options);
}

GAME_CLASS_FACTORIES(ShowAlertCmd) { factories.command<ShowAlertCmd>("ShowAlertCmd"); }
