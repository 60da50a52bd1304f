// Ending the program on any screen: the platform's stage goes first, then
// the objects of the program in the order the end of the program takes them
// (the sound system before the facade when it was made later, as it is on
// every screen that first plays a sound). Screens that outlive the sound
// system and release their sounds release nothing.
#include <filesystem>
#include <set>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "Main.h"
#include "ShellFixture.h"
#include "rt/assets/AssetQueue.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"

namespace {

const std::string kSkins = std::string(GAME_SOURCE_DIR) + "/res/skins";

// The libraries of the shipped resource root, by loader name.
std::vector<std::pair<std::string, std::shared_ptr<rt::SkinLibrary>>> shippedLibraries() {
    std::vector<std::pair<std::string, std::shared_ptr<rt::SkinLibrary>>> out;
    for (const auto& entry : std::filesystem::directory_iterator(kSkins)) {
        if (entry.path().extension() != ".xml") continue;
        if (auto lib = rt::SkinLibrary::load(entry.path().string())) out.emplace_back(entry.path().stem(), lib);
    }
    return out;
}

using ExitFromAScreen = ShellFixture;

TEST_F(ExitFromAScreen, EveryBuiltScreenEndsCleanlyAfterTheSoundSystem) {
    const auto libraries = shippedLibraries();
    auto hasClass = [&](const BoardDescriptor& d) {
        for (const auto& [name, lib] : libraries)
            if (name == d.swfLoaderName) return lib->hasClass(d.skinName);
        return false;
    };
    std::set<std::string> opened;
    size_t soundsHeld = 0;
    for (const BoardDescriptor& desc : GameConst::boardDescriptors()) {
        if (!hasClass(desc)) continue;  // not built yet
        SCOPED_TRACE(desc.constName);
        rt::Runtime::get().reset(true);
        GameFacade::reset(ClassScope::Program);
        rt::AssetQueue::get().reset();
        rt::SoundSystem::resetToNull();
        for (const auto& [name, lib] : libraries) rt::registerSkinLibrary(name, lib);
        {
            auto stage = rt::make<rt::Stage>(1280, 720);
            stage->addChild(rt::make<Main>());  // registers every class
            auto screen = rt::find<BaseUIMediator>(desc.mediatorName);
            if (!screen) continue;
            GameFacade::getInstance().send(EventConst::SHOW_UI, UIConstWrapper(&desc));
            for (int frame = 0; frame < 10; ++frame) rt::Runtime::get().advance(1000.0 / 30);
            if (screen->hasComponent()) opened.insert(desc.constName);
            for (const auto& call : sound().calls()) soundsHeld += call.op == "open" ? 1 : 0;
        }  // the platform's stage goes
        rt::SoundSystem::shutdown();
        GameFacade::reset(ClassScope::Program);  // the facade goes, and every screen with it
        for (const auto& [name, lib] : libraries) rt::unregisterSkinLibrary(name);
    }
    rt::SoundSystem::resetToNull();
    EXPECT_TRUE(opened.contains("CREATE_ROLE_CONST")) << "the screen whose sounds outlived the backend";
    EXPECT_TRUE(opened.contains("CITY_CONST"));
    EXPECT_GT(opened.size(), 5u);
    EXPECT_GT(soundsHeld, 0u) << "some screen held a sound at its end";
}

}  // namespace
