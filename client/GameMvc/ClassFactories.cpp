/*
 * Holds the one table of factories and the free functions through which classes enter themselves
 * in it. The first get() fills the table by running loadAll; after that, lookups, removals and
 * listings work on the map of the requested kind.
 */
#include "GameMvc/ClassFactoryTable.h"

void classfactory::addMediator(ClassFactories& factories, const char* className, MakeMediator make) {
    factories.addMediator(className, make);
}
void classfactory::addProxy(ClassFactories& factories, const char* className, MakeProxy make) {
    factories.addProxy(className, make);
}
void classfactory::addCommand(ClassFactories& factories, const char* className, MakeCommand make) {
    factories.addCommand(className, make);
}

ClassFactories& ClassFactories::get() {
    static ClassFactories* factories = [] {
        auto* f = new ClassFactories;
        // The registrations receive the table as an argument. One that called get() instead would
        // re-enter the initialisation of this static.
        loadAll(*f);
        return f;
    }();
    // The table is never deleted, so it can still be used while other statics are being destroyed.
    return *factories;
}

bool ClassFactories::has(RegistryKind kind, std::string_view className) const {
    switch (kind) {
    case RegistryKind::Mediator: return findMediator(className) != nullptr;
    case RegistryKind::Command: return findCommand(className) != nullptr;
    case RegistryKind::Proxy: return findProxy(className) != nullptr;
    }
    return false;
}

// An unknown name is ignored. Pointers that the find methods returned for a removed entry become
// invalid, and get() does not load it again.
void ClassFactories::remove(RegistryKind kind, const std::string& className) {
    switch (kind) {
    case RegistryKind::Mediator: mediators_.erase(className); break;
    case RegistryKind::Command: commands_.erase(className); break;
    case RegistryKind::Proxy: proxies_.erase(className); break;
    }
}

std::vector<std::string> ClassFactories::classNames(RegistryKind kind) const {
    std::vector<std::string> out;
    auto collect = [&](const auto& m) {
        // The maps are ordered, so the names come out sorted.
        for (const auto& [name, f] : m) out.push_back(name);
    };
    switch (kind) {
    case RegistryKind::Mediator: collect(mediators_); break;
    case RegistryKind::Command: collect(commands_); break;
    case RegistryKind::Proxy: collect(proxies_); break;
    }
    return out;
}
