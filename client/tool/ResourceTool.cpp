/*
 * Asks the queue's completed loader first; a loader that is absent, still loading or without a
 * skin falls through to the skin registry.
 */
#include "tool/ResourceTool.h"

#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"

rt::SkinClass ResourceTool::getClass(const std::string& library, const std::string& className) {
    if (auto loader = rt::AssetQueue::get().findLoader(library); loader && loader->completed() && loader->skin())
        return loader->skin()->getClass(className);
    return rt::getSkinClass(library, className);
}
