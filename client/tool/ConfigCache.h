#pragma once

#include <functional>

// Every configuration reader keeps what it has read for the whole run. The
// readers register a reset here so that a change of resource root (and the
// tests, which switch between fixture folders) can drop all of it at once.
namespace ConfigCache {

void onReset(std::function<void()> reset);

// Drops every cached file, table, document and per-id cache.
void resetAll();

// Reader state: one instance per type, registered for reset on first use.
template <class State>
State& state() {
    static State* s = [] {
        static State instance;
        onReset([] { instance = State{}; });
        return &instance;
    }();
    return *s;
}

}  // namespace ConfigCache
