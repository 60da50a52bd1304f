/*
 * Puts the client's process-wide state back to a known start around a test and offers the steps
 * that wider fixtures build on. SetUp resets first and lays the resource root, addresses and skin
 * libraries on top, because the reset clears libraries. putMainOnStage and connect are optional
 * and fill the pointers that TearDown, reply and requests read. TearDown runs the same reset
 * again, so the next fixture inherits nothing from it.
 */
#include "ClientFixture.h"

#include "ConnectedSocket.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "Main.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/XmlConvertTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/ToolTip/ToolTips.h"

namespace testsupport {

std::string shippedRoot() { return std::string(GAME_SOURCE_DIR) + "/res/"; }

void resetClient() {
    rt::Tween::killAll();
    rt::Runtime::get().reset();
    rt::AssetQueue::get().reset();
    BitmapClipCacher::instance().reset();
    GameFacade::reset(ClassScope::Program);
    rt::clearSkinLibraries();
    rt::installSkinAssets();
    // The program's own files (the music, the package's skins, an empty
    // resource root) are read from res/ of the source tree, whatever the
    // working folder of the test.
    rt::Folders::setApplication(std::string(GAME_SOURCE_DIR) + "/res");
}

std::shared_ptr<const rt::SkinLibrary> registerLibrary(const std::string& name, const std::string& root) {
    // The root is joined without a separator, so it must end in a slash: "/x/res/" and "bag" give
    // "/x/res/skins/bag.xml".
    auto lib = rt::SkinLibrary::load(root + "skins/" + name + ".xml");
    EXPECT_TRUE(lib) << "skin library " << name;
    // EXPECT_TRUE records the failure but carries on, so a null library has to be kept out of the
    // registry here.
    if (lib) rt::registerSkinLibrary(name, lib);
    return lib;
}

std::pair<std::shared_ptr<rt::Stage>, std::shared_ptr<Main>> mainOnStage(int width, int height) {
    Main::installTooltips = [](Main& m) { initToolTips(m); };
    auto stage = std::make_shared<rt::Stage>(width, height);
    auto main = rt::make<Main>();
    stage->addChild(main);
    return {stage, main};
}

void ClientFixture::SetUp() {
    resetClient();
    if (!options_.root.empty()) {
        XmlConvertTool::setResourceRoot(options_.root);  // the addresses at the root's path
        if (options_.addresses == ClientOptions::Addresses::FileUrl)
            GameConst::initUrl(rt::pathToFileUrl(options_.root) + "/");
    }
    for (const auto& name : options_.libraries)
        registerLibrary(name, options_.root.empty() ? shippedRoot() : options_.root);
}

void ClientFixture::TearDown() {
    // The root leaves the stage before the facade is reset; a test that never called
    // putMainOnStage has both pointers null and skips this.
    if (stage && main) stage->removeChild(main);
    resetClient();
    // resetClient does not touch this root, so a fixture's own folder is undone separately.
    XmlConvertTool::setResourceRoot(shippedRoot());
}

void ClientFixture::putMainOnStage(int width, int height) { std::tie(stage, main) = mainOnStage(width, height); }

void ClientFixture::advance(double ms) { rt::Runtime::get().advance(ms); }

void ClientFixture::runFrames(int frames, double ms) {
    for (int i = 0; i < frames; ++i) advance(ms);
}

void ClientFixture::connect() { socket = connectedSocket(); }

// Dereferences the socket, so connect() must have run first; the same holds for requests().
void ClientFixture::reply(uint16_t op, const PacketBytes& body) { feedReply(*socket, op, body); }

std::vector<nettest::ClientFrame> ClientFixture::requests() { return takeRequests(*socket); }

std::shared_ptr<NoteRecorder> ClientFixture::recordNotes(std::vector<std::string> names, std::string mediatorName) {
    auto recorder = std::make_shared<NoteRecorder>(std::move(names), std::move(mediatorName));
    rt::Facade::getInstance().registerMediator(recorder);
    return recorder;
}

}  // namespace testsupport
