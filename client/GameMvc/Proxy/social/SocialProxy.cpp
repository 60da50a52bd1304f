/*
 * Keeps the rows of the relation lists in order and tells bound views about each change. addItem
 * and removeItem pick the list by the entry's own socialType, so that value must not change while
 * the entry is held, or removeItem searches another list. A SocialList changes its rows first and
 * dispatches the event after, so a listener already sees the new state.
 */
#include "GameMvc/Proxy/social/SocialProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralSocial.h"
#include "VO/GeneralVOPtr.h"

int SocialList::indexOf(const GeneralVOPtr& entry) const {
    // Compares pointers, so another object with the same name is not found.
    const auto at = std::find(items_.begin(), items_.end(), entry);
    return at == items_.end() ? -1 : int(at - items_.begin());
}

void SocialList::insertAt(size_t index, GeneralVOPtr entry) {
    // The event carries the clamped index too: 9 on a list of 3 rows inserts at 3 and reports 3.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + std::ptrdiff_t(index), std::move(entry));
    changed(SocialListEvent::Kind::Insert, int(index));
}

void SocialList::removeAt(size_t index) {
    if (index >= items_.size()) return;
    items_.erase(items_.begin() + std::ptrdiff_t(index));
    // The index names the row that is gone; a following row, if there is one, now stands there.
    changed(SocialListEvent::Kind::Remove, int(index));
}

// Only sends the event: the row keeps its place even when the entry went online or offline.
void SocialList::itemUpdated(size_t index) {
    if (index < items_.size()) changed(SocialListEvent::Kind::Update, int(index));
}

void SocialList::reset() {
    items_.clear();
    changed(SocialListEvent::Kind::Reset, -1);
}

void SocialList::changed(SocialListEvent::Kind kind, int index) {
    SocialListEvent event(kind, index);
    dispatchEvent(event);
}

SocialList* SocialProxy::getList(int32_t type) { return type >= FRIEND && type <= RECENT ? &lists_[type] : nullptr; }

const SocialList* SocialProxy::getList(int32_t type) const {
    return type >= FRIEND && type <= RECENT ? &lists_[type] : nullptr;
}

bool SocialProxy::addItem(const GeneralVOPtr& entry) {
    SocialList* list = entry ? getList(socialOf(*entry).socialType) : nullptr;
    if (!list) return false;
    // A name is in a list once: a second add of it replaces the first.
    if (auto held = getItem(coreOf(*entry).name, socialOf(*entry).socialType)) removeItem(held);
    // Tested after a held entry of the same name has left, so a full list still takes a
    // replacement.
    if (list->size() >= entryLimit.unsignedValue()) {
        limitNotice_.passed(entryLimit, "SocialProxy: the relation list is full; the entry is not stored");
        return false;
    }
    size_t at = 0;
    if (socialOf(*entry).socialType != RECENT && !socialOf(*entry).isOnline) {
        const auto& items = list->items();
        const auto offline =
            std::find_if(items.begin(), items.end(), [](const GeneralVOPtr& e) { return !socialOf(*e).isOnline; });
        // For online, online, offline this gives 2; with no offline row the search stops at the
        // end and the entry is appended.
        at = size_t(offline - items.begin());
    }
    list->insertAt(at, entry);
    return true;
}

void SocialProxy::removeItem(const GeneralVOPtr& entry) {
    SocialList* list = entry ? getList(socialOf(*entry).socialType) : nullptr;
    if (!list) return;
    const int at = list->indexOf(entry);
    if (at < 0) return;
    list->removeAt(size_t(at));
    limitNotice_.reset();
}

GeneralVOPtr SocialProxy::getItem(const std::string& name, int32_t type) const {
    const SocialList* list = getList(type);
    if (!list) return nullptr;
    for (const auto& entry : list->items())
        if (coreOf(*entry).name == name) return entry;
    return nullptr;
}

void SocialProxy::reset() {
    for (auto& list : lists_) list.reset();
    limitNotice_.reset();
}

GAME_PROXY(SocialProxy)
