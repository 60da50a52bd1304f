#pragma once
// A mediator that keeps every notification of the names it is given, in
// order, for a test to read back: the names, the notifications of one
// name, or the bodies of a typed name.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rt/mvc/Facade.h"

namespace testsupport {

class NoteRecorder : public rt::Mediator {
public:
    explicit NoteRecorder(std::vector<std::string> names, std::string mediatorName = "TestNoteRecorder")
        : rt::Mediator(std::move(mediatorName)), names_(std::move(names)) {}

    std::vector<std::string> listNotificationInterests() const override { return names_; }
    void handleNotification(const rt::Notification& n) override {
        notes.push_back(n);
        if (onNote) onNote(n);
    }

    // The names received, in order.
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const auto& n : notes) out.push_back(n.name);
        return out;
    }
    std::vector<const rt::Notification*> named(const std::string& name) const {
        std::vector<const rt::Notification*> out;
        for (const auto& n : notes)
            if (n.name == name) out.push_back(&n);
        return out;
    }
    size_t count(const std::string& name) const { return named(name).size(); }
    // The first notification of that name, or null.
    const rt::Notification* first(const std::string& name) const {
        for (const auto& n : notes)
            if (n.name == name) return &n;
        return nullptr;
    }
    template <class B>
    std::vector<const rt::Notification*> named(const rt::Note<B>& note) const {
        return named(std::string(note.name));
    }
    template <class B>
    size_t count(const rt::Note<B>& note) const {
        return count(std::string(note.name));
    }
    // The bodies `note` came with, in order.
    template <class B>
    std::vector<B> bodies(const rt::Note<B>& note) const {
        std::vector<B> out;
        for (const auto& n : notes)
            if (const B* b = n.body(note)) out.push_back(*b);
        return out;
    }
    // The body of the last notification of `note`, if one came.
    template <class B>
    std::optional<B> last(const rt::Note<B>& note) const {
        for (auto it = notes.rbegin(); it != notes.rend(); ++it)
            if (const B* b = it->body(note)) return *b;
        return std::nullopt;
    }
    // The bodies of the notifications of `name` that are a T, in order (for
    // names known only at run time).
    template <class T>
    std::vector<T> bodiesAs(const std::string& name) const {
        std::vector<T> out;
        for (const auto& n : notes)
            if (n.name == name)
                if (const T* b = n.bodyAs<T>()) out.push_back(*b);
        return out;
    }
    void clear() { notes.clear(); }

    std::vector<rt::Notification> notes;
    // Called with each notification once it is kept, for what a test must
    // read at that moment.
    std::function<void(const rt::Notification&)> onNote;

private:
    std::vector<std::string> names_;
};

}  // namespace testsupport
