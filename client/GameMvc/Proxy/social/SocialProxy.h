#pragma once
// The client's copy of the three relation lists ("SocialProxy"): friends,
// the blacklist and the recent contacts. Only the friend replies change
// them; the client never edits a list on its own and nothing is filtered by
// them (the blacklist is only shown).
//
// Each list is one SocialList object made with the store and never
// replaced: a view binds to it once and follows its "change" events
// (SocialListEvent: an insert, a removal, an in-place change of one row, or
// the emptying of the whole list), so emptying happens in place.
//
// Insertion (addItem): the recent list takes every entry at the top; the
// friend list and the blacklist take an online entry at the top and an
// offline one at the head of the offline block (the end when there is
// none), so online entries stand before offline ones, newest first in each
// block. Names are not tested for repeats. A list holds at most
// entryLimit entries: a further one is not stored, one line per flood.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

// What changed in a SocialList: `index` is the row inserted, removed or
// changed (-1 for a reset).
class SocialListEvent : public rt::EventOf<SocialListEvent> {
public:
    static constexpr const char* CHANGE = "change";
    enum class Kind { Insert, Remove, Update, Reset };
    SocialListEvent(Kind kind, int index) : EventOf(CHANGE), kind(kind), index(index) {}
    Kind kind;
    int index;
};

// One ordered relation list that views stay bound to.
class SocialList : public rt::EventDispatcher {
public:
    const std::vector<GeneralVOPtr>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const GeneralVOPtr& at(size_t i) const { return items_.at(i); }
    int indexOf(const GeneralVOPtr& entry) const;

    void insertAt(size_t index, GeneralVOPtr entry);
    // Takes the row out; an index outside the list changes nothing.
    void removeAt(size_t index);
    // Tells the bound views that the row's entry changed in place.
    void itemUpdated(size_t index);
    // Empties the list in place.
    void reset();

private:
    void changed(SocialListEvent::Kind kind, int index);
    std::vector<GeneralVOPtr> items_;
};

class SocialProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "SocialProxy";
    static constexpr int32_t FRIEND = 0;
    static constexpr int32_t BLACK = 1;
    static constexpr int32_t RECENT = 2;
    static inline rt::Limit entryLimit{"social.maxEntries", 500};

    explicit SocialProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The list of that type; null for any other number.
    SocialList* getList(int32_t type);
    const SocialList* getList(int32_t type) const;
    // Inserts the entry into the list of its socialType by the insertion
    // rule; an entry of another type is not stored. False when not stored.
    bool addItem(const GeneralVOPtr& entry);
    // Takes that entry out of the list of its socialType.
    void removeItem(const GeneralVOPtr& entry);
    // The first entry of that list, from the top, with exactly that name.
    GeneralVOPtr getItem(const std::string& name, int32_t type) const;
    // Empties the three lists in place.
    void reset();

private:
    SocialList lists_[3];
    rt::LimitNotice limitNotice_;
};
