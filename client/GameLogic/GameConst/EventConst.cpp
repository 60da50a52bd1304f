/*
 * Finds notification names in the table ALL by linear scan, returning a pointer to the first
 * matching row, and hands out the DECLARED table as a span.
 */
#include "GameLogic/GameConst/EventConst.h"

namespace EventConst {

const Entry* findByValue(std::string_view name) {
    for (const Entry& e : ALL)
        if (name == e.value) return &e;
    return nullptr;
}

const Entry* findByIdentifier(std::string_view identifier) {
    for (const Entry& e : ALL)
        if (identifier == e.identifier) return &e;
    return nullptr;
}

std::span<const rt::DeclaredBody> declaredBodies() { return DECLARED; }

}  // namespace EventConst
