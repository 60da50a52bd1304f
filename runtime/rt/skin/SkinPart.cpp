/*
 * Finds a skin's child by name; a null skin or one that is no container ends like a missing child,
 * in null.
 */
#include "rt/skin/SkinPart.h"

#include "rt/core/Trace.h"

namespace rt {

std::shared_ptr<DisplayObject> skinPart(const DisplayObject* skin, std::string_view name, std::string_view who) {
    const auto* box = dynamic_cast<const DisplayObjectContainer*>(skin);
    auto part = box ? box->getChildByName(name) : nullptr;
    if (!part) trace(std::string(who) + ": the skin has no", std::string(name));
    return part;
}

}  // namespace rt
