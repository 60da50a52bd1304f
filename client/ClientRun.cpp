#include "ClientRun.h"

#include "GameMvc/GameFacade.h"
#include "android_tevo.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/tween/Tween.h"
#include "sdk/ServerSettings.h"

namespace ClientRun {

void start(rt::Stage& stage) {
    rt::installSkinAssets();                   // skin libraries of the loader list can be read
    ServerSettings::apply();                   // the default game server, before a server is chosen
    stage.addChild(rt::make<android_tevo>());  // the launcher
}

void end(rt::Stage* stage) {
    GameFacade::reset(ClassScope::Program);
    if (stage) stage->removeChildren();
    rt::Tween::killAll();
    rt::AssetQueue::get().reset();
    rt::Runtime::get().reset(rt::Runtime::get().manual(), 0);
}

}  // namespace ClientRun
