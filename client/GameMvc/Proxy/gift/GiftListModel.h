#pragma once
// An observable list of the welfare state: list controls that show it
// follow its "change" events (a row appended, removed or replaced in
// place, or the whole list reset), so the store announces a changed record
// by replacing its row at the same index.
#include <any>
#include <cstddef>
#include <vector>

#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"

class GiftListEvent : public rt::EventOf<GiftListEvent> {
public:
    static constexpr const char* CHANGE = "change";
    enum class Kind { Add, Remove, Replace, Reset };
    GiftListEvent(Kind kind, int index) : EventOf(CHANGE), kind(kind), index(index) {}
    Kind kind;
    int index;  // the row; -1 for a reset
};

template <class T>
class GiftListModel : public rt::EventDispatcher {
public:
    GiftListModel() = default;
    explicit GiftListModel(std::vector<T> items) : items_(std::move(items)) {}

    const std::vector<T>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& at(size_t i) const { return items_.at(i); }

    void push_back(T item) {
        items_.push_back(std::move(item));
        changed(GiftListEvent::Kind::Add, int(items_.size()) - 1);
    }
    // An index outside the list changes nothing.
    void removeAt(size_t i) {
        if (i >= items_.size()) return;
        items_.erase(items_.begin() + std::ptrdiff_t(i));
        changed(GiftListEvent::Kind::Remove, int(i));
    }
    void replaceAt(size_t i, T item) {
        if (i >= items_.size()) return;
        items_[i] = std::move(item);
        changed(GiftListEvent::Kind::Replace, int(i));
    }
    // The rows as a list control takes them.
    std::vector<std::any> rows() const {
        std::vector<std::any> out;
        out.reserve(items_.size());
        for (const auto& item : items_) out.emplace_back(item);
        return out;
    }

private:
    void changed(GiftListEvent::Kind kind, int index) {
        GiftListEvent e(kind, index);
        dispatchEvent(e);
    }
    std::vector<T> items_;
};
