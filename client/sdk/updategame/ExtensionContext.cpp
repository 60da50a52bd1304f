#include "sdk/updategame/ExtensionContext.h"

#include <map>

#include "GameLogic/ClassReset.h"
#include "rt/core/Trace.h"
#include "sdk/updategame/DesktopUpdateExtension.h"
#include "sdk/updategame/gameupdateContextAne.h"

namespace {

std::map<std::string, ExtensionContext::Factory>& installed() {
    static std::map<std::string, ExtensionContext::Factory> factories;
    return factories;
}

}  // namespace

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionId,
                                                                           const std::string& contextType) {
    // A null from an installed factory is returned as it is, without falling back.
    if (auto it = installed().find(extensionId); it != installed().end()) return it->second(contextType);
    if (extensionId == gameupdateContextAne::EXTENSION_ID) return std::make_shared<DesktopUpdateExtension>();
    rt::trace("ExtensionContext: no native extension", extensionId);
    return nullptr;
}

void ExtensionContext::install(const std::string& extensionId, Factory factory) {
    if (factory) installed()[extensionId] = std::move(factory);
    else installed().erase(extensionId);
}

// The native extensions installed (by tests) in place of the desktop ones.
GAME_CLASS_RESET(ExtensionContext, Program) { installed().clear(); }
