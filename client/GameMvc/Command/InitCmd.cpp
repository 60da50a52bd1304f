#include "GameMvc/Command/InitCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/RegistryManifest.h"
#include "Main.h"
#include "core/Trace.h"

void InitCmd::execute(const rt::Notification& note) {
    std::shared_ptr<Main> main;
    if (auto* m = note.bodyAs<std::shared_ptr<Main>>()) main = *m;
    if (!main) rt::trace("InitCmd: GameInit without the root; the layer manager gets no view");
    registered = skipped = 0;
    registMediator(main);
    registCmd();
    registProxy();
}

void InitCmd::missing(const RegistryRow& row) {
    ++skipped;
    rt::trace("InitCmd: no class", row.className, "yet for the", RegistryManifest::kindName(row.kind), row.name);
}

void InitCmd::registMediator(const std::shared_ptr<Main>& main) {
    auto& factories = ClassFactories::get();
    for (const RegistryRow& row : RegistryManifest::mediators()) {
        const auto* make = factories.findMediator(row.className);
        if (!make) {
            missing(row);
            continue;
        }
        std::shared_ptr<rt::DisplayObject> view;
        if (std::string_view(row.name) == ROOT_MEDIATOR) view = main;
        facade().registerMediator((*make)(row.name, view));
        ++registered;
    }
}

void InitCmd::registCmd() {
    auto& factories = ClassFactories::get();
    for (const RegistryRow& row : RegistryManifest::commands()) {
        const auto* make = factories.findCommand(row.className);
        if (!make) {
            missing(row);
            continue;
        }
        facade().registerCommand(row.name, *make);
        ++registered;
    }
}

void InitCmd::registProxy() {
    auto& factories = ClassFactories::get();
    for (const RegistryRow& row : RegistryManifest::proxies()) {
        const auto* make = factories.findProxy(row.className);
        if (!make) {
            missing(row);
            continue;
        }
        facade().registerProxy((*make)(row.name));
        ++registered;
    }
}
