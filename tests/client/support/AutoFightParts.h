#pragma once
// The auto-fight driver and the state it reads, registered for a scenes
// test: the auto-fight, cross-fire and world-boss proxies and the driver.
#include <memory>

#include "GameMvc/Mediator/fight/AutoFightSceceManagerMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "rt/mvc/Facade.h"

namespace scenestest {

struct AutoFightParts {
    void registerAutoFight() {
        auto& f = rt::Facade::getInstance();
        f.registerProxy(autoFight = std::make_shared<AutoFightProxy>());
        f.registerProxy(cross = std::make_shared<CrossFireProxy>());
        f.registerProxy(boss = std::make_shared<FBWorldBossProxy>());
        f.registerMediator(driver = std::make_shared<AutoFightSceceManagerMediator>());
    }

    std::shared_ptr<AutoFightProxy> autoFight;
    std::shared_ptr<CrossFireProxy> cross;
    std::shared_ptr<FBWorldBossProxy> boss;
    std::shared_ptr<AutoFightSceceManagerMediator> driver;
};

}  // namespace scenestest
