#pragma once
// Every corps of the server for the corps list ("ARMYGROUPLISTPROXY"), kept
// sorted by level, then id, then member limit, each descending; five to a
// page. The client never asks for the list; it takes each corps list packet
// when it comes. A search keeps a snapshot of the entries it matched: added
// or removed corps do not enter or leave it until the next search, while the
// shared entries' fields (and applied flags) show in both.
//
// Page n holds the entries 5(n-1)+1 to 5n; a page below 1 or beyond the last
// holds none. The shown page of each mode is held within 1 and that mode's
// page count (a count of 0 makes it 0).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/Corps/ArmyGroupVo.h"
#include "rt/mvc/Facade.h"

class ArmyGroupListProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ARMYGROUPLISTPROXY";
    static constexpr int32_t LIST = 1, SEARCH = 2;  // page types

    explicit ArmyGroupListProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    const int32_t pageCount = 5;
    int32_t maxPage = 0;
    int32_t searchMaxPage = 0;
    std::vector<std::string> groupNames;  // the corps the player has applied to
    int32_t pageType = LIST;
    std::vector<ArmyGroupListItemVoPtr> searchList;

    // Null until the first corps list packet.
    const std::optional<std::vector<ArmyGroupListItemVoPtr>>& list() const { return list_; }
    void setList(std::vector<ArmyGroupListItemVoPtr> entries);

    int32_t currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int32_t page);
    int32_t searchIndex() const { return searchIndex_; }
    void setSearchIndex(int32_t page);

    void addItem(ArmyGroupListItemVoPtr entry);
    // The held entry with that id takes the entry's fields but its flag.
    void updateItem(const ArmyGroupListItemVo& entry);
    ArmyGroupListItemVoPtr removeItemByName(const std::string& name);
    // Every held entry's applied flag.
    void setAllOperations(int32_t flag);
    void setOperationByName(const std::string& name, int32_t flag);

    // maxPage and searchMaxPage from the entries now held.
    void renewPages();
    // The entries of page currentIndex (maxPage renewed first).
    std::vector<ArmyGroupListItemVoPtr> currentItems();
    // The entries of page searchIndex of the search (searchMaxPage renewed).
    std::vector<ArmyGroupListItemVoPtr> currenSearchArmyGroupList();
    // The new snapshot: entries whose name or decimal id contain `text`.
    void searchArmyGroupByName(const std::string& text);

    static int32_t pagesOf(size_t entries, int32_t perPage);
    static std::vector<ArmyGroupListItemVoPtr> pageOf(const std::vector<ArmyGroupListItemVoPtr>& entries, int32_t page,
                                                      int32_t perPage);

private:
    void sort();
    static int32_t clamp(int32_t page, int32_t pages);

    std::optional<std::vector<ArmyGroupListItemVoPtr>> list_;
    int32_t currentIndex_ = 1;
    int32_t searchIndex_ = 1;
};
