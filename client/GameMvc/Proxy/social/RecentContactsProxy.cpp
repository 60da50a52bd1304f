/*
 * Keeps the whisper partners in order by erasing a name before appending it, so a repeat in a full
 * list pushes nobody out: a b c d e with b again becomes a c d e b.
 */
#include "GameMvc/Proxy/social/RecentContactsProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"

void RecentContactsProxy::addName(const std::string& name) {
    names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
    names_.push_back(name);
    if (names_.size() > MaxCount) names_.erase(names_.begin());
}

GAME_PROXY(RecentContactsProxy)
