#pragma once
// The class factories of the classes the registry manifest names, keyed by
// class name: the boot command (InitCmd) looks them up. The first
// ClassFactories::get() runs every registration the build indexed
// (cmake/ScanClassFactories.cmake). A class registers itself through
// GameMvc/ClassFactories.h; only the code that looks factories up includes
// this header.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/RegistryManifest.h"
#include "rt/mvc/Facade.h"

class ClassFactories {
public:
    // A mediator is made with its registered name and, for the layer
    // manager only, its view.
    using MediatorFactory =
        std::function<std::shared_ptr<rt::Mediator>(const std::string& name, std::shared_ptr<rt::DisplayObject> view)>;
    using ProxyFactory = std::function<std::shared_ptr<rt::Proxy>(const std::string& name)>;
    using CommandFactory = rt::Facade::CommandFactory;

    // Every feature's factories, loaded on first use.
    static ClassFactories& get();

    void addMediator(const std::string& className, MediatorFactory f) { mediators_[className] = std::move(f); }
    void addProxy(const std::string& className, ProxyFactory f) { proxies_[className] = std::move(f); }
    void addCommand(const std::string& className, CommandFactory f) { commands_[className] = std::move(f); }

    // Classes constructible as (name, view), (name) and () respectively.
    template <class M>
    void mediator(const std::string& className) {
        addMediator(className, [](const std::string& name, std::shared_ptr<rt::DisplayObject> view) {
            return std::make_shared<M>(name, std::move(view));
        });
    }
    template <class P>
    void proxy(const std::string& className) {
        addProxy(className, [](const std::string& name) { return std::make_shared<P>(name); });
    }
    template <class C>
    void command(const std::string& className) {
        addCommand(className, [] { return std::make_unique<C>(); });
    }

    const MediatorFactory* findMediator(std::string_view className) const { return find(mediators_, className); }
    const ProxyFactory* findProxy(std::string_view className) const { return find(proxies_, className); }
    const CommandFactory* findCommand(std::string_view className) const { return find(commands_, className); }
    bool has(RegistryKind kind, std::string_view className) const;
    void remove(RegistryKind kind, const std::string& className);
    std::vector<std::string> classNames(RegistryKind kind) const;

private:
    template <class Map>
    static const typename Map::mapped_type* find(const Map& m, std::string_view key) {
        auto it = m.find(std::string(key));
        return it == m.end() ? nullptr : &it->second;
    }
    static void loadAll(ClassFactories& factories);  // generated index

    std::map<std::string, MediatorFactory> mediators_;
    std::map<std::string, ProxyFactory> proxies_;
    std::map<std::string, CommandFactory> commands_;
};
