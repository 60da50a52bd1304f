/*
 * Holds one sorted list of shared entries and cuts pages out of it, both for the whole list and
 * for the result of a search. Changes to the list do nothing until setList has supplied one.
 * Sorting and the name lookups dereference entries unchecked, so setList and addItem keep null
 * out. Page counts are stored values, recomputed by setList, renewPages and the two page getters.
 */
#include "GameMvc/Proxy/ArmyGroup/ArmyGroupListProxy.h"

#include <algorithm>
#include <tuple>

#include "GameMvc/ClassFactories.h"

// Rounds up: at 5 a page, 10 entries give 14 / 5 = 2 pages, 11 give 15 / 5 = 3, and none give 4 /
// 5 = 0.
int32_t ArmyGroupListProxy::pagesOf(size_t entries, int32_t perPage) {
    return int32_t((entries + size_t(perPage) - 1) / size_t(perPage));
}

std::vector<ArmyGroupListItemVoPtr> ArmyGroupListProxy::pageOf(const std::vector<ArmyGroupListItemVoPtr>& entries,
                                                               int32_t page, int32_t perPage) {
    std::vector<ArmyGroupListItemVoPtr> out;
    // Also keeps page - 1 from going negative, which would wrap to a huge size_t. Page 3 at 5 a
    // page starts at index 10, so a list of 12 yields its last two entries.
    if (page < 1) return out;
    const size_t from = size_t(page - 1) * size_t(perPage);
    for (size_t i = from; i < entries.size() && i < from + size_t(perPage); ++i) out.push_back(entries[i]);
    return out;
}

int32_t ArmyGroupListProxy::clamp(int32_t page, int32_t pages) {
    // Capping first matters when there are no pages: page 3 drops to 0 and is not raised again.
    // With 4 pages, 9 becomes 4 and -1 becomes 1.
    if (page > pages) page = pages;
    if (page < 1 && pages >= 1) page = 1;
    return page;
}

void ArmyGroupListProxy::sort() {
    if (!list_) return;
    std::stable_sort(list_->begin(), list_->end(),
                     [](const ArmyGroupListItemVoPtr& a, const ArmyGroupListItemVoPtr& b) {
                         // Tuples compare left to right and the > puts larger values first, so
                         // level 5 with id 12 comes before level 5 with id 7, and both before
                         // level 4.
                         return std::tie(a->level, a->id, a->maxNum) > std::tie(b->level, b->id, b->maxNum);
                     });
}

void ArmyGroupListProxy::setList(std::vector<ArmyGroupListItemVoPtr> entries) {
    std::erase(entries, nullptr);
    list_ = std::move(entries);
    maxPage = pagesOf(list_->size(), pageCount);
    sort();
}

// Clamps against the maxPage last computed. addItem and removeItemByName leave that count alone,
// so call renewPages first after either of them.
void ArmyGroupListProxy::setCurrentIndex(int32_t page) { currentIndex_ = clamp(page, maxPage); }

void ArmyGroupListProxy::setSearchIndex(int32_t page) { searchIndex_ = clamp(page, searchMaxPage); }

void ArmyGroupListProxy::addItem(ArmyGroupListItemVoPtr entry) {
    if (!list_ || !entry) return;
    // A corps is in the list once: a second add of its id replaces the first.
    std::erase_if(*list_, [&](const ArmyGroupListItemVoPtr& held) { return held && held->id == entry->id; });
    list_->push_back(std::move(entry));
    sort();
}

void ArmyGroupListProxy::updateItem(const ArmyGroupListItemVo& entry) {
    if (!list_) return;
    for (const auto& held : *list_)
        if (held->id == entry.id) {
            held->name = entry.name;
            held->masterSergeant = entry.masterSergeant;
            held->currentNum = entry.currentNum;
            held->maxNum = entry.maxNum;
            held->level = entry.level;
            // Level and member limit are sort keys, so the order may have changed. The return must
            // follow at once, because sorting moves the elements this loop is walking over.
            sort();
            return;
        }
}

ArmyGroupListItemVoPtr ArmyGroupListProxy::removeItemByName(const std::string& name) {
    if (!list_) return nullptr;
    const auto at = std::find_if(list_->begin(), list_->end(), [&](const auto& e) { return e->name == name; });
    if (at == list_->end()) return nullptr;
    // Takes its own reference first, as erase invalidates the iterator and drops the list's
    // reference.
    auto removed = *at;
    list_->erase(at);
    return removed;
}

void ArmyGroupListProxy::setAllOperations(int32_t flag) {
    if (!list_) return;
    for (const auto& e : *list_) e->operation = flag;
}

void ArmyGroupListProxy::setOperationByName(const std::string& name, int32_t flag) {
    if (!list_) return;
    for (const auto& e : *list_)
        if (e->name == name) e->operation = flag;
}

void ArmyGroupListProxy::renewPages() {
    maxPage = list_ ? pagesOf(list_->size(), pageCount) : 0;
    searchMaxPage = pagesOf(searchList.size(), pageCount);
}

std::vector<ArmyGroupListItemVoPtr> ArmyGroupListProxy::currentItems() {
    if (!list_) return {};
    maxPage = pagesOf(list_->size(), pageCount);
    return pageOf(*list_, currentIndex_, pageCount);
}

std::vector<ArmyGroupListItemVoPtr> ArmyGroupListProxy::currenSearchArmyGroupList() {
    searchMaxPage = pagesOf(searchList.size(), pageCount);
    return pageOf(searchList, searchIndex_, pageCount);
}

// Matching is case-sensitive and by substring: "20" finds id 1205, and an empty text finds every
// entry. searchIndex_ and searchMaxPage are not touched; the latter is renewed when a page of
// results is fetched.
void ArmyGroupListProxy::searchArmyGroupByName(const std::string& text) {
    searchList.clear();
    if (list_)
        for (const auto& e : *list_)
            if (e->name.find(text) != std::string::npos || std::to_string(e->id).find(text) != std::string::npos)
                searchList.push_back(e);
    pageType = SEARCH;
}

GAME_PROXY(ArmyGroupListProxy)
